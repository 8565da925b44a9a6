/*
 * Builds a page with a memo for the company's name and an edit for a decision number, above the
 * shared change row. AssignControls binds them after the base class's part, and only if there is a
 * node handler.
 */
#include "request/pages/general/kyalt2.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt2::TkyAlt2(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(this, u"A cég elnevezése:"_s, 90, 8, 560))
    , kyMemo1(new TkyMemo(this))
    , kyLabel3(datasheet::Label(this, u"Kormányhatározat száma:"_s, 90, 98, 160))
    , kyEdit1(new TkyEdit(this))
{
    kyLabel1->setText(u"2/"_s);
    kyMemo1->setGeometry(90, 28, 560, 60);
    kyEdit1->setGeometry(255, 96, 200, 21);
    pagedesign::PlaceAfter(kyLabel3, kyEdit1);
    kyEdit1->setMaxLength(50);
    // The edit covers y 96 to 116, so a row starting at 128 leaves 11 pixels free. The returned
    // value becomes the page's height.
    resize(680, AddChangeRow(128, true, true, true));
    SetRegistrationRule(TShortenRule::B, kyEdit1, 6, true);
}

void TkyAlt2::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    // The lookups share one position and run in the order name, number, change date.
    int position = 0;
    BindChild(NodeHandler(), u"Név"_s, position, kyMemo1);
    BindChild(NodeHandler(), u"KormányhatározatSzáma"_s, position, kyEdit1);
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}

} // namespace request

#include "moc_kyalt2.cpp"
