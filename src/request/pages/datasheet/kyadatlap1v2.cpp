/*
 * Builds the page that asks for the number of the court's decision on a reserved name, and binds
 * its one field to the page's own node.
 */
#include "request/pages/datasheet/kyadatlap1v2.h"

#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber, pagedesign::Label;

TkyAdatlap1V2::TkyAdatlap1V2(QWidget *parent)
    : TkyBSection(parent)
    , kyFirmRegNo1(new TkyFirmRegNo(this))
    , kyLabel2(Label(
          this, u"Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:"_s,
          90, 8, 0))
{
    resize(680, 64);
    kyFirmRegNo1->move(90, 32);
}

void TkyAdatlap1V2::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    // Without a node handler the field is laid out but stays unconnected.
    if (NodeHandler())
        NodeHandler()->SetXMLInputControl(kyFirmRegNo1);
}

} // namespace request

#include "moc_kyadatlap1v2.cpp"
