// The deeds of contract templates with 10, 50 and 200 members: a Kft (each member with a
// contribution of three non-cash items, a business share and a joint-signing group), a Bt (general
// and limited partners with their contributions) and a Zrt (shareholders with contributions). Each
// build against one QString::replace per search string of the form's template on a text of the
// finished deed's size. The deed's cost per member should stay flat as the deed grows.
#include "export/rtfutils.h"
#include "export/szmrtfexport.h"

#include "framework/usermessages.h"

#include "export/contractdeedtesting.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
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
std::map<std::pair<TkySZMType, int>, Fixture> fixtures;

const Fixture &fixture(TkySZMType form, int members)
{
    Fixture &f = fixtures[{form, members}];
    if (!f.deed) {
        f.deed = std::make_unique<DeedFixture>(form);
        if (form == kySZMBt)
            FillBt(*f.deed, members / 2);
        else if (form == kySZMZrt)
            FillZrt(*f.deed, members);
        else
            FillKft(*f.deed, members);
        f.built = f.deed->Build();
        const QString source = LoadTemplate(SZMTemplateName(form));
        static const QRegularExpression pattern(
            u"<<?[^<> ]+>>?|[abc]\\)(\\\\~)? \\\\i0[^\\\\\\r]+"_s);
        for (auto it = pattern.globalMatch(source); it.hasNext();)
            f.searches << it.next().captured();
    }
    return f;
}

template<TkySZMType Form>
void BM_BuildDeed(benchmark::State &state)
{
    const Fixture &f = fixture(Form, int(state.range(0)));
    const TSZMExportContext context;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSZMRTF(*f.deed->m, Form, context));
    state.counters["per_member"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

template<TkySZMType Form>
void BM_BareReplace(benchmark::State &state)
{
    const Fixture &f = fixture(Form, int(state.range(0)));
    for (auto _ : state) {
        QString text = f.built;
        for (const QString &search : f.searches)
            text.replace(search, u"x"_s);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_BuildDeed<kySZMKft>)
    ->Name("BM_BuildKftDeed")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReplace<kySZMKft>)
    ->Name("BM_BareReplaceKft")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDeed<kySZMBt>)
    ->Name("BM_BuildBtDeed")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReplace<kySZMBt>)
    ->Name("BM_BareReplaceBt")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDeed<kySZMZrt>)
    ->Name("BM_BuildZrtDeed")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReplace<kySZMZrt>)
    ->Name("BM_BareReplaceZrt")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages messages;
    SetUserMessages(&messages);
    std::vector<std::pair<std::string, std::string>> ratios;
    std::vector<ScaledRatio> perCharacter;
    for (const auto &[form, name] :
         {std::pair{kySZMKft, "Kft"}, std::pair{kySZMBt, "Bt"}, std::pair{kySZMZrt, "Zrt"}}) {
        for (int members : {10, 50, 200}) {
            const Fixture &f = fixture(form, members);
            // The checksum tells a change of the output apart from a change of its speed.
            std::printf("%s, %d members: deed %lld characters (SHA-1 %s), %lld search strings\n",
                        name, members, static_cast<long long>(f.built.size()),
                        QCryptographicHash::hash(f.built.toUtf8(), QCryptographicHash::Sha1)
                            .toHex()
                            .constData(),
                        static_cast<long long>(f.searches.size()));
            const std::string arg = "/" + std::to_string(members);
            ratios.push_back({"BM_Build" + std::string(name) + "Deed" + arg,
                              "BM_BareReplace" + std::string(name) + arg});
        }
        // The time per character of the deed, 200 members against 50: 1 when the build grows as
        // its output.
        const std::string build = "BM_Build" + std::string(name) + "Deed";
        perCharacter.push_back(
            {build + "/200", build + "/50",
             double(fixture(form, 200).built.size()) / double(fixture(form, 50).built.size())});
    }
    const int result = RunWithRatios(argc, argv, ratios, perCharacter);
    fixtures.clear();
    SetUserMessages(nullptr);
    return result;
}
