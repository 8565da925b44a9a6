#pragma once

#include "request/blocks/kypersonblock.h"

namespace request {

class TTermészetesSzemély;

// The person entitled to represent a foreign enterprise: name, mother's name, tax identifiers,
// country code, the no-identifier mark, a Hungarian residence and the delivery-agent box, with the
// person picker and saving. Bound to its "TermészetesSzemély" (null unbinds).
class TkyTermSzemelyMegbizott : public TkyPersonBlock
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyMegbizott(QWidget *parent = nullptr);
    ~TkyTermSzemelyMegbizott() override;
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyMegbizott>();
    }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TTermészetesSzemély *TermészetesSzemély() const { return FTermészetesSzemély; }

    // The person picker; copies the name, the mother's name and the residence, never the tax
    // identifiers or the country code.
    virtual void LaunchPersonPicker();

    TkyEdit *kyEdit1;                 // Név
    TkyEdit *kyEdit2;                 // AnyjaNeve
    TkyEdit *kyEdit3;                 // AdóazonosítóJel
    TkyEdit *kyEdit4;                 // KülföldiAdóazonosítóJel
    TkyEditWithList *kyEditWithList1; // Ország
    TkyCheckBox *kyCheckBox2;         // NincsAdóazonosítóJel
    TkyAddress *kyAddress1;           // Lakóhely, Hungarian
    TkyCheckBox *kyCheckBox1;         // the delivery-agent box

protected:
    bool PartyBound() const override { return FTermészetesSzemély != nullptr; }
    // Only the residence's settlement counts: the block has no foreign residence.
    bool CanSaveParty() const override;
    void LaunchPicker() override { LaunchPersonPicker(); }
    TTermészetesSzemély *BoundPerson() const override { return FTermészetesSzemély; }

private:
    void UnbindControls();

    TTermészetesSzemély *FTermészetesSzemély = nullptr; // Not owned.
};

} // namespace request
