/*
 * Sends a widget text as simulated key clicks.
 */
#include "support/gui/typing.h"

#include <QTest>
#include <QWidget>

void typeText(QWidget *widget, const QString &text)
{
    // A character outside the BMP goes as two clicks, one per surrogate.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
