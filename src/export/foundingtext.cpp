/*
 * Turns values of a founding document into text for RTF output. An editable document is framed by
 * WriteRTFHeader, then paragraphs such as those of WriteTextParagraphs, then WriteRTFFooter, in
 * that order, since the header opens the brace that the footer closes. The number, date and money
 * functions return plain text with no-break spaces, not RTF, so their results still have to go
 * through EscapeRTF before they join a document. Numbers pass from readDecimal through fixedDigits
 * to groupedNumber, and both date forms share formatDate. The escape table and the format settings
 * are constants shared by all calls.
 */
#include "export/foundingtext.h"

#include "export/rtftext.h"
#include "export/rtfutils.h"

#include "founding/model/szemely.h"

#include "framework/fieldvaluechecks.h"
#include "framework/kynodehandler.h"
#include "framework/kyparentednodehandler.h"
#include "framework/verstring.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar NoBreakSpace(0x00a0);

// The RTF text of one character, at most nine ASCII characters ("\u-32768?").
struct Escape
{
    // Not null-terminated when full; Size alone tells how much of it counts.
    std::array<char, 10> Text{};
    quint8 Size = 0;

    // Copies without a length check, so the text must fit the ten characters of the array.
    static Escape Of(const QByteArray &text)
    {
        Escape e;
        e.Size = quint8(text.size());
        std::copy(text.begin(), text.end(), e.Text.begin());
        return e;
    }
};

// The RTF text of every character below 256 and of the rest of code page 1250. An empty entry
// below 256 means "nothing" (control characters); a character above 255 without an entry takes
// the Unicode escape.
struct EscapeTable
{
    std::array<Escape, 256> Low;
    QHash<char16_t, Escape> High;

    EscapeTable()
    {
        for (char16_t c = 0x20; c < 0x7f; ++c)
            Low[c] = Escape::Of(QByteArray(1, char(c)));
        Low[u'\\'] = Escape::Of("\\\\");
        Low[u'{'] = Escape::Of("\\{");
        Low[u'}'] = Escape::Of("\\}");
        // The closing blank is part of the control word: a reader swallows it, and without it a
        // following letter would be read as part of the word.
        Low[u'\t'] = Escape::Of("\\tab ");
        for (char16_t c = 0xa0; c < 256; ++c)
            Low[c] = Escape::Of("\\u" + QByteArray::number(int(c)) + '?');
        // The bound has to stay below 0xffff inclusive: a char16_t wraps from 0xffff to 0, so a
        // "<=" test would loop forever.
        for (char16_t c = 0x80; c < 0xffff; ++c) {
            const int byte = CP1250UpperByte(c);
            if (byte < 0)
                continue;
            const Escape escaped =
                Escape::Of("\\'" + QByteArray::number(byte, 16).rightJustified(2, '0'));
            // Low is indexed directly by character and has 256 entries, so anything above goes to
            // the hash; U+0151, for example, is stored there as "\'f5".
            if (c < 256)
                Low[c] = escaped;
            else
                High.insert(c, escaped);
        }
        // Has to come after the loop, which may have given the no-break space its code-page form.
        Low[0xa0] = Escape::Of("\\~");
    }
};

const EscapeTable &escapeTable()
{
    // A local static is initialised once, even if several threads make the first call together.
    static const EscapeTable table;
    return table;
}

// The two sets of conventions: XML values are read the en-US way (no group separators), and
// documents are written the hu-HU way.
struct FormatSettings
{
    QLocale Parse{QLocale::English, QLocale::UnitedStates};
    QLocale Output{QLocale::Hungarian, QLocale::Hungary};
    QString DecimalSeparator;
    QString ShortDatePattern;
    QString LongDatePattern;

    FormatSettings()
    {
        Parse.setNumberOptions(QLocale::RejectGroupSeparator);
        DecimalSeparator = Output.decimalPoint();
        ShortDatePattern = Output.dateFormat(QLocale::ShortFormat);
        // Keeps a written date from being broken across two lines; EscapeRTF later turns each of
        // these blanks into "\~".
        ShortDatePattern.replace(u' ', NoBreakSpace);
        LongDatePattern = u"yyyy."_s + NoBreakSpace + u"MMMM"_s + NoBreakSpace + u"d."_s;
    }
};

