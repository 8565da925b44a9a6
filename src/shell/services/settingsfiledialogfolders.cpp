#include "shell/services/settingsfiledialogfolders.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "shell/services/storedsettings.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

QString TSettingsFileDialogFolders::Folder(const QString &key)
{
    StoredSettings &settings = GlobalSettings();
    if (!settings.IsLoaded())
        return FUnloaded.Folder(key);
    // Read without creating anything: only a dialog's choice writes the settings.
    const xml::Node options =
        FindChildElement(settings.SettingsDocument()->documentElement(), u"ProgramBeállításai"_s);
    const xml::Node option = FindChildElement(options, key);
    if (option.isNull())
        return {};
    try {
        return option.peekText();
    } catch (const xml::Error &) {
        return {}; // not a text (the settings file is the user's)
    }
}

void TSettingsFileDialogFolders::SetFolder(const QString &key, const QString &folder)
{
    StoredSettings &settings = GlobalSettings();
    if (!settings.IsLoaded()) {
        FUnloaded.SetFolder(key, folder);
        return;
    }
    settings.SetOption(key, folder);
    try {
        settings.SaveIfChanged();
    } catch (const Exception &) {
        // Not worth a message after every file dialog: the folder holds for the run.
    }
}

} // namespace shell
