#pragma once

#include "shell/services/shellopener.h"
#include "shell/ui/shellopen.h"

namespace shell {

// The program's shell "open": the desktop's handler for the address (the default browser).
class TDesktopShellOpener : public IShellOpener
{
public:
    bool OpenURL(const QUrl &url) override;
    void SetOnLateFailure(std::function<void(const QUrl &url)> handler) override
    {
        FOpen.SetOnLateFailure(std::move(handler));
    }

private:
    TDesktopShellOpen FOpen;
};

} // namespace shell
