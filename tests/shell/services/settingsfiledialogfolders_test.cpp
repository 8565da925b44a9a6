#include "shell/services/settingsfiledialogfolders.h"

#include "framework/docutils.h"
#include "shell/services/storedsettings.h"
#include "shell/services/storetesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {
namespace shell_services_settingsfiledialogfolders_test {

using namespace Qt::Literals::StringLiterals;
using shell::GlobalSettings;
using shell::StoredSettings;

namespace {

class SettingsFileDialogFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        ASSERT_TRUE(QDir().mkpath(exports));
    }
    void TearDown() override { shell::ResetGlobalSettings(); }
    // The option as a fresh start of the program reads it from the file.
    static QString Stored(TFileDialogKind kind)
    {
        StoredSettings reread;
        reread.Load();
        return FindChildElement(reread.ProgramBeállításai(), FileDialogFolderKey(kind)).peekText();
    }

    StoreFolders folders;
    RecordingMessages messages;
    const QString exports = QDir::cleanPath(folders.root() + u"exportok"_s);
    shell::TSettingsFileDialogFolders store;
    TFileDialogFoldersScope scope{&store};
};

} // namespace

// A choice is written to the settings file at once, under its kind; reading a kind's folder
// writes nothing.
TEST_F(SettingsFileDialogFolders, AChoiceIsWrittenToTheSettingsUnderItsKind)
{
    GlobalSettings().Load();
    const QString before = storeXml(folders.settingsFile());
    EXPECT_EQ(LastFileDialogFolder(fdkExport), QString());
    GlobalSettings().SaveIfChanged();
    EXPECT_EQ(storeXml(folders.settingsFile()), before);
    EXPECT_TRUE(
        FindChildElement(GlobalSettings().ProgramBeállításai(), FileDialogFolderKey(fdkExport))
            .isNull());

    RememberFileDialogChoice(fdkExport, exports + u"/tagjegyzek.rtf"_s);
    EXPECT_EQ(Stored(fdkExport), exports);
    EXPECT_EQ(Stored(fdkKérelem), QString());
    EXPECT_EQ(LastFileDialogFolder(fdkExport), exports);
    EXPECT_EQ(LastFileDialogFolder(fdkKérelem), QString());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Settings that cannot be written keep the folder for the run, without a message after the file
// dialog; settings not loaded keep it for the run and write nothing.
TEST_F(SettingsFileDialogFolders, UnwritableOrUnloadedSettingsKeepTheFolderForTheRun)
{
    store.SetFolder(FileDialogFolderKey(fdkCégkivonat), exports);
    EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), exports);
    EXPECT_FALSE(QFile::exists(folders.settingsFile()));

    GlobalSettings().Load();
    EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), QString()); // the settings hold none
    ReadOnlyFolder readOnly(folders.config());
    if (!readOnly.Active())
        GTEST_SKIP() << "the folder cannot be made read-only: " << readOnly.Error().toStdString();
    RememberFileDialogChoice(fdkCégkivonat, exports + u"/kivonat.xml"_s);
    EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), exports);
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace shell_services_settingsfiledialogfolders_test
} // namespace
