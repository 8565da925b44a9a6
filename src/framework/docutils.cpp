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
