#include "framework/paper/taborder.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace {

bool Takes(const QWidget *block, const QWidget *w, TTabControls which)
{
    if (!(w->focusPolicy() & Qt::TabFocus))
        return false;
    return which == TTabControls::All || (w->isVisibleTo(block) && w->isEnabled());
}

} // namespace

QList<QWidget *> TabControlsInside(QWidget *block, TTabControls which)
{
    if (!block)
        return {};
    // In the order of the children, depth first: the order of the parts that lie apart.
    const QList<QWidget *> widgets = block->findChildren<QWidget *>();
    QSet<const QWidget *> wanted;
    for (const QWidget *w : widgets)
        if (Takes(block, w, which))
            wanted.insert(w);
    if (wanted.isEmpty())
        return {};
    // The runs of the block's widgets that lie together in the chain, each walked once.
    QSet<const QWidget *> walked;
    QList<QList<QWidget *>> runs;
    qsizetype found = 0;
    for (QWidget *w : widgets) {
        if (found == wanted.size())
            break;
        if (!wanted.contains(w) || walked.contains(w))
            continue;
        QWidget *start = w;
        for (QWidget *p = start->previousInFocusChain();
             p != w && !walked.contains(p) && block->isAncestorOf(p); p = p->previousInFocusChain())
            start = p;
        QList<QWidget *> run;
        for (QWidget *x = start; !walked.contains(x) && block->isAncestorOf(x);
             x = x->nextInFocusChain()) {
            walked.insert(x);
            if (wanted.contains(x))
                run.append(x);
        }
        found += run.size();
        runs.append(run);
    }
    if (runs.size() == 1)
        return runs.first();
    QList<QWidget *> controls;
    for (const QList<QWidget *> &run : std::as_const(runs))
        controls.append(run);
    return controls;
}

void ChainTabOrder(QWidget *after, const QList<QWidget *> &controls)
{
    QWidget *previous = after;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void TuckNoFocusWidgets(QWidget *after, QWidget *block)
{
    if (!after || !block || after->focusPolicy() == Qt::NoFocus ||
        after->window() != block->window())
        return;
    QList<QWidget *> tucked;
    const auto consider = [&tucked](QWidget *w) {
        // A focus proxy would take over the policy set below; a window has a chain of its own.
        if (w->focusPolicy() == Qt::NoFocus && !w->focusProxy() && !w->isWindow())
            tucked.append(w);
    };
    consider(block);
    for (QWidget *w : block->findChildren<QWidget *>())
        consider(w);
    if (tucked.isEmpty())
        return;
    // Qt chains only widgets that take the focus: for the move each one does, for a moment.
    for (QWidget *w : std::as_const(tucked))
        w->setFocusPolicy(Qt::TabFocus);
    ChainTabOrder(after, tucked);
    for (QWidget *w : std::as_const(tucked))
        w->setFocusPolicy(Qt::NoFocus);
}
