// Importing a registry extract of a limited company whose members' section holds 5,000 items
// (each a person with a composite address): the conversion into a change request against a bare
// libxml2 deep copy of the extract, and the change picker's tree over the converted request against
// a bare QTreeWidget filled with the same captions. The conversion of 500 items is set beside that
// of 5,000, and so is the bare copy: the conversion grows as the bare library does. The picker of
// an extract of 2,600 sites, shown, ticks and unticks all against a bare shown QTreeWidget whose
// items are checked and unchecked one by one, their parents' captions made bold and plain; a click
// past half a second of processor time fails the run.
#include "upgrade/changepicker.h"
#include "upgrade/extractconvert.h"
#include "upgrade/ui/frmconvertgui.h"

#include "framework/usermessages.h"
#include "framework/xmlreading.h"

#include "guibench.h"
#include "heapmemory.h"
#include "ratioreporter.h"

#include <libxml/tree.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

// An extract of a limited company with count members, each a person with a composite address, and
// sites sites.
QByteArray ExtractWithMembers(int count, int sites = 1)
{
    QByteArray text = "<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123456\">"
                      "<CégformátólFüggetlenAdatok><ÁltalánosAdatok><Alrovat állapot=\"Hatályos\"/>"
                      "</ÁltalánosAdatok><Cégnév rovat=\"2\" fejléc=\"Név\"><Alrovat sorszám=\"1\" "
                      "állapot=\"Hatályos\"><Név>Példa Kft.</Név></Alrovat></Cégnév>"
                      "<CégSzékhelye rovat=\"5\" fejléc=\"Székhely\"><Alrovat sorszám=\"1\" "
                      "állapot=\"Hatályos\"><ÖsszetettCím>1051 Budapest, Fő utca 1.</ÖsszetettCím>"
                      "</Alrovat></CégSzékhelye><CégTelephelye rovat=\"6\" fejléc=\"Telephelyek\">";
    for (int i = 1; i <= sites; ++i)
        text += "<Alrovat sorszám=\"" + QByteArray::number(i) +
                "\" állapot=\"Hatályos\"><ÖsszetettCím>2000 Szentendre, Kút utca " +
                QByteArray::number(i) + ".</ÖsszetettCím></Alrovat>";
    text += "</CégTelephelye></CégformátólFüggetlenAdatok>"
            "<CégformátólFüggőAdatok><KftTagokAdatai rovat=\"21\" fejléc=\"Tagok\">";
    for (int i = 1; i <= count; ++i)
        text += "<Alrovat sorszám=\"" + QByteArray::number(i) +
                "\" állapot=\"Hatályos\"><SzavazatiJogMértéke> 1. </SzavazatiJogMértéke>"
                "<TermészetesSzemély><Személymutató><Név>Tag " +
                QByteArray::number(i) +
                "</Név><AnyjaNeve>Anya</AnyjaNeve><AdóazonosítóJel>8123 4567 89"
                "</AdóazonosítóJel><ÖsszetettCím>1111 Budapest, Kő utca " +
                QByteArray::number(i) +
                ".</ÖsszetettCím></Személymutató></TermészetesSzemély>"
                "<VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja></Alrovat>";
    return text + "</KftTagokAdatai></CégformátólFüggőAdatok></Kiadmány></Cégjegyzék>";
}

const xml::Document &Extract(int count, int sites = 1)
{
    static std::map<std::pair<int, int>, std::unique_ptr<xml::Document>> extracts;
    auto &slot = extracts[{count, sites}];
    if (!slot)
        slot = xml::Document::parse(ExtractWithMembers(count, sites), DocumentReadOptions());
    return *slot;
}

std::unique_ptr<xml::Document> EmptyTarget()
{
    return xml::Document::parse(QByteArrayLiteral("<Nyomtatvány xmlns=\"urn:request\"/>"),
                                DocumentReadOptions());
}

