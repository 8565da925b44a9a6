/*
 * Turns a converted request element into a two-group tree of captioned sections and items, and
 * later deletes from that same element what was not kept. Two static tables decide how an element
 * shows: a leaf becomes caption plus text, a compound becomes a heading followed by its children's
 * entries. BuildPickerTree calls BuildItemCaption per item, which walks the item through
 * AppendNodeCaption. Each tree entry carries its own node, so build the tree first, collect the
 * nodes to keep from it, then call RemoveUnkeptNodes.
 */
#include "upgrade/changepicker.h"

#include "framework/docutils.h"
#include "upgrade/extractconvert.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCaption
{
    QString name;
    // Ends in a colon and a blank for a leaf, whose value follows directly, and in a bare colon
    // for a compound.
    QString caption;
};

// Keeps the order of captions, so an index found in the result is also valid in the table it came
// from. AppendNodeCaption relies on this.
QStringList Names(const QList<TCaption> &captions)
{
    QStringList names;
    for (const TCaption &c : captions)
        names << c.name;
    return names;
}

// Elements shown as one "caption: value" entry. The order of rows does not affect the output,
// which follows the document.
const QList<TCaption> &LeafCaptions()
{
    static const QList<TCaption> captions{
        {u"Ajtó"_s, u"Ajtó: "_s},
        {u"AnyjaNeve"_s, u"Anyja neve: "_s},
        {u"ÁtalakulásDátuma"_s, u"Átalakulás dátuma: "_s},
        {u"BefejezésIdeje"_s, u"Befejezés ideje: "_s},
        {u"BíróságNeve"_s, u"Bíróság neve: "_s},
        {u"Cégforma"_s, u"Cégforma: "_s},
        {u"Cégjegyzékszám"_s, u"Cégjegyzékszám: "_s},
        {u"CsatlakozásIdőpontja"_s, u"Csatlakozás időpontja: "_s},
        {u"Darab"_s, u"Darab: "_s},
        {u"NemEgyszerűsített"_s, u"Nem egyszerűsített: "_s},
        {u"ElektronikusKézbesítésiCím"_s, u"Elektronikus kézbesítési cím: "_s},
        {u"ElhatározásDátuma"_s, u"Elhatározás dátuma: "_s},
        {u"Elnevezése"_s, u"Elnevezése: "_s},
        {u"Email"_s, u"Email: "_s},
        {u"E-mail"_s, u"E-mail: "_s},
        {u"EUID"_s, u"Európai Egyedi Azonosító: "_s},
        {u"Épület"_s, u"Épület: "_s},
        {u"ÉrvényességKezdete"_s, u"Érvényesség kezdete: "_s},
        {u"ÉrvényességVége"_s, u"Érvényesség vége: "_s},
        {u"FelelősségKorlátozása"_s, u"Felelősség korlátozása: "_s},
        {u"Fennmarad"_s, u"Fennmarad: "_s},
        {u"Fokozat"_s, u"Fokozat: "_s},
        {u"Forma"_s, u"Forma: "_s},
        {u"Hely"_s, u"Helységnév: "_s},
        {u"Honlap"_s, u"Honlap: "_s},
        {u"Hsz"_s, u"Házszám: "_s},
        {u"IlletékességKiterjesztése"_s, u"Illetékesség kiterjesztése: "_s},
        {u"Irsz"_s, u"Irányítószám: "_s},
        {u"Jelleg"_s, u"Közterület jellege: "_s},
        {u"JelzőSzám"_s, u"Jelzőszám: "_s},
        {u"KépviseletMódja"_s, u"Képviselet módja: "_s},
        {u"Ker"_s, u"Kerület: "_s},
        {u"Kezdete"_s, u"Kezdete: "_s},
        {u"Korlátozás"_s, u"Korlátozás: "_s},
        {u"KözzétételMódja"_s, u"Közzététel módja: "_s},
        {u"KülföldiNyilvántartásiSzám"_s, u"Külföldi nyilvántartási szám: "_s},
        {u"KülföldiNyilvántartóHatóságNeve"_s, u"Külföldi nyilvántartó hatóság neve: "_s},
        {u"Lépcsőház"_s, u"Lépcsőház: "_s},
        {u"MásikAláíróNeve"_s, u"Másik aláíró neve: "_s},
        {u"MeghatározóAláíró"_s, u"Meghatározó aláíró: "_s},
        {u"Megnevezés"_s, u"Megnevezés: "_s},
        {u"MegszerzésDátuma"_s, u"Megszerzés dátuma: "_s},
        {u"Minőség"_s, u"Minőség: "_s},
        {u"MunkavállalóKüldött"_s, u"Munkavállaló küldött: "_s},
        {u"Név"_s, u"Név: "_s},
        {u"Névérték"_s, u"Névérték: "_s},
        {u"NyilvántartásiSzám"_s, u"Nyilvántartási szám: "_s},
        {u"OkiratDátuma"_s, u"Okirat dátuma: "_s},
        {u"Ország"_s, u"Ország: "_s},
        {u"Összeg"_s, u"Összeg: "_s},
        {u"ÖsszetettCím"_s, u"Cím: "_s},
        {u"Pénznem"_s, u"Pénznem: "_s},
        {u"Részvényfajta"_s, u"Részvényfajta: "_s},
        {u"Részvényosztály"_s, u"Részvényosztály: "_s},
        {u"Sorozatszám"_s, u"Sorozatszám: "_s},
        {u"Száma"_s, u"Száma: "_s},
        {u"Számjel"_s, u"Számjel: "_s},
        {u"SzavazatiJogMértéke"_s, u"Szavazati jog mértéke: "_s},
        {u"SzavazatiJogTerjedelme"_s, u"Szavazati jog terjedelme: "_s},
        {u"Szint"_s, u"Emelet: "_s},
        {u"Szövegesen"_s, u"Szövegesen: "_s},
        {u"Terület"_s, u"Közterület neve: "_s},
        {u"Típus"_s, u"Típus: "_s},
        {u"Tisztségviselő"_s, u"Tisztségviselő: "_s},
        {u"TörlésDátuma"_s, u"Törlés dátuma: "_s},
        {u"VáltozásIdőpontja"_s, u"Változás időpontja: "_s},
        {u"Vége"_s, u"Vége: "_s},
        {u"VégelszámolásKezdete"_s, u"Végelszámolás kezdete: "_s},
        {u"VégelszámolásVége"_s, u"Végelszámolás vége: "_s},
        {u"VezetőTisztségviselő"_s, u"Vezető tisztségviselő: "_s},
    };
    return captions;
}

