#pragma once

#include <QElapsedTimer>

#include <gtest/gtest.h>

// A bound a test keeps against a hang, never a measure of speed: the work is given twenty times
// what it takes in a normal run (normalMs: the slower of the two builds, the sanitizers', on a
// machine whose other cores are busy), so that only work that never ends, or that waits out a
// time-out it should have cut short, fails it. How fast the code is belongs to the benchmarks
// (bench/), and how much work it does to a count the test asserts. scripts/test refuses a time
// compared in a test anywhere else.
class THangGuard
{
public:
    static constexpr qint64 Factor = 20;

    explicit THangGuard(qint64 normalMs)
        : FBound(normalMs * Factor)
    {
        FClock.start();
    }

    // Starts the wait again, for the next piece of work.
    void Restart() { FClock.restart(); }
    // Whether the work so far has stayed within its bound; a wait loop ends once it has not.
    bool Within() const { return FClock.elapsed() <= FBound; }
    qint64 Bound() const { return FBound; }
    qint64 Elapsed() const { return FClock.elapsed(); }

private:
    QElapsedTimer FClock;
    qint64 FBound;
};

// The work since the guard started (or restarted) ended within twenty times its normal run.
#define EXPECT_NO_HANG(guard)                                                                      \
    EXPECT_TRUE((guard).Within()) << "still at work after " << (guard).Elapsed()                   \
                                  << " ms, twenty times what a normal run takes ("                 \
                                  << (guard).Bound() / THangGuard::Factor << " ms)"
