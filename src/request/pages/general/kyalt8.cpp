/*
 * Builds a page with one captioned date and a continue box, and ties the date to the item's
 * OkiratDátuma element. The constructor lays it out with the short caption; AssignControls later
 * swaps in the amendment caption for change requests and binds the date.
 */
#include "request/pages/general/kyalt8.h"

#include "framework/clock.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt8::TkyAlt8(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(this, u"A létesítő okirat kelte:"_s, 90, 10, 150))
    , kyDate1(new TkyDate(this))
{
    kyLabel1->setText(u"8/"_s);
    kyDate1->setObjectName(u"kyDate1"_s);
    PlaceDate();
    // With no change date or deleted box, the continue box sits right at the given top: from 100
    // it ends at 119 and the page height becomes 125.
    resize(680, AddChangeRow(kyDate1->geometry().bottom() + 1, false, false, true));
    // Ticking the box dates the document today; clearing it clears the date.
    connect(kyDate1, &TkyDate::CheckboxClicked, this, [this] {
        kyDate1->SetXMLValue(
            kyDate1->IsChecked() ? CurrentDateTime().date().toString(u"yyyy-MM-dd"_s) : QString());
    });
}

void TkyAlt8::PlaceDate()
{
    kyLabel2->adjustSize();
    kyDate1->move(kyLabel2->geometry().right() + 1 + 6, 8);
}

void TkyAlt8::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    if (NodeHandler()->DocumentType() == dtChange) {
        // The new caption has another width, so the date must be placed again after it.
        kyLabel2->setText(u"A létesítő okirat módosításának kelte:"_s);
        PlaceDate();
    }
    IkyXMLHandlerComponent *okiratDátuma = datasheet::Child(NodeHandler(), u"OkiratDátuma"_s);
    okiratDátuma->SetXMLInputControl(kyDate1);
    // Other dates of the request may take this one when their box is ticked.
    if (!FoundingDocumentDateHandler())
        SetFoundingDocumentDateHandler(okiratDátuma);
}

} // namespace request

#include "moc_kyalt8.cpp"
