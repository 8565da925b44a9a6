/*
 * Exercises the memory of the folder last used in a file dialog, kept per dialog kind under a
 * string key. A scope object puts an in-memory store in place of the current one, and the free
 * functions then work on that store without being handed it. Real folders are made in temporary
 * directories, since a stored path is offered only while it names an existing folder.
 */
#include "framework/filedialogfolders.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

namespace {
namespace framework_filedialogfolders_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Kept by hand: a new kind has to be added here, as the key count is compared with this array and
// would not notice one missing.
const TFileDialogKind allKinds[] = {fdkMegnyitás,       fdkKérelem,    fdkSzerződésminta,
                                    fdkLétesítőOkirat,  fdkCégkivonat, fdkExport,
                                    fdkÜgyféladatbázis, fdkTanúsítvány};

// The store is declared before the scope, so it is built first and destroyed last; the other way
// round the scope would outlive the store it points to. Each test gets a fresh fixture.
class FileDialogFolders : public ::testing::Test
{
protected:
    TMemoryFileDialogFolders folders;
    TFileDialogFoldersScope scope{&folders};
    QTemporaryDir root;
};

} // namespace

TEST_F(FileDialogFolders, EachKindKeepsItsOwnFolder)
{
    QSet<QString> keys;
    for (TFileDialogKind kind : allKinds)
        keys.insert(FileDialogFolderKey(kind));
    EXPECT_EQ(keys.size(), qsizetype(std::size(allKinds)));

    ASSERT_TRUE(QDir(root.path()).mkpath(u"kérelmek"_s));
    ASSERT_TRUE(QDir(root.path()).mkpath(u"exportok"_s));
    const QString requests = root.filePath(u"kérelmek"_s);
    const QString exports = root.filePath(u"exportok"_s);
    RememberFileDialogChoice(fdkKérelem, requests + u"/kft.xml"_s);
    RememberFileDialogChoice(fdkExport, exports + u"/tagjegyzek.rtf"_s);
    // Read only after both choices are stored, so a kind that overwrote another's folder would
    // show. The other six still give an empty string.
    for (TFileDialogKind kind : allKinds) {
        SCOPED_TRACE(FileDialogFolderKey(kind).toStdString());
        const QString expected = kind == fdkKérelem  ? requests
                                 : kind == fdkExport ? exports
                                                     : QString();
        EXPECT_EQ(LastFileDialogFolder(kind), expected);
    }
    // Kept where the scope put them, under the kind's key.
    EXPECT_EQ(folders.Folder(FileDialogFolderKey(fdkKérelem)), requests);
}

TEST_F(FileDialogFolders, AFolderThatIsNoLongerThereIsNotOffered)
{
    ASSERT_TRUE(QDir(root.path()).mkpath(u"régi"_s));
    const QString file = root.filePath(u"fájl.txt"_s);
    const struct
    {
        const char *name;
        QString stored;
        QString offered;
    } cases[] = {
        {"an existing folder", root.filePath(u"régi"_s), root.filePath(u"régi"_s)},
        {"the same with a slash at its end", root.filePath(u"régi/"_s), root.filePath(u"régi"_s)},
        {"a deleted folder", root.filePath(u"törölt"_s), {}},
        {"a file, not a folder", file, {}},
        {"a relative path", u"régi"_s, {}},
        {"nothing stored", {}, {}},
    };
    // The file has to exist, or its row would be refused for being missing and say nothing about
    // files.
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
    touched.close();
    const QString working = QDir::currentPath();
    // The working directory belongs to the whole process, so it is put back after the loop; EXPECT
    // does not return early and skip that.
    QDir::setCurrent(root.path()); // where a relative "régi" would be found
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folders.SetFolder(FileDialogFolderKey(fdkCégkivonat), c.stored);
        EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), c.offered);
    }
    QDir::setCurrent(working);
}

TEST(FileDialogFoldersScope, PutsBackTheFoldersItReplaced)
{
    TMemoryFileDialogFolders outer;
    TMemoryFileDialogFolders inner;
    QTemporaryDir a;
    QTemporaryDir b;
    TFileDialogFoldersScope outerScope(&outer);
    {
        TFileDialogFoldersScope innerScope(&inner);
        RememberFileDialogChoice(fdkExport, a.filePath(u"x.rtf"_s));
    }
    // The inner write must not have reached the outer store, which is current again now.
    EXPECT_EQ(LastFileDialogFolder(fdkExport), QString());
    RememberFileDialogChoice(fdkExport, b.filePath(u"y.rtf"_s));
    EXPECT_EQ(inner.Folder(FileDialogFolderKey(fdkExport)), a.path());
    EXPECT_EQ(outer.Folder(FileDialogFolderKey(fdkExport)), b.path());
}

// A choice whose file was never written leaves the kind's folder as it was, none included; a
// kept one stays.
TEST_F(FileDialogFolders, AChoiceNotKeptLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(QDir(root.path()).mkpath(u"kivonatok"_s));
    ASSERT_TRUE(QDir(root.path()).mkpath(u"máshol"_s));
    const QString extracts = root.filePath(u"kivonatok"_s);
    const QString elsewhere = root.filePath(u"máshol"_s);
    const QString key = FileDialogFolderKey(fdkCégkivonat);
    for (const QString &before : {QString(), extracts}) {
        SCOPED_TRACE(before.toStdString());
        // Set anew on each pass, since the pass before ended with a kept choice.
        folders.SetFolder(key, before);
        {
            TFileDialogChoiceScope choice(fdkCégkivonat);
            RememberFileDialogChoice(fdkCégkivonat, elsewhere + u"/kivonat.xml"_s);
            EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), elsewhere); // while it is tried
        }
        // Read from the store itself, as LastFileDialogFolder also gives an empty string for a
        // stored folder that is gone.
        EXPECT_EQ(folders.Folder(key), before);
        {
            TFileDialogChoiceScope choice(fdkCégkivonat);
            RememberFileDialogChoice(fdkCégkivonat, elsewhere + u"/kivonat.xml"_s);
            choice.Keep();
        }
        EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), elsewhere);
    }
}

} // namespace framework_filedialogfolders_test
} // namespace
