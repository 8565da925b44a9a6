/*
 * Checks field texts, e-mail addresses and option groups, and looks up strings in lists. The
 * character check uses one shared set, built on first use and constant afterwards, and the text
 * check applies it to each character. The e-mail check has its own narrower ASCII alphabet, passed
 * through allIn.
 */
#include "framework/docutils.h"

#include <algorithm>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

// Checks --------------------------------------------------------------------------------------

namespace {

struct InputCharacters
{
    // Indexed by the character's code, so a test up to U+00FF needs no search.
    std::bitset<256> latin;
    QString extra; // the few allowed characters above U+00FF
};

const InputCharacters &inputCharacters()
{
    // A function-local static: initialized once, even when threads make the first call together.
    static const InputCharacters set = [] {
        InputCharacters s;
        const QString allowed = u" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                u"ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß"
                                u"!\"&'()*+-./,:;?#$%=[]_{|}<>^~§@"_s;
        for (const QChar c : allowed) {
            if (c.unicode() <= 0xFF)
                s.latin.set(c.unicode());
            else
                s.extra += c;
        }
        return s;
    }();
    return set;
}

bool allIn(const QString &text, QLatin1StringView signs)
{
    for (const QChar c : text) {
        const bool alnum =
            (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!alnum && !signs.contains(c))
            return false;
    }
    return true;
}

} // namespace

bool IsValidInputChar(QChar c)
{
    const InputCharacters &set = inputCharacters();
    return c.unicode() <= 0xFF ? set.latin.test(c.unicode()) : set.extra.contains(c);
}

bool IsValidInputText(const QString &s)
{
    if (s.isEmpty())
        return true;
    // Only the first character is tested; blanks further on or at the end pass.
    if (s.at(0) == u' ')
        return false;
    return std::all_of(s.begin(), s.end(), IsValidInputChar);
}

bool IsValidEmailAddress(const QString &s)
{
    // Splits at the first "@". A second one falls into the domain, whose allowed signs exclude it.
    const qsizetype at = s.indexOf(u'@');
    if (at < 0 || s.contains(u".."_s))
        return false;
    const QString local = s.left(at);
    const QString domain = s.mid(at + 1);
    // Five characters at least: "a.hu" has four and is refused, "ab.hu" passes.
    if (local.isEmpty() || domain.size() < 5)
        return false;
    // At least two characters must follow the first dot, so "abcd.e" fails.
    const qsizetype dot = domain.indexOf(u'.');
    if (dot < 0 || domain.size() - dot - 1 < 2)
        return false;
    return allIn(local, "!#$%&*+-./=?^_`{|}~"_L1) && allIn(domain, "-."_L1);
}

bool IsValidChoice(bool mandatory, const QList<bool> &values)
{
    // An empty list counts 0: valid when optional, invalid when mandatory.
    const auto chosen = std::count(values.begin(), values.end(), true);
    return mandatory ? chosen == 1 : chosen <= 1;
}

int IndexOfString(const QString &s, const QStringList &values)
{
    return int(values.lastIndexOf(s));
}
