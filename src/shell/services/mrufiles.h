#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace shell {

class IniFile;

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

    // The list kept in a file of the program's own, as the main window keeps it: read at the start
    // (LoadStore), written after every change (SaveStore). A file there that exists but cannot be
    // read (too large, a folder, a named pipe, not readable) is damaged: as with the program's
    // other stores it is set aside once, the user told, and the list goes on from empty (or, at
    // a save, with its own names). When it cannot be set aside, the list lives in memory for the
    // run and is never written over it. SaveStore throws Exception when the file cannot be
    // written.
    void LoadStore(const QString &iniFileName, const QString &section);
    void SaveStore(const QString &iniFileName, const QString &section);
    // A damaged file could not be set aside: SaveStore writes nothing.
    bool InMemoryOnly() const { return FInMemoryOnly; }

signals:
    void FilesChanged();

protected:
    // Renames a damaged file to keep it; false when it cannot (tests make it fail).
    virtual bool RenameDamagedFile(const QString &fileName, const QString &keptAs);

private:
    bool MoveAside(const QString &fileName);
    void WriteSection(IniFile &ini, const QString &section) const;
    qsizetype IndexOf(const QString &fileName) const; // case-blind, -1 when absent
    void SetFiles(const QStringList &files);

    QStringList FFiles;
    int FMaxEntries = 9;
    QString FPrefix = QStringLiteral("File");
    bool FInMemoryOnly = false;
};

} // namespace shell
