#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The user's own files beside a file the program saves, named as a save's temporary file of
// another program might be: "<name>.backup", "<name>.regi01", six letters or digits after the
// name. Each is made an hour old, so that no rule about the age of a save's leftovers spares
// it; Damaged() lists those that a save removed or changed.
class UserFilesBeside
{
public:
    explicit UserFilesBeside(const QString &target)
    {
        for (const char *suffix : {".backup", ".regi01", ".aB3xZ9", ".tmp"})
            FPaths.append(target + QLatin1String(suffix));
        for (const QString &path : FPaths) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
            file.write(contentOf(path));
            file.flush(); // the write would set the time again
            EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }
    }

    QStringList Damaged() const
    {
        QStringList damaged;
        for (const QString &path : FPaths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != contentOf(path))
                damaged.append(path);
        }
        return damaged;
    }

private:
    static QByteArray contentOf(const QString &path)
    {
        return "a user's own file: " + QFile::encodeName(path);
    }

    QStringList FPaths;
};