void BM_Convert(benchmark::State &state)
{
    const xml::Document &extract = Extract(int(state.range(0)));
    for (auto _ : state) {
        auto target = EmptyTarget();
        if (!ConvertRegistryExtract(extract, *target))
            state.SkipWithError("the conversion failed");
        benchmark::DoNotOptimize(target.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Convert)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_BareDeepCopy(benchmark::State &state)
{
    const xml::Document &extract = Extract(int(state.range(0)));
    for (auto _ : state) {
        xmlDocPtr copy = xmlCopyDoc(static_cast<xmlDocPtr>(extract.raw()), 1);
        benchmark::DoNotOptimize(copy);
        xmlFreeDoc(copy);
    }
}
BENCHMARK(BM_BareDeepCopy)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The request converted from an extract of members and sites, converted once.
xml::Node ConvertedRequest(int members = 5000, int sites = 1)
{
    static std::map<std::pair<int, int>, std::unique_ptr<xml::Document>> targets;
    auto &slot = targets[{members, sites}];
    if (!slot) {
        slot = EmptyTarget();
        ConvertRegistryExtract(Extract(members, sites), *slot);
    }
    return slot->documentElement().firstChild();
}

void BM_PickerTree(benchmark::State &state)
{
    const xml::Node request = ConvertedRequest();
    for (auto _ : state) {
        TFrmConvertGUI dialog(nullptr, request);
        benchmark::DoNotOptimize(dialog.TVDoc->topLevelItemCount());
    }
}
BENCHMARK(BM_PickerTree)->Unit(benchmark::kMillisecond);

void BM_BareTreeFill(benchmark::State &state)
{
    const QList<TPickerGroup> groups = BuildPickerTree(ConvertedRequest());
    for (auto _ : state) {
        QTreeWidget tree;
        for (const TPickerGroup &group : groups) {
            auto *g = new QTreeWidgetItem(&tree, {group.caption});
            for (const TPickerSection &section : group.sections) {
                auto *s = new QTreeWidgetItem(g, {section.caption});
                for (const TPickerItem &item : section.items)
                    new QTreeWidgetItem(s, {item.caption});
            }
        }
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}
BENCHMARK(BM_BareTreeFill)->Unit(benchmark::kMillisecond);

constexpr int kSites = 2600;
constexpr double kClickWithinMs = 500;

// Runs click and the event loop after it (the window repainted), and keeps the longest processor
// time and wall time a click took.
template<class Click>
void TimeClick(Click click, double &slowestCpuMs, double &slowestWallMs)
{
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = ProcessCpuMilliseconds();
    click();
    QCoreApplication::processEvents();
    slowestCpuMs = std::max(slowestCpuMs, ProcessCpuMilliseconds() - cpuStart);
    slowestWallMs = std::max(slowestWallMs, double(wall.nsecsElapsed()) / 1e6);
}

void ReportClicks(benchmark::State &state, int items, double slowestCpuMs, double slowestWallMs)
{
    state.counters["items"] = items;
    state.counters["slowest_click_cpu_ms"] = slowestCpuMs;
    state.counters["slowest_click_ms"] = slowestWallMs;
}

// "Az összeset kijelöli", then "Összes kijelölés megszüntetése" in the shown picker of the
// request an extract of 2,600 sites converts into.
void BM_PickerTickAll(benchmark::State &state)
{
    TFrmConvertGUI dialog(nullptr, ConvertedRequest(1, kSites));
    dialog.show();
    QCoreApplication::processEvents();
    double slowestCpuMs = 0;
    double slowestWallMs = 0;
    for (auto _ : state) {
        TimeClick([&] { dialog.BitBtn1->click(); }, slowestCpuMs, slowestWallMs);
        if (dialog.NodesToKeep().size() < kSites) {
            state.SkipWithError("tick all left items unticked");
            return;
        }
        TimeClick([&] { dialog.BitBtn2->click(); }, slowestCpuMs, slowestWallMs);
        if (!dialog.NodesToKeep().isEmpty()) {
            state.SkipWithError("untick all left items ticked");
            return;
        }
    }
    ReportClicks(state, kSites, slowestCpuMs, slowestWallMs);
    if (slowestCpuMs > kClickWithinMs)
        state.SkipWithError("a click took more than half a second of processor time");
}
BENCHMARK(BM_PickerTickAll)->Unit(benchmark::kMillisecond);

// The same tree bare, shown, with check boxes: every item checked and its parent's caption made
// bold one by one, then unchecked and made plain.
void BM_BareTreeTickAll(benchmark::State &state)
{
    const QList<TPickerGroup> groups = BuildPickerTree(ConvertedRequest(1, kSites));
    QTreeWidget tree;
    tree.resize(618, 399);
    QList<QTreeWidgetItem *> items;
    for (const TPickerGroup &group : groups) {
        auto *g = new QTreeWidgetItem(&tree, {group.caption});
        for (const TPickerSection &section : group.sections) {
            auto *s = new QTreeWidgetItem(g, {section.caption});
            for (const TPickerItem &item : section.items) {
                items << new QTreeWidgetItem(s, {item.caption});
                items.last()->setCheckState(0, Qt::Unchecked);
            }
        }
    }
    tree.show();
    QCoreApplication::processEvents();
    const auto tickAll = [&items](bool ticked) {
        for (QTreeWidgetItem *item : items) {
            item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
            QFont font = item->parent()->font(0);
            font.setBold(ticked);
            item->parent()->setFont(0, font);
        }
    };
    double slowestCpuMs = 0;
    double slowestWallMs = 0;
    for (auto _ : state) {
        tree.expandAll();
        TimeClick([&] { tickAll(true); }, slowestCpuMs, slowestWallMs);
        TimeClick([&] { tickAll(false); }, slowestCpuMs, slowestWallMs);
    }
    ReportClicks(state, int(items.size()), slowestCpuMs, slowestWallMs);
}
BENCHMARK(BM_BareTreeTickAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    QApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    const int result = RunWithRatios(argc, argv,
                                     {{"BM_Convert/5000", "BM_BareDeepCopy/5000"},
                                      {"BM_PickerTree", "BM_BareTreeFill"},
                                      {"BM_PickerTickAll", "BM_BareTreeTickAll"},
                                      {"BM_Convert/5000", "BM_Convert/500"},
                                      {"BM_BareDeepCopy/5000", "BM_BareDeepCopy/500"}});
    SetUserMessages(nullptr);
    return result;
}
