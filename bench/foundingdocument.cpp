// A Kft founding document with 200 members, 200 further activities and 50 joint-representation
// groups of three names: open and validate against a bare libxml2 parse of the same file and of
// the working DOM (the document as the model holds it once bound), and save (filler data, clean
// copy with prefixes, stamp, atomic write) against a bare libxml2 parse and serialise.
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"

#include "framework/kydocument.h"

#include "foundingfiles.h"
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
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

struct Files
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    QByteArray workingDOM;
};

// A Kft founding document of that many members and 200 further activities, 50 groups; made once.
const Files &files(int members = 200)
{
    static std::map<int, std::unique_ptr<Files>> made;
    std::unique_ptr<Files> &f = made[members];
    if (!f) {
        f = std::make_unique<Files>();
        f->path = f->dir.filePath(u"kft.xml"_s);
        MakeKftFoundingDocument(f->path, {members, 200, 50, 0});
        QFile file(f->path);
        file.open(QIODevice::ReadOnly);
        f->bytes = file.readAll();
        TFoundingDocument reopened;
        reopened.OpenFile(f->path);
        f->workingDOM = reopened.kyDocument()->XMLDocument()->toBytes();
    }
    return *f;
}

xmlDocPtr bareParse(const QByteArray &text)
{
    return xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr,
                         XML_PARSE_NONET | XML_PARSE_NOBLANKS);
}

void BM_BareParseFile(benchmark::State &state)
{
    for (auto _ : state) {
        xmlDocPtr doc = bareParse(files().bytes);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParseFile)->Unit(benchmark::kMillisecond);

void BM_BareParseWorkingDOM(benchmark::State &state)
{
    for (auto _ : state) {
        xmlDocPtr doc = bareParse(files().workingDOM);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParseWorkingDOM)->Unit(benchmark::kMillisecond);

void BM_BareParseSerialise(benchmark::State &state)
{
    const QString out = files().dir.filePath(u"bare.xml"_s);
    const QByteArray outPath = out.toLocal8Bit();
    for (auto _ : state) {
        xmlDocPtr doc = bareParse(files().bytes);
        xmlSaveFileEnc(outPath.constData(), doc, "UTF-8");
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParseSerialise)->Unit(benchmark::kMillisecond);

// The baseline the other editors' saves are set against: serialising the parsed file to memory.
void BM_BareSerialise(benchmark::State &state)
{
    xmlDocPtr doc = bareParse(files().bytes);
    for (auto _ : state) {
        xmlChar *buffer = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &buffer, &size);
        benchmark::DoNotOptimize(buffer);
        xmlFree(buffer);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_BareSerialise)->Unit(benchmark::kMillisecond);

void BM_OpenValidate(benchmark::State &state)
{
    for (auto _ : state) {
        TFoundingDocument document;
        document.OpenFile(files().path);
        benchmark::DoNotOptimize(document.LétesítőOkirat()->State());
    }
}
BENCHMARK(BM_OpenValidate)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State &state)
{
    TFoundingDocument document;
    document.OpenFile(files().path);
    const QString out = files().dir.filePath(u"saved.xml"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.SaveFileAs(out));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The file's bytes serialised by libxml2, written and synced to the disk as a save writes them.
void BM_BareSerialiseWriteSync(benchmark::State &state)
{
    BareSerialiseWriteSync(state, files().bytes, files().dir.filePath(u"bare-saved.xml"_s));
}
BENCHMARK(BM_BareSerialiseWriteSync)->Unit(benchmark::kMillisecond);

void BM_BareFreeWorkingDOM(benchmark::State &state)
{
    TimeBareFree(state, files(int(state.range(0))).workingDOM);
}
// 200 members.
BENCHMARK(BM_BareFreeWorkingDOM)->Arg(200)->Unit(benchmark::kMillisecond);

// The close, and the event loop until it is free for the user's input again (a timer posted after
// the close fires).
void BM_CloseAndIdle(benchmark::State &state)
{
    TimeCloseAndIdle<TFoundingDocument>(state, files(int(state.range(0))).path);
}
BENCHMARK(BM_CloseAndIdle)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("file: %lld bytes, working DOM: %lld bytes\n",
                static_cast<long long>(files().bytes.size()),
                static_cast<long long>(files().workingDOM.size()));
    const int result = RunWithRatios(argc, argv,
                                     {{"BM_OpenValidate", "BM_BareParseFile"},
                                      {"BM_OpenValidate", "BM_BareParseWorkingDOM"},
                                      {"BM_Save", "BM_BareParseSerialise"},
                                      {"BM_Save", "BM_BareSerialise"},
                                      {"BM_Save", "BM_BareSerialiseWriteSync"},
                                      {"BM_CloseAndIdle/200", "BM_BareFreeWorkingDOM/200"}});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld KiB\n", usage.ru_maxrss);
    return result;
}
