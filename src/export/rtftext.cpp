/*
 * Turns Unicode text into 7-bit RTF by looking up characters above 127 in one reverse table of
 * code page 1250, built on first use and then shared by the converters. Plain values go through
 * TextToRTF, which also escapes RTF's own signs. RTF source goes through RTFSourceEscape, which
 * leaves those signs at work. A character outside the table becomes a Unicode escape in the first
 * and an exception in the second.
 */
#include "export/rtftext.h"

#include "framework/codepage.h"
#include "framework/exception.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// The upper half of code page 1250 by Unicode character; the code page's unassigned bytes are
// left out, so their characters take the Unicode escape.
const QHash<char16_t, int> &cp1250UpperHalf()
{
    static const QHash<char16_t, int> table = [] {
        QHash<char16_t, int> t;
        for (int byte = 0x80; byte <= 0xff; ++byte) {
            const QString decoded = FromCP1250(QByteArray(1, char(byte)));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter &&
                FitsCP1250(decoded))
                t.insert(decoded.at(0).unicode(), byte);
        }
        return t;
    }();
    return table;
}

QString hexEscape(int byte)
{
    return u"\\'"_s + QString::number(byte, 16).rightJustified(2, u'0');
}

} // namespace

int CP1250UpperByte(char16_t c)
{
    const QHash<char16_t, int> &upper = cp1250UpperHalf();
    const auto it = upper.constFind(c);
    return it == upper.constEnd() ? -1 : it.value();
}

QString TextToRTF(const QString &text)
{
    const QHash<char16_t, int> &upper = cp1250UpperHalf();
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' || c == u'\n') {
            // Skipping the LF of a CR LF pair makes the pair one paragraph end instead of two.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u"\\par\r\n"_s;
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += QChar(c);
        } else if (c == u'\t') {
            out += u"\\tab "_s;
        } else if (c < 32 || c == 127) {
            continue;
        } else if (c < 128) {
            out += QChar(c);
        } else if (const auto it = upper.constFind(c); it != upper.constEnd()) {
            out += hexEscape(it.value());
        } else {
            out += u"\\u%1?"_s.arg(int(qint16(c)));
        }
    }
    return out;
}

QString GuardedRTF(QString rtf)
{
    // This has to run after TextToRTF; run before it, the backslash of the inserted escape would
    // itself be escaped.
    return rtf.replace(u'<', u"\\'3c"_s);
}

QString GuardedTextRTF(const QString &text)
{
    return GuardedRTF(TextToRTF(text));
}

QString RTFSourceEscape(const QString &source)
{
    const QHash<char16_t, int> &upper = cp1250UpperHalf();
    QString out;
    out.reserve(source.size() + source.size() / 8);
    for (const QChar c : source) {
        if (c.unicode() < 128) {
            out += c;
            continue;
        }
        const auto it = upper.constFind(c.unicode());
        if (it == upper.constEnd())
            throw Exception(u"A karakter nem írható RTF-forrásba (1250-es kódlap): U+%1"_s.arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
        out += hexEscape(it.value());
    }
    return out;
}
