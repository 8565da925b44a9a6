#pragma once

// What every benchmark with widgets does before it makes its application object: it runs
// offscreen unless told otherwise, and on the program's event loop, so that it measures what the
// program runs.

#include "framework/controls/kycommon.h"

#include <QtGlobal>

inline void PrepareGuiBenchmark()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SelectEventLoop();
}
