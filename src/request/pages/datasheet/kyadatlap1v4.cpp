/*
 * Builds a page with a single check box that marks a change request as filed again, and an info
 * box that tells when to tick it. The constructor makes the controls, and AssignControls ties the
 * box to the node the page was given.
 */
#include "request/pages/datasheet/kyadatlap1v4.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyinfo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber, pagedesign::Info;

TkyAdatlap1V4::TkyAdatlap1V4(QWidget *parent)
    : TkyBSection(parent)
    , kyCheckBox1(datasheet::CheckBox(
          this,
          u"Amennyiben a cég ismételten változásbejegyzési kérelmet nyújt be, ennek tényét tüntesse fel:"_s,
          90, 8, 540, 48))
    , kyInfo1(
          Info(this,
               {u"Jelölje X-szel, ha az eredetileg benyújtott változásbejegyzési kérelem érdemi"_s,
                u"vizsgálat nélküli elutasítása folytán a cég ismételten változásbejegyzési"_s,
                u"kérelmet terjeszt elő."_s},
               640, 8))
{
    resize(680, 64);
}

void TkyAdatlap1V4::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    // With no node handler the box stays on the page, unconnected.
    if (NodeHandler())
        NodeHandler()->SetXMLInputControl(kyCheckBox1);
}

} // namespace request

#include "moc_kyadatlap1v4.cpp"
