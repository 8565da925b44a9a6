#pragma once

// What the event loop does right after a command returns, up to the moment it is free again for
// the user's input: a timer posted after the command fires.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

inline void RunUntilEventLoopFree()
{
    bool fired = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&fired] { fired = true; });
    while (!fired)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
