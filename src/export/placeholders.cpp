#include "export/placeholders.h"

#include "export/rtfutils.h"

#include "framework/clock.h"
#include "framework/exception.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Row
{
    const char16_t *name;
    TPlaceholderKind kind;
    TPlaceholderValue value;
    const char16_t *emptyValue;
};

constexpr auto D = TPlaceholderKind::Direct;
constexpr auto B = TPlaceholderKind::BlankAware;
constexpr auto T = TPlaceholderValue::Text;
constexpr auto R = TPlaceholderValue::RTF;

const Row rows[] = {
    {u"<cjNeve>", D, T, u""},
    {u"<cjAnyjaNeve>", D, T, u""},
    {u"<cjLakóhelyIrsz>", B, T, u""},
    {u"<cjLakóhelyVáros>", D, T, u""},
    {u"<cjLakóhelyKözterületNeve>", B, T, u""},
    {u"<cjLakóhelyKözterületJellege>", B, T, u""},
    {u"<cjLakóhelyHázszám>", B, T, u""},
    {u"<cjLakóhelyÉpület>", B, T, u""},
    {u"<cjLakóhelyEmelet>", B, T, u""},
    {u"<cjLakóhelyAjtó>", B, T, u""},
    {u"<cjÁllampolgársága>", D, T, u""},
    {u"<cjSzig>", D, T, u""},
    {u"<cjLckártya>", D, T, u""},
    {u"<TisztségMegnevezése>", D, T, u"Tisztség:.............................."},
    {u"<FBtagNeve>", D, T, u""},
    {u"<FBtagAnyjaNeve>", D, T, u""},
    {u"<CégTeljesNeve>", D, T, u""},
    {u"<CégRövidNeve>", D, T, u""},
    {u"<Cégjegyzékszám>", D, T, u""},
    {u"<KépviseletreJogosultNeve>", D, T, u""},
    {u"<CégCíme>", D, T, u""},
    {u"<IngatlanCíme>", D, T, u""},
    {u"<IngatlanTípusa>", D, T, u""},
    {u"<JogviszonyKezdeteDátum>", D, T, u""},
    {u"<JogviszonyVégeDátum>", D, T, u""},
    {u"<Kelt>", D, T, u""},
    {u"<Dátum>", D, T, u""},
    {u"<jkNeve>", D, T, u""},
    {u"<jkKASZ>", D, T, u".............................."},
    {u"<jkLakóhelyIrsz>", B, T, u""},
    {u"<jkLakóhelyVáros>", D, T, u""},
    {u"<jkLakóhelyKözterületNeve>", B, T, u""},
    {u"<jkLakóhelyKözterületJellege>", B, T, u""},
    {u"<jkLakóhelyHázszám>", B, T, u""},
    {u"<jkLakóhelyÉpület>", B, T, u""},
    {u"<jkLakóhelyEmelet>", B, T, u""},
    {u"<jkLakóhelyAjtó>", B, T, u""},
    {u"<CégSzékhelyeHely>", D, T, u""},
    {u"<AlapítóOkiratKelte>", D, T, u""},
    {u"<CégSzékhelye>", D, T, u""},
    {u"<TársaságVagyona>", D, T, u""},
    {u"<CégFőTevékenységiKöre>", D, T, u""},
    {u"<1TagNeve>", D, T, u""},
    {u"<BeltagNeve>", D, T, u""},
    {u"<<TagokNeveinekListája>>", D, R, u""},
    {u"<<CégTevékenységiKöreinekListája>>", D, R, u""},
    {u"<<TagokTörzsbetétjeinekListája>>", D, R, u""},
    {u"<<TagokAláírásánakListája>>", D, R, u""},
    {u"<<TagokAdataiListája>>", D, R, u""},
    {u"<<BefizetésekListája>>", D, R, u""},
    {u"<<ElfogadásokListája>>", D, R, u""},
    {u"<<PótbefizetésRendelkezések>>", D, R, u""},
    {u"<<ÜgyvezetőkListája>>", D, R, u""},
    {u"<ElfogadásiNyilatkozat>", D, T, u""},
    {u"<TagNeve>", D, R, u""},
    {u"<TagLakcíme>", D, R, u""},
    {u"<TagAnyjaNeve>", D, R, u""},
    {u"<TagTörzsbetétje>", D, R, u""},
    {u"<TagTörzsbetétjePénznem>", D, T, u""},
    {u"<SzavazatMegosztásaArány>", D, R, u""},
    {u"<SzavazatMegosztásaSzavazatSzám>", D, R, u""},
    {u"<TársaságVagyonaBetűvel>", D, T, u""},
    {u"<TársaságVagyonaPénznem>", D, T, u""},
    {u"<TársaságVagyonaPénznemMagyar>", D, T, u""},
    {u"<Sorszám>", D, R, u""},
    {u"<ElővásárlásiJog>", D, R, u""},
    {u"<SzemélyreÁtruházás>", D, R, u""},
    {u"<AdásvételKívüliJogcím>", D, R, u""},
    {u"<VeszteségFedezetÉrték>", D, R, u""},
    {u"<Összeg>", D, R, u""},
    {u"<TagPénznem>", D, T, u""},
    {u"<GyakoriságÉrték>", D, R, u""},
};

