/*
 * Checks the founding minutes of a Kft, the founder's decision of a one-person Kft and the
 * lawyer's warrant as finished RTF text. The tests open XML fixtures, take the deed and the chosen
 * director or member from the tree, compare single list builders with exact strings, and then look
 * for those lists and for fixed phrases in the whole document. expectWhole holds the rules the
 * three generated documents share. Expected text is written partly as ready RTF escapes and partly
 * through EscapeRTF, so a change in escaping shows up here too.
 */
#include "export/foundingresolutions.h"

#include "export/foundingtext.h"

#include "foundingdeedtesting.h"

#include "framework/recordhandlers.h"
#include "framework/verstring.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_foundingresolutions_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;
using namespace founding;

namespace {

// Tests what a finished document must satisfy whatever its content: no placeholder left unfilled,
// the generator group stamped with the running program version, and only characters below 128,
// since other letters have to be RTF escapes. The ASSERT returns from this helper only, at the
// first bad character; the calling test goes on.
void expectWhole(const QString &rtf)
{
    // Matches a pair of angle brackets with no further bracket between them, so fixture values
    // must not contain such a pair themselves.
    static const QRegularExpression placeholder(u"<[^<>]*>"_s);
    EXPECT_FALSE(rtf.contains(placeholder)) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u'}'));
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 128);
}

} // namespace

// Follows a blank member through each list: the present members and the signatures skip it, while
// the ownership list still gives it a line.
TEST(FoundingResolutions, KftMinutesWithAnUnnamedMember)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    // The blank member goes in behind index 1, so it comes third, after the two filled ones.
    deed->Tagok->Tag()->AddNewItemAfter(deed->Tagok->Tag()->Item(1));
    // Taken after the blank member is added, so the comparison further down covers only what the
    // builders and the generator do to the tree.
    const QString canonical = kft.Canonical();
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
    const auto *chairman = deed->Tagok->Tag()->ItemAs<TKFTTag>(0);

    // The first name has one tab because it continues the line of the label "Jelen vannak:"; each
    // later name starts its own line and needs two tabs to stand under it.
    EXPECT_EQ(BuildPresentMembersList(deed->Tagok),
              u"\\tab \\'a3ukasz \\{Kov\\'e1cs\\}\\par \\tab\\tab P\\'e9lda Holding Zrt.\\par "_s);
    // Every member has a line, the unnamed one beginning with a blank; no share, no share phrase.
    EXPECT_EQ(BuildOwnershipList(deed->Tagok),
              u"\\'a3ukasz \\{Kov\\'e1cs\\} 60%-os \\'fczletr\\'e9sszel, 2\\~000\\~000 Ft "
              u"t\\'f6rzsbet\\'e9ttel\\par\r\n"
              u"P\\'e9lda Holding Zrt. 1\\~000\\~000 Ft t\\'f6rzsbet\\'e9ttel\\par\r\n"
              u"   t\\'f6rzsbet\\'e9ttel\\par\r\n"_s);
    // The length is part of the expected text: a signature line is exactly 126 dots.
    const QString dots = QString(126, u'.');
    // Each dotted line kept on the page of the name under it.
    const QString keep = u"\\pard\\qc\\keepn\\par\r\n\\pard\\qc\\keepn "_s;
    // Two signature blocks for three members: a person signs by name, a firm by its name followed
    // by "képviseletében" and its representative.
    EXPECT_EQ(BuildMinutesSignatureList(deed->Tagok),
              keep + dots + u"\\par\r\n\\pard\\qc N\\'e9v: \\'a3ukasz \\{Kov\\'e1cs\\}\\par\r\n"_s +
                  keep + dots +
                  u"\\par\r\n\\pard\\qc N\\'e9v: P\\'e9lda Holding Zrt. k\\'e9pviselet\\'e9ben "
                  u"Nagy \\'c9va\\par\r\n"_s);
    // These lines end with a blank between \par and the line break, unlike the other lists, and
    // the comparison is exact.
    EXPECT_EQ(BuildFurtherActivitiesList(deed->TevékenységiKörök),
              EscapeRTF(u"6202 Információ-technológiai szaktanácsadás"_s) + u"\\par \r\n"_s +
                  EscapeRTF(u"7022 Üzletviteli tanácsadás"_s) + u"\\par \r\n"_s);

    // The chairman is member 0 and the manager is director 1, so the phrases below must show
    // Łukasz presiding and Tóth Ágnes elected. Swapping the two indexes would break both.
    const QString rtf = GenerateKftFoundingMinutesRTF(deed, manager, chairman);
    expectWhole(rtf);
    // The fragments come from different parts of the deed. The resolution number, for instance, is
    // a counter joined to the deed's date, 1/2025.03.05., and the dots after "anyja neve:" stand
    // in for a mother's name the fixture lacks.
    for (const QString &expected :
         {u"JEGYZ\\'d5K\\'d6NYV"_s, u"amely k\\'e9sz\\'fclt 2025.03.05. napj\\'e1n Budapest"_s,
          u"\\'a3ukasz \\{Kov\\'e1cs\\} meg\\'e1llap\\'edtja"_s,
          u"1/2025.03.05. sz\\'e1m\\'fa hat\\'e1rozat"_s,
          u"T\\'f3th \\'c1gnes (anyja neve: ......"_s,
          u"R\\'f6vid n\\'e9v:\\tab \\'c1rv\\'edzt\\'fbr\\'f5 Kft."_s,
          u"Jelen vannak:\\tab \\'a3ukasz"_s, u"\\tab \\tab mint a t\\'e1rsas\\'e1g leend\\'f5"_s})
        EXPECT_TRUE(rtf.contains(expected)) << expected.toStdString();
    EXPECT_EQ(kft.Canonical(), canonical);

    // A firm whose representative the document does not name signs by its name alone.
    WriteText(
        deed->Tagok->Tag()->ItemAs<TKFTTag>(1)->SzemélyAdatok->Cégmutató->KépviseletreJogosult->Név,
        QString());
    // endsWith can find the firm's block because the blank member behind it adds none. Without a
    // representative the "képviseletében" phrase goes as well, not just the name after it.
    EXPECT_TRUE(BuildMinutesSignatureList(deed->Tagok)
                    .endsWith(u"\\pard\\qc N\\'e9v: P\\'e9lda Holding Zrt.\\par\r\n"_s));
}

