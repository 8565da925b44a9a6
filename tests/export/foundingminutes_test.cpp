/*
 * Checks the founding minutes and the founding warrant written as RTF for Hungarian companies, and
 * the member lists they are built from. Contract XML made from a ContractData is parsed or opened,
 * the member tags are built, contributions and votes are matched to them by name, and the
 * generators turn document, persons and tags into text that is searched for exact fragments. The
 * order matters: tags must exist before contributions and votes can be assigned, and the minutes
 * take the tag list they filled. Expected text is either raw RTF, where layout counts, or plain
 * text converted by TextToRTF, where wording counts.
 */
#include "export/foundingminutes.h"

#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "framework/clock.h"
#include "framework/exception.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include "export/exporttesting.h"
#include "export/minutestesting.h"
#include "support/recordingmessages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
namespace export_foundingminutes_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Today is fixed while a test runs.
class FixedToday
{
public:
    // Installing the clock and saving the old one happen in the same initializer, because SetClock
    // hands back the function it replaces.
    FixedToday()
        : FPrevious(SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(10, 0)); }))
    {}
    // Puts the former clock back on leaving the scope, also when a failed ASSERT returns early, so
    // later tests do not see the fixed date.
    ~FixedToday() { SetClock(FPrevious); }

private:
    TClockFunction FPrevious;
};

// The caller owns the document, and nodes taken from it are used only while that pointer is alive.
// The table test checks the result for null before going on.
std::unique_ptr<xml::Document> parse(const QString &text)
{
    return xml::Document::parse(text, DocumentReadOptions());
}

// "name:contribution:votes", Bt partners with "/b" or "/k" after the name.
template<class T>
QStringList describe(const TTagLista<T> &tags)
{
    QStringList out;
    for (const auto &tag : tags) {
        QString name = tag->Név;
        // The same name may stand among both kinds of partner, so the suffix is what tells the two
        // tags apart: "Kiss Anna/b" and "Kiss Anna/k". Being if constexpr, the branch is compiled
        // for TBtTag only, so the other tag type needs no TagTípus.
        if constexpr (std::is_same_v<T, TBtTag>)
            name += tag->TagTípus == ttBeltag ? u"/b"_s : u"/k"_s;
        // A value never assigned stays visible as an empty field: a member without a contribution
        // but with one vote reads "Nagy Béla::1".
        out << name + u':' + tag->VagyoniHozzájárulás + u':' + tag->SzavazatSzám;
    }
    return out;
}

// One flag per routine, so that a mismatch shows which of the three reported the problem.
struct Flags
{
    bool build, contributions, votes;
    bool operator==(const Flags &) const = default;
};

// Found by GoogleTest through the argument's namespace. It prints the three flags as digits in the
// order of the fields, so "010" means that only the contributions were reported.
void PrintTo(const Flags &f, std::ostream *os)
{
    *os << f.build << f.contributions << f.votes;
}

// Runs the three routines as the dialogs do, each with its own cleared flag.
template<class T>
std::pair<QStringList, Flags> runRoutines(const xml::Document &dom)
{
    // The three routines share this one list: the build fills it, then the other two write into
    // the tags it holds. A tag missing after the build therefore also affects the matching that
    // follows.
    TTagLista<T> tags;
    Flags f{false, false, false};
    if constexpr (std::is_same_v<T, TBtTag>) {
        BuildBtMemberTags(dom, tags, f.build);
        AssignBtContributions(dom, tags, f.contributions);
        AssignBtVotes(dom, tags, f.votes);
    } else {
        BuildKktMemberTags(dom, tags, f.build);
        AssignKktContributions(dom, tags, f.contributions);
        AssignKktVotes(dom, tags, f.votes);
    }
    return {describe(tags), f};
}

// With this text as the way of sharing votes, the cases below expect one vote per member, whatever
// the list of votes says.
const QString kEqualVotes = u"minden tagnak azonos mértékű szavazata van."_s;

// The placeholders a generator left unreplaced ("<name>" or "<<name>>").
QStringList leftPlaceholders(const QString &rtf)
{
    QStringList left;
    // Accepts one or two brackets on either side, and inside them no whitespace, brace, backslash
    // or further bracket. So "<<name>>" is caught whole, while a lone "<" followed by ordinary
    // words or RTF control words is passed over.
    static const QRegularExpression placeholder(u"<<?[^<>\\s{}\\\\]+>>?"_s);
    for (auto it = placeholder.globalMatch(rtf); it.hasNext();)
        left << it.next().captured();
    return left;
}

