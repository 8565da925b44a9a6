// A registration request of a limited liability company with 500 members and 500 activities:
// opening it (parse, namespace check, version check, binding the whole model, evaluating every
// state) against a bare libxml2 parse of the same file, and saving it (clean copy, digest, file
// information, write and rename) against a bare libxml2 serialisation of the same file. The model
// holds every element of the form, also the empty ones that the file leaves out, so opening is
// also set against a bare parse of that fuller DOM, once as the library times the two apart and
// once by turns (the median of pairs run in the same conditions); closing it is set against
// xmlFreeDoc of that DOM. After the ratios come the peak memory of one open, the growth tables
// (open time per member for 50 to 5,000 members, per item for sections of 1,000 to 30,000 items)
// and the small realistic request (2 members, 3 activities) beside the big one. A keystroke in a
// member's name is timed at 50 members and at the most a member section holds: it should cost its
// path, not its section. Every size is one the open takes; a request that does not open fails the
// program.
#include "request/model/requestdocument.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_09.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include "heapmemory.h"
#include "idleloop.h"
#include "kftmembers.h"
#include "ratioreporter.h"
#include "support/kftrequest.h"
#include "syncedwrite.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "%s could not be written\n", qPrintable(path));
}

struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"kft.xml"_s);
    QString smallPath = dir.filePath(u"kicsi.xml"_s);
    QByteArray bytes;
    // The DOM that the model works on once the file is open: every element of the form, the
    // empty ones included, which the saved file leaves out.
    QByteArray workingBytes;
    int handlers = 0;

    Fixture()
    {
        {
            TRequestDocument request;
            request.OpenEmptyRegDocument(7);
            kftrequest::FillKft(request, kMembers, kActivities);
            if (!request.SaveFileAs(path))
                std::fprintf(stderr, "the request could not be saved\n");
        }
        {
            TRequestDocument request;
            request.OpenEmptyRegDocument(7);
            kftrequest::FillKft(request, 2, 3);
            if (!request.SaveFileAs(smallPath))
                std::fprintf(stderr, "the small request could not be saved\n");
        }
        bytes = readFile(path);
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

xmlDocPtr bareParse(const QByteArray &bytes)
{
    return xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &bytes = fixture().bytes;
    for (auto _ : state) {
        xmlDocPtr doc = bareParse(bytes);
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
        xmlDocPtr doc = bareParse(bytes);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        xmlFreeDoc(doc);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareParseWorkingDom)->Unit(benchmark::kMillisecond);

// Opening, without closing: the request is closed outside the measured time.
void BM_OpenBindValidate(benchmark::State &state)
{
    for (auto _ : state) {
        auto request = std::make_unique<TRequestDocument>();
        if (!request->OpenFile(fixture().path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        benchmark::DoNotOptimize(request->HasErrors());
        state.PauseTiming();
        request.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * fixture().bytes.size());
}
BENCHMARK(BM_OpenBindValidate)->Unit(benchmark::kMillisecond);

// The open set against the bare parse of its working DOM, the two run by turns: each pair meets
// the same machine and the same heap (the one the pair before left), and gives one ratio; the
// figure is the median of the pairs' ratios, the lowest and the highest printed beside it. The
// two rows above run one after the other, a few times each, and a change of the machine's load
// or of the heap between them (the allocator gives freed pages back a second after a close, and
// the next run takes them back one by one) moved their ratio by half. Each pair's open and parse
// come in turns first, and a pair is run before the timed ones, as each row's first iteration.
struct InterleavedRatio
{
    int Pairs = 0;
    double Median = 0, Lowest = 0, Highest = 0; // of the wall times' ratios
    double CpuMedian = 0;                       // of the thread's processor times' ratios
};

InterleavedRatio &interleavedRatio()
{
    static InterleavedRatio ratio;
    return ratio;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_OpenBindValidateInterleaved(benchmark::State &state)
{
    constexpr int kPairs = 21;
    struct Times
    {
        double Wall = 0;
        double Cpu = 0;
    };
    const auto timed = [](const auto &work) {
        QElapsedTimer timer;
        const double cpu = threadCpuSeconds();
        timer.start();
        const bool ok = work();
        return std::pair{ok, Times{timer.nsecsElapsed() / 1e9, threadCpuSeconds() - cpu}};
    };
    const auto open = [&timed](Times &times) {
        auto request = std::make_unique<TRequestDocument>();
        const auto [ok, t] = timed([&request] {
            if (!request->OpenFile(fixture().path))
                return false;
            benchmark::DoNotOptimize(request->HasErrors());
            return true;
        });
        times = t;
        request.reset(); // closed outside the measured time, as in BM_OpenBindValidate
        return ok;
    };
    const auto parse = [&timed](Times &times) {
        xmlDocPtr doc = nullptr;
        const auto [ok, t] = timed([&doc] {
            doc = bareParse(fixture().workingBytes);
            return doc != nullptr;
        });
        times = t;
        xmlFreeDoc(doc); // freed outside the measured time, as in BM_BareParseWorkingDom
        return ok;
    };
    for (auto _ : state) {
        std::vector<double> wall, cpu;
        double total = 0;
        for (int pair = -1; pair < kPairs; ++pair) {
            Times model, bare;
            const bool ok = pair % 2 ? open(model) && parse(bare) : parse(bare) && open(model);
            if (!ok) {
                state.SkipWithError("the request did not open, or its working DOM did not parse");
                return;
            }
            if (pair < 0)
                continue; // the warm-up pair
            wall.push_back(model.Wall / bare.Wall);
            cpu.push_back(model.Cpu / bare.Cpu);
            total += model.Wall + bare.Wall;
        }
        state.SetIterationTime(total);
        InterleavedRatio &ratio = interleavedRatio();
        ratio.Pairs = kPairs;
        ratio.Median = median(wall);
        ratio.Lowest = *std::min_element(wall.begin(), wall.end());
        ratio.Highest = *std::max_element(wall.begin(), wall.end());
        ratio.CpuMedian = median(cpu);
        state.counters["ratio_median"] = ratio.Median;
        state.counters["ratio_min"] = ratio.Lowest;
        state.counters["ratio_max"] = ratio.Highest;
    }
}
BENCHMARK(BM_OpenBindValidateInterleaved)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BareFreeWorkingDom(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        xmlDocPtr doc = bareParse(fixture().workingBytes);
        state.ResumeTiming();
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareFreeWorkingDom)->Unit(benchmark::kMillisecond);

void BM_Close(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto request = std::make_unique<TRequestDocument>();
        if (!request->OpenFile(fixture().path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        state.ResumeTiming();
        request.reset();
    }
}
BENCHMARK(BM_Close)->Unit(benchmark::kMillisecond);

// Closing, and then what the event loop does right after it until it is free for the user's input
// again (a timer posted after the close fires).
void BM_CloseAndIdle(benchmark::State &state)
{
    TimeCloseAndIdle<TRequestDocument>(state, fixture().path);
}
BENCHMARK(BM_CloseAndIdle)->Unit(benchmark::kMillisecond);

void BM_BareSerialise(benchmark::State &state)
{
    xmlDocPtr doc = bareParse(fixture().bytes);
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

// The file's bytes serialised by libxml2, written and synced to the disk as a save writes them.
void BM_BareSerialiseWriteSync(benchmark::State &state)
{
    BareSerialiseWriteSync(state, fixture().bytes, fixture().dir.filePath(u"bare-mentés.xml"_s));
}
BENCHMARK(BM_BareSerialiseWriteSync)->Unit(benchmark::kMillisecond);

// A request of the small one's kind with `members` members, written once per count.
const QString &requestWithMembers(int members)
{
    static std::map<int, QString> paths;
    auto found = paths.find(members);
    if (found != paths.end())
        return found->second;
    const QString path = fixture().dir.filePath(u"tagok-%1.xml"_s.arg(members));
    writeFile(path, kftmembers::WithMembers(readFile(fixture().smallPath), members));
    return paths.emplace(members, path).first->second;
}

// A keystroke in the name of the middle member of a request with as many members as the argument:
// the change, the states up to the root, the modified test. It should cost its path, whatever the
// size of the section.
void BM_Keystroke(benchmark::State &state)
{
    const int members = int(state.range(0));
    TRequestDocument request;
    if (!request.OpenFile(requestWithMembers(members))) {
        state.SkipWithError("the request did not open");
        return;
    }
    TRovat *tagok = request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
    if (tagok->Alrovatok().size() != members) {
        state.SkipWithError("the request does not hold the members asked for");
        return;
    }
    TkyNodeHandler *név = tagok->Alrovatok().at(members / 2);
    for (const QString &name : u"TermészetesSzemély/Személymutató/Név"_s.split(u'/'))
        név = ChildHandler(név, name);
    int flip = 0;
    quint64 updates = 0;
    for (auto _ : state) {
        const quint64 before = TkyNodeHandler::UpdateStateCount();
        név->SetXMLNodeText(flip++ % 2 ? u"Példa Tag"_s : u"Példa Tagg"_s);
        benchmark::DoNotOptimize(request.HasErrors());
        updates = TkyNodeHandler::UpdateStateCount() - before;
    }
    state.counters["UpdateState_calls"] = double(updates);
    state.counters["items_in_error"] = tagok->ErrorItemCount();
    state.counters["items_in_warning"] = tagok->WarningItemCount();
}
BENCHMARK(BM_Keystroke)->Arg(50)->Arg(MaxMemberRovatItems)->Unit(benchmark::kMicrosecond);

// The common case: a small request opened, saved, and a new one made.
void BM_SmallOpen(benchmark::State &state)
{
    for (auto _ : state) {
        TRequestDocument request;
        if (!request.OpenFile(fixture().smallPath)) {
            state.SkipWithError("the small request did not open");
            return;
        }
        benchmark::DoNotOptimize(request.HasErrors());
    }
}
BENCHMARK(BM_SmallOpen)->Unit(benchmark::kMillisecond);

void BM_SmallSave(benchmark::State &state)
{
    TRequestDocument request;
    const QString path = fixture().dir.filePath(u"kicsi-mentés.xml"_s);
    if (!request.OpenFile(fixture().smallPath) || !request.SaveFileAs(path)) {
        state.SkipWithError("the small request did not open or save");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(request.SaveFile());
}
BENCHMARK(BM_SmallSave)->Unit(benchmark::kMillisecond);

void BM_BareSmallSerialiseWriteSync(benchmark::State &state)
{
    BareSerialiseWriteSync(state, readFile(fixture().smallPath),
                           fixture().dir.filePath(u"bare-kicsi-mentés.xml"_s));
}
BENCHMARK(BM_BareSmallSerialiseWriteSync)->Unit(benchmark::kMillisecond);

void BM_SmallNew(benchmark::State &state)
{
    for (auto _ : state) {
        TRequestDocument request;
        request.OpenEmptyRegDocument(7);
        benchmark::DoNotOptimize(request.HasErrors());
    }
}
BENCHMARK(BM_SmallNew)->Unit(benchmark::kMillisecond);

long long statusKilobytes(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The peak resident memory of a fresh process that runs this program with `mode` on the file,
// in MB: the benchmark's own process holds the memory of everything it ran before.
double peakMegabytes(const char *mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), path});
    if (!child.waitForFinished(120000))
        return -1;
    return child.readAllStandardOutput().trimmed().toLongLong() / 1024.0;
}

// The child's side: does the work once and prints its peak resident memory in kB.
int runPeakMode(const QString &mode, const QString &path)
{
    if (mode == u"--peak-close"_s) {
        // The resident memory before the first open, right after its close and once the
        // allocator has had its time to give the freed memory back, in kB.
        const long long before = statusKilobytes("VmRSS:");
        {
            TRequestDocument request;
            if (!request.OpenFile(path))
                return 1;
            (void)request.HasErrors();
        }
        QCoreApplication::processEvents(); // what the program does once the close has returned
        const long long closed = statusKilobytes("VmRSS:");
        IdleThroughAllocatorDecay();
        std::printf("%lld %lld %lld\n", before, closed, statusKilobytes("VmRSS:"));
    } else if (mode == u"--peak-open"_s) {
        TRequestDocument request;
        if (!request.OpenFile(path))
            return 1;
        (void)request.HasErrors();
        std::printf("%lld\n", statusKilobytes("VmHWM:"));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        xmlDocPtr doc = bareParse(file.readAll());
        std::printf("%lld\n", statusKilobytes("VmHWM:"));
        xmlFreeDoc(doc);
    }
    return 0;
}

void printPeakMemory()
{
    const double open = peakMegabytes("--peak-open", fixture().path);
    const double bare = peakMegabytes("--peak-parse", fixture().path);
    std::printf("peak RSS of a process that opens the request once: %.1f MB (one that parses the "
                "file bare: %.1f MB)\n",
                open, bare);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--peak-close"_s, fixture().path});
    if (!child.waitForFinished(120000))
        return;
    const QList<QByteArray> rss = child.readAllStandardOutput().trimmed().split(' ');
    if (rss.size() != 3)
        return;
    const double before = rss.at(0).toLongLong() / 1024.0;
    const double closed = rss.at(1).toLongLong() / 1024.0;
    const double after = rss.at(2).toLongLong() / 1024.0;
    std::printf(
        "RSS before the first open: %.1f MB, after its close and the allocator's decay time "
        "(%d ms, and a second): %.1f MB (%+.1f MB); right after the close: %.1f MB "
        "(%+.1f MB)\n",
        before, AllocatorDecayMilliseconds(), after, after - before, closed, closed - before);
}

struct OpenTime
{
    double Wall = 1e9; // seconds
    double Cpu = 1e9;
};

// The fastest of `runs` opens of the file (closing not counted), wall and processor time apart: on
// a shared machine the processor time tells the work from the waiting for a core.
OpenTime fastestOpen(const QString &path, int runs)
{
    OpenTime best;
    for (int i = 0; i < runs; ++i) {
        TRequestDocument request;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ProcessCpuMilliseconds();
        if (!request.OpenFile(path))
            return {-1, -1};
        (void)request.HasErrors();
        best.Wall = std::min(best.Wall, timer.nsecsElapsed() / 1e9);
        best.Cpu = std::min(best.Cpu, (ProcessCpuMilliseconds() - cpuStart) / 1e3);
    }
    return best;
}

// The fastest of the warm opens and a cold one: the cold open comes after the allocator was told
// to give every free page back, as the first open of a large file after the program has idled a
// while; the warm ones reuse the pages the one before freed.
struct GrowthTimes
{
    OpenTime Warm;
    OpenTime Cold;
};

GrowthTimes growthOpen(const QString &path)
{
    GrowthTimes times;
    GiveFreeMemoryBack();
    times.Cold = fastestOpen(path, 1);
    times.Warm = fastestOpen(path, 3);
    return times;
}

// Open time per item for growing numbers of items of one section. A size whose file takes longer
// than the budget to open ends the table (the next would take much longer again). False when a
// file did not open.
bool printGrowth(const char *title, const QByteArray &section, const QList<int> &counts)
{
    std::printf("%s\n", title);
    const QByteArray small = readFile(fixture().smallPath);
    GrowthTimes first;
    GrowthTimes last;
    bool any = false;
    for (int count : counts) {
        const QString path = fixture().dir.filePath(u"növekedés.xml"_s);
        writeFile(path, kftmembers::WithItems(small, section, count));
        GrowthTimes open = growthOpen(path);
        if (open.Warm.Wall < 0 || open.Cold.Wall < 0) {
            std::printf("  %7d items: did not open\n", count);
            return false;
        }
        for (OpenTime *time : {&open.Warm, &open.Cold})
            *time = {time->Wall / count * 1e6, time->Cpu / count * 1e6};
        std::printf("  %7d items: %7.2f us per item warm, %7.2f cold (CPU time %7.2f, %7.2f)\n",
                    count, open.Warm.Wall, open.Cold.Wall, open.Warm.Cpu, open.Cold.Cpu);
        if (!any)
            first = open;
        any = true;
        last = open;
        if (open.Cold.Wall * count / 1e6 > 30) {
            std::printf("  (larger sizes not run: this one took over 30 s)\n");
            break;
        }
    }
    if (any)
        std::printf("  ratio of the time per item, largest / smallest = %.2f warm, %.2f cold (CPU "
                    "time %.2f, %.2f)\n",
                    last.Warm.Wall / first.Warm.Wall, last.Cold.Wall / first.Cold.Wall,
                    last.Warm.Cpu / first.Warm.Cpu, last.Cold.Cpu / first.Cold.Cpu);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    if (argc == 3 && QByteArray(argv[1]).startsWith("--peak-"))
        return runPeakMode(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("request file: %lld bytes; working DOM: %lld bytes, %d handlers\n",
                static_cast<long long>(fixture().bytes.size()),
                static_cast<long long>(fixture().workingBytes.size()), fixture().handlers);
    const std::string keystroke = "BM_Keystroke/" + std::to_string(MaxMemberRovatItems);
    const int result = RunWithRatios(
        argc, argv,
        {{"BM_OpenBindValidate", "BM_BareParse"},
         {"BM_OpenBindValidate", "BM_BareParseWorkingDom"},
         {"BM_Save", "BM_BareSerialise"},
         {"BM_Save", "BM_BareSerialiseWriteSync"},
         {"BM_SmallSave", "BM_BareSmallSerialiseWriteSync"},
         {"BM_Close", "BM_BareFreeWorkingDom"},
         {"BM_CloseAndIdle", "BM_BareFreeWorkingDom"},
         {keystroke, "BM_Keystroke/50"}},
        {}, {}, [](RatioReporter &reporter) {
            if (const InterleavedRatio &ratio = interleavedRatio(); ratio.Pairs > 0)
                std::printf("ratio BM_OpenBindValidate / BM_BareParseWorkingDom, by turns = %.2f "
                            "(CPU time: %.2f): the median of %d pairs, from %.2f to %.2f\n",
                            ratio.Median, ratio.CpuMedian, ratio.Pairs, ratio.Lowest,
                            ratio.Highest);
            printPeakMemory();
            if (qEnvironmentVariableIsSet("QUINTARO_BENCH_NO_GROWTH"))
                return;
            // Up to the most a section holds: a larger file is refused by the open.
            if (!printGrowth("open time per member:", "KftTagokAdatai",
                             {50, MaxMemberRovatItems / 2, MaxMemberRovatItems}))
                reporter.AddFailure("the growth of the members: a request did not open");
            if (!printGrowth(
                    "open time per item of one section (activities):", "CégTevékenységiKöre",
                    {MaxRovatItems / 30, MaxRovatItems / 3, MaxRovatItems}))
                reporter.AddFailure("the growth of the activities: a request did not open");
        });
    SetUserMessages(nullptr);
    return result;
}
