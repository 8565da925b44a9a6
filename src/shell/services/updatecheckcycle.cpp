/*
 * Runs one update check at a time and acts on its result. CheckForUpdate takes the lock file,
 * starts a worker thread and remembers it; the worker's end signal comes back queued to
 * UpdateThreadFinished, which stores the result and queues a notice or restarts the timer, then
 * frees the lock and the worker. The timer's tick leads back to CheckForUpdate. Shutdown ends the
 * cycle for good: FShutDown is not cleared again, and both CheckForUpdate and UpdateThreadFinished
 * test it.
 */
#include "shell/services/updatecheckcycle.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "shell/services/delayedposter.h"
#include "shell/services/startupinstallcheck.h"
#include "shell/services/storedsettings.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

TUpdateCheckCycle::TUpdateCheckCycle(TContext context, QObject *parent)
    : QObject(parent)
    , FContext(std::move(context))
{
    FUpdateTimer.setInterval(3600000);
    connect(&FUpdateTimer, &QTimer::timeout, this, &TUpdateCheckCycle::UpdateTimerTimer);
}

TUpdateCheckCycle::~TUpdateCheckCycle()
{
    Shutdown();
}

QString TUpdateCheckCycle::LockFileName() const
{
    if (!FContext.LockFileName.isEmpty())
        return FContext.LockFileName;
    return StoredSettings::CommonDataFolder() + u"Quintaro_Mutex_to_see_if_updating.lock"_s;
}

void TUpdateCheckCycle::CheckForUpdate()
{
    if (FShutDown || FUpdateThreadRef)
        return;
    try {
        auto lock = std::make_unique<QLockFile>(LockFileName());
        // A check may take longer than any age limit; a crashed owner is still recognised.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            return; // another instance checks; nothing of this attempt is kept
        // Kept as a member because the lock lasts as long as the QLockFile object.
        FUpdateMutex = std::move(lock);
    } catch (const std::exception &) {
        return;
    }

    auto *thread = new TUpdateThread(this);
    thread->FOldVersionNumber =
        FContext.RunningVersion.isEmpty() ? GetProgramVersion() : FContext.RunningVersion;
    // Asked here, on the GUI thread, and handed over as a plain value, so the worker does not call
    // the menu's function.
    thread->FDownloadEnabled = FContext.AutoUpdate && FContext.AutoUpdate();
    try {
        thread->FSavePath = FContext.UpdateFolder.isEmpty() ? StoredSettings::UpdateFolder()
                                                            : FContext.UpdateFolder;
    } catch (const std::exception &) {
        thread->FDownloadEnabled = false; // no folder to download into
    }
    thread->FSystem = FContext.System;
    connect(thread, &TUpdateThread::UpdateCheckEnded, this,
            &TUpdateCheckCycle::UpdateThreadFinished, Qt::QueuedConnection);
    FUpdateThreadRef = thread;
    thread->start();
}

void TUpdateCheckCycle::UpdateThreadFinished(bool succeeded)
{
    TUpdateThread *thread = FUpdateThreadRef;
    // An end signal still queued when Shutdown cleared the reference is ignored here.
    if (!thread || FShutDown)
        return;
    thread->wait(); // the signal is its last act
    bool timerOn = true;
    try {
        if (FContext.RefreshBanner)
            FContext.RefreshBanner();
        if (succeeded && thread->FNewUpdateAvailable) {
            timerOn = false;
            StoreUpdateInfo(*FContext.Settings, thread->FDownloadedFileVersion,
                            thread->FDownloadedFileLocation, thread->FDownloadedFileHash);
            DeleteOtherInstallers(thread->FDownloadedFileLocation, thread->FSavePath);
            if (FContext.Poster)
                FContext.Poster->PostMessage(FContext.NoticeReceiver, WM_NEW_VERSION_NOTICE, 0, 0);
        }
    } catch (const std::exception &) {
    }
    // Restarted after a failed check too: with no new version the next one comes 3600000 ms, that
    // is 60 minutes, later.
    if (timerOn)
        FUpdateTimer.start();
    // Lock and reference are cleared before the signal, so a receiver can call CheckForUpdate at
    // once.
    FUpdateMutex.reset(); // unlocks
    FUpdateThreadRef = nullptr;
    delete thread;
    emit CheckProcessed();
}

void TUpdateCheckCycle::UpdateTimerTimer()
{
    FUpdateTimer.stop();
    QMetaObject::invokeMethod(this, &TUpdateCheckCycle::CheckForUpdate, Qt::QueuedConnection);
}

int TUpdateCheckCycle::NewVersionNotice(bool windowActive)
{
    if (!windowActive)
        return 170;
    QString version, location;
    try {
        StoredSettings &settings = *FContext.Settings;
        version = settings.Option(u"FrissítettVerzió"_s);
        // With automatic updates off the location stays empty, so the user gets the
        // not-installable notice even when an installer was stored.
        if (FContext.AutoUpdate && FContext.AutoUpdate())
            location = settings.Option(u"FrissítőFájlHelye"_s);
    } catch (const std::exception &) {
    }
    if (!location.isEmpty())
        ShowUpdateReadyToInstall(version);
    else
        ShowUpdateNotInstallable(version);
    return 0;
}

void TUpdateCheckCycle::Shutdown(int waitMs)
{
    FShutDown = true;
    FUpdateTimer.stop();
    if (TUpdateThread *thread = FUpdateThreadRef) {
        // Cleared first, so a second call, such as the destructor's after an explicit one, finds
        // nothing to stop.
        FUpdateThreadRef = nullptr;
        thread->Terminate();
        if (thread->wait(waitMs)) {
            delete thread;
        } else {
            // Destroying a running QThread aborts the program: it deletes itself once it ends.
            thread->setParent(nullptr);
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            // The thread may have ended between the timed-out wait and the connect, and then its
            // finished signal was missed.
            if (thread->isFinished())
                thread->deleteLater();
        }
    }
    FUpdateMutex.reset();
}

} // namespace shell

#include "moc_updatecheckcycle.cpp"
