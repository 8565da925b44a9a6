/*
 * Runs the founding deed export with a target that can be written, with a folder that refuses new
 * files, and with a document type that has no deed. The failing write is a real one: LockedFolder
 * locks the folder around the call, and the test then reads the older deed back to see that it
 * survived.
 */
#include "export/ui/foundingdeedexport.h"

#include "export/foundingdeedtesting.h"
#include "export/recordingsink.h"
#include "support/recordingmessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace export_ui_foundingdeedexport_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;

namespace {

// Tries a real file, as permission bits alone do not tell what root may do. A file named probe
// already in the folder would be emptied and removed.
bool canCreateIn(const QString &folder)
{
    QFile probe(folder + u"/probe"_s);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// A folder that refuses new files while it lives: read-only, and immutable where permissions do
// not bind (root). Unlocked again at the end.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path)
        : FPath(path)
    {
        // The execute bit stays, since without it the files inside the folder could not be reached
        // by path.
        QFile::setPermissions(FPath, QFile::ReadOwner | QFile::ExeOwner);
        if (canCreateIn(FPath) && !QStandardPaths::findExecutable(u"chattr"_s).isEmpty())
            QProcess::execute(u"chattr"_s, {u"+i"_s, FPath});
        // Probed again instead of trusting the steps above, because chattr may be missing or
        // refused. Callers must look at this flag before they expect a write to fail.
        Locked = !canCreateIn(FPath);
    }
    ~LockedFolder()
    {
        // Has to come before the permissions are put back: an immutable folder refuses that change
        // too. Clearing a flag that was never set does no harm.
        if (!QStandardPaths::findExecutable(u"chattr"_s).isEmpty())
            QProcess::execute(u"chattr"_s, {u"-i"_s, FPath});
        QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Locked = false;

private:
    QString FPath;
};

} // namespace

TEST(RunFoundingDeedExport, WritesOpensOrShowsOneError)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + u"/deed.rtf"_s;

    RecordingSink save(target);
    EXPECT_TRUE(RunFoundingDeedExport(kft.Root(), nullptr, &save));
    EXPECT_EQ(save.Opened, QStringList{target});
    EXPECT_TRUE(messages.shown.isEmpty());

    // A failing write: one error, nothing opened, the old file as it was.
    QFile old(target);
    // Replaces the deed of the first run with a known text, to be compared after the failed write.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old deed");
    old.close();
    {
        // The block ends the lock before the temporary folder is removed, which a locked folder
        // would prevent. The destructor also runs when the test is skipped from inside.
        LockedFolder locked(folder);
        if (!locked.Locked)
            GTEST_SKIP() << "this system cannot make a folder refuse new files";
        RecordingSink failing(target);
        EXPECT_FALSE(RunFoundingDeedExport(kft.Root(), nullptr, &failing));
        EXPECT_EQ(failing.Asked, 1);
        EXPECT_TRUE(failing.Opened.isEmpty());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(messages.last().text.startsWith(u"A dokumentum nem menthető: "_s + target))
            << messages.last().text.toStdString();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old deed"));
}

TEST(RunFoundingDeedExport, OtherTypesAskNothing)
{
    RecordingMessages messages;
    founding::TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotZrtAlapszabály));
    // This path is never used: the export returns before it asks the sink for a name.
    RecordingSink sink(u"/nowhere/deed.rtf"_s);
    EXPECT_FALSE(RunFoundingDeedExport(*document.LétesítőOkirat(), nullptr, &sink));
    EXPECT_EQ(sink.Asked, 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace export_ui_foundingdeedexport_test
} // namespace
