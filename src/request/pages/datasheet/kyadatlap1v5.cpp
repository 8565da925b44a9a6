/*
 * Builds a page with a single check box for transformations, mergers and demergers, asking that
 * the changes be entered with the day of that event. The info box tells which dates may then be
 * left empty. AssignControls ties the box to the page's own node.
 */
#include "request/pages/datasheet/kyadatlap1v5.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyinfo.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber, pagedesign::Info;

TkyAdatlap1V5::TkyAdatlap1V5(QWidget *parent)
    : TkyBSection(parent)
    , kyCheckBox1(datasheet::CheckBox(
          this,
          u"Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok változásának időpontját az átalakulás, az egyesülés, a szétválás napjával kéri bejegyezni"_s,
          90, 8, 540, 48))
    , kyInfo1(Info(this,
                   {u"Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő"_s,
                    u"időpontot, valamint a változások időpontját nem kell kitölteni,"_s,
                    u"a 16. és 22. rovatok egyértelmű kitöltése azonban szükséges."_s},
                   640, 8))
{
    resize(680, 64);
    // The 48 given to CheckBox is a first height; the long caption is fitted once the page has its
    // size.
    pagedesign::FitCaptionHeight(kyCheckBox1);
}

void TkyAdatlap1V5::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    if (NodeHandler())
        NodeHandler()->SetXMLInputControl(kyCheckBox1);
}

} // namespace request

#include "moc_kyadatlap1v5.cpp"
