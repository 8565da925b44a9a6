#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

// What the flasher calls on each of its subscribers on every tick: the control blends its
// border colours with the current blink factor.
class IkyFlashSubscriber
{
public:
    virtual ~IkyFlashSubscriber() = default;
    virtual void UpdateFlashColor() = 0;
};

// Blinks the border of every control that shows an error. One per process, created on first use
// and owned by the application object.
//
// Each tick computes one blink factor for the one-second period: the border fades to the error
// colour in 125 ms, holds it until 500 ms, fades back in 125 ms and stays normal until the period
// restarts. Controls only blend their two colours with it (BlendFlashColor).
//
// The timer runs only while something blinks: flashing is on and a control shows an error. It
// ticks every 20 ms through a fade and sleeps through a hold until the next fade begins, so an
// idle window with no blinking border is never woken by it.
class Tky4Flasher : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock.
    using TClock = std::function<quint64()>;

    static Tky4Flasher &Instance();
    // The instance if there is one; never creates it (for destructors).
    static Tky4Flasher *Existing();
    // Destroys the instance, so that the next use starts afresh: no subscribers, flashing off,
    // period start 0, the system clock.
    static void Reset();

    ~Tky4Flasher() override;

    // Adds a component that implements IkyFlashSubscriber (true), else adds nothing (false). A
    // destroyed component leaves the list by itself.
    bool Subscribe(QObject *component);
    // Takes the first occurrence out.
    void Unsubscribe(QObject *component);
    int SubscriptionCount(const QObject *component) const;

    bool FlashingEnabled() const { return FFlashingEnabled; }
    // Switched off, the borders in error are drawn once more, standing still in the error colour.
    void SetFlashingEnabled(bool value);
    float BlinkFactor() const { return FBlinkFactor; }
    quint64 BlinkPeriodStart() const { return FBlinkPeriodStart; }

    // One tick: the blink factor, then UpdateFlashColor of every subscriber in order. A control
    // that throws is skipped; the others are still served. The timer is then set for the next
    // change of the factor, or stopped when nothing blinks any more.
    void TimerEvent();
    void SetClock(TClock clock);
    QTimer *ErrorFlasherTimer() const { return FTimer; }

private:
    explicit Tky4Flasher(QObject *owner);
    bool Blinking() const;
    // Starts, reschedules or stops the timer after a tick or a change of what blinks.
    void ScheduleTick();
    // Milliseconds from the last tick until the factor next changes.
    quint64 MillisecondsToNextChange() const;

    QTimer *FTimer;                               // owned (a Qt child)
    QList<QPointer<QObject>> FComponentsToUpdate; // not owned
    bool FFlashingEnabled = false;
    float FBlinkFactor = 0;
    quint64 FBlinkPeriodStart = 0;
    quint64 FLastElapsed = 0; // into the period, at the last tick
    TClock FClock;
};

bool SubscribeToFlasher(QObject *component);
void UnsubscribeFromFlasher(QObject *component);
// The main window calls it with its "&Villogó hibajelzés" option; until then an error border
// stands still in the error colour.
void SetErrorFlashingEnabled(bool value);
// The border colour of this tick: the error colour while flashing is off, else each of red, green
// and blue moved from normal towards error by the blink factor.
QColor BlendFlashColor(const QColor &normal, const QColor &error);
// normal moved towards error by factor (0 to 1), per byte, halves rounded to even.
QColor BlendColors(const QColor &normal, const QColor &error, float factor);
