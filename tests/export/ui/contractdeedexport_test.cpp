/*
 * Runs the contract deed export through three outcomes on one filled contract: a deed written and
 * opened, a save that fails, and a form that has no deed. The recording sink answers for the save
 * dialog and notes what would be opened, so each run gets a sink of its own. The message recorder
 * is shared by all three runs, so its counts add up from one to the next.
 */
#include "export/ui/contractdeedexport.h"

#include "export/contractdeedtesting.h"
#include "export/recordingsink.h"
#include "support/recordingmessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace export_ui_contractdeedexport_test {

using namespace Qt::Literals::StringLiterals;

TEST(RunContractDeedExport, WritesOpensAndShowsFailures)
{
    QTemporaryDir dir;
    QWidget window;
    DeedFixture f(kySZMKft);
    FillKft(f);
    RecordingMessages messages;

    RecordingSink written(dir.filePath(u"okirat.rtf"_s));
    EXPECT_TRUE(RunContractDeedExport(*f.m, kySZMKft, nullptr, &window, &written));
    EXPECT_EQ(written.Opened, QStringList{written.FileName});
    EXPECT_TRUE(QFile::exists(written.FileName));

    // A folder that does not exist: the error is shown, nothing is opened, nothing leaves.
    RecordingSink failing(dir.filePath(u"nincs/okirat.rtf"_s));
    EXPECT_FALSE(RunContractDeedExport(*f.m, kySZMKft, nullptr, &window, &failing));
    EXPECT_TRUE(failing.Opened.isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_TRUE(messages.last().text.startsWith(u"A dokumentum nem menthető: "_s));

    // A form without a deed: no dialog, no message.
    RecordingSink none(dir.filePath(u"kkt.rtf"_s));
    EXPECT_FALSE(RunContractDeedExport(*f.m, kySZMKkt, nullptr, &window, &none));
    EXPECT_EQ(none.Asked, 0);
    // Still the one message of the failed save above, so this run added none.
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace export_ui_contractdeedexport_test
} // namespace