// RTF is expected to carry accented letters as escapes: "é" has the code 233 and must appear as
// \'e9, so a raw one fails here.
bool sevenBit(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

// Uses EXPECT throughout, so one run reports raw letters, a wrong generator line and forgotten
// placeholders together.
void expectFinished(const QString &rtf)
{
    EXPECT_TRUE(sevenBit(rtf));
    EXPECT_TRUE(rtf.contains(u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u'}'));
    // Comparing with an empty list rather than testing for emptiness makes a failure print the
    // placeholders that were left.
    EXPECT_EQ(leftPlaceholders(rtf), QStringList());
}

// The Személymutató of a member item, by position.
xml::Node memberPerson(const xml::Document &dom, const QString &section, int index)
{
    // The section name depends on the company type, so a wrong one gives a null node here; the
    // loop below then does not run and the caller gets a null person.
    const xml::Node s = ChildAtPath(dom.documentElement(), u"CégformátólFüggőAdatok/"_s + section);
    int i = 0;
    // The index starts at 0 and counts elements only. Because isElement() is tested first,
    // whitespace or other nodes between the items do not advance i.
    for (xml::Node item = s ? s.firstChild() : xml::Node(); item; item = item.nextSibling())
        if (item.isElement() && i++ == index)
            return ChildAtPath(item, u"TermészetesSzemély/Személymutató"_s);
    return {};
}

// Lets the tests spell accented text plainly; it is converted before the search. Fragments that
// contain RTF control words must be searched with contains() directly, since converting them would
// change them.
bool has(const QString &rtf, const QString &plain)
{
    return rtf.contains(TextToRTF(plain));
}

// The minutes of a Kkt's founding as the export writes them, its second member the chairman and
// its first the keeper of the minutes: the members' lists match, and the text is finished.
void writeKktMinutes(const xml::Document &dom, QString &rtf)
{
    // One flag goes through all three calls, which works because the routines never clear it;
    // TheFlagIsOnlyEverSet pins that down.
    TTagLista<TKktTag> tags;
    bool problem = false;
    BuildKktMemberTags(dom, tags, problem);
    AssignKktContributions(dom, tags, problem);
    AssignKktVotes(dom, tags, problem);
    // A fatal assertion can only return from a void function, which is why the text comes back
    // through a parameter. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on
    // with an empty text.
    ASSERT_FALSE(problem);
    const QString section = u"KözkeresetiTársaságTagjai"_s;
    rtf = GenerateKktFoundingMinutesRTF(dom, memberPerson(dom, section, 1),
                                        memberPerson(dom, section, 0), tags);
    expectFinished(rtf);
}

} // namespace

