#include "upgrade/changerequestfit.h"

#include "upgrade/changepicker.h"
#include "upgrade/extractconvert.h"
#include "upgrade/upgradedoccommon.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- what the change request holds ------------------------------------------------------------

const QHash<QString, QStringList> &FirmDependentSectionsByForm()
{
    static const QStringList rt{u"ÁtváltoztathatóKötvények"_s,
                                u"JegyzésiJogotBiztosítóKötvények"_s};
    static const QHash<QString, QStringList> forms{
        {u"01"_s, {u"VállalatTípusa"_s, u"VállalatIrányításiForma"_s}},
        {u"02"_s, {}},
        {u"03"_s, {u"KözkeresetiTársaságTagjai"_s}},
        {u"06"_s, {u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s}},
        {u"07"_s, {u"EgyesülésTagjai"_s}},
        {u"08"_s, {u"KözösVállalatTagjai"_s}},
        {u"09"_s,
         {u"KftTagokAdatai"_s, u"ÜzletrészenJelzálog"_s,
          u"KftKözösTulajdonúÜzletrészTulajdonosai"_s, u"ÜzletrészenAlzálog"_s}},
        {u"10/Z"_s,
         QStringList{u"RészvényesekAdatai"_s, u"Részvényátruházás"_s, u"NévreSzólóRészvények"_s} +
             rt + QStringList{u"ÜgyvezetésTípusa"_s, u"RészvényekSzámaNévértéke"_s}},
        {u"10/Ny"_s, QStringList{u"BemutatóraSzólóRészvények"_s, u"NévreSzólóRészvények"_s} + rt +
                         QStringList{u"HirdetményekKözzététele"_s, u"ÜgyvezetésTípusa"_s,
                                     u"RészvényekSzámaNévértéke"_s}},
        {u"11"_s, {u"Cégtulajdonos"_s}},
        {u"12"_s,
         {u"KülföldiVállalkozásAdatai"_s, u"KülföldiVállalkozástNyilvántartóHatóság"_s,
          u"KülföldiVállalkozásKépviselője"_s}},
        {u"13"_s, {}},
        {u"14"_s, {}},
        {u"15"_s, {}},
        {u"16"_s,
         {u"VízgazdálkodásiTársulatTípusa"_s,
          u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai"_s}},
        {u"17"_s,
         {u"KülföldiVállalkozásFióktelepeAdatai"_s,
          u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság"_s,
          u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s}},
        {u"18"_s,
         {u"VégrehajtóIrodaTagjai"_s, u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s}},
        {u"19"_s, {u"EuGazdaságiEgyesülésTagjai"_s}},
        {u"20"_s,
         {u"EuRtRészvényesekAdatai"_s, u"EuRtRészvény"_s, u"EuRtÁtváltoztathatóKötvény"_s,
          u"EuRtJegyzésiKötvény"_s, u"EuRtHirdetményekKözzététele"_s, u"EuRtÜgyvezetésTípusa"_s,
          u"RészvényÁtruházás"_s}},
        {u"21"_s, {u"KözjegyzőiIrodaTagjai"_s}},
        {u"22"_s,
         {u"KülföldiSzékhelyűEuGazdaságiEgyesülés"_s,
          u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s}},
        {u"23"_s, {u"EuSzövÜgyvezetésTípusa"_s}},
    };
    return forms;
}

// The child elements an element of the request may hold, each at most once, whichever section it
// stands in: a person's, a firm's, a share's (and a bond's) and an address's.
const QHash<QString, QStringList> &ElementShapes()
{
    static const QStringList address{u"Ország"_s,    u"Irsz"_s,   u"Hely"_s, u"Ker"_s,
                                     u"Terület"_s,   u"Jelleg"_s, u"Hsz"_s,  u"Épület"_s,
                                     u"Lépcsőház"_s, u"Szint"_s,  u"Ajtó"_s};
    static const QHash<QString, QStringList> shapes{
        {u"TermészetesSzemély"_s,
         {u"Személymutató"_s, u"AláíróTanúsítvány"_s, u"KézbesítésiMegbízott"_s,
          u"KiskorúKépviselője"_s}},
        {u"Személymutató"_s,
         {u"Név"_s, u"SzületésiIdő"_s, u"AnyjaNeve"_s, u"AdóazonosítóJel"_s,
          u"KülföldiAdóazonosítóJel"_s, u"Ország"_s, u"NincsAdóazonosítóJel"_s, u"Lakóhely"_s,
          u"KülföldiLakóhely"_s}},
        {u"Lakóhely"_s, {u"TagoltCím"_s}},
        {u"KülföldiLakóhely"_s, {u"TagoltCím"_s}},
        {u"Cégmutató"_s, {u"CégAzonosító"_s, u"KézbesítésiMegbízott"_s}},
        {u"CégAzonosító"_s,
         {u"Cégjegyzékszám"_s, u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
          u"KülföldiNyilvántartóHatóságNeve"_s, u"EUID"_s, u"NincsEUID"_s, u"Név"_s, u"TagoltCím"_s,
          u"Adószám"_s, u"KülföldiAdószám"_s, u"Ország"_s, u"NincsAdószám"_s}},
        {u"Részvény"_s, {u"Darab"_s, u"Névérték"_s, u"Pénznem"_s, u"Szövegesen"_s}},
        {u"Kötvény"_s, {u"Darab"_s, u"Névérték"_s, u"Pénznem"_s, u"Szövegesen"_s}},
        {u"RészvényAdatok"_s,
         {u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Darab"_s, u"Névérték"_s,
          u"Pénznem"_s, u"Szövegesen"_s, u"Név"_s}},
        {u"TagoltCím"_s, address},
        {u"Zálogkötelezett"_s,
         {u"CégjegyzékAlrovatszám"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s}},
        {u"Zálogjogosult"_s,
         {u"ZálogjogosultVagyBizományos"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s}},
    };
    return shapes;
}

// A pledge's commission agent ("Bizományos"), which the conversion leaves among the pledgor's
// data: the request holds a person or a firm of it as the pledgee's, marked as the commission
// agent, when the item names no pledgee of its own. Whatever else it holds stays for the fitting.
void PlaceCommissionAgent(const xml::Node &item)
{
    const xml::Node pledgor = TestChild(item, u"Zálogkötelezett"_s);
    if (TestChild(item, u"Zálogjogosult"_s))
        return;
    // The first agent that names a person or a firm; an agent given as bare text has no place.
    xml::Node agent;
    xml::Node party;
    for (const xml::Node &candidate : ChildElements(pledgor, u"Bizományos"_s)) {
        for (const xml::Node &child : ChildElements(candidate))
            if (child.localName() == u"TermészetesSzemély"_s ||
                child.localName() == u"Cégmutató"_s) {
                party = child;
                break;
            }
        if (party) {
            agent = candidate;
            break;
        }
    }
    if (!party)
        return;
    const xml::Node pledgee =
        InsertNewElement(item, xml::Node(item).indexOf(pledgor) + 1, u"Zálogjogosult"_s);
    AppendNewElement(pledgee, u"ZálogjogosultVagyBizományos"_s)
        .setText(u"zálogjogosulti bizományos"_s);
    MoveNodeInto(party, pledgee, 1);
    if (ChildElements(agent).isEmpty() && DescendantText(agent).trimmed().isEmpty())
        xml::Node(pledgor).removeChild(agent);
}

// The items of these sections hold one address: the first one stays.
const QHash<QString, QStringList> &ItemShapes()
{
    static const QStringList addressItem{u"TagoltCím"_s, u"VáltozásIdőpontja"_s};
    static const QHash<QString, QStringList> shapes{
        {u"CégSzékhelye"_s, addressItem},
        {u"CégTelephelye"_s, addressItem},
        {u"CégFióktelepe"_s, addressItem},
        {u"KözpontiÜgyintézésHelye"_s, addressItem},
    };
    return shapes;
}

// ---- the fitting ------------------------------------------------------------------------------

// The text an element holds itself, beside its elements.
QString OwnText(const xml::Node &node)
{
    QString text;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isTextNode())
            text += child.nodeValue();
    return text.simplified();
}

// Appends "caption: value" for a leaf and "caption:" (with its own text, if any) for an element
// holding others, then its elements' entries: the picker's captions, or the element's own name
// where the picker shows none.
void AppendDescription(const xml::Node &node, QStringList &entries)
{
    if (node.isTextNode()) {
        entries << node.nodeValue().simplified();
        return;
    }
    if (!node.isElement())
        return;
    const QString caption = LeftOutCaption(node.localName());
    const QString own = OwnText(node);
    entries << (own.isEmpty() ? caption + u":"_s : caption + u": "_s + own);
    for (const xml::Node &child : ChildElements(node))
        AppendDescription(child, entries);
}

// A dropped element (or text) as the lawyer reads it: caption and value pairs, in the order the
// element holds them.
QString Describe(const xml::Node &node)
{
    QStringList entries;
    AppendDescription(node, entries);
    return entries.join(u"  "_s).trimmed();
}

// Whether the request holds elements, not text, where node stands: an item, an element of a
// known shape, a compound the picker shows, and any element that holds elements.
bool HoldsStructure(const xml::Node &node, const xml::Node &item)
{
    return node == item || ElementShapes().contains(node.localName()) ||
           IsCompoundElement(node.localName()) || !ChildElements(node).isEmpty();
}

// The caption of the element something was left out of ("Személy adatai"), as the picker heads
// it, or its name when the picker shows no caption for it.
QString Context(const xml::Node &parent)
{
    QStringList entries;
    const xml::Node bare = parent.clone(false);
    AppendNodeCaption(bare, entries);
    QString caption = entries.value(0);
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.isEmpty() ? LeftOutCaption(parent.localName()) : caption;
}

class TFitter
{
public:
    explicit TFitter(const QList<TConversionDropRecorder::TDrop> &droppedByConversion)
        : FDroppedByConversion(droppedByConversion)
    {}

    QList<TLeftOut> leftOut;

    void FitGroup(const xml::Node &group, const QStringList *sections)
    {
        if (!group)
            return;
        RemoveChildrenWhere(group, [&](const xml::Node &section) {
            if (!section.isElement())
                return false;
            if (sections && !sections->contains(section.localName())) {
                const int items = int(ChildElements(section).size());
                leftOut << TLeftOut{
                    SectionCaption(section), {}, u"a rovat egésze (%1 alrovat)"_s.arg(items), {}};
                return true;
            }
            FitSection(section);
            return false;
        });
    }

private:
    const QList<TConversionDropRecorder::TDrop> &FDroppedByConversion;

    void ListDroppedByConversion(const xml::Node &item)
    {
        for (const TConversionDropRecorder::TDrop &drop : FDroppedByConversion) {
            if (drop.item != item)
                continue;
            QString what = Describe(drop.dropped);
            if (drop.parent != item)
                what += u" ("_s + Context(drop.parent) + u")"_s;
            if (!drop.reason.isEmpty())
                what += u" – "_s + drop.reason;
            leftOut << TLeftOut{SectionCaption(item.parent()), {}, what, item};
        }
    }

    void FitSection(const xml::Node &section)
    {
        const QStringList *itemShape = nullptr;
        if (auto it = ItemShapes().constFind(section.localName()); it != ItemShapes().cend())
            itemShape = &it.value();
        const bool pledges = section.localName() == u"ÜzletrészenJelzálog"_s;
        for (const xml::Node &item : ChildElements(section)) {
            if (pledges)
                PlaceCommissionAgent(item);
            if (itemShape)
                Fit(item, *itemShape, item, false);
            FitBelow(item, item);
            FitText(item, item);
            // What the conversion dropped stood after what it kept.
            ListDroppedByConversion(item);
        }
        // Text among the items has no item to stand in.
        RemoveChildrenWhere(section, [&](const xml::Node &child) {
            if (!child.isTextNode())
                return false;
            const QString text = child.nodeValue().simplified();
            if (text.isEmpty())
                return false;
            leftOut << TLeftOut{SectionCaption(section), {}, text, {}};
            return true;
        });
    }

    // Text where the request holds elements has no field to show it: it is left out and listed,
    // and an element that holds nothing but such text goes with it.
    void FitText(const xml::Node &node, const xml::Node &item)
    {
        for (const xml::Node &child : ChildElements(node))
            FitText(child, item);
        if (!HoldsStructure(node, item) || OwnText(node).isEmpty())
            return;
        const xml::Node parent = node.parent();
        const QString context =
            node == item || parent == item ? QString() : u" ("_s + Context(parent) + u")"_s;
        if (node != item && ChildElements(node).isEmpty()) {
            leftOut << TLeftOut{SectionCaption(item.parent()), {}, Describe(node) + context, item};
            xml::Node(node.parent()).removeChild(node);
            return;
        }
        QString what =
            node == item ? OwnText(node) : Context(node) + u": "_s + OwnText(node) + context;
        leftOut << TLeftOut{SectionCaption(item.parent()), {}, what, item};
        RemoveChildrenWhere(node, [](const xml::Node &child) { return child.isTextNode(); });
    }

    void FitBelow(const xml::Node &node, const xml::Node &item)
    {
        for (const xml::Node &child : ChildElements(node)) {
            const auto shape = ElementShapes().constFind(child.localName());
            if (shape != ElementShapes().cend())
                Fit(child, shape.value(), item, true);
            FitBelow(child, item);
        }
    }

    // Keeps of node's child elements those that shape names, the first of each name.
    void Fit(const xml::Node &node, const QStringList &shape, const xml::Node &item,
             bool withContext)
    {
        QSet<QString> seen;
        RemoveChildrenWhere(node, [&](const xml::Node &child) {
            if (!child.isElement())
                return false;
            const QString name = child.localName();
            if (shape.contains(name) && !seen.contains(name)) {
                seen.insert(name);
                return false;
            }
            QString what = Describe(child);
            if (withContext)
                what += u" ("_s + Context(node) + u")"_s;
            leftOut << TLeftOut{SectionCaption(item.parent()), {}, what, item};
            return true;
        });
    }
};

} // namespace

