#pragma once

// How soon the event loop answers the user after a command, and the wait until what a close
// left to free in the background is gone.

#include "framework/paper/retiringstripes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include <time.h>

// Whether the command's own time counts: a close counts whole, while the open of a document in
// place of the closed one is not part of the wait the close makes.
enum class TAnswerFrom { CommandStart, CommandReturn };

// How long the user waited after a command: the wall time until the event loop was free again,
// and the processor time this thread spent on it, which other programs on a busy machine do not
// stretch. Both -1 when the loop did not come free within ten seconds.
struct TAnswerTime
{
    qint64 wallMs = -1;
    qint64 threadCpuMs = -1;
};

// The time from the command's start (or return) until a timer posted on its return fires: the
// moment the event loop is free for the user's input again.
inline TAnswerTime TimeUntilEventLoopFree(const std::function<void()> &command,
                                          TAnswerFrom from = TAnswerFrom::CommandStart)
{
    const auto threadCpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    QElapsedTimer clock;
    clock.start();
    qint64 cpuStart = threadCpuMs();
    command();
    if (from == TAnswerFrom::CommandReturn) {
        clock.restart();
        cpuStart = threadCpuMs();
    }
    TAnswerTime answer;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        answer.wallMs = clock.elapsed();
        answer.threadCpuMs = threadCpuMs() - cpuStart;
    });
    while (answer.wallMs < 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return answer;
}

// Runs the event loop until every closed document's stripes and the document itself are freed,
// at most for the given time; true when nothing is left.
inline bool RunUntilClosedDocumentsFreed(qint64 milliseconds = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (TRetiringStripes::Pending() > 0 && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return TRetiringStripes::Pending() == 0;
}
