// Kft registration requests of 250, 500 and 4,000 members in the request view (every page built,
// the paper fitted, the tab shown, as the main window does): closing one in the view against
// closing it in the headless model, the view's close per member at 4,000 against 250, and taking
// the last member away while the view shows the request against the model alone doing the same.
// What the view adds to a close or a removal is its frames and references, and each of them lets
// go of its handlers in constant time. Then the time of a new Kft registration in the view.
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestdocument.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include "ratioreporter.h"
#include "support/kftrequest.h"
#include "support/requestworkspace.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

const int kSizes[] = {250, 500, 4000};

class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

// The small request's member section with its last member repeated up to `count`, number and
// texts carrying the number changed (as the request benchmark grows its files).
QByteArray withMembers(const QByteArray &file, int count)
{
    const QByteArray section = "KftTagokAdatai";
    const qsizetype begin = file.indexOf("<" + section + " ");
    const qsizetype end = file.indexOf("</" + section + ">", begin);
    const qsizetype last = file.lastIndexOf("<Alrovat sorszám=", end);
    if (begin < 0 || end < 0 || last < begin)
        return {};
    const QByteArray item = file.mid(last, end - last);
    const qsizetype firstItem = file.indexOf("<Alrovat sorszám=", begin);
    const int kept = int(file.mid(firstItem, last - firstItem).count("<Alrovat sorszám="));
    const QByteArray number = item.mid(18, item.indexOf('"', 18) - 18);
    QByteArray items;
    for (int i = kept + 1; i <= count; ++i) {
        QByteArray copy = item;
        const QByteArray n = QByteArray::number(i);
        copy.replace("sorszám=\"" + number + "\"", "sorszám=\"" + n + "\"");
        copy.replace("Tag " + number + "<", "Tag " + n + "<");
        copy.replace("<Hsz>" + number + "<", "<Hsz>" + n + "<");
        items += copy;
    }
    return file.left(last) + items + file.mid(end);
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;

    explicit Fixture(int members)
        : path(dir.filePath(u"kft.xml"_s))
    {
        const QString smallPath = dir.filePath(u"kicsi.xml"_s);
        {
            TRequestDocument request;
            request.OpenEmptyRegDocument(7);
            kftrequest::FillKft(request, 2, 3);
            if (!request.SaveFileAs(smallPath))
                std::fprintf(stderr, "the small request could not be saved\n");
        }
        QFile small(smallPath);
        QFile file(path);
        if (!small.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly) ||
            file.write(withMembers(small.readAll(), members)) <= 0)
            std::fprintf(stderr, "the request of %d members could not be written\n", members);
    }
};

Fixture &fixture(int members)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture> &f = fixtures[members];
    if (!f)
        f = std::make_unique<Fixture>(members);
    return *f;
}

TRovat *memberSection(TRequestDocument &request)
{
    return request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
}

// The workspace as the main window shows it: shown, the request's tab current.
std::unique_ptr<RequestWorkspace> openInView(const QString &path)
{
    auto workspace = std::make_unique<RequestWorkspace>();
    workspace->Form.show();
    if (!workspace->Open(path))
        return nullptr;
    QCoreApplication::processEvents();
    return workspace;
}

void BM_ModelClose(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto request = std::make_unique<TRequestDocument>();
        if (!request->OpenFile(f.path)) {
            state.SkipWithError("the request did not open");
            return;
        }
        state.ResumeTiming();
        request.reset();
    }
    state.counters["members"] = double(state.range(0));
}
BENCHMARK(BM_ModelClose)->Arg(250)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

// The close as the main window does it: the view's close, then the view freed.
void BM_ViewClose(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto workspace = openInView(f.path);
        if (!workspace) {
            state.SkipWithError("the view did not open the request");
            return;
        }
        state.ResumeTiming();
        if (!workspace->Close()) {
            state.SkipWithError("the view did not close");
            return;
        }
        QCoreApplication::processEvents();
    }
    state.counters["members"] = double(state.range(0));
}
BENCHMARK(BM_ViewClose)
    ->Arg(250)
    ->Arg(500)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The last member taken away in the model; put back outside the measured time.
void BM_ModelRemoveMember(benchmark::State &state)
{
    TRequestDocument request;
    if (!request.OpenFile(fixture(500).path)) {
        state.SkipWithError("the request did not open");
        return;
    }
    TRovat *tagok = memberSection(request);
    for (auto _ : state) {
        TAlrovat *beforeLast = tagok->Alrovatok().at(tagok->Alrovatok().size() - 2);
        tagok->Discontinue(beforeLast);
        state.PauseTiming();
        tagok->ContinueLastAlrovat();
        state.ResumeTiming();
    }
    state.counters["members"] = double(tagok->Alrovatok().size());
}
BENCHMARK(BM_ModelRemoveMember)->Unit(benchmark::kMillisecond);

// The same while the view shows the request: every handler that the removal frees is news to
// whatever in the view points at handlers (the pages' references and frames).
void BM_ViewRemoveMember(benchmark::State &state)
{
    auto workspace = openInView(fixture(500).path);
    if (!workspace) {
        state.SkipWithError("the view did not open the request");
        return;
    }
    TRovat *tagok = memberSection(workspace->View->Request());
    for (auto _ : state) {
        TAlrovat *beforeLast = tagok->Alrovatok().at(tagok->Alrovatok().size() - 2);
        tagok->Discontinue(beforeLast);
        QCoreApplication::processEvents();
        state.PauseTiming();
        tagok->ContinueLastAlrovat();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["members"] = double(tagok->Alrovatok().size());
}
BENCHMARK(BM_ViewRemoveMember)->Unit(benchmark::kMillisecond);

// A new Kft registration in a fresh view, as File > Új makes it: the pages of the form built,
// the paper fitted, the tab shown; every address block shows the same picker icon.
void BM_ViewNewKft(benchmark::State &state)
{
    for (auto _ : state) {
        RequestWorkspace workspace;
        workspace.Form.show();
        workspace.NewRegistration(7);
        QCoreApplication::processEvents();
        state.PauseTiming();
        workspace.FreeView();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewNewKft)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int size : kSizes)
        std::printf("%d members: %lld bytes\n", size,
                    static_cast<long long>(QFile(fixture(size).path).size()));
    const int result = RunWithRatios(argc, argv,
                                     {{"BM_ViewClose/500", "BM_ModelClose/500"},
                                      {"BM_ViewClose/250", "BM_ModelClose/250"},
                                      {"BM_ViewClose/4000", "BM_ModelClose/4000"},
                                      {"BM_ViewClose/4000", "BM_ViewClose/250"},
                                      {"BM_ModelClose/4000", "BM_ModelClose/250"},
                                      {"BM_ViewRemoveMember", "BM_ModelRemoveMember"}});
    std::printf("view close per member, 4,000 / 250 members: the ratio BM_ViewClose/4000 / "
                "BM_ViewClose/250 above divided by 16\n");
    SetUserMessages(nullptr);
    return result;
}
