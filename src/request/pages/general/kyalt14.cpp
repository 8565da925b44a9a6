/*
 * Builds a page with a firm's block, a person's block and a term row, and binds it to a
 * TAlrovat_14. The constructor places each block below the one before it. SetNodeHandler keeps the
 * typed item, which BindControls uses in place of its own parameter. AfterBinding and
 * DeletedChanged run the same requirement adjustment with a different flag.
 */
#include "request/pages/general/kyalt14.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/general/alrovat_14.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/pages/general/kyaltpage.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::Label;

TkyAlt14::TkyAlt14(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A könyvvizsgáló(k) adatai:"_s, 8))
    , kyNemTermSzemelyX1(new request::TkyNemTermSzemelyX(this))
    , kyLabel3(Title(this, u"A könyvvizsgáló(k):"_s, 0))
    , kyTermSzemelyXAdoNincsKulfoldiAzonosito1(
          new request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito(this))
    , kyLabel4(Label(this, u"Jogviszony kezdete:"_s, Left, 0, 0))
    , kyDate1(new TkyDate(this))
    , kyLabel5(Label(this, u"Jogviszony vége:"_s, Left, 0, 0))
    , kyDate2(new TkyDate(this))
{
    kyLabel1->setText(u"14/"_s);
    kyNemTermSzemelyX1->setObjectName(u"kyNemTermSzemelyX1"_s);
    kyNemTermSzemelyX1->move(Left, 32);
    // The blocks end at the content's right edge: the page prints at the scale of the pages
    // around it.
    kyNemTermSzemelyX1->SetBlockWidth(altpage::Right - Left);
    // Both widths are set before the blocks' bottoms are read below, as the rows that follow are
    // placed from those bottoms.
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->SetBlockWidth(altpage::Right - Left);
    pagedesign::SetRowCaption(kyNemTermSzemelyX1->kyFirmRegNo1,
                              u"A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma:"_s);
    pagedesign::SetRowCaption(kyNemTermSzemelyX1->kyCheckBox3,
                              u"A gazdálkodó szervezet EUID-val nem rendelkezik:"_s);
    // bottom() + 1 is the first free row, and 8 more make the gap. A firm's block 200 high from y
    // 32 ends at 231, so the heading goes to 240 and the person's block to 264.
    int top = kyNemTermSzemelyX1->geometry().bottom() + 1 + 8;
    kyLabel3->move(Left, top);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->setObjectName(
        u"kyTermSzemelyXAdoNincsKulfoldiAzonosito1"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->move(Left, top + 24);
    pagedesign::SetRowCaption(kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                              u"Közteherviselési azonosítóval nem rendelkezik:"_s);
    top = kyTermSzemelyXAdoNincsKulfoldiAzonosito1->geometry().bottom() + 1 + 8;
    // The term's labels and dates were created without a real position; they are handed over here
    // with the y where the row begins.
    AddTermAndChangeRow(kyLabel4, kyDate1, kyLabel5, kyDate2, top);
    SetRegistrationRule(TShortenRule::F);
    FitHeight();
}

void TkyAlt14::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAltFurtherPage::SetNodeHandler(value);
    // A handler of another type gives null, and BindControls then leaves the blocks and dates
    // alone.
    FAlrovat14 = dynamic_cast<request::TAlrovat_14 *>(value);
}

void TkyAlt14::BindControls(TAlrovat *)
{
    if (!FAlrovat14)
        return;
    kyNemTermSzemelyX1->SetNodeHandler(FAlrovat14->Cégmutató);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->SetNodeHandler(FAlrovat14->TermészetesSzemély);
    // Jogviszony and its two dates are used without a check, so they must exist whenever the item
    // does.
    FAlrovat14->Jogviszony->Kezdete->SetXMLInputControl(kyDate1);
    FAlrovat14->Jogviszony->Vége->SetXMLInputControl(kyDate2);
}

void TkyAlt14::AfterBinding(TAlrovat *)
{
    AdjustRequirements<request::TAlrovat_14>(false);
}

// Passes true where AfterBinding passes false: here the adjustment follows a change on a page in
// use, not a fresh binding.
void TkyAlt14::DeletedChanged()
{
    AdjustRequirements<request::TAlrovat_14>(true);
}

} // namespace request

#include "moc_kyalt14.cpp"
