/*
 * Stacks an address block and two captioned rows, then binds them to the item: the address
 * directly, the other two through the authority's element. Because the rule is None, the base
 * creates no change controls, and FinishLayout ends the page 10 below the last row, with 75 as the
 * least height.
 */
#include "request/pages/companyform/kycegfpreviousseatpage.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegfPreviousSeatPage::TkyCegfPreviousSeatPage(QWidget *parent, const QString &sectionNumber)
    : TkyCegfPage(
          parent, sectionNumber,
          u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok:"_s,
          TChangeRule::None)
    , kyAddress1(new request::TkyAddress(this))
    , kyMemo2(cegfpage::Memo(this, u"kyMemo2"_s, 0, 0, 380))
    , kyEdit3(cegfpage::Edit(this, u"kyEdit3"_s, 0, 0, 300, 50))
{
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->SetCaption(u"Székhely:"_s);
    kyAddress1->move(ContentLeft, ContentTop());
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    // The bottom is read after the block's width is set, so a height that changes with the width
    // is taken into account.
    int top = kyAddress1->geometry().bottom() + 1 + 8;
    top = cegfpage::Row(this, u"Nyilvántartó hatóság:"_s, kyMemo2, top);
    top = cegfpage::Row(this, u"Nyilvántartási szám:"_s, kyEdit3, top);
    FinishLayout(top);
}

void TkyCegfPreviousSeatPage::BindItem(TAlrovat *item, int &position)
{
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(PageChild(item, u"TagoltCím"_s, position));
    IkyXMLHandlerComponent *hatóság = PageChild(item, u"NyilvántartóHatóság"_s, position);
    // The authority's children are counted from 0 on their own, apart from the item's position.
    int inner = 0;
    BindChild(hatóság, u"Név"_s, inner, kyMemo2);
    BindChild(hatóság, u"NyilvántartásiSzám"_s, inner, kyEdit3);
}

} // namespace request

#include "moc_kycegfpreviousseatpage.cpp"
