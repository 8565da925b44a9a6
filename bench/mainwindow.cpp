// The request in the program's main window, as the user meets it: a Kft registration of 500
// members opened through File > Megnyitás against the headless model's open of the same file,
// and a new Kft registration made from File > Új (wall and CPU time). What the window adds to the
// view is its workspace with the tabs, the companion slots, the menus and actions re-evaluated,
// the recent files, the section list and the status bar.
//
// Then the three editors side by side in one run: the request of 500 members, a Kft founding
// document of 200 members and a Kft template of 200 members, activities and shares, each opened
// through File > Megnyitás from a heap that has given its free memory back: the wall time and the
// resident memory the open adds. The founding document and the template should open in at most
// twice the request's time and memory.
#include "app/editorviews.h"
#include "request/model/requestdocument.h"

#include "contract/ui/visualszmdoc.h"
#include "founding/ui/visuallodoc.h"
#include "framework/controls/ky4flasher.h"
#include "framework/controls/kycommon.h"
#include "framework/kydocument.h"
#include "framework/paper/retiringstripes.h"
#include "framework/usermessages.h"
#include "request/pages/pageassembly.h"
#include "request/view/visualfirmdoc.h"
#include "shell/services/httptransport.h"
#include "shell/services/storedsettings.h"
#include "shell/services/updatethread.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/quintaroapplication.h"
#include "shell/ui/visualdocument.h"

#include "benchwindow.h"
#include "contracttemplates.h"
#include "foundingfiles.h"
#include "guibench.h"
#include "heapmemory.h"
#include "kftmembers.h"
#include "ratioreporter.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMembers = 500;

// Whatever a close left to the event loop (the stripes of a closed view retiring, a closed document
// freed in slices) is done: the memory it still holds is not counted for the next open.
void finishPendingCloses()
{
    QCoreApplication::processEvents();
    while (TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0)
        QCoreApplication::processEvents();
    // A closed view goes with a deferred delete, which processEvents leaves for the event loop:
    // run outside one, it would go while the next document opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0)
        QCoreApplication::processEvents();
}

// The window's File > Bezárás, outside the measured time, so every run starts from the start
// page, with what the close left to the event loop done: a closed document is freed in slices
// between events, and one still held would have the next open take fresh memory from the system
// page by page, as the model's open, whose close frees at once, does not. A run that leaves the
// workspace behind is stopped.
bool closeInWindow(shell::TForm1 &form, benchmark::State &state)
{
    form.ActFileCloseExecute();
    finishPendingCloses();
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

// The two sides of the ratio above, interleaved: each round opens the file in the model, then in
// the window, so both see the same machine and heap (each close and what it left to the event loop
// done untimed before the next open), and the ratio is taken round by round. The counters give the
// median of 11 rounds of each side, of the ratio and of the window's own part (window minus
// model), and the rounds' smallest and largest ratio. The benchmark's own time is the window's.
void BM_OpenInterleaved(benchmark::State &state)
{
    const QString &path = kftmembers::Request(kMembers);
    shell::TForm1 &form = MainWindow();
    std::vector<double> model;
    std::vector<double> window;
    std::vector<double> ratios;
    const auto elapsed = [](QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; };
    for (auto _ : state) {
        state.PauseTiming();
        finishPendingCloses();
        QElapsedTimer timer;
        timer.start();
        {
            auto request = std::make_unique<request::TRequestDocument>();
            if (!request->OpenFile(path)) {
                state.SkipWithError("the request did not open");
                return;
            }
            model.push_back(elapsed(timer));
        }
        finishPendingCloses();
        state.ResumeTiming();
        timer.restart();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        window.push_back(elapsed(timer));
        state.PauseTiming();
        ratios.push_back(window.back() / model.back());
        const bool made = form.RequestView() != nullptr;
        const bool closed = closeInWindow(form, state);
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError("the main window did not open the request");
            return;
        }
        if (!closed)
            return;
    }
    std::vector<double> own;
    for (std::size_t i = 0; i < window.size(); ++i)
        own.push_back(window[i] - model[i]);
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    state.counters["model_ms"] = median(model);
    state.counters["window_ms"] = median(window);
    state.counters["own_ms"] = median(own);
    state.counters["ratio"] = median(ratios);
    if (!ratios.empty()) {
        state.counters["ratio_min"] = *std::min_element(ratios.cbegin(), ratios.cend());
        state.counters["ratio_max"] = *std::max_element(ratios.cbegin(), ratios.cend());
    }
}
BENCHMARK(BM_OpenInterleaved)->Unit(benchmark::kMillisecond)->Iterations(11);

// File > Új > Cégbejegyzési kérelem > Kft: the form's pages built, its saved state stored, the
// window painted.
void BM_MainWindowNewKft(benchmark::State &state)
{
    timeInWindow(
        state, [](shell::TForm1 &form) { form.ÚjBejegyzés(7); }, "the main window made no request");
}
BENCHMARK(BM_MainWindowNewKft)->Unit(benchmark::kMillisecond);

// The three documents of the side-by-side run, by the benchmark's argument.
enum TDocument { kRequest, kFounding, kTemplate };
constexpr int kFoundingMembers = 200;
constexpr int kTemplateMembers = 200;

const char *documentName(int document)
{
    switch (document) {
    case kFounding:
        return "founding document, 200 members";
    case kTemplate:
        return "template, 200 members, activities and shares";
    default:
        return "request, 500 members";
    }
}