// Elements shown as a heading with their children's entries after it. No name stands in both
// tables; one added to both would be shown as a leaf while IsCompoundElement still answered true.
const QList<TCaption> &CompoundCaptions()
{
    static const QList<TCaption> captions{
        {u"CégAzonosító"_s, u"Cégazonosító:"_s},
        {u"Cégmutató"_s, u"Cég adatai:"_s},
        {u"HatóságiEngedély"_s, u"Hatósági engedély:"_s},
        {u"Jogviszony"_s, u"Jogviszony:"_s},
        {u"KépviselőAdatai"_s, u"Képviselő adatai:"_s},
        {u"KézbesítésiMegbízott"_s, u"Kézbesítési megbízott:"_s},
        {u"KiskorúKépviselője"_s, u"Kiskorú képviselője:"_s},
        {u"Kötvény"_s, u"Kötvény:"_s},
        {u"KözjegyzőTagokAdatai"_s, u"Közjegyző tagok adatai:"_s},
        {u"KülföldiLakóhely"_s, u"Lakcím:"_s},
        {u"Lakóhely"_s, u"Lakcím:"_s},
        {u"NyilvántartóHatóság"_s, u"Nyilvántartó hatóság:"_s},
        {u"Részvény"_s, u"Részvény:"_s},
        {u"Személymutató"_s, u"Személy adatai:"_s},
        {u"SzolgálatiHely"_s, u"Szolgálati hely:"_s},
        {u"TagoltCím"_s, u"Cím:"_s},
        {u"TermészetesSzemély"_s, u"Személy:"_s},
        {u"Zálogjogosult"_s, u"Zálogjogosult:"_s},
        {u"Zálogkötelezett"_s, u"Zálogkötelezett:"_s},
        {u"Tisztség"_s, u"Tisztség:"_s},
    };
    return captions;
}

} // namespace

// Every text below node, in document order: what a leaf shows even when it holds elements.
QString DescendantText(const xml::Node &node)
{
    QString text;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        // Pieces are joined with nothing between them: child elements holding "12" and "34" give
        // "1234".
        if (child.isTextNode())
            text += child.nodeValue();
        else if (child.isElement())
            text += DescendantText(child);
    }
    return text;
}

