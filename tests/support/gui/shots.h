#pragma once

#include <QString>

class QWidget;

// Writes widget->grab() to <QUINTARO_SHOTS>/<name>.png when that variable is set; nothing
// otherwise. Returns whether a picture was written.
bool saveShot(QWidget *widget, const QString &name);