const QStringList *ChangeRequestFirmDependentSections(const QString &formCode)
{
    const auto it = FirmDependentSectionsByForm().constFind(formCode);
    return it == FirmDependentSectionsByForm().cend() ? nullptr : &it.value();
}

const QStringList &ChangeRequestGeneralSections()
{
    static const QStringList sections{
        u"Cégnév"_s,
        u"CégRövidNeve"_s,
        u"CégIdegenNeve"_s,
        u"CégSzékhelye"_s,
        u"CégTelephelye"_s,
        u"CégFióktelepe"_s,
        u"AlapítóOkiratKelte"_s,
        u"MűködésBefejezése"_s,
        u"JegyzettTőke"_s,
        u"KépviseletreJogosultak"_s,
        u"Könyvvizsgálók"_s,
        u"FelügyelőbizottságiTagok"_s,
        u"Jogelőd"_s,
        u"KamaraiTagság"_s,
        u"Jogutód"_s,
        u"JogutódNélküliMegszűnés"_s,
        u"Végelszámolás"_s,
        u"ElektronikusElérhetőség"_s,
        u"VállalatcsoportiTagság"_s,
        u"VállalatcsoportCégei"_s,
        u"KözhasznúságiFokozat"_s,
        u"KözpontiÜgyintézésHelye"_s,
        u"ÖsszevontBeszámolóAdatai"_s,
        u"ÖsszevontBeszámolóCégei"_s,
        u"Mérlegfordulónap"_s,
        u"TulajdonosiJoggyakorló"_s,
        u"CégiratokFordítása"_s,
        u"TőkeegyesítőJogelőd"_s,
        u"TőkeegyesítőJogutód"_s,
    };
    return sections;
}

