#include "framework/controls/printable.h"

#include <QVariant>
#include <QWidget>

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
