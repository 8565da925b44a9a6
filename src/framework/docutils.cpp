#include "framework/docutils.h"

#include "framework/clock.h"
#include "framework/exception.h"
#include "framework/xmlreading.h"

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
        const auto document = LoadXmlFile(fileName, DocumentReadOptions(true));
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

namespace {

TDocumentKind kindOfRootName(const QString &name)
{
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

} // namespace

TDocumentKind GetDocumentKindOfRoot(const xml::Node &root)
{
    return root.isNull() ? dkUnknown : kindOfRootName(root.localName());
}

TDocumentKind GetDocumentKindOfFirstElement(const QByteArray &bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        qsizetype end = -1;
        if (rest.startsWith("<?"))
            end = bytes.indexOf("?>", i + 2);
        else if (rest.startsWith("<!--"))
            end = bytes.indexOf("-->", i + 4);
        else if (rest.startsWith("<!"))
            end = bytes.indexOf('>', i + 2); // a document type declaration
        else
            break;
        if (end < 0)
            return dkUnknown;
        i = end + 1;
    }
    if (i < 0)
        return dkUnknown;
    qsizetype nameEnd = i + 1;
    while (nameEnd < bytes.size() && !QByteArrayView(" \t\r\n/>").contains(bytes.at(nameEnd)))
        ++nameEnd;
    const QByteArrayView name = QByteArrayView(bytes).sliced(i + 1, nameEnd - i - 1);
    const qsizetype colon = name.indexOf(':');
    return kindOfRootName(QString::fromUtf8(colon < 0 ? name : name.sliced(colon + 1)));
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

bool EndsWithWords(const QString &words, const QString &phrase)
{
    const QString wanted = PartyNameWords(phrase);
    return wanted.size() > 2 && words.endsWith(wanted);
}

// The forms foreign firms write after their names, and their long names, which tell a firm
// wherever they stand.
const QStringList &ForeignCompanyForms()
{
    static const QStringList forms{
        u"GmbH"_s,
        u"Ltd"_s,
        u"Limited"_s,
        u"PLC"_s,
        u"Inc"_s,
        u"Incorporated"_s,
        u"LLC"_s,
        u"LLP"_s,
        u"Corp"_s,
        u"Corporation"_s,
        u"Company"_s,
        u"S.p.A."_s,
        u"S.r.l."_s,
        u"SARL"_s,
        u"S.A.S."_s,
        u"s.r.o."_s,
        u"d.o.o."_s,
        u"Sp. z o.o."_s,
        u"GmbH & Co. KG"_s,
        u"Aktiengesellschaft"_s,
        u"Gesellschaft"_s,
        u"Kommanditgesellschaft"_s,
        u"Genossenschaft"_s,
        u"Société"_s,
        u"Societe"_s,
        u"Società"_s,
        u"Societa"_s,
        u"Sociedad"_s,
        u"Sociedade"_s,
        u"Spółka"_s,
        u"Společnost"_s,
        u"Spoločnosť"_s,
        u"Vennootschap"_s,
        u"Aktiebolag"_s,
        u"Osakeyhtiö"_s,
        u"Aktieselskab"_s,
    };
    return forms;
}

// Short forms that are a firm's only at the end of its name: inside a name the same letters may
// be a person's initials.
const QStringList &ForeignCompanyFormsAtEnd()
{
    static const QStringList forms{
        u"AG"_s,   u"KG"_s, u"OHG"_s,  u"Co"_s, u"S.A."_s, u"SA"_s,
        u"N.V."_s, u"NV"_s, u"B.V."_s, u"BV"_s, u"a.s."_s, u"A/S"_s,
        u"ApS"_s,  u"Oy"_s, u"Oyj"_s,  u"AB"_s, u"SE"_s,   u"S.A.R.L."_s,
    };
    return forms;
}

// A firm's state written after its name: under liquidation, winding-up, bankruptcy or forced
// deletion ("f.a.", "v.a.", "cs.a.", "kt.a.", or in words).
const QStringList &FirmStates()
{
    static const QStringList states{
        u"f.a."_s,
        u"v.a."_s,
        u"cs.a."_s,
        u"kt.a."_s,
        u"felszámolás alatt"_s,
        u"végelszámolás alatt"_s,
        u"csődeljárás alatt"_s,
        u"kényszertörlés alatt"_s,
    };
    return states;
}

// The words that name a body which is no natural person: the state and its offices, local
// governments, courts, chambers, schools, churches and their dioceses, banks and savings banks,
// insurers, funds, foundations and associations. They count as whole words, or with a
// possessive ending ("Önkormányzata", "Fióktelepe"); a word that only begins like one of them is
// a surname as often as not ("Alapi", "Egyházi", "Bankó").
const QStringList &BodyWords()
{
    static const QStringList words{
        u"állam"_s,         u"önkormányzat"_s, u"minisztérium"_s,  u"hivatal"_s,
        u"kincstár"_s,      u"hatóság"_s,      u"ügynökség"_s,     u"bíróság"_s,
        u"törvényszék"_s,   u"ítélőtábla"_s,   u"kúria"_s,         u"ügyészség"_s,
        u"rendőrség"_s,     u"kormány"_s,      u"főváros"_s,       u"megye"_s,
        u"község"_s,        u"kamara"_s,       u"egyetem"_s,       u"főiskola"_s,
        u"iskola"_s,        u"gimnázium"_s,    u"óvoda"_s,         u"intézet"_s,
        u"intézmény"_s,     u"központ"_s,      u"alapítvány"_s,    u"egyesület"_s,
        u"szövetség"_s,     u"társulás"_s,     u"egyház"_s,        u"egyházmegye"_s,
        u"főegyházmegye"_s, u"egyházközség"_s, u"egyházkerület"_s, u"plébánia"_s,
        u"püspökség"_s,     u"érsekség"_s,     u"apátság"_s,       u"rend"_s,
        u"gyülekezet"_s,    u"felekezet"_s,    u"misszió"_s,       u"bank"_s,
        u"takarék"_s,       u"pénztár"_s,      u"hitelintézet"_s,  u"biztosító"_s,
        u"szövetkezet"_s,   u"társaság"_s,     u"vállalat"_s,      u"egyesülés"_s,
        u"társulat"_s,      u"iroda"_s,        u"alap"_s,          u"kórház"_s,
        u"múzeum"_s,        u"lízing"_s,       u"leasing"_s,       u"holding"_s,
        u"befektetési"_s,   u"tröszt"_s,       u"posta"_s,         u"vöröskereszt"_s,
        u"fióktelep"_s,     u"képviselet"_s,   u"alapkezelő"_s,    u"vagyonkezelő"_s,
        u"pénzügyi"_s,      u"állami"_s,       u"banca"_s,         u"banco"_s,
        u"banque"_s,        u"sparkasse"_s,    u"kreditanstalt"_s, u"versicherung"_s,
        u"stiftung"_s,      u"verein"_s,       u"fund"_s,          u"trust"_s,
        u"foundation"_s,    u"association"_s,  u"insurance"_s,     u"group"_s,
        u"finance"_s,       u"capital"_s,
    };
    return words;
}

// The heads that end a compound naming such a body ("Takarékszövetkezet", "Jelzálogbank",
// "Államkincstár", "Tőkealap", "Iparkamara"), after at least three letters of its own.
const QStringList &BodyHeads()
{
    static const QStringList heads{
        u"önkormányzat"_s, u"minisztérium"_s, u"hivatal"_s,      u"kincstár"_s,  u"hatóság"_s,
        u"ügynökség"_s,    u"bíróság"_s,      u"törvényszék"_s,  u"ügyészség"_s, u"rendőrség"_s,
        u"kamara"_s,       u"egyetem"_s,      u"főiskola"_s,     u"iskola"_s,    u"intézet"_s,
        u"intézmény"_s,    u"központ"_s,      u"alapítvány"_s,   u"egyesület"_s, u"szövetség"_s,
        u"egyház"_s,       u"egyházmegye"_s,  u"egyházközség"_s, u"bank"_s,      u"pénztár"_s,
        u"hitelintézet"_s, u"biztosító"_s,    u"szövetkezet"_s,  u"társaság"_s,  u"vállalat"_s,
        u"társulat"_s,     u"iroda"_s,        u"alap"_s,         u"kórház"_s,    u"múzeum"_s,
        u"lízing"_s,       u"holding"_s,      u"tröszt"_s,       u"posta"_s,     u"kezelő"_s,
    };
    return heads;
}

bool NamesABody(const QString &word)
{
    static const QStringList possessives{u""_s, u"a"_s, u"e"_s, u"ja"_s, u"je"_s};
    for (const QString &ending : possessives) {
        if (!word.endsWith(ending))
            continue;
        const QString stem = word.left(word.size() - ending.size());
        if (BodyWords().contains(stem))
            return true;
        for (const QString &head : BodyHeads())
            if (stem.size() >= head.size() + 3 && stem.endsWith(head))
                return true;
    }
    return false;
}

// Words that mark a natural person: titles before or inside a name, and the state of a person
// ("özv.", "ifj.", "id."). Compared in lower case, their dots kept.
const QStringList &PersonTitles()
{
    static const QStringList titles{
        u"dr."_s, u"dr"_s,    u"prof."_s,  u"ifj."_s,     u"id."_s,   u"özv."_s,
        u"br."_s, u"gróf"_s,  u"báró"_s,   u"vitéz"_s,    u"ing."_s,  u"mgr."_s,
        u"phd"_s, u"ph.d."_s, u"jr."_s,    u"sr."_s,      u"dipl."_s, u"néhai"_s,
        u"ii."_s, u"iii."_s,  u"dr.dr."_s, u"dr.univ."_s,
    };
    return titles;
}

// What a person's name may be followed by: a profession or a person's own business, as an
// extract writes it after the name ("dr. Példa Ágnes ügyvéd", "Kiss Béla e.v.").
const QStringList &PersonCallings()
{
    static const QStringList callings{
        u"e.v."_s,
        u"ev."_s,
        u"e. v."_s,
        u"egyéni vállalkozó"_s,
        u"mezőgazdasági őstermelő"_s,
        u"őstermelő"_s,
        u"ügyvéd"_s,
        u"európai közösségi jogász"_s,
        u"közjegyző"_s,
        u"bírósági végrehajtó"_s,
        u"végrehajtó"_s,
        u"könyvvizsgáló"_s,
        u"adótanácsadó"_s,
        u"adószakértő"_s,
        u"igazságügyi szakértő"_s,
        u"szabadalmi ügyvivő"_s,
        u"orvos"_s,
        u"fogorvos"_s,
        u"állatorvos"_s,
        u"gyógyszerész"_s,
        u"mérnök"_s,
        u"építész"_s,
        u"magánszemély"_s,
    };
    return callings;
}

// The small words of foreign names ("van", "de la", "O'", "bin"), which do not count as names.
bool IsNameParticle(const QString &word)
{
    static const QStringList particles{
        u"van"_s, u"von"_s,  u"vom"_s, u"zu"_s,  u"der"_s, u"den"_s,   u"de"_s,  u"des"_s,
        u"du"_s,  u"di"_s,   u"da"_s,  u"dal"_s, u"del"_s, u"della"_s, u"dos"_s, u"das"_s,
        u"do"_s,  u"la"_s,   u"le"_s,  u"ter"_s, u"ten"_s, u"y"_s,     u"e"_s,   u"bin"_s,
        u"ibn"_s, u"bint"_s, u"al"_s,  u"el"_s,  u"af"_s,  u"av"_s,    u"mac"_s, u"st."_s,
    };
    return particles.contains(word.toLower());
}

// A word of a person's name in any case ("Kovács", "KOVÁCS", "kovács"): letters, parts joined by
// hyphens ("Kiss-Nagy") or an apostrophe ("O'Brien", "D’Angelo"); or an initial ("B.").
bool IsPersonNameWord(const QString &word)
{
    if (word.size() == 2 && word.front().isLetter() && word.back() == u'.')
        return true;
    int letters = 0;
    QChar previous = u'-';
    for (const QChar c : word) {
        if (c.isLetter()) {
            ++letters;
        } else if (c == u'-' || c == u'\'' || c == u'\u2019') {
            if (!previous.isLetter() && !(c == u'-' && previous == u'\''))
                return false;
        } else {
            return false;
        }
        previous = c;
    }
    return letters >= 2 && previous.isLetter();
}

// A married woman's name ("Kovácsné", "Nagy Jánosné"): a word ending in "-né".
bool IsMarriedNameWord(const QString &word)
{
    return word.size() > 4 && word.endsWith(u"né"_s, Qt::CaseInsensitive) && IsPersonNameWord(word);
}

} // namespace

