/*
 * Lays out a page with one labelled date above the shared change row and ties the date to its XML
 * node. The constructor fixes the geometry once. AssignControls lets the base class go first and
 * binds the date only when a node handler is set.
 */
#include "request/pages/general/kyalt10.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt10::TkyAlt10(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(
          this,
          u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja"_s,
          90, 8, 370, 38))
    , kyDate1(new TkyDate(this))
{
    kyLabel1->setText(u"10/"_s);
    kyDate1->setObjectName(u"kyDate1"_s);
    kyDate1->move(470, 8);
    // The label and the date are what a registration leaves.
    setMinimumHeight(std::max(minimumHeight(), kyDate1->geometry().bottom() + 1 + 8));
    // With the label at y 8 and 38 high, bottom() is 45, so the change row starts at 51, or lower
    // if the date reaches further down.
    resize(680,
           AddChangeRow(std::max(kyLabel2->geometry().bottom(), kyDate1->geometry().bottom()) + 6,
                        false, true, true));
    SetRegistrationRule(TShortenRule::M, nullptr, 0, true);
}

void TkyAlt10::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    datasheet::Child(NodeHandler(), u"BefejezésIdeje"_s)->SetXMLInputControl(kyDate1);
    BindChangeControls(nullptr);
}

} // namespace request

#include "moc_kyalt10.cpp"
