/*
 * Builds the section 45 page with a web site, a box about publishing there, a delivery address and
 * a second e-mail address, three of them with an information icon. The constructor creates the
 * edits without a width and sizes them together once the captions and icons exist. BindControls
 * then connects the four inputs through the typed section object instead of looking children up by
 * name.
 */
#include "request/pages/general/kyalt45.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "request/model/emailcim.h"
#include "request/model/sections/general/alrovat_45.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::RowHeight, altpage::Title, pagedesign::CheckBox,
    pagedesign::Edit, pagedesign::Info, pagedesign::Label, pagedesign::RightOf;

TkyAlt45::TkyAlt45(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A cég elektronikus elérhetősége:"_s, 8))
    , kyLabel3(Label(this, u"A cég honlapja:"_s, Left, 36, 0))
    , kyEdit1(Edit(this, 0, 34, 0))
    , kyInfo3(Info(this,
                   {u"Akkor tölthető ki, amennyiben a cég a cégjegyzékben feltünteti honlapját "
                    u"is."_s},
                   Right - 20, 36))
    , kyCheckBox1(CheckBox(this, u"A cég a közvetlen közleményeit a honlapján teszi közzé:"_s,
                           u"igen"_s, u"nem"_s, Left, 66, 0))
    , kyLabel4(Label(this, u"A cég elektronikus kézbesítési címe (e-mail):"_s, Left, 94, 0))
    , kyEdit3(Edit(this, 0, 92, 0))
    , kyInfo1(Info(this,
                   {u"Kitöltése kötelező, ha a cégnek még nincs bejelentve ilyen címe!"_s,
                    u"A cég elektronikus kézbesítési címe, amelyen a részére"_s,
                    u"elektronikus úton megküldött hivatalos iratok átvételét biztosítja."_s},
                   Right - 20, 94))
    , kyLabel5(Label(this, u"A cég e-mail címe:"_s, Left, 124, 0))
    , kyEdit2(Edit(this, 0, 122, 0))
    , kyInfo2(Info(this,
                   {u"A cég az elektronikus kézbesítési cím mellett egy további"_s,
                    u"e-mail címet adhat meg (Ctv. 25. § (1) bek. e) pont)."_s},
                   Right - 20, 124))
{
    kyLabel1->setText(u"45/"_s);
    // The edits start after the longest caption and end before the information icons.
    const int left = RightOf(kyLabel4);
    // The edits are listed from the top row down: kyEdit3 sits above kyEdit2. Each keeps its own y
    // and stops 8 before the icons; with left at 300 and the icons at 640 the width is 640 - 8 -
    // 300 = 332.
    for (TkyEdit *edit : {kyEdit1, kyEdit3, kyEdit2})
        edit->setGeometry(left, edit->y(), kyInfo1->x() - 8 - left, RowHeight);
    AddChangeRow(156);
    AddContinueBox(194, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::D);
    FitHeight();
}

void TkyAlt45::BindControls(TAlrovat *item)
{
    // The cast gives null for a null item or one of another type; the member is then null too and
    // no input is bound.
    Alrovat_45 = dynamic_cast<request::TAlrovat_45 *>(item);
    if (!Alrovat_45)
        return;
    Alrovat_45->Honlap->SetXMLInputControl(kyEdit1);
    Alrovat_45->KözvetlenKözleményAHonlapon->SetXMLInputControl(kyCheckBox1);
    // The numbers do not follow the rows: kyEdit3 holds the delivery address and kyEdit2 the
    // additional e-mail address.
    Alrovat_45->ElektronikusKézbesítésiCím->SetXMLInputControl(kyEdit3);
    Alrovat_45->EMail->SetXMLInputControl(kyEdit2);
}

} // namespace request

#include "moc_kyalt45.cpp"