struct Table
{
    QList<TPlaceholder> list;
    QHash<QString, qsizetype> byName;
};

const Table &table()
{
    static const Table t = [] {
        Table result;
        for (const Row &row : rows) {
            const QString name = QString::fromUtf16(row.name);
            result.byName.insert(name, result.list.size());
            result.list.append(
                {name, row.kind, row.value, QString::fromUtf16(row.emptyValue), TextToRTF(name)});
        }
        return result;
    }();
    return t;
}

} // namespace

const QList<TPlaceholder> &Placeholders()
{
    return table().list;
}

const TPlaceholder &FindPlaceholder(const QString &name)
{
    const Table &t = table();
    const auto it = t.byName.constFind(name);
    if (it == t.byName.constEnd())
        throw Exception(u"Ismeretlen helyettesítő: %1"_s.arg(name));
    return t.list.at(it.value());
}

void FillPlaceholderValue(QString &rtf, const QString &search, const QString &rtfValue,
                          bool blankAware)
{
    const QString guarded = GuardedRTF(rtfValue);
    rtf = blankAware ? ReplacePlaceholder(rtf, search, guarded) : ReplaceAll(rtf, search, guarded);
}

namespace {

// "a(z)" (or "A(z)") standing alone right before the search string, in bold or not, written as
// the value is read.
void resolveUndecidedArticle(QString &rtf, const QString &search, const QString &value)
{
    const std::optional<bool> vowel = ReadsFromAVowel(TrimControl(value));
    if (!vowel || !rtf.contains(u"(z) "_s))
        return;
    const QRegularExpression article(u"(^|[\\s{}])([Aa])\\(z\\) ((?:\\{\\\\b )?)"_s +
                                     QRegularExpression::escape(search));
    QList<std::pair<qsizetype, qsizetype>> marks; // the "(z)" of each: where, how long
    for (QRegularExpressionMatchIterator it = article.globalMatch(rtf); it.hasNext();)
        marks.append({it.next().capturedEnd(2), 3});
    for (qsizetype i = marks.size(); i-- > 0;)
        rtf.replace(marks.at(i).first, marks.at(i).second, *vowel ? u"z"_s : QString());
}

} // namespace

