#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <deque>

namespace shell {

// A receiver of delayed messages: a QObject (the main window) that also implements this. The
// answer 0 accepts the message; any other answer (170: "not now, the window is not active")
// makes the poster offer it again on its next tick.
class IDelayedReceiver
{
public:
    virtual ~IDelayedReceiver() = default;
    virtual std::intptr_t DeliverDelayed(std::uint32_t msg, std::uintptr_t wParam,
                                         std::intptr_t lParam) = 0;
};

// Delivers messages that may only be handled at a convenient moment: once a tick (a second by
// default) it offers the oldest queued message to its receiver until the receiver answers 0,
// strictly in the order queued. A refused message holds back everything behind it. A receiver
// that no longer exists (or implements no IDelayedReceiver) answers 0, so its messages go.
// Messages still queued when the poster is destroyed are dropped undelivered. GUI thread only.
class TDelayedPoster : public QObject
{
    Q_OBJECT
public:
    explicit TDelayedPoster(int intervalMs = 1000, QObject *parent = nullptr);
    ~TDelayedPoster() override;

    // Queues a message; never delivers it at once.
    void PostMessage(QObject *receiver, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value); // delivery runs while enabled; created disabled
    int QueuedCount() const { return int(FQueue.size()); }
    int Interval() const { return FTimer.interval(); }

    // One tick: offers the head of the queue to its receiver and drops it when accepted. The
    // timer calls it; tests may call it to step without waiting.
    void DeliverHead();

private:
    struct TDelayedMessage
    {
        QPointer<QObject> receiver; // the receiving window; null once it is gone
        std::uint32_t Msg;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    bool FEnabled = false;
    std::deque<TDelayedMessage> FQueue;
    QTimer FTimer; // single-shot, restarted after each tick while enabled
};

} // namespace shell
