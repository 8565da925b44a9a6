/*
 * Pins down the helpers that turn deed values into RTF: escaping, Hungarian numbers, dates and
 * money, paragraphs, and the document's header and footer. Each test is mostly a table of input
 * and exact output, run row by row under SCOPED_TRACE so that a failure names its row. Number and
 * date tables are repeated under several default locales through underEachDefaultLocale, which
 * puts the old one back. Money and paragraph helpers read nodes of a deed, so those tests fill a
 * fresh KftDocument for each row.
 */
#include "export/foundingtext.h"

#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"

#include "framework/verstring.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {
namespace export_foundingtext_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The no-break blank that groups thousands and separates the parts of a date. It is joined in by
// name because in a literal it would look like a plain blank.
const QString nb = QString(QChar(0x00a0));

bool sevenBit(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

// Runs the check once with each default locale: the formats never depend on it.
template<class F>
void underEachDefaultLocale(F &&check)
{
    // A default-constructed QLocale is the current default, so this remembers what to restore. A
    // failed ASSERT inside check returns from check only, and the restoring line still runs.
    const QLocale saved;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Hungarian, QLocale::Hungary),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        check();
    }
    QLocale::setDefault(saved);
}

// A new Kft document, whose share-capital amount and countersignature the tests fill.
struct KftDocument
{
    // Owns the tree that deed points into, so deed must not be used once the KftDocument is gone.
    TFoundingDocument document;
    TKftTársaságiSzerződés *deed = nullptr;
    KftDocument()
    {
        // EXPECT rather than ASSERT, because gtest's fatal macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        deed = document.LétesítőOkirat()->KftTársaságiSzerződés;
    }
};

} // namespace

TEST(EscapeRTF, OneCharacterAtATime)
{
    struct Case
    {
        QString text, rtf;
    };
    const Case cases[] = {
        {u"Árvíztűrő tükörfúrógép"_s, uR"(\'c1rv\'edzt\'fbr\'f5 t\'fck\'f6rf\'far\'f3g\'e9p)"_s},
        // Letters of code page 1250 beyond the Hungarian ones keep their place.
        {u"Łódź"_s, uR"(\'a3\'f3d\'9f)"_s},
        {u"„Példa” 5 €"_s, uR"(\'84P\'e9lda\'94 5 \'80)"_s},
        {u"{x}"_s, uR"(\{x\})"_s},
        {u"C:\\út"_s, uR"(C:\\\'fat)"_s},
        {u"`idéz`"_s, uR"(`id\'e9z`)"_s},
        {u"a\tb"_s, uR"(a\tab b)"_s},
        {u"a\r\nb"_s, uR"(a\line b)"_s},
        {u"a\nb\rc"_s, uR"(a\line b\line c)"_s},
        {u"a\r\n\r\nb"_s, uR"(a\line \line b)"_s},
        {u"1"_s + nb + u"000"_s, uR"(1\~000)"_s},
        {u"Ñandú Жук"_s, uR"(\u209?and\'fa \u1046?\u1091?\u1082?)"_s},
        {u"x"_s + QString::fromUcs4(U"\U0001F600") + u"y"_s, uR"(x\u-10179?\u-8704?y)"_s},
        {u"a\u0001\u007fb"_s, u"ab"_s},
        {u""_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString rtf = EscapeRTF(c.text);
        EXPECT_EQ(rtf, c.rtf);
        EXPECT_TRUE(sevenBit(rtf));
    }
}

TEST(FormatHungarian, NumbersAlikeUnderEveryDefaultLocale)
{
    struct Case
    {
        QString text, formatted;
    };
    // The count of characters behind the point sets the decimals: "1e3" has none and gives 1 000,
    // while "1.5e3" has three ("5e3") and gives 1 500,000. Text that is not read as a number, such
    // as " 12.5" with its leading blank or "1,234.5", only has its point turned into a comma.
    const Case cases[] = {
        {u"1234.50"_s, u"1"_s + nb + u"234,50"_s},
        {u"3000000"_s, u"3"_s + nb + u"000"_s + nb + u"000"_s},
        {u"12,5"_s, u"12,5"_s},
        {u"a.b"_s, u"a,b"_s},
        {u""_s, u""_s},
        {u"-1234.5"_s, u"-1"_s + nb + u"234,5"_s},
        {u"25.5"_s, u"25,5"_s},
        {u"100"_s, u"100"_s},
        {u"1e3"_s, u"1"_s + nb + u"000"_s},
        // Every character after the point counts as a decimal, the exponent's too.
        {u"1.5e3"_s, u"1"_s + nb + u"500,000"_s},
        {u".5"_s, u"0,5"_s},
        {u"0.00"_s, u"0,00"_s},
        // Fifteen significant digits; the rest are zeros, not the binary value's tail.
        {u"0.1234567890123456789"_s, u"0,1234567890123460000"_s},
        {u"1,234.5"_s, u"1,234,5"_s},
        {u"inf"_s, u"inf"_s},
        {u" 12.5"_s, u" 12,5"_s},
    };
    underEachDefaultLocale([&] {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            EXPECT_EQ(FormatHungarianNumber(c.text), c.formatted);
        }
    });
}

