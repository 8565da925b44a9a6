/*
 * Gathers the addresses, persons and firms of a document into sorted picker lists. Each collector
 * gives Walk the element names it wants and a callback that filters an element, makes its one-line
 * text and adds it to the list. Returning early or throwing from the callback leaves out that one
 * element and the walk goes on. The companion functions choose between the request and founding
 * document collectors by the document's kind.
 */
#include "request/model/pickerentries.h"

#include "framework/documentkinds.h"
#include "framework/docutils.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The one collation of the picker lists.
int CompareEntryTexts(const QString &a, const QString &b)
{
    // Add and Find must both order by this comparison, because their binary searches work only on
    // a list sorted the same way.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The text of the first child element of that name; "" when there is none.
// Walks the element children of start depth first; an element named localName is handed to offer
// and not searched further. A party that cannot be read is left out, whatever it throws.
template<class Offer>
void Walk(const xml::Node &start, const QStringList &localNames, Offer &&offer)
{
    for (xml::Node child = start.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (localNames.contains(child.localName())) {
            try {
                offer(child);
            } catch (const std::exception &) {
            }
        } else {
            // Only elements that do not match are entered, so a "Cégmutató" inside another
            // "Cégmutató" is not offered by itself.
            Walk(child, localNames, offer);
        }
    }
}

} // namespace

bool TSortedEntryList::Add(const QString &text, const xml::Node &node)
{
    // Finds the first entry not less than text, which is both where an equal entry would stand and
    // where a new one belongs. With "Alfa" and "Gamma" in the list, "Beta" goes in at index 1,
    // while "ALFA" is refused and the element of "Alfa" stays.
    auto it = std::lower_bound(FEntries.begin(), FEntries.end(), text,
                               [](const TPickerEntry &entry, const QString &value) {
                                   return CompareEntryTexts(entry.Text, value) < 0;
                               });
    if (it != FEntries.end() && CompareEntryTexts(it->Text, text) == 0)
        return false;
    FEntries.insert(it, TPickerEntry{text, node});
    return true;
}

xml::Node TSortedEntryList::Find(const QString &text) const
{
    auto it = std::lower_bound(FEntries.begin(), FEntries.end(), text,
                               [](const TPickerEntry &entry, const QString &value) {
                                   return CompareEntryTexts(entry.Text, value) < 0;
                               });
    // The search may stop at the end or at a greater text, so equality has to be tested before the
    // node is returned.
    if (it != FEntries.end() && CompareEntryTexts(it->Text, text) == 0)
        return it->Node;
    return {};
}

QStringList TSortedEntryList::Texts() const
{
    QStringList texts;
    texts.reserve(FEntries.size());
    for (const TPickerEntry &entry : FEntries)
        texts.append(entry.Text);
    return texts;
}

bool IsForeignAddressNode(const xml::Node &tagoltCím)
{
    // An address whose country cannot be read counts as Hungarian, as does one with no country.
    try {
        const QString ország = ChildElementText(tagoltCím, u"Ország"_s).toUpper();
        return !ország.isEmpty() && ország != u"HU"_s;
    } catch (const std::exception &) {
        return false;
    }
}

void CollectAddresses(const xml::Node &start, TAddressTypeSet accepted, TSortedEntryList &list)
{
    Walk(start, {u"TagoltCím"_s}, [&](const xml::Node &address) {
        if (address.parent().localName() == u"JogiKépviselőAdatai"_s)
            return;
        // An address is of exactly one kind; a picker that takes both passes both flags.
        if (!accepted.testFlag(IsForeignAddressNode(address) ? atForeign : atHungarian))
            return;
        if (ChildElementText(address, u"Hely"_s).isEmpty())
            return;
        list.Add(AddressNodeToText(address), address); // a missing part throws: left out
    });
}

void CollectPersonNodes(const xml::Node &start, TSortedEntryList &list)
{
    Walk(start, {u"Személymutató"_s}, [&](const xml::Node &person) {
        if (ChildElementText(person, u"Név"_s).trimmed().isEmpty())
            return;
        const QString text = PersonNodeToText(person);
        if (!text.isEmpty()) // an unreadable person gives no text
            list.Add(text, person);
    });
}

