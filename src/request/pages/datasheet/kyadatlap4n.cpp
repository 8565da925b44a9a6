/*
 * Builds the section with the amount of the fee and binds its number field to the IlletékÖsszeg
 * child of the node.
 */
#include "request/pages/datasheet/kyadatlap4n.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::Child, pagedesign::Label;

TkyAdatlap4N::TkyAdatlap4N(QWidget *parent)
    : TkySection(parent)
    , kyLabel1(Label(this, u"Az illeték összege:"_s, 10, 10, 220))
    , kyNumEdit1(new TkyNumEdit(this))
    , kyLabel2(Label(this, u"Ft"_s, 350, 10, 20))
{
    resize(680, 40);
    kyNumEdit1->setGeometry(230, 8, 110, 21);
}

void TkyAdatlap4N::AssignControls()
{
    TkySection::AssignControls();
    if (NodeHandler())
        Child(NodeHandler(), u"IlletékÖsszeg"_s)->SetXMLInputControl(kyNumEdit1);
    // Runs with or without a node handler, after the field is bound, and leaves the section with
    // no handler of its own.
    SetSectionNodeHandler(nullptr);
}

} // namespace request

#include "moc_kyadatlap4n.cpp"
