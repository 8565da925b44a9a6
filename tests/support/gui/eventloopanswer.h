#pragma once

// Whether the event loop answers the user after a command, and the wait until what a close left
// to free in the background is gone.

#include "framework/kydocument.h"
#include "framework/paper/retiringstripes.h"

#include "support/hangguard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// What a command left to the event loop, and whether the loop came free for the user's input
// again once the command had run: within twenty times what a close takes in a normal run (a hang
// guard, never a measure of speed: the benchmarks time the closes).
struct TLoopAnswer
{
    bool answered = false;
    // A closed document's stripes or its tree still to be freed when the command returned: the
    // close left them to the slices the loop runs between the user's events.
    bool freeingLeftToLoop = false;
};

// Runs the command, then the event loop until a timer posted on the command's return fires: the
// moment the loop is free for the user's input again.
inline TLoopAnswer RunUntilEventLoopFree(const std::function<void()> &command)
{
    command();
    TLoopAnswer answer;
    answer.freeingLeftToLoop = TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0;
    bool fired = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { fired = true; });
    const THangGuard guard(500);
    while (!fired && guard.Within())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    answer.answered = fired;
    return answer;
}

// Runs the event loop until every closed document's stripes and the document itself are freed,
// at most for the given time; true when nothing is left.
inline bool RunUntilClosedDocumentsFreed(qint64 milliseconds = 20000)
{
    QElapsedTimer clock;
    clock.start();
    const auto pending = [] {
        return TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0;
    };
    while (pending() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !pending();
}
