#pragma once

#include <QString>

#include <functional>

// Opens a file the program has written (an exported document) with the desktop's program for
// it. The main window sets the program's opener, which hears from the desktop's opener whether
// anything opened the file; until one is set, Qt's desktop services. False when nothing opened it.
using TDesktopOpen = std::function<bool(const QString &fileName)>;

bool OpenWithDesktop(const QString &fileName);
// An empty opener puts Qt's desktop services back. Returns the opener it replaces.
TDesktopOpen SetDesktopOpen(TDesktopOpen open);
