/*
 * Exercises a queue that holds messages for QObject receivers and offers the one at its head on a
 * timer tick while enabled, removing it once the receiver answers 0. Receiver sits at the far end,
 * scripting the answers and keeping the message numbers. Two tests use an hour's interval and call
 * DeliverHead themselves, so their steps do not depend on the clock. The others rely on real ticks
 * and have to keep the event loop turning.
 */
#include "shell/services/delayedposter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <gtest/gtest.h>

#include "support/hangguard.h"

#include <memory>

namespace {
namespace shell_services_delayedposter_test {

using shell::IDelayedReceiver;
using shell::TDelayedPoster;

namespace {

// Answers from a script (0 once it runs out) and records what it was sent.
class Receiver : public QObject, public IDelayedReceiver
{
public:
    std::intptr_t DeliverDelayed(std::uint32_t msg, std::uintptr_t wParam,
                                 std::intptr_t lParam) override
    {
        received.append(msg);
        // The helper post derives both parameters from the number, so 33637 has to arrive with
        // 33638 and -33637; parameters swapped or taken from another message fail here.
        EXPECT_EQ(wParam, msg + 1u);
        EXPECT_EQ(lParam, -std::intptr_t(msg));
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }
    QList<std::uint32_t> received;
    QList<std::intptr_t> answers;
};

void post(TDelayedPoster &poster, QObject *receiver, std::uint32_t msg)
{
    poster.PostMessage(receiver, msg, msg + 1u, -std::intptr_t(msg));
}

// Keeps turning the event loop for at least ms milliseconds. Sleeping instead would let no Qt
// timer fire.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(TDelayedPoster, QueuedWhileDisabledThenSentAboutASecondAfterEnabling)
{
    Receiver receiver;
    TDelayedPoster poster;
    EXPECT_EQ(poster.Interval(), 1000);
    post(poster, &receiver, 33637);
    // Longer than the 1000 ms interval, so a tick running while disabled would have shown.
    spin(1300);
    EXPECT_TRUE(receiver.received.isEmpty());

    // Not sent as the poster is enabled, nor at the loop's next turn: at its interval's tick.
    poster.SetEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.received.isEmpty());
    const THangGuard guard(poster.Interval());
    while (receiver.received.isEmpty() && guard.Within())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(receiver.received, QList<std::uint32_t>{33637});
    EXPECT_EQ(poster.QueuedCount(), 0);
}

TEST(TDelayedPoster, ARefusedMessageHoldsBackTheNextOne)
{
    Receiver receiver;
    receiver.answers = {170, 170, 170, 0};
    TDelayedPoster poster(3600 * 1000); // ticks are stepped by hand
    poster.SetEnabled(true);
    post(poster, &receiver, 33637);
    post(poster, &receiver, 33636);

    // The first three offers get 170 and leave 33637 at the head; the fourth gets 0 and frees the
    // place for 33636.
    for (int tick = 0; tick < 4; ++tick)
        poster.DeliverHead();
    EXPECT_EQ(receiver.received, (QList<std::uint32_t>{33637, 33637, 33637, 33637}));
    EXPECT_EQ(poster.QueuedCount(), 1);
    poster.DeliverHead();
    EXPECT_EQ(receiver.received.last(), 33636u);
    EXPECT_EQ(poster.QueuedCount(), 0);
}

TEST(TDelayedPoster, TheTimerKeepsOfferingARefusedMessage)
{
    Receiver receiver;
    receiver.answers = {170, 170};
    TDelayedPoster poster(20);
    post(poster, &receiver, 33636);
    poster.SetEnabled(true);
    const THangGuard guard(250);
    while (poster.QueuedCount() > 0 && guard.Within())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Two scripted refusals, then the 0 of the exhausted script: three offers of one message.
    EXPECT_EQ(receiver.received.size(), 3);
    EXPECT_EQ(poster.QueuedCount(), 0);
}

TEST(TDelayedPoster, AVanishedReceiverIsDropped)
{
    Receiver kept;
    auto gone = std::make_unique<Receiver>();
    TDelayedPoster poster(3600 * 1000);
    poster.SetEnabled(true);
    post(poster, gone.get(), 1);
    post(poster, &kept, 2);
    // The receiver dies with its message still queued. The next DeliverHead uses up that entry
    // without a call, and the one after it reaches kept.
    gone.reset();
    poster.DeliverHead();
    EXPECT_EQ(poster.QueuedCount(), 1);
    poster.DeliverHead();
    EXPECT_EQ(kept.received, QList<std::uint32_t>{2});
}

TEST(TDelayedPoster, DestructionSendsNothing)
{
    Receiver receiver;
    {
        TDelayedPoster poster(10);
        post(poster, &receiver, 1);
        post(poster, &receiver, 2);
        poster.SetEnabled(true);
    }
    // Ten intervals of the destroyed poster, time enough for a leftover event to surface.
    spin(100);
    EXPECT_TRUE(receiver.received.isEmpty());
}

} // namespace shell_services_delayedposter_test
} // namespace
