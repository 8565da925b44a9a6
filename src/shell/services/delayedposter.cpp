/*
 * A single-shot timer drives a queue of messages: DeliverHead offers the front one and, while the
 * poster is enabled, rearms the timer at its end, so the interval counts from the handler's
 * return.
 */
#include "shell/services/delayedposter.h"

namespace shell {

TDelayedPoster::TDelayedPoster(int intervalMs, QObject *parent)
    : QObject(parent)
{
    FTimer.setInterval(intervalMs);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TDelayedPoster::DeliverHead);
}

TDelayedPoster::~TDelayedPoster()
{
    FTimer.stop();
}

void TDelayedPoster::PostMessage(QObject *receiver, std::uint32_t msg, std::uintptr_t wParam,
                                 std::intptr_t lParam)
{
    // Each post restarts the wait, so the head is offered a full interval after the latest post,
    // not after its own.
    FTimer.stop();
    FQueue.push_back(TDelayedMessage{receiver, msg, wParam, lParam});
    if (FEnabled)
        FTimer.start();
}

void TDelayedPoster::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    if (FEnabled)
        FTimer.start();
    else
        FTimer.stop();
}

void TDelayedPoster::DeliverHead()
{
    FTimer.stop();
    if (!FQueue.empty()) {
        // Copied: the receiver may queue further messages while it handles this one.
        const TDelayedMessage head = FQueue.front();
        std::intptr_t answer = 0;
        if (auto *receiver = dynamic_cast<IDelayedReceiver *>(head.receiver.data())) {
            const QPointer<TDelayedPoster> self(this); // a handler may close the main window
            answer = receiver->DeliverDelayed(head.Msg, head.wParam, head.lParam);
            if (!self)
                return;
        }
        if (answer == 0 && !FQueue.empty())
            FQueue.pop_front();
    }
    // FEnabled is read again here because the handler may have called SetEnabled(false), and then
    // the timer must stay stopped.
    if (FEnabled)
        FTimer.start();
}

} // namespace shell

#include "moc_delayedposter.cpp"
