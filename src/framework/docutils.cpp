#include "framework/docutils.h"

#include "framework/clock.h"

#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <QCryptographicHash>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes 8 and 9 share the entry of the company limited by shares and are told apart by the
// suffixes of their short codes.
const QStringList &companyForms()
{
    static const QStringList forms = {
        u""_s,
        u"01  Vállalat"_s,
        u"02  Szövetkezet"_s,
        u"03  Közkereseti társaság"_s,
        u"06  Betéti társaság"_s,
        u"07  Egyesülés"_s,
        u"08  Közös vállalat"_s,
        u"09  Korlátolt felelősségű társaság"_s,
        u"10  Részvénytársaság"_s,
        u"10  Részvénytársaság"_s,
        u"11  Egyéni cég"_s,
        u"12  Külföldiek magyarországi közvetlen kereskedelmi képviselete"_s,
        u"13  Oktatói munkaközösség"_s,
        u"14  Közhasznú társaság"_s,
        u"15  Erdőbirtokossági társulat"_s,
        u"16  Vízgazdálkodási társulat"_s,
        u"17  Külföldi vállalkozás magyarországi fióktelepe"_s,
        u"18  Végrehajtói iroda"_s,
        u"19  Európai gazdasági egyesülés"_s,
        u"20  Európai részvénytársaság"_s,
        u"21  Közjegyzői iroda"_s,
        u"22  Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye"_s,
        u"23  Európai szövetkezet"_s,
    };
    return forms;
}

constexpr TFirmTypeID LastFirmTypeID = 22;

// These names are the text of the contract template's CégTípus element, so they stay exactly as
// the files hold them.
const QStringList &szmTypeNames()
{
    static const QStringList names = {
        u""_s,
        u"Korlátolt felelősségű társaság"_s,
        u"Egszemélyes korlátolt felelősségű társaság"_s,
        u"Betéti társaság"_s,
        u"Közkereseti társaság"_s,
        u"Egyéni cég"_s,
        u"Zártkörűen működő részvénytársaság"_s,
        u"Egyszemélyes zártkörűen működő részvénytársaság"_s,
    };
    return names;
}

const QString RequestRoot = u"Nyomtatvány"_s;
const QString RegistrationElement = u"CégbejegyzésiKérelem"_s;
const QString ChangeElement = u"VáltozásbejegyzésiKérelem"_s;
const QString ReservationElement = u"NévfoglalásiKérelem"_s;

xml::Node requiredChild(const xml::Node &node, const QString &localName)
{
    const xml::Node child = FindChildElement(node, localName);
    if (child.isNull())
        throw Exception(u"Hibás XML elem: <%1>"_s.arg(localName));
    return child;
}

QString requiredText(const xml::Node &node, const QString &localName)
{
    return requiredChild(node, localName).peekText().trimmed();
}

// An absent optional element reads as empty.
QString optionalText(const xml::Node &node, const QString &localName)
{
    return FindChildElement(node, localName).peekText().trimmed();
}

xml::Node requestElement(const xml::Document &document, TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return FindChildElement(document.documentElement(), RegistrationElement);
    case dtChange:
        return FindChildElement(document.documentElement(), ChangeElement);
    default:
        return {};
    }
}

} // namespace

// Document information ------------------------------------------------------------------------

void ClearDocumentInformation(TDocumentInformation &info)
{
    info = TDocumentInformation();
}

TDocumentInformation GetDocumentInformation(const QString &fileName)
{
    TDocumentInformation info;
    try {
        const auto document = xml::Document::load(fileName, xml::ParseOptions{true});
        info = GetDocumentInformationFromXML(*document);
        info.FileName = fileName;
    } catch (const std::exception &) {
        ClearDocumentInformation(info);
    }
    return info;
}

TDocumentInformation GetDocumentInformationFromXML(xml::Document &document)
{
    TDocumentInformation info;
    try {
        info.DocumentKind = GetDocumentKindFromRoot(document);
        switch (info.DocumentKind) {
        case dkKérelem:
            info.KYDocumentType = GetRequestDocumentType(document);
            info.FirmTypeID = GetCompanyFormCode(document);
            info.FirmIDString = GetCompanyFormText(info.FirmTypeID);
            info.ShortFirmIDString = GetCompanyFormShortCode(info.FirmTypeID);
            info.FirmDescriptorString = GetCompanyFormName(info.FirmTypeID);
            break;
        case dkSzerződésminta: {
            const xml::Node general =
                FindChildElement(document.documentElement(), u"ÁltalánosAdatok"_s);
            info.SZMDocumentType =
                SZMTypeFromText(FindChildElement(general, u"CégTípus"_s).peekText());
            break;
        }
        case dkLétesítőOkirat:
            info.LODocumentType = GetLOType(document);
            break;
        default:
            break;
        }
    } catch (const std::exception &) {
        ClearDocumentInformation(info);
    }
    return info;
}

