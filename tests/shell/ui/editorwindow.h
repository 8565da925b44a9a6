#pragma once

// The main window's services for a test that drives the real editors: no command-line file, the
// shell's opens recorded, files chosen by script, every modal dialog accepted, the update check's
// machine data fixed, and the program's own document views.

#include "app/editorviews.h"
#include "shell/ui/mainwindow.h"

#include "onlinetesting.h"
#include "support/shellscripts.h"

#include <QDialog>

inline shell::TMainWindowServices EditorWindowServices(RecordingShellOpen &shellOpen,
                                                       ScriptedChooser &chooser)
{
    shell::TMainWindowServices services;
    services.Arguments = {QStringLiteral("-")};
    services.ShellOpen = &shellOpen;
    services.FileChooser = &chooser;
    services.ExecModal = [](QDialog *) { return int(QDialog::Accepted); };
    services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
        context.System = fixedUpdateSystem();
    };
    services.ViewFactory = MakeEditorView;
    return services;
}
