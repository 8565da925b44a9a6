#pragma once

#include "framework/clock.h"

#include <QDateTime>

// Fixes the program's clock while it lives (13:07:09 on 5 March 2025 unless told), then puts back
// the clock it replaced.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &at = QDateTime(QDate(2025, 3, 5), QTime(13, 7, 9)))
        : FPrevious(SetClock([at] { return at; }))
    {}
    ~FixedClock() { SetClock(FPrevious); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

private:
    TClockFunction FPrevious;
};
