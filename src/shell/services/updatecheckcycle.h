#pragma once

#include "shell/services/updatethread.h"

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

namespace shell {

class StoredSettings;
class TDelayedPoster;

inline constexpr std::uint32_t WM_CHECK_FOR_UPDATE = 33629;
inline constexpr std::uint32_t WM_NEW_VERSION_NOTICE = 33636;

// The main window's side of the update check: one check at a time across instances (a lock file
// tried once), hourly while no new version was found, storing what a check found and queueing the
// new-version notice on the delayed poster. GUI thread only.
//
// The main window creates one at its creation, calls CheckForUpdate at start (queued, in place of
// posting WM_CHECK_FOR_UPDATE), answers WM_NEW_VERSION_NOTICE in its DeliverDelayed with
// NewVersionNotice(isActiveWindow()), and calls Shutdown when it closes.
class TUpdateCheckCycle : public QObject
{
    Q_OBJECT
public:
    struct TContext
    {
        StoredSettings *Settings = nullptr;  // Not owned; loaded
        TDelayedPoster *Poster = nullptr;    // Not owned
        QObject *NoticeReceiver = nullptr;   // the main window (an IDelayedReceiver)
        std::function<bool()> AutoUpdate;    // the automatic-update toggle of the menu
        std::function<void()> RefreshBanner; // the main window's RefreshSaveWarningBanner
        QString LockFileName;                // "" for the common data folder's
        QString UpdateFolder;                // "" for StoredSettings::UpdateFolder()
        QString RunningVersion;              // "" for GetProgramVersion()
        TUpdateSystemInfo System = TUpdateSystemInfo::Defaults();
    };

    explicit TUpdateCheckCycle(TContext context, QObject *parent = nullptr);
    ~TUpdateCheckCycle() override; // Shutdown

    // WMCheckForUpdate: starts a check unless another one (of any instance) runs.
    void CheckForUpdate();
    // UpdateTimerTimer: the timer's tick; switches the timer off and asks for a check (queued).
    void UpdateTimerTimer();
    // WMNewVersionNotice: 170 while the window is not active (the poster offers it again), else
    // shows the notice and answers 0.
    int NewVersionNotice(bool windowActive);
    // At close: gives a running check up and waits at most waitMs for it. No end notification
    // follows. A thread still running after the wait is left to delete itself when it ends.
    void Shutdown(int waitMs = 2000);

    QTimer &UpdateTimer() { return FUpdateTimer; } // 3600000 ms, off at start
    bool Checking() const { return FUpdateThreadRef != nullptr; }
    TUpdateThread *UpdateThreadRef() const { return FUpdateThreadRef; }

signals:
    void CheckProcessed(); // after UpdateThreadFinished, for tests and the window

private:
    void UpdateThreadFinished(bool succeeded);
    QString LockFileName() const;

    TContext FContext;
    std::unique_ptr<QLockFile> FUpdateMutex;
    TUpdateThread *FUpdateThreadRef = nullptr; // Owned; deleted once it reported
    QTimer FUpdateTimer;
    bool FShutDown = false;
};

} // namespace shell