void CollectFirmNodes(const xml::Node &start, TSortedEntryList &list)
{
    Walk(start, {u"Cégmutató"_s}, [&](const xml::Node &firm) {
        const xml::Node cégAzonosító = FindChildElement(firm, u"CégAzonosító"_s);
        const xml::Node tagoltCím = FindChildElement(cégAzonosító, u"TagoltCím"_s);
        if (!tagoltCím)
            return;
        // A "TagoltCím" whose parts are all blank is as good as none; the loop stops at the first
        // part with text.
        bool anyPart = false;
        for (xml::Node part = tagoltCím.firstChild(); part && !anyPart; part = part.nextSibling())
            anyPart = part.isElement() && !part.peekText().trimmed().isEmpty();
        if (!anyPart || ChildElementText(cégAzonosító, u"Név"_s).trimmed().isEmpty())
            return;
        const QString text = FirmNodeToText(firm);
        if (!text.isEmpty())
            list.Add(text, firm);
    });
}

void CollectFoundingDocumentPersons(const xml::Node &start, TSortedEntryList &list)
{
    Walk(start, {u"TermészetesSzemély"_s, u"Cégvezető"_s, u"KépviseletreJogosult"_s},
         [&](const xml::Node &person) {
             const xml::Node név = FindChildElement(person, u"Név"_s);
             if (!név || név.peekText().isEmpty())
                 return;
             QString text = név.peekText();
             const xml::Node address =
                 FindChildElement(FindChildElement(person, u"Lakcím"_s), u"TagoltCím"_s);
             // The address is optional here, and its failure is caught on the spot so that the
             // person is still offered by name. Left to Walk, the exception would drop the person.
             if (address) {
                 QString line;
                 try {
                     line = AddressNodeToText(address);
                 } catch (const std::exception &) {
                     // An address that cannot be read leaves the bare name.
                 }
                 if (!line.isEmpty())
                     text += u"; "_s + line;
             }
             list.Add(text, person);
         });
}

void CollectFoundingDocumentFirms(const xml::Node &start, TSortedEntryList &list)
{
    Walk(start, {u"Cégmutató"_s}, [&](const xml::Node &firm) {
        const QString elnevezés = ChildElementText(firm, u"Elnevezés"_s).trimmed();
        if (elnevezés.isEmpty())
            return;
        const xml::Node address =
            FindChildElement(FindChildElement(firm, u"Székhely"_s), u"TagoltCím"_s);
        if (!address)
            return;
        // Unlike for persons, the address is required: when it cannot be read, the exception
        // reaches Walk and the firm is left out.
        const QString line = AddressNodeToText(address);
        if (line.isEmpty())
            return;
        // The numbers tell apart firms of the same name, since equal texts are dropped. Name
        // "Alfa" with registration number 12 and no "Cégjegyzékszám" gives "Alfa; ny. sz.: 12; "
        // and then the address line.
        QString text = elnevezés;
        const QString nysz = ChildElementText(firm, u"NyilvántartásiSzám"_s).trimmed();
        if (!nysz.isEmpty())
            text += u"; ny. sz.: "_s + nysz;
        const QString cjsz = ChildElementText(firm, u"Cégjegyzékszám"_s).trimmed();
        if (!cjsz.isEmpty())
            text += u"; cjsz.: "_s + cjsz;
        text += u"; "_s + line;
        list.Add(text, firm);
    });
}

void CollectCompanionPersons(const xml::Node &documentElement, TSortedEntryList &list)
{
    // A new kind of companion needs a case here and in CollectCompanionFirms; without one it adds
    // nothing to the list.
    switch (CompanionPartiesOf(documentElement)) {
    case TCompanionParties::AsInARequest:
        CollectPersonNodes(documentElement, list);
        break;
    case TCompanionParties::OfAFoundingDocument:
        CollectFoundingDocumentPersons(documentElement, list);
        break;
    case TCompanionParties::None:
        break;
    }
}

void CollectCompanionFirms(const xml::Node &documentElement, TSortedEntryList &list)
{
    // Must pair the kinds with collectors as CollectCompanionPersons does, or the two pickers
    // would read one document in different ways.
    switch (CompanionPartiesOf(documentElement)) {
    case TCompanionParties::AsInARequest:
        CollectFirmNodes(documentElement, list);
        break;
    case TCompanionParties::OfAFoundingDocument:
        CollectFoundingDocumentFirms(documentElement, list);
        break;
    case TCompanionParties::None:
        break;
    }
}

} // namespace request
