#pragma once

// The timed loop of the keystroke benchmarks: a letter and a Backspace by turns, each sent to the
// control as the keyboard sends it and followed by the event loop's pending work.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

// Times the keystrokes into edit, then has the run fail unless every one reached what readText
// reads (the element the control is bound to): an even count leaves the text as it was, an odd one
// with the letter after it.
template<class ReadText>
void TimeLetterAndBackspace(benchmark::State &state, QWidget *edit, ReadText readText)
{
    const QString before = readText();
    bool letter = true;
    for (auto _ : state) {
        const Qt::Key key = letter ? Qt::Key_A : Qt::Key_Backspace;
        const QString text = letter ? QStringLiteral("a") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
        QCoreApplication::processEvents();
        letter = !letter;
    }
    const QString after = readText();
    if (before.isEmpty() || (after != before && after != before + QStringLiteral("a")))
        state.SkipWithError("the keystrokes did not reach the element");
}
