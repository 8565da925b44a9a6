/*
 * Turns the DOM of a request into plain texts, address records and yes/no answers for the
 * generators and dialogs. RequestElement finds the registration or change element under the
 * document's root element, Section goes from there to a named part of its general data, LiveItems
 * keeps the entries not deleted, and TextAtPath takes the text. The readers that take a whole
 * document, RequestElement aside, run inside Guarded, so a DOM failure looks the same as missing
 * data; RequestElement, TextAtPath, LiveItems, AddressRecordOf and FillOfficeHolder let exceptions
 * through to their caller. Nothing is cached: a call walks the DOM afresh.
 */
#include "export/requestreaders.h"

#include "export/rtfutils.h"

#include "framework/docutils.h"
#include "framework/fieldvaluechecks.h"

#include <QStringList>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

xml::Node Root(const xml::Document &document)
{
    // Nodes such as comments or processing instructions may stand beside the root element, so the
    // top level is searched rather than its first node taken.
    for (xml::Node node = document.documentNode().firstChild(); node; node = node.nextSibling())
        if (node.isElement() && node.localName() == u"Nyomtatvány"_s)
            return node;
    return {};
}

xml::Node Section(const xml::Document &document, const QString &name)
{
    return ChildAtPath(RequestElement(document), u"ÁltalánosAdatok/"_s + name);
}

// Runs a reader that may meet a damaged DOM; any failure gives the fallback.
template<class T>
T Guarded(T fallback, const std::function<T()> &reader)
{
    // Callers write T out, as in Guarded<bool>, because it cannot be deduced from a lambda passed
    // for a std::function.
    try {
        return reader();
    } catch (...) {
        return fallback;
    }
}

// The trimmed text at path in the last live item of the section (an empty one included).
QString LastLiveItemText(const xml::Document &document, const QString &section, const QString &path)
{
    QString value;
    // Later items overwrite earlier ones: live names "A" and then "" give "", which sends the
    // callers with a fallback to it.
    for (const xml::Node &item : LiveItems(Section(document, section)))
        value = TrimControl(TextAtPath(item, path));
    return value;
}

QString CompanyName(const xml::Document &document, const QString &section)
{
    return Guarded<QString>({}, [&] {
        QString value = LastLiveItemText(document, section, u"Név"_s);
        // Only a change request has this fallback; a registration request without a live name
        // gives an empty text.
        if (value.isEmpty() && IsChangeRequest(document))
            value = TextAtPath(RequestElement(document), u"Adatlap/Név"_s);
        return value;
    });
}

bool AnyNonEmpty(const xml::Node &address, const QStringList &names)
{
    for (const QString &name : names)
        if (HasNonEmptyChild(address, name))
            return true;
    return false;
}

} // namespace

xml::Node RequestElement(const xml::Document &document)
{
    const xml::Node root = Root(document);
    if (!root)
        return {};
    // Registration is tried first, so it wins if both elements are present.
    // GetCompanyRegistrationNumber and GetCompanyAddressText choose their paths by
    // IsRegistrationRequest, which agrees with this order.
    if (const xml::Node r = FindChildElement(root, RequestElementName(dtRegistration)))
        return r;
    return FindChildElement(root, RequestElementName(dtChange));
}

// A missing element gives an empty text. Found text is not trimmed here, so a caller that must
// treat blanks as empty applies TrimControl itself.
QString TextAtPath(const xml::Node &node, const QString &path)
{
    const xml::Node element = ChildAtPath(node, path);
    return element ? element.peekText() : QString();
}

QList<xml::Node> LiveItems(const xml::Node &section)
{
    QList<xml::Node> items;
    if (!section)
        return items;
    // Only direct children count, and the attribute must be exactly "false": any other value, "0"
    // or "" included, leaves the item out. Document order is kept, which LastLiveItemText relies
    // on for its last item.
    for (xml::Node child = section.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == u"Alrovat"_s &&
            child.attributeValue(u"Törölve"_s) == u"false"_s)
            items << child;
    return items;
}

bool IsRegistrationRequest(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        return bool(FindChildElement(Root(document), RequestElementName(dtRegistration)));
    });
}

// Not the opposite of IsRegistrationRequest: both are false for a document with neither element or
// one that cannot be read.
bool IsChangeRequest(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        return bool(FindChildElement(Root(document), RequestElementName(dtChange)));
    });
}

bool UsesContractTemplate(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        return TextAtPath(RequestElement(document), u"Adatlap/EljárásAdatai/Szerződésminta"_s) ==
               u"igen"_s;
    });
}

