#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace shell {

// The most recently used file names, most recent first, kept in an INI file (or a plain list of
// lines). Names are compared case-blind: a name comes back to the top in the letter case of the
// newest call and is never held twice. The menu that mirrors the list lives in the shell's user
// interface (shell/ui/mrumenu.h) and follows FilesChanged.
class TMRUFiles : public QObject
{
    Q_OBJECT
public:
    explicit TMRUFiles(QObject *parent = nullptr);

    const QStringList &Files() const { return FFiles; }
    int MaxEntries() const { return FMaxEntries; }
    // 1 to 255; a lower maximum drops the oldest names.
    void SetMaxEntries(int value);
    QString Prefix() const { return FPrefix; }
    void SetPrefix(const QString &value) { FPrefix = value; }

    void Add(const QString &fileName); // empty names are ignored
    void Remove(const QString &fileName);
    // Replaces the old name in place; an empty old name adds, an empty new one removes.
    void Rename(const QString &oldFileName, const QString &newFileName);

    // Reads Prefix + 1 ... Prefix + MaxEntries of the section, stopping at the first empty one.
    // A missing file gives an empty list; an unreadable one throws Exception and leaves the list.
    void LoadFromIni(const QString &iniFileName, const QString &section);
    // Replaces the section with the list, atomically; other sections stay. Throws Exception when
    // the file cannot be written.
    void SaveToIni(const QString &iniFileName, const QString &section) const;
    // The list as plain lines, one name a line.
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName) const;

signals:
    void FilesChanged();

private:
    qsizetype IndexOf(const QString &fileName) const; // case-blind, -1 when absent
    void SetFiles(const QStringList &files);

    QStringList FFiles;
    int FMaxEntries = 9;
    QString FPrefix = QStringLiteral("File");
};

} // namespace shell
