// Files with many rows in the program's main window: each list at the longest its open takes,
// opened through File > Megnyitás against the parse of the same bytes by the DOM layer (the ratio
// of the two, wall and CPU time), then closed through File > Bezárás with the event loop run until
// it is free for the user's input again. A file the open takes must open within 3 s of the
// process's processor time and 300 MiB resident, and close within 100 ms: a case past any of these
// stops with an error naming the figure.
//
//   0  a Kft registration request with its activities section at MaxRovatItems
//   1  the request with its members section at MaxMemberRovatItems
//   2  a Kft founding document of MaxFoundingMemberListItems members
//   3  the founding document with MaxFoundingListItems further activities, groups and sites,
//      and the members at their bound as well
//   4  a Kft template with every list at its bound: MaxContractMemberListItems members,
//      MaxContractListItems activities, shares, sites and joint-signing groups
//   5  the request with its sites section at MaxRovatItems, each site with an address of its own
//      (what an import of an extract of many sites makes)
//   6  a Kft founding document of 651 further activities (the national list's classes) and
//      1,000 sites
//   7  a Kft template of 651 activities and 1,000 sites
//
// Each case runs once per process and from a heap that has given its free memory back (run one
// case a process, --benchmark_filter=/N/, for the peak resident memory printed at the end).
#include "app/editorviews.h"

#include "contract/model/contractdocument.h"
#include "founding/model/foundingdocument.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "shell/services/httptransport.h"
#include "shell/services/updatethread.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/visualdocument.h"

#include "benchwindow.h"
#include "contracttemplates.h"
#include "foundingfiles.h"
#include "guibench.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "kftmembers.h"
#include "ratioreporter.h"
#include "silentmessages.h"
#include "windowopencases.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMaxOpenCpuMs = 3000;
constexpr double kMaxOpenMiB = 300;
constexpr double kMaxCloseMs = 100;

enum class TKind { RequestSection, Founding, Template };

struct TCase
{
    const char *Name;
    TKind Kind;
    const char *Section; // a request's section, grown to SectionItems
    int SectionItems;
    TKftFoundingSize Founding;
    TKftTemplateSize Template;
    // The section with its first item, for a section the saved request lacks; the item is
    // repeated with its number (and a house number equal to it) changed.
    const char *NewSection = nullptr;
};

const TCase kCases[] = {
    {"request, activities", TKind::RequestSection, "CégTevékenységiKöre", MaxRovatItems, {}, {}},
    {"request, members", TKind::RequestSection, "KftTagokAdatai", MaxMemberRovatItems, {}, {}},
    {"founding document, members",
     TKind::Founding,
     nullptr,
     0,
     {founding::MaxFoundingMemberListItems, 0, 0, 0},
     {}},
    {"founding document, every list",
     TKind::Founding,
     nullptr,
     0,
     {founding::MaxFoundingMemberListItems, founding::MaxFoundingListItems,
      founding::MaxFoundingListItems, founding::MaxFoundingListItems},
     {}},
    {"template, every list",
     TKind::Template,
     nullptr,
     0,
     {},
     {contract::MaxContractMemberListItems, contract::MaxContractListItems,
      contract::MaxContractListItems, contract::MaxContractListItems, 2,
      contract::MaxContractListItems}},
    {"request, sites",
     TKind::RequestSection,
     "CégTelephelye",
     MaxRovatItems,
     {},
     {},
     "<CégTelephelye rovat=\"6\" fejléc=\"A cég telephelye(i)\"><Alrovat sorszám=\"1\">"
     "<TagoltCím><Irsz>6721</Irsz><Hely>Szeged</Hely><Terület>Kárász</Terület><Jelleg>utca"
     "</Jelleg><Hsz>1</Hsz></TagoltCím></Alrovat></CégTelephelye>"},
    {"founding document, 651 activities and 1,000 sites",
     TKind::Founding,
     nullptr,
     0,
     {1, 651, 0, 1000},
     {}},
    {"template, 651 activities and 1,000 sites",
     TKind::Template,
     nullptr,
     0,
     {},
     {0, 651, 0, 0, 4, 1000}},
};

