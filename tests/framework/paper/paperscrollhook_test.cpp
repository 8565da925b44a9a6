#include "framework/paper/paperscrollhook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_paperscrollhook_test {

namespace {

// A window with a paper and a list side by side, and the hook over them; the scrolls are recorded.
struct HookedWindow
{
    QWidget window;
    QWidget *paper = new QWidget(&window);
    QWidget *list = new QWidget(&window);
    int vertical = 0;
    int horizontal = 0;
    TPaperScrollHook hook{Target()};

    HookedWindow()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(paper);
        layout->addWidget(list);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
    }
    TPaperScrollHook::TTarget Target()
    {
        TPaperScrollHook::TTarget target;
        target.View = &window;
        target.Paper = paper;
        target.List = list;
        target.MainForm = [this] { return &window; };
        target.VertScrollBy = [this](int delta) { vertical += delta; };
        target.HorzScrollBy = [this](int delta) { horizontal += delta; };
        target.VertScrollPosition = [] { return 0; };
        target.VertScrollRange = [] { return 1000; };
        target.ScrollInView = [](QWidget *) {};
        return target;
    }
    void Wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint local = target->rect().center();
        QWheelEvent event(local, target->mapToGlobal(local), {}, QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace

// The wheel step is each editor's setting: the request's paper moves half the wheel's delta,
// the founding document's twice; Shift moves sideways; over the list the list scrolls itself.
TEST(TPaperScrollHook, TheWheelStepIsTheEditorsSetting)
{
    struct Case
    {
        const char *name;
        int multiplier, divisor;
        int delta;
        Qt::KeyboardModifiers modifiers;
        bool overList;
        int vertical, horizontal;
    };
    const Case cases[] = {
        {"half, down", 1, 2, 120, {}, false, -60, 0},
        {"half, up, odd delta truncates", 1, 2, -45, {}, false, 22, 0},
        {"twice", 2, 1, 120, {}, false, -240, 0},
        {"twice, sideways", 2, 1, 120, Qt::ShiftModifier, false, 0, -240},
        {"over the list", 2, 1, 120, {}, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HookedWindow w;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        w.hook.SetWheelStep(c.multiplier, c.divisor);
        w.hook.SetEnabled(true);
        w.Wheel(c.overList ? w.list : w.paper, c.delta, c.modifiers);
        EXPECT_EQ(w.vertical, c.vertical);
        EXPECT_EQ(w.horizontal, c.horizontal);
    }
}

// A hook that is not enabled (the editor of another sheet) leaves the wheel alone.
TEST(TPaperScrollHook, ADisabledHookScrollsNothing)
{
    HookedWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.hook.SetEnabled(true);
    w.hook.SetEnabled(false);
    w.Wheel(w.paper, 120);
    EXPECT_EQ(w.vertical, 0);
    EXPECT_FALSE(w.hook.Enabled());
}

} // namespace framework_paper_paperscrollhook_test
} // namespace
