/*
 * Reads model elements into plain values and writes them as RTF paragraphs into a list of lines.
 * Readers return a TValue whose flag tells an absent value from an empty one, and the text is
 * escaped only on writing. TDeedLines remembers the last opener and its hanging width, so a
 * paragraph can inherit the indent, or widen it for a marker that would not fit. This depends on
 * the exact form of openers and markers: a change to their builders has to be followed in
 * hangingOpener, MarkerText and ChosenRTF. Headings and signatures are appended past that memory.
 */
#include "export/foundingdeedwriter.h"

#include "export/foundingtext.h"

#include "founding/model/namedsequence.h"
#include "founding/model/szemely.h"
#include "founding/model/valuetypes.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/fieldvaluechecks.h"
#include "framework/resourceloader.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringBuilder>

using namespace Qt::Literals::StringLiterals;
using founding::TCégmutató, founding::TKelt, founding::TLOParentedNodeHandler,
    founding::TLOXMLBoolean, founding::TMoneyType, founding::TNamedSequence, founding::TSzemély,
    founding::TTagoltCím, founding::TTermészetesSzemély;

namespace deed {

QString number(int n)
{
    return QString::number(n);
}

QString dots(int count)
{
    return QString(count, u'.');
}

bool textIs(const TkyNodeHandler *handler, QStringView value)
{
    // Compares the exact text and, unlike the value readers below, does not ask whether the
    // element is filled.
    return handler && PeekText(handler) == value;
}

bool isTrue(const TLOXMLBoolean *value)
{
    // Not the opposite of isFalse: a null value gives false in both, so a yes/no pair can stay
    // unmarked.
    return value && value->IsTrue();
}

bool isFalse(const TLOXMLBoolean *value)
{
    return value && value->IsFalse();
}

QString Opener(int first, int left)
{
    // The first line starts at left plus first: Opener(-360, 720) puts the marker at 360 and the
    // text at 720 twips. \pard clears the format of the paragraph before, and the closing blank
    // ends \qj so that text can follow directly. hangingOpener needs \fi right before \li.
    return u"\\pard\\widctlpar\\fi%1\\li%2\\sl405\\slmult0\\qj "_s.arg(first).arg(left);
}

QString FullOpener()
{
    return u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s;
}

QString Li360Opener()
{
    return u"\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj "_s;
}

namespace {

// The deed's body font is 13.5 points; a marker ends at least this far before its text.
constexpr int kDeedFontHalfPoints = 27;
// In twips. FitOpener and TDeedLines::Fitted both add it and have to agree on when a marker fits.
constexpr int kMarkerGap = 90;

const QRegularExpression &hangingOpener()
{
    // Captures the hanging width without its minus sign, then the left indent. An opener without a
    // negative first-line indent does not match, which the callers treat as having no hanging
    // line.
    static const QRegularExpression pattern(u"\\\\fi-(\\d+)\\\\li(\\d+)"_s);
    return pattern;
}

} // namespace

// Adds up the characters' widths in ems: "5.10." has three digits and two full stops, 1.5 + 0.5 =
// 2 ems. A letter without an entry of its own, such as an accented lower-case one, counts as 0.5.
int MarkerWidth(const QString &text)
{
    double ems = 0;
    for (const QChar c : text) {
        if (c.isDigit())
            ems += 0.5;
        else if (c == u'.' || c == u',')
            ems += 0.25;
        else if (c == u')' || c == u'(' || c == u'-')
            ems += 0.333;
        else if (QStringView(u"ijlt").contains(c))
            ems += 0.278;
        else if (c == u'm' || c == u'w')
            ems += 0.778;
        else if (c.isUpper())
            ems += 0.722;
        else
            ems += 0.5;
    }
    // An em is 27 half points, and a half point is 10 twips, so 2 ems give 540. Adding 0.999
    // before the fraction is cut rounds up: the 202.5 twips of "1." become 203, and a marker is
    // not taken as narrower than its sum.
    return int(ems * kDeedFontHalfPoints * 10 + 0.999);
}

QString FitOpener(const QString &opener, const QString &markerText)
{
    const QRegularExpressionMatch m = hangingOpener().match(opener);
    // Without a hanging line or a marker there is nothing to fit.
    if (!m.hasMatch() || markerText.isEmpty())
        return opener;
    const int hanging = m.captured(1).toInt();
    const int needed = MarkerWidth(markerText) + kMarkerGap;
    if (needed <= hanging)
        return opener;
    // The left indent grows only when the wider hang would start left of the margin. For "5.10.",
    // which needs 540 + 90 = 630, \fi-360\li360 becomes \fi-630\li630, but \fi-520\li880 becomes
    // \fi-630\li880.
    const int left = std::max(m.captured(2).toInt(), needed);
    return QString(opener).replace(m.capturedStart(), m.capturedLength(),
                                   u"\\fi-%1\\li%2"_s.arg(needed).arg(left));
}

QString MarkerText(const QString &marker)
{
    // Cutting at \tab serves both letter forms: A leaves "\i a)" and B leaves "\i a)\i0", and the
    // removals below take off the italics. A marker without \tab is kept whole, since indexOf
    // gives -1 and left then returns the full string.
    QString text = marker.left(marker.indexOf(u"\\tab"_s));
    text.remove(u"\\i0"_s);
    text.remove(u"\\i "_s);
    return text.trimmed();
}

QString Point(const QString &number)
{
    // The last blank only ends the control word and is not printed. ChosenRTF cuts off exactly one
    // character, so a marker has to end in a single blank.
    return number + u"\\tab "_s;
}

QString LetterA(const QString &letters)
{
    return u"\\i "_s + letters + u")\\tab\\i0 "_s;
}

QString LetterB(const QString &letters)
{
    return u"\\i "_s + letters + u")\\i0\\tab "_s;
}

QString Letter(const QString &letters, bool formB)
{
    return formB ? LetterB(letters) : LetterA(letters);
}

QString Dash()
{
    return u"-\\tab "_s;
}

bool Filled(const TkyNodeHandler *handler)
{
    return handler && handler->Changed();
}

TValue TextOf(const TkyNodeHandler *handler)
{
    if (!Filled(handler))
        return {};
    return {true, PeekText(handler)};
}

QString AddressText(const TTagoltCím *address)
{
    if (!address || !address->TagoltCím)
        return {};
    // Caught here so that one incomplete address does not break off the writing of the whole deed.
    try {
        return AddressNodeToText(address->TagoltCím->XMLNode());
    } catch (const Exception &) {
        return {}; // an address without all its parts prints as nothing
    }
}

TValue AddressOf(const TTagoltCím *address)
{
    if (!Filled(address))
        return {};
    // The flag stays true even when AddressText gives nothing; the label is then followed by an
    // empty value line.
    return {true, AddressText(address)};
}

TValue MoneyOf(const TMoneyType *money)
{
    if (!Filled(money))
        return {};
    return {true, FormatMoneyAmount(money)};
}

TValue NumberOf(const TkyNodeHandler *handler)
{
    if (!Filled(handler))
        return {};
    return {true, FormatHungarianNumber(PeekText(handler))};
}

TValue DateOf(const TkyNodeHandler *handler)
{
    if (!Filled(handler))
        return {};
    return {true, FormatHungarianShortDate(PeekText(handler))};
}

QString NameOf(const TSzemély *person)
{
    if (!person)
        return {};
    // The natural person goes first, also when both halves are filled. A half whose name is
    // unfilled is passed over.
    if (person->TermészetesSzemély && Filled(person->TermészetesSzemély->Név))
        return PeekText(person->TermészetesSzemély->Név);
    if (person->Cégmutató && Filled(person->Cégmutató->Elnevezés))
        return PeekText(person->Cégmutató->Elnevezés);
    return {};
}

QString SignatoryOf(const TSzemély *person)
{
    QString name = NameOf(person);
    // A null person has already given an empty name, so the second test is reached only with a
    // person. A natural person signs alone; the rest is for firms.
    if (name.isEmpty() || (person->TermészetesSzemély && Filled(person->TermészetesSzemély->Név)))
        return name;
    const TTermészetesSzemély *agent =
        person->Cégmutató ? person->Cégmutató->KépviseletreJogosult : nullptr;
    if (agent && Filled(agent->Név))
        name += u" képviseletében "_s + PeekText(agent->Név);
    return name;
}

const TkyNodeHandler *RegistrationNumberOf(const TCégmutató *firm)
{
    if (!firm)
        return nullptr;
    // With neither number filled, the other registration number's element is returned, possibly
    // null, and TextOf reads it as unfilled.
    return Filled(firm->Cégjegyzékszám) ? static_cast<const TkyNodeHandler *>(firm->Cégjegyzékszám)
                                        : firm->NyilvántartásiSzám;
}

TValue CompanyRegistrationNumberTextOf(const TkyNodeHandler *companyNumber)
{
    TValue value = TextOf(companyNumber);
    // An unfilled number passes through the formatter as empty text; Filled stays false, and the
    // writers go by that flag.
    value.Text = PrintedCompanyRegistrationNumber(value.Text);
    return value;
}

TValue RegistrationNumberTextOf(const TCégmutató *firm)
{
    const TkyNodeHandler *number = RegistrationNumberOf(firm);
    // Comparing pointers tells which of the two numbers was picked. For a null firm number is
    // null, so the test stops before firm is read.
    return number && number == firm->Cégjegyzékszám ? CompanyRegistrationNumberTextOf(number)
                                                    : TextOf(number);
}

QList<TLOParentedNodeHandler *> Listed(const TNamedSequence *sequence)
{
    // A list with a minimum of 0 is optional and counts as empty until filled. A required one is
    // returned even when unfilled, so its entry is still written, with labels but no values.
    if (!sequence || (sequence->MinOccurrences() == 0 && !sequence->Changed()))
        return {};
    return sequence->Items();
}

QString Clause(const QString &key)
{
    // Read once, on the first call, and kept for later ones. Broken JSON leaves the table empty
    // and a non-string entry becomes empty text; both end in the exception below, just like an
    // unknown key.
    static const QHash<QString, QString> clauses = [] {
        QHash<QString, QString> table;
        const QJsonObject root = QJsonDocument::fromJson(ReadResource(u"deedclauses"_s))
                                     .object()
                                     .value(u"clauses"_s)
                                     .toObject();
        for (auto it = root.begin(); it != root.end(); ++it)
            table.insert(it.key(), it.value().toString());
        return table;
    }();
    const QString text = clauses.value(key);
    if (text.isEmpty())
        throw Exception(u"Hiányzó szerződésminta-szöveg: %1"_s.arg(key));
    return text;
}

QString Inline(const QString &value)
{
    // The result ends in \b0 without a blank, so a control word such as \par has to follow: a
    // digit right after it would be read as part of \b0.
    return u"\\b\\cf1 "_s + EscapeRTF(value) + u"\\cf0\\b0"_s;
}

void TDeedLines::Raw(const QString &rtf)
{
    FLines << rtf;
    // A line starting with \pard is kept whole as the opener; other lines leave the memory as it
    // was. A hanging width of 0 stands for no hanging line.
    if (rtf.startsWith(u"\\pard"_s)) {
        FOpener = rtf;
        const QRegularExpressionMatch m = hangingOpener().match(rtf);
        FHanging = m.hasMatch() ? m.captured(1).toInt() : 0;
    }
}

QString TDeedLines::Fitted(const QString &opener, const QString &marker)
{
    // RTF carries the paragraph format on until the next \pard, so a paragraph that keeps the one
    // before needs no opener while its marker fits, and an instance without an opener yet has none
    // to refit.
    if (opener.isEmpty() && (FOpener.isEmpty() || marker.isEmpty() ||
                             MarkerWidth(MarkerText(marker)) + kMarkerGap <= FHanging))
        return opener;
    // With \fi-360\li720 remembered, the marker "m)" needs 300 + 90 = 390, so \fi-390\li720 is
    // written. Storing it makes the paragraphs after it keep the wider hang until another opener
    // is given.
    const QString fitted = FitOpener(opener.isEmpty() ? FOpener : opener, MarkerText(marker));
    FOpener = fitted;
    const QRegularExpressionMatch m = hangingOpener().match(fitted);
    FHanging = m.hasMatch() ? m.captured(1).toInt() : 0;
    return fitted;
}

void TDeedLines::Fixed(const QString &opener, const QString &marker, const QString &text)
{
    // Each line is made in one piece: a deed of hundreds of members is tens of thousands of lines.
    FLines << QString(Fitted(opener, marker) % marker % EscapeRTF(text) % u"\\par");
}

void TDeedLines::Labelled(const QString &opener, const QString &marker, const QString &label,
                          const TValue &value, const QString &after)
{
    // Called once, ahead of the branch, because it changes the remembered opener.
    const QString fitted = Fitted(opener, marker);
    // after closes the bold, the colour and the paragraph. Only a filled value gets it, so an
    // unfilled percentage prints no lone "%".
    if (value.Filled)
        FLines << QString(fitted % marker % EscapeRTF(label) % ValueBreak % u"\\b\\cf1 " %
                          EscapeRTF(value.Text) % after);
    else
        FLines << QString(fitted % marker % EscapeRTF(label) % u"\\par");
}

void TDeedLines::Value(const QString &opener, const QString &marker, const QString &label,
                       const TValue &value)
{
    Labelled(opener, marker, label, value, u"\\cf0\\b0\\par"_s);
}

void TDeedLines::Percent(const QString &opener, const QString &marker, const QString &label,
                         const TValue &value)
{
    Labelled(opener, marker, label, value, u"%\\cf0\\b0\\par"_s);
}

void TDeedLines::Option(const QString &opener, const QString &marker, const QString &text,
                        bool chosen)
{
    // ChosenRTF expects RTF while Fixed escapes for itself; escaping only in this branch means the
    // text is escaped once on either path.
    if (chosen)
        ChosenRTF(opener, marker, EscapeRTF(text));
    else
        Fixed(opener, marker, text);
}

void TDeedLines::ChosenRTF(const QString &opener, const QString &marker, const QString &rtf)
{
    // The marker's closing blank can go, since the next control word ends the one before it. The
    // marker must not be empty: chopped(1) needs a character to remove.
    FLines << QString(Fitted(opener, marker) % QStringView(marker).chopped(1) % u"\\ul\\b\\cf1 " %
                      rtf % u"\\cf0\\b0\\ul0\\par");
}

void TDeedLines::Heading(const QString &text)
{
    // Bypasses the remembered opener. The paragraph after a heading has to name its own, or it
    // would stay centred and kept with the next.
    WriteChapterHeading(text, FLines);
}

void WritePersonBlock(TDeedLines &out, const TSzemély *person, const TPersonBlock &block)
{
    const TTermészetesSzemély *natural = person ? person->TermészetesSzemély : nullptr;
    const TCégmutató *firm = person ? person->Cégmutató : nullptr;
    const bool h = block.HeadingFormB;
    const bool i = block.ItemFormB;
    out.Fixed(block.HeadingOpener, Letter(u"a"_s, h), block.NaturalHeading);
    out.Value(block.ItemOpener, Letter(u"aa"_s, i), u"Név"_s,
              TextOf(natural ? natural->Név : nullptr));
    out.Value({}, Letter(u"ab"_s, i), u"Lakcím"_s, AddressOf(natural ? natural->Lakcím : nullptr));
    // The heading opener is given again because aa) and ab) have moved to the item indent.
    out.Fixed(block.HeadingOpener, Letter(u"b"_s, h), block.EntityHeading);
    out.Value(block.ItemOpener, Letter(u"ba"_s, i), u"Elnevezés"_s,
              TextOf(firm ? firm->Elnevezés : nullptr));
    out.Value({}, Letter(u"bb"_s, i), u"Nyilvántartási szám (cég esetén cégjegyzékszám)"_s,
              RegistrationNumberTextOf(firm));
    out.Value({}, Letter(u"bc"_s, i), u"Székhely"_s, AddressOf(firm ? firm->Székhely : nullptr));
    const TTermészetesSzemély *agent = firm ? firm->KépviseletreJogosult : nullptr;
    out.Value({}, Letter(u"bd"_s, i), u"Képviseletére jogosult neve"_s,
              TextOf(agent ? agent->Név : nullptr));
    out.Value({}, Letter(u"be"_s, i), u"Képviseletére jogosult lakcíme"_s,
              AddressOf(agent ? agent->Lakcím : nullptr));
}

void WriteChapterHeading(const QString &text, QStringList &lines)
{
    // Kept with the paragraph after it: no page ends with a heading.
    lines << u"\\pard\\widctlpar\\keepn\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s + EscapeRTF(text) +
                 u"\\b0\\par"_s;
}

void WriteDateAndPlace(const TKelt *kelt, QStringList &lines)
{
    QString text;
    const bool place = kelt && Filled(kelt->Hely);
    const bool date = kelt && Filled(kelt->Dátum);
    // The comma appears only between two filled parts. With neither filled, the line is still
    // written, as "Kelt: " and an empty value.
    if (place)
        text = PeekText(kelt->Hely) + (date ? u", "_s : QString());
    if (date)
        text += FormatHungarianLongDate(PeekText(kelt->Dátum));
    lines << FullOpener() + EscapeRTF(u"Kelt: "_s) + Inline(text) + u"\\par"_s;
}

namespace {

// "Név " with the name in bold, or "Név" alone.
void nameLine(const TkyNodeHandler *name, QStringList &lines)
{
    // No opener is written, so the name takes the paragraph format of the line before it, as do
    // the other signature lines below.
    if (Filled(name))
        lines << EscapeRTF(u"Név "_s) + Inline(PeekText(name)) + u"\\par"_s;
    else
        lines << EscapeRTF(u"Név"_s) + u"\\par"_s;
}

} // namespace

void WriteNaturalPersonSignature(const TTermészetesSzemély *person, QStringList &lines)
{
    nameLine(person ? person->Név : nullptr, lines);
}

void WriteEntitySignature(const TCégmutató *firm, const QString &representativeLabel,
                          QStringList &lines)
{
    nameLine(firm ? firm->Elnevezés : nullptr, lines);
    // A null firm has already got its bare "Név" line. From here on an unfilled element leaves its
    // line out, where the deed's chapters would print the label.
    if (!firm)
        return;
    if (const TValue number = RegistrationNumberTextOf(firm); number.Filled)
        lines << Inline(number.Text) + u"\\par"_s;
    if (Filled(firm->Székhely))
        lines << Inline(AddressText(firm->Székhely)) + u"\\par"_s;
    const TTermészetesSzemély *agent = firm->KépviseletreJogosult;
    if (agent && Filled(agent->Név))
        lines << EscapeRTF(representativeLabel) + Inline(PeekText(agent->Név)) + u"\\par"_s;
}

void WritePersonSignature(const TSzemély *person, const QString &representativeLabel,
                          const QString &nobodyLine, QStringList &lines)
{
    // The half being filled decides, not its name: a filled natural person without a name prints
    // "Név", and nobodyLine is left for a member with neither half. The natural person goes first
    // if both are filled.
    if (person && Filled(person->TermészetesSzemély))
        WriteNaturalPersonSignature(person->TermészetesSzemély, lines);
    else if (person && Filled(person->Cégmutató))
        WriteEntitySignature(person->Cégmutató, representativeLabel, lines);
    else
        lines << EscapeRTF(nobodyLine) + u"\\par"_s;
}

} // namespace deed
