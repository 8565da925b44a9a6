/*
 * Blocks writing by permissions or by a bind mount, depending on the effective user id, and undoes
 * in the destructor what the flags record.
 */
#include "support/readonlyfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions readAndEnter =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : FPath(path)
{
    if (::geteuid() != 0) {
        FActive = QFile::setPermissions(path, readAndEnter);
        if (!FActive)
            FError = QStringLiteral("the permissions cannot be changed");
        return;
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) != 0) {
        FError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // Set before the remount, so the destructor detaches the bind even if making it read-only
    // fails.
    FMounted = true;
    // Linux ignores MS_RDONLY while a bind is created, so it takes a second call.
    if (::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0) {
        FError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    FActive = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Tested first, because a successful mount sets both flags.
    if (FMounted)
        ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
    else if (FActive)
        QFile::setPermissions(FPath,
                              readAndEnter | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}
