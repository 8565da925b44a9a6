// Large files in the program's main window: each opened through File > Megnyitás against the parse
// of its bytes by the DOM layer (the ratio of the two, wall and CPU time), the resident memory the
// open added and whether the window opened or refused it. A file the window opens must open
// within 3 s of processor time and 300 MB resident; a larger one is refused as its parse is, before
// any model or page is built, in about the parse's time.
//
//   0  a registration request of 1,000 activities with their usual names: larger than any real
//      request (those stay under 300 KB)
//   1  the same with 20 activity names of 100,000 letters each (2.2 MB)
//   2  with 9 such names: near the largest text a file may hold
//   3  with 100 such names (10 MB)
//   4  with 600 such names (60 MB, within the file size bound)
//   5  the request with 24,000 elements of 256 attributes each (55 MB) at the end of its root
//
// Each case runs once per process (run one case a process, --benchmark_filter=/N$, to read its
// peak resident memory, printed at the end).
#include "app/editorviews.h"

#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "shell/services/httptransport.h"
#include "shell/services/updatethread.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/visualdocument.h"

#include "benchwindow.h"
#include "guibench.h"
#include "heapmemory.h"
#include "kftmembers.h"
#include "ratioreporter.h"
#include "silentmessages.h"
#include "windowopencases.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kActivities = 1000;
constexpr int kLongName = 100000;

struct TCase
{
    const char *Name;
    int LongNames;              // activity names of kLongName letters
    int AttributeLadenElements; // elements of 256 attributes each
};

const TCase kCases[] = {
    {"1,000 activities", 0, 0},
    {"20 names of 100,000 letters", 20, 0},
    {"9 names of 100,000 letters", 9, 0},
    {"100 names of 100,000 letters", 100, 0},
    {"600 names of 100,000 letters", 600, 0},
    {"24,000 elements of 256 attributes", 0, 24000},
};

DiscardingMessages &Messages()
{
    static DiscardingMessages messages;
    return messages;
}

// The bytes of the case's file: the request of 1,000 activities, the first names made long, or
// the attribute-laden elements put at the end of its root.
QByteArray caseBytes(const TCase &c)
{
    QFile small(kftmembers::Request(2));
    if (!small.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = kftmembers::WithItems(small.readAll(), "CégTevékenységiKöre", kActivities);
    const QByteArray open = "<TevékenységiKörMegnevezés>";
    const QByteArray close = "</TevékenységiKörMegnevezés>";
    const QByteArray name(kLongName, 'a');
    qsizetype at = 0;
    for (int i = 0; i < c.LongNames; ++i) {
        at = bytes.indexOf(open, at);
        const qsizetype end = bytes.indexOf(close, at);
        if (at < 0 || end < 0)
            return {};
        at += open.size();
        bytes.replace(at, end - at, name);
    }
    if (c.AttributeLadenElements > 0) {
        QByteArray element = "<Tétel";
        for (int i = 0; i < 256; ++i)
            element += " a" + QByteArray::number(i) + "=\"1\"";
        element += "/>";
        QByteArray elements;
        elements.reserve(element.size() * c.AttributeLadenElements);
        for (int i = 0; i < c.AttributeLadenElements; ++i)
            elements += element;
        const qsizetype rootEnd = bytes.lastIndexOf("</");
        if (rootEnd < 0)
            return {};
        bytes.insert(rootEnd, elements);
    }
    return bytes;
}

const QByteArray &bytesOf(int index)
{
    static std::map<int, QByteArray> bytes;
    auto found = bytes.find(index);
    if (found == bytes.end())
        found = bytes.emplace(index, caseBytes(kCases[index])).first;
    return found->second;
}

const QString &fileOf(int index)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto found = files.find(index);
    if (found != files.end())
        return found->second;
    QString path = dir.filePath(u"case%1.xml"_s.arg(index));
    QFile file(path);
    const QByteArray &bytes = bytesOf(index);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        path.clear();
    return files.emplace(index, path).first->second;
}

// The DOM layer's parse of the file's bytes, read outside the time: a refusal counts as a parse.
void BM_Parse(benchmark::State &state)
{
    const QByteArray &bytes = bytesOf(int(state.range(0)));
    if (bytes.isEmpty()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    bool refused = false;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(xml::Document::parse(bytes, DocumentReadOptions()));
        } catch (const std::exception &) {
            refused = true;
        }
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
    state.SetLabel(std::string(kCases[state.range(0)].Name) + (refused ? ", refused" : ""));
}

// File > Megnyitás of the file, the window painted: the view built, or the refusal told. The
// resident memory the open added is the counter held_MiB; the close runs untimed.
void BM_WindowOpen(benchmark::State &state)
{
    const int index = int(state.range(0));
    const QString &path = fileOf(index);
    if (path.isEmpty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    shell::TForm1 &form = MainWindow();
    bool opened = false;
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        GiveFreeMemoryBack();
        Messages().Last.clear();
        const double before = ResidentMiB();
        state.ResumeTiming();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        state.PauseTiming();
        held = ResidentMiB() - before;
        opened = form.Workspace() != nullptr;
        form.ActFileCloseExecute();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["held_MiB"] = held;
    std::string label = std::string(kCases[index].Name) + (opened ? ", opened" : ", refused");
    if (!opened && !Messages().Last.isEmpty())
        label += ": " + Messages().Last.left(120).toStdString();
    state.SetLabel(label);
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