QList<TLeftOut> FitToChangeRequest(const xml::Node &requestElement,
                                   const QList<TConversionDropRecorder::TDrop> &droppedByConversion)
{
    TFitter fitter(droppedByConversion);
    fitter.FitGroup(TestChild(requestElement, u"ÁltalánosAdatok"_s),
                    &ChangeRequestGeneralSections());
    fitter.FitGroup(
        TestChild(requestElement, u"CégformátólFüggőAdatok"_s),
        ChangeRequestFirmDependentSections(requestElement.attributeValue(u"Cégforma"_s)));
    // The captions are those the picker shows, of the items as they now stand.
    for (TLeftOut &entry : fitter.leftOut)
        if (entry.itemNode)
            entry.item = ItemCaption(entry.itemNode);
    return fitter.leftOut;
}

QList<TLeftOut> LeftOutOfKeptItems(const QList<TLeftOut> &leftOut, const xml::Node &requestElement)
{
    QList<TLeftOut> kept;
    for (const TLeftOut &entry : leftOut) {
        if (!entry.itemNode) {
            kept << entry;
            continue;
        }
        xml::Node ancestor = entry.itemNode.parent();
        while (ancestor && ancestor != requestElement)
            ancestor = ancestor.parent();
        if (ancestor)
            kept << entry;
    }
    return kept;
}