namespace {

const QString vowelLetters = u"aáeéiíoóöőuúüű"_s;

bool isVowelLetter(QChar c)
{
    return vowelLetters.contains(c.toLower());
}

// The value of a Roman numeral written in its usual form ("XI", "IV"), 0 for anything else.
int romanValue(QStringView token)
{
    static const QString digits = u"IVXLCDM"_s;
    static const int values[] = {1, 5, 10, 50, 100, 500, 1000};
    int total = 0;
    for (qsizetype i = 0; i < token.size(); ++i) {
        const qsizetype d = digits.indexOf(token.at(i));
        if (d < 0)
            return 0;
        const qsizetype next = i + 1 < token.size() ? digits.indexOf(token.at(i + 1)) : -1;
        total += next > d ? -values[d] : values[d];
    }
    // Only the form that writes the value back the same way, so "IIII" or "VX" are not numerals.
    static const std::pair<int, const char16_t *> parts[] = {
        {1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"}, {50, u"L"},
        {40, u"XL"},  {10, u"X"},   {9, u"IX"},  {5, u"V"},    {4, u"IV"},  {1, u"I"}};
    QString canonical;
    for (int rest = total; const auto &[value, text] : parts)
        for (; rest >= value; rest -= value)
            canonical += QStringView(text);
    return total > 0 && total < 4000 && canonical == token ? total : 0;
}

// Whether the number is said from a vowel: 5, 50, 500 (öt...), 1 (egy, első), 1000 (ezer),
// 1000000 (egymillió): the leading group of three a lone 1. 10 (tíz), 100 (száz) and every other
// digit start with a consonant.
bool numberReadsFromAVowel(QChar first, int digits)
{
    const int leadingGroup = (digits - 1) % 3 + 1;
    return first == u'5' || (first == u'1' && leadingGroup == 1);
}

// The Hungarian letters written with two capitals, each one sound: "SZ" (esz), "CS" (csé)...
qsizetype letterLength(QStringView token, qsizetype at)
{
    static const QString pairs[] = {u"SZ"_s, u"CS"_s, u"ZS"_s, u"GY"_s,
                                    u"NY"_s, u"TY"_s, u"LY"_s, u"DZ"_s};
    for (const QString &pair : pairs)
        if (token.mid(at, 2).compare(pair, Qt::CaseInsensitive) == 0)
            return 2;
    return 1;
}

// Whether a word of capitals is said as a word ("MÁV", "MOL", "NAV", "SPAR") rather than by the
// names of its letters ("MTA" em-té-á, "KSH" ká-es-há): it has a vowel, and what comes before its
// first vowel is one letter or a cluster a word can start with (a consonant and r or l, or s and
// a stop: "PR", "BL", "ST").
bool saidAsAWord(QStringView token)
{
    qsizetype at = 0;
    int consonants = 0;
    QString cluster;
    while (at < token.size() && !isVowelLetter(token.at(at))) {
        const qsizetype length = letterLength(token, at);
        cluster += token.mid(at, length);
        at += length;
        ++consonants;
    }
    if (at == token.size())
        return false;
    if (consonants <= 1)
        return true;
    static const QRegularExpression startsAWord(u"^(?:[BCDFGKPTV][RL]|S[PTK]R?)$"_s);
    return startsAWord.match(cluster).hasMatch();
}

} // namespace

std::optional<bool> ReadsFromAVowel(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && !text.at(start).isLetterOrNumber())
        ++start;
    if (start == text.size())
        return std::nullopt;
    const QChar first = text.at(start);
    if (first.isDigit()) {
        // The digits of the whole number, its groups of three written apart or not.
        int digits = 0;
        for (qsizetype i = start; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isDigit())
                ++digits;
            else if (!(c == u' ' || c == QChar(0x00a0) || c == u'.') || i + 1 == text.size() ||
                     !text.at(i + 1).isDigit())
                break;
        }
        return numberReadsFromAVowel(first, digits);
    }
    // The first word, up to a blank; its first part up to a hyphen or full stop ("S-Trans").
    qsizetype end = start;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    const QStringView token = QStringView(text).mid(start, end - start);
    qsizetype partEnd = 0;
    while (partEnd < token.size() && token.at(partEnd) != u'-' && token.at(partEnd) != u'.')
        ++partEnd;
    const QStringView part = token.left(partEnd);

    // A Roman numeral with its full stop is an ordinal, said as its number ("XI." tizenegyedik,
    // "I." első, "V." ötödik); L, C, D and M alone are more likely a name's initial.
    if (partEnd < token.size() && token.at(partEnd) == u'.' &&
        (part.size() > 1 || QStringView(u"IVX").contains(first)))
        if (const int value = romanValue(part))
            return numberReadsFromAVowel(QString::number(value).at(0),
                                         int(QString::number(value).size()));

    bool hasDigit = false;
    bool allCapitals = true;
    for (const QChar c : part) {
        hasDigit = hasDigit || c.isDigit();
        allCapitals = allCapitals && !c.isLower();
    }
    // A code of capitals, or one said by its letters, is read by its first letter's name.
    static const QString vowelNamed = u"AÁEÉIÍOÓÖŐUÚÜŰFLMNRSXY"_s;
    if (first.isUpper() && allCapitals && (hasDigit || part.size() == 1 || !saidAsAWord(part)))
        return vowelNamed.contains(first);
    // A y before a consonant is said as an i ("Ybl"), before a vowel as a j ("York").
    if (first.toLower() == u'y')
        return start + 1 < text.size() && text.at(start + 1).isLetter() &&
               !isVowelLetter(text.at(start + 1));
    return isVowelLetter(first);
}

QString HungarianArticle(const QString &text, bool capital)
{
    const std::optional<bool> vowel = ReadsFromAVowel(text);
    const QString article = !vowel ? u"a(z)"_s : *vowel ? u"az"_s : u"a"_s;
    return capital ? article.at(0).toUpper() + article.mid(1) : article;
}