// The file of the document, written once per process; empty when it could not be made.
const QString &documentFile(int document)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto found = files.find(document);
    if (found != files.end())
        return found->second;
    QString path;
    if (document == kRequest) {
        path = kftmembers::Request(kMembers);
    } else if (document == kFounding) {
        path = dir.filePath(u"founding.xml"_s);
        if (!MakeKftFoundingDocument(path, {kFoundingMembers, 0, 0, 0}))
            path.clear();
    } else {
        path = dir.filePath(u"template.xml"_s);
        if (!MakeKftTemplate(path, {kTemplateMembers, kTemplateMembers, kTemplateMembers, 0}))
            path.clear();
    }
    return files.emplace(document, path).first->second;
}

// The resident memory each document's open added, in MiB, by the benchmark's argument.
std::map<int, double> &heldByOpen()
{
    static std::map<int, double> held;
    return held;
}

// File > Megnyitás of the document, from a heap that has given its free memory back (so each
// pays for all of its memory), the window painted; the resident memory it added is the counter
// held_MiB. The close runs untimed.
void BM_MainWindowOpenDocument(benchmark::State &state)
{
    const int document = int(state.range(0));
    const QString &path = documentFile(document);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    shell::TForm1 &form = MainWindow();
    std::vector<double> held;
    for (auto _ : state) {
        state.PauseTiming();
        finishPendingCloses();
        GiveFreeMemoryBack();
        const double before = ResidentMiB();
        state.ResumeTiming();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        state.PauseTiming();
        held.push_back(ResidentMiB() - before);
        const bool opened = form.Workspace() != nullptr;
        const bool closed = opened && closeInWindow(form, state);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the main window did not open the document");
            return;
        }
        if (!closed)
            return;
    }
    // The median of the runs: one run's figure can be thrown by the system's bookkeeping.
    std::sort(held.begin(), held.end());
    const double median = held.empty() ? 0 : held.at(held.size() / 2);
    heldByOpen()[document] = median;
    state.counters["held_MiB"] = median;
    state.SetLabel(documentName(document));
}
BENCHMARK(BM_MainWindowOpenDocument)
    ->Arg(kRequest)
    ->Arg(kFounding)
    ->Arg(kTemplate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The window left alone for ten seconds with the document open (whatever the previous close left
// to the event loop done and the memory of the open given back first, as the allocator does by
// itself meanwhile): how often the event loop wakes and how
// much processor time the process takes, with error flashing off (the settings' default) or on.
// An idle window with nothing blinking should wake at most about once a second.
void BM_IdleWindow(benchmark::State &state)
{
    const int document = int(state.range(0));
    const bool flashing = state.range(1) != 0;
    const QString &path = documentFile(document);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    shell::TForm1 &form = MainWindow();
    constexpr int kIdleMilliseconds = 10000;
    int wakes = 0;
    double cpuMilliseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        const bool opened = form.Workspace() != nullptr;
        if (!opened) {
            state.SkipWithError("the main window did not open the document");
            return;
        }
        SetErrorFlashingEnabled(flashing);
        finishPendingCloses(); // the previous document's
        IdleThroughAllocatorDecay();
        state.ResumeTiming();
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        wakes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
        const double cpuStart = ProcessCpuMilliseconds();
        QEventLoop idle;
        QTimer::singleShot(kIdleMilliseconds, &idle, &QEventLoop::quit);
        idle.exec();
        cpuMilliseconds = ProcessCpuMilliseconds() - cpuStart;
        QObject::disconnect(counting);
        state.PauseTiming();
        SetErrorFlashingEnabled(false);
        const bool closed = closeInWindow(form, state);
        state.ResumeTiming();
        if (!closed)
            return;
    }
    state.counters["wakes_per_s"] = wakes * 1000.0 / kIdleMilliseconds;
    state.counters["cpu_ms_per_10s"] = cpuMilliseconds * 10000.0 / kIdleMilliseconds;
    state.SetLabel(std::string(documentName(document)) + (flashing ? ", flashing" : ""));
}
BENCHMARK(BM_IdleWindow)
    ->Args({kRequest, 0})
    ->Args({kFounding, 0})
    ->Args({kTemplate, 0})
    ->Args({kFounding, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
    const std::string request = "BM_MainWindowOpenDocument/" + std::to_string(kRequest);
    const std::string founding = "BM_MainWindowOpenDocument/" + std::to_string(kFounding);
    const std::string contract = "BM_MainWindowOpenDocument/" + std::to_string(kTemplate);
    const int result = RunWithRatios(
        argc, argv,
        {{"BM_MainWindowOpen", "BM_ModelOpen"}, {founding, request}, {contract, request}}, {},
        {"BM_MainWindowNewKft", request, founding, contract});
    // The memory side of the comparison (target: at most 2 for both).
    const std::map<int, double> &held = heldByOpen();
    const auto memory = [&held](int document) {
        const auto found = held.find(document);
        return found == held.end() ? 0.0 : found->second;
    };
    for (int document : {kRequest, kFounding, kTemplate})
        if (held.count(document))
            std::printf("resident memory the open added, %s: %.0f MiB\n", documentName(document),
                        memory(document));
    for (int document : {kFounding, kTemplate})
        if (memory(kRequest) > 0 && memory(document) > 0)
            std::printf("memory ratio %s / request = %.2f\n", documentName(document),
                        memory(document) / memory(kRequest));
    delete &MainWindow();
    SetUserMessages(nullptr);
    return result;
}
