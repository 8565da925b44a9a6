#pragma once

// The timed loop of the keystroke benchmarks: a letter and a Backspace by turns, each sent to the
// control as the keyboard sends it and followed by the event loop's pending work.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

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
