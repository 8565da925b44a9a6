// Opening a Kft founding document in the founding-document view: the service's open, every
// stripe built and bound on the paper, the paper laid out and the window brought up to date.
//
// - A Kft of 200 members, 200 further activities and 50 joint-representation groups of three,
//   against the headless service's open of the same file and a bare libxml2 parse of it.
// - Kfts of 1 member, of a tenth of the most members a list may hold (MaxFoundingMemberListItems)
// and of
//   the most (nothing else repeated): the cost per member at the most against the cost per member
//   at a tenth, each above the document of one member, should stay within 1.5, every size opened
//   from a heap that gave its free memory back; also shown with the heap as the previous close
//   left it (a large document's memory given back, a small one's kept).
// - Kfts of a tenth of the most sites a list may hold and of the most: the larger against ten
//   times the smaller (1 is linear); a Kft of 20,000 sites is refused as damaged before anything
//   is built.
// - One keystroke in the last member's name (the control's text, the element, the states and the
//   repaint) in a Kft of 200 members against one of 10: it should not grow with the members.
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/ui/visuallodoc.h"

#include "framework/kydocument.h"
#include "framework/kyinterfaces.h"
#include "framework/paper/oiletpaper.h"

#include "foundingfiles.h"
#include "guibench.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "keystrokes.h"
#include "ratioreporter.h"
#include "viewbench.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The document of the first benchmark; the others vary members or sites alone.
constexpr int kBig = -1;
// The most items a list may hold, and a tenth of it.
constexpr int kMost = MaxFoundingMemberListItems;
constexpr int kTenth = kMost / 10;

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    int handlers = 0;

    explicit Fixture(const TKftFoundingSize &size)
        : path(dir.filePath(u"kft.xml"_s))
    {
        if (!MakeKftFoundingDocument(path, size))
            std::fprintf(stderr, "the founding document could not be saved\n");
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        TFoundingDocument opened;
        if (opened.OpenFile(path))
            handlers = opened.kyDocument()->RegisteredCount();
    }
};

// kBig: 200 members, 200 further activities, 50 groups; a positive count below kSites: that many
// members; a site count: that many sites, keyed by kSites + the count.
constexpr int kSites = 1000000;

TKftFoundingSize sizeOf(int key)
{
    if (key == kBig)
        return {200, 200, 50, 0};
    if (key >= kSites)
        return {1, 0, 0, key - kSites};
    return {key, 0, 0, 0};
}

std::map<int, std::unique_ptr<Fixture>> &fixtures()
{
    static std::map<int, std::unique_ptr<Fixture>> all;
    return all;
}

Fixture &fixture(int key)
{
    std::unique_ptr<Fixture> &f = fixtures()[key];
    if (!f)
        f = std::make_unique<Fixture>(sizeOf(key));
    return *f;
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &bytes = fixture(int(state.range(0))).bytes;
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParse)->Arg(kBig)->Unit(benchmark::kMillisecond);

void BM_ServiceOpen(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        TFoundingDocument document;
        if (!document.OpenFile(f.path)) {
            state.SkipWithError("the document did not open");
            return;
        }
        benchmark::DoNotOptimize(document.LétesítőOkirat()->State());
    }
    state.counters["handlers"] = f.handlers;
}
BENCHMARK(BM_ServiceOpen)->Arg(kBig)->Unit(benchmark::kMillisecond);

// How the heap stands when an open starts.
enum class THeap {
    Kept,      // what the previous open freed, kept for reuse, as after a small document
    GivenBack, // the free memory given back to the system, as after a large document's close
};

// Opens the file in a fresh view, as the workspace makes one for each document it opens, brings
// the window up to date and frees the view. What a close does once the event loop is idle (a large
// document gives its memory back) belongs to the close and runs untimed, as does giving the memory
// back before an open from THeap::GivenBack. The stripes on its paper; -1 when the view did not
// open the file (the run is then stopped with the error).
int openInView(const Fixture &f, benchmark::State &state, THeap heap)
{
    if (heap == THeap::GivenBack) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        GiveFreeMemoryBack();
        state.ResumeTiming();
    }
    int stripes = -1;
    if (const auto view = OpenInView<TkyVisualLODoc>(f.path, state))
        stripes = int(view->OiletPaperLO()->Stripes().size());
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    return stripes;
}

void viewOpen(benchmark::State &state, THeap heap)
{
    Fixture &f = fixture(int(state.range(0)));
    int stripes = 0;
    for (auto _ : state)
        if ((stripes = openInView(f, state, heap)) < 0)
            return;
    state.counters["handlers"] = f.handlers;
    state.counters["stripes"] = stripes;
    state.counters["bytes"] = double(f.bytes.size());
}

