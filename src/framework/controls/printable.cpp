#include "framework/controls/printable.h"

#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char *kOutOfSight = "outOfSight";

bool OutOfSight(const QWidget *control)
{
    return control->property(kOutOfSight).toBool();
}

} // namespace

TPrintable::TPrintable(QObject *owner, TPrintMethod printMethod)
    : QObject(owner)
    , FPrintMethod(std::move(printMethod))
{
    setObjectName(u"Printsettings"_s);
}

void TPrintable::PrintTo(QPainter *painter, int x, int y)
{
    if (FPrintMethod && FPrintable)
        FPrintMethod(painter, x, y);
}

IPrintable *PrintableOf(QObject *object)
{
    if (!object)
        return nullptr;
    if (auto *printable = dynamic_cast<IPrintable *>(object))
        return printable;
    return object->findChild<TPrintable *>(u"Printsettings"_s, Qt::FindDirectChildrenOnly);
}

bool IsVisibleForPrinting(const QWidget *control)
{
    return !(control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)) ||
           OutOfSight(control);
}

void HideOutOfSight(QWidget *control)
{
    if (control->isHidden())
        return;
    control->setProperty(kOutOfSight, true);
    control->hide();
}

void ShowInSight(QWidget *control)
{
    if (!OutOfSight(control))
        return;
    control->setProperty(kOutOfSight, QVariant());
    control->show();
}

void PrintChildren(QWidget *holder, QPainter *painter, int x, int y)
{
    // Restores the painter also when a child's print routine throws.
    const std::unique_ptr<QPainter, void (*)(QPainter *)> saved(painter,
                                                                [](QPainter *p) { p->restore(); });
    painter->save();
    painter->translate(x, y);
    for (QObject *object : holder->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control || control->isWindow() || !IsVisibleForPrinting(control))
            continue;
        // Of a holder printed in part (a stripe cut at a page's edge), a control wholly outside
        // the part prints nothing: hidden under the clip, its text would still stand in the
        // page's text, where a search or a copy finds it twice.
        if (painter->hasClipping() &&
            !painter->clipBoundingRect().intersects(QRectF(control->geometry())))
            continue;
        if (IPrintable *printable = PrintableOf(control))
            printable->PrintTo(painter, control->x(), control->y());
        else
            PrintChildren(control, painter, control->x(), control->y());
    }
}

bool PrintsWithin(const QWidget *control, const QWidget *holder)
{
    if (!PrintableOf(const_cast<QWidget *>(control)))
        return false;
    for (const QWidget *w = control; w && w != holder; w = w->parentWidget())
        if (w->isWindow() || !IsVisibleForPrinting(w))
            return false;
    return true;
}

#include "moc_printable.cpp"
