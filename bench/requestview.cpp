// Kft registration requests of 250, 500 and 4,000 members in the request view (every page built,
// the paper fitted, the tab shown, as the main window does): closing one in the view against
// closing it in the headless model, the view's close per member at 4,000 against 250, and taking
// the last member away while the view shows the request against the model alone doing the same.
// What the view adds to a close or a removal is its frames and references, and each of them lets
// go of its handlers in constant time. Then the time of a new Kft registration in the view, and
// one keystroke in the last member's name in a request of 2,000 members against one of 50 (the
// control's text, the element, the states, the list's icons and the repaint): it should not grow
// with the members at all.
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestdocument.h"

#include "framework/kydocument.h"
#include "framework/kyinterfaces.h"
#include "framework/kynodehandler.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "request/model/requestnodes.h"

#include "guibench.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "keystrokes.h"
#include "kftmembers.h"
#include "ratioreporter.h"
#include "silentmessages.h"
#include "support/requestworkspace.h"
#include "viewbench.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

const int kSizes[] = {250, 500, 4000};

TRovat *memberSection(TRequestDocument &request)
{
    return request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
}

// The workspace as the main window shows it: shown, the request's tab current.
std::unique_ptr<RequestWorkspace> openInView(const QString &path)
{
    auto workspace = std::make_unique<RequestWorkspace>();
    workspace->Form.show();
    if (!workspace->Open(path))
        return nullptr;
    QCoreApplication::processEvents();
    return workspace;
}

// The model's close. The view's close below runs the event loop after the close: with
// returningMemory the baseline runs it too.
void modelClose(benchmark::State &state, bool returningMemory)
{
    TimeClose<TRequestDocument>(state, kftmembers::Request(int(state.range(0))), [returningMemory] {
        if (returningMemory)
            QCoreApplication::processEvents();
    });
    state.counters["members"] = double(state.range(0));
}

void BM_ModelClose(benchmark::State &state)
{
    modelClose(state, false);
}
BENCHMARK(BM_ModelClose)->Arg(250)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ModelCloseReturningMemory(benchmark::State &state)
{
    modelClose(state, true);
}
BENCHMARK(BM_ModelCloseReturningMemory)
    ->Arg(250)
    ->Arg(500)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

// The close as the main window does it: the view's close, then the view freed. Then, untimed, the
// event loop until the closed request is freed: its longest pass (longest_pass_ms) is how long a
// key pressed meanwhile could wait.
void BM_ViewClose(benchmark::State &state)
{
    const QString &path = kftmembers::Request(int(state.range(0)));
    double longestPass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto workspace = openInView(path);
        if (!workspace) {
            state.SkipWithError("the view did not open the request");
            return;
        }
        state.ResumeTiming();
        if (!workspace->Close()) {
            state.SkipWithError("the view did not close");
            return;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        while (DocumentsBeingReleased() > 0) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            longestPass = std::max(longestPass, pass.nsecsElapsed() / 1e6);
        }
        state.ResumeTiming();
    }
    state.counters["members"] = double(state.range(0));
    state.counters["longest_pass_ms"] = longestPass;
}
BENCHMARK(BM_ViewClose)
    ->Arg(250)
    ->Arg(500)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The close as the main window does it, and the event loop until it is free for the user's input
