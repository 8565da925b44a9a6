// The editable Kft deed written from a founding document of 200 members, 200 sites and 50
// joint-representation groups, against a bare libxml2 walk that reads every text of the same
// document; EscapeRTF of 1 MB of Hungarian text against QString::toLatin1; and the deed of a tenth
// of the most members a list may hold (MaxFoundingMemberListItems) to the most, which should grow
// linearly (Google Benchmark's complexity fit).
#include "export/foundingdeed.h"
#include "export/foundingdeclarations.h"
#include "export/foundingtext.h"
#include "export/rtfutils.h"

#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"

#include "framework/kydocument.h"

#include "ratioreporter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>

#include <map>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The most members a founding document's list may hold, and a tenth of it.
constexpr int kMost = MaxFoundingMemberListItems;
constexpr int kTenth = kMost / 10;
static_assert(kMost >= 200, "the deed of 200 members and 200 sites is the baseline's size");

void money(TMoneyType *m, const QString &amount)
{
    WriteText(m->Számmal, amount);
    WriteText(m->Betűvel, u"harmincezer"_s);
    WriteText(m->Pénznem, u"HUF"_s);
}

void grow(TNamedSequence &sequence, int count)
{
    while (sequence.Count() < count)
        sequence.AddNewItemAfter(sequence[sequence.Count() - 1]);
}

// A Kft of the given number of members, with 200 sites and 50 groups of three names.
std::unique_ptr<TFoundingDocument> makeKft(int members)
{
    auto document = std::make_unique<TFoundingDocument>();
    document->NewEmptyDocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *kft = document->LétesítőOkirat()->KftTársaságiSzerződés;
    TNamedSequence &tags = *kft->Tagok->Tag();
    grow(tags, members);
    for (int i = 0; i < tags.Count(); ++i) {
        auto *tag = tags.ItemAs<TKFTTag>(i);
        TTermészetesSzemély *p = tag->SzemélyAdatok->TermészetesSzemély;
        WriteText(p->Név, u"Tag Ödön %1"_s.arg(i));
        WriteText(p->Lakcím->TagoltCím->Irsz, u"1051"_s);
        WriteText(p->Lakcím->TagoltCím->Hely, u"Budapest"_s);
        WriteText(p->Lakcím->TagoltCím->Terület, u"Nádor"_s);
        WriteText(p->Lakcím->TagoltCím->Jelleg, u"utca"_s);
        money(tag->TörzsBetét->Összeg, u"30000"_s);
        money(tag->TörzsBetét->PénzbeliVagyoniBetét->Összeg, u"30000"_s);
        WriteText(tag->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye, u"HáziPénztár"_s);
        WriteText(tag->Üzletrész->ÜzletrészMértéke, u"0.5"_s);
        WriteText(tag->Szavazat->SzavazatSzám, u"1"_s);
        WriteText(tag->Szavazat->SzavazatiArány, u"0.5"_s);
        auto *inKind = tag->TörzsBetét->NemPénzbeliVagyoniHozzájárulás
                           ->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(0);
        WriteText(inKind->Megnevezés, u"Számítógép %1"_s.arg(i));
        money(inKind->Érték, u"10000"_s);
    }
    TNamedSequence &sites = *kft->ÁltalánosAdatok->CégTelephelyek->Telephely;
    grow(sites, 200);
    for (int i = 0; i < sites.Count(); ++i) {
        auto *site = sites.ItemAs<TTagoltCím>(i);
        WriteText(site->TagoltCím->Irsz, u"9021"_s);
        WriteText(site->TagoltCím->Hely, u"Győr"_s);
        WriteText(site->TagoltCím->Hsz, QString::number(i + 1) + u'.');
    }
    TNamedSequence &groups = *kft->EgyüttesKépviselet->Együttes;
    grow(groups, 50);
    for (int g = 0; g < groups.Count(); ++g) {
        TNamedSequence &names = *groups.ItemAs<TEgyüttes>(g)->Név;
        grow(names, 3);
        for (int n = 0; n < names.Count(); ++n)
            WriteText(names[n], u"Név %1/%2"_s.arg(g).arg(n));
    }
    return document;
}

// Freed at the end of main, while the framework's singletons still stand.
std::map<int, std::unique_ptr<TFoundingDocument>> &documents()
{
    static std::map<int, std::unique_ptr<TFoundingDocument>> built;
    return built;
}