TEST(MemberTags, MatchByNameAcrossTheThreeLists)
{
    // The fields are filled by position in the table below, so their order must match it. An empty
    // brokenMember or brokenDeposit leaves the XML as generated.
    struct Case
    {
        const char *name;
        ContractData data;
        QString brokenMember;  // a member item replaced by one holding neither person nor firm
        QString brokenDeposit; // a contribution item whose name element is missing
        QStringList tags;
        Flags flags;
    };
    // Two members share a name and their contributions are split by another member's item, so 100
    // goes to the first and 200 to the second by order of appearance.
    ContractData twins;
    twins.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Kiss Anna"_s),
                   PersonMember(u"Nagy Béla"_s)};
    twins.Törzsbetétek = {
        {u"Kiss Anna"_s, u"100"_s}, {u"Nagy Béla"_s, u"300"_s}, {u"Kiss Anna"_s, u"200"_s}};
    // Three vote items for two members of the name: the first takes 1, the second takes 2, and the
    // third item replaces that 2 with 9. The repeated name sets the build flag, but the surplus
    // item does not set the votes flag.
    twins.Szavazatok = {{u"Kiss Anna"_s, u"1"_s},
                        {u"Kiss Anna"_s, u"2"_s},
                        {u"Kiss Anna"_s, u"9"_s},
                        {u"Nagy Béla"_s, u"3"_s}};

    // The contribution of a name that no member bears is dropped and sets the contributions flag,
    // while the tag that did match keeps its 100.
    ContractData stranger;
    stranger.Tagok = {PersonMember(u"Kiss Anna"_s)};
    stranger.Törzsbetétek = {{u"Kiss Anna"_s, u"100"_s}, {u"Senki Sándor"_s, u"5"_s}};
    stranger.Szavazatok = {{u"Kiss Anna"_s, u"1"_s}};

    // Nagy Béla gets no contribution, which the closing test of that routine reports. Votes are
    // shared equally, so the entry for an unknown person is ignored and sets no flag.
    ContractData without;
    without.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s)};
    without.Törzsbetétek = {{u"Kiss Anna"_s, u"100"_s}};
    without.SzavazatMegosztás = kEqualVotes;
    without.Szavazatok = {{u"Valaki Más"_s, u"7"_s}};

    // Spaces around the firm's name and amount in the contribution do not hinder the match, and "
    // 500 " comes out as "500". The member whose name is only spaces gets no tag and sets no flag.
    ContractData firmMember;
    firmMember.Tagok = {PersonMember(u"Kiss Anna"_s), FirmMember(u"Alfa Kft."_s),
                        PersonMember(u"  "_s)};
    firmMember.Törzsbetétek = {{u" Alfa Kft. "_s, u" 500 "_s}, {u"Kiss Anna"_s, u"100"_s}};
    firmMember.Szavazatok = {{u"Alfa Kft."_s, u"5"_s}, {u"Kiss Anna"_s, u"1"_s}};

    // Tags come inner partners first, then outer ones. Kiss Anna is in both groups, so her first
    // contribution, 100, goes to the inner tag and the second, 20, to the outer one; the repeated
    // name sets the build flag.
    ContractData bt;
    bt.CégTípus = u"Betéti társaság"_s;
    bt.Tagok = {PersonMember(u"Kiss Anna"_s)};
    bt.Kültagok = {PersonMember(u"Nagy Béla"_s), PersonMember(u"Kiss Anna"_s)};
    bt.Törzsbetétek = {
        {u"Kiss Anna"_s, u"100"_s}, {u"Nagy Béla"_s, u"50"_s}, {u"Kiss Anna"_s, u"20"_s}};
    bt.SzavazatMegosztás = kEqualVotes;

    // The middle member is made unreadable below. The build stops there without setting its own
    // flag, and the trouble shows one step later: the contributions of Hibás and Nagy Béla find no
    // tag and set the contributions flag.
    ContractData broken;
    broken.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Hibás"_s),
                    PersonMember(u"Nagy Béla"_s)};
    broken.Törzsbetétek = {
        {u"Kiss Anna"_s, u"100"_s}, {u"Hibás"_s, u"1"_s}, {u"Nagy Béla"_s, u"300"_s}};
    broken.SzavazatMegosztás = kEqualVotes;

    // Keeps the contributions and the equal votes of the case above but has readable members only.
    // The second contribution is made unreadable instead, so Nagy Béla's, after it, is never
    // reached and his tag stays empty, yet no flag is set.
    ContractData brokenLate = broken;
    brokenLate.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s)};

    const Case cases[] = {
        {"two members of one name take two items of that name in order; a third overwrites",
         twins,
         {},
         {},
         {u"Kiss Anna:100:1"_s, u"Kiss Anna:200:9"_s, u"Nagy Béla:300:3"_s},
         {true, false, false}},
        {"a contribution naming nobody",
         stranger,
         {},
         {},
         {u"Kiss Anna:100:1"_s},
         {false, true, false}},
        {"a member without a contribution; equal votes beside a disagreeing list",
         without,
         {},
         {},
         {u"Kiss Anna:100:1"_s, u"Nagy Béla::1"_s},
         {false, true, false}},
        {"a member firm by its firm name; a nameless member is left out",
         firmMember,
         {},
         {},
         {u"Kiss Anna:100:1"_s, u"Alfa Kft.:500:5"_s},
         {false, false, false}},
        {"a Bt name among both kinds of partner",
         bt,
         {},
         {},
         {u"Kiss Anna/b:100:1"_s, u"Nagy Béla/k:50:1"_s, u"Kiss Anna/k:20:1"_s},
         {true, false, false}},
        {"the build stops at an unreadable member, keeping the ones before",
         broken,
         u"Hibás"_s,
         {},
         {u"Kiss Anna:100:1"_s},
         {false, true, false}},
        {"the contributions stop at an unreadable item, without the final test",
         brokenLate,
         {},
         u"Hibás"_s,
         {u"Kiss Anna:100:1"_s, u"Nagy Béla::1"_s},
         {false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = ContractXml(c.data);
        // The replacement needs the member's XML to occur in the contract exactly as MemberXml
        // writes it. If the two ever differ, nothing is replaced and the case runs on an intact
        // document.
        if (!c.brokenMember.isEmpty())
            text.replace(MemberXml(PersonMember(c.brokenMember)), u"<Alrovat/>"_s);
        // Cuts out the name element together with the start of the amount and puts the amount's
        // tag back, so the item stays well-formed XML but names no one.
        if (!c.brokenDeposit.isEmpty())
            text.replace(u"<Név>%1</Név><Összeg>"_s.arg(c.brokenDeposit), u"<Összeg>"_s);
        const auto dom = parse(text);
        // Ends the whole test, not just this case, since the next statement dereferences the
        // document.
        ASSERT_TRUE(dom);
        // The tag type is fixed at compile time, so the company type picks between two
        // instantiations here.
        const auto [tags, flags] = c.data.CégTípus == u"Betéti társaság"_s
                                       ? runRoutines<TBtTag>(*dom)
                                       : runRoutines<TKktTag>(*dom);
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(flags, c.flags);
    }
}

TEST(MemberTags, TheFlagIsOnlyEverSet)
{
    ContractData data;
    data.Tagok = {PersonMember(u"Kiss Anna"_s)};
    data.Törzsbetétek = {{u"Kiss Anna"_s, u"100"_s}};
    data.Szavazatok = {{u"Kiss Anna"_s, u"1"_s}};
    const auto dom = parse(ContractXml(data));
    TTagLista<TKktTag> tags;
    // The data has no fault, so the flag could end up true only by being left alone. A routine
    // that reset it would hide a problem found by an earlier call.
    bool problem = true;
    BuildKktMemberTags(*dom, tags, problem);
    AssignKktContributions(*dom, tags, problem);
    AssignKktVotes(*dom, tags, problem);
    EXPECT_TRUE(problem);
    EXPECT_EQ(describe(tags), QStringList{u"Kiss Anna:100:1"_s});
}

TEST(FoundingMinutes, KktListsAreExactAndTheValuesFilled)
{
    ContractData data;
    data.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s),
                  FirmMember(u"Alfa Kft."_s)};
    // A town and floor of his own make the second member's address differ from the other one, so
    // the address checks at the end cannot be met by another person's data.
    data.Tagok[1].Hely = u"Győr"_s;
    data.Tagok[1].Szint = u"3"_s;
    // The amounts add up to the 600000 expected as the capital below.
    data.Törzsbetétek = {{u"Kiss Anna"_s, u"300000"_s},
                         {u"Nagy Béla"_s, u"200000"_s},
                         {u"Alfa Kft."_s, u"100000"_s}};
    data.Szavazatok = {
        {u"Kiss Anna"_s, u"3"_s}, {u"Nagy Béla"_s, u"2"_s}, {u"Alfa Kft."_s, u"1"_s}};
    // The empty entry in the middle must leave no blank line: the check below wants the two names
    // directly after each other, with a single paragraph mark between them.
    data.Tevékenységek = {u"Könyvkiadás"_s, {}, u"Szoftverkiadás"_s};
    data.Székhelyek = {u"Debrecen"_s, u"Szeged"_s};
    OpenedContract contract(data);
    ASSERT_TRUE(contract.Opened);
    const xml::Document &dom = contract.Dom();

    QString rtf;
    ASSERT_NO_FATAL_FAILURE(writeKktMinutes(dom, rtf));

    // The first name stands on the label's line with one tab; the later ones take two tabs to line
    // up under it. The firm is listed like the persons.
    EXPECT_TRUE(rtf.contains(u"Jelen vannak:\\tab Kiss Anna\\par \\tab\\tab Nagy B\\'e9la\\par "
                             u"\\tab\\tab Alfa Kft.\\par mint a t\\'e1rsas\\'e1g"_s));
    // Matches the rows as one piece, so it also fixes the members' order, the two spaces before
    // "db" and the line break between rows.
    EXPECT_TRUE(rtf.contains(
        u"\\tab Kiss Anna\\tab 300000 Ft vagyoni hozz\\'e1j\\'e1rul\\'e1ssal, 3  db "
        u"szavazattal\\par \r\n\\tab Nagy B\\'e9la\\tab 200000 Ft vagyoni "
        u"hozz\\'e1j\\'e1rul\\'e1ssal, 2  db szavazattal\\par \r\n\\tab Alfa Kft.\\tab 100000"_s));
    const QString dots(126, u'.');
    // Each dotted line kept on the page of the name under it.
    const QString keep = u"\\pard\\qc\\keepn\\par \\pard\\qc\\keepn "_s;
    // One signature block per member, in the order of the tags, searched as one string so that
    // nothing can slip in between them.
    EXPECT_TRUE(rtf.contains(keep + dots + u"\\par \\pard\\qc N\\'e9v: Kiss Anna\\par "_s + keep +
                             dots + u"\\par \\pard\\qc N\\'e9v: Nagy B\\'e9la\\par "_s + keep +
                             dots + u"\\par \\pard\\qc N\\'e9v: Alfa Kft.\\par "_s));
    EXPECT_TRUE(rtf.contains(TextToRTF(u"Könyvkiadás"_s) + u"\\par "_s +
                             TextToRTF(u"Szoftverkiadás"_s) + u"\\par "_s));
    EXPECT_TRUE(has(rtf, u"amely készült 2024.05.15. napján Szeged településen a Minta "
                         u"Kereskedelmi Közkereseti Társaság létrehozása kapcsán"_s));
    EXPECT_TRUE(has(rtf, u"Székhely:\tHU-1011 Szeged Fő utca 1."_s)); // the last seat wins
    EXPECT_TRUE(has(rtf, u"Kiss Anna megállapítja"_s));
    EXPECT_TRUE(has(rtf, u"Kiss Anna elnök ezt követően"_s));
    EXPECT_TRUE(has(rtf, u"Rövid név:\tMinta Kkt."_s));
    EXPECT_TRUE(has(rtf, u"Törzstőke:\t600000 Ft"_s));
    EXPECT_TRUE(has(rtf, u"Főtevékenységként:\tVegyes termékkörű bolti kiskereskedelem"_s));
    EXPECT_TRUE(has(rtf, u"Szeged, 2024.05.15. napján"_s));
    EXPECT_TRUE(has(rtf, u"1/2024.05.15. számú határozat"_s));
    // The manager, Szint as the floor, twice with the mother's name in each form.
    EXPECT_TRUE(has(rtf, u"Nagy Béla (anyja neve: Szabó Éva) 1011 Győr, Fő utca 1. 3 szám "
                         u"alatti lakost"_s));
    EXPECT_TRUE(has(rtf, u"Nagy Béla (an.: Szabó Éva) 1011 Győr, Fő utca 1. 3 szám alatti"_s));
}

