/*
 * Builds a page with a single check box, by which the applicant asks for the procedure named in
 * its caption, and an info box.
 */
#include "request/pages/datasheet/kyadatlap1v3.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyinfo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber, pagedesign::Info;

TkyAdatlap1V3::TkyAdatlap1V3(QWidget *parent)
    : TkyBSection(parent)
    , kyCheckBox1(datasheet::CheckBox(
          this, u"A Ctv. 50. § (2b) bekezdése szerinti eljárás lefolytatását kéri."_s, 90, 8, 540,
          48))
    , kyInfo1(Info(this,
                   {u"Jelölje X-szel, ha a Ctv. 50. § (2b) bekezdése"_s,
                    u"szerinti eljárás lefolytatását kéri."_s},
                   640, 8))
{
    resize(680, 64);
}

void TkyAdatlap1V3::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    // The box is bound to the page's own node, not to a child of it; with no node handler it stays
    // unconnected.
    if (NodeHandler())
        NodeHandler()->SetXMLInputControl(kyCheckBox1);
}

} // namespace request

#include "moc_kyadatlap1v3.cpp"
