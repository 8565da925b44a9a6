#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

#include "framework/verstring.h"

#include <gtest/gtest.h>

// The bytes of a file as a test finds it; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes to the file at path, replacing what it held; a failed open fails the test.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
}

// Writes a file of a test's own into dir and returns its path; a failed write fails the test.
inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// The path of a fixture of the fixtures' folder (name relative to it).
inline QString fixturePath(const QString &name)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR) + u'/' + name;
}

// The bytes of a fixture of the fixtures' folder (name relative to it) with the version
// placeholders ("@VERSION3@", "@VERSION@") filled in; a fixture that cannot be read fails the test.
inline QByteArray fixtureBytes(const QString &name)
{
    QFile source(QStringLiteral(QUINTARO_FIXTURES_DIR) + u'/' + name);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
    QByteArray text = source.readAll();
    text.replace("@VERSION3@", GetProgramVersion3().toUtf8())
        .replace("@VERSION@", GetProgramVersion().toUtf8());
    return text;
}

// A smoke-test fixture with its placeholders filled in and its value old replaced by one of the
// length (in UTF-16 units: letters outside ASCII and one character outside the BMP), written to
// the folder: its path.
inline QString withLongValue(const QString &folder, const QString &fixture, const QByteArray &old,
                             qsizetype length)
{
    QByteArray text = fixtureBytes(QStringLiteral("smoke/") + fixture);
    const qsizetype at = text.indexOf(old);
    EXPECT_GE(at, 0);
    text.replace(at, old.size(), (QStringLiteral(u"😀") + QString(length - 2, u'ő')).toUtf8());
    const QString path = folder + u'/' + fixture;
    QFile target(path);
    EXPECT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    target.write(text);
    return path;
}

// A fixture of the fixtures' folder (name relative to it) with the version placeholders
// ("@VERSION3@", "@VERSION@") and any further pairs filled in, written into dir under its path
// with '-' for '/': the copy's path. A fixture that cannot be read or written fails the test.
inline QString stampedFixture(const QTemporaryDir &dir, const QString &name,
                              std::initializer_list<std::pair<QString, QString>> more = {})
{
    QString text = QString::fromUtf8(fixtureBytes(name));
    for (const auto &[placeholder, value] : more)
        text.replace(placeholder, value);
    return writeFile(dir, QString(name).replace(u'/', u'-'), text.toUtf8());
}
