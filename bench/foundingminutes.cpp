// The founding minutes of a Kkt with many members against the bare work of the same size:
// loading the template and appending one text per member. Matching the contributions and the
// votes to the members by name looks each name up once; the time per member from 50 to 500
// members shows that the minutes grow linearly.

#include "export/foundingminutes.h"
#include "export/requestreaders.h"
#include "export/rtfutils.h"
#include "framework/xmlreading.h"

#include "export/minutestesting.h"

#include "ratioreporter.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Fixture
{
    std::unique_ptr<xml::Document> dom;
    QStringList names;
};

const Fixture &fixture(int members)
{
    static std::map<int, Fixture> fixtures;
    auto found = fixtures.find(members);
    if (found != fixtures.end())
        return found->second;
    ContractData data;
    Fixture f;
    for (int i = 0; i < members; ++i) {
        const QString name = u"Tag Tivadar %1"_s.arg(i + 1);
        MemberData m;
        m.Név = name;
        data.Tagok << m;
        data.Törzsbetétek << NameValue{name, u"100000"_s};
        data.Szavazatok << NameValue{name, u"1"_s};
        f.names << name;
    }
    data.Tevékenységek = {u"Könyvkiadás"_s, u"Szoftverkiadás"_s};
    f.dom = xml::Document::parse(ContractXml(data), DocumentReadOptions());
    return fixtures.emplace(members, std::move(f)).first->second;
}

void BM_KktMinutes(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    const xml::Node first = ChildAtPath(f.dom->documentElement(),
                                        u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai/Alrovat/"
                                        u"TermészetesSzemély/Személymutató"_s);
    for (auto _ : state) {
        TTagLista<TKktTag> tags;
        bool problem = false;
        BuildKktMemberTags(*f.dom, tags, problem);
        AssignKktContributions(*f.dom, tags, problem);
        AssignKktVotes(*f.dom, tags, problem);
        QString rtf = GenerateKktFoundingMinutesRTF(*f.dom, first, first, tags);
        benchmark::DoNotOptimize(rtf);
    }
}
BENCHMARK(BM_KktMinutes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_MemberTags(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        TTagLista<TKktTag> tags;
        bool problem = false;
        BuildKktMemberTags(*f.dom, tags, problem);
        AssignKktContributions(*f.dom, tags, problem);
        AssignKktVotes(*f.dom, tags, problem);
        benchmark::DoNotOptimize(problem);
    }
}
BENCHMARK(BM_MemberTags)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The floor: the template loaded and one bare append per member.
void BM_BareTemplateAppends(benchmark::State &state)
{
    const Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        QString rtf = LoadTemplate(u"03alakulojkv"_s);
        for (const QString &name : f.names)
            rtf += name;
        benchmark::DoNotOptimize(rtf);
    }
}
BENCHMARK(BM_BareTemplateAppends)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int members : {50, 500}) {
        // The checksum tells a change of the output apart from a change of its speed.
        const Fixture &f = fixture(members);
        const xml::Node first = ChildAtPath(f.dom->documentElement(),
                                            u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai/"
                                            u"Alrovat/TermészetesSzemély/Személymutató"_s);
        TTagLista<TKktTag> tags;
        bool problem = false;
        BuildKktMemberTags(*f.dom, tags, problem);
        AssignKktContributions(*f.dom, tags, problem);
        AssignKktVotes(*f.dom, tags, problem);
        const QString rtf = GenerateKktFoundingMinutesRTF(*f.dom, first, first, tags);
        std::printf(
            "%d members: minutes %lld characters (SHA-1 %s), lists agree: %s\n", members,
            static_cast<long long>(rtf.size()),
            QCryptographicHash::hash(rtf.toUtf8(), QCryptographicHash::Sha1).toHex().constData(),
            problem ? "no" : "yes");
    }
    return RunWithRatios(argc, argv,
                         {{"BM_KktMinutes/50", "BM_BareTemplateAppends/50"},
                          {"BM_KktMinutes/500", "BM_BareTemplateAppends/500"},
                          {"BM_KktMinutes/500", "BM_KktMinutes/50"},
                          {"BM_MemberTags/500", "BM_MemberTags/50"},
                          {"BM_MemberTags/500", "BM_KktMinutes/500"}},
                         // per member, 500 against 50: 1 when it grows linearly
                         {{"BM_KktMinutes/500", "BM_KktMinutes/50", 10},
                          {"BM_MemberTags/500", "BM_MemberTags/50", 10}});
}
