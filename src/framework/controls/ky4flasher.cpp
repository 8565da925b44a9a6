/*
 * Drives the blinking of error borders from one shared single-shot timer. Subscribing a control or
 * switching flashing on starts the timer; each tick turns the clock reading into a blink factor,
 * lets the subscribers recolour themselves, then arms the timer for the next change. Controls come
 * in through the free functions at the end and read the factor back through BlendFlashColor.
 */
#include "framework/controls/ky4flasher.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cmath>

namespace {

// Turns null when the application object deletes the flasher, so Instance then creates a new one
// instead of returning a dangling pointer.
QPointer<Tky4Flasher> gFlasher;

// A fade's steps, and when within the one-second period each fade begins and ends.
constexpr int kFlasherTickMs = 20;
constexpr quint64 kFlasherFadeInEnd = 125;
constexpr quint64 kFlasherFadeOutStart = 500;
constexpr quint64 kFlasherFadeOutEnd = 625;
constexpr quint64 kFlasherPeriod = 1000;

quint64 systemTicks()
{
    using namespace std::chrono;
    return quint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

Tky4Flasher &Tky4Flasher::Instance()
{
    if (!gFlasher) {
        Q_ASSERT(QCoreApplication::instance());
        gFlasher = new Tky4Flasher(QCoreApplication::instance());
    }
    return *gFlasher;
}

Tky4Flasher *Tky4Flasher::Existing()
{
    return gFlasher.data();
}

void Tky4Flasher::Reset()
{
    delete gFlasher.data();
}

Tky4Flasher::Tky4Flasher(QObject *owner)
    : QObject(owner)
    , FTimer(new QTimer(this))
    , FClock(systemTicks)
{
    FTimer->setSingleShot(true);
    FTimer->setTimerType(Qt::PreciseTimer);
    FTimer->setInterval(kFlasherTickMs);
    connect(FTimer, &QTimer::timeout, this, &Tky4Flasher::TimerEvent);
}

Tky4Flasher::~Tky4Flasher()
{
    FTimer->stop();
}

bool Tky4Flasher::Subscribe(QObject *component)
{
    if (!dynamic_cast<IkyFlashSubscriber *>(component))
        return false;
    // Duplicates are kept: a control subscribed twice is updated twice per tick and needs two
    // Unsubscribe calls.
    FComponentsToUpdate.append(component);
    // A running timer is left alone, since starting it again would put off the tick already due.
    if (Blinking() && !FTimer->isActive())
        FTimer->start(kFlasherTickMs);
    return true;
}

void Tky4Flasher::Unsubscribe(QObject *component)
{
    for (qsizetype i = 0; i < FComponentsToUpdate.size(); ++i) {
        if (FComponentsToUpdate.at(i) == component) {
            FComponentsToUpdate.removeAt(i);
            if (!Blinking())
                FTimer->stop();
            return;
        }
    }
}

void Tky4Flasher::SetFlashingEnabled(bool value)
{
    if (value == FFlashingEnabled)
        return;
    // Must be set before TimerEvent runs, because Blinking and BlendFlashColor read it during that
    // tick.
    FFlashingEnabled = value;
    if (value) {
        if (Blinking() && !FTimer->isActive())
            FTimer->start(kFlasherTickMs);
    } else if (!FComponentsToUpdate.isEmpty()) {
        TimerEvent(); // the borders stand still in the error colour; the timer stops
    } else {
        FTimer->stop();
    }
}

// Entries of destroyed controls still count until a tick removes them, so the timer can fire once
// more after the last control is gone.
bool Tky4Flasher::Blinking() const
{
    return FFlashingEnabled && !FComponentsToUpdate.isEmpty();
}

// Works from the last tick's position: at 130 ms the factor stays 1 until 500, a wait of 370 ms;
// at 640 ms it stays 0 until 1000, a wait of 360 ms. A tick that restarted the period stored 1000,
// which is in neither hold, and gets the 20 ms step.
quint64 Tky4Flasher::MillisecondsToNextChange() const
{
    if (FLastElapsed >= kFlasherFadeInEnd && FLastElapsed < kFlasherFadeOutStart)
        return kFlasherFadeOutStart - FLastElapsed;
    if (FLastElapsed >= kFlasherFadeOutEnd && FLastElapsed < kFlasherPeriod)
        return kFlasherPeriod - FLastElapsed;
    return kFlasherTickMs;
}

int Tky4Flasher::SubscriptionCount(const QObject *component) const
{
    int count = 0;
    for (const QPointer<QObject> &subscribed : FComponentsToUpdate)
        if (subscribed.data() == component)
            ++count;
    return count;
}

void Tky4Flasher::SetClock(TClock clock)
{
    // An empty function brings the system clock back; TimerEvent calls FClock without checking it.
    FClock = clock ? std::move(clock) : TClock(systemTicks);
}

void Tky4Flasher::TimerEvent()
{
    const quint64 now = FClock();
    quint64 elapsed = now - FBlinkPeriodStart; // unsigned: a clock that went back restarts too
    if (elapsed >= kFlasherPeriod) {
        // The period restarts at the actual tick, so a late one still leaves the next fade its
        // full length.
        FBlinkPeriodStart = now;
        elapsed = kFlasherPeriod;
    }
    FLastElapsed = elapsed;
    // At 50 ms the factor is 50/125 = 0.4; at 550 ms it is 1 - 50/125 = 0.6.
    if (elapsed < kFlasherFadeInEnd)
        FBlinkFactor = float(elapsed) / kFlasherFadeInEnd;
    else if (elapsed < kFlasherFadeOutStart)
        FBlinkFactor = 1;
    else if (elapsed < kFlasherFadeOutEnd)
        FBlinkFactor =
            1 - float(elapsed - kFlasherFadeOutStart) / (kFlasherFadeOutEnd - kFlasherFadeOutStart);
    else
        FBlinkFactor = 0;

    // By index over the live list: a control may leave it while it is served.
    for (qsizetype i = 0; i < FComponentsToUpdate.size();) {
        QObject *component = FComponentsToUpdate.at(i);
        if (!component) {
            // The next entry moves to this index, so i must not advance.
            FComponentsToUpdate.removeAt(i);
            continue;
        }
        if (auto *appearance = dynamic_cast<IkyFlashSubscriber *>(component)) {
            try {
                appearance->UpdateFlashColor();
            } catch (...) {
                // One failing control must not stop the blinking of the others.
            }
        }
        ++i;
    }
    if (Blinking())
        FTimer->start(int(MillisecondsToNextChange()));
    else
        FTimer->stop();
}

bool SubscribeToFlasher(QObject *component)
{
    return Tky4Flasher::Instance().Subscribe(component);
}

void UnsubscribeFromFlasher(QObject *component)
{
    // Instance would create a flasher just to search its empty list, and asserts that an
    // application object exists.
    if (Tky4Flasher *flasher = Tky4Flasher::Existing())
        flasher->Unsubscribe(component);
}

void SetErrorFlashingEnabled(bool value)
{
    Tky4Flasher::Instance().SetFlashingEnabled(value);
}

QColor BlendFlashColor(const QColor &normal, const QColor &error)
{
    const Tky4Flasher &flasher = Tky4Flasher::Instance();
    return flasher.FlashingEnabled() ? BlendColors(normal, error, flasher.BlinkFactor()) : error;
}

QColor BlendColors(const QColor &normal, const QColor &error, float factor)
{
    // Halves go to the even neighbour (127.5 gives 128), not away from zero as qRound does.
    auto blend = [factor](int n, int e) {
        // With normal 200, error 100 and factor 0.4 this gives 200 - 40 = 160.
        return (n - int(std::nearbyint(double(n - e) * double(factor)))) & 0xFF;
    };
    return QColor(blend(normal.red(), error.red()), blend(normal.green(), error.green()),
                  blend(normal.blue(), error.blue()));
}

#include "moc_ky4flasher.cpp"
