#include "request/pages/requestpage.h"

#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/statedisplay.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

void LetMemosGrow(TkyStripe *page)
{
    // A memo that fits its height to its text already (the attachments' list) keeps its way.
    for (TkyMemo *memo : page->findChildren<TkyMemo *>())
        if (!memo->AutoHeight())
            memo->SetGrowsWithText(true);
}

IkyXMLHandlerComponent *PageChild(IkyXMLHandlerComponent *parent, const QString &name,
                                  int &position)
{
    IkyXMLHandlerComponent *child = parent ? parent->GetChild(name, position) : nullptr;
    if (!child)
        throw Exception(u"Hibás XML elem: <%1>"_s.arg(name));
    return child;
}

IkyXMLHandlerComponent *BindChild(IkyXMLHandlerComponent *parent, const QString &name,
                                  int &position, IkyXMLInputControl *control,
                                  TPageBindings *bindings)
{
    IkyXMLHandlerComponent *child = PageChild(parent, name, position);
    if (bindings)
        bindings->Bind(child, control);
    else if (control)
        child->SetXMLInputControl(control);
    return child;
}

void ShortenPage(TkyStripe *page, const TShortenLayout &layout)
{
    switch (layout.Rule) {
    case TShortenRule::M:
        page->resize(page->width(), page->minimumHeight());
        break;
    case TShortenRule::B:
        if (layout.BottomControl)
            page->resize(page->width(),
                         layout.BottomControl->geometry().bottom() + 1 + layout.Extra);
        break;
    case TShortenRule::D:
        page->resize(page->width(), layout.ChangeDateTop);
        break;
    case TShortenRule::UF:
        page->MoveControlsVerticallyFromPos(85, -53);
        [[fallthrough]];
    case TShortenRule::F:
        if (layout.ContinueBox) {
            layout.ContinueBox->move(layout.ContinueBox->x(), layout.ChangeDateTop);
            page->resize(page->width(), layout.ContinueBox->geometry().bottom() + 1);
        }
        break;
    }
}

void FreeChangeRow(TkyStripe *page, const TChangeRow &row, bool freeContinueBox,
                   TShortenLayout layout)
{
    TkyDate *date = row.Date ? *row.Date : nullptr;
    layout.ChangeDateTop = date ? date->y() : 0;
    if (row.Label)
        FreeControl(*row.Label);
    if (row.Date)
        FreeControl(*row.Date);
    if (row.DeletedBox)
        FreeControl(*row.DeletedBox);
    if (row.ContinueBox && freeContinueBox)
        FreeControl(*row.ContinueBox);
    layout.ContinueBox = row.ContinueBox ? *row.ContinueBox : nullptr;
    ShortenPage(page, layout);
}

void BindChangeRow(IkyXMLHandlerComponent *changeDate, IkyXMLInputControl *date,
                   IkyXMLHandlerComponent *deleted, TkyCheckBox *deletedBox,
                   TPageBindings *bindings)
{
    if (deletedBox) {
        deletedBox->SetTxtChecked(u"true"_s);
        deletedBox->SetTxtUnchecked(u"false"_s);
    }
    const auto bind = [bindings](IkyXMLHandlerComponent *handler, IkyXMLInputControl *control) {
        if (bindings)
            bindings->Bind(handler, control);
        else if (handler && control)
            handler->SetXMLInputControl(control);
    };
    bind(changeDate, date);
    bind(deleted, deletedBox);
}

void MoveStatusIcon(TkySection *page, TkyStatusThumbnail *icon, IkyXMLHandlerComponent *from,
                    IkyXMLHandlerComponent *to)
{
    if (!icon || !to)
        return;
    if (from)
        from->RemoveStateChangeNotification(icon);
    ShowStateOn(to, icon);
    page->SetSectionNodeHandler(to);
}

void MoveIntoBlock(TkyStripe *block, QWidget *control, QWidget *firstCheckBox)
{
    if (!block || !control || control->parentWidget() == block)
        return;
    block->IncludeParentsControl(control);
    if (firstCheckBox)
        QWidget::setTabOrder(control, firstCheckBox);
}

namespace {

// The stripes below the object, depth first (an outer block before its own blocks), as
// findChildren lists them.
void collectBlocks(const QObject *object, QList<QPointer<TkyStripe>> &blocks)
{
    for (QObject *child : object->children()) {
        if (auto *block = qobject_cast<TkyStripe *>(child))
            blocks.append(block);
        collectBlocks(child, blocks);
    }
}

// The controls below the object that have a handler bound now (a radio button group is one
// without being a widget), in the order of a depth-first walk.
void collectBoundControls(const QObject *object, QList<QPointer<QObject>> &controls)
{
    for (QObject *child : object->children()) {
        if (TkyBoundControl::BoundControlOf(child))
            controls.append(child);
        collectBoundControls(child, controls);
    }
}

} // namespace

void UnbindPageControls(TkyStripe *page)
{
    if (!page)
        return;
    // Outer blocks come first (a depth-first walk): a block that lets go of its party unbinds
    // its own blocks, and those are left with nothing to let go of.
    // A block that lets go of its party may free the sheets its party had opened.
    QList<QPointer<TkyStripe>> blocks;
    collectBlocks(page, blocks);
    for (const QPointer<TkyStripe> &block : std::as_const(blocks)) {
        if (!block || !block->NodeHandler())
            continue;
        block->UnassignControls();
        block->SetNodeHandler(nullptr);
    }
    // Whatever is still bound below the page, however it came to be bound.
    if (TkyBoundControl::BoundCount() == 0)
        return;
    QList<QPointer<QObject>> objects;
    collectBoundControls(page, objects);
    for (const QPointer<QObject> &object : std::as_const(objects)) {
        TkyBoundControl *control = object ? TkyBoundControl::BoundControlOf(object) : nullptr;
        if (!control)
            continue;
        const QList<IkyXMLHandlerComponent *> handlers =
            control->TextChangeNotificationList().Handlers();
        for (IkyXMLHandlerComponent *handler : handlers) {
            if (handler->XMLInputControl() == control)
                handler->SetXMLInputControl(nullptr);
        }
    }
}

void PostDeletedChanged(QObject *page, std::function<void()> handler)
{
    // The page is the context: Qt drops the call when the page is destroyed before it runs.
    QMetaObject::invokeMethod(page, std::move(handler), Qt::QueuedConnection);
}

} // namespace request