TDocumentKind GetDocumentKindFromRoot(const xml::Document &document)
{
    const xml::Node root = document.documentElement();
    if (root.isNull())
        return dkUnknown;
    const QString name = root.localName();
    if (name == RequestRoot)
        return dkKérelem;
    if (name == u"SzerződésMinta"_s)
        return dkSzerződésminta;
    if (name == u"Cégjegyzék"_s)
        return dkKiadmány;
    if (name == u"LétesítőOkirat"_s)
        return dkLétesítőOkirat;
    return dkUnknown;
}

TDocumentType GetRequestDocumentType(const xml::Document &document)
{
    const xml::Node root = document.documentElement();
    for (xml::Node child = root ? root.firstChild() : xml::Node(); child;
         child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString name = child.localName();
        if (name == RegistrationElement)
            return dtRegistration;
        if (name == ChangeElement)
            return dtChange;
        if (name == ReservationElement)
            return dtReservation;
    }
    return dtNone;
}

TFirmTypeID GetCompanyFormCode(xml::Document &document)
{
    const TDocumentType type = GetRequestDocumentType(document);
    if (type == dtReservation)
        return 0;
    xml::Node request = requestElement(document, type);
    if (request.isNull())
        throw Exception(u"Hibás dokumentum-típus"_s);

    QString value = request.attributeValue(u"Cégforma"_s);
    // Older change requests mark the public-benefit company with "**".
    if (type == dtChange && value == u"**"_s) {
        value = u"14"_s;
        request.setAttribute(u"Cégforma"_s, value);
    }

    const QStringList &forms = companyForms();
    const QString number = value.left(2);
    for (TFirmTypeID code = LastFirmTypeID; code >= 0; --code) {
        if (forms.at(code).left(2) != number)
            continue;
        if (code != 9)
            return code;
        if (value == number + u"/Z"_s)
            return 8;
        if (value == number + u"/Ny"_s)
            return 9;
        return 0;
    }
    return 0;
}

TLOType GetLOType(const xml::Document &document)
{
    static const std::array<std::pair<QString, TLOType>, 10> markers = {{
        {u"BtTársaságiSzerződés"_s, tlotBtTársaságiSzerződés},
        {u"KftTársaságiSzerződés"_s, tlotKftTársaságiSzerződés},
        {u"ESzKftAlapítóOkirat"_s, tlotEgyszemélyesKftAlapítóOkirat},
        {u"EgyszemélyesKftAlapítóOkirat"_s, tlotEgyszemélyesKftAlapítóOkirat},
        {u"ZrtAlapszabály"_s, tlotZrtAlapszabály},
        {u"EszZrtAlapszabály"_s, tlotEgyszemélyesZrtAlapszabály},
        {u"KKTTársaságiSzerződés"_s, tlotKKTTársaságiSzerződés},
        {u"EgyéniCégAlapítóOkirat"_s, tlotEgyéniCégAlapítóOkirat},
        {u"VégrehajtóiIrodaAlapítóOkirat"_s, tlotVégrehajtóiIrodaAlapítóOkirat},
        {u"EszVégrehajtóiIrodaAlapítóOkirat"_s, tlotEszVégrehajtóiIrodaAlapítóOkirat},
    }};
    std::bitset<10> marked;
    const xml::Node root = document.documentElement();
    for (xml::Node child = root ? root.firstChild() : xml::Node(); child;
         child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString name = child.localName();
        for (const auto &[marker, type] : markers) {
            if (name == marker)
                marked.set(size_t(type));
        }
    }
    if (marked.count() != 1)
        return tlotUnknown;
    for (size_t type = 1; type < marked.size(); ++type) {
        if (marked.test(type))
            return TLOType(type);
    }
    return tlotUnknown;
}

// Company forms -------------------------------------------------------------------------------

QString GetCompanyFormText(TFirmTypeID code)
{
    if (code < 0 || code > LastFirmTypeID)
        return QString();
    return companyForms().at(code);
}

QString GetCompanyFormShortCode(TFirmTypeID code)
{
    const QString number = GetCompanyFormText(code).left(2);
    if (code == 8)
        return number + u"/Z"_s;
    if (code == 9)
        return number + u"/Ny"_s;
    return number;
}

