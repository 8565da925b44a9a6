#pragma once

// How soon the event loop answers the user after a command, and the wait until what a close
// left to free in the background is gone.

#include "framework/paper/retiringstripes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Whether the command's own time counts: a close counts whole, while the open of a document in
// place of the closed one is not part of the wait the close makes.
enum class TAnswerFrom { CommandStart, CommandReturn };

// The milliseconds from the command's start (or return) until a timer posted on its return fires:
// the moment the event loop is free for the user's input again; -1 when it did not come free
// within ten seconds.
inline qint64 MillisecondsUntilEventLoopFree(const std::function<void()> &command,
                                             TAnswerFrom from = TAnswerFrom::CommandStart)
{
    QElapsedTimer clock;
    clock.start();
    command();
    if (from == TAnswerFrom::CommandReturn)
        clock.restart();
    qint64 firedAfter = -1;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { firedAfter = clock.elapsed(); });
    while (firedAfter < 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return firedAfter;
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
