#include "framework/controls/kyappearance.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"

#include "support/gui/widgettesting.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kyappearance_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for another program being the active one while it lives; Return() brings ours back as
// the desktop does.
class AnotherProgramActive
{
public:
    AnotherProgramActive()
    {
        TkyAppearance::SetApplicationActiveQuery([this] { return !FAway; });
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    }
    ~AnotherProgramActive() { TkyAppearance::SetApplicationActiveQuery({}); }
    AnotherProgramActive(const AnotherProgramActive &) = delete;
    AnotherProgramActive &operator=(const AnotherProgramActive &) = delete;

    void Return()
    {
        FAway = false;
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }

private:
    bool FAway = true;
};

std::string face(const QWidget *control)
{
    return control->palette().color(QPalette::Base).name().toStdString();
}

} // namespace

// Away in another program, the focused control keeps its focus colour; the click that brings the
// program back may land on another control, and then the first one loses the colour: no control
// but the focused one is left orange, an edit or a memo.
TEST(TkyAppearance, TheFocusColourFollowsTheFocusOnceTheProgramIsActiveAgain)
{
    const std::string focused = ColorFromBGR(kyColor::Orange).name().toStdString();
    const std::string rest = ColorFromBGR(kyColor::LightGrey).name().toStdString();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new TkyEdit(&window);
    auto *memo = new TkyMemo(&window);
    auto *last = new TkyEdit(&window);
    layout->addWidget(first);
    layout->addWidget(memo);
    layout->addWidget(last);
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    showActive(window);

    struct Case
    {
        const char *name;
        QWidget *from, *to; // to == from: the user comes back to the same control
    };
    const Case cases[] = {
        {"edit to edit", first, last},
        {"edit to memo", last, memo},
        {"memo to edit", memo, first},
        {"the same edit", first, first},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.from->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(face(c.from), focused);
        {
            AnotherProgramActive away;
            // The focus moves while our program is not the active one (the desktop hands the
            // click to our window before it activates it).
            c.to->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(face(c.from), focused); // kept while away
            away.Return();
            QApplication::processEvents();
        }
        for (QWidget *control : {static_cast<QWidget *>(first), static_cast<QWidget *>(memo),
                                 static_cast<QWidget *>(last)})
            EXPECT_EQ(face(control), control == c.to ? focused : rest)
                << (control == first  ? "first edit"
                    : control == memo ? "memo"
                                      : "last edit");
    }
}

} // namespace framework_controls_kyappearance_test
} // namespace
