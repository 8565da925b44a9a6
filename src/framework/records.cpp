/*
 * Turns the address, person and firm records into text, decides when they count as empty, and
 * fills an address from a document's elements. The texts build on each other: a firm's line uses
 * those of its seat and its representative, a person's those of the addresses. An address is empty
 * when its formatted line is, and that test also steers the search in the DOM. The activity list
 * compares by name.
 */
#include "framework/records.h"

#include "framework/docutils.h"

#include <QStringList>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text of an element without touching the DOM (reading an empty element as text would add an
// empty text child); content other than one text node reads as its text nodes joined.
QString elementText(const xml::Node &element)
{
    if (element.isTextElement())
        return element.text();
    QString text;
    // Nested elements are followed in document order: "12", a child element holding "3", then "4"
    // read as "1234".
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
        if (child.isTextNode())
            text += child.nodeValue();
        else if (child.isElement())
            text += elementText(child);
    }
    return text;
}

// The pointer leads into the caller's cím and lives no longer than that record. "Ker" finds
// Kerület; a name outside the table gives null, and the reader skips that element.
QString *addressField(TCím &cím, const QString &localName)
{
    for (const TCímPart &part : CímParts)
        if (part.ElementName == localName)
            return &(cím.*part.Field);
    return nullptr;
}

} // namespace

QString TCím::AsString() const
{
    return FormatAddressLine(Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház,
                             Szint, Ajtó);
}

bool TCím::IsHungarian() const
{
    return Ország.isEmpty() || Ország.toUpper() == u"HU"_s;
}

void TTSzemély::Clear()
{
    Név.clear();
    Címek.clear();
}

bool TTSzemély::IsEmpty() const
{
    // all_of holds for an empty list, so a person with neither name nor addresses is empty.
    return Név.isEmpty() &&
           std::all_of(Címek.cbegin(), Címek.cend(), [](const TCím &cím) { return cím.IsEmpty(); });
}

QString TTSzemély::AsString() const
{
    // Addresses without a name give no text here, though IsEmpty is then false; CímekAsString
    // lists them whatever the name.
    QString text = Név;
    if (text.isEmpty())
        return text;
    for (const TCím &cím : Címek) {
        const QString address = cím.AsString();
        if (!address.isEmpty())
            text += u"; "_s + address;
    }
    return text;
}

QString TTSzemély::CímekAsString() const
{
    QStringList lines;
    for (const TCím &cím : Címek) {
        const QString address = cím.AsString();
        if (!address.isEmpty())
            lines.append(address);
    }
    return lines.join(u"\r\n"_s);
}

bool TNTSzemély::IsEmpty() const
{
    return Elnevezés.isEmpty() && NyilvántartásiSzám.isEmpty() && Cégjegyzékszám.isEmpty() &&
           Székhely.IsEmpty() && KépviseletreJogosult.IsEmpty();
}

QString TNTSzemély::AsString() const
{
    QString text = Elnevezés;
    if (text.isEmpty())
        return text;
    if (!NyilvántartásiSzám.isEmpty())
        text += u"; ny. sz.: "_s + NyilvántartásiSzám;
    if (!Cégjegyzékszám.isEmpty())
        text += u"; cjsz.: "_s + Cégjegyzékszám;
    if (!Székhely.IsEmpty())
        text += u"; "_s + Székhely.AsString();
    // The name is tested, not IsEmpty: a representative with addresses alone has an empty
    // AsString, which would leave the label bare.
    if (!KépviseletreJogosult.Név.isEmpty())
        text += u"; képv.: "_s + KépviseletreJogosult.AsString();
    return text;
}

void ReadCímFromNode(const xml::Node &node, TCím &cím)
{
    cím.Clear();
    if (!node.isElement())
        return;
    if (node.localName() == u"TagoltCím"_s) {
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                if (QString *field = addressField(cím, child.localName()))
                    *field = elementText(child).trimmed();
        return;
    }
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        // Each call clears cím first, so nothing from one branch mixes into the next; the first
        // filled address ends the search at every level.
        ReadCímFromNode(child, cím);
        if (!cím.IsEmpty())
            return;
    }
}

int TTevékenységiKörList::Compare(const TRTevékenységiKör &a, const TRTevékenységiKör &b)
{
    return QString::compare(a.Megnevezés, b.Megnevezés, Qt::CaseSensitive);
}

int TTevékenységiKörList::IndexOf(const TRTevékenységiKör &item) const
{
    for (int i = 0; i < Count(); ++i)
        if (Compare(FItems.at(i), item) == 0)
            return i;
    return -1;
}

int TTevékenységiKörList::Remove(const TRTevékenységiKör &item)
{
    const int index = IndexOf(item);
    // Later items move down by one. Add lets equal names in, so another match may remain.
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}
