/*
 * Shows a single edit across the full content width and binds it to the element named by the
 * constructor's caller, who also picks the change rule that the base class applies in a
 * registration.
 */
#include "request/pages/companyform/kycegftextpage.h"

#include "framework/controls/kyedit.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegfTextPage::TkyCegfTextPage(QWidget *parent, const QString &sectionNumber,
                                 const QString &title, const QString &element, TChangeRule rule)
    : TkyCegfPage(parent, sectionNumber, title, rule)
    , kyEdit1(cegfpage::Edit(this, u"kyEdit1"_s, ContentLeft, 0, ContentWidth))
    , FElement(element)
{
    kyEdit1->move(ContentLeft, ContentTop());
    FinishLayout(kyEdit1->geometry().bottom() + 1);
}

void TkyCegfTextPage::BindItem(TAlrovat *item, int &position)
{
    BindChild(item, FElement, position, kyEdit1);
}

} // namespace request

#include "moc_kycegftextpage.cpp"
