/*
 * Keeps one replaceable clock for the whole process in a function-local static, made on first use,
 * and falls back to the system time while it is empty.
 */
#include "framework/clock.h"

namespace {

TClockFunction &clockFunction()
{
    static TClockFunction function;
    return function;
}

} // namespace

QDateTime CurrentDateTime()
{
    const TClockFunction &function = clockFunction();
    return function ? function() : QDateTime::currentDateTime();
}

TClockFunction SetClock(TClockFunction clock)
{
    TClockFunction previous = std::move(clockFunction());
    clockFunction() = std::move(clock);
    return previous;
}

void ResetClock()
{
    clockFunction() = nullptr;
}
