/*
 * Checks the founding deed written as RTF, from the lines FoundingDeedLines yields for a model up
 * to the bytes ExportLOToRTF puts on disk. Small helpers compose expected lines from an opener
 * (paragraph formatting), a marker (number or letter) and escaped text; tables of such lines are
 * then compared with the chapters cut out of the deed. Fixture files supply filled, empty and
 * nameless deeds, while new documents changed by a short setup show which alternatives get marked.
 * The export tests put a RecordingSink in place of the user, with or without a file name, and look
 * at what was asked, written and opened.
 */
#include "export/foundingdeed.h"

#include "export/foundingtext.h"

#include "foundingdeedtesting.h"

#include "recordingsink.h"

#include "framework/exception.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_foundingdeed_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;
using namespace founding;

namespace {

// The signatures' paragraphs: centred, each but a signature's last kept with the next.
const QString centred = u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_s;
// \keepn is RTF's "keep with next", so a signature's dots, name and firm lines are not parted by a
// page break. The closing blank ends the control word and is not printed. centred itself has no
// such blank, because the closing tests also expect it as a line of its own.
const QString keep = centred + u"\\keepn "_s;
const QString last = centred + u" "_s;

// The notation of the deed's paragraphs, spelled out: openers, markers and the line kinds.
const QString nb = QString(QChar(0x00a0));
// \pard first resets the paragraph properties, so no indent leaks in from the paragraph before.
// \sl405 with \slmult0 is a line height in twips, twentieths of a point: 405 / 20 = 20.25 points.
// \qj justifies the text.
const QString full = u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s;
// The whole paragraph is indented by 360 twips, with no \fi. It therefore lines up with the text,
// not with the number, of a point opened by O(-360, 360), as in the words that follow the
// alternatives of chapter IV.
const QString li360 = u"\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj "_s;
// The marker of alternatives that have no letter. It needs its closing blank: that ends the
// control word \tab, and chosen() takes exactly one character off the marker's end.
const QString dash = u"-\\tab "_s;

// Expected lines built through E take their escapes from EscapeRTF itself. The lines spelled out
// in raw RTF, such as those with \'f5 for ő or \{ for a brace, fix the escapes independently, so
// keep some of them written by hand.
QString E(const QString &text)
{
    return EscapeRTF(text);
}
// Opens a paragraph with a hanging indent, in twips. RTF counts \fi from \li, so O(-360, 720)
// starts the marker at 720 - 360 = 360 and the wrapped lines at 720. O(-360, 360) puts the marker
// right at the margin.
QString O(int first, int left)
{
    // The first arg() fills %1 and the second %2. A number brings no percent sign into the text,
    // so the second call cannot hit something the first one inserted.
    return u"\\pard\\widctlpar\\fi%1\\li%2\\sl405\\slmult0\\qj "_s.arg(first).arg(left);
}
// The number goes in unescaped and with its own punctuation: P("1.1.") gives "1.1.\tab ". The
// blank after \tab ends the control word and does not show in the document.
QString P(const QString &number)
{
    return number + u"\\tab "_s;
}
// Here the italics end after the tab, in B before it. On paper the two look alike, but lines are
// compared character by character, so a table must use the form that its chapter writes.
QString A(const QString &letters)
{
    return u"\\i "_s + letters + u")\\tab\\i0 "_s;
}
// The members' data in chapter II use this order, with \i0 ahead of the tab: B("ab") gives "\i
// ab)\i0\tab ".
QString B(const QString &letters)
{
    return u"\\i "_s + letters + u")\\i0\\tab "_s;
}
// A line of fixed wording without a value. The text is escaped, while opener and marker are taken
// as finished RTF. An empty opener means that the paragraph keeps the formatting of the one
// before, since RTF carries paragraph properties past \par until the next \pard. That is why an
// opener stands just where the indent changes.
QString fx(const QString &opener, const QString &marker, const QString &text)
{
    return opener + marker + E(text) + u"\\par"_s;
}
// A label with a filled-in value. The \par after the label puts the value into a paragraph of its
// own, set in by a tab, bold and in colour 1. When the model has no value the deed writes the
// label alone, and the tables then use fx instead.
QString val(const QString &opener, const QString &marker, const QString &label,
            const QString &value)
{
    return opener + marker + E(label) + u"\\par\\tab \\b\\cf1 "_s + E(value) + u"\\cf0\\b0\\par"_s;
}
// Like val, but the percent sign stands inside the bold, coloured run, directly after the number.
// The caller passes the number without it: "60" is expected as "60%".
QString pct(const QString &opener, const QString &marker, const QString &label,
            const QString &value)
{
    return opener + marker + E(label) + u"\\par\\tab \\b\\cf1 "_s + E(value) + u"%\\cf0\\b0\\par"_s;
}
// A chosen alternative: the marker's last blank gives way to the marking.
QString chosen(const QString &opener, const QString &marker, const QString &text)
{
    return opener + marker.chopped(1) + u"\\ul\\b\\cf1 "_s + E(text) + u"\\cf0\\b0\\ul0\\par"_s;
}
// A Hungarian date or amount with its blanks as no-break spaces.
QString hu(QString text)
{
    // The text is taken by value because replace() works in place; the caller's string stays as it
    // was.
    return text.replace(u' ', nb);
}
// Just the digits go through hu. money("3 000 000", "hárommillió") has two no-break spaces inside
// the number, while the blanks before the bracket and before HUF stay ordinary, so a line may
// break there but not within the amount.
QString money(const QString &amount, const QString &words)
{
    return hu(amount) + u" ("_s + words + u") HUF"_s;
}
// An expected line whose text is the project's own wording after the given opening.
QString startsWith(const QString &line)
{
    // The ellipsis character U+2026 is a signal to expectLines and not part of the text. It cannot
    // be mistaken for real output, since the deed's lines are 7-bit. Three typed dots, as in the
    // blanks of an empty deed, are a different thing and are compared literally.
    return line + QChar(0x2026);
}

// Compares two lists line by line and reports each difference instead of stopping at the first. An
// expected line that ends in U+2026 is matched as a prefix, the others must be equal.
void expectLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        // The trace is scoped to one round of the loop, so a failure names the index of its own
        // line. Together with the chapter number traced by the caller this locates the entry in
        // the table.
        SCOPED_TRACE(i);
        const QString a = i < actual.size() ? actual[i] : u"<none>"_s;
        const QString e = i < expected.size() ? expected[i] : u"<none>"_s;
        if (e.endsWith(QChar(0x2026)))
            EXPECT_TRUE(a.startsWith(e.chopped(1))) << a.toStdString() << "\n" << e.toStdString();
        else
            EXPECT_EQ(a, e);
    }
}

// Holds when each character is in the range 0 to 127, which means that accented letters have
// become RTF escapes. The export writes one byte per character, so this is what keeps its bytes
// independent of an encoding. An empty list passes too, so callers first assert that there are
// lines.
bool sevenBit(const QStringList &lines)
{
    for (const QString &line : lines)
        for (QChar c : line)
            if (c.unicode() > 127)
                return false;
    return true;
}

// The texts of the marked alternatives among the lines, unescaped markers dropped.
QStringList marked(const QStringList &lines)
{
    // The results stay in their escaped form, which is why expectations compared with them go
    // through E.
    QStringList out;
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(u"\\ul\\b\\cf1 "_s);
        if (at >= 0)
            out << line.mid(at + 10).chopped(QStringLiteral("\\cf0\\b0\\ul0\\par").size());
    }
    return out;
}

// Ł is not in Latin-1 but has the code a3 in code page 1250, and braces delimit groups in RTF. The
// name thus shows both kinds of escape: \'a3 for the letter, \{ and \} for the braces.
const QString łukasz = u"Łukasz {Kovács}"_s;
// The member that is not a natural person. Its name has to come out alike in chapters II, VI and
// X, so the tables share one constant.
const QString holding = u"Példa Holding Zrt."_s;

} // namespace

