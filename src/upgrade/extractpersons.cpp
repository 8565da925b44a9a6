// Addresses, persons, offices and firm identifiers of the extract conversion.

#include "framework/docutils.h"
#include "framework/fieldvaluechecks.h"
#include "upgrade/extractconvert.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares code units instead of asking for the Unicode digit class, so only ASCII digits count.
// The lower bound is the caller's: '1' keeps a zero out of the first place of a postcode.
bool IsDigit(QChar c, char from)
{
    return c >= QLatin1Char(from) && c <= u'9';
}

// Blanks and control characters off both ends.
QString TrimControls(const QString &text)
{
    // Everything up to and including U+0020 goes; a no-break space (U+00A0) stays, unlike with
    // trimmed(). A text of blanks alone ends with begin equal to end and gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString AsciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

bool IsHungarian(const QString &country)
{
    return AsciiUpper(country) == u"HU"_s;
}

// A structured address whose country (trimmed) is other than HU.
bool IsForeignAddress(const xml::Node &address)
{
    const xml::Node country = TestChild(address, u"Ország"_s);
    // Without an "Ország" child the address counts as a home one; an "Ország" that is there but
    // empty counts as foreign.
    return country && !IsHungarian(ElementText(country).trimmed());
}

// A tax identifier or tax number (either may be null) with its foreign country (null when there
// is none): with a country both take their foreign names, and a country without its number is
// renamed alone; otherwise the digits when the check accepts them, else the foreign name.
void NormalizeTaxElement(const xml::Node &element, const xml::Node &country,
                         bool (*normalize)(QString &), const QString &foreignName)
{
    if (country) {
        if (element)
            RenameElement(element, foreignName);
        RenameElement(country, u"Ország"_s);
        return;
    }
    if (!element)
        return;
    QString value = TrimControls(ElementText(element));
    if (value.isEmpty())
        return;
    // normalize gets value by reference and may rewrite it; the element takes the result only when
    // it is accepted. On refusal the text stays as it stood and only the name changes.
    if (normalize(value))
        SetElementText(element, value);
    else
        RenameElement(element, foreignName);
}

const QStringList &AcceptedExecutiveOffices()
{
    static const QStringList values{u"intézőbizottsági tag"_s,
                                    u"igazgatósági tag"_s,
                                    u"igazgató elnök"_s,
                                    u"igazgatóság elnöke"_s,
                                    u"ügyvezető"_s,
                                    u"igazgatótanácsi tag"_s,
                                    u"vezérigazgató"_s,
                                    u"egyéb"_s};
    return values;
}

const QStringList &AcceptedOtherOffices()
{
    static const QStringList values{
        u"cégvezető"_s,    u"más munkavállaló"_s, u"tag"_s,  u"felügyelőbiztos"_s,
        u"végelszámoló"_s, u"felszámoló"_s,       u"egyéb"_s};
    return values;
}

// Removes only the first child of that name, and only when its text is not in accepted; an office
// without such a child is left as it is.
void KeepAcceptedOffice(const xml::Node &office, const QString &name, const QStringList &accepted)
{
    const xml::Node value = TestChild(office, name);
    if (value && IndexOfString(ElementText(value), accepted) < 0)
        xml::Node(office).removeChild(value);
}

} // namespace

// Counting from 1 leaves 0 free for "none". "1051 Budapest" gives 1 and "Budapest 1051" gives 10.
// A longer run of digits is not refused: "12345" gives 1, "01234" gives 2.
int FindPostcodePosition(const QString &text)
{
    for (qsizetype q = 0; q + 3 < text.size(); ++q)
        if (IsDigit(text[q], '1') && IsDigit(text[q + 1], '0') && IsDigit(text[q + 2], '0') &&
            IsDigit(text[q + 3], '0'))
            return int(q + 1);
    return 0;
}

void ConvertCompositeAddress(const xml::Node &node)
{
    xml::Node parent = node.parent();
    // The new element goes in at node's index, node moves one on and is removed at the end, so the
    // "TagoltCím" finishes at the old index. NormalizePersonIndex relies on that when it reads the
    // same position again.
    const int position = parent.indexOf(node);
    xml::Node address = InsertNewElement(parent, position, u"TagoltCím"_s);
    xml::Node place = AppendNewElement(address, u"Hely"_s);
    QString text = ElementText(node);
    // "1051 Budapest, Fő utca 1." becomes "Irsz" 1051 and "Hely" "Budapest, Fő utca 1.". q counts
    // from 1, hence q - 1 for the text. Without a postcode the whole text goes into "Hely" and no
    // "Irsz" is made.
    if (const int q = FindPostcodePosition(text); q > 0) {
        const QString postcode = text.mid(q - 1, 4);
        text.remove(q - 1, 4);
        InsertNewElement(address, 0, u"Irsz"_s).setText(postcode);
    }
    place.setText(TrimControls(text));
    parent.removeChild(node);
    address.insertChild(0, address.ownerDocument()->createComment(u"Konvertált ÖsszetettCím"_s));
}

