#pragma once

#include "request/blocks/kypartyblock.h"

namespace request {

class TKépviselőAdatai;
class TkyNemTermSzemely;
class TkyPersonPickerBase;
class TkyTermSzemelyAdoNincsAdoazonosito;

// The sheet of one legal representative of a minor: name, mother's name, tax identifier or its
// absence, a Hungarian and a foreign residence, and the representative's own delivery agent as a
// person or a firm. The headings name the representative ("egyik " or "másik ").
class TkyPotlapKiskoru : public TkyPartyBlock
{
    Q_OBJECT
public:
    explicit TkyPotlapKiskoru(QWidget *parent = nullptr);
    ~TkyPotlapKiskoru() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyPotlapKiskoru>(); }

    // Fills "%s" of both headings.
    void SetWhich(const QString &which);

    // Binds the sheet to a TKépviselőAdatai (null unbinds).
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TKépviselőAdatai *KépviselőAdatai() const { return FKépviselőAdatai; }

    // The person picker; copies name, mother's name, tax identifier and both residences.
    void LaunchPersonPicker();

    const TSheetBorder &Border() const { return FBorder; }
    // Grows with its memos; the sheet below it moves along (GrowSheet).
    void IncreaseHeightBy(int increaseBy) override { GrowSheet(this, increaseBy); }

    TkyLabel *kyLabel3;       // "Kiskorú %störvényes képviselőjének adatai:"
    TkyEdit *kyEdit1;         // Név
    TkyEdit *kyEdit2;         // AnyjaNeve
    TkyEdit *kyEdit3;         // AdóazonosítóJel
    TkyCheckBox *kyCheckBox1; // NincsAdóazonosítóJel
    TkyAddress *kyAddress1;   // Lakóhely, Hungarian
    TkyAddress *kyAddress2;   // KülföldiLakóhely, foreign
    TkyLabel *kyLabel4;       // the heading of the representative's delivery agent
    TkyTermSzemelyAdoNincsAdoazonosito *kyTermSzemelyAdoNincsAdoazonosito1;
    TkyLabel *kyLabel5; // "A nem természetes személy adatai:"
    TkyNemTermSzemely *kyNemTermSzemely1;

protected:
    bool PartyBound() const override { return FKépviselőAdatai != nullptr; }
    bool CanSaveParty() const override { return false; }
    void SaveBoundParty() override {}
    void LaunchPicker() override { LaunchPersonPicker(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void UnbindControls();
    // The mark's ticking empties and disables the tax identifier; unticking enables it.
    void NoTaxIdentifierChanged();

    TSheetBorder FBorder;
    TKépviselőAdatai *FKépviselőAdatai = nullptr; // Not owned.
};

} // namespace request