// A template whose capital is in euro: the proposal, the resolution and every member's
// contribution are written in euro, nothing in forint.
TEST(FoundingMinutes, TheCapitalAndTheContributionsAreInTheTemplatesCurrency)
{
    ContractData data;
    data.Pénznem = u"EUR"_s;
    data.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s)};
    // Two equal shares of 300000, again 600000 together, so the capital and the single
    // contribution cannot be mistaken for each other.
    data.Törzsbetétek = {{u"Kiss Anna"_s, u"300000"_s}, {u"Nagy Béla"_s, u"300000"_s}};
    data.Szavazatok = {{u"Kiss Anna"_s, u"1"_s}, {u"Nagy Béla"_s, u"1"_s}};
    OpenedContract contract(data);
    ASSERT_TRUE(contract.Opened);
    const xml::Document &dom = contract.Dom();
    QString rtf;
    ASSERT_NO_FATAL_FAILURE(writeKktMinutes(dom, rtf));
    // Exactly two: one in the proposal, one in the resolution. A third or a missing one fails.
    EXPECT_EQ(rtf.count(TextToRTF(u"Törzstőke:\t600000 EUR"_s)), 2);
    EXPECT_TRUE(has(rtf, u"300000 EUR vagyoni hozzájárulással"_s));
    // The word boundaries keep longer words that merely contain these letters from counting as a
    // hit.
    static const QRegularExpression forint(u"\\b(Ft|forint)\\b"_s);
    // The streamed part is evaluated only on failure, when there is a match to find; it shows the
    // text from 200 characters before it.
    EXPECT_FALSE(rtf.contains(forint)) << rtf.mid(rtf.indexOf(forint) - 200, 300).toStdString();
}

