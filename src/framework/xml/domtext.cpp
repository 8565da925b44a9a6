#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

// The characters XML can hold: the checks every text goes through before it reaches the tree.

using namespace Qt::Literals::StringLiterals;

namespace xml {

namespace {

// One UTF-16 unit that XML 1.0 can hold on its own (a surrogate only as half of a pair).
bool isXmlUnit(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// The length of the character at i that XML can hold: 1, 2 for a surrogate pair, 0 for none.
qsizetype xmlCharacterAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
    if (c.isLowSurrogate())
        return 0;
    return isXmlUnit(c.unicode()) ? 1 : 0;
}

} // namespace

void detail::checkXmlText(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = xmlCharacterAt(text, i);
        if (length == 0)
            throw Error(u"A szöveg XML-ben nem tárolható karaktert tartalmaz (U+%1)."_s.arg(
                QString::number(text.at(i).unicode(), 16).toUpper().rightJustified(4, u'0')));
        i += length;
    }
}

bool isXmlText(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = xmlCharacterAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

QString withoutNonXmlCharacters(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = xmlCharacterAt(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        result += text.mid(i, length);
        i += length;
    }
    return result;
}

} // namespace xml
