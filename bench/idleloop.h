#pragma once

// What the event loop does right after a command returns, up to the moment it is free again for
// the user's input: a timer posted after the command fires.

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

inline void RunUntilEventLoopFree()
{
    bool fired = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&fired] { fired = true; });
    while (!fired)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A document opened outside the measured time, then closed, and what follows the close (the
// event loop's work, say) timed with it.
template<class Document, class After>
void TimeClose(benchmark::State &state, const QString &path, const After &after)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Document>();
        if (!document->OpenFile(path)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.ResumeTiming();
        document.reset();
        after();
    }
}

// The close and the event loop run until it is free for the user's input again: a large
// document's freed memory is given back to the system meanwhile.
template<class Document>
void TimeCloseAndIdle(benchmark::State &state, const QString &path)
{
    TimeClose<Document>(state, path, RunUntilEventLoopFree);
}
