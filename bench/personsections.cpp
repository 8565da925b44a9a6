// The model's own open of a Kft registration whose section of persons holds the most items it
// takes (3,000 representatives, auditors or supervisory-board members, sections 13 to 15), each
// item a person of its own with a name, a birth date, a mother's name, a tax identifier and a
// residence: what the open costs per item in memory (the bytes the heap holds, the pages the
// process touches afresh) and in processor time, against a bare parse of the same file.
//
// The memory figures come from processes of their own: a fresh process that opens the file once
// pays for every page the model touches (the system charges for each on first touch), and a warm
// one opens it again in the same process after the first open was closed, on pages the allocator
// still holds. Each prints the open's CPU time, its minor page faults, the heap's live bytes per
// item and the handlers per item; a case fails past 3 s of CPU time or 100 MiB added to the heap
// in the fresh process, or past 30 KB per item.
//
// The timed benchmarks (BM_ModelOpen against BM_BareParse of the same bytes) open from a heap that
// keeps its free pages, so their ratio is the model's work, not the system's.
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/handlerrules.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include "heapmemory.h"
#include "idleloop.h"
#include "kftmembers.h"
#include "ratioreporter.h"
#include "support/kftrequest.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMaxOpenCpuMs = 3000;
constexpr double kMaxOpenMiB = 100;
constexpr double kMaxKilobytesPerItem = 30;
constexpr int kSections[] = {13, 14, 15};

class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

TRovat *sectionOf(request::TRequestDocument &request, int number)
{
    request::TÁltalánosAdatokBejegyzés *general = request.CégbejegyzésiKérelem()->ÁltalánosAdatok;
    switch (number) {
    case 13:
        return general->Rovat_13;
    case 14:
        return general->Rovat_14;
    default:
        return general->Rovat_15;
    }
}

// A Kft registration whose section holds its most items, each a person of its own, saved once
// per process; the path, or empty when it could not be made.
QString fileOf(int section)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    if (auto found = files.find(section); found != files.end())
        return found->second;
    const QString path = dir.filePath(u"szakasz-%1.xml"_s.arg(section));
    request::TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    TRovat *items = sectionOf(request, section);
    while (items->Alrovatok().size() < items->MaxItems() && items->CanContinue())
        items->ContinueLastAlrovat();
    int serial = 0;
    int i = 0;
    for (TAlrovat *item : items->Alrovatok()) {
        ++i;
        const QString person = u"TermészetesSzemély/Személymutató/"_s;
        kftrequest::Fill(item, person + u"Név"_s, u"Példa Személy %1"_s.arg(i));
        kftrequest::Fill(item, person + u"SzületésiIdő"_s, u"1980-02-03"_s);
        kftrequest::Fill(item, person + u"AnyjaNeve"_s, u"Minta Anna"_s);
        kftrequest::Fill(item, person + u"AdóazonosítóJel"_s,
                         QString::fromLatin1(kftmembers::NextTaxId(serial)));
        const QString address = person + u"Lakóhely/TagoltCím/"_s;
        kftrequest::Fill(item, address + u"Irsz"_s, u"1011"_s);
        kftrequest::Fill(item, address + u"Hely"_s, u"Budapest"_s);
        kftrequest::Fill(item, address + u"Terület"_s, u"Fő"_s);
        kftrequest::Fill(item, address + u"Jelleg"_s, u"utca"_s);
        kftrequest::Fill(item, address + u"Hsz"_s, QString::number(i));
        kftrequest::Fill(item, u"Jogviszony/Kezdete"_s, u"2020-01-01"_s);
    }
    if (!request.SaveFileAs(path))
        return {};
    files[section] = path;
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Usage
{
    double CpuMs = 0;
    long MinorFaults = 0;
};

Usage usageNow()
{
    rusage now{};
    getrusage(RUSAGE_SELF, &now);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return {ms(now.ru_utime) + ms(now.ru_stime), now.ru_minflt};
}

// One open of the file by the model, as the child process measures it.
struct OpenFigures
{
    double CpuMs = 0;
    long Faults = 0;
    double HeapMiB = 0;     // the live bytes the open added
    double ResidentMiB = 0; // the anonymous pages it added
    int Items = 0;
    int Handlers = 0;
};

OpenFigures measuredOpen(const QString &path, int section,
                         std::unique_ptr<request::TRequestDocument> &kept)
{
    OpenFigures figures;
    const HeapInUse heapBefore = HeapInUseNow();
    const double residentBefore = ResidentMiB();
    const Usage before = usageNow();
    kept = std::make_unique<request::TRequestDocument>();
    if (!kept->OpenFile(path))
        return {};
    (void)kept->HasErrors();
    const Usage after = usageNow();
    figures.CpuMs = after.CpuMs - before.CpuMs;
    figures.Faults = after.MinorFaults - before.MinorFaults;
    figures.HeapMiB = HeapInUseNow().AllocatedMiB - heapBefore.AllocatedMiB;
    figures.ResidentMiB = ResidentMiB() - residentBefore;
    figures.Items = int(sectionOf(*kept, section)->Alrovatok().size());
    figures.Handlers = kept->kyDocument()->RegisteredCount();
    return figures;
}

