/*
 * Builds the section 50 page around an address block whose own caption and button are replaced by
 * the page's button. A click on that button opens the block's address picker, and BindControls
 * hands the block its address node.
 */
#include "request/pages/general/kyalt50.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::RowHeight;

TkyAlt50::TkyAlt50(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , Button1(new QPushButton(u"A cég központi ügyintézésének helye:"_s, this))
    , kyAddress1(new request::TkyAddress(this))
{
    kyLabel1->setText(u"50/"_s);
    Button1->setObjectName(u"Button1"_s);
    Button1->setToolTip(u"Cím bemásolása..."_s);
    Button1->setGeometry(Left, 8, 260, RowHeight);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(Left, 36);
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    kyAddress1->SetCaption({});
    kyAddress1->kyLabel1->hide();
    // This is the block's button; the page's own Button1 stays visible.
    kyAddress1->Button1->hide();
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { kyAddress1->LaunchAddressPicker(); }); });
    // The block's bottom edge is read only after its width and caption are set, so the row follows
    // its final size.
    AddChangeRow(kyAddress1->geometry().bottom() + 1 + 8);
    // kyLabel11 belongs to the change row, so that row must be added first.
    AddContinueBox(kyLabel11->y() + 38, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::D);
    FitHeight();
}

void TkyAlt50::BindControls(TAlrovat *item)
{
    int position = 0;
    // The address mode is chosen before the block receives its node.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(PageChild(item, u"TagoltCím"_s, position));
}

} // namespace request

#include "moc_kyalt50.cpp"