// A document whose capital is in euro: the minutes' proposal and the resolution under it write
// the capital, and the ownership list every contribution, in euro; nothing in forint.
TEST(FoundingResolutions, TheMinutesWriteTheDocumentsCurrency)
{
    // The currency code is swapped in the fixture's XML before loading, so the whole deed is read
    // as a euro document.
    OpenedFixture kft(u"kft-filled.xml"_s,
                      {{u"<lo:Pénznem>HUF</lo:Pénznem>"_s, u"<lo:Pénznem>EUR</lo:Pénznem>"_s}});
    TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    const QString rtf = GenerateKftFoundingMinutesRTF(
        deed, deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1),
        deed->Tagok->Tag()->ItemAs<TKFTTag>(0));
    expectWhole(rtf);
    // Found twice, once in the proposal and once in the resolution. The no-break blanks are
    // written as \'a0 here, whereas the ownership list writes them as \~.
    const QString capital = u"T\\'f6rzst\\'f5ke:\\tab 3\\'a0000\\'a0000 EUR"_s;
    EXPECT_EQ(rtf.count(capital), 2) << rtf.toStdString();
    // The word boundaries keep letters inside longer words from counting as a forint amount.
    static const QRegularExpression forint(u"\\b(Ft|forint)\\b"_s);
    EXPECT_FALSE(rtf.contains(forint)) << rtf.mid(rtf.indexOf(forint) - 200, 300).toStdString();
}

