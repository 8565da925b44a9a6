// The program block: the start-up install check, then the main window.

#include "app/editorviews.h"
#include "framework/cipher.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/messageboxservice.h"
#include "framework/exception.h"
#include "framework/teaor.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/pages/pageassembly.h"
#include "shell/services/instancelock.h"
#include "shell/services/startupinstallcheck.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/quintaroapplication.h"

#include <QStringList>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The program up to the end of its event loop; what it cannot go on without throws.
int runProgram(shell::TQuintaroApplication &application)
{
    InstallFontSubstitutes();
    request::RegisterRequestPages(); // request views lay their pages out with the page library
    try {
        TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    } catch (const Exception &error) {
        ShowError(error.Message());
    }

    shell::TInstanceLock instanceLock;
    shell::TProcessInstallerLauncher launcher;
    shell::TStartupInstallContext context;
    context.ProgramFolder = QCoreApplication::applicationDirPath() + u'/';
    context.RunningVersion = GetProgramVersion();
    context.UpdateFolder = shell::StoredSettings::UpdateFolder();
    context.InstanceLock = &instanceLock;
    context.Launcher = &launcher;
    context.DigestOfFile = &MD5HexOfFile;
    // The settings file is read once: the check's read is the window's.
    context.Settings = &shell::GlobalSettings();
    if (shell::StartPendingInstaller(context))
        return 0; // the installer runs; no window opens

    shell::TMainWindowServices services;
    services.SettingsReadAtStart = true;
    services.Arguments = application.arguments().mid(1);
    // The views of the three editors: the shell knows them through the document seam alone.
    services.ViewFactory = MakeEditorView;
    int result = 0;
    {
        shell::TForm1 form(services);
        form.setWindowTitle(ApplicationTitle());
        form.showMaximized();
        result = application.exec();
    }
    return result;
}

// A fault that stops the program before or after its event loop (a configuration folder that
// cannot be made, say): told on the standard error stream and in a box, and the program ends.
void reportFatal(const QString &message)
{
    std::fprintf(stderr, "Quintaro: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    try {
        ShowError(message + u"\r\n\r\nA program leáll."_s);
    } catch (...) {
        // the stream has it
    }
}

} // namespace

int main(int argc, char *argv[])
{
    shell::TQuintaroApplication application(argc, argv);
    application.setApplicationName(u"Quintaro"_s);
    application.SpeakHungarian();
    TMessageBoxService messages;
    SetUserMessages(&messages);
    int result = 1;
    try {
        result = runProgram(application);
    } catch (const Exception &error) {
        reportFatal(error.Message());
    } catch (const std::exception &error) {
        reportFatal(u"Váratlan hiba történt: %1"_s.arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        reportFatal(u"Váratlan hiba történt."_s);
    }
    SetUserMessages(nullptr);
    return result;
}