TEST(FoundingMinutes, BtNamesThePartnersByKindAndTheChairmanWithoutTitle)
{
    ContractData data;
    data.CégTípus = u"Betéti társaság"_s;
    data.Tagok = {PersonMember(u"Kiss Anna"_s)};
    data.Kültagok = {PersonMember(u"Nagy Béla"_s)};
    data.Törzsbetétek = {{u"Kiss Anna"_s, u"400000"_s}, {u"Nagy Béla"_s, u"100000"_s}};
    data.SzavazatMegosztás = kEqualVotes;
    OpenedContract contract(data);
    ASSERT_TRUE(contract.Opened);
    const xml::Document &dom = contract.Dom();
    // A list of its own type, because the minutes of a Bt also need to know which kind of partner
    // each tag stands for.
    TTagLista<TBtTag> tags;
    bool problem = false;
    BuildBtMemberTags(dom, tags, problem);
    AssignBtContributions(dom, tags, problem);
    AssignBtVotes(dom, tags, problem);
    ASSERT_FALSE(problem);
    // The same person is passed for both roles, which the generator must accept.
    const xml::Node partner = memberPerson(dom, u"BetétiTársaságBeltagja"_s, 0);
    const QString rtf = GenerateBtFoundingMinutesRTF(dom, partner, partner, tags);
    expectFinished(rtf);
    // In this list the kind of partner follows the name, and equal sharing gives one vote. The
    // list of those present, checked next, has the names without the kind.
    EXPECT_TRUE(rtf.contains(u"\\tab Kiss Anna beltag\\tab 400000 Ft vagyoni "
                             u"hozz\\'e1j\\'e1rul\\'e1ssal, 1  db szavazattal\\par \r\n"
                             u"\\tab Nagy B\\'e9la k\\'fcltag\\tab 100000"_s));
    EXPECT_TRUE(
        rtf.contains(u"Jelen vannak:\\tab Kiss Anna\\par \\tab\\tab Nagy B\\'e9la\\par "_s));
    EXPECT_TRUE(rtf.contains(u"\\par \\pard\\qc N\\'e9v: Nagy B\\'e9la\\par "_s));
    // The article as the known name is read.
    EXPECT_TRUE(has(rtf, u"a Minta Kereskedelmi Betéti Társaság létrehozása"_s));
    // The Kkt minutes have "elnök" between the name and these words; here the name must be
    // followed by them directly, and the next check rules the title out.
    EXPECT_TRUE(has(rtf, u"Kiss Anna ezt követően"_s));
    EXPECT_FALSE(has(rtf, u"elnök ezt követően"_s));
    EXPECT_TRUE(has(rtf, u"Cégforma:\tbetéti társaság"_s));
    EXPECT_TRUE(has(rtf, u"Rövid név:\tMinta Bt."_s));
    // The headings of the agenda are compared with their exact spacing, including the double space
    // in the second and the space before the tab in the third.
    EXPECT_TRUE(has(rtf, u"1. napirendi pont:\tTársaság"_s));
    EXPECT_TRUE(has(rtf, u"2. napirendi pont:\tÜgyvezető  megválasztása"_s));
    EXPECT_TRUE(has(rtf, u"3. napirendi pont: \tTársasági Szerződés"_s));
    // The mother's name in full in the resolution too.
    EXPECT_TRUE(has(rtf, u"önálló cégjegyzési joggal Kiss Anna (anyja neve: Szabó Éva) 1011 "
                         u"Budapest, Fő utca 1. szám alatti lakost választja meg"_s));
}

