#include "request/pages/kyalt6.h"

#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/pages/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt6::TkyAlt6(QWidget *parent)
    : TkyAltPage(parent)
    , kyAddress1(new request::TkyAddress(this))
{
    kyLabel1->setText(u"6/"_s);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(90, 8);
    kyAddress1->SetCaption(u"A cég telephelye(i):"_s);
    resize(680, AddChangeRow(kyAddress1->geometry().bottom() + 9, true, true, true));
    generaldata::FitWidth(this);
    SetRegistrationLayout(TShortenRule::F, nullptr, 0, false);
}

void TkyAlt6::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    int position = 0;
    IkyXMLHandlerComponent *cím = PageChild(NodeHandler(), u"TagoltCím"_s, position);
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(cím);
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}