// The minutes and the decision elect the managing directors the document names, with the term and
// the right of representation the document gives each.
TEST(FoundingResolutions, DirectorsElectedAsTheDocumentNamesThem)
{
    const QString nb = QString(QChar(0x00a0));
    // Puts the date together by hand, as in 2025. 03. 05. with no-break blanks, instead of calling
    // the formatter, so a formatter error cannot hide in the expected text.
    auto date = [&](const char *y, const char *m, const char *d) {
        return QString::fromLatin1(y) + u'.' + nb + QString::fromLatin1(m) + u'.' + nb +
               QString::fromLatin1(d) + u'.';
    };
    const QString firm =
        u"Vezető Partner Kft. (cégjegyzékszám: 01-09-654321, székhely: 1024 Budapest Margit "
        "körút 50.), képviseletében eljár: Szabó Őrs 1026 Budapest Pasaréti út 11. szám alatti "
        "lakos, határozott időtartamra (kezdete: "_s +
        date("2025", "03", "05") + u", lejárta: "_s + date("2030", "03", "04") + u"), "_s;
    const QString person = u"Tóth Ágnes (anyja neve: "_s + MothersNameDots() +
                           u") 1117 Budapest Irinyi József utca 4. szám alatti lakos, "
                           "határozatlan időtartamra (kezdete: "_s +
                           date("2025", "04", "01") + u"), "_s;
    // One director is one hanging paragraph. A semicolon closes each but the last, which ends with
    // a full stop, so the flag has to follow the position in the list.
    auto item = [](const QString &text, bool last) {
        return u"\\pard\\fi-360\\li720\\qj -\\tab "_s + EscapeRTF(text) + (last ? u'.' : u';') +
               u"\\par\r\n"_s;
    };
    struct Case
    {
        const char *name;
        std::function<void(TKftTársaságiSzerződés *)> setup;
        QString list;
    };
    auto director = [](TKftTársaságiSzerződés *d, int i) {
        return d->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(i);
    };
    // The two rows differ only in KépviseletiJog. As filled, the firm reads "önálló" and the
    // person "cégjegyzési jog nélkül"; with Együttes written to both, the two endings become
    // "együttes cégjegyzési joggal".
    const Case cases[] = {
        {"as filled: the firm alone, the person without a right of representation",
         [](TKftTársaságiSzerződés *) {},
         item(firm + u"önálló cégjegyzési joggal"_s, false) +
             item(person + u"cégjegyzési jog nélkül"_s, true)},
        {"joint representation of both",
         [&](TKftTársaságiSzerződés *d) {
             WriteText(director(d, 0)->KépviseletiJog, u"Együttes"_s);
             WriteText(director(d, 1)->KépviseletiJog, u"Együttes"_s);
         },
         item(firm + u"együttes cégjegyzési joggal"_s, false) +
             item(person + u"együttes cégjegyzési joggal"_s, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each row, because setup writes into the tree and would otherwise leak
        // into the next case.
        OpenedFixture kft(u"kft-filled.xml"_s);
        TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
        c.setup(deed);
        // Only director 1 is passed as chosen, yet the expected list holds both: the argument does
        // not narrow the election to one person.
        const auto *chosen = director(deed, 1);
        EXPECT_EQ(BuildDirectorElectionList(deed->ÜgyvezetésKépviselet, chosen), c.list);
        const QString rtf =
            GenerateKftFoundingMinutesRTF(deed, chosen, deed->Tagok->Tag()->ItemAs<TKFTTag>(0));
        expectWhole(rtf);
        // Proposed and resolved: the list twice, and no term or right the document lacks.
        EXPECT_EQ(rtf.count(c.list), 2);
        // A term taken from the deed is followed by its start date in brackets. This phrase, with
        // a comma straight after the term, could only be fixed wording.
        EXPECT_FALSE(rtf.contains(u"hat\\'e1rozatlan id\\'f5tartamra, \\'f6n\\'e1ll\\'f3"_s));
        // Two directors take the plural "ügyvezetők"; the one-person decision below has a single
        // director and the singular.
        EXPECT_TRUE(rtf.contains(u"A megv\\'e1lasztott \\'fcgyvezet\\'f5k"_s));
    }

    OpenedFixture single(u"eszkft-company.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *one = single.Root().ESzKftAlapítóOkirat;
    const auto *manager = one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    const QString list = item(u"Ősz Örs (anyja neve: "_s + MothersNameDots() +
                                  u") 1121 Budapest Hegyalja út 1. szám alatti lakos, "
                                  "határozatlan időtartamra (kezdete: "_s +
                                  date("2025", "01", "02") + u"), önálló cégjegyzési joggal"_s,
                              true);
    EXPECT_EQ(BuildDirectorElectionList(one->ÜgyvezetésKépviselet, manager), list);
    const QString decision = GenerateEgyszKftFoundingDecisionRTF(one, manager);
    // Once here against twice in the minutes, because a sole founder decides without a proposal
    // being put first.
    EXPECT_EQ(decision.count(list), 1);
    EXPECT_TRUE(decision.contains(u"A megv\\'e1lasztott \\'fcgyvezet\\'f5 a"_s));
}

TEST(FoundingResolutions, FounderDecisionAndWarrant)
{
    OpenedFixture single(u"eszkft-company.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *deed = single.Root().ESzKftAlapítóOkirat;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    // A firm as founder: its name in the decision and under it; no further activity.
    EXPECT_EQ(FounderName(deed->Alapító), u"Anyavállalat Zrt."_s);
    EXPECT_TRUE(BuildFurtherActivitiesList(deed->TevékenységiKörök).isEmpty());
    const QString decision = GenerateEgyszKftFoundingDecisionRTF(deed, manager);
    expectWhole(decision);
    EXPECT_TRUE(decision.contains(u"ALAP\\'cdT\\'d3I HAT\\'c1ROZAT"_s));
    EXPECT_TRUE(decision.contains(u"amelyet hozott Anyav\\'e1llalat Zrt., mint"_s));
    // The firm signs through the representative the document names.
    EXPECT_TRUE(decision.contains(
        u"N\\'e9v: Anyav\\'e1llalat Zrt. k\\'e9pviselet\\'e9ben \\'d5sz \\'d6rs\\par"_s));
    // Every word of the closing resolution once.
    EXPECT_TRUE(decision.contains(u"valamint a hat\\'e1rozatok k\\'f6nyv\\'e9be"_s));
    EXPECT_FALSE(decision.contains(u"hat\\'e1rozatok hat\\'e1rozatok"_s));

    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    const QString warrant =
        GenerateLOFoundingWarrantRTF(single.Root(), manager->TermészetesSzemély, lawyer);
    expectWhole(warrant);
    EXPECT_TRUE(warrant.contains(u"Meghatalmaz\\'e1s"_s));
    EXPECT_TRUE(warrant.contains(u"\\'d5sz \\'d6rs"_s));
    EXPECT_TRUE(warrant.contains(u"Dr. \\'dcgyv\\'e9d \\'d6d\\'f6n"_s));

    // A founder without a name gives an empty signature, not a dotted line with nothing under it.
    OpenedFixture nameless(u"eszkft-nameless.xml"_s);
    EXPECT_TRUE(BuildFounderSignature(nameless.Root().ESzKftAlapítóOkirat->Alapító).isEmpty());

    TFoundingDocument other;
    // ASSERT, since the next check dereferences the document's root and must not run if creating
    // it failed.
    ASSERT_TRUE(other.NewEmptyDocument(tlotZrtAlapszabály));
    // The warrant takes the root rather than one kind of deed. For a Zrt statute and no person it
    // returns an empty string, so callers have to expect one.
    EXPECT_TRUE(GenerateLOFoundingWarrantRTF(*other.LétesítőOkirat(), nullptr, lawyer).isEmpty());
}

} // namespace export_foundingresolutions_test
} // namespace