QString GetCompanyFormName(TFirmTypeID code)
{
    if (code <= 0 || code > LastFirmTypeID)
        return QString();
    const QString name = GetCompanyFormText(code).mid(4);
    if (code == 8)
        return u"Zártkörűen működő "_s + name.toLower();
    if (code == 9)
        return u"Nyilvánosan működő "_s + name.toLower();
    return name;
}

void SetCompanyForm(xml::Document &document, TFirmTypeID code)
{
    const TDocumentType type = GetRequestDocumentType(document);
    if (type != dtRegistration && type != dtChange)
        throw Exception(u"Hibás dokumentum-típus cégtípus-beállításkor"_s);
    xml::Node request = requestElement(document, type);
    if (type == dtRegistration) {
        xml::Node name = requiredChild(
            requiredChild(requiredChild(request, u"ÁltalánosAdatok"_s), u"Cégforma"_s),
            u"CégformaMegnevezés"_s);
        name.setText(GetCompanyFormText(code));
    }
    request.setAttribute(u"Cégforma"_s, GetCompanyFormShortCode(code));
}

TkySZMType SZMTypeFromText(const QString &text)
{
    if (text.isEmpty())
        return kySZMUndefined;
    const qsizetype index = szmTypeNames().indexOf(text);
    return index > 0 ? TkySZMType(index) : kySZMUndefined;
}

QString GetSZMTypeText(TkySZMType type)
{
    const QStringList &names = szmTypeNames();
    return type >= 0 && type < names.size() ? names.at(type) : QString();
}

bool CompanyFormsMatch(xml::Document &requestXML, xml::Document &otherXML)
{
    const TDocumentInformation request = GetDocumentInformationFromXML(requestXML);
    if (request.DocumentKind != dkKérelem)
        return true;
    const TDocumentInformation other = GetDocumentInformationFromXML(otherXML);

    struct Match
    {
        TFirmTypeID code;
        QList<TkySZMType> szm;
        QList<TLOType> lo;
    };
    static const Match matches[] = {
        {3, {kySZMKkt}, {tlotKKTTársaságiSzerződés}},
        {4, {kySZMBt}, {tlotBtTársaságiSzerződés}},
        {7, {kySZMKft, kySZM1szKft}, {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}},
        {8, {kySZMZrt, kySZM1szZrt}, {tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}},
        {10, {kySZMEc}, {tlotEgyéniCégAlapítóOkirat}},
        {17, {}, {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}},
    };
    for (const Match &match : matches) {
        if (match.code != request.FirmTypeID)
            continue;
        if (other.DocumentKind == dkSzerződésminta)
            return match.szm.contains(other.SZMDocumentType);
        if (other.DocumentKind == dkLétesítőOkirat)
            return match.lo.contains(other.LODocumentType);
        return false;
    }
    return false;
}

// Texts of elements ---------------------------------------------------------------------------

xml::Node FindChildElement(const xml::Node &node, const QString &localName)
{
    for (xml::Node child = node ? node.firstChild() : xml::Node(); child;
         child = child.nextSibling()) {
        if (child.isElement() && child.localName() == localName)
            return child;
    }
    return {};
}

QString FormatAddressLine(const QString &ország, const QString &irsz, const QString &hely,
                          const QString &ker, const QString &terület, const QString &jelleg,
                          const QString &hsz, const QString &épület, const QString &lépcsőház,
                          const QString &szint, const QString &ajtó)
{
    // A foreign address reads like a country code, "-" and the postal code: "AT-1010 Wien".
    QString line = ország.trimmed();
    line += line.isEmpty() ? irsz.trimmed() + u' ' : u'-' + irsz.trimmed() + u' ';
    line += hely.trimmed() + u' ';
    if (!ker.trimmed().isEmpty())
        line += ker.trimmed() + u" ker. "_s;
    for (const QString *part : {&terület, &jelleg, &hsz})
        line = (line + part->trimmed()).trimmed() + u' ';
    const std::pair<const QString *, QString> tail[] = {{&épület, u" ép. "_s},
                                                        {&lépcsőház, u" lph. "_s},
                                                        {&szint, u" em. "_s},
                                                        {&ajtó, u" ajtó"_s}};
    for (const auto &[part, suffix] : tail) {
        if (!part->trimmed().isEmpty())
            line += part->trimmed() + suffix;
    }
    return line.trimmed();
}

