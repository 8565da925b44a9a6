// A Kft contract template with 200 members, 200 activities, 200 business shares and joint-signing
// groups of four names (10, 50, 200 and 1,600 groups): opening it (parse, version check, binding
// the whole model, evaluating every state) against a bare libxml2 parse of the same file and of the
// working DOM (the template as the model holds it once open, with every empty element), and saving
// it (output copy, digest, file information, write and rename) against a bare libxml2
// serialisation. The open time per group of 1,600 groups is set against that of 200 groups: the
// template should grow linearly in its groups. Closing it, with the event loop until it is free for
// the user's input again, is set against freeing the working DOM.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "framework/kydocument.h"
#include "framework/usermessages.h"

#include "contracttemplates.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "ratioreporter.h"
#include "syncedwrite.h"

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
        if (!MakeKftTemplate(path, {kMembers, kActivities, kShares, groups, kNamesPerGroup}))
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
BENCHMARK(BM_BareParse)->Arg(10)->Arg(50)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_BareParseWorkingDom(benchmark::State &state)
{
    bareParse(state, fixture(int(state.range(0))).workingBytes);
}
BENCHMARK(BM_BareParseWorkingDom)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_OpenValidate)->Arg(10)->Arg(50)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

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

// The file's bytes serialised by libxml2, written and synced to the disk as a save writes them.
void BM_BareSerialiseWriteSync(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    BareSerialiseWriteSync(state, f.bytes, f.dir.filePath(u"bare-mentés.xml"_s));
}
BENCHMARK(BM_BareSerialiseWriteSync)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BareFreeWorkingDom(benchmark::State &state)
{
    TimeBareFree(state, fixture(int(state.range(0))).workingBytes);
}
BENCHMARK(BM_BareFreeWorkingDom)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CloseAndIdle(benchmark::State &state)
{
    TimeCloseAndIdle<TContractDocument>(state, fixture(int(state.range(0))).path);
}
BENCHMARK(BM_CloseAndIdle)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int groups : {10, 50, 200, 1600}) {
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
        ratios.push_back({"BM_Save" + a, "BM_BareSerialiseWriteSync" + a});
    }
    ratios.push_back({"BM_OpenValidate/1600", "BM_BareParse/1600"});
    ratios.push_back({"BM_CloseAndIdle/200", "BM_BareFreeWorkingDom/200"});
    // Opening should cost the same per group however many groups there are.
    const int result = RunWithRatios(
        argc, argv, ratios, {{"BM_OpenValidate/1600", "BM_OpenValidate/200", 1600.0 / 200}});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld MiB\n", usage.ru_maxrss / 1024);
    SetUserMessages(nullptr);
    return result;
}