// A name that already ends with its company form, in either spelling, keeps it once.
TEST(FoundingMinutes, ANameEndingWithItsFormKeepsItOnce)
{
    struct Case
    {
        QString type;
        QString full, shortName;   // as typed
        QString fullOut, shortOut; // in the warrant
    };
    // A form already present is kept as typed: "Minta kft" is recognised despite its small letter
    // and missing full stop and is not respelled. In the last case only the short name lacks the
    // form, so "Minta" becomes "Minta Zrt." while the full name stays.
    const Case cases[] = {
        {u"Korlátolt felelősségű társaság"_s, u"Minta Kft."_s, u"Minta kft"_s, u"Minta Kft."_s,
         u"Minta kft"_s},
        {u"Korlátolt felelősségű társaság"_s, u"Minta Korlátolt Felelősségű Társaság"_s,
         u"Minta Korlátolt Felelősségű Társaság"_s, u"Minta Korlátolt Felelősségű Társaság"_s,
         u"Minta Korlátolt Felelősségű Társaság"_s},
        {u"Zártkörűen működő részvénytársaság"_s, u"Minta Zrt."_s, u"Minta"_s, u"Minta Zrt."_s,
         u"Minta Zrt."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.full.toStdString());
        ContractData data;
        data.CégTípus = c.type;
        data.Cégnév = c.full;
        data.RövidNév = c.shortName;
        data.Tagok = {PersonMember(u"Kiss Anna"_s)};
        const auto dom = parse(ContractXml(data));
        const QString rtf = GenerateSZMFoundingWarrantRTF(
            *dom, memberPerson(*dom, u"KözkeresetiTársaságTagjai"_s, 0), FixtureLawyer());
        // The bold group closing right after the name proves that nothing was appended to it; the
        // next check does the same for the short name on its centred line.
        EXPECT_TRUE(rtf.contains(u"{\\b "_s + TextToRTF(c.fullOut) + u"} vezet"_s));
        EXPECT_TRUE(rtf.contains(u"\\qc\\fs24 "_s + TextToRTF(c.shortOut) + u"\\par"_s));
    }
}

