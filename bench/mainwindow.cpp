// The request in the program's main window, as the user meets it: a Kft registration of 500
// members opened through File > Megnyitás against the headless model's open of the same file,
// and a new Kft registration made from File > Új (wall and CPU time). What the window adds to the
// view is its workspace with the tabs, the companion slots, the menus and actions re-evaluated,
// the recent files, the section list and the status bar.
#include "request/model/requestdocument.h"

#include "framework/controls/kycommon.h"
#include "framework/usermessages.h"
#include "request/pages/pageassembly.h"
#include "request/view/visualfirmdoc.h"
#include "shell/services/httptransport.h"
#include "shell/services/storedsettings.h"
#include "shell/services/updatethread.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/quintaroapplication.h"
#include "shell/ui/visualdocument.h"

#include "guibench.h"
#include "kftmembers.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMembers = 500;

// Nobody clicks: a question whether to save is answered "No" (the benchmark's documents are
// thrown away), every other message with its default button.
class DiscardingMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons buttons,
                       int defaultButton) override
    {
        if (buttons == TMessageButtons::YesNo || buttons == TMessageButtons::YesNoCancel)
            return idNo;
        return defaultButton;
    }
};

// The main window as the program shows it, made once: laptop-sized and shown, the welcome and
// privacy windows answered, the online services pointed at a closed local port and the update
// check given fixed machine data, so nothing leaves the machine.
shell::TForm1 &MainWindow()
{
    static shell::TForm1 *form = [] {
        const shell::TServiceEndpoint closed{u"http"_s, u"127.0.0.1:1"_s, {}};
        shell::SetProductServerEndpoint(closed);
        shell::SetCreationDocumentEndpoint(closed);
        shell::TMainWindowServices services;
        services.ExecModal = [](QDialog *) { return int(QDialog::Accepted); };
        services.ViewFactory = [](TDocumentKind kind,
                                  QWidget *parent) -> std::unique_ptr<IDocumentView> {
            if (kind == dkKérelem)
                return std::make_unique<TkyVisualFirmDoc>(parent);
            return {};
        };
        services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
            context.System.IPv4 = [] { return u"127.0.0.1"_s; };
            context.System.VolumeSerial = [] { return u"0"_s; };
            context.System.SystemVersion = [] { return u"0"_s; };
            context.System.IsAdministrator = [] { return false; };
            context.System.FolderWritable = [](const QString &) { return false; };
        };
        auto *f = new shell::TForm1(std::move(services));
        f->resize(1280, 900);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }();
    return *form;
}

// The window's File > Bezárás, outside the measured time, so every run starts from the start
// page; a run that leaves the workspace behind is stopped.
bool closeInWindow(shell::TForm1 &form, benchmark::State &state)
{
    form.ActFileCloseExecute();
    QCoreApplication::processEvents();
    if (form.Workspace()) {
        state.SkipWithError("the main window did not close the request");
        return false;
    }
    return true;
}

// The model's open of the file. Each run starts from the heap the previous close left, as the
// window's do: the service gives a large document's freed memory back to the system once the
// event loop is idle, and the next open takes it back page by page (on this kind of machine that
// costs several times the open itself), so both sides run the event loop after their close.
void BM_ModelOpen(benchmark::State &state)
{
    const QString &path = kftmembers::Request(kMembers);
    for (auto _ : state) {
        auto request = std::make_unique<request::TRequestDocument>();
        if (!request->OpenFile(path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        state.PauseTiming();
        request.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ModelOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Runs the command in the window and paints it, each time timed; the request it leaves is closed
// untimed. Stops the run with the failure when the window holds no request after the command.
template<class Command>
void timeInWindow(benchmark::State &state, Command command, const char *failure)
{
    shell::TForm1 &form = MainWindow();
    for (auto _ : state) {
        command(form);
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool made = form.RequestView() != nullptr;
        const bool closed = closeInWindow(form, state);
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError(failure);
            return;
        }
        if (!closed)
            return;
    }
}

// File > Megnyitás of the file: read, parsed once, the view made on the workspace's sheet, every
// page built, the paper fitted, the actions and the recent files brought up to date, and the
// window painted.
void BM_MainWindowOpen(benchmark::State &state)
{
    const QString &path = kftmembers::Request(kMembers);
    timeInWindow(
        state, [&path](shell::TForm1 &form) { form.ActFileOpenAccept(path); },
        "the main window did not open the request");
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_MainWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// File > Új > Cégbejegyzési kérelem > Kft: the form's pages built, its saved state stored, the
// window painted.
void BM_MainWindowNewKft(benchmark::State &state)
{
    timeInWindow(
        state, [](shell::TForm1 &form) { form.ÚjBejegyzés(7); }, "the main window made no request");
}
BENCHMARK(BM_MainWindowNewKft)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    // The window reads and writes its settings, lawyers and recent files: never the user's.
    QTemporaryDir configDir;
    qputenv("QUINTARO_CONFIG_DIR", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
    shell::TQuintaroApplication app(argc, argv);
    InstallFontSubstitutes();
    request::RegisterRequestPages();
    DiscardingMessages messages;
    SetUserMessages(&messages);
    std::printf("%d members: %lld bytes\n", kMembers,
                static_cast<long long>(QFile(kftmembers::Request(kMembers)).size()));
    const int result = RunWithRatios(argc, argv, {{"BM_MainWindowOpen", "BM_ModelOpen"}}, {},
                                     {"BM_MainWindowNewKft"});
    delete &MainWindow();
    SetUserMessages(nullptr);
    return result;
}
