/*
 * Checks the recent-file list: its order in memory, its trip through INI and plain text files, and
 * what happens to a list file that cannot be read. Names go in oldest first and Files() gives them
 * newest first, so expected lists run opposite to the order of adding. The damage tests go through
 * LoadStore and SaveStore, which set a damaged file aside and tell the user, and then read the
 * list again with a second object to see what really reached the disk. RecordingMessages is
 * created before the list in those tests, so that messages can be counted from the first load on.
 */
#include "shell/services/mrufiles.h"

#include "shell/services/storetesting.h"
#include "support/recordingmessages.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace shell_services_mrufiles_test {

using namespace Qt::Literals::StringLiterals;
using shell::TMRUFiles;

namespace {

// Both ends are included: names(2, 9) gives the eight names /d/f2.xml to /d/f9.xml. A from above
// to gives an empty list.
QStringList names(int from, int to)
{
    QStringList result;
    for (int i = from; i <= to; ++i)
        result.append(u"/d/f%1.xml"_s.arg(i));
    return result;
}

// Turns the order of adding into the order Files() reports.
QStringList reversed(const QStringList &list)
{
    return QStringList(list.crbegin(), list.crend());
}

// The last name of the list ends up on top, because Add puts each new name first.
void fill(TMRUFiles &files, const QStringList &oldestFirst)
{
    for (const QString &name : oldestFirst)
        files.Add(name);
}

// The list of a program whose damaged list file cannot be moved aside.
class StuckFiles : public TMRUFiles
{
protected:
    // Answers as a failed move would, without touching the disk, so the tests need no folder with
    // special permissions to reach this branch.
    bool RenameDamagedFile(const QString &, const QString &) override { return false; }
};

// What the configuration folder holds beside the list, of every kind of entry.
QStringList keptAside(const QString &folder)
{
    // A damaged entry keeps its kind when it is moved, so a plain file listing would miss some.
    // AllEntries covers files and folders, and System is needed for named pipes and for links that
    // lead nowhere.
    return QDir(folder).entryList({u"QuintaroMRU.serult-*.ini"_s},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

// Each case starts from a fresh list filled from start, runs one action and compares the whole
// list, so a wrong order fails as well as a wrong name. The tenth-name case rests on a default
// maximum of nine: f1 is the oldest of f1 to f9 and drops out when new.xml arrives.
TEST(TMRUFiles, ListOperations)
{
    struct Case
    {
        const char *name;
        QStringList start; // added oldest first
        std::function<void(TMRUFiles &)> action;
        QStringList expected;
    };
    const Case cases[] = {
        {"a name in other case moves to the top in the new case",
         {u"/d/A.xml"_s, u"/d/B.xml"_s},
         [](TMRUFiles &f) { f.Add(u"/D/a.XML"_s); },
         {u"/D/a.XML"_s, u"/d/B.xml"_s}},
        {"an empty name is ignored",
         {u"/d/A.xml"_s},
         [](TMRUFiles &f) { f.Add(QString()); },
         {u"/d/A.xml"_s}},
        {"a tenth name drops the oldest", names(1, 9), [](TMRUFiles &f) { f.Add(u"/d/new.xml"_s); },
         QStringList{u"/d/new.xml"_s} + reversed(names(2, 9))},
        {"lowering the maximum from 9 to 3 keeps the newest three",
         names(1, 9),
         [](TMRUFiles &f) { f.SetMaxEntries(3); },
         {u"/d/f9.xml"_s, u"/d/f8.xml"_s, u"/d/f7.xml"_s}},
        {"remove is case-blind",
         {u"/d/A.xml"_s, u"/d/B.xml"_s},
         [](TMRUFiles &f) { f.Remove(u"/D/b.xml"_s); },
         {u"/d/A.xml"_s}},
        {"rename in place",
         {u"/d/A.xml"_s, u"/d/B.xml"_s, u"/d/C.xml"_s},
         [](TMRUFiles &f) { f.Rename(u"/d/b.XML"_s, u"/d/X.xml"_s); },
         {u"/d/C.xml"_s, u"/d/X.xml"_s, u"/d/A.xml"_s}},
        {"rename from nothing adds",
         {u"/d/A.xml"_s},
         [](TMRUFiles &f) { f.Rename({}, u"/d/X.xml"_s); },
         {u"/d/X.xml"_s, u"/d/A.xml"_s}},
        {"rename to nothing removes",
         {u"/d/A.xml"_s},
         [](TMRUFiles &f) { f.Rename(u"/d/A.xml"_s, {}); },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMRUFiles files;
        fill(files, c.start);
        c.action(files);
        EXPECT_EQ(files.Files(), c.expected);
    }
}

TEST(TMRUFiles, IniLoadingStopsAtTheFirstGap)
{
    StoreFolders folders;
    // The file below has no File3, so File4 is not reached and two names remain. It also holds a
    // File1 in another section, which must not be taken, and a key written file2, which must still
    // match.
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    // Blanks around a value are the line's layout, not part of the name.
    writeBytes(ini, "[Other]\r\nFile1=/x/other.xml\r\n[MRU]\r\nFile1 = /d/a.xml \r\n"
                    "file2=\t/d/b.xml\r\nFile4=/d/d.xml\r\n");
    TMRUFiles files;
    QSignalSpy changed(&files, &TMRUFiles::FilesChanged);
    files.LoadFromIni(ini, u"MRU"_s);
    EXPECT_EQ(files.Files(), (QStringList{u"/d/a.xml"_s, u"/d/b.xml"_s}));
    // Two names were loaded but one signal came: a load reports the list as a whole, not name by
    // name.
    EXPECT_EQ(changed.size(), 1);

    // A file that does not exist is simply an empty list.
    TMRUFiles empty;
    empty.LoadFromIni(folders.config() + u"missing.ini"_s, u"MRU"_s);
    EXPECT_TRUE(empty.Files().isEmpty());
}

TEST(TMRUFiles, IniRoundTripKeepsOddNamesAndOtherSections)
{
    StoreFolders folders;
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    writeBytes(ini, "[Other]\r\nKey=kept\r\n[MRU]\r\nFile1=/old.xml\r\nFile2=/older.xml\r\n");
    // Characters with a meaning in INI files (equals sign, semicolon, brackets), a comma, an
    // ampersand and accented letters must all come back unchanged.
    const QStringList odd{u"/d/Kovács & Társa, Bt.xml"_s, u"/d/a=b;c [x].xml"_s,
                          u"/d/árvíztűrő tükörfúrógép.xml"_s};
    TMRUFiles files;
    fill(files, odd);
    files.SaveToIni(ini, u"MRU"_s);
    EXPECT_TRUE(filesLike(folders.config(), u"QuintaroMRU.ini.*"_s).isEmpty()); // no temporary left

    TMRUFiles loaded;
    loaded.LoadFromIni(ini, u"MRU"_s);
    // The names were added in the order of odd, so the last one is File1 in the file and the first
    // after loading.
    EXPECT_EQ(loaded.Files(), reversed(odd));
    const QString text = QString::fromUtf8(fileBytes(ini));
    EXPECT_TRUE(text.contains(u"[Other]\r\nKey=kept\r\n"_s));
    // The old File2 entry must be gone: saving replaces the names of the section while the text of
    // [Other] stays as it was.
    EXPECT_FALSE(text.contains(u"older"_s));

    // The plain text form must keep the same names in the same order as the INI form.
    const QString plain = folders.config() + u"mru.txt"_s;
    loaded.SaveToFile(plain);
    TMRUFiles fromPlain;
    fromPlain.LoadFromFile(plain);
    EXPECT_EQ(fromPlain.Files(), loaded.Files());
}

// A list file that exists but cannot be read is set aside once, with one message, as the
// program's other stores are: the list starts empty, and every later save writes a new file
// without a word. Each kind of damage the reading refuses.
TEST(TMRUFiles, ADamagedListFileIsSetAsideOnce)
{
    // Damage creates the bad entry at the list's path. The check is run on the entry found after
    // loading, to prove that the damaged thing itself was moved and not replaced by something new.
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> damage;
        std::function<bool(const QString &)> isTheDamagedOne;
    };
    // A list rather than an array, because the last case is appended only when the user is not
    // root.
    QList<Case> cases{
        {"over a megabyte",
         [](const QString &ini) {
             // The section and its first name are well formed, so the size alone makes the file
             // refused: 1,048,576 semicolons plus the two lines before them exceed the megabyte.
             writeBytes(ini, "[MRU]\r\nFile1=/d/a.xml\r\n" + QByteArray(1024 * 1024, ';'));
         },
         [](const QString &kept) { return QFileInfo(kept).size() > 1024 * 1024; }},
        {"a folder", [](const QString &ini) { ASSERT_TRUE(QDir().mkpath(ini)); },
         [](const QString &kept) { return QFileInfo(kept).isDir(); }},
        {"a named pipe",
         [](const QString &ini) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).absolutePath()));
             // Opening a pipe for reading normally blocks until a writer comes, so a load that
             // opened it like a file would hang here.
             ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
         },
         [](const QString &kept) {
             struct stat info
             {};
             // lstat looks at the entry itself and does not open it, so the check cannot block on
             // the pipe.
             return ::lstat(QFile::encodeName(kept).constData(), &info) == 0 &&
                    S_ISFIFO(info.st_mode);
         }},
        {"a link that never ends in a file",
         [](const QString &ini) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).absolutePath()));
             // The link points at itself. A check for existence that follows links finds nothing
             // here, yet the name is taken.
             ASSERT_TRUE(QFile::link(ini, ini));
         },
         [](const QString &kept) { return QFileInfo(kept).isSymLink(); }},
    };
    if (::geteuid() != 0) // permissions do not stop root
        cases.append({"not readable",
                      [](const QString &ini) {
                          writeBytes(ini, "[MRU]\r\nFile1=/d/a.xml\r\n");
                          // Write permission alone remains, so reading fails. Moving the file
                          // still works, since a rename depends on the folder's permissions.
                          ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::WriteOwner));
                      },
                      [](const QString &kept) { return QFileInfo(kept).isFile(); }});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
        // An ASSERT inside the lambda leaves just the lambda; this wrapper ends the test too when
        // the damage could not be made.
        ASSERT_NO_FATAL_FAILURE(c.damage(ini));
        RecordingMessages messages;
        TMRUFiles files;
        // Present before the load, so the empty list below shows that loading drops earlier names
        // even when the file is refused.
        files.Add(u"/d/régi.xml"_s);
        files.LoadStore(ini, u"MRU"_s);
        EXPECT_TRUE(files.Files().isEmpty());
        EXPECT_FALSE(files.InMemoryOnly());
        const QStringList kept = keptAside(folders.config());
        // Fatal, because the lines below index kept[0].
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(c.isTheDamagedOne(folders.config() + kept[0]));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Warning);
        EXPECT_TRUE(messages.last().text.contains(kept[0])) << messages.last().text.toStdString();

        // Opened and saved files: the list is written, and nothing more is said.
        for (const QString &name : {u"/d/a.xml"_s, u"/d/b.xml"_s, u"/d/c.xml"_s}) {
            files.Add(name);
            files.SaveStore(ini, u"MRU"_s);
        }
        EXPECT_EQ(messages.shown.size(), 1);
        // The same single entry as before the saves: none of them set anything aside again.
        EXPECT_EQ(keptAside(folders.config()), kept);
        TMRUFiles reread;
        reread.LoadStore(ini, u"MRU"_s);
        EXPECT_EQ(reread.Files(), (QStringList{u"/d/c.xml"_s, u"/d/b.xml"_s, u"/d/a.xml"_s}));
        EXPECT_EQ(messages.shown.size(), 1);
    }
}