QString AddressNodeToText(const xml::Node &node)
{
    if (node.isNull())
        throw Exception(u"Hibás XML elem: <TagoltCím>"_s);
    return FormatAddressLine(requiredText(node, u"Ország"_s), requiredText(node, u"Irsz"_s),
                             requiredText(node, u"Hely"_s), requiredText(node, u"Ker"_s),
                             requiredText(node, u"Terület"_s), requiredText(node, u"Jelleg"_s),
                             requiredText(node, u"Hsz"_s), requiredText(node, u"Épület"_s),
                             requiredText(node, u"Lépcsőház"_s), requiredText(node, u"Szint"_s),
                             requiredText(node, u"Ajtó"_s));
}

QString PersonNodeToText(const xml::Node &node)
{
    try {
        QString text = requiredText(node, u"Név"_s);
        const QString születésiIdő = requiredText(node, u"SzületésiIdő"_s);
        if (!születésiIdő.isEmpty())
            text += u"; szül.: "_s + születésiIdő;
        const QString anyjaNeve = requiredText(node, u"AnyjaNeve"_s);
        if (!anyjaNeve.isEmpty())
            text += u"; an.: "_s + anyjaNeve;
        for (const QString &residence : {u"Lakóhely"_s, u"KülföldiLakóhely"_s}) {
            const QString address =
                AddressNodeToText(requiredChild(requiredChild(node, residence), u"TagoltCím"_s));
            if (!address.isEmpty())
                text += u"; "_s + address;
        }
        const QString adóazonosítóJel = optionalText(node, u"AdóazonosítóJel"_s);
        if (!adóazonosítóJel.isEmpty())
            text += u"; aaj.: "_s + adóazonosítóJel;
        if (FindChildElement(node, u"Ország"_s) &&
            FindChildElement(node, u"KülföldiAdóazonosítóJel"_s)) {
            const QString foreign = (optionalText(node, u"Ország"_s) + u' ' +
                                     optionalText(node, u"KülföldiAdóazonosítóJel"_s))
                                        .trimmed();
            if (!foreign.isEmpty())
                text += u"; aaj.: "_s + foreign;
        }
        return text;
    } catch (const std::exception &) {
        return QString();
    }
}

QString FirmNodeToText(const xml::Node &node)
{
    try {
        const xml::Node firm = requiredChild(node, u"CégAzonosító"_s);
        const QString cégjegyzékszám = optionalText(firm, u"Cégjegyzékszám"_s);
        QString text = requiredText(firm, u"Név"_s);
        if (!cégjegyzékszám.isEmpty())
            text += u"; cj: "_s + cégjegyzékszám;
        text += u"; "_s + AddressNodeToText(requiredChild(firm, u"TagoltCím"_s));
        for (const QString &taxNumber : {u"Adószám"_s, u"KülföldiAdószám"_s}) {
            const QString value = optionalText(firm, taxNumber);
            if (!value.isEmpty())
                text += u"; asz.: "_s + value;
        }
        const QString ország = optionalText(firm, u"Ország"_s);
        if (!ország.isEmpty())
            text += u" ("_s + ország + u')';
        if (!cégjegyzékszám.isEmpty())
            text += u"; cjsz.: "_s + cégjegyzékszám;
        for (const QString &number : {u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s}) {
            const QString value = optionalText(firm, number);
            if (!value.isEmpty())
                text += u"; ny. sz.: "_s + value;
        }
        const QString authority = optionalText(firm, u"KülföldiNyilvántartóHatóságNeve"_s);
        if (!authority.isEmpty())
            text += u" ("_s + authority + u')';
        return text;
    } catch (const std::exception &) {
        return QString();
    }
}

// Numbers in words ----------------------------------------------------------------------------

QString HundredsToWords(int n)
{
    static const char16_t *const ones[] = {u"",   u"egy", u"kettő", u"három", u"négy",
                                           u"öt", u"hat", u"hét",   u"nyolc", u"kilenc"};
    static const char16_t *const tens[] = {u"",         u"tíz",      u"húsz",   u"harminc",
                                           u"negyven",  u"ötven",    u"hatvan", u"hetven",
                                           u"nyolcvan", u"kilencven"};
    if (n <= 0 || n > 999)
        return QString();
    const int hundreds = n / 100, tensDigit = n / 10 % 10, units = n % 10;
    QString words;
    if (hundreds > 0)
        words += QString::fromUtf16(ones[hundreds]) + u"száz"_s;
    if (units > 0 && tensDigit == 1)
        words += u"tizen"_s;
    else if (units > 0 && tensDigit == 2)
        words += u"huszon"_s;
    else
        words += QString::fromUtf16(tens[tensDigit]);
    words += QString::fromUtf16(ones[units]);
    return words;
}

