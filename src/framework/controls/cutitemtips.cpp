/*
 * Shows a list row's whole text as a tooltip when the row does not fit. An event filter on the
 * viewport sees each tooltip request before the view does, and passes on those for rows that fit
 * or for empty space.
 */
#include "framework/controls/cutitemtips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// Watches a view's viewport for tooltip requests.
class TCutItemTips : public QObject
{
public:
    explicit TCutItemTips(QAbstractItemView *view)
        : QObject(view)
        , FView(view)
    {
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || watched != FView->viewport())
            return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = FView->indexAt(help->pos());
        if (!index.isValid())
            return QObject::eventFilter(watched, event);
        const QRect row = FView->visualRect(index);
        const int needed = FView->sizeHintForIndex(index).width();
        // In a viewport 200 wide, a row at 0 that needs 240 is cut, while one at 20 that needs 180
        // just fits. A row scrolled past the left edge counts as cut too.
        const bool cut = row.left() < 0 || row.left() + needed > FView->viewport()->width();
        if (!cut)
            return QObject::eventFilter(watched, event); // the row's own tooltip, if any
        QString text = index.data(Qt::DisplayRole).toString();
        const QString own = index.data(Qt::ToolTipRole).toString();
        if (!own.isEmpty())
            text += u'\n' + own;
        // Given the row's rectangle, the tooltip goes away once the pointer leaves the row.
        QToolTip::showText(help->globalPos(), text, FView->viewport(), row);
        return true;
    }

private:
    QAbstractItemView *FView; // the parent
};

} // namespace

void ShowCutTextInToolTips(QAbstractItemView *view)
{
    new TCutItemTips(view);
}