// A list file damaged after the start (another program wrote a folder there) is set aside at the
// next save, once, and the list keeps its names.
TEST(TMRUFiles, AListFileDamagedWhileRunningIsSetAsideAtTheSave)
{
    StoreFolders folders;
    ASSERT_TRUE(QDir().mkpath(folders.config()));
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    RecordingMessages messages;
    TMRUFiles files;
    files.LoadStore(ini, u"MRU"_s);
    files.Add(u"/d/a.xml"_s);
    files.SaveStore(ini, u"MRU"_s);
    // Swaps the sound list file for a folder of the same name, behind the back of the running
    // list.
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkpath(ini));
    files.Add(u"/d/b.xml"_s);
    files.SaveStore(ini, u"MRU"_s);
    // The save before this one moved the folder away and wrote a file, so this one finds a sound
    // file and stays silent.
    files.SaveStore(ini, u"MRU"_s);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Warning);
    EXPECT_EQ(keptAside(folders.config()).size(), 1);
    TMRUFiles reread;
    reread.LoadFromIni(ini, u"MRU"_s);
    EXPECT_EQ(reread.Files(), (QStringList{u"/d/b.xml"_s, u"/d/a.xml"_s}));
}

// A damaged list file that cannot be moved aside is never written over: one message says that
// the list is not kept in this run, and the saves after it are silent.
TEST(TMRUFiles, ADamagedListFileThatCannotBeMovedIsNeverOverwritten)
{
    StoreFolders folders;
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    // Kept in a variable so that the file can be compared byte for byte at the end.
    const QByteArray damaged = "[MRU]\r\nFile1=/d/a.xml\r\n" + QByteArray(1024 * 1024, ';');
    writeBytes(ini, damaged);
    RecordingMessages messages;
    StuckFiles files;
    files.LoadStore(ini, u"MRU"_s);
    EXPECT_TRUE(files.InMemoryOnly());
    ASSERT_EQ(messages.shown.size(), 1);
    // An error here, where a successful move gives a warning: the names will be lost when the
    // program ends.
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_TRUE(messages.last().text.contains(u"nem lehetett félretenni"_s));
    files.Add(u"/d/b.xml"_s);
    files.SaveStore(ini, u"MRU"_s);
    files.SaveStore(ini, u"MRU"_s);
    // The list goes on working in memory, and nothing from the damaged file, such as /d/a.xml, has
    // slipped into it.
    EXPECT_EQ(files.Files(), QStringList{u"/d/b.xml"_s});
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(fileBytes(ini), damaged);
}

} // namespace shell_services_mrufiles_test
} // namespace
