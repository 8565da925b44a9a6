#pragma once

// The timed loop of the keystroke benchmarks: a letter and a Backspace by turns, each sent to the
// control as the keyboard sends it and followed by the event loop's pending work; and the
// keystrokes of one field measured against those of another by turns.

#include "heapmemory.h"
#include "idleloop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// One keystroke into edit: the letter a, or a Backspace.
inline void SendLetterOrBackspace(QWidget *edit, bool letter)
{
    const Qt::Key key = letter ? Qt::Key_A : Qt::Key_Backspace;
    const QString text = letter ? QStringLiteral("a") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    QCoreApplication::processEvents();
}

// Times the keystrokes into edit, then has the run fail unless they reached what readText reads
// (the element the control is bound to): after the loop, and a letter more where it ended on a
// Backspace, the text read is the one before with the letter after it.
template<class ReadText>
void TimeLetterAndBackspace(benchmark::State &state, QWidget *edit, ReadText readText)
{
    const QString before = readText();
    bool letter = true;
    for (auto _ : state) {
        SendLetterOrBackspace(edit, letter);
        letter = !letter;
    }
    if (letter)
        SendLetterOrBackspace(edit, true);
    if (before.isEmpty() || readText() != before + QStringLiteral("a"))
        state.SkipWithError("the keystrokes did not reach the element");
}

// ---- a field's keystrokes against a reference field's, measured by turns ---------------------

// One field of a comparison: Enter makes it take the keyboard (its window active, the focus in
// it) and runs the event loop until it is free; it is called outside the measured time.
struct TKeystrokeField
{
    QWidget *Field = nullptr;
    std::function<void()> Enter;
};

// What a keystroke costs in a field and in the reference field: the medians of a letter and the
// Backspace after it (the processor time of the process, each key followed by the event loop
// until it is free), halved to one key, in milliseconds; and the ratio of the two, the median of
// the turns' ratios (each turn of the field against the reference's turn beside it in time, the
// median of each turn's samples), with the first and third quartiles of those ratios.
struct TKeystrokeComparison
{
    double Ms = -1;
    double ReferenceMs = -1;
    double Ratio = 0;
    double TurnRatioLow = 0;  // the first quartile of the turns' ratios
    double TurnRatioHigh = 0; // the third quartile
    int Samples = 0;          // the letter-and-Backspace samples counted of each field
    // What the thread allocated a key, in KiB, the mean over the counted samples (-1 when the
    // allocator does not tell): unlike the time, the load does not move it, so a key that does
    // work in proportion to a long document shows here in one run.
    double KiB = -1;
    double ReferenceKiB = -1;
};

// The bytes the calling thread has allocated so far; -1 when the allocator does not tell.
inline double ThreadAllocatedBytes()
{
#if defined(QUINTARO_JEMALLOC)
    uint64_t bytes = 0;
    size_t size = sizeof(bytes);
    if (mallctl("thread.allocated", &bytes, &size, nullptr, 0) == 0)
        return double(bytes);
#endif
    return -1;
}

// The processor time of one key into the field and the event loop's work after it, in
// milliseconds.
inline double TimedKeystroke(QWidget *field, bool letter)
{
    const double before = ProcessCpuMilliseconds();
    SendLetterOrBackspace(field, letter);
    RunUntilEventLoopFree();
    return ProcessCpuMilliseconds() - before;
}

// The middle value (of an even count the upper of the two middle ones); -1 for none.
inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return -1;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The keystrokes of field measured against those of reference by turns, in one process and one
// moment of the machine's load: turns of perTurn samples (a letter and a Backspace each) into one
// field and then the other, the order of the two changing every turn (field, reference,
// reference, field, ...). The processor time of a key moves with the load by half and more from
// one second to the next, and alike in both fields: a turn's ratio sets keys a few milliseconds
// apart against each other, and the median of those ratios leaves out the turns a burst of load
// reached in one field alone. The first sample of every turn follows the change of window and is
// not counted, nor are the first warmUp turns of each field (the caches of its first keys). A
// sample is the letter and its Backspace together: the two differ in cost, and a median over
// both kinds of key would fall between the two.
inline TKeystrokeComparison CompareKeystrokes(const TKeystrokeField &field,
                                              const TKeystrokeField &reference, int samples,
                                              int perTurn = 8, int warmUp = 2)
{
    TKeystrokeComparison result;
    if (!field.Field || !reference.Field || samples <= 0 || perTurn < 2)
        return result;
    // One turn in a field: its samples after the first, in milliseconds a key; what they
    // allocated is added to bytes.
    const auto turn = [perTurn](const TKeystrokeField &side, double &bytes) {
        side.Enter();
        std::vector<double> times;
        for (int i = 0; i < perTurn; ++i) {
            const double allocated = ThreadAllocatedBytes();
            const double ms =
                (TimedKeystroke(side.Field, true) + TimedKeystroke(side.Field, false)) / 2;
            if (i > 0) {
                times.push_back(ms);
                bytes += ThreadAllocatedBytes() - allocated;
            }
        }
        return times;
    };
    std::vector<double> mine, theirs, turnRatios;
    double myBytes = 0, theirBytes = 0;
    const int turns = warmUp + (samples + perTurn - 2) / (perTurn - 1);
    for (int t = 0; t < turns; ++t) {
        double ownBytes = 0, otherBytes = 0;
        std::vector<double> own, other;
        if (t % 2 == 0) {
            own = turn(field, ownBytes);
            other = turn(reference, otherBytes);
        } else {
            other = turn(reference, otherBytes);
            own = turn(field, ownBytes);
        }
        if (t < warmUp)
            continue;
        mine.insert(mine.end(), own.begin(), own.end());
        theirs.insert(theirs.end(), other.begin(), other.end());
        myBytes += ownBytes;
        theirBytes += otherBytes;
        if (const double otherMs = MedianOf(other); otherMs > 0)
            turnRatios.push_back(MedianOf(own) / otherMs);
    }
    result.Ms = MedianOf(mine);
    result.ReferenceMs = MedianOf(theirs);
    result.Samples = int(mine.size());
    if (ThreadAllocatedBytes() >= 0 && result.Samples > 0) {
        // Two keys a sample.
        result.KiB = myBytes / 1024 / (2.0 * result.Samples);
        result.ReferenceKiB = theirBytes / 1024 / (2.0 * result.Samples);
    }
    if (!turnRatios.empty()) {
        std::sort(turnRatios.begin(), turnRatios.end());
        result.Ratio = turnRatios.at(turnRatios.size() / 2);
        result.TurnRatioLow = turnRatios.at(turnRatios.size() / 4);
        result.TurnRatioHigh = turnRatios.at(turnRatios.size() * 3 / 4);
    }
    return result;
}