void ReplacePlaceholderValue(QString &rtf, const QString &name, const QString &value)
{
    const TPlaceholder &p = FindPlaceholder(name);
    if (p.Value == TPlaceholderValue::Text)
        resolveUndecidedArticle(rtf, p.SearchString, value);
    const QString plain = value.isEmpty() ? p.EmptyValue : value;
    FillPlaceholderValue(rtf, p.SearchString,
                         p.Value == TPlaceholderValue::Text ? TextToRTF(plain) : plain,
                         p.Kind == TPlaceholderKind::BlankAware);
}

void ReplacePlaceholderAfterArticle(QString &rtf, const QString &name, const QString &value)
{
    const QString text = TrimControl(value);
    if (ReadsFromAVowel(text).value_or(false)) {
        // The article stands alone: after a blank, a brace or at the start of a line.
        const QRegularExpression article(
            u"(^|[\\s{}])([Aa]) ((?:\\{\\\\b )?)"_s +
            QRegularExpression::escape(FindPlaceholder(name).SearchString));
        QList<qsizetype> ends;
        for (QRegularExpressionMatchIterator it = article.globalMatch(rtf); it.hasNext();)
            ends << it.next().capturedEnd(2);
        for (qsizetype i = ends.size(); i-- > 0;)
            rtf.insert(ends.at(i), u'z');
    }
    ReplacePlaceholderValue(rtf, name, value);
}

QString MothersNameDots()
{
    return QString(56, u'.');
}

void FillResidencePlaceholders(const TAddressRecord &address, QString &rtf)
{
    const QString country = TrimControl(address.Country);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyIrsz>"_s,
                            country.isEmpty() ? address.ZipNo : country + u" "_s + address.ZipNo);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyVáros>"_s, address.City);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyKözterületNeve>"_s, address.PublicPlaceName);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyKözterületJellege>"_s, address.PublicPlaceType);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyHázszám>"_s, address.HouseNo);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyÉpület>"_s, address.Building);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyEmelet>"_s, address.Level);
    ReplacePlaceholderValue(rtf, u"<cjLakóhelyAjtó>"_s, address.Door);
}

void FillProcuratorPlaceholders(const TProcurator &signatory, QString &rtf)
{
    ReplacePlaceholderValue(rtf, u"<cjNeve>"_s, signatory.Name);
    ReplacePlaceholderValue(rtf, u"<cjAnyjaNeve>"_s,
                            TrimControl(signatory.MothersName).isEmpty() ? MothersNameDots()
                                                                         : signatory.MothersName);
    FillResidencePlaceholders(signatory.Address, rtf);
    ReplacePlaceholderValue(rtf, u"<cjÁllampolgársága>"_s, signatory.Nationality);
    ReplacePlaceholderValue(rtf, u"<cjSzig>"_s, signatory.IDCardNo);
    ReplacePlaceholderValue(rtf, u"<cjLckártya>"_s, signatory.AddressCardNo);
    ReplacePlaceholderValue(rtf, u"<TisztségMegnevezése>"_s, signatory.OfficeName);
}

void FillLawyerPlaceholders(const TLawyer &lawyer, QString &rtf)
{
    // The office's address ends with the templates' own full stop before "szám": an address
    // whose last part was typed with one ("7.") keeps that one alone.
    QString last;
    for (const QString &part : {lawyer.Address.HouseNo, lawyer.Address.Building,
                                lawyer.Address.Level, lawyer.Address.Door})
        if (!TrimControl(part).isEmpty())
            last = TrimControl(part);
    if (last.endsWith(u'.')) {
        const QString door = FindPlaceholder(u"<jkLakóhelyAjtó>"_s).SearchString;
        rtf = ReplaceAll(rtf, door + u"."_s, door);
    }
    ReplacePlaceholderValue(rtf, u"<jkNeve>"_s, lawyer.Name);
    ReplacePlaceholderValue(rtf, u"<jkKASZ>"_s, lawyer.KASZ);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyIrsz>"_s, lawyer.Address.ZipNo);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyVáros>"_s, lawyer.Address.City);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyKözterületNeve>"_s, lawyer.Address.PublicPlaceName);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyKözterületJellege>"_s,
                            lawyer.Address.PublicPlaceType);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyHázszám>"_s, lawyer.Address.HouseNo);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyÉpület>"_s, lawyer.Address.Building);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyEmelet>"_s, lawyer.Address.Level);
    ReplacePlaceholderValue(rtf, u"<jkLakóhelyAjtó>"_s, lawyer.Address.Door);
}

QString TodayText()
{
    return CurrentDateTime().date().toString(u"yyyy.MM.dd"_s);
}
