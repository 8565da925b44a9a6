/*
 * Builds a page with a single check box by which a limited liability company marks a request that
 * touches its registered capital, or a charter change outside the register's data. AssignControls
 * ties it to the page's own node.
 */
#include "request/pages/datasheet/kyadatlap1v6.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber;

TkyAdatlap1V6::TkyAdatlap1V6(QWidget *parent)
    : TkyBSection(parent)
    , kyCheckBox1(datasheet::CheckBox(
          this,
          u"Korlátolt felelősségű társaság esetében amennyiben a kérelem a társaság jegyzett tőkéjének módosítására vonatkozó kérelmet tartalmaz, vagy a kérelemhez csatolt létesítő okirat cégjegyzék adatot nem érintő módosítást tartalmaz, ennek tényét tüntesse fel"_s,
          90, 8, 540, 48))
{
    resize(680, 64);
    // Fits the starting height of 48 to this long caption.
    pagedesign::FitCaptionHeight(kyCheckBox1);
}

void TkyAdatlap1V6::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    if (NodeHandler())
        NodeHandler()->SetXMLInputControl(kyCheckBox1);
}

} // namespace request

#include "moc_kyadatlap1v6.cpp"
