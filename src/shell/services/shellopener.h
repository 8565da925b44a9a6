#pragma once

#include <QUrl>

namespace shell {

// The shell's "open" verb: the default browser or the program registered for a document. The
// program's implementation lives with the windows; tests record what would be opened.
class IShellOpener
{
public:
    virtual ~IShellOpener() = default;
    virtual bool OpenURL(const QUrl &url) = 0; // false when nothing could open it
};

} // namespace shell