const FormatSettings &formatSettings()
{
    static const FormatSettings settings;
    return settings;
}

// Sign, digits, an optional point and fraction, an optional exponent; nothing else.
std::optional<double> readDecimal(const QString &text)
{
    // Checked before the locale parser so that only the plain decimal form passes; "5." and ".5"
    // are accepted, while "1,5", "inf" and surrounding blanks are not.
    static const QRegularExpression number(uR"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"_s);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = formatSettings().Parse.toDouble(text, &ok);
    // A number too large for a double, such as "1e999", matches the pattern but is refused here,
    // and the caller then treats it as ordinary text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The digits of |value| with exactly `decimals` decimals and "." as point, rounded to 15
// significant digits first.
QString fixedDigits(double value, int decimals)
{
    // Works on the absolute value; groupedNumber adds the sign.
    const QString rounded = QString::number(std::fabs(value), 'g', 15);
    const double significant = rounded.toDouble();
    // Zero is answered here because its logarithm below would be minus infinity.
    if (significant == 0)
        return decimals > 0 ? u"0."_s + QString(decimals, u'0') : u"0"_s;
    // The exponent is the position of the leading digit: 1234567.5 gives 6, so 14 - 6 = 8 decimals
    // are still within 15 significant digits. If 10 are asked for, 8 are printed and two zeros
    // appended.
    const int exponent = int(std::floor(std::log10(significant)));
    // Digits beyond the 15th significant one are zeros, not the binary value's expansion.
    const int exact = std::max(0, 14 - exponent);
    const int shown = std::min(decimals, exact);
    QString digits = QString::number(significant, 'f', shown);
    // With no decimals printed there is no point in the text yet, so it has to be added before the
    // zeros.
    if (decimals > shown)
        digits += (shown == 0 ? u"."_s : QString()) + QString(decimals - shown, u'0');
    return digits;
}

QString groupedNumber(double value, int decimals)
{
    const QString digits = fixedDigits(value, decimals);
    const qsizetype point = digits.indexOf(u'.');
    const QString integer = point < 0 ? digits : digits.left(point);
    QString out;
    out.reserve(digits.size() + integer.size() / 3 + 2);
    // The sign is written only if a nonzero digit is left, so "-0.0" gives "0,0" and "-1e-5",
    // shown without decimals, gives "0".
    if (value < 0 && digits.contains(QRegularExpression(u"[1-9]"_s)))
        out += u'-';
    for (qsizetype i = 0; i < integer.size(); ++i) {
        // Counts from the right end: with seven digits a separator falls before index 1 and index
        // 4, so 1234567 becomes 1 234 567.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += NoBreakSpace;
        out += integer.at(i);
    }
    if (point >= 0)
        out += formatSettings().DecimalSeparator + digits.mid(point + 1);
    return out;
}

QString formatDate(const QString &text, const QString &pattern)
{
    // Text that does not parse as a date is passed through, so a half-filled field still shows
    // what was typed.
    const std::optional<QDate> date = ParseDateText(text);
    if (!date)
        return text;
    return formatSettings().Output.toString(*date, pattern);
}

QString currencyCode(const founding::TMoneyType *money)
{
    return money && money->Pénznem ? PeekText(money->Pénznem) : QString();
}

} // namespace

QString PeekText(const TkyNodeHandler *handler)
{
    if (!handler)
        return {};
    const xml::Node &node = handler->XMLNode();
    return node && NodeHoldsText(node) ? node.peekText() : QString();
}

