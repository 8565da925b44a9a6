/*
 * Checks that each RTF document template loads and still holds the page set-up, wording and
 * placeholders the program relies on. outlines() lists, template by template, text in plain form
 * and placeholder names; the one test loads each template, checks its format, then converts every
 * expected text to RTF and searches for it. Matching is by presence only: neither the order of the
 * fragments nor how often they occur is checked. To cover another template, add an entry to
 * outlines().
 */
#include "export/placeholders.h"
#include "export/rtfutils.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
namespace export_documenttemplates_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the outlines that write a home address, with its spaces and comma exactly as in the
// template. Its placeholders are missing from the placeholder lists below because this text
// already checks them.
const QString kAddress = u"<cjLakóhelyIrsz> <cjLakóhelyVáros>, <cjLakóhelyKözterületNeve> "
                         u"<cjLakóhelyKözterületJellege> <cjLakóhelyHázszám> <cjLakóhelyÉpület> "
                         u"<cjLakóhelyEmelet> <cjLakóhelyAjtó>"_s;
// The same pattern with the jk names; a change to the layout of one address does not carry over to
// the other.
const QString kLawyerAddress =
    u"<jkLakóhelyIrsz> <jkLakóhelyVáros>, <jkLakóhelyKözterületNeve> "
    u"<jkLakóhelyKözterületJellege> <jkLakóhelyHázszám> <jkLakóhelyÉpület> "
    u"<jkLakóhelyEmelet> <jkLakóhelyAjtó>"_s;

// Filled by position in the braces below, so the order of the fields matters: the two lists have
// the same type and would swap without a compile error.
struct Outline
{
    QString name;
    QStringList fragments; // plain text, as the template must hold it once escaped
    QStringList placeholders;
};