QString GetCompanyFullName(const xml::Document &document)
{
    return CompanyName(document, u"Cégnév"_s);
}

QString GetCompanyShortName(const xml::Document &document)
{
    return CompanyName(document, u"CégRövidNeve"_s);
}

QString GetCompanyRegistrationNumber(const xml::Document &document)
{
    return Guarded<QString>({}, [&] {
        const xml::Node r = RequestElement(document);
        QString value;
        if (IsRegistrationRequest(document))
            value = TrimControl(TextAtPath(r, u"Adatlap/EljárásAdatai/Cégjegyzékszám"_s));
        else if (r)
            value = TrimControl(r.attributeValue(u"cégjegyzékszám"_s));
        // A value that holds anything besides its digits is left as it stands; only a bare run of
        // digits gets hyphens below.
        if (CompanyRegistrationNumberDigits(value) != value)
            return value; // in the registry's form already
        if (value.size() > 2)
            value.insert(2, u'-');
        // Position 5 counts the hyphen just inserted: "0109123456" becomes "01-09123456", then
        // "01-09-123456". A short "0109" stops at "01-09", with no hyphen left hanging at the end.
        if (value.size() > 5)
            value.insert(5, u'-');
        return value;
    });
}

// Reads the address in the request's Adatlap only, whereas GetSigningPlace looks first at the live
// seat items.
QString GetCompanyAddressText(const xml::Document &document)
{
    return Guarded<QString>({}, [&] {
        const xml::Node r = RequestElement(document);
        const xml::Node address =
            ChildAtPath(r, IsRegistrationRequest(document) ? u"Adatlap/KérelmezőAdatai/TagoltCím"_s
                                                           : u"Adatlap/TagoltCím"_s);
        return address ? AddressNodeToText(address) : QString();
    });
}

QString GetSigningPlace(const xml::Document &document)
{
    return Guarded<QString>({}, [&] {
        QString value = LastLiveItemText(document, u"CégSzékhelye"_s, u"TagoltCím/Hely"_s);
        if (value.isEmpty() && IsChangeRequest(document))
            value = TextAtPath(RequestElement(document), u"Adatlap/TagoltCím/Hely"_s);
        return value;
    });
}

QString GetSigningDate(const xml::Document &document)
{
    return Guarded<QString>({}, [&] {
        QString value = LastLiveItemText(document, u"AlapítóOkiratKelte"_s, u"OkiratDátuma"_s);
        // Brings "2024-05-17" to "2024.05.17", the form TodayText gives, so both sources print
        // alike. A missing date becomes today's, but a DOM failure gives an empty text.
        value.replace(u'-', u'.');
        return value.isEmpty() ? TodayText() : value;
    });
}

bool HasCompleteRepresentative(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        for (const xml::Node &item : LiveItems(Section(document, u"KépviseletreJogosultak"_s)))
            if (IsCompleteNaturalPerson(item))
                return true;
        return false;
    });
}

// Weaker than HasCompleteRepresentative: the name alone is enough, without mother's name or
// residence.
bool HasNamedRepresentative(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        for (const xml::Node &item : LiveItems(Section(document, u"KépviseletreJogosultak"_s)))
            if (!TrimControl(TextAtPath(item, u"TermészetesSzemély/Személymutató/Név"_s)).isEmpty())
                return true;
        return false;
    });
}

bool HasSeatOrSiteAddress(const xml::Document &document)
{
    return Guarded<bool>(false, [&] {
        for (const QString &section : {u"CégSzékhelye"_s, u"CégTelephelye"_s, u"CégFióktelepe"_s})
            for (const xml::Node &item : LiveItems(Section(document, section)))
                if (!TrimControl(TextAtPath(item, u"TagoltCím/Hely"_s)).isEmpty())
                    return true;
        return false;
    });
}

