/*
 * Lays out and binds the page for an independent court bailiff: personal data, voting share, place
 * of service and dates. The constructor creates the controls and places them downwards, each step
 * passing on the next free y position in top. AssignControls connects them to the fields of a
 * TAlrovat_18_02 and then adjusts the requirements. The item is not stored in a field of its own,
 * so each binding casts it again.
 */
#include "request/pages/companyform/forms16_23/kycegf18_2.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyzipnohandler.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemely.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/companyform/alrovat_18_02.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/pages/pageplaces.h"

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using request::TAlrovat_18_02, request::TShortenRule, request::TSzolgálatiHely, request::TkyAddress,
    request::TkyCegf18_2, request::TkyChangeRowPage, request::TkyTermSzemelyAdoCsakMagyarAzonosito;

namespace request {

using pagedesign::CaptionedBox, pagedesign::DeletedBox, pagedesign::Label, pageplaces::CaptionWidth,
    pageplaces::PlaceBottomBoxes, pageplaces::PlaceCaption, pageplaces::PlaceDateRow,
    pageplaces::Row, pageplaces::Width;

TkyCegf18_2::TkyCegf18_2(QWidget *parent)
    : TkyChangeRowPage(parent)
    , kyLabel2(Label(this, u"Önálló bírósági végrehajtó adatai:"_s, "kyLabel2"))
    , kyLabel3(Label(this,
                     u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai:"_s,
                     "kyLabel3"))
    , kyTermSzemelyAdoCsakMagyarAzonosito1(new TkyTermSzemelyAdoCsakMagyarAzonosito(this))
    , kyLabel4(Label(this, u"Szavazati jog terjedelme:"_s, "kyLabel4"))
    , kyNumEdit2(new TkyNumEdit(this))
    , kyLabel6(Label(this, u"%"_s, "kyLabel6"))
    , kyLabel7(Label(this, u"Önálló bírósági végrehajtó szolgálati helyének adatai:"_s, "kyLabel7"))
    , kyLabel8(Label(this, u"Bíróság neve:"_s, "kyLabel8"))
    , kyMemo1(new TkyMemo(this))
    , kyLabel9(Label(this, u"A bíróság jelzőszáma:"_s, "kyLabel9"))
    , kyZipNoHandler1(new TkyZipNoHandler(this))
    , kyAddress1(new TkyAddress(this))
    , kyLabel10(Label(this, u"Illetékességi terület kiterjesztése:"_s, "kyLabel10"))
    , kyEdit4(new TkyEdit(this))
    , kyLabel12(Label(this, u"Jogviszony kezdete:"_s, "kyLabel12"))
    , kyDate1(new TkyDate(this))
    , kyLabel13(Label(this, u"Jogviszony vége:"_s, "kyLabel13"))
    , kyDate2(new TkyDate(this))
    , kyLabel5(Label(this, u"A változás időpontja:"_s, "kyLabel5"))
    , kyDate3(new TkyDate(this))
    , kyCheckBox8(DeletedBox(this, "kyCheckBox8"))
    , kyCheckBox9(CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox9"))
{
    kyLabel1->setText(u"2/"_s);
    // PlaceCaption returns the y position below the caption, so the placing calls must stay in
    // visual order.
    int top = PlaceCaption(kyLabel2, 8, true);
    top = PlaceCaption(kyLabel3, top);
    kyTermSzemelyAdoCsakMagyarAzonosito1->setObjectName(u"kyTermSzemelyAdoCsakMagyarAzonosito1"_s);
    kyTermSzemelyAdoCsakMagyarAzonosito1->move(pageplaces::Left, top);
    // The blocks end within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    kyTermSzemelyAdoCsakMagyarAzonosito1->SetBlockWidth(Width);
    // The geometry is read after SetBlockWidth, so a height that changes with the width is already
    // counted. bottom() is the last row inside the block, hence the + 1 before the gap of 8.
    top = kyTermSzemelyAdoCsakMagyarAzonosito1->geometry().bottom() + 1 + 8;
    kyLabel4->setGeometry(pageplaces::Left, top + 2, CaptionWidth, 19);
    kyNumEdit2->setObjectName(u"kyNumEdit2"_s);
    // Three characters leave room for a full 100 before the % label.
    kyNumEdit2->setMaxLength(3);
    kyNumEdit2->setGeometry(pageplaces::Left + CaptionWidth, top, 50, 22);
    // The edit is 50 wide, so an offset of 55 leaves 5 pixels before the % sign.
    kyLabel6->setGeometry(pageplaces::Left + CaptionWidth + 55, top + 2, 20, 19);
    top += Row + 8;
    top = PlaceCaption(kyLabel7, top, true);
    kyLabel8->setGeometry(pageplaces::Left, top + 2, CaptionWidth, 19);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->setGeometry(pageplaces::Left + CaptionWidth, top, Width - CaptionWidth, 44);
    // Repeats the memo height of 44 set above, plus a gap of 6; change both together, or the next
    // row overlaps the memo or leaves a hole.
    top += 44 + 6;
    kyLabel9->setGeometry(pageplaces::Left, top + 2, CaptionWidth, 19);
    kyZipNoHandler1->setObjectName(u"kyZipNoHandler1"_s);
    kyZipNoHandler1->move(pageplaces::Left + CaptionWidth, top);
    // The next row starts below the taller of a normal row and the handler. With top at 300 and a
    // handler 40 high, its bottom is 339 and the second value is 346, which wins if Row is less
    // than 46.
    top = std::max(top + Row, kyZipNoHandler1->geometry().bottom() + 1 + 6);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->SetCaption(u"Hivatali cím:"_s);
    kyAddress1->move(pageplaces::Left, top);
    kyAddress1->SetBlockWidth(Width);
    top = kyAddress1->geometry().bottom() + 1 + 6;
    kyLabel10->setGeometry(pageplaces::Left, top + 2, CaptionWidth, 19);
    kyEdit4->setObjectName(u"kyEdit4"_s);
    kyEdit4->setMaxLength(254);
    kyEdit4->setGeometry(pageplaces::Left + CaptionWidth, top, Width - CaptionWidth, 22);
    top += Row + 8;
    // Places the start, end and change dates under each other; each pass begins at the y position
    // the previous one returned.
    for (auto [label, date, name] :
         {std::tuple{kyLabel12, kyDate1, "kyDate1"}, std::tuple{kyLabel13, kyDate2, "kyDate2"},
          std::tuple{kyLabel5, kyDate3, "kyDate3"}}) {
        date->setObjectName(QString::fromLatin1(name));
        top = PlaceDateRow(label, date, top, 6);
    }
    PlaceBottomBoxes(this, kyCheckBox8, kyCheckBox9, top);
    // Only the change date and the two boxes form the change row; the start and end of the
    // relationship stay outside it.
    SetChangeRow({&kyLabel5, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Always);
    SetRegistrationRule(TShortenRule::F);
}

void TkyCegf18_2::AfterConstruction()
{
    TkyChangeRowPage::AfterConstruction();
    // Names the deleted box as the control to watch for the requirements of this item type.
    WatchRequirements<TAlrovat_18_02>(kyCheckBox8);
}

void TkyCegf18_2::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    // Any other item type, or none, gives null, and then only the base part of the binding takes
    // place.
    auto *item = dynamic_cast<TAlrovat_18_02 *>(Alrovat());
    if (!item)
        return;
    kyTermSzemelyAdoCsakMagyarAzonosito1->SetNodeHandler(item->Személymutató);
    item->SzavazatiJogTerjedelme->SetXMLInputControl(kyNumEdit2);
    // The court number, court name, office address and extended area all hang on this one node,
    // which the item must already have.
    TSzolgálatiHely *place = item->SzolgálatiHely;
    place->JelzőSzám->SetXMLInputControl(kyZipNoHandler1);
    place->BíróságNeve->SetXMLInputControl(kyMemo1);
    // Set before the address node is attached, so the block is already in its Hungarian form when
    // it is bound.
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(place->TagoltCím);
    place->IlletékességKiterjesztése->SetXMLInputControl(kyEdit4);
    item->Jogviszony->Kezdete->SetXMLInputControl(kyDate1);
    item->Jogviszony->Vége->SetXMLInputControl(kyDate2);
    BindChangeControls(item->VáltozásIdőpontja);
    // Comes after the bindings above, so the controls are attached when the requirements are
    // worked out.
    AdjustRequirements<TAlrovat_18_02>(false);
}

} // namespace request

#include "moc_kycegf18_2.cpp"
