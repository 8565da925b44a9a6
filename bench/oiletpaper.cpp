// The scrolling paper with 1,000 stripes of 300 rows, each holding four edits: laying them all
// out, and scrolling from the top to the bottom a screen at a time, without and with the paint
// events. Each scroll is set against a baseline that moves and shows every stripe at each step,
// as a paper without the near-the-screen rule would: the paper's own work against the baseline
// without paint events, what the user waits for against the baseline with them (which is then
// mostly painting, as Qt paints only what is on the screen). Prints the peak memory of the
// process at the end.
#include "framework/paper/oiletpaper.h"
#include "framework/controls/kyedit.h"
#include "framework/paper/kystripe.h"

#include "guibench.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStripes = 1000;
constexpr int kStripeHeight = 300;

TOiletPaper *gPaper = nullptr; // owned by main

std::unique_ptr<TOiletPaper> buildPaper()
{
    auto paper = std::make_unique<TOiletPaper>();
    paper->resize(1000, 800);
    paper->DisableAlignment();
    for (int i = 0; i < kStripes; ++i) {
        auto *stripe = new TkyStripe(paper.get());
        stripe->resize(680, kStripeHeight);
        for (int j = 0; j < 4; ++j) {
            auto *edit = new TkyEdit(stripe);
            edit->setGeometry(20, 20 + 60 * j, 400, 26);
            edit->SetText(u"%1. sáv, %2. mező"_s.arg(i + 1).arg(j + 1));
        }
        paper->AddStripe(stripe);
    }
    paper->EnableAlignment();
    paper->show();
    QCoreApplication::processEvents(); // the viewport takes its size
    paper->AlignPaper();
    paper->ForceRepairStripePosition();
    return paper;
}

int shownStripes()
{
    int shown = 0;
    for (const TkyStripe *stripe : gPaper->Stripes())
        shown += stripe->isVisible();
    return shown;
}

void BM_AlignPaper(benchmark::State &state)
{
    for (auto _ : state) {
        gPaper->AlignPaper();
        gPaper->ForceRepairStripePosition();
    }
    state.counters["stripes"] = double(gPaper->Stripes().size());
    state.counters["shown"] = double(shownStripes());
}
BENCHMARK(BM_AlignPaper)->Unit(benchmark::kMicrosecond);

// Scrolls a screen at a time from the top to the bottom; returns the number of steps.
int scrollTopToBottom(bool paint)
{
    QScrollBar *bar = gPaper->verticalScrollBar();
    int steps = 0;
    gPaper->SetVScrollPos(0);
    for (int p = 0; p < bar->maximum(); p += bar->pageStep()) {
        gPaper->SetVScrollPos(p);
        if (paint)
            QCoreApplication::processEvents();
        ++steps;
    }
    gPaper->SetVScrollPos(bar->maximum());
    if (paint)
        QCoreApplication::processEvents();
    return steps;
}

// The paper's own work: placing, showing and hiding stripes.
void BM_ScrollTopToBottom(benchmark::State &state)
{
    int steps = 0;
    for (auto _ : state)
        steps = scrollTopToBottom(false);
    state.counters["steps"] = double(steps);
    state.counters["shown_at_bottom"] = double(shownStripes());
}
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond);

// What the user waits for: the same with the paint events of every step.
void BM_ScrollTopToBottomPainted(benchmark::State &state)
{
    int steps = 0;
    for (auto _ : state)
        steps = scrollTopToBottom(true);
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_ScrollTopToBottomPainted)->Unit(benchmark::kMillisecond);

// The baseline: the same scroll with every stripe shown and moved at each step, with or without
// the paint events of every step.
void scrollEveryStripeShown(benchmark::State &state, bool paint)
{
    QScrollBar *bar = gPaper->verticalScrollBar();
    const QList<TkyStripe *> &stripes = gPaper->Stripes();
    for (auto _ : state) {
        for (int p = 0; p < bar->maximum(); p += bar->pageStep()) {
            for (TkyStripe *stripe : stripes) {
                stripe->move(stripe->x(), gPaper->StripeTag(stripe) - p);
                stripe->show();
            }
            if (paint)
                QCoreApplication::processEvents();
        }
        if (!paint) {
            state.PauseTiming();
            QCoreApplication::processEvents(); // the next run starts without a backlog
            state.ResumeTiming();
        }
    }
    gPaper->SetVScrollPos(0);
    gPaper->ForceRepairStripePosition();
    QCoreApplication::processEvents();
}

void BM_ScrollEveryStripeShown(benchmark::State &state)
{
    scrollEveryStripeShown(state, false);
}
BENCHMARK(BM_ScrollEveryStripeShown)->Unit(benchmark::kMillisecond);

void BM_ScrollEveryStripeShownPainted(benchmark::State &state)
{
    scrollEveryStripeShown(state, true);
}
BENCHMARK(BM_ScrollEveryStripeShownPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TOiletPaper> paper = buildPaper();
    gPaper = paper.get();
    std::printf("built %d stripes with 4 edits each in %lld ms\n", kStripes,
                static_cast<long long>(timer.elapsed()));
    const int result =
        RunWithRatios(argc, argv,
                      {{"BM_ScrollTopToBottom", "BM_ScrollEveryStripeShown"},
                       {"BM_ScrollTopToBottomPainted", "BM_ScrollEveryStripeShownPainted"}});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    gPaper = nullptr;
    return result;
}
