#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// A small INI file: "[Section]" headers and "Key=Value" lines, UTF-8. Section and key names are
// compared case-blind, as the platform's INI routines do; a value is everything after the first
// '=' of its line, so names with commas, '&' or '=' come back as they were written. Lines the
// reader does not understand (comments) are kept.
class IniFile
{
public:
    // Reads the file; a missing file reads as empty. Throws Exception for a file that is not a
    // regular file, is unreasonably large or cannot be read.
    explicit IniFile(const QString &fileName);

    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    void EraseSection(const QString &section);
    // Writes the whole file atomically (a temporary file renamed over the old one). Throws
    // Exception when it cannot; the old file is then unchanged.
    void Save() const;

private:
    struct Section
    {
        QString name;      // "" for the lines before the first header
        QStringList lines; // without the header
    };
    Section *FindSection(const QString &name);
    const Section *FindSection(const QString &name) const;

    QString FFileName;
    QList<Section> FSections;
};

} // namespace shell
