/*
 * Builds the section 3 page from a caption and a memo above the common change row, and binds the
 * memo and the change date whenever controls are assigned.
 */
#include "request/pages/general/kyalt3.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt3::TkyAlt3(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(this, u"A cég rövidített elnevezése:"_s, 90, 8, 560))
    , kyMemo1(new TkyMemo(this))
{
    kyLabel1->setText(u"3/"_s);
    kyMemo1->setGeometry(90, 28, 560, 60);
    // The memo ends at 28 + 60 = 88, so the row starts 10 below it; the call's result becomes the
    // page height.
    resize(680, AddChangeRow(98, true, true, true));
    SetRegistrationRule(TShortenRule::B, kyMemo1, 6, true);
}

void TkyAlt3::AssignControls()
{
    TkyAltPage::AssignControls();
    // Without a node handler only the base class's part is done.
    if (!NodeHandler())
        return;
    int position = 0;
    BindChild(NodeHandler(), u"Név"_s, position, kyMemo1);
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}

} // namespace request

#include "moc_kyalt3.cpp"
