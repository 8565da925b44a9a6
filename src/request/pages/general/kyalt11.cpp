/*
 * Builds a page for an amount and its currency, and binds both to the request's nodes. The
 * constructor sets geometry, input limits and the registration rule. AssignControls runs after the
 * base class's own part and does nothing more without a node handler.
 */
#include "request/pages/general/kyalt11.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/pagedesign.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt11::TkyAlt11(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(this, u"A cég jegyzett tőkéje:"_s, 90, 8, 400))
    , kyLabel3(datasheet::Label(this, u"Összeg:"_s, 90, 54, 60))
    , kyNumEdit2(new TkyNumEdit(this))
    , kyLabel4(datasheet::Label(this, u"Pénznem:"_s, 380, 54, 65))
    , kyEdit1(new TkyEdit(this))
{
    kyLabel1->setText(u"11/"_s);
    // QWidget::font() gives a const reference, so a copy is made bold and set back.
    QFont title = kyLabel2->font();
    title.setBold(true);
    kyLabel2->setFont(title);
    kyNumEdit2->setObjectName(u"kyNumEdit2"_s);
    kyNumEdit2->setGeometry(155, 52, 200, 21);
    kyNumEdit2->SetDecimalPointAllowed(true);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    kyEdit1->setGeometry(450, 52, 50, 21);
    // A currency is typed in at most three characters, as in HUF.
    kyEdit1->setMaxLength(3);
    pagedesign::KeepCase(kyEdit1, true);
    pagedesign::PlaceAfter(kyLabel3, kyNumEdit2);
    pagedesign::PlaceAfter(kyLabel4, kyEdit1);
    resize(680, AddChangeRow(84, true, true, true));
    SetRegistrationRule(TShortenRule::B, kyEdit1, 3, true);
}

void TkyAlt11::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    // One position variable runs through the three lookups in the order amount, currency, change
    // date. Keep that order when adding a field.
    int position = 0;
    BindChild(NodeHandler(), u"Összeg"_s, position, kyNumEdit2);
    BindChild(NodeHandler(), u"Pénznem"_s, position, kyEdit1);
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}

} // namespace request

#include "moc_kyalt11.cpp"
