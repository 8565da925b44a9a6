#include "framework/paper/taborder.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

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
