#pragma once

#include "request/pages/kypoolablesection.h"

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyEditWithList;
class TkyLabel;
class TkyNumEdit;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

class TkyNemTermSzemelyXAdo;
class TkyTermSzemelyXSzuletesiIdoAdo;
class TPledgeItem;

// What tells the pledge page from the sub-pledge page.
struct TPledgePageDesign
{
    QString Number;         // "2/"
    QString Title;          // the page's title
    QString PledgorCaption; // above the pledgor's natural-person block
    QString PledgorFirmCaption;
    // The pledgee captions (kyLabel8, kyLabel9) while "Zálogjogosult" is ticked, and while
    // "Zálogjogosulti bizományos" is.
    QString PledgeeCaption;
    QString PledgeeFirmCaption;
    QString AgentCaption;
    QString AgentFirmCaption;
    bool SecuredAmount = false; // the amount and its currency (the pledge page)
};

// A pledge on a business share: the pledgor as a natural or a legal person with the item number
// of the share in the register, the pledgee or its commission agent likewise, the ban on the
// share, the change date and the deleted mark. The page may go back to the stripe pool.
class TkyPledgePage : public TkyPoolableSection
{
    Q_OBJECT
public:
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AfterConstruction() override;
    void AssignControls() override;

    // Names the pledgee blocks after the ticked role; with neither ticked they stay as they are.
    void UpdatePledgeeLabels();

    TkyLabel *kyLabel2; // the title
    TkyLabel *kyLabel3; // the pledgor
    request::TkyTermSzemelyXSzuletesiIdoAdo *kyTermSzemelyXSzuletesiIdoAdo1;
    TkyLabel *kyLabel7; // "Alrovatszám:", moved into the pledgor's block
    TkyEdit *kyEdit3;   // Zálogkötelezett/CégjegyzékAlrovatszám, moved likewise
    TkyLabel *kyLabel4;
    request::TkyNemTermSzemelyXAdo *kyNemTermSzemelyXAdo1;
    TkyRadioButtonGroup *kyRadioButtonGroup1; // Zálogjogosult/ZálogjogosultVagyBizományos
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;
    TkyLabel *kyLabel8;
    request::TkyTermSzemelyXSzuletesiIdoAdo *kyTermSzemelyXSzuletesiIdoAdo2;
    TkyLabel *kyLabel9;
    request::TkyNemTermSzemelyXAdo *kyNemTermSzemelyXAdo2;
    TkyLabel *kyLabel5 = nullptr;     // the amount (the pledge page only)
    TkyNumEdit *kyNumEdit2 = nullptr; // Összeg
    TkyLabel *kyLabel6 = nullptr;
    TkyEdit *kyEdit1 = nullptr; // Pénznem
    TkyLabel *kyLabel10;
    TkyEditWithList *kyEditWithList1; // ÜzletrésztTerhelőTilalomTípus
    TkyLabel *kyLabel11;
    TkyDate *kyDate3;
    TkyCheckBox *kyCheckBox8; // "Törölve:"
    TkyCheckBox *kyCheckBox9; // "Folytatás:"

protected:
    TkyPledgePage(QWidget *parent, TPledgePageDesign design);
    // The amount and its currency, between the parties and the ban.
    virtual void BindSecuredAmount() {}

    request::TPledgeItem *Pledge() const { return FPledge; }

private:
    // Binds an embedded block and records its unbinding.
    void BindBlock(TkyStripe *block, IkyXMLHandlerComponent *handler);

    TPledgePageDesign FDesign;
    request::TPledgeItem *FPledge = nullptr; // Not owned.
};

} // namespace request