TFoundingDocument &kft(int members)
{
    auto &document = documents()[members];
    if (!document)
        document = makeKft(members);
    return *document;
}

void BM_DeedLines(benchmark::State &state)
{
    const TLétesítőOkirat &root = *kft(int(state.range(0))).LétesítőOkirat();
    for (auto _ : state)
        benchmark::DoNotOptimize(FoundingDeedLines(root));
    // What the deed is made of: its lines and characters should grow as the members do.
    const QStringList deed = FoundingDeedLines(root);
    qsizetype characters = 0;
    for (const QString &line : deed)
        characters += line.size();
    state.counters["lines"] = double(deed.size());
    state.counters["characters"] = double(characters);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeedLines)
    ->Arg(kTenth)
    ->Arg(kMost / 4)
    ->Arg(kMost / 2)
    ->Arg(kMost)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Every text of the document read into a list of strings: what any writer needs at the least.
void walk(xmlNodePtr node, QStringList &texts)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE)
            texts << QString::fromUtf8(reinterpret_cast<const char *>(child->content));
        else if (child->type == XML_ELEMENT_NODE)
            walk(child, texts);
    }
}

void BM_BareWalk200(benchmark::State &state)
{
    const QByteArray bytes = kft(200).kyDocument()->XMLDocument()->toBytes();
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    for (auto _ : state) {
        QStringList texts;
        walk(xmlDocGetRootElement(doc), texts);
        benchmark::DoNotOptimize(texts);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_BareWalk200)->Unit(benchmark::kMillisecond);

const QString &megabyte()
{
    static const QString text = [] {
        const QString piece = u"Árvíztűrő tükörfúrógép, Łódź {1 000 000} „idézet” \\ "_s;
        QString t;
        while (t.size() < 1024 * 1024)
            t += piece;
        return t.left(1024 * 1024);
    }();
    return text;
}

void BM_EscapeRTF1MB(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EscapeRTF(megabyte()));
}
BENCHMARK(BM_EscapeRTF1MB)->Unit(benchmark::kMillisecond);

// The members list and the non-cash declaration: their cost per member should stay flat.
void BM_MembersList(benchmark::State &state)
{
    const TKftTársaságiSzerződés *deed =
        kft(int(state.range(0))).LétesítőOkirat()->KftTársaságiSzerződés;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateMembersListRTF(deed, manager, TLawyer{}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MembersList)
    ->Arg(10)
    ->Arg(kMost / 2)
    ->Arg(kMost)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ApportList(benchmark::State &state)
{
    const TKftTársaságiSzerződés *deed =
        kft(int(state.range(0))).LétesítőOkirat()->KftTársaságiSzerződés;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateApportRTF(deed, manager, TLawyer{}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ApportList)
    ->Arg(10)
    ->Arg(kMost / 2)
    ->Arg(kMost)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The bare template work on a text of the members list's size: the template loaded, then one
// replace per placeholder of the vocabulary.
void BM_BareTemplate(benchmark::State &state)
{
    const TKftTársaságiSzerződés *deed = kft(kMost).LétesítőOkirat()->KftTársaságiSzerződés;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    const qsizetype size = GenerateMembersListRTF(deed, manager, TLawyer{}).size();
    for (auto _ : state) {
        QString text = LoadTemplate(u"09tagjegyzek"_s);
        while (text.size() < size)
            text += text.left(size - text.size());
        for (const TPlaceholder &p : Placeholders())
            text.replace(p.SearchString, u"x"_s);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BareTemplate)->Unit(benchmark::kMillisecond);

void BM_ToLatin1MB(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(megabyte().toLatin1());
}
BENCHMARK(BM_ToLatin1MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string most = std::to_string(kMost);
    const int result =
        RunWithRatios(argc, argv,
                      {{"BM_DeedLines/200", "BM_BareWalk200"},
                       {"BM_DeedLines/" + most, "BM_DeedLines/" + std::to_string(kTenth)},
                       {"BM_EscapeRTF1MB", "BM_ToLatin1MB"},
                       {"BM_MembersList/" + most, "BM_BareTemplate"},
                       {"BM_MembersList/" + most, "BM_MembersList/10"},
                       {"BM_ApportList/" + most, "BM_ApportList/10"}});
    documents().clear();
    return result;
}
