// The request paper with 1,000 pooled pages of 300 rows, each holding four edits: appending their
// references, and scrolling from the top to the bottom a screen at a time with the paint events,
// beside the contract view's paper (TOiletPaper), which keeps a live frame for every stripe,
// doing the same in the same run. Counts the frames each paper made.
#include "request/view/kypaper.h"

#include "framework/controls/kyedit.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaper.h"

#include "guibench.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QScrollBar>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two builders each make a shown paper of kPages BenchPage stripes, and four benchmarks run in
// pairs over them. The build pair makes and drops a paper in each iteration; the scroll pair makes
// one paper before its timed loop and walks it again each time. The stripe's constructor raises
// one shared counter, which tells how many frames a paper really constructed. main names the pairs
// whose times are compared.
constexpr int kPages = 1000;
constexpr int kPageHeight = 300;

// Only rises, as no destructor lowers it: it counts frames constructed, not frames alive, so it
// has to be zeroed before the work to be counted.
int gFramesMade = 0;

class BenchPage : public TkyStripe
{
public:
    explicit BenchPage(QWidget *parent)
        : TkyStripe(parent)
    {
        ++gFramesMade;
        resize(680, kPageHeight);
        // The edits stand at y = 20, 80, 140 and 200; the last ends at 226, inside the page's 300.
        for (int j = 0; j < 4; ++j) {
            auto *edit = new TkyEdit(this);
            edit->setGeometry(20, 20 + 60 * j, 400, 26);
            edit->SetText(u"%1. mező"_s.arg(j + 1));
        }
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<BenchPage>(); }
    bool Unassignable() const override { return true; }
};

std::unique_ptr<TkyPaper> buildRequestPaper()
{
    auto paper = std::make_unique<TkyPaper>();
    paper->resize(1000, 800);
    paper->SetPaperWidth(900);
    paper->SetPadding(QMargins(106, 96, 0, 96));
    paper->show();
    paper->InitDisplay();
    paper->DisableUpdate();
    // Sorting and updating stay off for all the appends and come back in reverse order, before the
    // paper's size is adjusted to the full list.
    paper->StripeReferenceList().DisableSorting();
    for (int i = 0; i < kPages; ++i)
        paper->AppendStripeReferenceOfClass(StripeClass<BenchPage>(), nullptr, true);
    paper->StripeReferenceList().EnableSorting();
    paper->EnableUpdate();
    paper->AutoAdjustPaperSize();
    QCoreApplication::processEvents();
    return paper;
}

std::unique_ptr<TOiletPaper> buildOiletPaper()
{
    auto paper = std::make_unique<TOiletPaper>();
    paper->resize(1000, 800);
    paper->DisableAlignment();
    // Every page is constructed here, so the counter stands at 1,000 before the paper is shown.
    // Alignment is off meanwhile and done explicitly after the show.
    for (int i = 0; i < kPages; ++i)
        paper->AddStripe(new BenchPage(paper.get()));
    paper->EnableAlignment();
    paper->show();
    QCoreApplication::processEvents();
    paper->AlignPaper();
    paper->ForceRepairStripePosition();
    return paper;
}

void BM_RequestPaperAppend(benchmark::State &state)
{
    int frames = 0;
    for (auto _ : state) {
        gFramesMade = 0;
        auto paper = buildRequestPaper();
        frames = gFramesMade;
        // The paper is destroyed with the clock stopped; left to the end of the scope, its
        // destruction would be timed as part of the build.
        state.PauseTiming();
        paper.reset();
        state.ResumeTiming();
    }
    state.counters["frames_made"] = double(frames);
}
BENCHMARK(BM_RequestPaperAppend)->Unit(benchmark::kMillisecond);

void BM_OiletPaperBuild(benchmark::State &state)
{
    int frames = 0;
    for (auto _ : state) {
        gFramesMade = 0;
        auto paper = buildOiletPaper();
        frames = gFramesMade;
        state.PauseTiming();
        paper.reset();
        state.ResumeTiming();
    }
    state.counters["frames_made"] = double(frames);
}
BENCHMARK(BM_OiletPaperBuild)->Unit(benchmark::kMillisecond);

// A screen at a time from the top to the bottom, with the paint events of every step.
void BM_RequestPaperScroll(benchmark::State &state)
{
    auto paper = buildRequestPaper();
    int steps = 0;
    int frames = 0;
    for (auto _ : state) {
        gFramesMade = 0;
        steps = 0;
        // Moves back by the current position: from 5,000, by -5,000 to the top. Later iterations
        // start at the bottom, so this jump and its frames are measured too.
        paper->VertScrollBy(-paper->VertScrollPosition());
        const int page = paper->viewport()->height();
        // Position and range are read afresh at each step, so a range that changes on the way is
        // followed.
        while (paper->VertScrollPosition() < paper->VertScrollRange()) {
            paper->VertScrollBy(page);
            QCoreApplication::processEvents();
            ++steps;
        }
        frames = gFramesMade;
    }
    state.counters["steps"] = double(steps);
    state.counters["frames_made"] = double(frames);
    state.counters["displayed_at_bottom"] = double(paper->DisplayedStripeReferences().Count());
}
BENCHMARK(BM_RequestPaperScroll)->Unit(benchmark::kMillisecond);

void BM_OiletPaperScroll(benchmark::State &state)
{
    auto paper = buildOiletPaper();
    QScrollBar *bar = paper->verticalScrollBar();
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        paper->SetVScrollPos(0);
        // With a maximum of 2,000 and a page step of 700 this visits 0, 700 and 1,400; the final
        // move to 2,000 follows the loop and is not counted in steps.
        for (int p = 0; p < bar->maximum(); p += bar->pageStep()) {
            paper->SetVScrollPos(p);
            QCoreApplication::processEvents();
            ++steps;
        }
        paper->SetVScrollPos(bar->maximum());
        QCoreApplication::processEvents();
    }
    state.counters["steps"] = double(steps);
    // The stripes held are reported, since this paper's frames were made in the build, before the
    // loop.
    state.counters["frames_made"] = double(paper->Stripes().size());
}
BENCHMARK(BM_OiletPaperScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    // The first name of a pair is measured against the second; both must match the registered
    // benchmark names.
    return RunWithRatios(argc, argv,
                         {{"BM_RequestPaperAppend", "BM_OiletPaperBuild"},
                          {"BM_RequestPaperScroll", "BM_OiletPaperScroll"}});
}
