/*
 * Lays out and binds the page for the member of a sole trader company. The constructor creates the
 * controls and places them from top to bottom, with top as the running y position. SetNodeHandler
 * keeps the typed item, and AssignControls connects the person block, the member type, the
 * register number and the change date to its fields. Each override calls its base first.
 */
#include "request/pages/companyform/forms01_12/kycegf11_1.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/blocks/kytermszemely.h"
#include "request/model/datum.h"
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/szemelymutato.h"
#include "request/pages/pageplaces.h"

#include <tuple>

using namespace Qt::Literals::StringLiterals;
using request::TAlrovat_11_01, request::TShortenRule, request::TkyCegf11_1,
    request::TkyChangeRowPage, request::TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito;

namespace request {

using pagedesign::CaptionedBox, pagedesign::DeletedBox, pagedesign::Label, pageplaces::CaptionWidth,
    pageplaces::PlaceBottomBoxes, pageplaces::PlaceDateRow, pageplaces::Row, pageplaces::Width;

TkyCegf11_1::TkyCegf11_1(QWidget *parent)
    : TkyChangeRowPage(parent)
    , kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1(
          new TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(this))
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , kyCheckBox3(new TkyCheckBox(this))
    , kyCheckBox4(new TkyCheckBox(this))
    , kyLabel3(Label(this, u"Az egyéni vállalkozó nyilvántartási száma:"_s, "kyLabel3"))
    , kyEdit1(new TkyEdit(this))
    , kyLabel11(Label(this, u"A változás időpontja:"_s, "kyLabel11"))
    , kyDate3(new TkyDate(this))
    , kyCheckBox8(DeletedBox(this, "kyCheckBox8"))
    , kyCheckBox9(CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox9"))
{
    kyLabel1->setText(u"1/"_s);
    auto *block = kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1;
    block->setObjectName(u"kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1"_s);
    block->kyLabelHeading->setText(u"Az egyéni cég tagjának adatai:"_s);
    block->move(pageplaces::Left, 8);
    // The block ends within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    block->SetBlockWidth(Width);
    // bottom() is the last pixel row inside the block, so + 1 gives the first free row and 8 the
    // gap. A block 100 high placed at y 8 has its bottom at 107, and top becomes 116.
    int top = block->geometry().bottom() + 1 + 8;
    kyRadioButtonGroup1->setObjectName(u"kyRadioButtonGroup1"_s);
    for (auto [box, caption, name] :
         {std::tuple{kyCheckBox3, u"Az egyéni cég tagja a cégtulajdonos"_s, "kyCheckBox3"},
          std::tuple{kyCheckBox4, u"Az egyéni cég tagja törvényes képviselője a cégtulajdonosnak"_s,
                     "kyCheckBox4"}}) {
        box->setObjectName(QString::fromLatin1(name));
        box->SetCaption(caption);
        // The caption is also the checked text, so rewording the label changes both.
        box->SetTxtChecked(caption);
        box->SetRadioButtonGroup(kyRadioButtonGroup1);
        box->setGeometry(pageplaces::Left, top, Width - 40, 19);
        top += Row;
    }
    kyLabel3->setGeometry(pageplaces::Left, top + 2, CaptionWidth + 60, 19);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    kyEdit1->setMaxLength(19);
    // The caption is 60 wider than CaptionWidth here, and the edit starts at the same offset.
    // Change both together, or they overlap or drift apart.
    kyEdit1->setGeometry(pageplaces::Left + CaptionWidth + 60, top, 200, 22);
    top += Row + 8;
    kyDate3->setObjectName(u"kyDate3"_s);
    top = PlaceDateRow(kyLabel11, kyDate3, top, 8);
    PlaceBottomBoxes(this, kyCheckBox8, kyCheckBox9, top);
    // A registration has no further member to continue with.
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::D);
}

void TkyCegf11_1::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyChangeRowPage::SetNodeHandler(value);
    // Null for a null value or an item of another type; AssignControls then stops after the base
    // part.
    Alrovat_11_01 = dynamic_cast<TAlrovat_11_01 *>(value);
}

void TkyCegf11_1::AfterConstruction()
{
    TkyChangeRowPage::AfterConstruction();
    WatchRequirements<TAlrovat_11_01>(kyCheckBox8);
}

void TkyCegf11_1::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    TAlrovat_11_01 *item = Alrovat_11_01;
    if (!item)
        return;
    kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1->SetNodeHandler(item->Személymutató);
    // The group is bound, not the two boxes, so a single field holds the choice.
    item->EgyéniCégTagja->SetXMLInputControl(kyRadioButtonGroup1);
    item->EgyéniVállalkozóiNyilvántartásiSzám->SetXMLInputControl(kyEdit1);
    BindChangeControls(item->VáltozásIdőpontja);
    // Comes last, when the controls are already attached to the fields of the item.
    AdjustRequirements<TAlrovat_11_01>(false);
}

} // namespace request

#include "moc_kycegf11_1.cpp"
