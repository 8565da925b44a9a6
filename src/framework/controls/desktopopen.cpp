/*
 * Sends a request to open a file through one replaceable function, held in a static made on first
 * use, or through Qt while that function is empty.
 */
#include "framework/controls/desktopopen.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

TDesktopOpen &currentDesktopOpen()
{
    static TDesktopOpen open;
    return open;
}

} // namespace

bool OpenWithDesktop(const QString &fileName)
{
    if (const TDesktopOpen &open = currentDesktopOpen())
        return open(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

TDesktopOpen SetDesktopOpen(TDesktopOpen open)
{
    return std::exchange(currentDesktopOpen(), std::move(open));
}
