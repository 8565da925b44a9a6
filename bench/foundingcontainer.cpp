// A founding document's container of site rows: binding it to a tenth of the list's bound and to
// the bound (rows made, bound and assigned, then let go), against building as many bare rows with
// the same children. The cost per row of the bound container must not grow much with the count:
// the ratio at the bound is printed against the ratio at a tenth of it (at most 1.5 expected).
#include "founding/model/altalanosadatok.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lorepeatstripe.h"
#include "founding/ui/lostripe.h"

#include "guibench.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// A site row as the general-data stripe shows one: the site's address line.
class TSiteRow : public TkyLOFrame<TTagoltCím, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TSiteRow(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Address(new TkyLOAddressInput(this))
    {
        resize(666, 34);
        Address->setGeometry(150, 3, 480, 27);
        Nest(Address, [](TTagoltCím *e) { return e->TagoltCím; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TSiteRow>(); }
    TkyLOAddressInput *Address;
};

// The documents of the runs, freed before the application object.
std::map<int, std::unique_ptr<TFoundingDocument>> gDocuments;

// A Kft with count sites, each with a settlement, kept for the process.
TFoundingDocument &documentWith(int count)
{
    auto &slot = gDocuments[count];
    if (!slot) {
        slot = std::make_unique<TFoundingDocument>();
        slot->NewEmptyDocument(tlotKftTársaságiSzerződés);
        auto *kft = static_cast<TKftTársaságiSzerződés *>(slot->LétesítőOkirat()->TypeElement());
        TNamedSequence *sites = kft->ÁltalánosAdatok->CégTelephelyek->Telephely.get();
        while (sites->Count() < count) {
            const int before = sites->Count();
            sites->AddNewItemAfter(sites->Item(before - 1));
            if (sites->Count() == before) {
                std::fprintf(stderr, "the list stops at %d sites\n", before);
                std::abort();
            }
        }
        for (int i = 0; i < count; ++i)
            WriteText(sites->ItemAs<TTagoltCím>(i)->TagoltCím->Hely, u"Település %1"_s.arg(i));
    }
    return *slot;
}

void BM_BindSites(benchmark::State &state)
{
    TFoundingDocument &document = documentWith(int(state.range(0)));
    auto *kft = static_cast<TKftTársaságiSzerződés *>(document.LétesítőOkirat()->TypeElement());
    TCégTelephelyek *holder = kft->ÁltalánosAdatok->CégTelephelyek;
    for (auto _ : state) {
        QWidget page;
        auto *container = new TkyLORepeatStripeContainer(&page);
        container->SetFirstChild(new TSiteRow(container));
        container->SetNamedSequence(holder->Telephely.get());
        container->SetNodeHandler(holder);
        container->AssignControls();
        benchmark::DoNotOptimize(container->height());
        container->UnassignControls();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
constexpr int kFew = MaxFoundingListItems / 10;
constexpr int kMany = MaxFoundingListItems;
BENCHMARK(BM_BindSites)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

void BM_BareRows(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget page;
        int top = 0;
        for (int i = 0; i < state.range(0); ++i) {
            auto *row = new TSiteRow(&page);
            row->move(0, top);
            top += row->height();
        }
        benchmark::DoNotOptimize(top);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareRows)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    const auto name = [](const char *benchmark, int count) {
        return std::string(benchmark) + '/' + std::to_string(count);
    };
    const int result = RunWithRatios(argc, argv,
                                     {{name("BM_BindSites", kFew), name("BM_BareRows", kFew)},
                                      {name("BM_BindSites", kMany), name("BM_BareRows", kMany)},
                                      {name("BM_BindSites", kMany), name("BM_BindSites", kFew)},
                                      {name("BM_BareRows", kMany), name("BM_BareRows", kFew)}});
    gDocuments.clear();
    return result;
}

#include "foundingcontainer.moc"
