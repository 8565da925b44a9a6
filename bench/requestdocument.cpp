// A registration request of a limited liability company with 500 members and 500 activities:
// opening it (parse, namespace check, version check, binding the whole model, evaluating every
// state) against a bare libxml2 parse of the same file, and saving it (clean copy, digest, file
// information, write and rename) against a bare libxml2 serialisation of the same file. The model
// holds every element of the form, also the empty ones that the file leaves out, so opening is
// also set against a bare parse of that fuller DOM.
#include "request/model/requestdocument.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_09.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"

#include "ratioreporter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

constexpr int kMembers = 500;
constexpr int kActivities = 500;

// Answers every box with its default button, without a word: the benchmark saves a request that
// is far from complete.
class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

// Writes a value at a path of element names below the handler, when the model has that path.
void fill(TkyNodeHandler *handler, const QString &path, const QString &value)
{
    for (const QString &name : path.split(u'/')) {
        handler = ChildHandler(handler, name);
        if (!handler)
            return;
    }
    WriteText(handler, value);
}

struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"kft.xml"_s);
    QByteArray bytes;
    // The DOM that the model works on once the file is open: every element of the form, the
    // empty ones included, which the saved file leaves out.
    QByteArray workingBytes;
    int handlers = 0;

    Fixture()
    {
        TRequestDocument request;
        request.OpenEmptyRegDocument(7);
        TCégbejegyzésiKérelem *kérelem = request.CégbejegyzésiKérelem();
        TRovat *tagok = kérelem->CégformátólFüggőAdatok->Rovatok.first();
        while (tagok->Alrovatok().size() < kMembers)
            tagok->ContinueLastAlrovat();
        int i = 0;
        for (TAlrovat *tag : tagok->Alrovatok()) {
            ++i;
            fill(tag, u"SzavazatiJogMértéke"_s, u"1"_s);
            fill(tag, u"TermészetesSzemély/Személymutató/Név"_s, u"Példa Tag %1"_s.arg(i));
            fill(tag, u"TermészetesSzemély/Személymutató/SzületésiIdő"_s, u"1980-02-03"_s);
            fill(tag, u"TermészetesSzemély/Személymutató/AnyjaNeve"_s, u"Minta Anna"_s);
            fill(tag, u"TermészetesSzemély/Személymutató/AdóazonosítóJel"_s, u"8123456789"_s);
            const QString cím = u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím/"_s;
            fill(tag, cím + u"Irsz"_s, u"1011"_s);
            fill(tag, cím + u"Hely"_s, u"Budapest"_s);
            fill(tag, cím + u"Terület"_s, u"Fő"_s);
            fill(tag, cím + u"Jelleg"_s, u"utca"_s);
            fill(tag, cím + u"Hsz"_s, QString::number(i));
            fill(tag, u"Jogviszony/Kezdete"_s, u"2020-01-01"_s);
        }
        TRovat_09 *tevékenység = kérelem->ÁltalánosAdatok->Rovat_09;
        while (tevékenység->Alrovatok().size() < kActivities - 1)
            tevékenység->ContinueLastAlrovat();
        QList<TAlrovat *> activities{tevékenység->Alrovat1};
        activities += tevékenység->Alrovatok();
        for (TAlrovat *item : activities) {
            fill(item, u"TEÁOR25"_s, u"6201"_s);
            fill(item, u"TevékenységiKörMegnevezés"_s, u"Számítógépes programozás"_s);
        }
        if (!request.SaveFileAs(path))
            std::fprintf(stderr, "the request could not be saved\n");
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        TRequestDocument opened;
        if (opened.OpenFile(path)) {
            workingBytes = opened.kyDocument()->XMLDocument()->toBytes();
            handlers = opened.kyDocument()->RegisteredCount();
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &bytes = fixture().bytes;
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_BareParseWorkingDom(benchmark::State &state)
{
    const QByteArray &bytes = fixture().workingBytes;
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareParseWorkingDom)->Unit(benchmark::kMillisecond);

void BM_OpenBindValidate(benchmark::State &state)
{
    for (auto _ : state) {
        TRequestDocument request;
        if (!request.OpenFile(fixture().path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        benchmark::DoNotOptimize(request.HasErrors());
    }
    state.SetBytesProcessed(state.iterations() * fixture().bytes.size());
}
BENCHMARK(BM_OpenBindValidate)->Unit(benchmark::kMillisecond);

void BM_BareSerialise(benchmark::State &state)
{
    const QByteArray &bytes = fixture().bytes;
    xmlDocPtr doc =
        xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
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

void BM_Save(benchmark::State &state)
{
    TRequestDocument request;
    const QString path = fixture().dir.filePath(u"mentés.xml"_s);
    if (!request.OpenFile(fixture().path) || !request.SaveFileAs(path)) {
        state.SkipWithError("the request did not open or save");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(request.SaveFile());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    std::printf("request file: %lld bytes; working DOM: %lld bytes, %d handlers\n",
                static_cast<long long>(fixture().bytes.size()),
                static_cast<long long>(fixture().workingBytes.size()), fixture().handlers);
    const int result = RunWithRatios(argc, argv,
                                     {{"BM_OpenBindValidate", "BM_BareParse"},
                                      {"BM_OpenBindValidate", "BM_BareParseWorkingDom"},
                                      {"BM_Save", "BM_BareSerialise"}});
    SetUserMessages(nullptr);
    return result;
}
