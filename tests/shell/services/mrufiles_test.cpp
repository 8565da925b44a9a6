#include "shell/services/mrufiles.h"

#include "shell/services/storetesting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using shell::TMRUFiles;

namespace {

QStringList names(int from, int to)
{
    QStringList result;
    for (int i = from; i <= to; ++i)
        result.append(u"/d/f%1.xml"_s.arg(i));
    return result;
}

QStringList reversed(const QStringList &list)
{
    return QStringList(list.crbegin(), list.crend());
}

void fill(TMRUFiles &files, const QStringList &oldestFirst)
{
    for (const QString &name : oldestFirst)
        files.Add(name);
}

} // namespace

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
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    // Blanks around a value are the line's layout, not part of the name.
    writeBytes(ini, "[Other]\r\nFile1=/x/other.xml\r\n[MRU]\r\nFile1 = /d/a.xml \r\n"
                    "file2=\t/d/b.xml\r\nFile4=/d/d.xml\r\n");
    TMRUFiles files;
    QSignalSpy changed(&files, &TMRUFiles::FilesChanged);
    files.LoadFromIni(ini, u"MRU"_s);
    EXPECT_EQ(files.Files(), (QStringList{u"/d/a.xml"_s, u"/d/b.xml"_s}));
    EXPECT_EQ(changed.size(), 1);

    TMRUFiles empty;
    empty.LoadFromIni(folders.config() + u"missing.ini"_s, u"MRU"_s);
    EXPECT_TRUE(empty.Files().isEmpty());
}

TEST(TMRUFiles, IniRoundTripKeepsOddNamesAndOtherSections)
{
    StoreFolders folders;
    const QString ini = folders.config() + u"QuintaroMRU.ini"_s;
    writeBytes(ini, "[Other]\r\nKey=kept\r\n[MRU]\r\nFile1=/old.xml\r\nFile2=/older.xml\r\n");
    const QStringList odd{u"/d/Kovács & Társa, Bt.xml"_s, u"/d/a=b;c [x].xml"_s,
                          u"/d/árvíztűrő tükörfúrógép.xml"_s};
    TMRUFiles files;
    fill(files, odd);
    files.SaveToIni(ini, u"MRU"_s);
    EXPECT_TRUE(filesLike(folders.config(), u"QuintaroMRU.ini.*"_s).isEmpty()); // no temporary left

    TMRUFiles loaded;
    loaded.LoadFromIni(ini, u"MRU"_s);
    EXPECT_EQ(loaded.Files(), reversed(odd));
    const QString text = QString::fromUtf8(fileBytes(ini));
    EXPECT_TRUE(text.contains(u"[Other]\r\nKey=kept\r\n"_s));
    EXPECT_FALSE(text.contains(u"older"_s));

    const QString plain = folders.config() + u"mru.txt"_s;
    loaded.SaveToFile(plain);
    TMRUFiles fromPlain;
    fromPlain.LoadFromFile(plain);
    EXPECT_EQ(fromPlain.Files(), loaded.Files());
}
