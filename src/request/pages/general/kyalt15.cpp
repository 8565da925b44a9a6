/*
 * Builds a page with a firm's block, a person's block holding an extra check box, and a term row,
 * and binds it to a TAlrovat_15. The constructor only reserves room for the box; BindControls
 * moves it into the person's block. The typed item kept by SetNodeHandler drives the binding, and
 * the requirements are adjusted afterwards and again from DeletedChanged.
 */
#include "request/pages/general/kyalt15.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/general/alrovat_15.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::CheckBox, pagedesign::Label;

TkyAlt15::TkyAlt15(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A felügyelőbizottsági tagok adatai:"_s, 8))
    , kyNemTermSzemelyX1(new request::TkyNemTermSzemelyX(this))
    , kyTermSzemelyXAdoNincsKulfoldiAzonosito1(
          new request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito(this))
    , kyCheckBox1(CheckBox(this, u"A felügyelő bizottsági tag munkavállalói küldött"_s, u"igen"_s,
                           u"nem"_s, 0, 0, 0))
    , kyLabel4(Label(this, u"Jogviszony kezdete:"_s, Left, 0, 0))
    , kyDate1(new TkyDate(this))
    , kyLabel5(Label(this, u"Jogviszony vége:"_s, Left, 0, 0))
    , kyDate2(new TkyDate(this))
{
    kyLabel1->setText(u"15/"_s);
    kyNemTermSzemelyX1->setObjectName(u"kyNemTermSzemelyX1"_s);
    kyNemTermSzemelyX1->move(Left, 32);
    // The blocks end at the content's right edge: the page prints at the scale of the pages
    // around it.
    kyNemTermSzemelyX1->SetBlockWidth(altpage::Right - Left);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->SetBlockWidth(altpage::Right - Left);
    // The first free row below the firm's block plus a gap of 8. Here the person's block follows
    // directly, with no heading between them.
    int top = kyNemTermSzemelyX1->geometry().bottom() + 1 + 8;
    auto *person = kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    person->setObjectName(u"kyTermSzemelyXAdoNincsKulfoldiAzonosito1"_s);
    person->move(Left, top);
    // The delegate box stands in a row the person's block leaves free at its bottom.
    kyCheckBox1->move(Left, person->geometry().bottom() + 1);
    // The box was placed from the old bottom, so it must be moved before this resize. A block 200
    // high from y 240 ends at 439, the box goes to 440, and the block grown by 26 ends at 465; the
    // term row then starts at 474.
    person->resize(person->width(), person->height() + 26);
    top = person->geometry().bottom() + 1 + 8;
    AddTermAndChangeRow(kyLabel4, kyDate1, kyLabel5, kyDate2, top);
    SetRegistrationRule(TShortenRule::F);
    FitHeight();
}

void TkyAlt15::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAltFurtherPage::SetNodeHandler(value);
    // Null when the handler is of another type, which BindControls checks.
    FAlrovat15 = dynamic_cast<request::TAlrovat_15 *>(value);
}

void TkyAlt15::BindControls(TAlrovat *)
{
    if (!FAlrovat15)
        return;
    // The move comes before the person's block gets its handler. As it stands behind the null
    // check, the box remains a child of the page until there is an item to bind.
    MoveIntoBlock(kyTermSzemelyXAdoNincsKulfoldiAzonosito1, kyCheckBox1,
                  kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox1);
    kyNemTermSzemelyX1->SetNodeHandler(FAlrovat15->Cégmutató);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1->SetNodeHandler(FAlrovat15->TermészetesSzemély);
    // Though shown inside the person's block, the box is bound to an element of the section
    // itself, not of the person.
    FAlrovat15->MunkavállalóiKüldött->SetXMLInputControl(kyCheckBox1);
    FAlrovat15->Jogviszony->Kezdete->SetXMLInputControl(kyDate1);
    FAlrovat15->Jogviszony->Vége->SetXMLInputControl(kyDate2);
}

void TkyAlt15::AfterBinding(TAlrovat *)
{
    AdjustRequirements<request::TAlrovat_15>(false);
}

void TkyAlt15::DeletedChanged()
{
    AdjustRequirements<request::TAlrovat_15>(true);
}

} // namespace request

#include "moc_kyalt15.cpp"