QStringList LeftOutLines(const QList<TLeftOut> &leftOut, int maxItemCaption)
{
    QStringList lines;
    for (const TLeftOut &entry : leftOut) {
        QString where = entry.section;
        if (!entry.item.isEmpty()) {
            QString item = entry.item;
            if (item.size() > maxItemCaption)
                item = item.left(maxItemCaption).trimmed() + u"…"_s;
            where += u", "_s + item;
        }
        lines << where + u": "_s + entry.what;
    }
    return lines;
}

QString LeftOutCaption(const QString &elementName)
{
    if (QString caption = ElementCaption(elementName); !caption.isEmpty())
        return caption;
    // A new word starts where a capital follows a small letter; a word of a capital and small
    // letters is written small after the first, a word in capitals (EUID) stays.
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < elementName.size(); ++i) {
        const QChar c = elementName.at(i);
        if (i > 0 && c.isUpper() && elementName.at(i - 1).isLower()) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (qsizetype i = 1; i < words.size(); ++i) {
        QString &w = words[i];
        const bool capitalised = w.size() > 1 && w.at(1).isLower();
        if (capitalised)
            w[0] = w.at(0).toLower();
    }
    return words.join(u' ');
}

QString SectionCaption(const xml::Node &section)
{
    return section.attributeValue(u"rovat"_s) + u". "_s + section.attributeValue(u"fejléc"_s);
}

QString ItemCaption(const xml::Node &item)
{
    return u"/"_s + item.attributeValue(u"sorszám"_s) + u". "_s + BuildItemCaption(item);
}
