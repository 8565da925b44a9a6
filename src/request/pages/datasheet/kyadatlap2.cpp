/*
 * Builds the page for the company's name, a memo with a label, and binds it to the element that
 * holds the name for the document type at hand. AssignControls picks that element, ties the memo
 * and the status icon to it and drops the info box where it does not apply.
 */
#include "request/pages/datasheet/kyadatlap2.h"

#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::Child, datasheet::FreeSectionNumber, datasheet::LiftStatusIcon, pagedesign::Info,
    pagedesign::Label;

TkyAdatlap2::TkyAdatlap2(QWidget *parent)
    : TkyBSection(parent)
    , kyLabel2(Label(this, u"A cég elnevezése:"_s, 90, 8, 300))
    , kyMemo1(new TkyMemo(this))
    , kyInfo1(Info(
          this, {u"Ezt a rovatot csak a cégjegyzékbe már bejegyzett cégeknek kell kitölteniük."_s},
          640, 8))
{
    resize(680, 96);
    kyMemo1->setGeometry(90, 30, 560, 56);
}

void TkyAdatlap2::AssignControls()
{
    TkyBSection::AssignControls();
    LiftStatusIcon(this);
    FreeSectionNumber(this);
    IkyXMLHandlerComponent *adatlap = NodeHandler();
    if (!adatlap)
        return;
    const TDocumentType documentType = adatlap->DocumentType();
    // The path depends on the type: KérelmezőAdatai/Név in a registration, Név in a change, and
    // Elnevezése otherwise.
    IkyXMLHandlerComponent *name = nullptr;
    if (documentType == dtRegistration)
        name = Child(Child(adatlap, u"KérelmezőAdatai"_s), u"Név"_s);
    else if (documentType == dtChange)
        name = Child(adatlap, u"Név"_s);
    else
        name = Child(adatlap, u"Elnevezése"_s);
    name->SetXMLInputControl(kyMemo1);
    MoveStatusIcon(this, kyStatusThumbnail1, adatlap, name);
    // Only a name reservation keeps the info box.
    if (documentType != dtReservation)
        FreeControl(kyInfo1);
}

} // namespace request

#include "moc_kyadatlap2.cpp"
