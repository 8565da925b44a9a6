// Kft contract templates of 10, 50 and 200 members, activities and business shares: opening one in
// the contract-template view (the service's open, then every chapter built and bound on the paper,
// the window brought up to date) against the headless service's open of the same file, and one
// keystroke in a member's name (the control's text, the element, the states and the repaint) in
// the template of 200 against the one of 10. The view's cost should grow with the template as the
// service's does, and a keystroke should not grow with it at all.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/kydocument.h"
#include "framework/kyinterfaces.h"
#include "framework/kynodehandler.h"
#include "framework/paper/oiletpaper.h"
#include "framework/usermessages.h"

#include "contracttemplates.h"
#include "guibench.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "keystrokes.h"
#include "ratioreporter.h"
#include "viewbench.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

const int kSizes[] = {10, 50, 200};

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    int handlers = 0;

    explicit Fixture(int size)
        : path(dir.filePath(u"kft.xml"_s))
    {
        if (!MakeKftTemplate(path, {size, size, size, 0}))
            std::fprintf(stderr, "the template of %d could not be saved\n", size);
        bytes = QFile(path).size();
        TContractDocument opened;
        if (opened.OpenFile(path))
            handlers = opened.kyDocument()->RegisteredCount();
    }
};

Fixture &fixture(int size)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture> &f = fixtures[size];
    if (!f)
        f = std::make_unique<Fixture>(size);
    return *f;
}

void BM_ServiceOpen(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        TContractDocument document;
        if (!document.OpenFile(f.path)) {
            state.SkipWithError("the template did not open");
            return;
        }
        benchmark::DoNotOptimize(document.Szerződésminta()->State());
    }
    state.counters["handlers"] = f.handlers;
}
BENCHMARK(BM_ServiceOpen)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// A fresh view each time, as the workspace makes one for each template it opens, freed after.
void BM_ViewOpen(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    int stripes = 0;
    for (auto _ : state) {
        const auto view = OpenInView<TkyVisualSZMDoc>(f.path, state);
        if (!view)
            return;
        stripes = int(view->Paper()->Stripes().size());
    }
    state.counters["handlers"] = f.handlers;
    state.counters["stripes"] = stripes;
}
BENCHMARK(BM_ViewOpen)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Keystrokes in the last member's name, a letter and a Backspace by turns, each sent to the bound
// line edit as the keyboard sends it and followed by the event loop's pending work.
void BM_KeystrokeInMemberName(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    const auto view = OpenInView<TkyVisualSZMDoc>(f.path, state);
    if (!view)
        return;
    auto *members = view->Szerződésminta()->CégformátólFüggőAdatok->KftTagokAdatai;
    auto *member = static_cast<TAlrovat_KftTagokAdatai *>(members->Alrovatok().constLast());
    TkyNodeHandler *name = member->TermészetesSzemély->Személymutató->Név;
    auto *edit = FocusBoundControl<QLineEdit>(state, name, view->Paper());
    if (!edit)
        return;
    FinishFreeingClosedViews();
    TimeLetterAndBackspace(state, edit, [name] { return name->NodeText(); });
}
BENCHMARK(BM_KeystrokeInMemberName)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// The close of the largest template in the view, and the event loop until it is free for the
// user's input again (a timer posted after the close fires), set against xmlFreeDoc of the file's
// DOM; then the resident memory watched: how much of what the template held goes back, and how
// soon.
void BM_ViewCloseUntilFree(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    TimeViewCloseUntilFree<TkyVisualSZMDoc>(state, f.path);
}
BENCHMARK(BM_ViewCloseUntilFree)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same close with the view kept for the next document, as the workspace closes one.
void BM_DocumentCloseUntilFree(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    TimeViewCloseUntilFree<TkyVisualSZMDoc>(state, f.path, true);
}
BENCHMARK(BM_DocumentCloseUntilFree)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareFree(benchmark::State &state)
{
    QFile file(fixture(int(state.range(0))).path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    TimeBareFree(state, bytes);
}
BENCHMARK(BM_BareFree)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int size : kSizes) {
        const Fixture &f = fixture(size);
        std::printf("%d members, activities and shares: file %lld bytes, %d handlers\n", size,
                    static_cast<long long>(f.bytes), f.handlers);
    }
    std::vector<std::pair<std::string, std::string>> ratios;
    for (int size : kSizes) {
        const std::string a = "/" + std::to_string(size);
        ratios.push_back({"BM_ViewOpen" + a, "BM_ServiceOpen" + a});
    }
    // Growth from 10 to 200: 20 would be linear with no fixed cost, less means a fixed part.
    ratios.push_back({"BM_ServiceOpen/200", "BM_ServiceOpen/10"});
    ratios.push_back({"BM_ViewOpen/200", "BM_ViewOpen/10"});
    ratios.push_back({"BM_ViewOpen/200", "BM_ViewOpen/50"});
    ratios.push_back({"BM_ViewOpen/50", "BM_ViewOpen/10"});
    ratios.push_back({"BM_KeystrokeInMemberName/200", "BM_KeystrokeInMemberName/10"});
    ratios.push_back({"BM_ViewCloseUntilFree/200", "BM_BareFree/200"});
    ratios.push_back({"BM_DocumentCloseUntilFree/200/iterations:1", "BM_BareFree/200"});
    const int result = RunWithRatios(argc, argv, ratios);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld MiB\n", usage.ru_maxrss / 1024);
    SetUserMessages(nullptr);
    delete &ViewWindow();
    return result;
}