// Compares whole chapters of a filled deed, so wording, order, indents and markings are fixed
// together. A changed sentence in the deed's text needs the same change here, unless it comes
// after the opening words of a startsWith entry.
TEST(KftDeed, FilledChaptersLineByLine)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    const QStringList lines = FoundingDeedLines(kft.Root());
    ASSERT_FALSE(lines.isEmpty());
    // The two indents used most: o1 for the numbered points of a chapter, o2 for the lettered
    // alternatives below them. Going back from a letter to a number needs o1 again, because the
    // deeper indent would otherwise carry on.
    const QString o1 = O(-360, 360);
    // Where an opener stands as a table entry by itself, the deed writes the formatting as a line
    // of its own ahead of a list, and the list's items then come without an opener.
    const QString o2 = O(-360, 720);
    // One row per chapter: the Roman numeral by which chapter() finds it, and the lines below its
    // heading.
    struct Chapter
    {
        // Written with its full stop, as in the heading, so that "I." does not stand for "II." or
        // "III.".
        QString number;
        QStringList expected;
    };
    // The amounts fit together across chapters. The first member's stake of 2 000 000 is 1 000 000
    // in cash and 600 000 + 400 000 in kind; the second brings 1 000 000 in cash. That makes 3 000
    // 000 in chapter V, of which 2 000 000 is cash and 1 000 000 in kind, or 33,33 percent with a
    // decimal comma. When changing a figure in the fixture, follow it through V and VI.
    const Chapter chapters[] = {
        {u"I."_s,
         {val(o1, P(u"1."_s), u"A társaság cégneve:"_s, u"Árvíztűrő Tükörfúró Kft."_s),
          val({}, P(u"2."_s), u"A társaság rövidített cégneve"_s, u"Árvíztűrő Kft."_s),
          fx({}, P(u"3."_s), u"A társaság idegen nyelvű cégneve"_s),
          fx({}, P(u"4."_s), u"A társaság idegen nyelvű rövidített cégneve"_s),
          val({}, P(u"5."_s), u"A társaság székhelye"_s, u"1052 Budapest Váci utca 12."_s),
          fx({}, P(u"6."_s), u"A társaság székhelye"_s),
          chosen(o2, A(u"a"_s), u"egyben a központi ügyintézés helye is."_s),
          fx({}, A(u"b"_s), u"nem azonos a központi ügyintézés helyével."_s),
          fx(o1, P(u"7."_s), u"A központi ügyintézés helye"_s),
          fx({}, P(u"8."_s), u"A társaság telephelye(i)"_s), o2,
          u"\\i a)\\i0\\tab\\b\\cf1 9021 Gy\\'f5r Baross \\'fat 5.\\cf0\\b0\\par"_s,
          u"\\i b)\\i0\\tab\\b\\cf1 6720 Szeged K\\'e1r\\'e1sz utca 1.\\cf0\\b0\\par"_s,
          fx(o1, P(u"9."_s), u"A társaság fióktelepe(i)"_s), o2,
          // The nameless branch keeps the break before its address.
          u"\\i a)\\i0\\tab\\b\\cf1 \\par\\tab 4025 Debrecen Piac utca 20.\\cf0\\b0\\par"_s}},
        {u"II."_s,
         {fx(o1, P(u"1."_s), u"A tag adatai:"_s),
          fx(o2, B(u"a"_s), u"Természetes személy adatai:"_s),
          // Ł and the braces survive.
          O(-480, 1200) +
              u"\\i aa)\\i0\\tab N\\'e9v\\par\\tab \\b\\cf1 \\'a3ukasz \\{Kov\\'e1cs\\}\\cf0\\b0\\par"_s,
          val({}, B(u"ab"_s), u"Lakcím"_s, u"1111 Budapest Bartók Béla út 3."_s),
          fx(o2, B(u"b"_s), u"A nem természetes személy adatai:"_s),
          fx(O(-480, 1200), B(u"ba"_s), u"Elnevezés"_s),
          fx({}, B(u"bb"_s), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s),
          fx({}, B(u"bc"_s), u"Székhely"_s), fx({}, B(u"bd"_s), u"Képviseletére jogosult neve"_s),
          fx({}, B(u"be"_s), u"Képviseletére jogosult lakcíme"_s),
          fx(o1, P(u"2."_s), u"A tag adatai:"_s),
          fx(o2, B(u"a"_s), u"Természetes személy adatai:"_s),
          fx(O(-480, 1200), B(u"aa"_s), u"Név"_s), fx({}, B(u"ab"_s), u"Lakcím"_s),
          fx(o2, B(u"b"_s), u"A nem természetes személy adatai:"_s),
          val(O(-480, 1200), B(u"ba"_s), u"Elnevezés"_s, holding),
          val({}, B(u"bb"_s), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s,
              u"01-10-123456"_s),
          val({}, B(u"bc"_s), u"Székhely"_s, u"1013 Budapest Attila út 7."_s),
          val({}, B(u"bd"_s), u"Képviseletére jogosult neve"_s, u"Nagy Éva"_s),
          val({}, B(u"be"_s), u"Képviseletére jogosult lakcíme"_s,
              u"2000 Szentendre Fő tér 2."_s)}},
        {u"III."_s,
         {val(o1, P(u"1."_s), u"Főtevékenység"_s, u"6201 Számítógépes programozás"_s),
          fx({}, P(u"2."_s), u"További tevékenységi kör(ök)"_s), O(-490, 850),
          u"2.1\\tab\\b\\cf1 "_s + E(u"6202 Információ-technológiai szaktanácsadás"_s) +
              u"\\cf0\\b0\\par"_s,
          u"2.2\\tab\\b\\cf1 "_s + E(u"7022 Üzletviteli tanácsadás"_s) + u"\\cf0\\b0\\par"_s}},
        {u"IV."_s,
         {fx(o1, P(u"1."_s), u"A társaság:"_s), fx(o2, A(u"a"_s), u"határozatlan időre"_s),
          chosen({}, A(u"b"_s), u"határozott időre"_s), fx(li360, {}, u"jön létre."_s),
          o1 + u"2.\\tab A tagok a t\\'e1rsas\\'e1got \\b\\cf1 2030.\\~12.\\~31\\cf0\\b0 "
               u"-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozz\\'e1k l\\'e9tre\\par"_s}},
        {u"V."_s,
         {val(o1, P(u"1."_s), u"A társaság törzstőkéjének összege"_s,
              money(u"3 000 000"_s, u"hárommillió"_s)),
          fx({}, P(u"2."_s),
             u"A társaság törzstőkéjének összetételét a tagok az alábbiak szerint határozzák "
             "meg:"_s),
          val(o2, A(u"a"_s), u"Pénzbeli vagyoni hozzájárulás összege"_s,
              money(u"2 000 000"_s, u"kétmillió"_s)),
          val({}, A(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás összege"_s,
              money(u"1 000 000"_s, u"egymillió"_s)),
          pct({}, A(u"c"_s), u"A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében"_s,
              u"33,33"_s),
          startsWith(o1 + P(u"3."_s) +
                     E(u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont "
                       "szerint"_s)),
          startsWith(fx({}, P(u"4."_s),
                        u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke eléri vagy "
                        "meghaladja a törzstőke felét, a tagok a nem pénzbeli vagyoni "
                        "hozzájárulást a nyilvántartásba-vételi kérelem benyújtásáig teljes "
                        "egészében a társaság rendelkezésére bocsátják."_s)),
          fx({}, P(u"5."_s),
             u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a "
             "cégbíróságnak bejelenteni."_s)}},
        {u"VI."_s,
         {o1 + u"1.\\tab\\b\\cf1 "_s + E(łukasz) + u"\\cf0\\b0  "_s +
              E(u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s) + u"\\par"_s,
          val(O(-520, 880), P(u"1.1."_s), u"A tag törzsbetétjének mértéke"_s,
              money(u"2 000 000"_s, u"kétmillió"_s)),
          fx({}, P(u"1.2."_s), u"A tag törzsbetétjének összetétele"_s),
          val(O(-360, 1240), A(u"a"_s), u"Pénzbeli vagyoni betét összege"_s,
              money(u"1 000 000"_s, u"egymillió"_s)),
          val(O(-480, 1720), A(u"aa"_s),
              u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege"_s,
              money(u"500 000"_s, u"ötszázezer"_s)),
          fx({}, A(u"ab"_s),
             u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti"_s),
          chosen(O(-220, 1940), dash, u"a társaság pénzforgalmi számlájára"_s),
          fx({}, dash, u"a társaság házipénztárába."_s),
          val(O(-480, 1720), A(u"ac"_s),
              u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő "
              "befizetésének határideje."_s,
              hu(u"2026. 06. 30."_s)),
          fx(O(-360, 1240), A(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s),
          fx(O(-360, 1600), P(u"1."_s), u"Nem pénzbeli vagyoni hozzájárulás:"_s), O(-480, 2080),
          val({}, A(u"ba"_s), u"megnevezése"_s, u"Laptop"_s),
          val({}, A(u"bb"_s), u"értéke"_s, money(u"600 000"_s, u"hatszázezer"_s)),
          fx({}, A(u"bc"_s), u"A tag a nem pénzbeli vagyoni hozzájárulást"_s),
          chosen(O(-220, 2300), dash, u"alapításkor"_s),
          u"-\\tab c\\'e9gbejegyz\\'e9st k\\'f6vet\\'f5en bocs\\'e1tja a t\\'e1rsas\\'e1g "
          u"rendelkez\\'e9s\\'e9re ...........-ig.\\par"_s,
          fx(O(-360, 1600), P(u"2."_s), u"Nem pénzbeli vagyoni hozzájárulás:"_s), O(-480, 2080),
          val({}, A(u"ba"_s), u"megnevezése"_s, u"Szoftverlicenc"_s),
          val({}, A(u"bb"_s), u"értéke"_s, money(u"400 000"_s, u"négyszázezer"_s)),
          fx({}, A(u"bc"_s), u"A tag a nem pénzbeli vagyoni hozzájárulást"_s),
          fx(O(-220, 2300), dash, u"alapításkor"_s),
          chosen({}, dash,
                 u"cégbejegyzést követően bocsátja a társaság rendelkezésére "_s +
                     hu(u"2025. 09. 15"_s) + u"-ig."_s),
          o1 + u"2.\\tab\\b\\cf1 "_s + E(holding) + u"\\cf0\\b0  "_s +
              E(u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s) + u"\\par"_s,
          val(O(-520, 880), P(u"2.1."_s), u"A tag törzsbetétjének mértéke"_s,
              money(u"1 000 000"_s, u"egymillió"_s)),
          fx({}, P(u"2.2."_s), u"A tag törzsbetétjének összetétele"_s),
          val(O(-360, 1240), A(u"a"_s), u"Pénzbeli vagyoni betét összege"_s,
              money(u"1 000 000"_s, u"egymillió"_s)),
          val(O(-480, 1720), A(u"aa"_s),
              u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege"_s,
              money(u"1 000 000"_s, u"egymillió"_s)),
          fx({}, A(u"ab"_s),
             u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti"_s),
          fx(O(-220, 1940), dash, u"a társaság pénzforgalmi számlájára"_s),
          chosen({}, dash, u"a társaság házipénztárába."_s),
          fx(O(-480, 1720), A(u"ac"_s),
             u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő "
             "befizetésének határideje."_s),
          // No contribution in kind: point b) stands alone.
          fx(O(-360, 1240), A(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s)}},
        {u"VII."_s,
         {fx(o1, P(u"1."_s), u"A taggyűlés a veszteségek fedezésére a tagok számára"_s),
          chosen(o2, A(u"a"_s), u"pótbefizetést előírhat."_s),
          fx({}, A(u"b"_s), u"pótbefizetést nem írhat elő."_s),
          val(o1, P(u"2."_s), u"A pótbefizetés legmagasabb összege"_s,
              money(u"500 000"_s, u"ötszázezer"_s)),
          fx({}, P(u"3."_s),
             u"A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli."_s),
          u"4.\\tab A p\\'f3tbefizet\\'e9s gyakoris\\'e1ga:\\par\\tab A p\\'f3tbefizet\\'e9s "
          u"legfeljebb\\par"_s,
          fx(o2, A(u"a"_s),
             u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
             "jóváhagyó taggyűlésen írható elő."_s),
          chosen({}, A(u"b"_s), u"üzleti évenként 2 alkalommal írható elő."_s)}},
        {u"VIII."_s,
         {startsWith(o1 + P(u"1."_s) +
                     E(u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek "
                       "összessége az üzletrész,"_s)),
          fx({}, P(u"2."_s), u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik."_s),
          fx({}, P(u"3."_s), u"Az üzletrészek megoszlása:"_s),
          // The firm has no own share: it takes no number; the joint share comes next.
          fx(O(-520, 880), P(u"3.1."_s), u"A tag üzletrésze"_s),
          fx(O(-360, 1240), A(u"a"_s), u"Önálló üzletrész esetén:"_s),
          pct(O(-480, 1720), A(u"aa"_s), u"üzletrész mértéke"_s, u"60"_s),
          val({}, A(u"ab"_s), u"a tag neve (elnevezése)"_s, łukasz),
          fx(O(-360, 1240), A(u"b"_s), u"Közös üzletrész esetén:"_s),
          fx(O(-480, 1720), A(u"ba"_s), u"üzletrész mértéke"_s),
          fx({}, A(u"bb"_s), u"üzletrész jogosultjainak neve (elnevezése)"_s),
          fx({}, A(u"bc"_s), u"közös képviselő neve"_s),
          fx({}, A(u"bd"_s), u"közös képviselő lakcíme."_s),
          fx(O(-520, 880), P(u"3.2."_s), u"A tag üzletrésze"_s),
          fx(O(-360, 1240), A(u"a"_s), u"Önálló üzletrész esetén:"_s),
          fx(O(-480, 1720), A(u"aa"_s), u"üzletrész mértéke"_s),
          fx({}, A(u"ab"_s), u"a tag neve (elnevezése)"_s),
          fx(O(-360, 1240), A(u"b"_s), u"Közös üzletrész esetén:"_s),
          pct(O(-480, 1720), A(u"ba"_s), u"üzletrész mértéke:"_s, u"40"_s),
          fx({}, A(u"bb"_s), u"üzletrész jogosultjainak neve (elnevezése)"_s), O(-600, 2320),
          u"\\i bba)\\tab\\i0\\b\\cf1 Kiss Anna\\cf0\\b0\\par"_s,
          u"\\i bbb)\\tab\\i0\\b\\cf1 Kiss B\\'e9la\\cf0\\b0\\par"_s,
          u"\\i bbc)\\tab\\i0\\b\\cf1 Kiss Cec\\'edlia\\cf0\\b0\\par"_s,
          val(O(-480, 1720), A(u"bc"_s), u"közös képviselő neve"_s, u"Kiss Anna"_s),
          val({}, A(u"bd"_s), u"közös képviselő lakcíme."_s,
              u"8000 Székesfehérvár Palotai út 9."_s)}},
        {u"IX."_s,
         {fx(o1, P(u"1."_s), u"Az üzletrész a társaság tagjaira szabadon átruházható."_s),
          startsWith(P(u"2."_s) +
                     E(u"Az üzletrészt kívülálló személyre csak akkor lehet átruházni,"_s)),
          chosen(o2, A(u"a"_s), u"jogosultság a fenti sorrendben illeti meg."_s),
          fx({}, A(u"b"_s), u"jogosultság nem illeti meg."_s),
          fx(o1, P(u"3."_s), u"Az üzletrész kívülálló személyre történő átruházásához"_s),
          fx(o2, A(u"a"_s), u"a taggyűlés (a társaság) beleegyezése szükséges."_s),
          chosen({}, A(u"b"_s), u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s),
          fx(o1, P(u"4."_s), u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen"_s),
          chosen(o2, A(u"a"_s), u"az üzletrész átruházható."_s),
          fx({}, A(u"b"_s), u"az üzletrész nem ruházható át."_s),
          fx(o1, P(u"5."_s),
             u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges."_s)}},
        {u"X."_s,
         {startsWith(o1 + P(u"1."_s) +
                     E(u"A társaság saját tőkéjéből a tagok javára, azok tagsági "
                       "jogviszonyára figyelemmel kifizetést"_s)),
          fx({}, P(u"2."_s),
             u"A tagot a társaságnak a tag javára történő kifizetések céljából felosztható és a "
             "taggyűlés által felosztani rendelt saját tőkéjéből meghatározott összeg illeti "
             "meg."_s),
          fx({}, P(u"3."_s), u"Az eredmény a tagok között"_s),
          fx(o2, A(u"a"_s), u"a törzsbetétek arányában oszlik meg."_s),
          chosen({}, A(u"b"_s), u"nem a törzsbetétek arányban oszlik meg."_s),
          fx(o1, P(u"4."_s), u"Az eredmény felosztása"_s),
          fx(O(-520, 880), P(u"4.1."_s),
             u"A tagot megillető, a törzsbetét arányától eltérő részesedés:"_s),
          val(O(-360, 1240), A(u"a"_s), u"A tag neve (elnevezése)"_s, łukasz),
          pct({}, A(u"b"_s), u"A tag részesedésének mértéke"_s, u"70"_s),
          fx(O(-520, 880), P(u"4.2."_s),
             u"A tagot megillető, a törzsbetét arányától eltérő részesedés:"_s),
          val(O(-360, 1240), A(u"a"_s), u"A tag neve (elnevezése)"_s, holding),
          fx({}, A(u"b"_s), u"A tag részesedésének mértéke"_s),
          fx(o1, P(u"5."_s), u"Osztalékra az a tag jogosult, aki"_s),
          fx(o2, A(u"a"_s),
             u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal "
             "szemben a tagsági jogai gyakorlására jogosult."_s),
          chosen({}, A(u"b"_s),
                 u"a tárgyév 5. hónap 31. napjáig a társasággal szemben a tagsági jogai "
                 "gyakorlására jogosult volt."_s),
          fx(o1, P(u"6."_s), u"Az ügyvezető"_s),
          // The dash stands inside the marking.
          o2 + u"\\i a)\\tab\\i0\\ul\\b\\cf1 - ha a t\\'e1rsas\\'e1gn\\'e1l"_s +
              E(u" felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - "
                "jogosult osztalékelőleg fizetéséről határozni."_s) +
              u"\\cf0\\b0\\ul0\\par"_s,
          fx({}, A(u"b"_s), u"nem jogosult osztalékelőleg fizetéséről határozni."_s)}},
        {u"XIII."_s,
         {fx(o1, P(u"1."_s), u"A társaságnál cégvezető kinevezésére"_s),
          chosen(o2, A(u"a"_s), u"sor kerülhet."_s), fx({}, A(u"b"_s), u"nem kerülhet sor."_s),
          fx(o1, P(u"2."_s), u"Cégvezetőnek kinevezett munkavállaló(k) adatai:"_s),
          fx(O(-520, 880), P(u"2.1."_s), u"Cégvezető"_s),
          val(O(-360, 1240), A(u"a"_s), u"Név"_s, u"Varga Zsolt"_s),
          val({}, A(u"b"_s), u"Lakcím"_s, u"3530 Miskolc Széchenyi utca 15."_s),
          val({}, A(u"c"_s), u"Kinevezés kezdő időpontja"_s, hu(u"2025. 05. 01."_s)),
          fx(o1, P(u"3."_s), u"Az ügyvezetés a cégvezető számára általános képviseleti jogot"_s),
          fx(o2, A(u"a"_s), u"biztosíthat."_s), chosen({}, A(u"b"_s), u"nem biztosíthat."_s)}},
        {u"XIV."_s,
         {fx(full, {}, u"Az együttes képviseleti joggal rendelkezők:"_s),
          fx(o1, P(u"1."_s), u"Az együttes cégjegyzési joggal rendelkezők:"_s), o2,
          val({}, A(u"a"_s), u"Név (Elnevezés):"_s, u"Varga Zsolt"_s),
          // The empty second name: the label alone.
          fx({}, A(u"b"_s), u"Név (Elnevezés):"_s),
          fx(li360, {}, u"együttesen jogosultak cégjegyzésre."_s)}},
        {u"XV."_s,
         {fx(o1, P(u"1."_s), u"A társaságnál felügyelőbizottság választására"_s),
          chosen(o2, A(u"a"_s), u"sor kerül."_s),
          fx({}, A(u"b"_s), u"nem kerül sor."_s),
          fx(o1, P(u"2."_s), u"A társaságnál nem ügydöntő felügyelőbizottság működik."_s),
          fx({}, P(u"3."_s), u"A felügyelőbizottság tagjai:"_s),
          fx(O(-520, 880), P(u"3.1."_s), u"A fel ügyelőbizottsági tag adatai:"_s),
          fx(O(-360, 1240), A(u"a"_s),
             u"Természetes személy felügyelőbizottsági tag(ok) adatai:"_s),
          val(O(-480, 1720), A(u"aa"_s), u"Név"_s, u"Fehér Ferenc"_s),
          val({}, A(u"ab"_s), u"Lakcím"_s, u"7621 Pécs Király utca 8."_s),
          fx(O(-360, 1240), A(u"b"_s),
             u"A nem természetes személy felügyelőbizottsági tag(ok) adatai:"_s),
          fx(O(-480, 1720), A(u"ba"_s), u"Elnevezés"_s),
          fx({}, A(u"bb"_s), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s),
          fx({}, A(u"bc"_s), u"Székhely"_s),
          fx({}, A(u"bd"_s), u"Képviseletére jogosult neve"_s),
          fx({}, A(u"be"_s), u"Képviseletére jogosult lakcíme"_s),
          fx(O(-360, 1240), A(u"c"_s), u"A felügyelőbizottsági megbízatás"_s),
          fx(O(-480, 1720), A(u"ca"_s), u"határozott időre szól."_s),
          chosen({}, A(u"cb"_s), u"határozatlan időre szól."_s),
          val(O(-360, 1240), A(u"d"_s), u"A megbízatás kezdő időpontja"_s, hu(u"2025. 03. 05."_s)),
          fx({}, A(u"e"_s), u"A megbízatás lejárta"_s)}},
        {u"XVI."_s,
         {fx(full, {}, u"A társaság könyvvizsgálója:"_s),
          fx(o1, A(u"a"_s), u"Természetes személy könyvvizsgáló adatai:"_s),
          fx(O(-480, 840), A(u"aa"_s), u"Név"_s), fx({}, A(u"ab"_s), u"Lakcím"_s),
          fx({}, A(u"ac"_s), u"Kamarai nyilvántartási száma"_s),
          fx(o1, A(u"b"_s), u"Könyvvizsgáló szervezet adatai:"_s),
          val(O(-480, 840), A(u"ba"_s), u"Elnevezése"_s, u"Audit Pont Kft."_s),
          val({}, A(u"bb"_s), u"Cég esetén cégjegyzékszám"_s, u"01-09-111222"_s),
          val({}, A(u"bc"_s), u"Székhely"_s, u"1138 Budapest Váci út 99."_s),
          val({}, A(u"bd"_s),
              u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve"_s,
              u"Mérlegi Márta"_s),
          val({}, A(u"be"_s),
              u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy lakcíme"_s,
              u"1139 Budapest Lomb utca 3."_s),
          val({}, A(u"bf"_s),
              u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai "
              "nyilvántartási száma"_s,
              u"007788"_s),
          val(o1, A(u"c"_s), u"A megbízatás kezdő időpontja"_s, hu(u"2025. 03. 05."_s)),
          val({}, A(u"d"_s), u"A megbízatás megszűnésének időpontja"_s, hu(u"2028. 05. 31."_s))}},
        {u"XVII."_s,
         {fx(full, {},
             u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
             "fennmaradó vagyont a tagok között a vagyoni hozzájárulás arányában kell "
             "felosztani."_s)}},
        {u"XVIII."_s,
         {fx(o1, P(u"1."_s),
             u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. törvény "
             "(Ptk.) a társaságot kötelezi arra, hogy közleményt tegyen közzé, a társaság e "
             "kötelezettségének"_s),
          fx(o2, A(u"a"_s), u"a Cégközlönyben tesz eleget."_s),
          chosen({}, A(u"b"_s), u"a társaság honlapján tesz eleget."_s),
          startsWith(o1 + P(u"2."_s) +
                     E(u"Egyszemélyes társaság jön létre, ha egy többszemélyes korlátolt "
                       "felelősségű társaság valamennyi üzletrészét ugyanaz a tag szerzi meg."_s)),
          fx({}, P(u"3."_s),
             u"A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit "
             "kell alkalmazni."_s)}},
    };
    // Chapters are looked up by number and not by position, so a row can be added or taken out
    // without touching the others. The marked choices of XI and XII are checked by the table in
    // ChoicesMarkedByTheirConditions.
    for (const Chapter &c : chapters) {
        SCOPED_TRACE(c.number.toStdString());
        // The heading is not among the lines compared: the tables start with the chapter's first
        // point. Headings are checked by the test of the empty document.
        expectLines(chapter(lines, c.number), c.expected);
    }
}

// Covers what lies outside the chapters: the title lines at the start, and the date, signatures
// and countersignature at the end.
TEST(KftDeed, FilledTitleAndClosing)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    const QStringList lines = FoundingDeedLines(kft.Root());
    // Stops the test before lines are picked by position, should the deed come out nearly empty.
    ASSERT_GT(lines.size(), 10);
    EXPECT_TRUE(sevenBit(lines));
    // The first three lines, indexes 0 to 2, belong to the RTF preamble; the title begins at index
    // 3. A line added to the preamble shifts this position.
    expectLines(
        lines.mid(3, 4),
        {u"\\pard\\widctlpar\\sb100\\sa75\\sl600\\slmult0\\qc\\ul\\b\\i\\fs29 6. sz\\'e1m\\'fa "
         u"mell\\'e9klet a 21/2006. (V. 18.) IM rendelethez\\ulnone\\par"_s,
         u"\\pard\\widctlpar\\sa75\\sl480\\slmult0\\qc\\fs28 "_s +
             E(u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s) + u"\\i0\\par"_s,
         u"\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32 T\\'e1rsas\\'e1gi szerz\\'f5d\\'e9s\\par"_s,
         u"\\pard\\widctlpar\\sb100\\sl405\\slmult0\\qj\\b0\\fs27 "_s +
             E(u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint "
               "állapítják meg az alábbi korlátolt felelősségű társaság társasági "
               "szerződését:"_s) +
             u"\\par"_s});
    // Place and date are joined by a comma, and the month is written out in this long form, with
    // no-break spaces (\~) inside the date. The dates within the chapters use digits for the month
    // instead.
    const qsizetype kelt =
        lines.indexOf(full + u"Kelt: \\b\\cf1 Budapest, 2025.\\~m\\'e1rcius\\~5.\\cf0\\b0\\par"_s);
    // indexOf gives -1 when the line is not found. The check is needed before kelt - 1 and
    // lines[kelt] are used below.
    ASSERT_GT(kelt, 0);
    // Takes everything from the line before the date to the end of the deed, so an extra line
    // after the countersignature fails too. lines[kelt] stands for itself, as indexOf has already
    // matched it in full. The last "}" closes the group that the preamble's "{\rtf1" opens.
    expectLines(lines.mid(kelt - 1),
                {u"\\par"_s, lines[kelt], u"\\par\\par"_s, centred,
                 // One signature per member: four dots, then the name and the firm's lines, each
                 // but the last kept with the next.
                 keep + u"\\par"_s, keep + u"....\\par"_s,
                 last + u"N\\'e9v \\b\\cf1 \\'a3ukasz \\{Kov\\'e1cs\\}\\cf0\\b0\\par"_s, u"\\par"_s,
                 keep + u"\\par"_s, keep + u"....\\par"_s,
                 keep + u"N\\'e9v \\b\\cf1 P\\'e9lda Holding Zrt.\\cf0\\b0\\par"_s,
                 keep + u"\\b\\cf1 01-10-123456\\cf0\\b0\\par"_s,
                 keep + u"\\b\\cf1 1013 Budapest Attila \\'fat 7.\\cf0\\b0\\par"_s,
                 last + u"K\\'e9pviselet\\'e9ben elj\\'e1r: \\b\\cf1 Nagy \\'c9va\\cf0\\b0\\par"_s,
                 u"\\par"_s,
                 u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / "
                 u"k\\'f6zjegyz\\'f5i okirat elemei)\\i0\\par\\par"_s,
                 // The countersignature keeps its two paragraphs.
                 u"Ellenjegyzem Budapesten, 2025. m\\'e1rcius 5. napj\\'e1n.\\par"_s,
                 u"Dr. \\'dcgyv\\'e9d \\'d6d\\'f6n \\'fcgyv\\'e9d\\par"_s, u"\\par"_s, u"}"_s});
}

TEST(KftDeed, EmptyDocumentHasEveryLabelAndOnlyTheNegativeChoices)
{
    // The fixture is a deed with nothing filled in, which shows the labels, dots and default
    // markings that remain.
    OpenedFixture empty(u"newkft.xml"_s);
    // Taken before the deed is built, to be compared with the state afterwards.
    const QString canonical = empty.Canonical();
    const QStringList lines = FoundingDeedLines(empty.Root());
    ASSERT_FALSE(lines.isEmpty());
    // Headings are collected from the whole deed and compared as one list, so a lost, doubled or
    // misplaced chapter fails, not just a misspelled one.
    QStringList headings;
    for (const QString &line : lines)
        if (isHeading(line))
            headings << line;
    const QStringList expectedHeadings = {
        u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
        u"II. A társaság tagjai"_s,
        u"III. A társaság tevékenységi köre(i)"_s,
        u"IV. A társaság működésének időtartama"_s,
        u"V. A társaság törzstőkéje"_s,
        u"VI. Az egyes tagok törzsbetétje"_s,
        u"VII. Pótbefizetés"_s,
        u"VIII. Üzletrész"_s,
        u"IX. Az üzletrészek átruházása, felosztása"_s,
        u"X. A nyereség felosztása"_s,
        u"XI. A társaság taggyűlése"_s,
        u"XII. Az ügyvezetés és képviselet"_s,
        u"XIII. Cégvezető"_s,
        u"XIV. Együttes képviselet"_s,
        u"XV. Felügyelőbizottság"_s,
        u"XVI. Könyvvizsgáló"_s,
        u"XVII. A társaság megszűnése"_s,
        u"XVIII. Egyéb rendelkezések"_s};
    QStringList expected;
    // \keepn keeps a heading on the page of the text it introduces. \sb160 and \sa160 leave 160 /
    // 20 = 8 points above and below it.
    for (const QString &heading : expectedHeadings)
        expected << u"\\pard\\widctlpar\\keepn\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s +
                        E(heading) + u"\\b0\\par"_s;
    EXPECT_EQ(headings, expected);
    // Only the alternatives whose condition is a negative test are marked.
    EXPECT_EQ(marked(lines),
              (QStringList{E(u"pótbefizetést nem írhat elő."_s),
                           E(u"a törzsbetétek arányában oszlik meg."_s), E(u"nem rendelkezik."_s),
                           E(u"nem kerülhet sor."_s), E(u"nem kerül sor."_s)}));
    // Chapter VII has two pairs of alternatives, but without data just the refusal is marked; the
    // question of frequency stays open.
    EXPECT_EQ(marked(chapter(lines, u"VII."_s)).size(), 1);
    // Ties the marking to its chapter. The list above compares texts in the order of the whole
    // deed and does not say where they stand.
    EXPECT_EQ(marked(chapter(lines, u"XII."_s)), QStringList{E(u"nem rendelkezik."_s)});
    // Labels without values; the blanks in their dotted forms.
    const QString o1 = O(-360, 360);
    // These lines are looked for anywhere in the deed, but in full, so the number of dots in each
    // blank counts. Some differ from the filled deed by more than the value: the labels under 4.1
    // end in a colon here and have none once a member is named.
    for (const QString &line :
         {fx(o1, P(u"1."_s), u"A társaság cégneve:"_s),
          fx(o1, P(u"2."_s),
             u"A tagok a társaságot......................................-ig tartó határozott "
             "időre hozzák létre"_s),
          fx(o1, P(u"1."_s),
             u".......... tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s),
          fx({}, A(u"b"_s), u"üzleti évenként ... alkalommal írható elő."_s),
          fx({}, A(u"b"_s),
             u"a tárgyév...........hónap..........napjáig a társasággal szemben a tagsági jogai "
             "gyakorlására jogosult volt."_s),
          fx({}, A(u"b"_s), u"........ hónapi gyakorisággal össze kell hívni."_s),
          fx({}, A(u"b"_s), u".........címre kell összehívni."_s),
          fx(O(-520, 880), P(u"3.1."_s), u"A tag üzletrésze"_s),
          fx(O(-520, 880), P(u"4.1."_s),
             u"A tagot megillető, a törzsbetét arányától eltérő részesedés:"_s),
          fx(O(-360, 1240), A(u"a"_s), u"A tag neve (elnevezése):"_s),
          fx({}, A(u"b"_s), u"A tag részesedésének mértéke:"_s),
          u"\\pard\\widctlpar\\sl405\\slmult0\\qj Kelt: \\b\\cf1 \\cf0\\b0\\par"_s,
          // Two members without any name sign under "Név:".
          last + E(u"Név:"_s) + u"\\par"_s,
          u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / "
          u"k\\'f6zjegyz\\'f5i "
          u"okirat elemei)\\i0\\par\\par"_s}) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
    // contains() above would be content with one such line; the count asks for a signature from
    // both members.
    EXPECT_EQ(lines.count(last + E(u"Név:"_s) + u"\\par"_s), 2);
    // No member owns a share: one blank entry, and no joint share.
    EXPECT_EQ(chapter(lines, u"VIII."_s).size(), 3 + 9);
    // No procurator, group or board member: the chapters' fixed lines only.
    EXPECT_EQ(chapter(lines, u"XIII."_s).size(), 7);
    // What is left is the chapter's opening line. In the filled deed the eight lines after it
    // belong to a group entitled to sign jointly.
    EXPECT_EQ(chapter(lines, u"XIV."_s).size(), 1);
    // Three lines for the question whether there is a board, then points 2 and 3. The entries 3.1
    // and on begin after these five.
    EXPECT_EQ(chapter(lines, u"XV."_s).size(), 5);
    // In the filled deed this chapter has 16 lines. Without the two sites and their opener (3) and
    // the branch and its opener (2), 11 remain.
    EXPECT_EQ(chapter(lines, u"I."_s).size(), 11); // no site or branch list
    EXPECT_EQ(lines.constLast(), u"}"_s);
    // The closing brace stands alone on the last line, after a final paragraph mark. This holds
    // without a countersignature as well.
    EXPECT_EQ(lines.at(lines.size() - 2), u"\\par"_s);
    EXPECT_TRUE(sevenBit(lines));
    // Reading the model for the deed changes nothing in it.
    EXPECT_EQ(empty.Canonical(), canonical);
    EXPECT_FALSE(empty.document.IsDocumentModified());
}

// Shows which field of the model marks which alternative. Each case starts from a new, empty Kft
// deed, sets a few fields and lists the marked texts of one chapter, so texts marked beyond the
// expected ones fail as well.
TEST(KftDeed, ChoicesMarkedByTheirConditions)
{
    using Setup = std::function<void(TKftTársaságiSzerződés *)>;
    // One case: the setup fills the model, then the marked texts of the given chapter are
    // compared. The texts come in the order of the chapter, which need not be the order in which
    // the setup sets the fields.
    struct Case
    {
        const char *name;
        QString chapter;
        Setup setup;
        QStringList marked; // plain texts of the marked alternatives, in order
    };
    // Reaches the first member of the deed. The cases that use this lambda capture it by value, so
    // the setup stored in the table holds its own copy.
    auto firstTag = [](TKftTársaságiSzerződés *d) { return d->Tagok->Tag()->ItemAs<TKFTTag>(0); };
    // The first managing director; the cases for chapter XII set the right of representation and
    // the mandate on this item.
    auto director = [](TKftTársaságiSzerződés *d) {
        return d->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    };
    const Case cases[] = {
        {"I: seat and an address of its own",
         u"I."_s,
         [](TKftTársaságiSzerződés *d) {
             // The two alternatives have separate conditions and do not exclude each other: the
             // flag marks a), an address of its own marks b). Setting both shows that neither
             // suppresses the other.
             d->ÁltalánosAdatok->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->SetTrue();
             // One part of the address, the town, is enough to count as an address.
             WriteText(d->ÁltalánosAdatok->KözpontiÜgyintézésHelye->Cím->TagoltCím->Hely,
                       u"Eger"_s);
         },
         {u"egyben a központi ügyintézés helye is."_s,
          u"nem azonos a központi ügyintézés helyével."_s}},
        {"IV: indefinite",
         u"IV."_s,
         [](TKftTársaságiSzerződés *d) { d->MűködésIdőtartama->Határozatlan->SetTrue(); },
         {u"határozatlan időre"_s}},
        {"VII: nothing",
         u"VII."_s,
         [](TKftTársaságiSzerződés *) {},
         {u"pótbefizetést nem írhat elő."_s}},
        {"VII: once a year",
         u"VII."_s,
         [](TKftTársaságiSzerződés *d) { d->Pótbefizetés->Gyakoriság->EgyAlkalommal->SetTrue(); },
         {u"pótbefizetést előírhat."_s,
          u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó "
          "taggyűlésen írható elő."_s}},
        {"VII: highest amount only",
         u"VII."_s,
         [](TKftTársaságiSzerződés *d) {
             // An amount by itself shows that extra payments may be ordered, so the first
             // alternative turns positive. With no frequency given, neither alternative of point 4
             // is marked.
             WriteText(d->Pótbefizetés->LegmagasabbÖsszeg->Számmal, u"100"_s);
         },
         {u"pótbefizetést előírhat."_s}},
        {"IX: yes, no, missing",
         u"IX."_s,
         [](TKftTársaságiSzerződés *d) {
             // The chapter asks three yes-or-no questions. One is answered yes, one no, and the
             // third is left unset: a no marks the negative alternative, while an unset answer
             // marks neither.
             d->ÜzletrészÁtruházás->ElővásárlásiJog->SetTrue();
             d->ÜzletrészÁtruházás->KívülállóraÁtruházáshozBelegyezésSzükséges->SetFalse();
         },
         {u"jogosultság a fenti sorrendben illeti meg."_s,
          u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s}},
        {"X: one share of profit, decision day, no interim dividend",
         u"X."_s,
         [=](TKftTársaságiSzerződés *d) {
             // A share of profit on a single member is enough to move the mark from the
             // proportional division to the other alternative, which is the one marked in an empty
             // deed.
             WriteText(firstTag(d)->Részesedés->Arány, u"25.5"_s);
             d->NyereségFelosztás->OsztalékraJogosult->DöntéskorTagságiJog->SetTrue();
             // The explicit no is needed here. In the empty deed this point has no mark at all, so
             // an unset field does not count as a refusal.
             d->NyereségFelosztás->OsztalékelőlegrőlÜgyvezetésHatározhat->SetFalse();
         },
         {u"nem a törzsbetétek arányban oszlik meg."_s,
          u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal "
          "szemben a tagsági jogai gyakorlására jogosult."_s,
          u"nem jogosult osztalékelőleg fizetéséről határozni."_s}},
        {"X: an unreadable dividend day keeps its dots but is marked",
         u"X."_s,
         [](TKftTársaságiSzerződés *d) {
             // The text has the form --MM-DD, but there is no month 13 and no day 45. The mark
             // depends on the field holding a text, the wording on that text being a date; hence
             // the dots stay while the alternative is marked.
             WriteText(d->NyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog, u"--13-45"_s);
         },
         {u"a törzsbetétek arányában oszlik meg."_s,
          u"a tárgyév...........hónap..........napjáig a társasággal szemben a tagsági jogai "
          "gyakorlására jogosult volt."_s}},
        {"XI: yearly only, seat, same day",
         u"XI."_s,
         [](TKftTársaságiSzerződés *d) {
             // Four settings and four marks, one for each point in question. A no to decisions
             // outside a meeting marks the wording that decisions are taken by holding one.
             d->Taggyűlés->DöntéshozatalGyűlésenKivülIs->SetFalse();
             d->Taggyűlés->Összehívás->ÉventeEgyszer->SetTrue();
             d->Taggyűlés->Helyszín->Székhely->SetTrue();
             WriteText(d->Taggyűlés->MegismételtTaggyűlésNapja, u"Aznap"_s);
         },
         {u"taggyűlés tartásával határozhat."_s, u"legalább egyszer össze kell hívni."_s,
          u"a társaság székhelyére vagy telephelyére kell összehívni."_s,
          u"a taggyűlés napjára is összehívható."_s}},
        {"XI: both frequencies, three to fifteen days",
         u"XI."_s,
         [](TKftTársaságiSzerződés *d) {
             // Both frequencies are set on purpose. Just the one in months is marked, so a given
             // number takes precedence over the yearly flag.
             d->Taggyűlés->Összehívás->ÉventeEgyszer->SetTrue();
             WriteText(d->Taggyűlés->Összehívás->GyakoriságÉvente, u"3"_s);
             // The field holds one of a set of fixed words, and each word has its own sentence in
             // the deed; the case before uses the word for the same day.
             WriteText(d->Taggyűlés->MegismételtTaggyűlésNapja, u"Min3Max15NappalKésőbb"_s);
         },
         {u"3 hónapi gyakorisággal össze kell hívni."_s,
          u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra "
          "hívható össze."_s}},
        {"XII: separate right, employment, fixed term",
         u"XII."_s,
         [=](TKftTársaságiSzerződés *d) {
             // This one field marks two alternatives: that the director has the right of
             // representation, and that it is a separate one.
             WriteText(director(d)->KépviseletiJog, u"Önálló"_s);
             WriteText(director(d)->Megbízatás->MegbízatásTípusa, u"Munkaviszony"_s);
             // There is no flag for a fixed term here: the date on which the mandate expires is
             // enough to mark it.
             WriteText(director(d)->Megbízatás->MegbízatásIdeje->MegbízatásLejárta,
                       u"2030-01-01"_s);
         },
         {u"határozott időre szól."_s, u"rendelkezik."_s, u"önálló."_s,
          u"munkaviszonyban látja el."_s}},
        {"XII: joint right, mandate, indefinite",
         u"XII."_s,
         [=](TKftTársaságiSzerződés *d) {
             WriteText(director(d)->KépviseletiJog, u"Együttes"_s);
             WriteText(director(d)->Megbízatás->MegbízatásTípusa, u"MegbízásiJogviszony"_s);
             // The counterpart of the case before. For an indefinite term the flag decides, and no
             // date is given.
             director(d)->Megbízatás->MegbízatásIdeje->Határozatlan->SetTrue();
         },
         {u"határozatlan időre szól."_s, u"rendelkezik."_s, u"együttes."_s,
          u"megbízási jogviszonyban látja el."_s}},
        {"XIII: a procurator, general right",
         u"XIII."_s,
         [](TKftTársaságiSzerződés *d) {
             // The name alone makes the procurator count, and with that the chapter's first
             // question is answered yes. Left empty, the same chapter marks "nem kerülhet sor.".
             WriteText(d->Cégvezetők->Cégvezető->ItemAs<TCégvezető>(0)->Név, u"Kovács Ede"_s);
             d->Cégvezetők->ÁltalánosKépviseletiJogBiztosítható->SetTrue();
         },
         {u"sor kerülhet."_s, u"biztosíthat."_s}},
        {"XV: a board member",
         u"XV."_s,
         [](TKftTársaságiSzerződés *d) {
             // As with the procurator, an entry counts once it has a name. The rest of the
             // member's data, such as the term of the mandate, is left unset and marks nothing.
             auto *member = d->FelügyelőBizottság->FelügyelőBizottságiTag->ItemAs<TMegbízott>(0);
             WriteText(member->TermészetesSzemély->Név, u"Kovács Ede"_s);
         },
         {u"sor kerül."_s}},
        {"XVIII: the official gazette",
         u"XVIII."_s,
         [](TKftTársaságiSzerződés *d) { WriteText(d->KözleményHelye, u"Cégközlöny"_s); },
         {u"a Cégközlönyben tesz eleget."_s}},
        {"XVIII: nothing chosen", u"XVIII."_s, [](TKftTársaságiSzerződés *) {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that no setting carries over to the next one.
        TFoundingDocument document;
        // A failed assertion leaves the whole test and not just this case, as the setup below
        // would have no deed to work on.
        ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        // The setup has to run before FoundingDeedLines is called, because the marks are worked
        // out from the model as it is at that moment.
        c.setup(document.LétesítőOkirat()->KftTársaságiSzerződés);
        QStringList expected;
        // The table holds plain text for the reader's sake; marked() returns escaped text, so the
        // escape is applied here.
        for (const QString &text : c.marked)
            expected << E(text);
        EXPECT_EQ(marked(chapter(FoundingDeedLines(*document.LétesítőOkirat()), c.chapter)),
                  expected);
    }
}

// The deed of a single founder has its own wording and layout, so it gets its own table instead of
// sharing the one for several members. The founder in this fixture is a firm, which fills the
// lines for a person other than a natural one.
TEST(SingleMemberDeed, CompanyFounderLineByLine)
{
    OpenedFixture deed(u"eszkft-company.xml"_s);
    const QStringList lines = FoundingDeedLines(deed.Root());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(sevenBit(lines));
    const QString o1 = O(-360, 360);
    const QString o2 = O(-360, 720);
    const QString firm = u"Anyavállalat Zrt."_s;
    struct Chapter
    {
        QString number;
        QStringList expected;
    };
    // Compared with the deed of several members, chapter II numbers no members and starts with a
    // full-width line, chapter VI has one unnumbered stake with its points moved one level up, and
    // chapter VII is a single sentence. The indents differ accordingly: aa) stands at 1200 here
    // and at 1720 there.
    const Chapter chapters[] = {
        {u"I."_s,
         {val(o1, P(u"1."_s), u"A társaság cégneve"_s, u"Egyedül Kft."_s),
          fx({}, P(u"2."_s), u"A társaság rövidített cégneve"_s),
          fx({}, P(u"3."_s), u"A társaság idegen nyelvű cégneve"_s),
          fx({}, P(u"4."_s), u"A társaság idegen nyelvű rövidített cégneve"_s),
          val({}, P(u"5."_s), u"A társaság székhelye"_s, u"9700 Szombathely Fő tér 1."_s),
          fx({}, P(u"6."_s), u"A társaság székhelye"_s),
          fx(o2, A(u"a"_s), u"egyben a központi ügyintézés helye is."_s),
          chosen({}, A(u"b"_s), u"nem azonos a központi ügyintézés helyével."_s),
          val(o1, P(u"7."_s), u"A központi ügyintézés helye"_s,
              u"9700 Szombathely Kossuth utca 2."_s),
          fx({}, P(u"8."_s), u"A társaság telephelye(i)"_s),
          fx(o1, P(u"9."_s), u"A társaság fióktelepe(i)"_s), o2,
          // A nameless branch: the marker and the address only.
          u"\\i a)\\i0\\tab\\b\\cf1 8900 Zalaegerszeg Kossuth utca 3.\\cf0\\b0\\par"_s,
          u"\\i b)\\i0\\tab\\b\\cf1 Soproni fi\\'f3k\\par\\tab 9400 Sopron V\\'e1rker\\'fclet 5.\\cf0\\b0\\par"_s}},
        {u"II."_s,
         {fx(full, {}, u"A tag adatai:"_s), fx(o1, B(u"a"_s), u"Természetes személy adatai:"_s),
          fx(O(-480, 840), B(u"aa"_s), u"Név"_s), fx({}, B(u"ab"_s), u"Lakcím"_s),
          fx(o1, B(u"b"_s), u"A nem természetes személy adatai:"_s),
          val(O(-480, 840), B(u"ba"_s), u"Elnevezés"_s, firm),
          // A firm's line names its company registration number, though it has another.
          val({}, B(u"bb"_s), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s,
              u"01-10-999888"_s),
          val({}, B(u"bc"_s), u"Székhely"_s, u"1062 Budapest Andrássy út 60."_s),
          val({}, B(u"bd"_s), u"Képviseletére jogosult neve"_s, u"Ősz Örs"_s),
          val({}, B(u"be"_s), u"Képviseletére jogosult lakcíme"_s,
              u"1121 Budapest Hegyalja út 1."_s)}},
        {u"IV."_s,
         {fx(o1, P(u"1."_s), u"A társaság:"_s), chosen(o2, A(u"a"_s), u"határozatlan időre"_s),
          fx({}, A(u"b"_s), u"határozott időre"_s), fx(li360, {}, u"jön létre."_s),
          fx(o1, P(u"2."_s),
             u"Az alapító a társaságot ...-ig tartó határozott időre hozzák létre"_s)}},
        {u"V."_s,
         {val(o1, P(u"1."_s), u"A társaság törzstőkéjének összege"_s,
              money(u"3 000 000"_s, u"hárommillió"_s)),
          fx({}, P(u"2."_s),
             u"A társaság törzstőkéjének összetételét a tag az alábbiak szerint határozza meg"_s),
          fx(o2, A(u"a"_s), u"Pénzbeli vagyoni hozzájárulás összege"_s),
          fx({}, A(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás összege"_s),
          fx({}, A(u"c"_s), u"A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében"_s),
          startsWith(o1 + P(u"3."_s) +
                     E(u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont "
                       "szerint"_s)),
          fx({}, P(u"4."_s),
             u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást a nyilvántartásba "
             "vételi kérelem benyújtásáig teljes egészében a társaság rendelkezésére "
             "bocsátani."_s),
          fx({}, P(u"5."_s),
             u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a "
             "cégbíróságnak bejelenteni."_s)}},
        {u"VI."_s,
         {u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\b\\cf1 "_s + E(firm) + u"\\cf0\\b0  "_s +
              E(u"tag törzsbetétje, törzsbetétjének mértéke, összetétele"_s) + u"\\par"_s,
          val(o1, P(u"1."_s), u"A tag törzsbetétjének mértéke"_s,
              money(u"3 000 000"_s, u"hárommillió"_s)),
          fx({}, P(u"2."_s), u"A tag törzsbetétjének összetétele"_s),
          val(o2, A(u"a"_s), u"Pénzbeli vagyoni betét összege"_s,
              money(u"3 000 000"_s, u"hárommillió"_s)),
          val(O(-480, 1200), A(u"aa"_s),
              u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege"_s,
              money(u"3 000 000"_s, u"hárommillió"_s)),
          fx({}, A(u"ab"_s),
             u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti"_s),
          fx(O(-220, 1420), dash, u"a társaság pénzforgalmi számlájára"_s),
          chosen({}, dash, u"a társaság házipénztárába."_s),
          fx(O(-480, 1200), A(u"ac"_s),
             u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő "
             "befizetésének határideje."_s),
          fx(o2, A(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s),
          fx(O(-360, 1080), P(u"1."_s), u"Nem pénzbeli vagyoni hozzájárulás:"_s), O(-480, 1560),
          val({}, A(u"ba"_s), u"megnevezése"_s, u"Gépkocsi"_s),
          // No delivery lines in the single-member deed.
          val({}, A(u"bb"_s), u"értéke"_s, money(u"800 000"_s, u"nyolcszázezer"_s))}},
        {u"VII."_s,
         {fx(full, {},
             u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja "
             "meg."_s)}},
        {u"X."_s,
         {startsWith(o1 + P(u"1."_s) +
                     E(u"A társaság saját tőkéjéből a tag javára, annak tagsági jogviszonyára "
                       "figyelemmel kifizetést"_s)),
          fx({}, P(u"2."_s), u"Az ügyvezető"_s),
          fx(o2, A(u"a"_s),
             u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása "
             "mellett - jogosult osztalékelőleg fizetéséről határozni."_s),
          chosen({}, A(u"b"_s), u"nem jogosult osztalékelőleg fizetéséről határozni."_s)}},
        {u"XVIII."_s,
         {startsWith(o1 + P(u"1."_s)), chosen(o2, A(u"a"_s), u"a Cégközlönyben tesz eleget."_s),
          fx({}, A(u"b"_s), u"a társaság honlapján tesz eleget."_s),
          fx(o1, P(u"2."_s),
             u"A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell "
             "alkalmazni."_s)}},
    };
    for (const Chapter &c : chapters) {
        SCOPED_TRACE(c.number.toStdString());
        expectLines(chapter(lines, c.number), c.expected);
    }
    // The closing sentence of V point 3 in the founder's wording.
    EXPECT_TRUE(chapter(lines, u"V."_s)[5].contains(
        E(u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulásuk összegének erejéig"_s)));
    // Looks for this one line of the board member's entry, wherever it stands in the chapter. The
    // wording belongs to the single-member deed and is not spelled like the one in the deed of
    // several members.
    EXPECT_TRUE(
        chapter(lines, u"XV."_s)
            .contains(fx(O(-520, 880), P(u"3.1."_s), u"A felügyelőbizottsági tag adatai:"_s)));
    // With a place and no date the line ends after the place, without a comma.
    const qsizetype kelt = lines.indexOf(full + u"Kelt: \\b\\cf1 Szombathely\\cf0\\b0\\par"_s);
    ASSERT_GT(kelt, 0);
    // One signature for the one founder. It differs from the other deed in small things that the
    // comparison catches: three dots instead of four, and no colon before the representative's
    // name.
    expectLines(
        lines.mid(kelt),
        {lines[kelt], u"\\par\\par"_s, centred, keep + u"\\par"_s, keep + u"...\\par"_s,
         keep + u"N\\'e9v \\b\\cf1 Anyav\\'e1llalat Zrt.\\cf0\\b0\\par"_s,
         keep + u"\\b\\cf1 01-10-999888\\cf0\\b0\\par"_s,
         keep + u"\\b\\cf1 1062 Budapest Andr\\'e1ssy \\'fat 60.\\cf0\\b0\\par"_s,
         last + u"K\\'e9pviselet\\'e9ben elj\\'e1r \\b\\cf1 \\'d5sz \\'d6rs\\cf0\\b0\\par"_s,
         u"\\par"_s,
         u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / "
         u"k\\'f6zjegyz\\'f5i okirat elemei)\\i0\\par\\par"_s,
         u"Ellenjegyzem.\\par"_s, u"\\par"_s, u"}"_s});
}

// A firm founder's bb) line and its signature name the company registration number whenever the
// document holds one, in the registry's form however it was typed, the other number only when it
// is the firm's only one.
TEST(SingleMemberDeed, AFirmFounderIsNamedByItsCompanyRegistrationNumber)
{
    // One combination of the two numbers a firm may have, with the form expected in print.
    struct Case
    {
        const char *name;
        QString other, registration, printed;
    };
    // The second case types the ten digits without hyphens and expects them in groups of two, two
    // and six: 0110999888 becomes 01-10-999888. The third shows that the other number is printed
    // as typed.
    const Case cases[] = {
        {"both", u"NY-42"_s, u"01-10-999888"_s, u"01-10-999888"_s},
        {"registration number only", {}, u"0110999888"_s, u"01-10-999888"_s},
        {"other number only", u"NY-42"_s, {}, u"NY-42"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is opened again for each case, since the writes below change its model.
        OpenedFixture deed(u"eszkft-company.xml"_s);
        TCégmutató *firm = deed.Root().ESzKftAlapítóOkirat->Alapító->SzemélyAdatok->Cégmutató;
        // Both fields are written in each case, so the outcome rests on the table and not on the
        // numbers the fixture came with.
        WriteText(firm->NyilvántartásiSzám, c.other);
        WriteText(firm->Cégjegyzékszám, c.registration);
        const QStringList lines = FoundingDeedLines(deed.Root());
        // The number is printed in two places, here in chapter II and below in the signature. Both
        // have to follow the same choice.
        EXPECT_TRUE(
            chapter(lines, u"II."_s)
                .contains(val({}, B(u"bb"_s), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s,
                              c.printed)));
        // The opener keep is part of the expectation: the number is not the signature's last
        // paragraph, as the representative's line comes further down.
        EXPECT_TRUE(
            lines.contains(keep + u"\\b\\cf1 "_s + EscapeRTF(c.printed) + u"\\cf0\\b0\\par"_s));
    }
}

// Shows what takes the founder's place in the text when no name is given: three dots before the
// stake in chapter VI, and the bare label in the signature.
TEST(SingleMemberDeed, NamelessFounder)
{
    OpenedFixture deed(u"eszkft-nameless.xml"_s);
    const QStringList lines = FoundingDeedLines(deed.Root());
    ASSERT_FALSE(lines.isEmpty());
    // value(0) yields an empty string if the chapter has no lines, so the test fails on the
    // comparison instead of reading past the end.
    EXPECT_EQ(chapter(lines, u"VI."_s).value(0),
              fx(full, {}, u"... tag törzsbetétje, törzsbetétjének mértéke, összetétele"_s));
    // Index 4 is point 2 of chapter IV, after point 1, its two alternatives and the sentence that
    // closes them. The date given turns the dotted blank into a value.
    EXPECT_EQ(chapter(lines, u"IV."_s).value(4),
              O(-360, 360) + u"2.\\tab Az alap\\'edt\\'f3 a t\\'e1rsas\\'e1got \\b\\cf1 "
                             u"2031.\\~01.\\~15\\cf0\\b0 -ig tart\\'f3 hat\\'e1rozott id\\'f5re "
                             u"hozz\\'e1k l\\'e9tre\\par"_s);
    // Only the date: the long date alone, no comma.
    const qsizetype kelt =
        lines.indexOf(full + u"Kelt: \\b\\cf1 2025.\\~december\\~1.\\cf0\\b0\\par"_s);
    // Guards the position used below, as indexOf returns -1 for a line that is not there.
    ASSERT_GT(kelt, 0);
    // Skips the date line and the \par\par line after it. With neither a name nor firm lines, the
    // label is the signature's last paragraph and therefore has no \keepn.
    expectLines(lines.mid(kelt + 2, 5), {centred, keep + u"\\par"_s, keep + u"...\\par"_s,
                                         last + u"N\\'e9v\\par"_s, u"\\par"_s});
    EXPECT_EQ(marked(chapter(lines, u"XII."_s)), QStringList{E(u"nem rendelkezik."_s)});
}

// For these types the export has to return before it turns to the sink: no question for a file
// name, no file, nothing opened.
TEST(ExportLOToRTF, OnlyKftDeedsAskForAFile)
{
    const TLOType others[] = {tlotBtTársaságiSzerződés,
                              tlotZrtAlapszabály,
                              tlotEgyszemélyesZrtAlapszabály,
                              tlotKKTTársaságiSzerződés,
                              tlotEgyéniCégAlapítóOkirat,
                              tlotVégrehajtóiIrodaAlapítóOkirat,
                              tlotEszVégrehajtóiIrodaAlapítóOkirat};
    // The directory and its content are removed when the object goes out of scope.
    QTemporaryDir dir;
    for (TLOType type : others) {
        SCOPED_TRACE(int(type));
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(type));
        // The sink would give a usable file name if asked. The false result below can therefore
        // not come from a cancelled question, which also returns false.
        RecordingSink sink(dir.filePath(u"deed.rtf"_s));
        EXPECT_FALSE(ExportLOToRTF(*document.LétesítőOkirat(), sink));
        // Tells a refused type from a cancelled export, where the count is 1.
        EXPECT_EQ(sink.Asked, 0);
        EXPECT_TRUE(sink.Opened.isEmpty());
    }
    // Checked after the loop, for the seven types together: none of them left a file behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Takes one deed through the three outcomes: cancelled returns false, saved returns true, and a
// file that cannot be written throws.
TEST(ExportLOToRTF, CancelWritesNothingAndSaveWritesEveryLine)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    const QString canonical = kft.Canonical();
    QTemporaryDir dir;

    // Without a file name the sink answers like a user who cancels. The question is still asked
    // once, and nothing is opened.
    RecordingSink cancel;
    EXPECT_FALSE(ExportLOToRTF(kft.Root(), cancel));
    EXPECT_EQ(cancel.Asked, 1);
    EXPECT_TRUE(cancel.Opened.isEmpty());

    RecordingSink save(dir.filePath(u"deed.rtf"_s));
    // A file of the same name is there beforehand. The comparison of the full content further down
    // shows that it is replaced and that nothing is appended to it.
    QFile old(save.FileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file of that name");
    // Closed before the export, so that the old text is on disk and the file is not held open
    // while it is written anew.
    old.close();
    EXPECT_TRUE(ExportLOToRTF(kft.Root(), save));
    // After a successful save the file is handed to the sink to be opened, once and under the name
    // that was chosen.
    EXPECT_EQ(save.Opened, QStringList{save.FileName});
    QFile written(save.FileName);
    // Opened without the Text flag, so line ends are read as they were written and the \r\n below
    // can be compared byte for byte.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Built from the same FoundingDeedLines that the other tests examine, so this part is about
    // the file: order, line ends and nothing lost. toLatin1 is enough because the lines are 7-bit.
    // RTF readers skip the line ends, so \r\n does not add paragraphs.
    QByteArray expected;
    for (const QString &line : FoundingDeedLines(kft.Root()))
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(bytes, expected);
    // The header names code page 1250, the one by which escapes such as \'a3 for Ł and \'f5 for ő
    // have to be read.
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(bytes.endsWith("\\par\r\n}\r\n"));

    // The folders in this path do not exist, so the file cannot be opened for writing. That is
    // reported by an exception, whereas false means that no export took place.
    RecordingSink unwritable(dir.filePath(u"nincs/ilyen/deed.rtf"_s));
    EXPECT_THROW(ExportLOToRTF(kft.Root(), unwritable), Exception);
    // A file that could not be written must not be handed on for opening, so the exception has to
    // come before that step.
    EXPECT_TRUE(unwritable.Opened.isEmpty());

    // Neither the cancelled, nor the saved, nor the failed export may change the model or set its
    // modified flag, as saving an RTF copy is no edit of the deed.
    EXPECT_EQ(kft.Canonical(), canonical);
    EXPECT_FALSE(kft.document.IsDocumentModified());
}

} // namespace export_foundingdeed_test
} // namespace
