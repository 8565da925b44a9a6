/*
 * Builds the section 56 page, a language list above a change row and a continue box.
 * AssignControls binds the change date before the base class does its part, BindControls binds the
 * language, and AdjustDocumentType reshapes the page for a registration by moving the continue box
 * up and freeing the change row.
 */
#include "request/pages/general/kyalt56.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::RowHeight, altpage::Title;

namespace {

// The empty first entry allows for no language; the rest are in Hungarian alphabetical order.
const QStringList kLanguages{
    u""_s,        u"angol"_s,  u"bolgár"_s,  u"cseh"_s,    u"dán"_s,   u"észt"_s,     u"finn"_s,
    u"francia"_s, u"görög"_s,  u"holland"_s, u"horvát"_s,  u"ír"_s,    u"lengyel"_s,  u"lett"_s,
    u"litván"_s,  u"magyar"_s, u"máltai"_s,  u"német"_s,   u"olasz"_s, u"portugál"_s, u"román"_s,
    u"spanyol"_s, u"svéd"_s,   u"szlovák"_s, u"szlovén"_s,
};

} // namespace

TkyAlt56::TkyAlt56(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this,
                     u"A cégiratok fordítása az Európai Unió mely hivatalos nyelvén szerepel a "
                     u"cégnyilvántartásban:"_s,
                     8, 34))
    , kyEditWithList1(new TkyEditWithList(this))
{
    kyLabel1->setText(u"56/"_s);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    pagedesign::FitCaptionHeight(kyLabel2);
    // The list hangs from the title, so the title's height has to be fitted first; bottom() + 7
    // leaves six rows free.
    kyEditWithList1->setGeometry(Left, kyLabel2->geometry().bottom() + 7, 200, RowHeight);
    kyEditWithList1->SetLines(kLanguages);
    // Typing is off, which keeps free text out of the field.
    kyEditWithList1->SetReadOnly(true);
    AddChangeRow(84);
    AddContinueBox(122, TContinueBox::Always);
    // A registration shows the continue box in the change row's place.
    setMinimumHeight(kyDate3->y() + kyCheckBox9->height() + 8);
    FitHeight();
}

void TkyAlt56::AssignControls()
{
    // kyDate3 is tested because a registration frees the date, and the page can be assigned again
    // afterwards.
    if (NodeHandler() && kyDate3) {
        int position = 0;
        PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position)->SetXMLInputControl(kyDate3);
    }
    // The base class comes last here: the date must be bound before the request kind is looked at.
    TkyAltFurtherPage::AssignControls();
}

void TkyAlt56::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"CégiratNyelve"_s, position, kyEditWithList1);
}

void TkyAlt56::AdjustDocumentType(TDocumentType documentType)
{
    // Other request kinds keep the change row and the layout made by the constructor.
    if (documentType != dtRegistration)
        return;
    // The continue box takes the change date's place; the page keeps its minimum height.
    kyCheckBox9->move(kyCheckBox9->x(), kyDate3->y());
    // Must follow the move above, which still reads the y of kyDate3.
    FreeChangeRow(this, {&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, false,
                  {.Rule = TShortenRule::M});
}

} // namespace request

#include "moc_kyalt56.cpp"
