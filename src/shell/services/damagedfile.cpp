/*
 * Finds a free name beside the damaged file, moves the file there through the caller's rename, and
 * tells the user which of the two outcomes came about.
 */
#include "shell/services/damagedfile.h"

#include "framework/usermessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace shell {

bool SetDamagedFileAside(const QString &fileName,
                         const std::function<bool(const QString &from, const QString &to)> &rename)
{
    const QFileInfo info(fileName);
    const QString stem =
        info.dir().filePath(info.completeBaseName() + u".serult-"_s +
                            QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s));
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    QString keptAs = stem + suffix;
    // exists() follows links and is false for a dangling one, so isSymLink is asked too: a name
    // held by such a link also counts as taken.
    for (int n = 2; QFileInfo(keptAs).exists() || QFileInfo(keptAs).isSymLink(); ++n)
        keptAs = stem + u"-"_s + QString::number(n) + suffix;
    if (!rename(fileName, keptAs)) {
        ShowStoreDamagedNotMoved(QDir::toNativeSeparators(fileName));
        return false;
    }
    ShowStoreDamaged(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(keptAs));
    return true;
}

} // namespace shell
