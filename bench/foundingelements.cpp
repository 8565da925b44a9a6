// A Kft member list of 200 members (person with address, cash contribution, one contribution in
// kind, business share, votes): bound and validated against a bare libxml2 parse of the same file
// and of the working DOM (the document as the model holds it once bound, every element of the
// schema filled in). Then the cost of one more member at 10, 100 and 200 members, the state read
// after each add.
#include "founding/model/tagok.h"

#include "framework/kydocument.h"
#include "framework/xmlreading.h"

#include "ratioreporter.h"

#include <libxml/parser.h>

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// Sets the size of the shared file only; BM_AddMember builds lists of its own sizes.
constexpr int kMembers = 200;

// Yields three sibling elements without a wrapper, so the caller has to supply the enclosing
// element, such as Összeg or Érték.
QString money(int amount)
{
    return u"<Számmal>%1</Számmal><Betűvel>összeg</Betűvel><Pénznem>HUF</Pénznem>"_s.arg(amount);
}

// The one arg(i) fills both %1 marks, so member 7 is named "Tag 7" and lives at number 7. It
// applies only to the first run of literals; the money texts are joined on afterwards. The
// contribution of 200000 is the sum of 100000 in cash and 100000 in kind.
QString member(int i)
{
    return u"<Tag><SzemélyAdatok><TermészetesSzemély><Név>Tag %1</Név><Lakcím><TagoltCím>"
           u"<Ország>HU</Ország><Irsz>1051</Irsz><Hely>Budapest</Hely><Terület>Nádor</Terület>"
           u"<Jelleg>utca</Jelleg><Hsz>%1</Hsz></TagoltCím></Lakcím></TermészetesSzemély>"
           u"</SzemélyAdatok><TörzsBetét><Összeg>"_s.arg(i) +
           money(200000) + u"</Összeg><PénzbeliVagyoniBetét><Összeg>"_s + money(100000) +
           u"</Összeg><BejegyzésigSzolgáltatandóÖsszeg>"_s + money(100000) +
           u"</BejegyzésigSzolgáltatandóÖsszeg><BefizetésHelye>PénzforgalmiSzámla"
           u"</BefizetésHelye></PénzbeliVagyoniBetét><NemPénzbeliVagyoniHozzájárulás>"
           u"<Megnevezés>Gépkocsi</Megnevezés><Érték>"_s +
           money(100000) +
           u"</Érték><RendelkezésreBocsátás><Alapításkor>true</Alapításkor>"
           u"</RendelkezésreBocsátás></NemPénzbeliVagyoniHozzájárulás></TörzsBetét><Üzletrész>"
           u"<ÜzletrészMértéke>0.5</ÜzletrészMértéke></Üzletrész><Szavazat><SzavazatSzám>1"
           u"</SzavazatSzám><SzavazatiArány>0.5</SzavazatiArány></Szavazat></Tag>"_s;
}

// Built on the first call and kept until exit, so later calls cost next to nothing inside a timed
// loop.
const QByteArray &fileText()
{
    static const QByteArray text = [] {
        QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><LO><Tagok>"_s;
        for (int i = 0; i < kMembers; ++i)
            out += member(i);
        out += u"</Tagok></LO>"_s;
        return out.toUtf8();
    }();
    return text;
}

// Document owns the parsed file; Tagok is a plain pointer that Bound does not delete, to be used
// only while Document lives.
struct Bound
{
    std::unique_ptr<TkyDocument> Document;
    TKFTTagok *Tagok = nullptr;
};

Bound bindMembers(const QByteArray &text)
{
    Bound bound;
    bound.Document =
        std::make_unique<TkyDocument>(xml::Document::parse(text, DocumentReadOptions()));
    TkyNodeHandler *root = bound.Document->DocumentElementHandler();
    int position = 0;
    bound.Tagok = TLOParentedNodeHandler::Create<TKFTTagok>(root, u"Tagok"_s, position);
    // Reading the root's state here puts its cost inside what BM_BindValidate times.
    benchmark::DoNotOptimize(root->State());
    return bound;
}

const QByteArray &workingDOMText()
{
    // The temporary Bound lives until the end of this statement, so the document still exists
    // while toBytes runs; only the bytes are kept.
    static const QByteArray text = bindMembers(fileText()).Document->XMLDocument()->toBytes();
    return text;
}

void bareParse(benchmark::State &state, const QByteArray &text)
{
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        benchmark::DoNotOptimize(doc);
        // Freeing is timed along with the parse, as BM_BindValidate also times the destruction of
        // its document.
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_BareParseFile(benchmark::State &state)
{
    bareParse(state, fileText());
}
BENCHMARK(BM_BareParseFile)->Unit(benchmark::kMillisecond);

void BM_BareParseWorkingDOM(benchmark::State &state)
{
    bareParse(state, workingDOMText());
}
BENCHMARK(BM_BareParseWorkingDOM)->Unit(benchmark::kMillisecond);

void BM_BindValidate(benchmark::State &state)
{
    // The returned Bound is a temporary, destroyed within each timed pass.
    for (auto _ : state)
        benchmark::DoNotOptimize(bindMembers(fileText()));
    state.SetBytesProcessed(state.iterations() * fileText().size());
}
BENCHMARK(BM_BindValidate)->Unit(benchmark::kMillisecond);

// One member more at n members, with the state read after the add; removing it again is not
// timed.
void BM_AddMember(benchmark::State &state)
{
    const int n = int(state.range(0));
    QString text = u"<LO><Tagok>"_s;
    for (int i = 0; i < n; ++i)
        text += member(i);
    text += u"</Tagok></LO>"_s;
    Bound bound = bindMembers(text.toUtf8());
    TkyNodeHandler *root = bound.Document->DocumentElementHandler();
    TNamedSequence &tag = *bound.Tagok->Tag();
    for (auto _ : state) {
        // Taking the last item as the anchor needs a list that is not empty; the smallest size run
        // is 10.
        TLOParentedNodeHandler *added = tag.AddNewItemAfter(tag[tag.Count() - 1]);
        benchmark::DoNotOptimize(root->State());
        state.PauseTiming();
        // Taking the member out again makes every pass start from n members; otherwise the list
        // would grow with the number of iterations.
        tag.Remove(added);
        // Read while the clock is stopped, so that any work the removal leaves for the next state
        // read is not charged to the next add.
        benchmark::DoNotOptimize(root->State());
        state.ResumeTiming();
    }
    state.counters["members"] = n;
}
BENCHMARK(BM_AddMember)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Printing the sizes also builds both texts before any benchmark runs, which keeps their
    // construction out of the timings.
    std::printf("file: %lld bytes, working DOM: %lld bytes\n",
                static_cast<long long>(fileText().size()),
                static_cast<long long>(workingDOMText().size()));
    // The names must match the registered ones, with the argument after a slash. The last pair
    // compares 200 members with 10: a cost proportional to the list would come out near 20 times,
    // one independent of it near 1.
    return RunWithRatios(argc, argv,
                         {{"BM_BindValidate", "BM_BareParseFile"},
                          {"BM_BindValidate", "BM_BareParseWorkingDOM"},
                          {"BM_AddMember/200", "BM_AddMember/10"}});
}
