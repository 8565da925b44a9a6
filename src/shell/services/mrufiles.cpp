/*
 * Holds the recent names in FFiles, newest first, and moves them to and from INI or plain text
 * files. Changes are built on a copy and handed to SetFiles, the one place that replaces the list
 * and emits FilesChanged. LoadStore and SaveStore wrap the INI functions with the handling of
 * damaged files; they share FInMemoryOnly, which LoadStore clears and MoveAside sets when the file
 * could not be put aside.
 */
#include "shell/services/mrufiles.h"

#include "framework/exception.h"
#include "shell/services/damagedfile.h"
#include "shell/services/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr qint64 MaxListBytes = 1024 * 1024;

bool hasLineBreak(const QString &s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

} // namespace

TMRUFiles::TMRUFiles(QObject *parent)
    : QObject(parent)
{}

qsizetype TMRUFiles::IndexOf(const QString &fileName) const
{
    for (qsizetype i = 0; i < FFiles.size(); ++i)
        if (FFiles[i].compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMRUFiles::SetFiles(const QStringList &files)
{
    // This comparison is case-sensitive, unlike the searches, so a name that returns in other
    // letter case still counts as a change and is announced.
    if (files == FFiles)
        return;
    FFiles = files;
    emit FilesChanged();
}

void TMRUFiles::SetMaxEntries(int value)
{
    // The lower bound of 1 also matters to Add, whose trimming loop would never end on an empty
    // list with a maximum of 0.
    value = std::clamp(value, 1, 255);
    if (value == FMaxEntries)
        return;
    FMaxEntries = value;
    SetFiles(FFiles.mid(0, FMaxEntries));
}

void TMRUFiles::Add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    QStringList files = FFiles;
    // The old spelling is taken out first, so adding a known name to a full list pushes no other
    // name off the end.
    for (qsizetype i = 0; i < files.size(); ++i)
        if (files[i].compare(fileName, Qt::CaseInsensitive) == 0) {
            files.removeAt(i);
            break;
        }
    // Makes room before the prepend: with a maximum of 9, a list of 9 is cut to 8 and ends at 9
    // again.
    while (files.size() >= FMaxEntries)
        files.removeLast();
    files.prepend(fileName);
    SetFiles(files);
}

void TMRUFiles::Remove(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    if (const qsizetype index = IndexOf(fileName); index >= 0) {
        QStringList files = FFiles;
        files.removeAt(index);
        SetFiles(files);
    }
}

void TMRUFiles::Rename(const QString &oldFileName, const QString &newFileName)
{
    if (oldFileName == newFileName)
        return;
    if (oldFileName.isEmpty()) {
        Add(newFileName);
    } else if (newFileName.isEmpty()) {
        Remove(oldFileName);
    } else if (const qsizetype index = IndexOf(oldFileName); index >= 0) {
        QStringList files = FFiles;
        files[index] = newFileName;
        SetFiles(files);
    }
}

void TMRUFiles::LoadFromIni(const QString &iniFileName, const QString &section)
{
    // Throws before the list is touched, so a failed load leaves the names as they were.
    const IniFile ini(iniFileName);
    QStringList files;
    auto contains = [&files](const QString &name) {
        return std::any_of(files.cbegin(), files.cend(), [&name](const QString &file) {
            return file.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    // Numbering must have no gaps: with File1 and File3 but no File2, only File1 is loaded. A
    // duplicate is skipped but still uses up its position.
    for (int position = 1; position <= FMaxEntries; ++position) {
        const QString value = ini.ReadString(section, FPrefix + QString::number(position));
        if (value.isEmpty())
            break;
        if (!contains(value))
            files.append(value);
    }
    SetFiles(files);
}

void TMRUFiles::SaveToIni(const QString &iniFileName, const QString &section) const
{
    // The existing file is read first so that its other sections can be written back.
    IniFile ini(iniFileName);
    WriteSection(ini, section);
}

void TMRUFiles::WriteSection(IniFile &ini, const QString &section) const
{
    // Without the erasure, a list that shrank from 5 names to 3 would leave the old File4 and
    // File5 to be loaded again.
    ini.EraseSection(section);
    // Counts only the names written, since a number skipped for an unwritable name would end the
    // next load early.
    int position = 0;
    for (const QString &file : FFiles)
        if (!hasLineBreak(file)) // an INI line cannot hold it
            ini.WriteString(section, FPrefix + QString::number(++position), file);
    ini.Save();
}

bool TMRUFiles::RenameDamagedFile(const QString &fileName, const QString &keptAs)
{
    return QFile::rename(fileName, keptAs);
}

bool TMRUFiles::MoveAside(const QString &fileName)
{
    // The rename is passed in as a callback so that an override of RenameDamagedFile takes effect.
    const bool moved =
        shell::SetDamagedFileAside(fileName, [this](const QString &from, const QString &to) {
            return RenameDamagedFile(from, to);
        });
    FInMemoryOnly = !moved;
    return moved;
}

void TMRUFiles::LoadStore(const QString &iniFileName, const QString &section)
{
    FInMemoryOnly = false;
    try {
        LoadFromIni(iniFileName, section);
    } catch (const Exception &) {
        // Only a file that is there and cannot be read fails to load.
        SetFiles({});
        // The result can be ignored because MoveAside records it in FInMemoryOnly, which SaveStore
        // checks.
        MoveAside(iniFileName);
    }
}

void TMRUFiles::SaveStore(const QString &iniFileName, const QString &section)
{
    if (FInMemoryOnly)
        return; // the user was told when the damaged file could not be set aside
    // Optional because the constructor may throw and has to be tried a second time after the
    // damaged file is moved.
    std::optional<IniFile> ini;
    try {
        ini.emplace(iniFileName);
    } catch (const Exception &) {
        // Damaged since it was read.
        if (!MoveAside(iniFileName))
            return;
        // An Exception from this second attempt is not caught and reaches the caller.
        ini.emplace(iniFileName);
    }
    WriteSection(*ini, section);
}

void TMRUFiles::LoadFromFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    QFile file(fileName);
    // The order counts: isFile() is tested before open(), so a folder or named pipe is refused
    // without being opened.
    if (!info.isFile() || info.size() > MaxListBytes || !file.open(QIODevice::ReadOnly))
        throw Exception(u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(fileName)));
    // The read is capped as well, since the file may have grown after its size was checked.
    const QByteArray bytes = file.read(MaxListBytes);
    QStringList files;
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            files.append(line);
    }
    SetFiles(files);
}

void TMRUFiles::SaveToFile(const QString &fileName) const
{
    QString text;
    // A name containing a line break would come back as two names, so it is left out.
    for (const QString &file : FFiles)
        if (!hasLineBreak(file))
            text += file + u"\r\n"_s;
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        throw Exception(u"A fájl nem írható: %1 (%2)"_s.arg(QDir::toNativeSeparators(fileName),
                                                            file.errorString()));
}

} // namespace shell

#include "moc_mrufiles.cpp"