TPartyNameKind ClassifyPartyName(const QString &name)
{
    const QString words = PartyNameWords(name);
    if (words.trimmed().isEmpty())
        return TPartyNameKind::Unknown;
    // What tells a firm in any case: its state, its company form (the long names anywhere, the
    // abbreviations where they cannot be a person's initials).
    for (const QString &state : FirmStates())
        if (EndsWithWords(words, state))
            return TPartyNameKind::Firm;
    for (TFirmTypeID code = 1; code <= LastFirmTypeID; ++code)
        if (HasWords(words, GetCompanyFormName(code)))
            return TPartyNameKind::Firm;
    for (const QStringList *forms : {&CompanyFormAbbreviations(), &ForeignCompanyForms()})
        for (const QString &form : *forms)
            if (HasWords(words, form))
                return TPartyNameKind::Firm;
    for (const QString &form : ForeignCompanyFormsAtEnd())
        if (EndsWithWords(words, form))
            return TPartyNameKind::Firm;

    // A person's own business ("e.v.", "egyéni vállalkozó") or profession after the name marks a
    // person; what stands before it must still read as a person's name.
    QStringList given = name.simplified().split(u' ', Qt::SkipEmptyParts);
    bool marked = false;
    // The words at the end of given that spell the calling ("e.v." is one word or two).
    const auto callingAtEnd = [&given](const QString &calling) -> qsizetype {
        const QString wanted = PartyNameWords(calling);
        for (qsizetype k = 1; k <= std::min<qsizetype>(3, given.size()); ++k)
            if (PartyNameWords(given.mid(given.size() - k).join(u' ')) == wanted)
                return k;
        return 0;
    };
    for (bool stripped = true; stripped && !given.isEmpty();) {
        stripped = false;
        for (const QString &calling : PersonCallings()) {
            if (const qsizetype k = callingAtEnd(calling)) {
                given.resize(given.size() - k);
                if (!given.isEmpty() && given.constLast().endsWith(u','))
                    given.last().chop(1);
                marked = stripped = true;
                break;
            }
        }
    }
    // Whole words of a body that is no natural person.
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts))
        if (NamesABody(word))
            return TPartyNameKind::Firm;

    // A person's name: two to five name words in any case, the particles of foreign names
    // between them, titles before or among them; one name word is enough beside a title or as a
    // married name. Anything else tells neither.
    int nameWords = 0;
    for (const QString &word : std::as_const(given)) {
        if (PersonTitles().contains(word.toLower())) {
            marked = true;
            continue;
        }
        if (IsNameParticle(word))
            continue;
        // Two parties joined ("Kovács és Társa") are no one person.
        static const QStringList joins{u"és"_s, u"and"_s, u"und"_s, u"et"_s, u"&"_s, u"+"_s};
        if (joins.contains(word.toLower()))
            return TPartyNameKind::Unknown;
        if (!IsPersonNameWord(word))
            return TPartyNameKind::Unknown;
        if (IsMarriedNameWord(word))
            marked = true;
        ++nameWords;
    }
    if (nameWords > 5 || nameWords < (marked ? 1 : 2))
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
