/*
 * Checks how placeholders in RTF template text are filled, how the Hungarian article before a
 * value is chosen and how today's date is printed. Templates and most expected texts pass through
 * TextToRTF, so the comparisons are made on RTF source and not on readable text. The filling
 * functions change the passed string in place: a second call works on the result of the first, and
 * each case starts from a fresh template. The last test replaces the clock and has to put the
 * previous one back.
 */
#include "export/placeholders.h"

#include "export/rtfutils.h"

#include "framework/clock.h"
#include "support/textprinting.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

namespace {
namespace export_placeholders_test {

using namespace Qt::Literals::StringLiterals;

// The article Hungarian reads before a text: "az" before a vowel as it is said, numbers by their
// spoken names, codes by their letters' names; "a(z)" when the text tells nothing.
TEST(HungarianArticles, ByTheFirstSoundOfTheText)
{
    // A leading 5 takes "az" at each length listed (öt, ötven, ötszáz, ötezer). A leading 1
    // depends on the number of digits: 1 (egy), 1000 (ezer) and 1000000 (egymillió) take "az",
    // while 10 (tíz), 100 (száz) and 10000 (tízezer) take "a".
    const struct
    {
        const char *text, *article;
    } cases[] = {
        {"Ezüstfenyő Kft.", "az"},
        {"Egyedül Bt.", "az"},
        {"Árvíztűrő Kft.", "az"},
        {"Minta Kft.", "a"},
        {"Łukasz Kovács", "a"},
        {"Őz Zrt.", "az"},
        {"1", "az"},
        {"5", "az"},
        {"50", "az"},
        {"500", "az"},
        {"5000", "az"},
        {"1000", "az"},
        {"1061 Budapest", "az"},
        {"1 000 000", "az"},
        {"1000000", "az"},
        {"10", "a"},
        {"15", "a"},
        {"100", "a"},
        {"10000", "a"},
        {"2", "a"},
        {"0", "a"},
        {"9021 Győr", "a"},
        {"8000 Székesfehérvár", "a"},
        {"5.", "az"},
        {"AB123456", "az"},
        {"FT-1234", "az"},
        {"BC123456", "a"},
        {"123456AB", "a"},
        {"", "a(z)"},
        {"  ", "a(z)"},
        {"„Ezüst” Kft.", "az"},
        // Capitals said as a word take the article of their first sound, those said by their
        // letters that of the first letter's name.
        {"MÁV Példa Kft.", "a"},
        {"MOL Nyrt.", "a"},
        {"NAV", "a"},
        {"SPAR Magyarország Kft.", "a"},
        {"STRABAG Zrt.", "a"},
        {"OTP Bank Nyrt.", "az"},
        {"MTA", "az"},
        {"KSH", "a"},
        {"MKB Bank", "az"},
        {"BKV Zrt.", "a"},
        {"SZTE", "az"},
        {"S-Trans Kft.", "az"},
        {"T-Mobile", "a"},
        {"L. Kovács Kft.", "az"},
        // A Roman numeral with its full stop is an ordinal.
        {"XI. Kerületi Kft.", "a"},
        {"II. Rákóczi Ferenc", "a"},
        {"I. kerület", "az"},
        {"V. kerület", "az"},
        {"IV. Béla", "a"},
        {"XV. kerület", "a"},
        {"L. kerület", "az"},
        // A y before a consonant is said as an i, before a vowel as a j.
        {"Ybl Miklós", "az"},
        {"York Kft.", "a"},
        {"Irodabútor", "az"},
    };
    for (const auto &c : cases) {
        // The same EXPECT line serves the whole table, so the trace is what tells which text
        // failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HungarianArticle(QString::fromUtf8(c.text)), QString::fromUtf8(c.article));
    }
    // With true as the second argument the article comes back capitalised, as a sentence start
    // needs it.
    EXPECT_EQ(HungarianArticle(u"Ezüstfenyő"_s, true), u"Az"_s);
}

// "a(z)" before a placeholder is written as the value is read, in bold or not; an empty value
// keeps it.
TEST(HungarianArticles, TheUndecidedArticleBeforeAPlaceholderFollowsTheValue)
{
    // The bold group is added as raw RTF because TextToRTF would escape its braces. It puts "{\b "
    // between the first article and its placeholder, while the second article stands directly
    // before its own, so both layouts are covered.
    const QString before = TextToRTF(u"lakos mint a(z) "_s) + u"{\\b "_s +
                           TextToRTF(u"<CégTeljesNeve>"_s) + u"} és a(z) "_s +
                           TextToRTF(u"<CégTeljesNeve>"_s) + u"."_s;
    struct Case
    {
        QString value, article;
    };
    // With the empty value the placeholders vanish but both articles stay undecided, which leaves
    // "lakos mint a(z) {\b } és a(z) .".
    for (const Case &c : {Case{u"Ezüstfenyő Kft."_s, u"az"_s}, Case{u"Minta Kft."_s, u"a"_s},
                          Case{QString(), u"a(z)"_s}}) {
        SCOPED_TRACE(c.value.toStdString());
        QString rtf = before;
        // One call replaces both occurrences and settles the article before each of them.
        ReplacePlaceholderValue(rtf, u"<CégTeljesNeve>"_s, c.value);
        EXPECT_EQ(rtf, TextToRTF(u"lakos mint "_s + c.article + u" "_s) + u"{\\b "_s +
                           TextToRTF(c.value) + u"} és "_s + TextToRTF(c.article) + u" "_s +
                           TextToRTF(c.value) + u"."_s);
    }
}

TEST(Placeholders, TableAndSearchStrings)
{
    const QList<TPlaceholder> &all = Placeholders();
    // Fatal on purpose of order: the counts further down only make sense for a table of this size,
    // so adding a placeholder means updating them together.
    ASSERT_EQ(all.size(), 72);
    QSet<QString> names;
    int blankAware = 0;
    int rtfValues = 0;
    for (const TPlaceholder &p : all) {
        names.insert(p.Name);
        // The search string is kept in converted form because it is looked for in text that is
        // already RTF; a name with accents would not be found there as typed.
        EXPECT_EQ(p.SearchString, TextToRTF(p.Name));
        EXPECT_TRUE(p.Name.startsWith(u'<') && p.Name.endsWith(u'>')) << p.Name.toStdString();
        // The comparison adds 0 or 1, so this counts the matching entries.
        blankAware += p.Kind == TPlaceholderKind::BlankAware;
        rtfValues += p.Value == TPlaceholderValue::RTF;
        // Only the address parts are blank-aware, and they all hold text.
        EXPECT_EQ(p.Kind == TPlaceholderKind::BlankAware,
                  p.Name.contains(u"LakóhelyIrsz"_s) || p.Name.contains(u"Közterület"_s) ||
                      p.Name.contains(u"Házszám"_s) || p.Name.contains(u"Épület"_s) ||
                      p.Name.contains(u"Emelet"_s) || p.Name.contains(u"Ajtó"_s))
            << p.Name.toStdString();
    }
    // As many distinct names as entries: no placeholder is listed twice.
    EXPECT_EQ(names.size(), 72);
    // Seven address parts for each of the cj and jk groups: postal code, street name, street kind,
    // house number, building, floor and door. The city is not among them.
    EXPECT_EQ(blankAware, 14);
    EXPECT_EQ(rtfValues, 22);
    // Written out by hand, since the comparison in the loop uses TextToRTF on one side and would
    // not notice a change in the conversion itself. Here ó has to become \'f3.
    EXPECT_EQ(FindPlaceholder(u"<cjLakóhelyIrsz>"_s).SearchString, u"<cjLak\\'f3helyIrsz>"_s);
    EXPECT_EQ(FindPlaceholder(u"<TársaságVagyonaBetűvel>"_s).SearchString,
              u"<T\\'e1rsas\\'e1gVagyonaBet\\'fbvel>"_s);
    EXPECT_EQ(FindPlaceholder(u"<jkKASZ>"_s).EmptyValue, QString(30, u'.'));

    // An RTF value goes in unchanged, a text value converted.
    QString rtf = TextToRTF(u"<TagNeve>|<CégTeljesNeve>"_s);
    // The braces and the ő of this value stay as they are, while the next value has its braces
    // escaped and its ő turned into \'f5.
    ReplacePlaceholderValue(rtf, u"<TagNeve>"_s, u"{\\b Kő}"_s);
    ReplacePlaceholderValue(rtf, u"<CégTeljesNeve>"_s, u"{Kő}"_s);
    EXPECT_EQ(rtf, u"{\\b Kő}|\\{K\\'f5\\}"_s);
}

TEST(Placeholders, SignatoryAndLawyerFillers)
{
    // Every placeholder of the two groups, in a template line as the templates hold them.
    const QString source =
        u"N=<cjNeve>|A=<cjAnyjaNeve>|C: <cjLakóhelyIrsz> <cjLakóhelyVáros>, "
        "<cjLakóhelyKözterületNeve> <cjLakóhelyKözterületJellege> <cjLakóhelyHázszám> "
        "<cjLakóhelyÉpület> <cjLakóhelyEmelet> <cjLakóhelyAjtó> sz|P=<cjÁllampolgársága>|"
        "I=<cjSzig>|K=<cjLckártya>|T=<TisztségMegnevezése>|"
        "J=<jkNeve>|KASZ=<jkKASZ>|I: <jkLakóhelyIrsz> <jkLakóhelyVáros>, "
        "<jkLakóhelyKözterületNeve> <jkLakóhelyKözterületJellege> <jkLakóhelyHázszám> "
        "<jkLakóhelyÉpület> <jkLakóhelyEmelet> <jkLakóhelyAjtó> sz"_s;
    // The dotted lines that stand in for missing data: 56 dots for the mother's name, 30 for the
    // office and the KASZ number.
    const QString dots56(56, u'.');
    const QString dots30(30, u'.');
    struct Case
    {
        const char *name;
        TProcurator signatory;
        TLawyer lawyer;
        QString expected; // plain text, converted as the template is
    };
    TProcurator full;
    // Braces and a backslash are RTF syntax, so this name shows that a value is escaped when it
    // goes in.
    full.Name = u"Kiss {Péter}\\"_s;
    full.MothersName = u"Nagy Éva"_s;
    full.IDCardNo = u"123456AB"_s;
    full.Nationality = u"magyar"_s;
    full.AddressCardNo = u"654321CD"_s;
    // The order is country, postal code, city, street name, street kind, house number, building,
    // floor, door.
    full.Address = {u""_s,   u"1011"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s,
                    u"1."_s, u"A"_s,    u"2"_s,        u"3"_s};
    full.OfficeName = u"ügyvezető"_s;
    TLawyer lawyer{
        u"Dr. Ügyvéd"_s,
        u"3606"_s,
        {u"Ausztria"_s, u"1052"_s, u"Budapest"_s, u"Váci"_s, u"út"_s, u"2"_s, {}, {}, {}}};
    TProcurator foreign;
    // The blanks around the country are trimmed, and the missing street kind takes its blank with
    // it: "Ring 5", not two blanks.
    foreign.Address = {u" Ausztria "_s, u"1010"_s, u"Wien"_s, u"Ring"_s, {}, u"5"_s, {}, {}, {}};
    foreign.MothersName = u"   "_s;
    foreign.OfficeName = u" "_s;
    TProcurator countryOnly;
    countryOnly.Address.Country = u"Ausztria"_s;
    countryOnly.Address.City = u"Wien"_s;

    // An empty blank-aware part also removes one neighbouring blank. With no address at all, "C: "
    // keeps only the comma after the city and the closing "sz", giving "C: , sz".
    const Case cases[] = {
        {"everything filled; the lawyer's country is never written", full, lawyer,
         u"N=Kiss {Péter}\\|A=Nagy Éva|C: 1011 Budapest, Fő utca 1. A 2 3 sz|P=magyar|"
         "I=123456AB|K=654321CD|T=ügyvezető|J=Dr. Ügyvéd|KASZ=3606|I: 1052 Budapest, Váci út "
         "2 sz"_s},
        {"empty records",
         {},
         {},
         u"N=|A="_s + dots56 + u"|C: , sz|P=|I=|K=|T=Tisztség:"_s + dots30 + u"|J=|KASZ="_s +
             dots30 + u"|I: , sz"_s},
        {"a foreign signatory; blanks are a mother's name missing but an office given",
         foreign,
         {},
         u"N=|A="_s + dots56 + u"|C: Ausztria 1010 Wien, Ring 5 sz|P=|I=|K=|T= |J=|KASZ="_s +
             dots30 + u"|I: , sz"_s},
        {"a country without a postal code",
         countryOnly,
         {},
         u"N=|A="_s + dots56 + u"|C: Ausztria Wien, sz|P=|I=|K=|T=Tisztség:"_s + dots30 +
             u"|J=|KASZ="_s + dots30 + u"|I: , sz"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString rtf = TextToRTF(source);
        // Both fillers work on the same string, so the expected line shows the two groups filled
        // one after the other.
        FillProcuratorPlaceholders(c.signatory, rtf);
        FillLawyerPlaceholders(c.lawyer, rtf);
        EXPECT_EQ(rtf, TextToRTF(c.expected));
    }
}

TEST(Placeholders, AValueIsNeverTakenForALaterPlaceholder)
{
    QString rtf = TextToRTF(u"<cjNeve>, <Kelt>"_s);
    ReplacePlaceholderValue(rtf, u"<cjNeve>"_s, u"Kiss <Kelt> {x}"_s);
    ReplacePlaceholderValue(rtf, u"<Kelt>"_s, u"Győr"_s);
    // The "<" inside the value is written as \'3c, so the second call finds only the real <Kelt>
    // and the name keeps its own text.
    EXPECT_EQ(rtf, u"Kiss \\'3cKelt> \\{x\\}, Gy\\'f5r"_s);
}

TEST(Placeholders, TodayTextFollowsTheClock)
{
    // The last second of one day and the first moment of another show that only the date counts;
    // month and day are padded to two digits, so 3 February gives 02.03.
    const TClockFunction previous =
        SetClock([] { return QDateTime(QDate(2026, 2, 3), QTime(23, 59, 59)); });
    EXPECT_EQ(TodayText(), u"2026.02.03"_s);
    SetClock([] { return QDateTime(QDate(1999, 12, 31), QTime(0, 0)); });
    EXPECT_EQ(TodayText(), u"1999.12.31"_s);
    // EXPECT failures do not leave the function, so this line is still reached; an ASSERT above it
    // could return early and leave the fixed clock to later tests.
    SetClock(previous);
}

} // namespace export_placeholders_test
} // namespace