// again (a timer posted after the close fires), set against xmlFreeDoc of the file's DOM; then the
// resident memory watched: how much of what the request held goes back, and how soon.
void BM_ViewCloseUntilFree(benchmark::State &state)
{
    const QString &path = kftmembers::Request(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        GiveFreeMemoryBack();
        const double beforeOpen = ResidentMiB();
        auto workspace = openInView(path);
        if (!workspace) {
            state.SkipWithError("the view did not open the request");
            return;
        }
        const double opened = ResidentMiB();
        state.ResumeTiming();
        if (!workspace->Close()) {
            state.SkipWithError("the view did not close");
            return;
        }
        RunUntilEventLoopFree();
        state.PauseTiming();
        CountGivingBack(state, beforeOpen, opened);
        workspace.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewCloseUntilFree)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareFree(benchmark::State &state)
{
    QFile file(kftmembers::Request(int(state.range(0))));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    TimeBareFree(state, bytes);
}
BENCHMARK(BM_BareFree)->Arg(500)->Unit(benchmark::kMillisecond);

// The last member taken away in the model; put back outside the measured time.
void BM_ModelRemoveMember(benchmark::State &state)
{
    TRequestDocument request;
    if (!request.OpenFile(kftmembers::Request(500))) {
        state.SkipWithError("the request did not open");
        return;
    }
    TRovat *tagok = memberSection(request);
    for (auto _ : state) {
        TAlrovat *beforeLast = tagok->Alrovatok().at(tagok->Alrovatok().size() - 2);
        tagok->Discontinue(beforeLast);
        state.PauseTiming();
        tagok->ContinueLastAlrovat();
        state.ResumeTiming();
    }
    state.counters["members"] = double(tagok->Alrovatok().size());
}
BENCHMARK(BM_ModelRemoveMember)->Unit(benchmark::kMillisecond);

// The same while the view shows the request: every handler that the removal frees is news to
// whatever in the view points at handlers (the pages' references and frames).
void BM_ViewRemoveMember(benchmark::State &state)
{
    auto workspace = openInView(kftmembers::Request(500));
    if (!workspace) {
        state.SkipWithError("the view did not open the request");
        return;
    }
    TRovat *tagok = memberSection(workspace->View->Request());
    for (auto _ : state) {
        TAlrovat *beforeLast = tagok->Alrovatok().at(tagok->Alrovatok().size() - 2);
        tagok->Discontinue(beforeLast);
        QCoreApplication::processEvents();
        state.PauseTiming();
        tagok->ContinueLastAlrovat();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["members"] = double(tagok->Alrovatok().size());
}
BENCHMARK(BM_ViewRemoveMember)->Unit(benchmark::kMillisecond);

// A new Kft registration in a fresh view, as File > Új makes it: the pages of the form built,
// the paper fitted, the tab shown; every address block shows the same picker icon.
void BM_ViewNewKft(benchmark::State &state)
{
    for (auto _ : state) {
        RequestWorkspace workspace;
        workspace.Form.show();
        workspace.NewRegistration(7);
        QCoreApplication::processEvents();
        state.PauseTiming();
        workspace.FreeView();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewNewKft)->Unit(benchmark::kMillisecond);

// The handler at a path of element names below the handler; null when the model lacks it.
TkyNodeHandler *handlerAtPath(TkyNodeHandler *handler, const QString &path)
{
    for (const QString &name : path.split(u'/'))
        handler = handler ? ChildHandler(handler, name) : nullptr;
    return handler;
}

// Keystrokes in the last member's name, a letter and a Backspace by turns, into its bound line
// edit. The paper is scrolled to the member's page first, as the print dialog's list scrolls it,
// and the window is the active one, so that the view's hook and the focus act as for the user.
void BM_ViewKeystrokeInMemberName(benchmark::State &state)
{
    auto workspace = openInView(kftmembers::Request(int(state.range(0))));
    if (!workspace) {
        state.SkipWithError("the view did not open the request");
        return;
    }
    workspace->Form.activateWindow();
    for (int i = 0; i < 100 && !workspace->Form.isActiveWindow(); ++i)
        QCoreApplication::processEvents();
    TkyVisualFirmDoc *view = workspace->View;
    TAlrovat *member = memberSection(view->Request())->Alrovatok().constLast();
    TkyPaper *paper = view->Paper();
    for (TStripeReference *reference : paper->StripeReferenceList())
        if (auto *section = dynamic_cast<TSectionReference *>(reference);
            section && section->Alrovat() == member)
            paper->ScrollToPosition(paper->PaperTopOf(section));
    QCoreApplication::processEvents();
    TkyNodeHandler *name = handlerAtPath(member, u"TermészetesSzemély/Személymutató/Név"_s);
    IkyXMLInputControl *bound = name ? name->XMLInputControl() : nullptr;
    auto *edit = bound ? qobject_cast<QLineEdit *>(bound->GetComponent()) : nullptr;
    if (!edit || !edit->isVisible()) {
        state.SkipWithError("the last member's name has no shown line edit");
        return;
    }
    edit->setFocus();
    edit->end(false);
    FinishFreeingClosedViews();
    // The element's text, as long as the line edit shows the same.
    TimeLetterAndBackspace(state, edit, [name, edit] {
        return edit->text() == name->NodeText() ? name->NodeText() : QString();
    });
    state.counters["members"] = double(state.range(0));
}
BENCHMARK(BM_ViewKeystrokeInMemberName)->Arg(50)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    // The view lays its pages out with the page library, as the program's does.
    RegisterRequestPages();
    for (int size : kSizes)
        std::printf("%d members: %lld bytes\n", size,
                    static_cast<long long>(QFile(kftmembers::Request(size)).size()));
    const int result =
        RunWithRatios(argc, argv,
                      {{"BM_ViewClose/500", "BM_ModelCloseReturningMemory/500"},
                       {"BM_ViewClose/250", "BM_ModelCloseReturningMemory/250"},
                       {"BM_ViewClose/4000", "BM_ModelCloseReturningMemory/4000"},
                       {"BM_ViewClose/500", "BM_ModelClose/500"},
                       {"BM_ViewClose/250", "BM_ModelClose/250"},
                       {"BM_ViewClose/4000", "BM_ModelClose/4000"},
                       {"BM_ViewClose/4000", "BM_ViewClose/250"},
                       {"BM_ModelClose/4000", "BM_ModelClose/250"},
                       {"BM_ViewRemoveMember", "BM_ModelRemoveMember"},
                       {"BM_ViewCloseUntilFree/500", "BM_BareFree/500"},
                       {"BM_ViewKeystrokeInMemberName/2000", "BM_ViewKeystrokeInMemberName/50"}});
    std::printf("view close per member, 4,000 / 250 members: the ratio BM_ViewClose/4000 / "
                "BM_ViewClose/250 above divided by 16\n");
    SetUserMessages(nullptr);
    return result;
}
