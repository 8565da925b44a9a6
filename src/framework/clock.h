#pragma once

#include <QDateTime>

#include <functional>

// The program's wall clock. Whatever stamps the current time into a document asks here, so that
// tests can fix the time. Process-wide; set it from the GUI thread only.
using TClockFunction = std::function<QDateTime()>;

// The local time now, from the clock that is set (the system clock until one is).
QDateTime CurrentDateTime();
// Replaces the clock; an empty function restores the system clock. Returns the one it replaces
// (empty for the system clock), so a scoped user can put it back.
TClockFunction SetClock(TClockFunction clock);
void ResetClock();
