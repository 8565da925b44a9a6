#pragma once

#include <QString>

class QWidget;

// Types text into a widget one key event per character. QTest::keyClicks refuses non-ASCII
// characters on this Qt, and Hungarian text is full of them.
void typeText(QWidget *widget, const QString &text);
