#include "framework/controls/ky4flasher.h"
#include "framework/controls/kyedit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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

// Counts the timer events that reach the object: how often it wakes the program.
class TickCounter : public QObject
{
public:
    explicit TickCounter(QObject *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++Ticks;
        return false;
    }
    int Ticks = 0;
};

void runEventLoopFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

} // namespace

TEST_F(FlasherTest, BlinkFactorOverAPeriod)
{
    Tky4Flasher &flasher = Tky4Flasher::Instance();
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

// The timer runs only while a border blinks (flashing on, a control in error); through a fade it
// ticks every 20 ms, through a hold it sleeps until the next fade begins.
TEST_F(FlasherTest, TheTimerRunsOnlyWhileABorderBlinks)
{
    Tky4Flasher &flasher = Tky4Flasher::Instance();
    const QTimer &timer = *flasher.ErrorFlasherTimer();
    EXPECT_FALSE(timer.isActive());
    SetErrorFlashingEnabled(true);
    EXPECT_FALSE(timer.isActive()); // nothing in error

    auto edit = std::make_unique<TkyEdit>();
    edit->ShowXMLError(true, u"hiba"_s);
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    struct Row
    {
        quint64 at;
        int nextTickIn;
    };
    const Row rows[] = {
        {10, 20},   {124, 20},  {130, 370}, // holding the error colour until 500
        {500, 20},  {620, 20},  {640, 360}, // holding the normal colour until 1000
        {1000, 20}, {1490, 10},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.at);
        TickAt(row.at);
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), row.nextTickIn);
    }

    // Switched off, the border stands in the error colour at once and the timer stops.
    TickAt(1700);
    ASSERT_EQ(edit->CurrentColorBorder(), QColor(Qt::white));
    SetErrorFlashingEnabled(false);
    EXPECT_EQ(edit->CurrentColorBorder(), edit->ColorBorderError());
    EXPECT_FALSE(timer.isActive());

    SetErrorFlashingEnabled(true);
    EXPECT_TRUE(timer.isActive());
    edit->ShowXMLError(false, {});
    EXPECT_FALSE(timer.isActive()); // the last error went
    edit->ShowXMLError(true, u"hiba"_s);
    EXPECT_TRUE(timer.isActive());
    edit.reset();
    EXPECT_FALSE(timer.isActive()); // the last control in error went
}

// In a shown window on the real clock: with controls in error and flashing off the flasher never
// wakes the program; flashing, it wakes for the fades only, not 50 times a second.
TEST(FlasherInAWindow, WakesOnlyForTheFades)
{
    QWidget window;
    window.resize(300, 200);
    QList<TkyEdit *> edits;
    for (int i = 0; i < 20; ++i) {
        auto *edit = new TkyEdit;
        edit->setParent(&window);
        edit->setGeometry(0, i * 10, 200, 10);
        edit->ShowXMLError(true, u"hiba"_s);
        edits.append(edit);
    }
    window.show();
    Tky4Flasher &flasher = Tky4Flasher::Instance();
    TickCounter counter(flasher.ErrorFlasherTimer());
    runEventLoopFor(500);
    EXPECT_EQ(counter.Ticks, 0);
    EXPECT_EQ(edits.constLast()->CurrentColorBorder(), edits.constLast()->ColorBorderError());

    SetErrorFlashingEnabled(true);
    runEventLoopFor(2000);
    // Two periods: two fades of 125 ms each in a period, a tick per 20 ms, and one tick each to
    // end a hold. Every tick at 20 ms would be a hundred.
    EXPECT_GE(counter.Ticks, 4);
    EXPECT_LE(counter.Ticks, 40);

    SetErrorFlashingEnabled(false);
    const int ticks = counter.Ticks;
    runEventLoopFor(300);
    EXPECT_EQ(counter.Ticks, ticks);
}

} // namespace framework_controls_ky4flasher_test
} // namespace
