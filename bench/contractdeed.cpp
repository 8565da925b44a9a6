// The Kft deed of a contract template with 10, 50 and 200 members (each with a contribution of
// three non-cash items, a business share and a joint-signing group): BuildKftSZMRTF against one
// QString::replace per search string of the Kft template on a text of the finished deed's size.
// The deed's cost per member should stay flat as the deed grows.
#include "export/rtfutils.h"
#include "export/szmrtfexport.h"

#include "framework/usermessages.h"

#include "export/contractdeedtesting.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <memory>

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

struct Fixture
{
    std::unique_ptr<DeedFixture> deed;
    QString built;
    QStringList searches; // every placeholder, list line and alternative of the Kft template
};

// The templates are freed before the application object goes.
std::map<int, Fixture> fixtures;

const Fixture &fixture(int members)
{
    Fixture &f = fixtures[members];
    if (!f.deed) {
        f.deed = std::make_unique<DeedFixture>(kySZMKft);
        FillKft(*f.deed, members);
        f.built = f.deed->Build();
        const QString source = LoadTemplate(u"09_kft_szm_rtfexport"_s);
        static const QRegularExpression pattern(
            u"<<?[^<> ]+>>?|[abc]\\)(\\\\~)? \\\\i0[^\\\\\\r]+"_s);
        for (auto it = pattern.globalMatch(source); it.hasNext();)
            f.searches << it.next().captured();
    }
    return f;
}

void BM_BuildKftDeed(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    const TSZMExportContext context;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildKftSZMRTF(*f.deed->m, context));
    state.counters["per_member"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildKftDeed)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BareReplace(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        QString text = f.built;
        for (const QString &search : f.searches)
            text.replace(search, u"x"_s);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BareReplace)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    for (int members : {10, 50, 200}) {
        const Fixture &f = fixture(members);
        std::printf("%d members: deed %lld characters, %lld search strings\n", members,
                    static_cast<long long>(f.built.size()),
                    static_cast<long long>(f.searches.size()));
    }
    std::vector<std::pair<std::string, std::string>> ratios;
    for (const char *arg : {"/10", "/50", "/200"})
        ratios.push_back(
            {"BM_BuildKftDeed" + std::string(arg), "BM_BareReplace" + std::string(arg)});
    const int result = RunWithRatios(argc, argv, ratios);
    fixtures.clear();
    SetUserMessages(nullptr);
    return result;
}