QList<Outline> outlines()
{
    // Wording common to the four signature samples. A fragment is searched for as one unbroken
    // string, so it has to end where control words interrupt the text in the template.
    const QStringList sampleFragments = {
        u"Aláírás-minta"_s,
        u"(an.: <cjAnyjaNeve>) "_s + kAddress + u" szám alatti lakos mint a"_s,
        u"cégjegyzésére jogosult személy (<TisztségMegnevezése>)"_s,
        u"az alábbiak szerint írom:"_s,
        u"……………………………………………………."_s,
        u"Alulírott <jkNeve> ügyvéd (nyilvántartó kamara: .............................., KASZ: "
        u"<jkKASZ>) "_s +
            kLawyerAddress +
            u" szám alatti székhelyű ügyvéd tanúsítom, hogy a fenti "
            u"aláírás-mintát "_s,
        u" szám alatti lakos <cjÁllampolgársága> állampolgár, aki személyazonosságát a(z) <cjSzig> "
        u"számú személyi igazolvánnyal és lakcímét a(z) <cjLckártya> számú lakcímet igazoló "
        u"hatósági igazolvánnyal kellőképpen igazolta, előttem saját kezűleg írta alá."_s,
        u"Nyilatkozom, hogy a jelen aláírás-mintát"_s,
        u"2006. évi V. törvény"_s,
        u"Kijelentem, hogy az aláírás-mintát aláírásával ellátó személyt a 2017. évi LXXVIII. tv. "
        u"(Üttv.) 32. §-ban foglaltak szerint azonosítottam."_s,
        u"<Kelt>, <Dátum>. napján"_s,
        u"KASZ: <jkKASZ>"_s};
    const QStringList samplePlaceholders = {u"<cjNeve>"_s,
                                            u"<cjAnyjaNeve>"_s,
                                            u"<CégTeljesNeve>"_s,
                                            u"<TisztségMegnevezése>"_s,
                                            u"<jkNeve>"_s,
                                            u"<jkKASZ>"_s,
                                            u"<cjÁllampolgársága>"_s,
                                            u"<cjSzig>"_s,
                                            u"<cjLckártya>"_s,
                                            u"<Kelt>"_s,
                                            u"<Dátum>"_s};
    // Joins the shared lists with the wording of one sample. It captures the lists by reference,
    // which holds because it is called only before outlines() returns.
    auto sample = [&](const QString &name, const QStringList &own) {
        return Outline{name, sampleFragments + own, samplePlaceholders};
    };
    // The brackets are part of the name looked up. Here the names of lists stand in double
    // brackets and single values in one pair.
    const QStringList minutesPlaceholders = {u"<CégTeljesNeve>"_s,
                                             u"<<TagokNeveinekListája>>"_s,
                                             u"<CégRövidNeve>"_s,
                                             u"<CégFőTevékenységiKöre>"_s,
                                             u"<<CégTevékenységiKöreinekListája>>"_s,
                                             u"<CégSzékhelye>"_s,
                                             u"<TársaságVagyona>"_s,
                                             u"<<TagokTörzsbetétjeinekListája>>"_s,
                                             u"<cjNeve>"_s,
                                             u"<cjAnyjaNeve>"_s,
                                             u"<CégSzékhelyeHely>"_s,
                                             u"<AlapítóOkiratKelte>"_s,
                                             u"<<TagokAláírásánakListája>>"_s};
    // Wording common to both founding minutes. Agenda items 1 and 2 are not here because the two
    // templates differ in them: one has a space before the tab, the other has none. Item 3 has the
    // space in both.
    const QStringList minutesFragments = {
        u"JEGYZŐKÖNYV"_s,
        u"Jelen vannak:<<TagokNeveinekListája>>mint a társaság leendő tagjai"_s,
        u"3. napirendi pont: \tTársasági Szerződés elfogadása és egyebek."_s,
        u"A napirendet a jelenlévők egyhangú döntéssel elfogadták."_s,
        u"Főtevékenységként:\t<CégFőTevékenységiKöre>"_s,
        u"Törzstőke:\t<TársaságVagyona> <TársaságVagyonaPénznem>"_s,
        u"1/<AlapítóOkiratKelte>. számú"_s,
        u"A jelenlévők megállapítják, hogy ettől a perctől kezdve tagok gyűléseként működnek."_s,
        u"2/<AlapítóOkiratKelte>."_s,
        u"<cjNeve> (anyja neve: <cjAnyjaNeve>) "_s + kAddress + u" szám alatti lakost"_s,
        u"A megválasztott ügyvezető a tisztséget külön nyilatkozatban fogadja el."_s,
        u"3/<AlapítóOkiratKelte>."_s,
        u"szerződésminta"_s,
        u"<CégSzékhelyeHely>, <AlapítóOkiratKelte>. napján"_s};
    // The first four differ in the procedure they name: "cégbejegyzési" for a founding,
    // "cég-változásbejegyzési" for a change. Neither phrase contains the other, so a swapped pair
    // of templates fails.
    return {
        sample(u"aminta"_s, {u"a cégbejegyzési eljárás során"_s}),
        sample(u"aminta_modositas"_s,
               {u"a cég-változásbejegyzési eljárás során"_s, u"szám alatti lakos mint a(z) "_s}),
        sample(u"aminta-szminta_alapitas"_s,
               {u"a cégbejegyzési eljárás során"_s,
                u"szerződésminta alapján készült létesítő okiratot"_s}),
        sample(u"aminta-szminta_modositas"_s,
               {u"a cég-változásbejegyzési eljárás során"_s,
                u"szerződésminta alapján készült létesítő okiratot"_s}),
        {u"ingatlanhasznalati_nyilatkozat"_s,
         {u"Nyilatkozat"_s,
          u"(Cg. <Cégjegyzékszám>, képv.: <KépviseletreJogosultNeve>) <CégCíme> szám alatti "
          u"székhelyű gazdasági társaság kijelentjük, hogy a társaság a "_s,
          u"szám alatti ingatlant <IngatlanTípusa>ként"_s,
          u"Jelen nyilatkozatot mint a valósággal mindenben egyezőt, elolvasás és értelmezés után, "
          u"helybenhagyólag, cégszerűen írtuk alá."_s,
          u"<Kelt>, <Dátum>. napján"_s, u"képv.: <KépviseletreJogosultNeve>"_s,
          u"Szerkesztettem és ellenjegyzem:"_s, u"<Kelt>, <Dátum>. napján"_s},
         {u"<CégTeljesNeve>"_s, u"<Cégjegyzékszám>"_s, u"<KépviseletreJogosultNeve>"_s,
          u"<CégCíme>"_s, u"<IngatlanCíme>"_s, u"<IngatlanTípusa>"_s, u"<CégRövidNeve>"_s,
          u"<Kelt>"_s, u"<Dátum>"_s, u"<jkNeve>"_s, u"<jkKASZ>"_s}},
        {u"03alakulojkv"_s,
         minutesFragments +
             QStringList{
                 u"amely készült <AlapítóOkiratKelte>. napján <CégSzékhelyeHely> településen a "
                 u"<CégTeljesNeve> létrehozása kapcsán"_s,
                 u"<1TagNeve> megállapítja, hogy"_s, u"1. napirendi pont: \tTársaság létrehozása"_s,
                 u"2. napirendi pont: \tÜgyvezető  megválasztása"_s,
                 u"<1TagNeve> javaslatot tesz gazdasági társaság létrehozására az alábbi "
                 u"feltételekkel."_s,
                 u"Cégforma:\tközkereseti társaság"_s, u"<1TagNeve> elnök ezt követően"_s,
                 u"<cjNeve> (an.: <cjAnyjaNeve>)"_s},
         minutesPlaceholders + QStringList{u"<1TagNeve>"_s}},
        {u"06alakulojkv"_s,
         minutesFragments + QStringList{u"településen a(z) <CégTeljesNeve> létrehozása"_s,
                                        u"<BeltagNeve> megállapítja, hogy"_s,
                                        u"1. napirendi pont:\tTársaság létrehozása"_s,
                                        u"2. napirendi pont:\tÜgyvezető  megválasztása"_s,
                                        u"Cégforma:\tbetéti társaság"_s,
                                        u"<BeltagNeve> ezt követően"_s},
         minutesPlaceholders + QStringList{u"<BeltagNeve>"_s}},
        {u"meghat"_s,
         {u"Meghatalmazás"_s,
          u" (anyja neve: <cjAnyjaNeve>) "_s + kAddress + u" szám alatti lakos mint a(z) "_s,
          u" vezető tisztségviselője, jelen okirat aláírásával meghatalmazom <jkNeve> (KASZ: "
          u"<jkKASZ>) "_s +
              kLawyerAddress + u". szám alatti székhelyű ügyvédet azzal, hogy"_s,
          u"A meghatalmazás tárgya:"_s, u"<CégSzékhelyeHely>, <AlapítóOkiratKelte>. napján"_s,
          u"meghatalmazó"_s, u"képv.: <cjNeve>"_s, u"vezető tisztségviselő"_s,
          u"A fenti meghatalmazást elfogadom:"_s, u"meghatalmazott ügyvéd"_s},
         {u"<cjNeve>"_s, u"<CégTeljesNeve>"_s, u"<jkNeve>"_s, u"<jkKASZ>"_s,
          u"<CégSzékhelyeHely>"_s, u"<AlapítóOkiratKelte>"_s, u"<CégRövidNeve>"_s}},
    };
}

} // namespace

