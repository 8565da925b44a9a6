#pragma once

// How soon the event loop answers the user after a command, and the wait until what a close
// left to free in the background is gone.

#include "framework/kydocument.h"
#include "framework/paper/retiringstripes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include <sys/resource.h>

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
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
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
    const auto pending = [] {
        return TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0;
    };
    while (pending() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !pending();
}
