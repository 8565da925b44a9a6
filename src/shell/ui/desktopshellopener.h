#pragma once

#include "shell/services/shellopener.h"
#include "shell/ui/shellopen.h"

namespace shell {

// The program's shell "open": the desktop's handler for the address (the default browser).
class TDesktopShellOpener : public IShellOpener
{
public:
    bool OpenURL(const QUrl &url) override;

private:
    TDesktopShellOpen FOpen;
};

} // namespace shell
