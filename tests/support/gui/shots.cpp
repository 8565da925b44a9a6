/*
 * Renders widgets to PNG files when the environment asks for it.
 */
#include "support/gui/shots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

bool saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUINTARO_SHOTS");
    if (folder.isEmpty() || !widget)
        return false;
    // save() creates no directories, so a missing folder would make it fail.
    QDir().mkpath(folder);
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
