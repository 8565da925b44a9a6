/*
 * Lays out and binds the page for a representative in a registration: a block for a natural
 * person, one for a body, and the start and end of the relation. The constructor builds the frame
 * once, while the binding can be repeated: SetNodeHandler() notes the item, AssignControls()
 * connects the controls to it, and UnassignControls() lets go of them so that the same frame can
 * serve another item. State that belongs to one item must therefore not be set up in the
 * constructor.
 */
#include "request/pages/companyform/forms16_23/kycegf22_2b.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemelymegbizott.h"
#include "request/blocks/kytermszemelymegbizott.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/companyform/alrovat_22_02.h"
#include "request/model/termeszetesszemely.h"
#include "request/pages/pageplaces.h"

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using request::TAlrovat_22_02, request::TkyBSection, request::TkyCegf22_2b,
    request::TkyNemTermSzemelyMegbizott, request::TkyTermSzemelyMegbizott;

namespace request {

using pagedesign::CaptionedBox, pagedesign::Label, pageplaces::PlaceBottomBoxes,
    pageplaces::PlaceCaption, pageplaces::PlaceDateRow;

TkyCegf22_2b::TkyCegf22_2b(QWidget *parent)
    : TkyBSection(parent)
    , kyLabel2(Label(this,
                     u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s,
                     "kyLabel2"))
    , kyTermSzemelyMegbizott1(new TkyTermSzemelyMegbizott(this))
    , kyLabel3(Label(this, u"A nem természetes személy adatai:"_s, "kyLabel3"))
    , kyNemTermSzemelyMegbizott1(new TkyNemTermSzemelyMegbizott(this))
    , kyLabel4(Label(this, u"Jogviszony kezdete:"_s, "kyLabel4"))
    , kyDate1(new TkyDate(this))
    , kyLabel5(Label(this, u"Jogviszony vége:"_s, "kyLabel5"))
    , kyDate2(new TkyDate(this))
    , kyCheckBox9(CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox9"))
{
    kyLabel1->setText(u"2/"_s);
    // The blocks end within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    for (TkyPartyBlock *block : std::initializer_list<TkyPartyBlock *>{kyTermSzemelyMegbizott1,
                                                                       kyNemTermSzemelyMegbizott1})
        block->SetBlockWidth(pageplaces::Width);
    int top = PlaceCaption(kyLabel2, 8, true);
    kyTermSzemelyMegbizott1->setObjectName(u"kyTermSzemelyMegbizott1"_s);
    kyTermSzemelyMegbizott1->move(pageplaces::Left, top);
    // The 1 steps past the block's last pixel row, which is what bottom() returns, and the 8 is
    // the gap.
    top = kyTermSzemelyMegbizott1->geometry().bottom() + 1 + 8;
    top = PlaceCaption(kyLabel3, top, true);
    kyNemTermSzemelyMegbizott1->setObjectName(u"kyNemTermSzemelyMegbizott1"_s);
    kyNemTermSzemelyMegbizott1->move(pageplaces::Left, top);
    top = kyNemTermSzemelyMegbizott1->geometry().bottom() + 1 + 8;
    for (auto [label, date, name] :
         {std::tuple{kyLabel4, kyDate1, "kyDate1"}, std::tuple{kyLabel5, kyDate2, "kyDate2"}}) {
        date->setObjectName(QString::fromLatin1(name));
        // Each row returns the top of the next, so the end date lands below the start date and the
        // loop's order matters.
        top = PlaceDateRow(label, date, top, 6);
    }
    // The null stands for the deleted box, which this page does not have.
    PlaceBottomBoxes(this, nullptr, kyCheckBox9, top);
}

void TkyCegf22_2b::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyBSection::SetNodeHandler(value);
    // A null value or an item of another type leaves null here, and AssignControls() then binds
    // nothing of its own.
    FAlrovat_22_02 = dynamic_cast<TAlrovat_22_02 *>(value);
}

void TkyCegf22_2b::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    SetContinueCheckbox(kyCheckBox9);
}

void TkyCegf22_2b::UnassignControls()
{
    // Undoes the bindings of AssignControls() in reverse order: the page's own controls first,
    // then the base class's part.
    UnbindPageControls(this);
    TkyBSection::UnassignControls();
}

void TkyCegf22_2b::AssignControls()
{
    TkyBSection::AssignControls();
    TAlrovat_22_02 *item = FAlrovat_22_02;
    if (!item)
        return;
    kyTermSzemelyMegbizott1->SetNodeHandler(item->TermészetesSzemély);
    kyNemTermSzemelyMegbizott1->SetNodeHandler(item->Cégmutató);
    item->Jogviszony->Kezdete->SetXMLInputControl(kyDate1);
    item->Jogviszony->Vége->SetXMLInputControl(kyDate2);
    // Runs at each binding, after the blocks have their data, because a reused frame may still
    // show the requirement of the item before.
    item->AdjustTaxIdNeeded(false);
}

} // namespace request

#include "moc_kycegf22_2b.cpp"
