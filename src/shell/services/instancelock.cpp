#include "shell/services/instancelock.h"

#include "framework/exception.h"
#include "shell/services/storedsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

const QString GuardName = u"guard.lock"_s;
constexpr int GuardWaitMs = 5000;

// No age limit: a running instance holds its lock for hours. Only a lock whose process is gone
// counts as stale.
std::unique_ptr<QLockFile> lockFile(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

TInstanceLock::TInstanceLock(const QString &folder)
    : FFolder(folder)
{}

TInstanceLock::~TInstanceLock()
{
    Release();
}

bool TInstanceLock::AcquireFirst()
{
    Release();
    try {
        if (FFolder.isEmpty())
            FFolder = StoredSettings::ConfigFolder() + u"instances"_s;
    } catch (const Exception &) {
        return false;
    }
    QDir folder(FFolder);
    if (!folder.mkpath(u"."_s))
        return false;

    const auto guard = lockFile(folder.filePath(GuardName));
    const bool guarded = guard->tryLock(GuardWaitMs);

    const QString ownName = QString::number(QCoreApplication::applicationPid()) + u".lock"_s;
    FOwn = lockFile(folder.filePath(ownName));
    bool first = FOwn->tryLock(0) && guarded;
    if (!FOwn->isLocked())
        FOwn.reset();

    const QStringList names = folder.entryList({u"*.lock"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!first)
            break;
        if (name == GuardName || name == ownName)
            continue;
        const auto other = lockFile(folder.filePath(name));
        if (other->tryLock(0))
            other->unlock(); // left by a process that is gone: removed
        else
            first = false; // held by a running instance, or not ours to judge
    }
    return first;
}

void TInstanceLock::Release()
{
    if (FOwn) {
        FOwn->unlock();
        FOwn.reset();
    }
}

bool TInstanceLock::IsHeld() const
{
    return FOwn && FOwn->isLocked();
}

} // namespace shell
