#pragma once

#include "shell/services/shellopener.h"

namespace shell {

// The program's shell "open": the desktop's handler for the address (the default browser).
class TDesktopShellOpener : public IShellOpener
{
public:
    bool OpenURL(const QUrl &url) override;
};

} // namespace shell
