/*
 * Shows one address block with a change row below it and binds both to the section's item. The
 * constructor does the layout and installs the handler that refreshes the address state;
 * AssignControls connects the data.
 */
#include "request/pages/kyalt5.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/model/tagoltcim.h"
#include "request/pages/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt5::TkyAlt5(QWidget *parent)
    : TkyAltPage(parent)
    , kyAddress1(new request::TkyAddress(this))
{
    kyLabel1->setText(u"5/"_s);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(90, 8);
    kyAddress1->SetCaption(u"A cég székhelye:"_s);
    // bottom() is y + height - 1, so adding 9 leaves eight free pixels. The value AddChangeRow
    // returns becomes the page height.
    resize(680, AddChangeRow(kyAddress1->geometry().bottom() + 9, true, true, true));
    generaldata::FitWidth(this);
    SetRegistrationLayout(TShortenRule::B, kyAddress1, 6);
    // The seat's address checks depend on the deleted mark: they run again at once.
    kyCheckBox1->SetOnCheckChanged([this](QObject *) {
        // The item is read when the box changes, not captured, so the handler follows a later
        // rebinding.
        IkyXMLHandlerComponent *item = NodeHandler();
        if (!item)
            return;
        auto *cím = dynamic_cast<request::TTagoltCím *>(datasheet::Child(item, u"TagoltCím"_s));
        if (!cím)
            return;
        // Invalidation runs from the inside out: Jelleg, its address, then the section item.
        cím->Jelleg->InvalidateState();
        cím->InvalidateState();
        item->InvalidateState();
    });
}

void TkyAlt5::AssignControls()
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
