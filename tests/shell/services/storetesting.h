#pragma once

// Helpers of the shell store tests: a private common data folder and working folder per test,
// and reading and writing enciphered store files.

#include "framework/cipher.h"
#include "support/textprinting.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Points QUINTARO_CONFIG_DIR at a fresh folder and makes a fresh folder the working folder (the
// settings store deletes a debugging file there); both are put back when it goes.
class StoreFolders
{
public:
    StoreFolders()
        : FOldConfig(qgetenv("QUINTARO_CONFIG_DIR"))
        , FOldWorking(QDir::currentPath())
    {
        QDir(FRoot.path()).mkpath(QStringLiteral("common"));
        QDir(FRoot.path()).mkpath(QStringLiteral("work"));
        QDir(FRoot.path()).mkpath(QStringLiteral("program"));
        qputenv("QUINTARO_CONFIG_DIR", QFile::encodeName(common()));
        QDir::setCurrent(work());
    }
    ~StoreFolders()
    {
        QDir::setCurrent(FOldWorking);
        qputenv("QUINTARO_CONFIG_DIR", FOldConfig);
    }
    StoreFolders(const StoreFolders &) = delete;
    StoreFolders &operator=(const StoreFolders &) = delete;

    QString root() const { return FRoot.path() + QLatin1Char('/'); }
    QString common() const { return root() + QStringLiteral("common/"); }
    QString work() const { return root() + QStringLiteral("work/"); }
    QString program() const { return root() + QStringLiteral("program/"); }
    QString config() const { return common() + QStringLiteral("Ilmo/Quintaro/4.0/"); }
    QString update() const { return common() + QStringLiteral("Ilmo/Quintaro/Update/"); }
    QString settingsFile() const { return config() + QStringLiteral("Quintaro.dat"); }
    QString clientBaseFile() const { return config() + QStringLiteral("Cb.dat"); }

private:
    QTemporaryDir FRoot;
    QByteArray FOldConfig;
    QString FOldWorking;
};

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes XML text enciphered, as the stores do.
inline void writeStore(const QString &path, const QString &xml)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    EncryptStringToFile(xml, path);
}

// The root element's XML text of an enciphered store file.
inline QString storeXml(const QString &path)
{
    return DecryptXMLFile(path)->documentElement().xml();
}

// Files in folder whose names match the pattern.
inline QStringList filesLike(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
}

// XML text with every empty element written "<X/>": an element given an empty text and one
// without children mean the same to the stores.
inline QString normalized(QString xml)
{
    static const QRegularExpression empty(QStringLiteral("<([^<>/\\s]+)></\\1>"));
    return xml.replace(empty, QStringLiteral("<\\1/>"));
}
