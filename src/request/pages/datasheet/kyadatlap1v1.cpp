/*
 * Builds the page for the company registration number, with one edit field, its label and an info
 * box, and binds it to the document. The constructor lays the controls out; AssignControls
 * connects the field and then fits the page to the document type.
 */
#include "request/pages/datasheet/kyadatlap1v1.h"

#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber, pagedesign::Info, pagedesign::Label;

TkyAdatlap1V1::TkyAdatlap1V1(QWidget *parent)
    : TkyBSection(parent)
    , kyFirmRegNo1(new TkyFirmRegNo(this))
    , kyLabel2(Label(this, u"A cég cégjegyzékszáma:"_s, 90, 8, 300))
    , kyInfo1(Info(
          this, {u"Ezt a rovatot csak a cégjegyzékbe már bejegyzett cégeknek kell kitölteniük."_s},
          640, 8))
{
    resize(680, 60);
    kyFirmRegNo1->move(90, 30);
}

void TkyAdatlap1V1::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    IkyXMLHandlerComponent *handler = NodeHandler();
    if (!handler)
        return;
    handler->SetXMLInputControl(kyFirmRegNo1);
    SetSectionNodeHandler(handler);
    // The info box stays only in a change request, where the status icon is moved as well.
    if (handler->DocumentType() == dtChange)
        MoveStatusIcon(this, kyStatusThumbnail1, nullptr, handler);
    else
        FreeControl(kyInfo1);
}

} // namespace request

#include "moc_kyadatlap1v1.cpp"