// The elements ahead of the addresses are expected in the order of the steps below. Each may be
// missing, and the cursor i then stays where it is. An element that fits no step is passed over in
// the address loop, as long as a place is left there.
void NormalizePersonIndex(const xml::Node &person)
{
    xml::Node p = person;
    if (!p.hasChildNodes())
        return;
    const auto at = [&p](int index, const QString &name) { return IsNamed(p.child(index), name); };
    // The data are read element by element: a text beside them stays where it stands, for the
    // fitting to list, and is passed over.
    int i = 0;
    const auto skipText = [&p, &i] {
        while (i < p.childCount() && !p.child(i).isElement())
            ++i;
    };
    const auto next = [&](const QString &name) {
        skipText();
        if (!at(i, name))
            return false;
        ++i;
        return true;
    };
    next(u"Név"_s);
    next(u"SzületésiIdő"_s);
    next(u"AnyjaNeve"_s);
    xml::Node taxId;
    xml::Node country;
    skipText();
    if (at(i, u"AdóazonosítóJel"_s))
        taxId = p.child(i++);
    skipText();
    if (at(i, u"AdóazonosítóJelOrszág"_s)) {
        const xml::Node found = p.child(i);
        // Removing the child brings the next one to position i, so the cursor stays. With country
        // left null, the number is then checked as a home one.
        if (IsHungarian(ElementText(found)))
            p.removeChild(i);
        else {
            country = found;
            ++i;
        }
    }
    NormalizeTaxElement(taxId, country, &NormalizeTaxId, u"KülföldiAdóazonosítóJel"_s);
    next(u"NincsAdóazonosítóJel"_s);

    // At most two addresses, each in its wrapper, a home address before a foreign one.
    int places = 2;
    while (i < p.childCount() && places >= 1) {
        xml::Node address = p.child(i);
        const bool wrappedForeign = IsNamed(address, u"KülföldiLakóhely"_s);
        if (IsNamed(address, u"ÖsszetettCím"_s)) {
            ConvertCompositeAddress(address);
            // The converted node is out of the tree and its replacement stands at the same index.
            // That one holds no "Ország", so it gets the wrapper of a home address.
            address = p.child(i);
        }
        bool removed = false;
        if (IsNamed(address, u"TagoltCím"_s)) {
            const QString wrapper =
                IsForeignAddress(address) ? u"KülföldiLakóhely"_s : u"Lakóhely"_s;
            int previous = i - 1;
            while (previous >= 0 && !p.child(previous).isElement())
                --previous;
            // Example: "Név", a foreign and a home "TagoltCím". The first is wrapped at index 1;
            // at i = 2 the home one goes into a "Lakóhely" inserted at index 1, giving "Név",
            // "Lakóhely", "KülföldiLakóhely", and no place is left. A foreign address right behind
            // a foreign one is dropped and uses no place.
            if (previous >= 0 && at(previous, u"KülföldiLakóhely"_s)) {
                if (wrapper == u"KülföldiLakóhely"_s) {
                    DropRecorded(address);
                    removed = true;
                } else {
                    MoveNodeInto(address, InsertNewElement(p, previous, u"Lakóhely"_s), 0);
                    --places;
                }
            } else {
                MoveNodeInto(address, InsertNewElement(p, i, wrapper), 0);
                --places;
            }
        }
        if (wrappedForeign)
            if (const xml::Node first = ChildElements(address).value(0);
                IsNamed(first, u"ÖsszetettCím"_s))
                ConvertCompositeAddress(first);
        // After a drop the next child has slid to position i.
        if (!removed)
            ++i;
    }
    while (p.childCount() > i)
        DropRecorded(p.child(i));
}

void NormalizeOffice(const xml::Node &office)
{
    DeleteAllChildrenByName(office, u"Tisztség"_s);
    KeepAcceptedOffice(office, u"VezetőTisztségviselő"_s, AcceptedExecutiveOffices());
    KeepAcceptedOffice(office, u"Tisztségviselő"_s, AcceptedOtherOffices());
}

void NormalizeFirmIdentifier(const xml::Node &firm)
{
    if (const xml::Node address = TestChild(firm, u"ÖsszetettCím"_s))
        ConvertCompositeAddress(address);
    xml::Node taxNumber = TestChild(firm, u"Adószám"_s);
    xml::Node country = TestChild(firm, u"AdószámOrszág"_s);
    if (country && IsHungarian(ElementText(country))) {
        xml::Node(firm).removeChild(country);
        country = {};
    }
    NormalizeTaxElement(taxNumber, country, &NormalizeTaxNumber, u"KülföldiAdószám"_s);
}

void WalkElementsNamed(const xml::Node &node, const QString &name,
                       const std::function<void(const xml::Node &)> &operation)
{
    // By sibling links rather than positions: the next child is the one that followed, whether
    // the operation kept, replaced or removed the child it was given.
    int remaining = node.childCount();
    for (xml::Node child = node.firstChild(); child && remaining > 0; --remaining) {
        // Read before the operation, which may take child out of the tree. An element the
        // operation puts in child's place is therefore not visited.
        const xml::Node next = child.nextSibling();
        if (IsNamed(child, name))
            operation(child);
        else
            WalkElementsNamed(child, name, operation);
        child = next;
    }
}

void ConvertPersonIndexes(const xml::Node &node)
{
    WalkElementsNamed(node, u"Személymutató"_s, &NormalizePersonIndex);
}

void ConvertOffices(const xml::Node &node)
{
    WalkElementsNamed(node, u"Tisztség"_s, &NormalizeOffice);
}

void ConvertFirmIdentifiers(const xml::Node &node)
{
    WalkElementsNamed(node, u"CégAzonosító"_s, &NormalizeFirmIdentifier);
}

// Convert runs this last: it turns the composite addresses that the section, person and firm steps
// left in the request.
void ConvertCompositeAddresses(const xml::Node &node)
{
    WalkElementsNamed(node, u"ÖsszetettCím"_s, &ConvertCompositeAddress);
}