// The heap as the previous open's close left it: a small document's memory kept for reuse, a
// large one's given back. The smaller sizes are timed after an untimed open of their own.
void BM_ViewOpen(benchmark::State &state)
{
    viewOpen(state, THeap::Kept);
}
BENCHMARK(BM_ViewOpen)
    ->Arg(kBig)
    ->Arg(1)
    ->Arg(kTenth)
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);
// The document of the most members takes a second or more: once is enough.
BENCHMARK(BM_ViewOpen)->Arg(kMost)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every open from a heap that has given its free memory back, so every size pays for all of its
// memory, as the most members do anyway after the close of a large document: the sizes compared
// from the same start.
void BM_ViewOpenMemoryGivenBack(benchmark::State &state)
{
    viewOpen(state, THeap::GivenBack);
}
BENCHMARK(BM_ViewOpenMemoryGivenBack)->Arg(1)->Arg(kTenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewOpenMemoryGivenBack)->Arg(kMost)->Iterations(1)->Unit(benchmark::kMillisecond);

// The site files: a tenth of the most members a list may hold and that many sites, once each, and a
// file of 20,000 sites, which the view refuses as damaged before building anything.
void BM_ViewOpenSites(benchmark::State &state)
{
    const int sites = int(state.range(0));
    Fixture &f = fixture(kSites + sites);
    for (auto _ : state) {
        if (sites <= MaxFoundingListItems) {
            if (openInView(f, state, THeap::Kept) < 0)
                return;
            continue;
        }
        TkyVisualLODoc view(&ViewWindow());
        if (view.OpenFile(f.path)) {
            state.SkipWithError("a file beyond the list limit opened");
            return;
        }
    }
    state.counters["handlers"] = f.handlers;
    state.counters["bytes"] = double(f.bytes.size());
}
BENCHMARK(BM_ViewOpenSites)
    ->Arg(kTenth)
    ->Arg(kMost)
    ->Arg(20000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The close of a large document in the view, and the event loop until it is free for the user's
// input again (a timer posted after the close fires): the freed memory is given back to the system
// meanwhile. Set against xmlFreeDoc of the file's DOM. Once: the open alone takes seconds. The
// resident memory is then watched: how much of what the document held goes back, and how soon.
void BM_ViewCloseUntilFree(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    TimeViewCloseUntilFree<TkyVisualLODoc>(state, f.path);
}
BENCHMARK(BM_ViewCloseUntilFree)->Arg(kMost)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same close with the view kept for the next document, as the workspace closes one.
void BM_DocumentCloseUntilFree(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    TimeViewCloseUntilFree<TkyVisualLODoc>(state, f.path, true);
}
BENCHMARK(BM_DocumentCloseUntilFree)->Arg(kMost)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareFree(benchmark::State &state)
{
    const QByteArray &bytes = fixture(int(state.range(0))).bytes;
    TimeBareFree(state, bytes);
}
BENCHMARK(BM_BareFree)->Arg(kMost)->Unit(benchmark::kMillisecond);

// Keystrokes in the last member's name, a letter and a Backspace by turns, sent to the bound
// memo.
void BM_KeystrokeInMemberName(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    const auto view = OpenInView<TkyVisualLODoc>(f.path, state);
    if (!view)
        return;
    TNamedSequence &members = *view->Model()->KftTársaságiSzerződés->Tagok->Tag();
    auto *member = members.ItemAs<TKFTTag>(members.Count() - 1);
    TkyNodeHandler *name = member->SzemélyAdatok->TermészetesSzemély->Név;
    auto *memo = FocusBoundControl<QPlainTextEdit>(state, name, view->OiletPaperLO());
    if (!memo)
        return;
    FinishFreeingClosedViews();
    // The element's text, as long as the memo shows the same.
    TimeLetterAndBackspace(state, memo, [name, memo] {
        return memo->toPlainText() == name->NodeText() ? name->NodeText() : QString();
    });
}
BENCHMARK(BM_KeystrokeInMemberName)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int key :
         {kBig, 1, 10, kTenth, 200, kMost, kSites + kTenth, kSites + kMost, kSites + 20000}) {
        const Fixture &f = fixture(key);
        const std::string what = key == kBig     ? "200 members, 200 activities, 50 groups"
                                 : key >= kSites ? std::to_string(key - kSites) + " sites"
                                                 : std::to_string(key) + " members";
        std::printf("%s: file %lld bytes, %d handlers\n", what.c_str(),
                    static_cast<long long>(f.bytes.size()), f.handlers);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto seconds = [&reporter](const std::string &name) { return reporter.Seconds(name); };
    const auto ratio = [](const char *what, double a, double b) {
        if (a > 0 && b > 0)
            std::printf("%-58s %8.2f\n", what, a / b);
    };
    const std::string big = "/" + std::to_string(kBig);
    std::printf("\nratios\n");
    ratio("view open / service open (200 members)", seconds("BM_ViewOpen" + big),
          seconds("BM_ServiceOpen" + big));
    ratio("view open / bare parse (200 members)", seconds("BM_ViewOpen" + big),
          seconds("BM_BareParse" + big));
    ratio("service open / bare parse (200 members)", seconds("BM_ServiceOpen" + big),
          seconds("BM_BareParse" + big));
    // The cost of the members alone: the document of one member taken away.
    const auto perMemberIn = [](const auto &time, const std::string &name, int members) {
        return (time(name + "/" + std::to_string(members)) - time(name + "/1")) / (members - 1);
    };
    const auto perMember = [&](const std::string &name, int members) {
        return perMemberIn(seconds, name, members);
    };
    const auto cpuSeconds = [&reporter](const std::string &name) {
        return reporter.CpuSeconds(name);
    };
    const std::string most = std::to_string(kMost);
    const std::string tenth = std::to_string(kTenth);
    const double atTenth = perMember("BM_ViewOpenMemoryGivenBack", kTenth);
    const double atMost = perMember("BM_ViewOpenMemoryGivenBack", kMost);
    const std::string perMost = "per member at " + most + " / per member at " + tenth;
    ratio((perMost + " (target <= 1.5)").c_str(), atMost, atTenth);
    ratio((perMost + ", CPU time").c_str(),
          perMemberIn(cpuSeconds, "BM_ViewOpenMemoryGivenBack", kMost),
          perMemberIn(cpuSeconds, "BM_ViewOpenMemoryGivenBack", kTenth));
    ratio((perMost + ", whole open").c_str(), seconds("BM_ViewOpenMemoryGivenBack/" + most) / kMost,
          seconds("BM_ViewOpenMemoryGivenBack/" + tenth) / kTenth);
    const double leftTenth = perMember("BM_ViewOpen", kTenth);
    const double leftMost = perMember("BM_ViewOpen", kMost);
    ratio("the same, the heap as the previous close left it", leftMost, leftTenth);
    const std::string mostSites = "BM_ViewOpenSites/" + most + "/iterations:1";
    ratio((most + " sites / 10 x " + tenth + " sites (1 is linear)").c_str(), seconds(mostSites),
          10 * seconds("BM_ViewOpenSites/" + tenth + "/iterations:1"));
    ratio(("20000 sites refused / " + most + " sites opened").c_str(),
          seconds("BM_ViewOpenSites/20000/iterations:1"), seconds(mostSites));
    const std::string viewClose = "BM_ViewCloseUntilFree/" + most + "/iterations:1";
    const std::string documentClose = "BM_DocumentCloseUntilFree/" + most + "/iterations:1";
    ratio(("view close until the event loop is free / xmlFreeDoc (" + most + " members)").c_str(),
          seconds(viewClose), seconds("BM_BareFree/" + most));
    ratio(
        ("document close until the event loop is free / xmlFreeDoc (" + most + " members)").c_str(),
        seconds(documentClose), seconds("BM_BareFree/" + most));
    ratio("BM_KeystrokeInMemberName/200 / BM_KeystrokeInMemberName/10",
          seconds("BM_KeystrokeInMemberName/200"), seconds("BM_KeystrokeInMemberName/10"));
    ratio("the same, CPU time", cpuSeconds("BM_KeystrokeInMemberName/200"),
          cpuSeconds("BM_KeystrokeInMemberName/10"));
    if (seconds(documentClose) > 0)
        std::printf("document close until the event loop is free (%d members): %.1f ms\n", kMost,
                    seconds(documentClose) * 1e3);
    if (seconds(viewClose) > 0)
        std::printf("view close until the event loop is free (%d members): %.1f ms\n", kMost,
                    seconds(viewClose) * 1e3);
    std::printf("per member at %d: %.3f ms, at %d: %.3f ms (the heap as left: %.3f ms, %.3f ms)\n",
                kTenth, atTenth * 1e3, kMost, atMost * 1e3, leftTenth * 1e3, leftMost * 1e3);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld MiB\n", usage.ru_maxrss / 1024);
    SetUserMessages(nullptr);
    delete &ViewWindow();
    fixtures().clear();
    return BenchmarkResult(reporter);
}