void FillOfficeHolder(TOfficeHolder &holder, const xml::Node &item)
{
    const xml::Node p = ChildAtPath(item, u"TermészetesSzemély/Személymutató"_s);
    // The foreign address is used only when it is complete and the domestic one is not. With both
    // complete, or neither, the domestic one is read.
    const bool foreign = !HasCompleteDomesticResidence(p) && HasCompleteForeignResidence(p);
    const xml::Node a =
        ChildAtPath(p, foreign ? u"KülföldiLakóhely/TagoltCím"_s : u"Lakóhely/TagoltCím"_s);
    // Only the name, mother's name and address are set; the signatory's card numbers, nationality
    // and office name keep what the caller put there.
    TProcurator &s = holder.Procurator;
    s.Name = TextAtPath(p, u"Név"_s);
    s.MothersName = TextAtPath(p, u"AnyjaNeve"_s);
    s.Address = AddressRecordOf(a);
    // Must follow the assignment above, which replaces the whole record and leaves Country empty.
    // FillResidencePlaceholders writes a non-empty country before the postcode.
    s.Address.Country = foreign ? TextAtPath(a, u"Ország"_s) : QString();
    holder.StartDate = TextAtPath(item, u"Jogviszony/Kezdete"_s).replace(u'-', u'.');
    holder.EndDate = TextAtPath(item, u"Jogviszony/Vége"_s).replace(u'-', u'.');
}

TAddressRecord AddressRecordOf(const xml::Node &tagoltCím)
{
    TAddressRecord r;
    r.ZipNo = TextAtPath(tagoltCím, u"Irsz"_s);
    r.City = TextAtPath(tagoltCím, u"Hely"_s);
    r.PublicPlaceName = TextAtPath(tagoltCím, u"Terület"_s);
    r.PublicPlaceType = TextAtPath(tagoltCím, u"Jelleg"_s);
    r.HouseNo = TextAtPath(tagoltCím, u"Hsz"_s);
    r.Building = TextAtPath(tagoltCím, u"Épület"_s);
    r.Level = TextAtPath(tagoltCím, u"Szint"_s);
    r.Door = TextAtPath(tagoltCím, u"Ajtó"_s);
    return r;
}

// Expects the address node itself: its parent is the item and its grandparent the section, whose
// name decides the kind. Any other section gives an empty text.
QString GetPropertyKind(const xml::Node &address)
{
    return Guarded<QString>({}, [&] {
        const xml::Node item = address ? address.parent() : xml::Node();
        const xml::Node section = item ? item.parent() : xml::Node();
        const QString name = section.isElement() ? section.localName() : QString();
        if (name == u"CégSzékhelye"_s)
            return u"székhely"_s;
        if (name == u"CégTelephelye"_s)
            return u"telephely"_s;
        if (name == u"CégFióktelepe"_s)
            return u"fióktelep"_s;
        return QString();
    });
}

bool HasNonEmptyChild(const xml::Node &element, const QString &name)
{
    const xml::Node child = element ? FindChildElement(element, name) : xml::Node();
    return child && !TrimControl(child.peekText()).isEmpty();
}

bool HasCompleteDomesticResidence(const xml::Node &person)
{
    return Guarded<bool>(false, [&] {
        const xml::Node residence = person ? FindChildElement(person, u"Lakóhely"_s) : xml::Node();
        if (!residence)
            return false;
        const xml::Node t = FindChildElement(residence, u"TagoltCím"_s);
        // The town needs at least one finer part beside it. A postcode does not count as one, so
        // "1011" and "Budapest" alone are incomplete.
        return HasNonEmptyChild(t, u"Hely"_s) &&
               AnyNonEmpty(t, {u"Terület"_s, u"Jelleg"_s, u"Hsz"_s, u"Épület"_s, u"Lépcsőház"_s,
                               u"Szint"_s, u"Ajtó"_s});
    });
}

bool HasCompleteForeignResidence(const xml::Node &person)
{
    return Guarded<bool>(false, [&] {
        const xml::Node residence =
            person ? FindChildElement(person, u"KülföldiLakóhely"_s) : xml::Node();
        if (!residence)
            return false;
        const xml::Node t = FindChildElement(residence, u"TagoltCím"_s);
        // Here the country is required too, but a postcode or district is enough as the further
        // part: "Ausztria", "Wien" and "1010" are complete.
        return HasNonEmptyChild(t, u"Ország"_s) && HasNonEmptyChild(t, u"Hely"_s) &&
               AnyNonEmpty(t, {u"Irsz"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                               u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s});
    });
}

bool HasCompleteResidence(const xml::Node &person)
{
    return HasCompleteDomesticResidence(person) || HasCompleteForeignResidence(person);
}

bool IsCompleteNaturalPerson(const xml::Node &item)
{
    return Guarded<bool>(false, [&] {
        const xml::Node p = ChildAtPath(item, u"TermészetesSzemély/Személymutató"_s);
        return p && HasNonEmptyChild(p, u"Név"_s) && HasNonEmptyChild(p, u"AnyjaNeve"_s) &&
               HasCompleteResidence(p);
    });
}