// Searches the leaf table first, then the compound one, and compares names exactly.
QString ElementCaption(const QString &name)
{
    const auto find = [&name](const QList<TCaption> &captions) -> QString {
        for (const TCaption &c : captions)
            if (c.name == name) {
                // Leaf captions end in a blank, so without trimming the colon would not be the
                // last character and would stay: "Irányítószám: " becomes "Irányítószám".
                QString caption = c.caption.trimmed();
                if (caption.endsWith(u':'))
                    caption.chop(1);
                return caption;
            }
        return {};
    };
    // An empty result doubles as "not found", so a table caption needs some text before its colon.
    const QString leaf = find(LeafCaptions());
    return leaf.isEmpty() ? find(CompoundCaptions()) : leaf;
}

bool IsCompoundElement(const QString &name)
{
    static const QStringList compounds = Names(CompoundCaptions());
    return compounds.contains(name);
}

void AppendNodeCaption(const xml::Node &node, QStringList &entries)
{
    // Text directly inside a compound is skipped here and gets no entry.
    if (!node.isElement())
        return;
    static const QStringList leaves = Names(LeafCaptions());
    static const QStringList compounds = Names(CompoundCaptions());
    const QString name = node.nodeName();
    // An element in neither table adds nothing, and its children are not visited either, so a
    // known element below an unknown one stays out of the caption.
    if (const int leaf = IndexOfString(name, leaves); leaf >= 0) {
        // A leaf is not descended into for captions; elements inside it only contribute their
        // text.
        entries << LeafCaptions()[leaf].caption + DescendantText(node);
    } else if (const int compound = IndexOfString(name, compounds); compound >= 0) {
        entries << CompoundCaptions()[compound].caption;
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            AppendNodeCaption(child, entries);
    }
}

// For example, a TagoltCím with Irsz "1011" and Hely "Budapest" gives "Cím:  Irányítószám: 1011
// Helységnév: Budapest".
QString BuildItemCaption(const xml::Node &item)
{
    QStringList entries;
    for (xml::Node child = item.firstChild(); child; child = child.nextSibling())
        AppendNodeCaption(child, entries);
    // Trimming drops the blank that an empty last leaf leaves after its colon.
    return entries.join(u"  "_s).trimmed();
}

QList<TPickerGroup> BuildPickerTree(const xml::Node &requestElement)
{
    // Both groups are present in the result even when the request has no element for them; their
    // sections are then empty.
    QList<TPickerGroup> groups{{u"Általános adatok"_s, {}}, {u"Cégformától függő adatok"_s, {}}};
    for (int g = 0; g < groups.size(); ++g) {
        // The first child element is the data sheet, so group 0 is read from element 1 and group 1
        // from element 2. value() yields a null node instead of failing when there are fewer.
        const xml::Node group = ChildElements(requestElement).value(g + 1);
        for (const xml::Node &section : ChildElements(group)) {
            TPickerSection s;
            const QString number = FetchAttribute(section, u"rovat"_s);
            // A rovat of "23" and a fejléc of "A részvényesek adatai" give "23. A részvényesek
            // adatai".
            s.caption = number + u". "_s + FetchAttribute(section, u"fejléc"_s);
            for (const xml::Node &item : ChildElements(section)) {
                const QString itemNumber = FetchAttribute(item, u"sorszám"_s);
                s.items << TPickerItem{u"/"_s + itemNumber + u". "_s + BuildItemCaption(item),
                                       item};
            }
            groups[g].sections << s;
        }
    }
    return groups;
}

// Edits the request in place. An empty keep empties both groups.
void RemoveUnkeptNodes(const xml::Node &requestElement, const QSet<xml::Node> &keep)
{
    // Starts after the data sheet, which is therefore never filtered.
    for (xml::Node group = requestElement.child(1); group; group = group.nextSibling())
        RemoveChildrenWhere(group, [&keep](const xml::Node &section) {
            // Items must go before the check below, which looks at what is left. Text between
            // items is not in keep and goes too; otherwise it would hold an emptied section in
            // place.
            RemoveChildrenWhere(section,
                                [&keep](const xml::Node &item) { return !keep.contains(item); });
            return !section.hasChildNodes();
        });
}