QString NumberToWords(qint64 n)
{
    // The group words end at "billiárd" (10^15); from 10^18 up there is no word for the group.
    constexpr qint64 limit = 1'000'000'000'000'000'000;
    if (n <= 0 || n >= limit)
        return QString();
    const QString millions = n % 1'000'000 == 0 ? u"millió"_s : u"millió-"_s;
    const QString groupWords[] = {QString(),     u"ezer"_s,   millions,
                                  u"milliárd"_s, u"billió"_s, u"billiárd"_s};
    QString result;
    QString previous;
    for (int i = 0; n > 0; ++i) {
        QString group = HundredsToWords(int(n % 1000));
        if (!group.isEmpty()) {
            group += groupWords[i];
            // A hyphen after a group only when more than two thousand is left above it.
            if (!group.endsWith(u'-') && i > 0 && !previous.isEmpty() && n > 2000)
                group += u'-';
        }
        result = group + result;
        n /= 1000;
        previous = group;
    }
    return result;
}

namespace {

// An amount field's text as a number; 0 when it is not one.
qint64 amountOf(const QString &source)
{
    bool ok = false;
    const qint64 value = source.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QString FillAmountInWords(const QString &source)
{
    if (source.isEmpty())
        return QString();
    const qint64 value = amountOf(source);
    return value > 0 ? NumberToWords(value) : u"nulla"_s;
}

QString FillForintInWords(const QString &source)
{
    const QString words = NumberToWords(amountOf(source));
    return words.isEmpty() ? QString() : words + u" forint"_s;
}

// Checks --------------------------------------------------------------------------------------

namespace {

struct InputCharacters
{
    std::bitset<256> latin;
    QString extra; // the few allowed characters above U+00FF
};

const InputCharacters &inputCharacters()
{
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
    if (s.at(0) == u' ')
        return false;
    return std::all_of(s.begin(), s.end(), IsValidInputChar);
}

bool IsValidEmailAddress(const QString &s)
{
    const qsizetype at = s.indexOf(u'@');
    if (at < 0 || s.contains(u".."_s))
        return false;
    const QString local = s.left(at);
    const QString domain = s.mid(at + 1);
    if (local.isEmpty() || domain.size() < 5)
        return false;
    const qsizetype dot = domain.indexOf(u'.');
    if (dot < 0 || domain.size() - dot - 1 < 2)
        return false;
    return allIn(local, "!#$%&*+-./=?^_`{|}~"_L1) && allIn(domain, "-."_L1);
}

bool IsValidChoice(bool mandatory, const QList<bool> &values)
{
    const auto chosen = std::count(values.begin(), values.end(), true);
    return mandatory ? chosen == 1 : chosen <= 1;
}

int IndexOfString(const QString &s, const QStringList &values)
{
    return int(values.lastIndexOf(s));
}

// Text helpers --------------------------------------------------------------------------------

namespace {

// Strict decoding: damaged base64 is refused, not read leniently into other bytes.
bool decodeBase64(const QString &s, QByteArray &bytes)
{
    auto result =
        QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    bytes = std::move(result.decoded);
    return true;
}

} // namespace

QString Base64EncodeString(const QString &s, bool utf8)
{
    return QString::fromLatin1((utf8 ? s.toUtf8() : ToCP1250(s)).toBase64());
}

QString Base64DecodeString(const QString &s, bool utf8)
{
    QByteArray bytes;
    if (!decodeBase64(s, bytes))
        return QString();
    return utf8 ? QString::fromUtf8(bytes) : FromCP1250(bytes);
}

QString CompressToBase64(const QString &s)
{
    const QByteArray plain = ToCP1250(s);
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                  reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw Exception(u"A szöveg nem tömöríthető."_s);
    packed.resize(qsizetype(size));
    return QString::fromLatin1(packed.toBase64());
}

QString DecompressFromBase64(const QString &s)
{
    QByteArray packed;
    if (!decodeBase64(s, packed))
        return QString();
    try {
        return FromCP1250(InflateZlib(packed));
    } catch (const Exception &) {
        return QString();
    }
}

QString SHA1HexOfString(const QString &s)
{
    QByteArray bytes;
    bytes.reserve(s.size() * 2);
    for (const QChar c : s) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

QString HistoryTimeStamp()
{
    return HistoryTimeStamp(CurrentDateTime());
}

QString HistoryTimeStamp(const QDateTime &at)
{
    return at.toString(u"yyyy.MM.dd HH:mm:ss"_s);
}

bool IsFileInfoNode(const xml::Node &node)
{
    static const QString marker = u"RmlsZUluZm8="_s;
    if (!node.isComment())
        return false;
    const QString text = node.nodeValue();
    return text.startsWith(marker) && text.endsWith(marker);
}