QString EscapeRTF(const QString &text)
{
    if (text.isEmpty())
        return {};
    const EscapeTable &table = escapeTable();
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    // Four characters per input character cover every code-page escape; the rarer longer ones
    // (line breaks, Unicode escapes) grow the buffer when they come.
    QString out(size * 4, Qt::Uninitialized);
    QChar *begin = out.data();
    QChar *dst = begin;
    QChar *end = begin + out.size();
    // Resizing may move the buffer, so all three pointers are recomputed from the offset already
    // written. Every write through dst must be preceded by a call to this.
    auto reserve = [&](qsizetype count) {
        if (end - dst >= count)
            return;
        const qsizetype written = dst - begin;
        out.resize(out.size() * 2 + count);
        begin = out.data();
        dst = begin + written;
        end = begin + out.size();
    };
    auto put = [&](const char *escaped, int count) {
        reserve(count);
        for (int i = 0; i < count; ++i)
            *dst++ = QLatin1Char(escaped[i]);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c >= 0x20 && c < 0x7f && c != u'\\' && c != u'{' && c != u'}') {
            reserve(1);
            *dst++ = QChar(c);
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            // Skips the LF of a CR LF pair, which would otherwise give two line breaks.
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            put("\\line ", 6);
        } else if (c < 256) {
            put(table.Low[c].Text.data(), table.Low[c].Size); // a control character adds nothing
        } else if (const auto it = table.High.constFind(c); it != table.High.constEnd()) {
            put(it->Text.data(), it->Size);
        } else {
            const QByteArray unicode = "\\u" + QByteArray::number(int(qint16(c))) + '?';
            put(unicode.constData(), int(unicode.size()));
        }
    }
    // Cuts off the unused tail, which was never initialised.
    out.resize(dst - begin);
    out.squeeze();
    return out;
}

void WriteRTFHeader(QStringList &lines)
{
    lines << u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038{\\fonttbl{\\f0\\froman"
             "\\fprq2\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\\paperw11907"
             "\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s
          << u"{\\colortbl ;\\red0\\green0\\blue96;}"_s
          << u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u"}\\viewkind1\\uc1 "_s;
}

void WriteRTFFooter(QStringList &lines)
{
    lines << u"}"_s;
}

void WriteTextParagraphs(const TkyNodeHandler *handler, QStringList &lines)
{
    if (!handler)
        return;
    // Split before escaping, so that a line break starts a new paragraph; EscapeRTF alone would
    // make it a "\line" within the same one.
    for (const QString &line : SplitLines(PeekText(handler)))
        lines << EscapeRTF(line) + u"\\par"_s;
}

QString FormatHungarianNumber(const QString &text)
{
    if (const std::optional<double> value = readDecimal(text)) {
        // The decimals are counted in the text, not taken from the value, so that trailing zeros
        // survive: "1234.50" gives 1 234,50. For "1.5e3" the three characters after the point
        // count, giving 1 500,000.
        const qsizetype point = text.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
        return groupedNumber(*value, decimals);
    }
    QString out = text;
    out.replace(u"."_s, formatSettings().DecimalSeparator);
    return out;
}

QString FormatHungarianShortDate(const QString &text)
{
    return formatDate(text, formatSettings().ShortDatePattern);
}

QString FormatHungarianLongDate(const QString &text)
{
    return formatDate(text, formatSettings().LongDatePattern);
}

QString UntilDate(const QString &date)
{
    // Only one full stop is removed; a date without one just gets the suffix.
    return (date.endsWith(u'.') ? date.chopped(1) : date) + u"-ig"_s;
}

QString FormatMoneyAmount(const founding::TMoneyType *money)
{
    if (!money)
        return {};
    QString out;
    // Each part brings its own trailing blank, and the final trim removes the one left over when
    // the currency is missing. All three filled give, for example, "100 000 (egyszázezer) HUF".
    if (money->Számmal && money->Számmal->Changed())
        out += FormatHungarianNumber(PeekText(money->Számmal)) + u' ';
    if (money->Betűvel && money->Betűvel->Changed())
        out += u'(' + PeekText(money->Betűvel) + u") "_s;
    if (money->Pénznem && money->Pénznem->Changed())
        out += PeekText(money->Pénznem);
    return TrimControl(out);
}

QString ShortCurrencyName(const founding::TMoneyType *money)
{
    const QString code = currencyCode(money);
    return code == u"HUF"_s ? u"Ft"_s : code;
}

QString LongCurrencyName(const founding::TMoneyType *money)
{
    const QString code = currencyCode(money);
    if (code == u"HUF"_s)
        return u"forint"_s;
    // An empty result from the currency list means the code is unknown there, so the code itself
    // is shown.
    const QString name = GetCurrencyName(code).toLower();
    return name.isEmpty() ? code : name;
}