DiscardingMessages &Messages()
{
    static DiscardingMessages messages;
    return messages;
}

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The request with the section element given put in after the seat's (the saved request has no
// empty section); the request as it was without a seat.
QByteArray withSection(const QByteArray &file, const QByteArray &section)
{
    const QByteArray seat = "</CégSzékhelye>";
    const qsizetype end = file.indexOf(seat);
    if (end < 0)
        return file;
    return file.left(end + seat.size()) + section + file.mid(end + seat.size());
}

// The case's file written into the temporary folder; empty when it could not be made.
QString makeFile(int index)
{
    const TCase &c = kCases[index];
    const QString path = Folder().filePath(u"case%1.xml"_s.arg(index));
    switch (c.Kind) {
    case TKind::RequestSection: {
        QFile small(kftmembers::Request(2));
        if (!small.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = small.readAll();
        if (c.NewSection)
            bytes = withSection(bytes, c.NewSection);
        bytes = kftmembers::WithItems(bytes, c.Section, c.SectionItems);
        QFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size())
            return {};
        return path;
    }
    case TKind::Founding:
        return MakeKftFoundingDocument(path, c.Founding) ? path : QString();
    case TKind::Template:
        return MakeKftTemplate(path, c.Template) ? path : QString();
    }
    return {};
}

const QString &fileOf(int index)
{
    static std::map<int, QString> files;
    auto found = files.find(index);
    if (found == files.end())
        found = files.emplace(index, makeFile(index)).first;
    return found->second;
}

// The DOM layer's parse of the file's bytes, read outside the time.
void BM_Parse(benchmark::State &state)
{
    const QString &path = fileOf(int(state.range(0)));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the file could not be made");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(xml::Document::parse(bytes));
    state.counters["MB"] = double(bytes.size()) / 1e6;
    state.SetLabel(kCases[state.range(0)].Name);
}

// File > Megnyitás of the file, the window painted: timed. Then File > Bezárás and the event loop
// until it is free again, measured apart (close_ms). The open's processor time (cpu_ms), the
// resident memory it added (held_MiB) and the close are held to the goal.
void BM_WindowOpen(benchmark::State &state)
{
    const int index = int(state.range(0));
    const QString &path = fileOf(index);
    if (path.isEmpty()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    shell::TForm1 &form = MainWindow();
    bool opened = false;
    double held = 0, cpu = 0, close = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RunUntilEventLoopFree();
        GiveFreeMemoryBack();
        Messages().Last.clear();
        const double before = ResidentMiB();
        const double cpuBefore = ProcessCpuMilliseconds();
        state.ResumeTiming();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        state.PauseTiming();
        cpu = ProcessCpuMilliseconds() - cpuBefore;
        held = ResidentMiB() - before;
        opened = form.Workspace() != nullptr;
        QElapsedTimer closing;
        closing.start();
        form.ActFileCloseExecute();
        RunUntilEventLoopFree();
        close = double(closing.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu;
    state.counters["held_MiB"] = held;
    state.counters["close_ms"] = close;
    state.SetLabel(kCases[index].Name);
    // The figures go into the error too: a run stopped with an error reports no counters.
    char figures[160];
    std::snprintf(figures, sizeof figures, " (open %.0f ms of CPU time, %.0f MiB; close %.1f ms)",
                  cpu, held, close);
    std::string why;
    if (!opened)
        why = "the window refused the file: " + Messages().Last.left(160).toStdString();
    else if (cpu > kMaxOpenCpuMs)
        why = "the open took more than 3 s of processor time";
    else if (held > kMaxOpenMiB)
        why = "the open added more than 300 MiB resident";
    else if (close > kMaxCloseMs)
        why = "the close took more than 100 ms";
    if (!why.empty())
        state.SkipWithError((why + figures).c_str());
}

void cases(benchmark::internal::Benchmark *benchmark)
{
    for (int i = 0; i < int(std::size(kCases)); ++i)
        benchmark->Arg(i);
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_Parse)->Apply(cases);
BENCHMARK(BM_WindowOpen)->Apply(cases);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowOpenCases(argc, argv, int(std::size(kCases)), &Messages());
}
