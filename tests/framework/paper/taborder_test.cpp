#include "framework/paper/taborder.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_taborder_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList result;
    for (const QWidget *w : widgets)
        result << w->objectName();
    return result;
}

QLineEdit *line(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

TEST(TabControlsInside, FollowsTheChainInsideTheBlockAndLeavesTheRestAlone)
{
    QWidget window;
    auto *before = line(&window, u"before"_s);
    auto *block = new QWidget(&window);
    auto *a = line(block, u"a"_s);
    auto *inner = new QWidget(block);
    auto *b = line(inner, u"b"_s);
    auto *c = line(block, u"c"_s);
    auto *after = line(&window, u"after"_s);
    // The block's own order: c before b.
    QWidget::setTabOrder(a, c);
    EXPECT_EQ(names(TabControlsInside(block)), (QStringList{u"a"_s, u"c"_s, u"b"_s}));

    // Hidden and disabled controls count only when all are asked for.
    c->hide();
    b->setEnabled(false);
    EXPECT_EQ(names(TabControlsInside(block, TTabControls::ShownAndEnabled)), QStringList{u"a"_s});
    EXPECT_EQ(names(TabControlsInside(block)), (QStringList{u"a"_s, u"c"_s, u"b"_s}));

    // Chained after another control, the block's controls follow it and what followed it comes
    // after them.
    ChainTabOrder(after, TabControlsInside(block));
    QStringList chain;
    for (QWidget *w = before->nextInFocusChain(); w != before; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    EXPECT_EQ(chain, (QStringList{u"after"_s, u"a"_s, u"c"_s, u"b"_s}));
}

TEST(TabControlsInside, PartsLyingApartFollowTheOrderOfTheChildren)
{
    QWidget window;
    line(&window, u"first"_s);
    auto *block = new QWidget(&window);
    auto *a = line(block, u"a"_s);
    auto *b = line(block, u"b"_s);
    auto *outside = line(&window, u"outside"_s);
    // The first control moved behind a control outside the block: the block lies in two parts,
    // the second control's first in the chain.
    QWidget::setTabOrder(outside, a);
    ASSERT_EQ(outside->nextInFocusChain(), a);
    ASSERT_EQ(b->nextInFocusChain(), outside);
    EXPECT_EQ(names(TabControlsInside(block)), (QStringList{u"a"_s, u"b"_s}));
}

namespace {

// The object names along the focus chain from start, until the chain comes back to start.
QStringList chainFrom(QWidget *start)
{
    QStringList result;
    QWidget *w = start;
    do {
        result << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start && result.size() < 100);
    return result;
}

QWidget *named(QWidget *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

// Blocks made one after another all join the end of the window's focus chain. Once a block's
// controls are chained and the rest of it tucked behind them, nothing of it is left at the end,
// the widgets that take no focus keep taking none, and the tab order is the chained one.
TEST(TuckNoFocusWidgets, LeavesNothingOfTheBlockAtTheEndOfTheChain)
{
    QWidget window;
    window.setObjectName(u"window"_s);
    auto *first = line(&window, u"first"_s);
    auto *last = line(&window, u"last"_s); // the end of the chain before the blocks come
    QWidget *previous = first;
    for (const QString &n : {u"1"_s, u"2"_s}) {
        auto *block = named(new QWidget(&window), u"block"_s + n);
        named(new QLabel(block), u"label"_s + n);
        auto *panel = named(new QWidget(block), u"panel"_s + n);
        auto *a = line(panel, u"a"_s + n);
        auto *b = line(block, u"b"_s + n);
        // A widget handing its focus to another keeps its policy and its place.
        auto *proxied = named(new QWidget(block), u"proxied"_s + n);
        proxied->setFocusPolicy(Qt::NoFocus);
        proxied->setFocusProxy(b);
        ChainTabOrder(previous, {a, b});
        TuckNoFocusWidgets(b, block);
        previous = b;
    }
    EXPECT_EQ(chainFrom(first),
              (QStringList{u"first"_s, u"a1"_s, u"b1"_s, u"a2"_s, u"b2"_s, u"block2"_s, u"label2"_s,
                           u"panel2"_s, u"block1"_s, u"label1"_s, u"panel1"_s, u"last"_s,
                           u"proxied1"_s, u"proxied2"_s, u"window"_s}));
    for (const QString &n : {u"1"_s, u"2"_s})
        for (const QString &w : {u"block"_s, u"label"_s, u"panel"_s, u"proxied"_s})
            EXPECT_EQ(window.findChild<QWidget *>(w + n)->focusPolicy(), Qt::NoFocus)
                << (w + n).toStdString();
    EXPECT_EQ(last->nextInFocusChain()->objectName(), u"proxied1"_s);

    // Nothing to tuck behind a widget that takes no focus, nor across windows.
    QWidget other;
    auto *label = named(new QLabel(&other), u"other label"_s);
    TuckNoFocusWidgets(first, &other);
    TuckNoFocusWidgets(window.findChild<QWidget *>(u"label1"_s), &other);
    EXPECT_EQ(label->nextInFocusChain(), &other);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

} // namespace framework_paper_taborder_test
} // namespace