TEST(FormatHungarian, DatesAlikeUnderEveryDefaultLocale)
{
    struct Case
    {
        QString text, shortDate, longDate;
    };
    // The short form pads month and day to two digits even when the input does not; the long form
    // names the month and leaves the day unpadded. Anything that is not a real date in
    // year-month-day form with hyphens, 30 February included, comes back unchanged.
    const Case cases[] = {
        {u"2024-03-05"_s, u"2024."_s + nb + u"03."_s + nb + u"05."_s,
         u"2024."_s + nb + u"március"_s + nb + u"5."_s},
        {u"2024-3-5"_s, u"2024."_s + nb + u"03."_s + nb + u"05."_s,
         u"2024."_s + nb + u"március"_s + nb + u"5."_s},
        {u"2025-12-31"_s, u"2025."_s + nb + u"12."_s + nb + u"31."_s,
         u"2025."_s + nb + u"december"_s + nb + u"31."_s},
        {u"2024.03.05"_s, u"2024.03.05"_s, u"2024.03.05"_s},
        {u"2024-02-30"_s, u"2024-02-30"_s, u"2024-02-30"_s},
        {u""_s, u""_s, u""_s},
    };
    underEachDefaultLocale([&] {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            EXPECT_EQ(FormatHungarianShortDate(c.text), c.shortDate);
            EXPECT_EQ(FormatHungarianLongDate(c.text), c.longDate);
        }
    });
}

TEST(FormatHungarian, MoneyAndCurrencyNames)
{
    struct Case
    {
        const char *name;
        QString amount, words, code;
        QString line, shortName, longName;
    };
    // A missing part disappears together with its blank or brackets, so words alone give "(száz)".
    // HUF has a separate short and long name, EUR only a long one, and an unknown code stands for
    // itself in both.
    const Case cases[] = {
        {"full", u"1000000"_s, u"egymillió"_s, u"HUF"_s,
         u"1"_s + nb + u"000"_s + nb + u"000 (egymillió) HUF"_s, u"Ft"_s, u"forint"_s},
        {"amount only", u"2500.5"_s, {}, {}, u"2"_s + nb + u"500,5"_s, {}, {}},
        {"code only", {}, {}, u"EUR"_s, u"EUR"_s, u"EUR"_s, u"euró"_s},
        {"words only", {}, u"száz"_s, {}, u"(száz)"_s, {}, {}},
        {"none", {}, {}, {}, {}, {}, {}},
        {"unknown code", u"5"_s, {}, u"XQX"_s, u"5 XQX"_s, u"XQX"_s, u"XQX"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KftDocument kft;
        TMoneyType *money = kft.deed->TörzsTőke->Összeg;
        WriteText(money->Számmal, c.amount);
        WriteText(money->Betűvel, c.words);
        WriteText(money->Pénznem, c.code);
        EXPECT_EQ(FormatMoneyAmount(money), c.line);
        EXPECT_EQ(ShortCurrencyName(money), c.shortName);
        EXPECT_EQ(LongCurrencyName(money), c.longName);
    }
}

TEST(WriteTextParagraphs, OneParagraphPerLine)
{
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // An empty line inside the text keeps its place as a bare \par, but a line break at the very
    // end adds no paragraph, and empty text adds nothing at all.
    const Case cases[] = {
        {u"Első sor\r\n\r\nMásodik {sor}"_s,
         {uR"(Els\'f5 sor\par)"_s, uR"(\par)"_s, uR"(M\'e1sodik \{sor\}\par)"_s}},
        {u"a\rb"_s, {uR"(a\par)"_s, uR"(b\par)"_s}},
        {u"a\nb"_s, {uR"(a\par)"_s, uR"(b\par)"_s}},
        {u"a\r\nb\r\n"_s, {uR"(a\par)"_s, uR"(b\par)"_s}},
        {u"egy"_s, {uR"(egy\par)"_s}},
        {u""_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        KftDocument kft;
        WriteText(kft.deed->Ellenjegyzés, c.text);
        // The list starts with an entry of its own to show that the function appends and does not
        // replace.
        QStringList lines{u"before"_s};
        WriteTextParagraphs(kft.deed->Ellenjegyzés, lines);
        EXPECT_EQ(lines, QStringList{u"before"_s} + c.lines);
    }
}

TEST(WriteRTFHeader, FrameOfTheDeed)
{
    QStringList lines;
    WriteRTFHeader(lines);
    WriteRTFFooter(lines);
    // The header gives three lines and the footer one. ASSERT stops the test before the indexes
    // below could run past the end.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(uR"({\rtf1\ansi\ansicpg1250\deff0\deflang1038)"_s));
    EXPECT_TRUE(
        lines[0].contains(uR"(\fcharset238{\*\fname Times New Roman;}Times New Roman CE;}})"_s));
    // Measured in twips, 1440 to the inch: 11907 by 16840 is A4, and a margin of 1418 is about 2.5
    // cm.
    EXPECT_TRUE(lines[0].endsWith(
        uR"(\paperw11907\paperh16840\margl1418\margr1418\margt1418\margb1418)"_s));
    EXPECT_EQ(lines[1], uR"({\colortbl ;\red0\green0\blue96;})"_s);
    EXPECT_EQ(lines[2],
              uR"({\*\generator Quintaro )"_s + GetProgramVersion() + uR"(}\viewkind1\uc1 )"_s);
    // Closes the group opened by the first header line, so the footer must be written last.
    EXPECT_EQ(lines[3], u"}"_s);
}

} // namespace export_foundingtext_test
} // namespace
