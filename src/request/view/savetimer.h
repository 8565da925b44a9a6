#pragma once

#include <QTimer>

#include <functional>

// The save reminder's timer. The view runs it from its creation; tests put a timer in its place
// that fires when told.
class TSaveTimer
{
public:
    virtual ~TSaveTimer() = default;
    virtual int Interval() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    // The main window's tick handler.
    std::function<void()> OnTimer;
};

class TQtSaveTimer : public TSaveTimer
{
public:
    TQtSaveTimer()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTimer)
                OnTimer();
        });
    }
    int Interval() const override { return FTimer.interval(); }
    void SetInterval(int milliseconds) override { FTimer.setInterval(milliseconds); }
    void Start() override { FTimer.start(); }
    void Stop() override { FTimer.stop(); }
    bool Active() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};
