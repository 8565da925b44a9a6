/*
 * Holds the helpers shared by the data-sheet pages: a check box builder, a child lookup and the
 * two steps that remove the section number.
 */
#include "request/pages/datasheet/datasheetpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kystatusthumbnail.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace datasheet {

TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    auto *box = new TkyCheckBox(parent);
    box->SetCaption(caption);
    box->SetTxtChecked(u"igen"_s);
    box->SetTxtUnchecked(u"nem"_s);
    box->setGeometry(x, y, width, height);
    return box;
}

IkyXMLHandlerComponent *Child(IkyXMLHandlerComponent *parent, const QString &name)
{
    // Starting from 0 each time makes a lookup independent of the ones before it, so callers need
    // not follow an order.
    int position = 0;
    return PageChild(parent, name, position);
}

void FreeSectionNumber(TkyBSection *page)
{
    FreeControl(page->kyLabel1);
    FreeControl(page->kyXMLLabel1);
    FreeControl(page->kyNumEdit1);
}

void LiftStatusIcon(TkyBSection *page)
{
    // Only the y is taken from the label; the icon keeps its x. The label must still exist, so
    // this goes before FreeSectionNumber.
    if (page->kyLabel1 && page->kyStatusThumbnail1)
        page->MoveStatusThumbnail(QPoint(page->kyStatusThumbnail1->x(), page->kyLabel1->y()));
}

} // namespace datasheet

} // namespace request
