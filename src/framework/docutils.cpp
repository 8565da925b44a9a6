#include "framework/docutils.h"

#include "framework/clock.h"
#include "framework/exception.h"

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

xml::Node requestElement(const xml::Document &document, TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return FindChildElement(document.documentElement(), RequestElementName(dtRegistration));
    case dtChange:
        return FindChildElement(document.documentElement(), RequestElementName(dtChange));
    default:
        return {};
    }
}

} // namespace

QString RequestElementName(TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return u"CégbejegyzésiKérelem"_s;
    case dtChange:
        return u"VáltozásbejegyzésiKérelem"_s;
    case dtReservation:
        return u"NévfoglalásiKérelem"_s;
    default:
        return {};
    }
}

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
    return GetDocumentKindOfRoot(document.documentElement());
}

TDocumentKind GetDocumentKindOfRoot(const xml::Node &root)
{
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
        for (TDocumentType type : {dtRegistration, dtChange, dtReservation}) {
            if (name == RequestElementName(type))
                return type;
        }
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

const QStringList &CompanyFormAbbreviations()
{
    static const QStringList abbreviations{
        u"szöv."_s, u"Kkt."_s, u"Bt."_s,  u"egyes."_s, u"Kft."_s,  u"Rt."_s,   u"Zrt."_s,
        u"Nyrt."_s, u"ec."_s,  u"e.c."_s, u"Kht."_s,   u"Nkft."_s, u"Nzrt."_s, u"Nonprofit"_s,
        u"vgt."_s,  u"EGT"_s,  u"EGTC"_s, u"SE"_s,     u"SCE"_s,
    };
    return abbreviations;
}

namespace {

// Lower case, every character but a letter or digit a blank, blanks single and around the text:
// " kovács és társa kft ". Words are then found as " word ".
QString PartyNameWords(const QString &name)
{
    QString text = name.toLower();
    for (QChar &c : text)
        if (!c.isLetterOrNumber())
            c = u' ';
    return u' ' + text.simplified() + u' ';
}

bool HasWords(const QString &words, const QString &phrase)
{
    const QString wanted = PartyNameWords(phrase);
    return wanted.size() > 2 && words.contains(wanted);
}

// The forms foreign firms write after their names.
const QStringList &ForeignCompanyForms()
{
    static const QStringList forms{
        u"GmbH"_s,    u"AG"_s,         u"KG"_s,     u"OHG"_s,
        u"Ltd"_s,     u"Limited"_s,    u"PLC"_s,    u"Inc"_s,
        u"LLC"_s,     u"LLP"_s,        u"Corp"_s,   u"Corporation"_s,
        u"Company"_s, u"Co"_s,         u"S.A."_s,   u"SA"_s,
        u"N.V."_s,    u"B.V."_s,       u"S.p.A."_s, u"S.r.l."_s,
        u"SARL"_s,    u"S.A.S."_s,     u"s.r.o."_s, u"a.s."_s,
        u"d.o.o."_s,  u"Sp. z o.o."_s, u"S.R.L."_s, u"Oy"_s,
        u"AB"_s,      u"A/S"_s,        u"ApS"_s,    u"GmbH & Co. KG"_s,
    };
    return forms;
}

// The head of a word that names a body which is no natural person: the state and its offices,
// local governments, courts, chambers, schools, banks and savings banks, funds, foundations and
// associations. A Hungarian compound ends with its head ("takarékszövetkezet", "jelzálogbank")
// and a possessive or an adjective's ending follows it ("Önkormányzata", "Állami"), so a word
// names such a body when one of these stands at its end, or at its start with such an ending.
const QStringList &BodyWords()
{
    static const QStringList words{
        u"állam"_s,          u"önkormányzat"_s, u"minisztérium"_s, u"hivatal"_s,   u"kincstár"_s,
        u"hatóság"_s,        u"ügynökség"_s,    u"bíróság"_s,      u"ügyészség"_s, u"rendőrség"_s,
        u"kamara"_s,         u"egyetem"_s,      u"főiskola"_s,     u"intézet"_s,   u"intézmény"_s,
        u"alapítvány"_s,     u"egyesület"_s,    u"szövetség"_s,    u"egyház"_s,    u"bank"_s,
        u"takarékpénztár"_s, u"pénztár"_s,      u"hitelintézet"_s, u"biztosító"_s, u"szövetkezet"_s,
        u"társaság"_s,       u"vállalat"_s,     u"egyesülés"_s,    u"társulat"_s,  u"iroda"_s,
        u"alap"_s,           u"kórház"_s,       u"múzeum"_s,       u"lízing"_s,    u"holding"_s,
        u"befektetési"_s,    u"tröszt"_s,
    };
    return words;
}

bool NamesABody(const QString &word)
{
    static const QStringList endings{u"a"_s, u"e"_s, u"ja"_s, u"je"_s, u"i"_s};
    for (const QString &head : BodyWords()) {
        if (word.endsWith(head))
            return true;
        if (word.startsWith(head) && endings.contains(word.mid(head.size())))
            return true;
    }
    return false;
}

// A word of a person's name: a capital, then small letters, parts joined by hyphens
// ("Kiss-Nagy"); a married name's "-né" is one of them.
bool IsPersonNameWord(const QString &word)
{
    const QStringList parts = word.split(u'-');
    for (const QString &part : parts) {
        if (part.size() < 2 || !part.front().isUpper())
            return false;
        for (qsizetype i = 1; i < part.size(); ++i)
            if (!part.at(i).isLetter() || !part.at(i).isLower())
                return false;
    }
    return true;
}

} // namespace

TPartyNameKind ClassifyPartyName(const QString &name)
{
    const QString words = PartyNameWords(name);
    for (TFirmTypeID code = 1; code <= LastFirmTypeID; ++code)
        if (HasWords(words, GetCompanyFormName(code)))
            return TPartyNameKind::Firm;
    for (const QStringList *forms : {&CompanyFormAbbreviations(), &ForeignCompanyForms()})
        for (const QString &form : *forms)
            if (HasWords(words, form))
                return TPartyNameKind::Firm;
    const QStringList wordList = words.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : wordList)
        if (NamesABody(word))
            return TPartyNameKind::Firm;

    static const QStringList titles{u"dr."_s, u"dr"_s,   u"prof."_s, u"ifj."_s,
                                    u"id."_s, u"özv."_s, u"br."_s,   u"gróf"_s};
    QStringList given = name.simplified().split(u' ', Qt::SkipEmptyParts);
    while (!given.isEmpty() && titles.contains(given.constFirst().toLower()))
        given.removeFirst();
    if (given.size() < 2 || given.size() > 4)
        return TPartyNameKind::Unknown;
    for (const QString &word : given)
        if (!IsPersonNameWord(word))
            return TPartyNameKind::Unknown;
    return TPartyNameKind::Person;
}

void SetCompanyForm(xml::Document &document, TFirmTypeID code)
{
    const TDocumentType type = GetRequestDocumentType(document);
    if (type != dtRegistration && type != dtChange)
        throw Exception(u"Hibás dokumentum-típus cégtípus-beállításkor"_s);
    xml::Node request = requestElement(document, type);
    if (type == dtRegistration) {
        xml::Node name = RequiredChildElement(
            RequiredChildElement(RequiredChildElement(request, u"ÁltalánosAdatok"_s),
                                 u"Cégforma"_s),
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
