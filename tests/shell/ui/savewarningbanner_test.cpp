/*
 * Checks the save reminder banner against a fake request view, with no real timer: the test calls
 * the banner's tick itself, so no time has to pass. The fake keeps the reminder's state and the
 * banner asks for it through callbacks. Each step starts from the state the previous one left, so
 * their order matters.
 */
#include "shell/ui/savewarningbanner.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_savewarningbanner_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// The request view's reminder: showing for 7 s, then not for 15 min.
class FakeRequestView : public ISaveWarningSource
{
public:
    bool modified = false;
    bool showing = false;
    int interval = 900000;
    // Both flags are needed: saving clears modified and hides the reminder even while showing
    // stays true.
    bool ShouldShowSaveWarning() const override { return modified && showing; }
    void StepSaveWarningState() override
    {
        showing = !showing;
        interval = showing ? 7000 : 900000;
    }
    void SaveWarningClicked() override
    {
        showing = false;
        interval = 900000;
    }
};

} // namespace

TEST(TSaveWarningBanner, FollowsTheRequestViewsReminder)
{
    QWidget window;
    // The parent window owns the banner and deletes it.
    auto *banner = new TSaveWarningBanner(&window);
    FakeRequestView view;
    ISaveWarningSource *current = &view;
    bool exiting = false;
    // Captured by reference, so later changes to current and exiting reach the banner without
    // setting the callbacks again.
    banner->CurrentRequestView = [&] { return current; };
    banner->Exiting = [&] { return exiting; };
    banner->resize(400, 22);
    window.show();
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(banner->height(), 22);

    view.modified = true;
    banner->SaveTimerTick(); // 15 minutes passed
    ASSERT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->Caption()->text(), u"Javasolt a készülő dokumentum rendszeres mentése."_s);
    EXPECT_TRUE(banner->Label1()->isHidden());
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(255, 251, 211));
    EXPECT_EQ(view.interval, 7000);

    banner->SaveTimerTick(); // 7 seconds later
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(view.interval, 900000);

    banner->SaveTimerTick();
    ASSERT_FALSE(banner->isHidden());
    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(banner->isHidden());
    EXPECT_FALSE(view.showing);
    EXPECT_EQ(view.interval, 900000);

    banner->SaveTimerTick();
    ASSERT_FALSE(banner->isHidden());
    // showing stays true here, so the refresh below hides the banner through modified alone, and
    // setting modified again brings it back without a tick.
    view.modified = false; // saved
    banner->RefreshSaveWarningBanner();
    EXPECT_TRUE(banner->isHidden());

    view.modified = true;
    banner->RefreshSaveWarningBanner();
    ASSERT_FALSE(banner->isHidden());
    exiting = true; // the window closes: the banner stays as it is
    banner->SaveTimerTick();
    EXPECT_FALSE(banner->isHidden());
    exiting = false;

    // Only a request has the reminder: with another document (no request view) it never shows.
    current = nullptr;
    banner->SaveTimerTick();
    EXPECT_TRUE(banner->isHidden());
    // A second tick, since a banner that merely toggled would come back here.
    banner->SaveTimerTick();
    EXPECT_TRUE(banner->isHidden());
}

} // namespace shell_ui_savewarningbanner_test
} // namespace