// The child's side: the fresh open, then the warm one after its close, each on one line.
int runChild(const QString &path, int section)
{
    std::unique_ptr<request::TRequestDocument> kept;
    const OpenFigures fresh = measuredOpen(path, section, kept);
    kept.reset();
    FinishReleasingDocuments();
    RunUntilEventLoopFree();
    const OpenFigures warm = measuredOpen(path, section, kept);
    for (const OpenFigures &f : {fresh, warm})
        std::printf("%.1f %ld %.2f %.2f %d %d\n", f.CpuMs, f.Faults, f.HeapMiB, f.ResidentMiB,
                    f.Items, f.Handlers);
    return fresh.Items > 0 ? 0 : 1;
}

// The figures of a process of its own, fresh and warm; false when it did not run.
bool childFigures(int section, OpenFigures &fresh, OpenFigures &warm)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {u"--open"_s, fileOf(section), QString::number(section)});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        const QList<QByteArray> v = lines.at(i).split(' ');
        if (v.size() != 6)
            return false;
        (i ? warm : fresh) = {v[0].toDouble(), v[1].toLong(), v[2].toDouble(),
                              v[3].toDouble(), v[4].toInt(),  v[5].toInt()};
    }
    return true;
}

// The model's open in processes of their own; fails past the bounds.
void BM_FreshProcessOpen(benchmark::State &state)
{
    const int section = int(state.range(0));
    if (fileOf(section).isEmpty()) {
        state.SkipWithError("the request could not be made");
        return;
    }
    OpenFigures fresh;
    OpenFigures warm;
    for (auto _ : state)
        if (!childFigures(section, fresh, warm)) {
            state.SkipWithError("the child process did not open the request");
            return;
        }
    const double perItem = fresh.HeapMiB * 1024.0 / fresh.Items;
    state.counters["items"] = fresh.Items;
    state.counters["handlers_per_item"] = double(fresh.Handlers) / fresh.Items;
    state.counters["KB_per_item"] = perItem;
    state.counters["fresh_cpu_ms"] = fresh.CpuMs;
    state.counters["fresh_faults"] = double(fresh.Faults);
    state.counters["fresh_heap_MiB"] = fresh.HeapMiB;
    state.counters["fresh_rss_MiB"] = fresh.ResidentMiB;
    state.counters["warm_cpu_ms"] = warm.CpuMs;
    state.counters["warm_faults"] = double(warm.Faults);
    std::printf("section %d, %d items: fresh %.0f ms CPU, %ld faults, heap +%.1f MiB, "
                "resident +%.1f MiB; warm %.0f ms CPU, %ld faults; %.1f KB and %.1f handlers "
                "an item\n",
                section, fresh.Items, fresh.CpuMs, fresh.Faults, fresh.HeapMiB, fresh.ResidentMiB,
                warm.CpuMs, warm.Faults, perItem, double(fresh.Handlers) / fresh.Items);
    if (fresh.CpuMs > kMaxOpenCpuMs)
        state.SkipWithError("the fresh open took more than 3 s of CPU time");
    else if (std::max(fresh.HeapMiB, fresh.ResidentMiB) > kMaxOpenMiB)
        state.SkipWithError("the fresh open added more than 100 MiB");
    else if (perItem > kMaxKilobytesPerItem)
        state.SkipWithError("the model holds more than 30 KB an item");
}
BENCHMARK(BM_FreshProcessOpen)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ModelOpen(benchmark::State &state)
{
    const QString path = fileOf(int(state.range(0)));
    for (auto _ : state) {
        auto request = std::make_unique<request::TRequestDocument>();
        if (!request->OpenFile(path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        (void)request->HasErrors();
        state.PauseTiming();
        request.reset();
        FinishReleasingDocuments();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelOpen)->Arg(13)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_BareParse(benchmark::State &state)
{
    const QByteArray bytes = readFile(fileOf(int(state.range(0))));
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        xmlFreeDoc(doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareParse)->Arg(13)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    if (argc == 4 && QByteArray(argv[1]) == "--open")
        return runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    std::vector<std::pair<std::string, std::string>> ratios;
    for (int section : kSections)
        ratios.push_back(
            {"BM_ModelOpen/" + std::to_string(section), "BM_BareParse/" + std::to_string(section)});
    const int result = RunWithRatios(argc, argv, ratios);
    SetUserMessages(nullptr);
    return result;
}
