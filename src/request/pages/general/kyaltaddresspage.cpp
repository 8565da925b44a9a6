#include "request/pages/general/kyaltaddresspage.h"

#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/pages/pagedesign.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAltAddressPage::TkyAltAddressPage(QWidget *parent, const QString &number, const QString &caption,
                                     bool mixed)
    : TkyAltPage(parent)
    , kyAddress1(new request::TkyAddress(this))
    , FMixed(mixed)
{
    kyLabel1->setText(number);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(90, 8);
    kyAddress1->SetCaption(caption);
    // The address ends within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    kyAddress1->SetBlockWidth(PageWidth - PageRightMargin - kyAddress1->x());
    resize(PageWidth, AddChangeRow(kyAddress1->geometry().bottom() + 9, true, true, true));
    pagedesign::FitWidth(this);
}

void TkyAltAddressPage::AssignControls()
{
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    int position = 0;
    IkyXMLHandlerComponent *cím = PageChild(NodeHandler(), u"TagoltCím"_s, position);
    // The block forgets its type when it lets go of an address.
    if (FMixed)
        kyAddress1->SetMixedForeignHungarian();
    else
        kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(cím);
    FBindings.Record([block = QPointer<request::TkyAddress>(kyAddress1)] {
        if (block)
            block->UnassignControls();
    });
    // The change date and the deleted mark, recorded through Bindings().
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}

void TkyAltAddressPage::UnassignControls()
{
    FBindings.UnbindAll();
    TkyAltPage::UnassignControls();
}

} // namespace request

#include "moc_kyaltaddresspage.cpp"
