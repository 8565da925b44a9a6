/*
 * Lays out and binds the page for one notary member of a notary office. The constructor places the
 * controls from top to bottom, with a running top coordinate that each row moves on by its own
 * height and a gap. SetNodeHandler() keeps the item in its concrete type, and AssignControls()
 * then connects the person block, the voting right, the office address, the trustee box and the
 * change date to the parts of that item. The change row and the handling of a registration are
 * left to the base class.
 */
#include "request/pages/companyform/forms16_23/kycegf21_1.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/companyform/alrovat_21_01.h"
#include "request/model/szavazatijogterjedelme.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/pages/pageplaces.h"

using namespace Qt::Literals::StringLiterals;
using request::TAlrovat_21_01, request::TKözjegyzőTagokAdatai, request::TShortenRule,
    request::TkyAddress, request::TkyCegf21_1, request::TkyChangeRowPage,
    request::TkyTermSzemelyXSzuletesiIdoAdo;

namespace request {

using pagedesign::CaptionedBox, pagedesign::DeletedBox, pagedesign::Label, pageplaces::CaptionWidth,
    pageplaces::PlaceBottomBoxes, pageplaces::PlaceCaption, pageplaces::PlaceDateRow,
    pageplaces::Row, pageplaces::Width;

TkyCegf21_1::TkyCegf21_1(QWidget *parent)
    : TkyChangeRowPage(parent)
    , kyLabel2(Label(this, u"A közjegyzői iroda tagjainak adatai:"_s, "kyLabel2"))
    , kyLabel3(Label(this, u"A közjegyzői iroda közjegyző tagjainak adatai:"_s, "kyLabel3"))
    , kyTermSzemelyXSzuletesiIdoAdo1(new TkyTermSzemelyXSzuletesiIdoAdo(this))
    , kyLabel4(Label(this, u"Szavazati jog terjedelme:"_s, "kyLabel4"))
    , kyNumEdit2(new TkyNumEdit(this))
    , kyLabel6(Label(this, u"%"_s, "kyLabel6"))
    , kyAddress1(new TkyAddress(this))
    , kyCheckBox3(CaptionedBox(this,
                               u"A cég tagja e jogállását bizalmi vagyonkezelőként szerezte meg:"_s,
                               "kyCheckBox3"))
    , kyLabel11(Label(this, u"A változás időpontja:"_s, "kyLabel11"))
    , kyDate1(new TkyDate(this))
    , kyCheckBox1(DeletedBox(this, "kyCheckBox1"))
    , kyCheckBox2(CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox2"))
{
    kyLabel1->setText(u"1/"_s);
    int top = PlaceCaption(kyLabel2, 8, true);
    top = PlaceCaption(kyLabel3, top);
    kyTermSzemelyXSzuletesiIdoAdo1->setObjectName(u"kyTermSzemelyXSzuletesiIdoAdo1"_s);
    kyTermSzemelyXSzuletesiIdoAdo1->move(pageplaces::Left, top);
    // The blocks end within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    kyTermSzemelyXSzuletesiIdoAdo1->SetBlockWidth(Width);
    // QRect::bottom() is the last row inside the block, so 1 is added to get past it and 8 for the
    // gap. A block at 60 with a height of 100 has its bottom at 159, and the next row starts at
    // 168. The width is set before this, so that the geometry read here is the final one.
    top = kyTermSzemelyXSzuletesiIdoAdo1->geometry().bottom() + 1 + 8;
    // The label is 19 high and the number box 22, so 2 pixels more at the top bring their texts
    // level.
    kyLabel4->setGeometry(pageplaces::Left, top + 2, CaptionWidth, 19);
    kyNumEdit2->setObjectName(u"kyNumEdit2"_s);
    kyNumEdit2->SetDecimalPointAllowed(true);
    kyNumEdit2->setGeometry(pageplaces::Left + CaptionWidth, top, 80, 22);
    // The offset of 85 is the box's width of 80 and a gap of 5.
    kyLabel6->setGeometry(pageplaces::Left + CaptionWidth + 85, top + 2, 20, 19);
    top += Row + 4;
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->SetCaption(u"Hivatali cím:"_s);
    kyAddress1->move(pageplaces::Left, top);
    kyAddress1->SetBlockWidth(Width);
    top = kyAddress1->geometry().bottom() + 1 + 8;
    kyCheckBox3->SetTxtChecked(u"igen"_s);
    kyCheckBox3->SetTxtUnchecked(u"nem"_s);
    kyCheckBox3->setGeometry(pageplaces::Left, top, Width - 40, 19);
    top += Row + 8;
    kyDate1->setObjectName(u"kyDate1"_s);
    top = PlaceDateRow(kyLabel11, kyDate1, top, 8);
    PlaceBottomBoxes(this, kyCheckBox1, kyCheckBox2, top);
    // The addresses of the members are passed, not the pointers in them, so these fields must be
    // set by now and must outlive the call.
    SetChangeRow({&kyLabel11, &kyDate1, &kyCheckBox1, &kyCheckBox2}, TContinueBox::Always);
    SetRegistrationRule(TShortenRule::F);
}

void TkyCegf21_1::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyChangeRowPage::SetNodeHandler(value);
    // Becomes null when the value is null or an item of another type, and AssignControls() then
    // stops after the base class's part.
    FAlrovat_21_01 = dynamic_cast<TAlrovat_21_01 *>(value);
}

void TkyCegf21_1::AfterConstruction()
{
    TkyChangeRowPage::AfterConstruction();
    WatchRequirements<TAlrovat_21_01>(kyCheckBox1);
}

void TkyCegf21_1::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    TAlrovat_21_01 *item = FAlrovat_21_01;
    if (!item)
        return;
    kyTermSzemelyXSzuletesiIdoAdo1->SetNodeHandler(item->TermészetesSzemély);
    // The voting right and the address sit one level below the item, while the person, the change
    // date and the trustee mark hang on the item itself.
    TKözjegyzőTagokAdatai *notary = item->KözjegyzőTagokAdatai;
    notary->SzavazatiJogTerjedelme->SetXMLInputControl(kyNumEdit2);
    // The address is made Hungarian before it gets its data, so that the block is already in that
    // form when it is bound.
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(notary->TagoltCím);
    BindChangeControls(item->VáltozásIdőpontja);
    item->BizalmiVagyonkezelő->SetXMLInputControl(kyCheckBox3);
    // Comes last, when the controls whose requirements it adjusts are bound.
    AdjustRequirements<TAlrovat_21_01>(false);
}

} // namespace request

#include "moc_kycegf21_1.cpp"
