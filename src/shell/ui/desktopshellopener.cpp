/*
 * Hands each address to FOpen and returns its answer unchanged.
 */
#include "shell/ui/desktopshellopener.h"

namespace shell {

bool TDesktopShellOpener::OpenURL(const QUrl &url)
{
    return FOpen.Open(url);
}

} // namespace shell
