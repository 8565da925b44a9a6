#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A stand-in "xdg-open" in its own folder, put first on PATH while it lives: it writes its
// argument to opened.txt, then runs body (an exit status, a sleep, a signal).
class FakeOpener
{
public:
    explicit FakeOpener(const QByteArray &body)
        : FOldPath(qgetenv("PATH"))
    {
        EXPECT_TRUE(FFolder.isValid());
        QFile script(FFolder.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n" +
                     body + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        qputenv("PATH", FFolder.path().toLocal8Bit() + ':' + FOldPath);
    }
    ~FakeOpener() { qputenv("PATH", FOldPath); }
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    QString Folder() const { return FFolder.path(); }
    QStringList Opened() const
    {
        QFile file(FFolder.filePath(QStringLiteral("opened.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir FFolder;
    QByteArray FOldPath;
};
