#include "framework/controls/ky4flasher.h"
#include "framework/controls/kyedit.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {
namespace framework_controls_ky4flasher_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test starts with a fresh flasher on a clock it sets itself.
class FlasherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tky4Flasher::Instance().SetClock([this] { return Now; });
    }
    void TickAt(quint64 now)
    {
        Now = now;
        Tky4Flasher::Instance().TimerEvent();
    }

    quint64 Now = 0;
};

struct ThrowingEdit : TkyEdit
{
    void UpdateFlashColor() override { throw std::runtime_error("festési hiba"); }
};

} // namespace

TEST_F(FlasherTest, BlinkFactorOverAPeriod)
{
    Tky4Flasher &flasher = Tky4Flasher::Instance();
    EXPECT_EQ(flasher.ErrorFlasherTimer()->interval(), 20);
    EXPECT_TRUE(flasher.ErrorFlasherTimer()->isActive());
    struct Row
    {
        quint64 at;
        float factor;
        quint64 periodStart;
    };
    const Row rows[] = {
        {0, 0, 0},        {60, 0.48f, 0},      {124, 0.992f, 0}, {125, 1, 0},
        {300, 1, 0},      {499, 1, 0},         {500, 1, 0},      {560, 0.52f, 0},
        {624, 0.008f, 0}, {625, 0, 0},         {700, 0, 0},      {999, 0, 0},
        {1000, 0, 1000},  {1060, 0.48f, 1000}, {3500, 0, 3500}, // late ticks restart
        {3000, 0, 3000}, // a clock that went back restarts too
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.at);
        TickAt(row.at);
        EXPECT_NEAR(flasher.BlinkFactor(), row.factor, 1e-6);
        EXPECT_EQ(flasher.BlinkPeriodStart(), row.periodStart);
    }
}

TEST_F(FlasherTest, BlendedColour)
{
    const QColor white(Qt::white);
    const QColor red = ColorFromBGR(0x0000FF);
    // Halves round to even: 255 - round(127.5) = 127.
    EXPECT_EQ(BlendColors(white, red, 0.5f), ColorFromBGR(0x7F7FFF));
    EXPECT_EQ(BlendColors(white, red, 0), white);
    EXPECT_EQ(BlendColors(white, red, 1), red);
    EXPECT_EQ(BlendColors(QColor(10, 20, 30), QColor(20, 10, 30), 0.5f), QColor(15, 15, 30));

    TickAt(60);                                  // factor 0.48: 255 - round(122.4)
    EXPECT_EQ(BlendFlashColor(white, red), red); // flashing is off until the option says so
    SetErrorFlashingEnabled(true);
    EXPECT_EQ(BlendFlashColor(white, red), QColor(255, 133, 133));
    SetErrorFlashingEnabled(false);
    EXPECT_EQ(BlendFlashColor(white, red), red);
}

TEST_F(FlasherTest, ErrorDisplayAndBlinkingBorder)
{
    Tky4Flasher &flasher = Tky4Flasher::Instance();
    TkyEdit edit;
    edit.setToolTip(u"Az irányítószám"_s);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(Qt::white));

    edit.ShowXMLError(true, u"A"_s);
    edit.ShowXMLError(true, u"B"_s); // the message changes, the subscription stays single
    EXPECT_EQ(edit.toolTip(), u"B"_s);
    EXPECT_EQ(flasher.SubscriptionCount(&edit), 1);
    EXPECT_EQ(edit.CurrentColorBorder(), edit.ColorBorderError());

    SetErrorFlashingEnabled(true);
    TickAt(60);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(255, 133, 133));
    TickAt(300);
    EXPECT_EQ(edit.CurrentColorBorder(), edit.ColorBorderError());
    TickAt(700);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(Qt::white));
    SetErrorFlashingEnabled(false);
    TickAt(760);
    EXPECT_EQ(edit.CurrentColorBorder(), edit.ColorBorderError()); // stands still

    edit.ShowXMLError(false, {});
    EXPECT_EQ(edit.toolTip(), u"Az irányítószám"_s);
    EXPECT_EQ(flasher.SubscriptionCount(&edit), 0);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(Qt::white));
    SetErrorFlashingEnabled(true);
    TickAt(1100);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(Qt::white)); // only an edit in error blinks
}

TEST_F(FlasherTest, AFailingOrDestroyedControlDoesNotStopTheOthers)
{
    Tky4Flasher &flasher = Tky4Flasher::Instance();
    SetErrorFlashingEnabled(true);
    auto failing = std::make_unique<ThrowingEdit>();
    auto gone = std::make_unique<TkyEdit>();
    TkyEdit edit;
    failing->ShowXMLError(true, u"hiba"_s);
    gone->ShowXMLError(true, u"hiba"_s);
    edit.ShowXMLError(true, u"hiba"_s);
    gone.reset();
    EXPECT_FALSE(flasher.Subscribe(new QObject(&edit))); // no appearance: not taken

    TickAt(60);
    EXPECT_EQ(edit.CurrentColorBorder(), QColor(255, 133, 133));
    failing.reset();
    TickAt(300);
    EXPECT_EQ(edit.CurrentColorBorder(), edit.ColorBorderError());
}

} // namespace framework_controls_ky4flasher_test
} // namespace
