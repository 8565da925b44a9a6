#pragma once

// The main window as the program shows it, for the benchmarks that run it.

#include "app/editorviews.h"

#include "shell/services/httptransport.h"
#include "shell/services/updatethread.h"
#include "shell/ui/mainwindow.h"

#include <QCoreApplication>
#include <QDialog>

// A main window as the program shows it: laptop-sized and shown, the welcome and privacy windows
// answered, the online services pointed at a closed local port and the update check given fixed
// machine data, so nothing leaves the machine. The caller owns it.
inline shell::TForm1 *NewBenchMainWindow()
{
    const shell::TServiceEndpoint closed{QStringLiteral("http"), QStringLiteral("127.0.0.1:1"), {}};
    shell::SetProductServerEndpoint(closed);
    shell::SetCreationDocumentEndpoint(closed);
    shell::TMainWindowServices services;
    services.ExecModal = [](QDialog *) { return int(QDialog::Accepted); };
    services.ViewFactory = MakeEditorView;
    services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
        context.System.IPv4 = [] { return QStringLiteral("127.0.0.1"); };
        context.System.VolumeSerial = [] { return QStringLiteral("0"); };
        context.System.SystemVersion = [] { return QStringLiteral("0"); };
        context.System.IsAdministrator = [] { return false; };
        context.System.FolderWritable = [](const QString &) { return false; };
    };
    auto *form = new shell::TForm1(std::move(services));
    form->resize(1280, 900);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

// The main window of the benchmark, made once (NewBenchMainWindow). The benchmark deletes it
// before its application goes.
inline shell::TForm1 &MainWindow()
{
    static shell::TForm1 *form = NewBenchMainWindow();
    return *form;
}
