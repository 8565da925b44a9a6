/*
 * Places a captioned memo for the authority's name above an address block and binds both to direct
 * children of the item, name first. The rule ToChangeDate makes the base create the change row,
 * which FinishLayout puts below the address.
 */
#include "request/pages/companyform/kycegfregisterkeeperpage.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kymemo.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegfRegisterKeeperPage::TkyCegfRegisterKeeperPage(QWidget *parent, const QString &sectionNumber)
    : TkyCegfPage(parent, sectionNumber,
                  u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság, illetve "
                  u"hatóság adatai:"_s,
                  TChangeRule::ToChangeDate)
    , kyMemo2(cegfpage::Memo(this, u"kyMemo2"_s, 0, 0, 380))
    , kyAddress1(new request::TkyAddress(this))
{
    // The caption may wrap to several lines, so the address takes its place from the top that Row
    // returns.
    int top = cegfpage::Row(this, u"A bíróság (hatóság) megnevezése:"_s, kyMemo2, ContentTop());
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->SetCaption(u"Székhely:"_s);
    kyAddress1->move(ContentLeft, top + 2);
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    // No gap is added here, since FinishLayout puts its own 10 between the content and the change
    // row.
    FinishLayout(kyAddress1->geometry().bottom() + 1);
}

void TkyCegfRegisterKeeperPage::BindItem(TAlrovat *item, int &position)
{
    BindChild(item, u"Név"_s, position, kyMemo2);
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(PageChild(item, u"TagoltCím"_s, position));
}

} // namespace request

#include "moc_kycegfregisterkeeperpage.cpp"
