// Importing a registry extract of a limited company whose members' section holds 5,000 items
// (each a person with a composite address): the conversion into a change request against a bare
// libxml2 deep copy of the extract, and the change picker's tree over the converted request against
// a bare QTreeWidget filled with the same captions. The conversion of 500 items is set beside that
// of 5,000, and so is the bare copy: the conversion grows as the bare library does.
#include "upgrade/changepicker.h"
#include "upgrade/extractconvert.h"
#include "upgrade/ui/frmconvertgui.h"

#include "framework/usermessages.h"

#include "guibench.h"
#include "ratioreporter.h"

#include <libxml/tree.h>

#include <QApplication>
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

QByteArray ExtractWithMembers(int count)
{
    QByteArray text = "<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123456\">"
                      "<CégformátólFüggetlenAdatok><ÁltalánosAdatok><Alrovat állapot=\"Hatályos\"/>"
                      "</ÁltalánosAdatok><Cégnév rovat=\"2\" fejléc=\"Név\"><Alrovat sorszám=\"1\" "
                      "állapot=\"Hatályos\"><Név>Példa Kft.</Név></Alrovat></Cégnév>"
                      "<CégSzékhelye rovat=\"5\" fejléc=\"Székhely\"><Alrovat sorszám=\"1\" "
                      "állapot=\"Hatályos\"><ÖsszetettCím>1051 Budapest, Fő utca 1.</ÖsszetettCím>"
                      "</Alrovat></CégSzékhelye></CégformátólFüggetlenAdatok>"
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

const xml::Document &Extract(int count)
{
    static std::map<int, std::unique_ptr<xml::Document>> extracts;
    auto &slot = extracts[count];
    if (!slot)
        slot = xml::Document::parse(ExtractWithMembers(count));
    return *slot;
}

std::unique_ptr<xml::Document> EmptyTarget()
{
    return xml::Document::parse(QByteArrayLiteral("<Nyomtatvány xmlns=\"urn:request\"/>"));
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

// The converted request of 5,000 members, converted once.
xml::Node ConvertedRequest()
{
    static std::unique_ptr<xml::Document> target = [] {
        auto document = EmptyTarget();
        ConvertRegistryExtract(Extract(5000), *document);
        return document;
    }();
    return target->documentElement().firstChild();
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
                                      {"BM_Convert/5000", "BM_Convert/500"},
                                      {"BM_BareDeepCopy/5000", "BM_BareDeepCopy/500"}});
    SetUserMessages(nullptr);
    return result;
}