TEST(DocumentTemplates, EachLoadsWithThePageSetUpItsOutlineAndItsPlaceholders)
{
    for (const Outline &o : outlines()) {
        // Names the template in each failure message, as the checks are the same for all of them.
        SCOPED_TRACE(o.name.toStdString());
        const QString rtf = LoadTemplate(o.name);
        // An assertion that ends the whole test: after a failure here the remaining templates are
        // not looked at, while the EXPECT checks below let the loop go on.
        ASSERT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg1250"_s));
        // Letters outside ASCII must be escaped in the template. The assertion stops at the first
        // bad character instead of reporting each one.
        for (const QChar c : rtf)
            ASSERT_LE(c.unicode(), 127);
        // Together the two counts prove that line ends come only as CR LF pairs. A text with one
        // pair and one lone LF has two LF but one pair, so the first check fails.
        EXPECT_EQ(rtf.count(u'\n'), rtf.count(u"\r\n"_s));
        EXPECT_EQ(rtf.count(u'\r'), rtf.count(u"\r\n"_s));
        // The sizes are in twips, 1440 to the inch: an A4 page with margins of about 2.5 cm. The
        // six control words must stand together in this order.
        EXPECT_TRUE(rtf.contains(
            u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s));
        EXPECT_TRUE(rtf.contains(u"Times New Roman CE"_s));
        EXPECT_TRUE(rtf.contains(u"{\\footer\\qc"_s));
        // Counted, not just searched for, so a missing and a doubled generator group both fail.
        EXPECT_EQ(rtf.count(u"{\\*\\generator Quintaro}"_s), 1);
        // The fragments are plain text, so each is converted first; accented letters and tabs
        // would not be found in the RTF as they stand.
        for (const QString &fragment : o.fragments)
            EXPECT_TRUE(rtf.contains(TextToRTF(fragment))) << fragment.toStdString();
        // Searches for the string the placeholder table gives for the name, so table and template
        // are checked against each other.
        for (const QString &name : o.placeholders)
            EXPECT_TRUE(rtf.contains(FindPlaceholder(name).SearchString)) << name.toStdString();
    }
}

} // namespace export_documenttemplates_test
} // namespace
