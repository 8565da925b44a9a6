#include "shell/ui/desktopshellopener.h"

#include <QDesktopServices>

namespace shell {

bool TDesktopShellOpener::OpenURL(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace shell
