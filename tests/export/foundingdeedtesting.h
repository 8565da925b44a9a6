#pragma once

// Founding documents opened from the fixtures the way the editor opens them, and the deed's
// lines cut into chapters, for the deed-export tests.

#include "export/foundingdeed.h"

#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"

#include "framework/kydocument.h"
#include "framework/verstring.h"
#include "support/textprinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#ifndef QUINTARO_EXPORT_PRINTTO // shared by the export tests' helpers
#define QUINTARO_EXPORT_PRINTTO
#endif

namespace deedtesting {

using namespace Qt::Literals::StringLiterals;

// A fixture of tests/fixtures/founding opened through the document service; the fixture's
// version and time placeholders are filled in first.
struct OpenedFixture
{
    QTemporaryDir dir;
    founding::TFoundingDocument document;
    QString path;

    // replacements: texts of the file replaced before it is opened.
    explicit OpenedFixture(const QString &name,
                           const QList<std::pair<QString, QString>> &replacements = {})
    {
        QFile source(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/"_s + name);
        if (!source.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "missing fixture " << name.toStdString();
            return;
        }
        QString text = QString::fromUtf8(source.readAll());
        text.replace(u"VERSION"_s, GetProgramVersion());
        text.replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
        for (const auto &[from, to] : replacements)
            text.replace(from, to);
        path = dir.filePath(name);
        QFile target(path);
        if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0) {
            ADD_FAILURE() << "cannot write " << path.toStdString();
            return;
        }
        target.close();
        EXPECT_TRUE(document.OpenFile(path)) << name.toStdString();
    }
    const founding::TLétesítőOkirat &Root() const { return *document.LétesítőOkirat(); }
    QString Canonical() const { return document.kyDocument()->XMLDocument()->toString(); }
};

// The heading line of a chapter, as the deed writes it (headings are ASCII apart from the
// escapes the tests spell out).
inline bool isHeading(const QString &line)
{
    return line.startsWith(u"\\pard\\widctlpar\\keepn\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s);
}

// The lines after the heading that starts with the chapter's number ("VII."), up to the next
// heading or to the lone "\par" that ends the last chapter.
inline QStringList chapter(const QStringList &lines, const QString &number)
{
    const QString start =
        u"\\pard\\widctlpar\\keepn\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s + number + u' ';
    QStringList out;
    bool inside = false;
    for (const QString &line : lines) {
        if (isHeading(line)) {
            if (inside)
                break;
            inside = line.startsWith(start);
            continue;
        }
        if (inside && line == u"\\par"_s)
            break;
        if (inside)
            out << line;
    }
    return out;
}

} // namespace deedtesting
