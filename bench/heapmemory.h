#pragma once

// The heap as the benchmarks see it: how much of the process is resident, how much of what a
// closed document held goes back to the system and how soon, and the heap's free memory given
// back at once, so that a run can start from a heap that holds none.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include <unistd.h>

#if defined(QUINTARO_JEMALLOC)
extern "C" int mallctl(const char *name, void *oldp, size_t *oldlenp, void *newp, size_t newlen);
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

// The process's resident memory of its own (the heap, the stacks: anonymous pages) in MiB; 0 when
// it cannot be read. Pages of files it maps (its code, the libraries, the fonts) are left out: a
// machine short of memory takes them away and gives them back as it pleases, which made a
// document's open seem to add next to nothing in some runs.
inline double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// What the allocator counts as in use, in MiB: the bytes of the live allocations
// ("stats.allocated") and of the pages they occupy ("stats.active"), read after a new epoch; -1
// when the allocator does not tell. Unlike the resident memory, it does not depend on the freed
// pages an earlier document left mapped, so an open's difference of it is what the open holds.
struct HeapInUse
{
    double AllocatedMiB = -1;
    double ActiveMiB = -1;
};

inline HeapInUse HeapInUseNow()
{
    HeapInUse now;
#if defined(QUINTARO_JEMALLOC)
    uint64_t epoch = 1;
    size_t size = sizeof(epoch);
    mallctl("epoch", &epoch, &size, &epoch, size);
    size_t value = 0;
    size = sizeof(value);
    if (mallctl("stats.allocated", &value, &size, nullptr, 0) == 0)
        now.AllocatedMiB = double(value) / (1024.0 * 1024.0);
    size = sizeof(value);
    if (mallctl("stats.active", &value, &size, nullptr, 0) == 0)
        now.ActiveMiB = double(value) / (1024.0 * 1024.0);
#endif
    return now;
}

inline void GiveFreeMemoryBack()
{
#if defined(QUINTARO_JEMALLOC)
    // 4096: every arena.
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The processor time the process has taken so far, every thread's, in milliseconds.
inline double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How long the allocator keeps freed pages before it gives them back to the system by itself, in
// milliseconds; 0 when it gives them back at once or only when asked.
inline int AllocatorDecayMilliseconds()
{
#if defined(QUINTARO_JEMALLOC)
    ssize_t decay = 0;
    size_t size = sizeof(decay);
    if (mallctl("arenas.dirty_decay_ms", &decay, &size, nullptr, 0) == 0 && decay > 0)
        return int(decay);
#endif
    return 0;
}

// The event loop run, as the program's idles, until the allocator has had its decay time and a
// second more to give freed memory back by itself: what the system sees of the process then is
// what it keeps.
inline void IdleThroughAllocatorDecay()
{
    QElapsedTimer clock;
    clock.start();
    const int wait = AllocatorDecayMilliseconds() + 1000;
    while (clock.elapsed() < wait) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// After a close, with the event loop free again and the clock stopped: the resident memory
// watched for three seconds while the event loop idles, as the program's does. Counters: what the
// open added (MiB), the share of it given back once the event loop was free, after one second and
// after three, and the milliseconds until half of it was back (-1: not within three seconds).
inline void CountGivingBack(benchmark::State &state, double beforeOpen, double opened)
{
    const double held = opened - beforeOpen;
    const auto share = [&](double now) { return held > 0 ? (opened - now) / held : 0.0; };
    state.counters["held_MiB"] = held;
    state.counters["back_at_free"] = share(ResidentMiB());
    double halfAfter = -1;
    QElapsedTimer clock;
    clock.start();
    bool oneSecond = false;
    while (clock.elapsed() < 3000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
        const double back = share(ResidentMiB());
        if (halfAfter < 0 && back >= 0.5)
            halfAfter = double(clock.elapsed());
        if (!oneSecond && clock.elapsed() >= 1000) {
            oneSecond = true;
            state.counters["back_1s"] = back;
        }
    }
    state.counters["back_3s"] = share(ResidentMiB());
    state.counters["ms_to_half"] = halfAfter;
}

// The bare library's side of a close: xmlFreeDoc of a DOM (a file's, or a document's working DOM
// as serialised), parsed outside the time.
inline void TimeBareFree(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        state.PauseTiming();
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        state.ResumeTiming();
        xmlFreeDoc(doc);
    }
}
