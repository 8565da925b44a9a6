// A Kft contract template with 200 members, 200 activities, 200 business shares and joint-signing
// groups of four names (10, 50 and 200 groups): opening it (parse, version check, binding the whole
// model, evaluating every state) against a bare libxml2 parse of the same file and of the working
// DOM (the template as the model holds it once open, with every empty element), and saving it
// (output copy, digest, file information, write and rename) against a bare libxml2 serialisation.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"

#include "ratioreporter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

constexpr int kMembers = 200;
constexpr int kActivities = 200;
constexpr int kShares = 200;
constexpr int kNamesPerGroup = 4;

class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

void enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    QByteArray workingBytes;
    int handlers = 0;

    explicit Fixture(int groups)
        : path(dir.filePath(u"kft.xml"_s))
    {
        TContractDocument document;
        document.NewEmptyDocument(kySZMKft);
        TSzerződésminta *root = document.Szerződésminta();
        TSZMRovat *tagok = root->CégformátólFüggőAdatok->KftTagokAdatai;
        while (tagok->Alrovatok().size() < kMembers)
            tagok->ContinueLastAlrovat();
        int i = 0;
        for (TAlrovat *item : tagok->Alrovatok()) {
            auto *tag = static_cast<TAlrovat_KftTagokAdatai *>(item);
            TSzemélymutató *személy = tag->TermészetesSzemély->Személymutató;
            enter(tag->SzavazatiJogMértéke, u"1"_s);
            enter(személy->Név, u"Példa Tag %1"_s.arg(++i));
            enter(személy->AnyjaNeve, u"Minta Anna"_s);
            enter(személy->SzületésiIdő, u"1980-02-03"_s);
            enter(személy->Lakóhely->TagoltCím->Hely, u"Budapest"_s);
            enter(személy->Lakóhely->TagoltCím->Hsz, QString::number(i));
        }
        auto *activities = root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
        while (activities->AlrovatCount() < kActivities)
            activities->AddAlrovat(activities->AlrovatCount());
        for (int a = 0; a < kActivities; ++a) {
            enter(activities->GetAlrovat(a)->TEÁOR_08, u"6201"_s);
            enter(activities->GetAlrovat(a)->TevékenységiKörMegnevezés, u"Programozás %1"_s.arg(a));
        }
        auto *shares = root->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
        while (shares->AlrovatCount() < kShares)
            shares->AddAlrovat(shares->AlrovatCount());
        for (int s = 0; s < kShares; ++s) {
            enter(shares->GetAlrovat(s)->Százalék, u"0,5"_s);
            enter(shares->GetAlrovat(s)->Név, u"Példa Tag %1"_s.arg(s + 1));
        }
        auto *együttes = root->ÁltalánosAdatok->Cégjegyzés->Együttes;
        while (együttes->AlrovatCount() < groups)
            együttes->AddAlrovat(együttes->AlrovatCount());
        for (int g = 0; g < groups; ++g) {
            auto *names = együttes->GetAlrovat(g)->EgyüttJegyzők;
            while (names->AlrovatCount() < kNamesPerGroup)
                names->AddAlrovat(names->AlrovatCount());
            for (int n = 0; n < kNamesPerGroup; ++n)
                enter(names->GetAlrovat(n)->Név, u"Jegyző %1/%2"_s.arg(g).arg(n));
        }
        if (!document.SaveFileAs(path))
            std::fprintf(stderr, "the template could not be saved\n");
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        TContractDocument opened;
        if (opened.OpenFile(path)) {
            workingBytes = opened.kyDocument()->XMLDocument()->toBytes();
            handlers = opened.kyDocument()->RegisteredCount();
        }
    }
};

Fixture &fixture(int groups)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture> &f = fixtures[groups];
    if (!f)
        f = std::make_unique<Fixture>(groups);
    return *f;
}

void bareParse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_BareParse(benchmark::State &state)
{
    bareParse(state, fixture(int(state.range(0))).bytes);
}
BENCHMARK(BM_BareParse)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BareParseWorkingDom(benchmark::State &state)
{
    bareParse(state, fixture(int(state.range(0))).workingBytes);
}
BENCHMARK(BM_BareParseWorkingDom)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_OpenValidate(benchmark::State &state)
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
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
    state.counters["handlers"] = f.handlers;
}
BENCHMARK(BM_OpenValidate)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BareSerialise(benchmark::State &state)
{
    const QByteArray &bytes = fixture(int(state.range(0))).bytes;
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    for (auto _ : state) {
        xmlChar *buffer = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &buffer, &size);
        benchmark::DoNotOptimize(buffer);
        xmlFree(buffer);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_BareSerialise)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    TContractDocument document;
    const QString path = f.dir.filePath(u"mentés.xml"_s);
    if (!document.OpenFile(f.path) || !document.SaveFileAs(path)) {
        state.SkipWithError("the template did not open or save");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(document.SaveFile());
}
BENCHMARK(BM_Save)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int groups : {10, 50, 200}) {
        const Fixture &f = fixture(groups);
        std::printf("%d groups: file %lld bytes; working DOM %lld bytes, %d handlers\n", groups,
                    static_cast<long long>(f.bytes.size()),
                    static_cast<long long>(f.workingBytes.size()), f.handlers);
    }
    std::vector<std::pair<std::string, std::string>> ratios;
    for (const char *arg : {"/10", "/50", "/200"}) {
        const std::string a(arg);
        ratios.push_back({"BM_OpenValidate" + a, "BM_BareParse" + a});
        ratios.push_back({"BM_OpenValidate" + a, "BM_BareParseWorkingDom" + a});
        ratios.push_back({"BM_Save" + a, "BM_BareSerialise" + a});
    }
    const int result = RunWithRatios(argc, argv, ratios);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld MiB\n", usage.ru_maxrss / 1024);
    SetUserMessages(nullptr);
    return result;
}