TEST(FoundingMinutes, NamesPerCompanyTypeAndTheFoundingDate)
{
    // Must live through the date cases at the end, two of which fall back to today and expect
    // 2026.03.04.
    FixedToday today;
    struct Case
    {
        QString type;
        QString full, shortName;
    };
    // Single-member types take the same names as their ordinary forms. The last two types add no
    // form at all, one of them being an unknown text.
    const Case cases[] = {
        {u"Korlátolt felelősségű társaság"_s, u"Minta Korlátolt Felelősségű Társaság"_s,
         u"Minta Kft."_s},
        {u"Egszemélyes korlátolt felelősségű társaság"_s, u"Minta Korlátolt Felelősségű Társaság"_s,
         u"Minta Kft."_s},
        {u"Betéti társaság"_s, u"Minta Betéti Társaság"_s, u"Minta Bt."_s},
        {u"Közkereseti társaság"_s, u"Minta Közkereseti Társaság"_s, u"Minta Kkt."_s},
        {u"Zártkörűen működő részvénytársaság"_s, u"Minta Zártkörűen Működő Részvénytársaság"_s,
         u"Minta Zrt."_s},
        {u"Egyszemélyes zártkörűen működő részvénytársaság"_s,
         u"Minta Zártkörűen Működő Részvénytársaság"_s, u"Minta Zrt."_s},
        {u"Egyéni cég"_s, u"Minta"_s, u"Minta"_s},
        {u"Valami más"_s, u"Minta"_s, u"Minta"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        ContractData data;
        data.CégTípus = c.type;
        // The spaces must be gone before the form is added, or the result would read " Minta
        // Kft." instead of "Minta Kft.".
        data.Cégnév = u" Minta "_s;
        data.RövidNév = u"Minta"_s;
        data.Tagok = {PersonMember(u"Kiss Anna"_s)};
        const auto dom = parse(ContractXml(data));
        // A Bt keeps its inner partners in a section of its own; the contracts of the other types
        // here have their members under the Kkt's section.
        const xml::Node signatory =
            memberPerson(*dom,
                         c.type == u"Betéti társaság"_s ? u"BetétiTársaságBeltagja"_s
                                                        : u"KözkeresetiTársaságTagjai"_s,
                         0);
        const QString rtf = GenerateSZMFoundingWarrantRTF(*dom, signatory, FixtureLawyer());
        EXPECT_TRUE(rtf.contains(u"{\\b "_s + TextToRTF(c.full) + u"} vezet"_s));
        EXPECT_TRUE(rtf.contains(u"\\qc\\fs24 "_s + TextToRTF(c.shortName) + u"\\par"_s));
    }

    struct DateCase
    {
        // Tells an empty text from a missing one, which give different results: today for the
        // former, an empty string for the latter.
        std::optional<QString> kelt;
        QString value;
    };
    // The month may be a Hungarian name or a Roman numeral, and month and day are padded to two
    // digits: "2023. XII. 1." gives 2023.12.01.
    const DateCase dates[] = {
        {u"Budapest, 2024. május 15."_s, u"2024.05.15"_s},
        {u"Győr, 2023. XII. 1."_s, u"2023.12.01"_s},
        {u"Budapest, a mai napon"_s, u"2026.03.04"_s}, // no date: today
        {u""_s, u"2026.03.04"_s},
        {std::nullopt, u""_s}, // no place-and-date text at all
    };
    for (const DateCase &d : dates) {
        ContractData data;
        data.Kelt = d.kelt;
        // The parsed document is a temporary, but it lives until the end of this statement, so the
        // reference passed on stays valid.
        EXPECT_EQ(GetFoundingDate(*parse(ContractXml(data))), d.value);
    }
}

TEST(FoundingWarrant, FillsTheSignatoryTheLawyerAndBothDateLines)
{
    ContractData data;
    data.Tagok = {PersonMember(u"Kiss Anna"_s)};
    OpenedContract contract(data);
    ASSERT_TRUE(contract.Opened);
    TLawyer lawyer = FixtureLawyer();
    // Filled by position. The country and the last three parts are empty and must leave no stray
    // spaces or commas in the sentence checked below.
    lawyer.Address = {{}, u"1052"_s, u"Budapest"_s, u"Váci"_s, u"utca"_s, u"7."_s, {}, {}, {}};
    const xml::Node signatory = memberPerson(contract.Dom(), u"KözkeresetiTársaságTagjai"_s, 0);
    const QString rtf = GenerateSZMFoundingWarrantRTF(contract.Dom(), signatory, lawyer);
    expectFinished(rtf);
    // The name is a bold group and the rest is plain, so only the rest goes through TextToRTF; the
    // braces and \b must stay as control text.
    EXPECT_TRUE(rtf.contains(u"{\\b Kiss Anna}"_s + TextToRTF(u" (anyja neve: Szabó Éva) 1011 "
                                                              u"Budapest, Fő utca 1. szám "
                                                              u"alatti lakos mint a "_s)));
    EXPECT_TRUE(has(rtf, u"meghatalmazom Dr. Ügyvéd Ödön (KASZ: 36061234) 1052 Budapest, Váci "
                         u"utca 7. szám alatti székhelyű ügyvédet azzal, hogy"_s));
    EXPECT_EQ(rtf.count(TextToRTF(u"Budapest, 2024.05.15. napján"_s)), 2);
    EXPECT_TRUE(has(rtf, u"képv.: Kiss Anna"_s));
    EXPECT_TRUE(has(rtf, u"Minta Kkt."_s));

    // A failure reading the chosen person is not swallowed.
    EXPECT_THROW(GenerateSZMFoundingWarrantRTF(contract.Dom(), {}, lawyer), Exception);
    // Empty, since this call is expected to throw rather than to produce minutes.
    TTagLista<TKktTag> none;
    EXPECT_THROW(GenerateKktFoundingMinutesRTF(contract.Dom(), signatory, {}, none), Exception);
}

TEST(FoundingWarrant, TheSignatoryIsReadFromTheHungarianResidenceOnly)
{
    // Holds a district, a staircase and a second, foreign address besides the parts that are read,
    // to show that these do not get into the record.
    const auto dom = xml::Document::parse(
        u"<Személymutató><Név> Kiss Anna </Név><AnyjaNeve>Szabó Éva</AnyjaNeve>"
        u"<Lakóhely><TagoltCím><Ország>HU</Ország><Irsz>1011</Irsz><Hely>Budapest</Hely>"
        u"<Ker>I</Ker><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1.</Hsz><Épület>A</Épület>"
        u"<Lépcsőház>2</Lépcsőház><Szint>3</Szint><Ajtó>4</Ajtó></TagoltCím></Lakóhely>"
        u"<KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím>"
        u"</KülföldiLakóhely></Személymutató>"_s,
        DocumentReadOptions());
    const TProcurator p = ReadSignatory(dom->documentElement());
    EXPECT_EQ(p.Name, u" Kiss Anna "_s); // as stored
    EXPECT_EQ(p.MothersName, u"Szabó Éva"_s);
    const TAddressRecord &a = p.Address;
    // Compared as lists, so a failure shows the nine parts together and reveals a swap. The
    // country is expected empty although the XML has HU.
    EXPECT_EQ(
        QStringList({a.Country, a.ZipNo, a.City, a.PublicPlaceName, a.PublicPlaceType, a.HouseNo,
                     a.Building, a.Level, a.Door}),
        QStringList(
            {{}, u"1011"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"1."_s, u"A"_s, u"3"_s, u"4"_s}));
    EXPECT_TRUE(p.IDCardNo.isEmpty() && p.Nationality.isEmpty() && p.AddressCardNo.isEmpty() &&
                p.OfficeName.isEmpty());

    const auto abroad = xml::Document::parse(
        u"<Személymutató><Név>Huber Hans</Név><KülföldiLakóhely><TagoltCím><Ország>AT</Ország>"
        u"<Hely>Wien</Hely></TagoltCím></KülföldiLakóhely></Személymutató>"_s,
        DocumentReadOptions());
    // A foreign address is not used as a substitute: with no Hungarian residence the city stays
    // empty, and reading still succeeds.
    EXPECT_TRUE(ReadSignatory(abroad->documentElement()).Address.City.isEmpty());
    // A null node is an error, unlike a person whose address is missing.
    EXPECT_THROW(ReadSignatory({}), Exception);
}

} // namespace export_foundingminutes_test
} // namespace
