#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;

namespace shell {

// The shell's "open" verb: the default browser or the program registered for a document. The
// program's implementation lives with the windows; tests record what would be opened.
class IShellOpener
{
public:
    virtual ~IShellOpener() = default;
    virtual bool OpenURL(const QUrl &url) = 0; // false when nothing could open it
    // Told when an opening that counted as opened fails after all, later (the opener's handler
    // ends with a failure after the wait); the address is the one given to OpenURL.
    virtual void SetOnLateFailure(std::function<void(const QUrl &url)> handler)
    {
        FOnLateFailure = std::move(handler);
    }

protected:
    std::function<void(const QUrl &url)> FOnLateFailure;
};

// Opens through the desktop's opener program (xdg-open), whose exit status tells whether anything
// stands behind it: xdg-open starts happily on a machine without a browser and ends with status 3
// after trying them all. The opener is waited for a bounded time: one that ends with 0 in it, or
// still runs when it is over (a browser kept in the opener's foreground), counts as opened; one
// that cannot start or ends with another status does not.
class TProcessShellOpener : public IShellOpener
{
public:
    explicit TProcessShellOpener(QString program = QStringLiteral("xdg-open"), int waitMs = 3000);
    ~TProcessShellOpener() override;
    TProcessShellOpener(const TProcessShellOpener &) = delete;
    TProcessShellOpener &operator=(const TProcessShellOpener &) = delete;

    // The program as found on PATH now; empty when there is none (the caller may fall back on
    // another way of opening).
    QString ProgramPath() const;
    bool OpenURL(const QUrl &url) override;
    // Openers still running after their wait.
    int RunningCount() const;

private:
    QString FProgram;
    int FWaitMs;
    // Parent of the openers still running after their wait; each goes once it ends, and those
    // left are ended with this object (a browser they started stays).
    std::unique_ptr<QObject> FRunning;
};

} // namespace shell
