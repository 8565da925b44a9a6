// The section rules of the extract conversion: which sections a change request takes over, which
// data elements their items keep and how some of them are reshaped.

#include "framework/docutils.h"
#include "upgrade/extractconvert.h"
#include "upgrade/upgradedoccommon.h"

#include <QHash>

#include <algorithm>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a section needs beyond the filter. TreatBeforeFilter and TreatAfterFilter switch on it, and
// both pass over a value they have no case for, so a new value does nothing until one of them
// handles it.
enum class TTreatment {
    None,
    Address,
    Amount,
    RepresentationMode,
    Representatives,
    EmployeeDelegate,
    Predecessor,
    Successor,
    WindingUp,
    EmailRename,
    MonthRename,
    OwnerRightsHolder,
    LanguageRename,
    TypeName,
    JointRepresentative,
    VotingShare,
    Pledge,
    ShareElements,
    ShareSeries,
    Owner,
    ForeignCompanyForm,
    AuthorityAddress,
    RepresentativeFirmAddress,
    BailiffMember,
    NotaryMember,
};

struct TSectionRule
{
    TSectionRule(QString aName, QStringList aKept, TTreatment aTreatment = TTreatment::None,
                 QString aNewName = {}, bool aFilter = true)
        : name(std::move(aName))
        , kept(std::move(aKept))
        , treatment(aTreatment)
        , newName(std::move(aNewName))
        , filter(aFilter)
    {}
    QString name;
    // Names as they stand between the two treatments: after the renames of TreatBeforeFilter and
    // before those of TreatAfterFilter. "MunkavállalóKüldött" is listed because the rename from
    // "MunkavállalóiKüldött" has run by then, while a predecessor's "Név" becomes
    // "JogelődElnevezése" only later.
    QStringList kept; // the item children kept; unused without a filter
    TTreatment treatment;
    QString newName; // the type name's new name
    // False for "KépviseletMódja" alone: its treatment reads "Meghatározás" from the items, which
    // a filter with an empty list would have removed, and drops the items not in force itself.
    bool filter;
};

const QString kÖsszetettCím = u"ÖsszetettCím"_s;
const QString kVáltozásIdőpontja = u"VáltozásIdőpontja"_s;
const QString kZálogjogosult = u"Zálogjogosult"_s;
const QString kUnknownSection = u"Konverziós hiba: nem törlődött egy ismeretlen csomópont"_s;

// Uses the constants defined above. Objects at namespace scope in one source file are initialized
// in the order of their definitions, so those must stay ahead of this list.
const QStringList kAddress{u"TagoltCím"_s, kÖsszetettCím, kVáltozásIdőpontja};
const QStringList kMergerParty{u"TőkeegyesítőJogutódlásTípus"_s,
                               u"Cégjegyzékszám"_s,
                               u"EUID"_s,
                               u"KülföldiNyilvántartásiSzám"_s,
                               u"KülföldiNyilvántartóHatóságNeve"_s,
                               u"TársaságElnevezése"_s,
                               u"TagoltCím"_s,
                               u"TársaságiForma"_s,
                               u"ÁtalakulásDátuma"_s};

// A section without a row here is removed from the group. The conversion follows the order of the
// sections in the extract, not that of the rows; a row is found by its name.
const QList<TSectionRule> &GeneralRules()
{
    using T = TTreatment;
    static const QList<TSectionRule> rules{
        {u"Cégnév"_s, {u"Név"_s, kVáltozásIdőpontja}},
        {u"CégRövidNeve"_s, {u"Név"_s, kVáltozásIdőpontja}},
        {u"CégIdegenNeve"_s, {u"Név"_s, u"Nyelv"_s, kVáltozásIdőpontja}},
        {u"CégSzékhelye"_s, kAddress, T::Address},
        {u"CégTelephelye"_s, kAddress, T::Address},
        {u"CégFióktelepe"_s, kAddress, T::Address},
        {u"AlapítóOkiratKelte"_s, {u"OkiratDátuma"_s}},
        {u"MűködésBefejezése"_s, {u"BefejezésIdeje"_s}},
        {u"JegyzettTőke"_s, {u"Összeg"_s, u"Pénznem"_s}, T::Amount},
        {u"KépviseletMódja"_s, {}, T::RepresentationMode, {}, false},
        {u"KépviseletreJogosultak"_s,
         {u"KépviseletMódja"_s, u"Tisztség"_s, u"MeghatározóAláíró"_s, u"MásikAláíróNeve"_s,
          u"TermészetesSzemély"_s, u"Cégmutató"_s, u"Jogviszony"_s, kVáltozásIdőpontja},
         T::Representatives},
        {u"Könyvvizsgálók"_s,
         {u"TermészetesSzemély"_s, u"Cégmutató"_s, u"Jogviszony"_s, kVáltozásIdőpontja}},
        {u"FelügyelőbizottságiTagok"_s,
         {u"Cégmutató"_s, u"TermészetesSzemély"_s, u"MunkavállalóKüldött"_s, u"Jogviszony"_s,
          kVáltozásIdőpontja},
         T::EmployeeDelegate},
        {u"Jogelőd"_s,
         {u"Cégjegyzékszám"_s, u"EUID"_s, u"Név"_s, u"TagoltCím"_s,
          u"JogutódlásMeghatározottIdőpontja"_s, u"JogutódlásMódja"_s},
         T::Predecessor},
        {u"KamaraiTagság"_s, {u"Név"_s, u"Számjel"_s}},
        {u"Jogutód"_s,
         {u"Cégjegyzékszám"_s, u"EUID"_s, u"Név"_s, u"TagoltCím"_s, u"JogutódlásDátuma"_s,
          u"JogutódlásMódja"_s},
         T::Successor},
        {u"JogutódNélküliMegszűnés"_s, {u"ElhatározásDátuma"_s}},
        {u"Végelszámolás"_s,
         {u"VégelszámolásKezdete"_s, u"VégelszámolásVége"_s, u"NemEgyszerűsített"_s,
          u"Fennmarad"_s},
         T::WindingUp},
        {u"ElektronikusElérhetőség"_s,
         {u"ElektronikusKézbesítésiCím"_s, u"Honlap"_s, u"KözvetlenKözleményAHonlapon"_s,
          u"Email"_s, u"E-mail"_s, kVáltozásIdőpontja},
         T::EmailRename},
        {u"VállalatcsoportiTagság"_s, {u"Minőség"_s, kVáltozásIdőpontja}},
        {u"VállalatcsoportCégei"_s, {u"Cégmutató"_s, kVáltozásIdőpontja}},
        {u"KözhasznúságiFokozat"_s, {u"MegszerzésDátuma"_s, u"TörlésDátuma"_s}},
        {u"KözpontiÜgyintézésHelye"_s, kAddress, T::Address},
        {u"ÖsszevontBeszámolóAdatai"_s,
         {u"Anyavállalat"_s, u"Leányvállalat"_s, kVáltozásIdőpontja}},
        {u"ÖsszevontBeszámolóCégei"_s, {u"Cégmutató"_s, kVáltozásIdőpontja}},
        {u"Mérlegfordulónap"_s,
         {u"MérlegfordulóHónap"_s, u"MérlegfordulónapNap"_s, kVáltozásIdőpontja},
         T::MonthRename},
        {u"TulajdonosiJoggyakorló"_s, {u"Cégmutató"_s, kVáltozásIdőpontja}, T::OwnerRightsHolder},
        {u"CégiratokFordítása"_s, {u"Nyelv"_s, kVáltozásIdőpontja}, T::LanguageRename},
        {u"TőkeegyesítőJogelőd"_s, kMergerParty},
        {u"TőkeegyesítőJogutód"_s, kMergerParty},
    };
    return rules;
}

const QList<std::pair<QString, QString>> &GeneralRenames()
{
    // The extract's name on the left, the request's on the right. The rules know only the
    // right-hand names, so these renames run before the name filter, which would otherwise remove
    // the sections.
    static const QList<std::pair<QString, QString>> renames{
        {u"KözhasznúságiFokozatAdatai"_s, u"KözhasznúságiFokozat"_s},
        {u"CégKözpontiÜgyintézésénekHelye"_s, u"KözpontiÜgyintézésHelye"_s},
        {u"ÉvesBeszámolóKészítéséreVonatkozóAdatok"_s, u"ÖsszevontBeszámolóAdatai"_s},
        {u"ÉvesBeszámolóKészítésébeBevontTöbbiCégAdatai"_s, u"ÖsszevontBeszámolóCégei"_s},
        {u"CégÜzletiÉvénekMérlegfordulóNapja"_s, u"Mérlegfordulónap"_s},
        {u"MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló"_s, u"TulajdonosiJoggyakorló"_s},
        {u"CégiratokNyelve"_s, u"CégiratokFordítása"_s},
    };
    return renames;
}

const QList<TSectionRule> &FirmDependentRules()
{
    using T = TTreatment;
    // Names and lists for the rows below; a change in a list reaches every row that uses it. They
    // are built at each call, but the table is filled from them only at the first.
    const QString person = u"TermészetesSzemély"_s;
    const QString firm = u"Cégmutató"_s;
    const QString legal = u"Jogviszony"_s;
    const QString trustee = u"BizalmiVagyonkezelő"_s;
    const QStringList members{person, firm, legal, kVáltozásIdőpontja, trustee};
    const QStringList association{u"CsatlakozásIdőpontja"_s,
                                  u"FelelősségKorlátozása"_s,
                                  person,
                                  firm,
                                  legal,
                                  kVáltozásIdőpontja,
                                  trustee};
    const QStringList shareholders{u"SzavazatiJogMértéke"_s, person, firm, kVáltozásIdőpontja,
                                   trustee};
    const QStringList shares{u"Részvény"_s, kVáltozásIdőpontja};
    const QStringList bonds{u"Kötvény"_s, kVáltozásIdőpontja};
    const QStringList notices{u"KözzétételMódja"_s, kVáltozásIdőpontja};
    const QStringList type{u"Típus"_s, kVáltozásIdőpontja};
    const QStringList foreign{firm, u"Cégforma"_s, u"NyilvántartóHatóság"_s, kVáltozásIdőpontja};
    const QStringList authority{u"Név"_s, u"TagoltCím"_s, kÖsszetettCím, kVáltozásIdőpontja};
    const QStringList representative{person, firm, legal, kVáltozásIdőpontja};
    static const QList<TSectionRule> rules{
        {u"VállalatTípusa"_s, type, T::TypeName, u"VállalatTípus"_s},
        {u"VállalatIrányításiForma"_s, {u"Forma"_s, kVáltozásIdőpontja}},
        {u"KözkeresetiTársaságTagjai"_s, members},
        {u"BetétiTársaságBeltagja"_s, members},
        {u"BetétiTársaságKültagja"_s, members},
        {u"EgyesülésTagjai"_s, association},
        {u"KözösVállalatTagjai"_s,
         {u"CsatlakozásIdőpontja"_s, u"FelelősségKorlátozása"_s, person, firm, kVáltozásIdőpontja}},
        {u"KftTagokAdatai"_s,
         {u"SzavazatiJogMértéke"_s, person, firm, u"KözösKépviselő"_s, legal, kVáltozásIdőpontja,
          trustee},
         T::JointRepresentative},
        {u"ÜzletrészenJelzálog"_s,
         {u"CégjegyzékAlrovatszám"_s, person, firm, kVáltozásIdőpontja, u"Bizományos"_s,
          u"Zálogjogosult"_s},
         T::Pledge},
        {u"RészvényesekAdatai"_s, shareholders, T::VotingShare},
        {u"Részvényátruházás"_s, {u"Korlátozás"_s, kVáltozásIdőpontja}},
        {u"BemutatóraSzólóRészvények"_s, shares, T::ShareElements},
        {u"NévreSzólóRészvények"_s, shares, T::ShareElements},
        {u"ÁtváltoztathatóKötvények"_s, bonds},
        {u"JegyzésiJogotBiztosítóKötvények"_s, bonds},
        {u"HirdetményekKözzététele"_s, notices},
        {u"ÜgyvezetésTípusa"_s, type, T::TypeName, u"RtÜgyvezetésTípusa"_s},
        {u"RészvényekSzámaNévértéke"_s, shares, T::ShareSeries},
        {u"Cégtulajdonos"_s, {person, kVáltozásIdőpontja}, T::Owner},
        {u"KülföldiVállalkozásAdatai"_s, foreign, T::ForeignCompanyForm},
        {u"KülföldiVállalkozástNyilvántartóHatóság"_s, authority, T::AuthorityAddress},
        {u"KülföldiVállalkozásKépviselője"_s, representative, T::RepresentativeFirmAddress},
        // Public-benefit data: no change request holds them, and the fitting to the change request
        // leaves them out where the lawyer is told so.
        {u"KözhasznúságiFokozat"_s, {u"MegszerzésDátuma"_s, u"TörlésDátuma"_s}},
        {u"KhtTagokAdatai"_s,
         {u"SzavazatiJogMértéke"_s, person, firm, legal, kVáltozásIdőpontja},
         T::VotingShare},
        {u"KhtFelelősSzervezet"_s, {firm, kVáltozásIdőpontja}},
        {u"VízgazdálkodásiTársulatTípusa"_s, type, T::TypeName, u"VízgazdálkodásiTársulatTípus"_s},
        {u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai"_s,
         {person, legal, kVáltozásIdőpontja}},
        {u"KülföldiVállalkozásFióktelepeAdatai"_s, foreign, T::ForeignCompanyForm},
        {u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság"_s, authority, T::AuthorityAddress},
        {u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s, representative,
         T::RepresentativeFirmAddress},
        {u"VégrehajtóIrodaTagjai"_s, {person, firm, kVáltozásIdőpontja, trustee}},
        {u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s,
         {u"Személymutató"_s, u"SzavazatiJogTerjedelme"_s, u"SzolgálatiHely"_s, legal,
          kVáltozásIdőpontja},
         T::BailiffMember},
        {u"EuGazdaságiEgyesülésTagjai"_s,
         {u"CsatlakozásIdőpontja"_s, u"FelelősségKorlátozása"_s, person, firm, kVáltozásIdőpontja,
          trustee}},
        {u"EuRtRészvényesekAdatai"_s, shareholders, T::VotingShare},
        {u"EuRtRészvény"_s, shares, T::ShareSeries},
        {u"EuRtÁtváltoztathatóKötvény"_s, bonds},
        {u"EuRtJegyzésiKötvény"_s, bonds},
        {u"EuRtHirdetményekKözzététele"_s, notices},
        // The data by a former seat belong to a registration: the section comes over with its
        // items, empty, for the fitting to leave it out and say so.
        {u"EuRtElőzőSzékhelySzerintiAdatok"_s, {}},
        {u"EuRtÜgyvezetésTípusa"_s, type, T::TypeName, u"RtÜgyvezetésTípusa"_s},
        {u"KözjegyzőiIrodaTagjai"_s,
         {person, u"KözjegyzőTagokAdatai"_s, kVáltozásIdőpontja, trustee},
         T::NotaryMember},
        {u"KülföldiSzékhelyűEuGazdaságiEgyesülés"_s, {firm, u"NyilvántartóHatóság"_s}},
        {u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s, representative,
         T::RepresentativeFirmAddress},
        {u"EuSzövÜgyvezetésTípusa"_s, type},
        {u"KftKözösTulajdonúÜzletrészTulajdonosai"_s, members},
    };
    return rules;
}

// Position n here is row n of the rules; ConvertGroup uses the index found in this list to pick
// the rule.
QStringList NamesOf(const QList<TSectionRule> &rules)
{
    QStringList names;
    for (const TSectionRule &rule : rules)
        names << rule.name;
    return names;
}

// The list is complete before a loop over it begins, so a treatment may insert, move or remove
// nodes of the section on the way.
QList<xml::Node> Items(const xml::Node &section)
{
    return ChildElements(section);
}

// Renames the first child named name of every item that has one.
void RenameInItems(const xml::Node &section, const QString &name, const QString &newName)
{
    for (const xml::Node &item : Items(section))
        RenameChild(item, name, newName);
}

// The items named "Alrovat" and their first child named name.
QList<std::pair<xml::Node, xml::Node>> ItemsWithChild(const xml::Node &section, const QString &name)
{
    // Pairs are gathered first and changed afterwards, so the caller may remove or rename the
    // child. An item without that child, or an element not named "Alrovat", yields no pair.
    QList<std::pair<xml::Node, xml::Node>> result;
    for (const xml::Node &item : Items(section))
        if (item.nodeName() == u"Alrovat"_s)
            if (const xml::Node child = TestChild(item, name))
                result.append({item, child});
    return result;
}

// Representation modes: the texts a representative's own mode is completed with.
QString RepresentationText(int mode)
{
    // These texts serve twice: they are written into representatives, and RepresentationModeOf
    // searches for them in a lower-cased text. They must stay in lower case, or the search would
    // not find them.
    switch (mode) {
    case 1:
        return u"önálló"_s;
    case 2:
        return u"együttes"_s;
    case 3:
        return u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s;
    default:
        return {};
    }
}

int RepresentationModeOf(const xml::Node &section)
{
    // Only the first item counts, so the items not in force must be gone before the call. No item,
    // or a first item without "Meghatározás", gives 0, which means there is no mode to pass on.
    const xml::Node first = ChildElements(section).value(0);
    if (!first || !TestChild(first, u"Meghatározás"_s))
        return 0;
    const QString text = ElementText(FetchChild(first, u"Meghatározás"_s)).toLower();
    // The lowest mode found wins: "Önálló" gives 1, and so does a text holding both "önálló" and
    // "együttes".
    for (int mode = 1; mode <= 3; ++mode)
        if (text.contains(RepresentationText(mode)))
            return mode;
    return 0;
}

void ClearChildren(const xml::Node &node)
{
    xml::Node parent = node;
    while (parent.hasChildNodes())
        parent.removeChild(0);
}

// The extract's pledgee in the shape of the request's: marked as the pledgee. A pledgee given as
// bare text becomes the name of a natural person or of a firm as the name tells (a company form
// or a body's word, a person's name with its titles and profession); a name that tells neither
// is not guessed at: it is left out, and listed with the reason, so that the lawyer files the
// pledgee where it belongs. Any other text beside its elements stays for the fitting to list.
void ShapePledgee(const xml::Node &pledgee)
{
    xml::Node item = pledgee.parent();
    // The pledgee belongs directly behind "Zálogkötelezett", which the Pledge treatment has put at
    // index 0; index is then 1.
    const int index = item.indexOf(TestChild(item, u"Zálogkötelezett"_s)) + 1;
    if (item.indexOf(pledgee) != index)
        MoveNodeInto(pledgee, item, index);
    // Read again by position, because MoveNodeInto inserts a copy and removes the node it was
    // given: after a move, pledgee is out of the tree.
    const xml::Node placed = item.child(index);
    if (ChildElements(placed).isEmpty()) {
        // Inner runs of blanks become one blank and the ends are trimmed. A pledgee with neither
        // elements nor text is then removed whole, without a record.
        const QString name = ElementText(placed).simplified();
        if (name.isEmpty()) {
            item.removeChild(placed);
            return;
        }
        const TPartyNameKind kind = ClassifyPartyName(name);
        if (kind == TPartyNameKind::Unknown) {
            // One text of the name, as the lawyer reads it.
            xml::Node(placed).setText(name);
            // Only the name goes, recorded with its reason if a recorder stands; the pledgee
            // element stays and still gets its marker below.
            DropRecorded(placed.firstChild(),
                         u"a névből nem dönthető el, hogy természetes személy vagy szervezet"_s);
        } else {
            ClearChildren(placed);
            const bool firm = kind == TPartyNameKind::Firm;
            // A firm gives "Cégmutató", "CégAzonosító", "Név" inside one another, a natural person
            // "TermészetesSzemély", "Személymutató", "Név". ConvertFirmIdentifiers and
            // ConvertPersonIndexes later visit these elements like those copied from the extract.
            AppendNewElement(
                AppendNewElement(
                    AppendNewElement(placed, firm ? u"Cégmutató"_s : u"TermészetesSzemély"_s),
                    firm ? u"CégAzonosító"_s : u"Személymutató"_s),
                u"Név"_s)
                .setText(name);
        }
    }
    if (!TestChild(placed, u"ZálogjogosultVagyBizományos"_s))
        InsertNewElement(placed, 0, u"ZálogjogosultVagyBizományos"_s).setText(u"zálogjogosult"_s);
}

// Steps taken before the filter.
void TreatBeforeFilter(const TSectionRule &rule, const xml::Node &section)
{
    // Renames placed here bring item children to the names in the rule's kept list; after the
    // filter there would be nothing left to rename. The items not in force are still present and
    // are treated too.
    switch (rule.treatment) {
    case TTreatment::EmployeeDelegate:
        RenameInItems(section, u"MunkavállalóiKüldött"_s, u"MunkavállalóKüldött"_s);
        break;
    case TTreatment::Pledge:
        RenameInItems(section, u"AlrovatSorszám"_s, u"CégjegyzékAlrovatszám"_s);
        break;
    case TTreatment::RepresentativeFirmAddress:
        for (const xml::Node &item : Items(section))
            for (const xml::Node &firm : ChildElements(item, u"Cégmutató"_s))
                if (const xml::Node id = TestChild(firm, u"CégAzonosító"_s))
                    if (const xml::Node address = TestChild(id, kÖsszetettCím))
                        ConvertCompositeAddress(address);
        break;
    case TTreatment::BailiffMember:
        for (const xml::Node &item : Items(section)) {
            FetchChild(item, u"Személymutató"_s);
            // "SzavazatiJogTerjedelme" is lifted out to stand before "TermészetesSzemély" now,
            // because the latter is not on the rule's list and the filter removes it with what it
            // still holds. If it is missing, the fetch makes it empty and it is moved all the
            // same.
            if (const xml::Node person = TestChild(item, u"TermészetesSzemély"_s))
                MoveNodeInto(FetchChild(person, u"SzavazatiJogTerjedelme"_s), item,
                             item.indexOf(person));
        }
        break;
    case TTreatment::NotaryMember:
        // The renamed element sits one level below the item's children, where the filter does not
        // reach, so the rule's list names only its parent.
        for (const xml::Node &item : Items(section))
            if (const xml::Node data = TestChild(item, u"KözjegyzőTagokAdatai"_s))
                RenameChild(data, u"SzavazatiJogTerjedelmeSzázalék"_s, u"SzavazatiJogTerjedelme"_s);
        break;
    default:
        break;
    }
}

void TreatAfterFilter(const TSectionRule &rule, const xml::Node &section, int &mode)
{
    // Runs on the items the filter left. Renames to names missing from the rule's kept list belong
    // here, since the filter would remove the renamed elements. mode is shared by the sections of
    // one group: one treatment sets it, another reads it.
    switch (rule.treatment) {
    case TTreatment::Address:
        for (const xml::Node &item : Items(section)) {
            // Only the first data element is looked at; a composite address further on waits for
            // ConvertCompositeAddresses at the end of the conversion.
            if (const xml::Node first = ChildElements(item).value(0);
                first.nodeName() == kÖsszetettCím)
                ConvertCompositeAddress(first);
        }
        break;
    case TTreatment::Amount:
        for (const xml::Node &item : Items(section)) {
            // Both calls are fetches, so each item ends up with both elements; one that was
            // missing is appended empty behind the others.
            FetchChild(item, u"Összeg"_s);
            FetchChild(item, u"Pénznem"_s);
        }
        break;
    case TTreatment::RepresentationMode:
        // This section skips the general filter, so the items not in force go here, before the
        // first item is read. The section is emptied once its mode is known, and
        // RemoveEmptyChildren then takes it out of the group: the mode lives on only in the
        // representatives.
        RemoveNotInForceItems(section);
        mode = RepresentationModeOf(section);
        ClearChildren(section);
        break;
    case TTreatment::Representatives:
        for (const xml::Node &item : Items(section)) {
            // A representative's own text wins. With mode 1 from the section, an item lacking
            // "KépviseletMódja", or holding an empty one, gets "önálló"; with mode 0 nothing is
            // added.
            if (mode != 0) {
                xml::Node own = TestChild(item, u"KépviseletMódja"_s);
                if (!own)
                    own = InsertNewElement(item, 0, u"KépviseletMódja"_s);
                if (ElementText(own).isEmpty())
                    own.setText(RepresentationText(mode));
            }
            if (const xml::Node person = TestChild(item, u"TermészetesSzemély"_s))
                DeleteAllChildrenByName(person, u"AláíróTanúsítvány"_s);
        }
        break;
    case TTreatment::Predecessor:
    case TTreatment::Successor: {
        const bool predecessor = rule.treatment == TTreatment::Predecessor;
        RenameInItems(section, u"Név"_s,
                      predecessor ? u"JogelődElnevezése"_s : u"JogutódElnevezése"_s);
        RenameInItems(section,
                      predecessor ? u"JogutódlásMeghatározottIdőpontja"_s : u"JogutódlásDátuma"_s,
                      u"ÁtalakulásDátuma"_s);
        RenameInItems(section, u"JogutódlásMódja"_s, u"JogutódlásTípus"_s);
        break;
    }
    case TTreatment::WindingUp:
        for (const xml::Node &item : Items(section)) {
            // The new element's text tells whether the old one was there: an item with
            // "NemEgyszerűsített" gets "nem", whatever text that held, and an item without it gets
            // "igen".
            if (const xml::Node simplified = TestChild(item, u"NemEgyszerűsített"_s)) {
                SetElementText(simplified, u"nem"_s);
                RenameElement(simplified, u"TovábbiakbanNemEgyszerűsített"_s);
            } else {
                // Counts the start and end elements to place the new one behind them, provided
                // they stand first in the item: one start and one end give 2, a start alone gives
                // 1.
                const int position = int(ChildElements(item, u"VégelszámolásKezdete"_s).size() +
                                         ChildElements(item, u"VégelszámolásVége"_s).size());
                InsertNewElement(item, position, u"TovábbiakbanNemEgyszerűsített"_s)
                    .setText(u"igen"_s);
            }
        }
        break;
    case TTreatment::EmailRename:
        // An item holding both names keeps its "E-mail": two of them would not load.
        for (const xml::Node &item : Items(section)) {
            if (TestChild(item, u"E-mail"_s))
                for (const xml::Node &email : ChildElements(item, u"Email"_s))
                    DropRecorded(email);
            else
                RenameChild(item, u"Email"_s, u"E-mail"_s);
        }
        break;
    case TTreatment::MonthRename:
        RenameInItems(section, u"MérlegfordulóHónap"_s, u"MérlegfordulónapHónap"_s);
        break;
    case TTreatment::OwnerRightsHolder:
        for (const auto &[item, firm] : ItemsWithChild(section, u"Cégmutató"_s)) {
            // "Név" and "TagoltCím" are moved to the end of the item, in that order, before the
            // whole "Cégmutató" is removed. Whatever else it held leaves with it.
            if (const xml::Node id = TestChild(firm, u"CégAzonosító"_s)) {
                for (const QString &name : {u"Név"_s, u"TagoltCím"_s})
                    if (const xml::Node moved = TestChild(id, name))
                        MoveNodeInto(moved, item, item.childCount());
            }
            xml::Node(item).removeChild(firm);
        }
        break;
    case TTreatment::LanguageRename:
        RenameInItems(section, u"Nyelv"_s, u"CégiratNyelve"_s);
        break;
    case TTreatment::TypeName:
        RenameInItems(section, u"Típus"_s, rule.newName);
        break;
    case TTreatment::JointRepresentative:
        // Any text that is not blank becomes "igen"; a blank one is left as it is.
        for (const xml::Node &item : Items(section))
            if (const xml::Node joint = TestChild(item, u"KözösKépviselő"_s))
                if (!ElementText(joint).trimmed().isEmpty())
                    SetElementText(joint, u"igen"_s);
        TrimVotingShareDot(section);
        break;
    case TTreatment::VotingShare:
        TrimVotingShareDot(section);
        break;
    case TTreatment::Pledge:
        for (const xml::Node &item : Items(section)) {
            // The new element at the front collects the item's other elements, except
            // "VáltozásIdőpontja" and "Zálogjogosult", which stay beside it. It has to be first,
            // since the loop starts at the sibling behind it.
            const xml::Node pledgor = InsertNewElement(item, 0, u"Zálogkötelezett"_s);
            for (xml::Node child = pledgor.nextSibling(); child;) {
                const xml::Node next = child.nextSibling();
                // Each element goes to index 0 of the collector, so they end in reverse order: A,
                // B, C become C, B, A.
                if (child.isElement() && child.nodeName() != kVáltozásIdőpontja &&
                    child.nodeName() != kZálogjogosult)
                    MoveNodeInto(child, pledgor, 0);
                child = next;
            }
            if (const xml::Node pledgee = TestChild(item, kZálogjogosult))
                ShapePledgee(pledgee);
        }
        break;
    case TTreatment::ShareElements:
        for (const auto &[item, share] : ItemsWithChild(section, u"Részvény"_s)) {
            // Renamed first: the list below has "Szövegesen" but not "Név", and would drop the
            // text.
            for (const xml::Node &name : ChildElements(share, u"Név"_s))
                RenameElement(name, u"Szövegesen"_s);
            KeepNamedNodes(share, {u"Darab"_s, u"Névérték"_s, u"Pénznem"_s, u"Szövegesen"_s});
        }
        break;
    case TTreatment::ShareSeries:
        // The share's data elements are filtered as items are, but keep their own text: a
        // filter of their children would leave every value empty.
        for (const auto &[item, share] : ItemsWithChild(section, u"Részvény"_s)) {
            RemoveNotInForceItems(share);
            KeepNamedAttributes(share, SectionAttributeNames());
            KeepNamedNodes(share,
                           {u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Darab"_s,
                            u"Névérték"_s, u"Pénznem"_s, u"Szövegesen"_s, u"Név"_s});
            for (const xml::Node &data : ChildElements(share))
                KeepNamedAttributes(data, ItemAttributeNames());
            RenameElement(share, u"RészvényAdatok"_s);
        }
        break;
    case TTreatment::Owner:
        for (const xml::Node &item : Items(section)) {
            // The wrapper is replaced by its "Személymutató", moved to the front of the item. Both
            // fetches make what is missing, so an item without personal data ends with an empty
            // "Személymutató".
            const xml::Node person = FetchChild(item, u"TermészetesSzemély"_s);
            MoveNodeInto(FetchChild(person, u"Személymutató"_s), item, 0);
            xml::Node(item).removeChild(person);
        }
        break;
    case TTreatment::ForeignCompanyForm:
        RenameInItems(section, u"Cégforma"_s, u"KülföldiCégforma"_s);
        break;
    case TTreatment::AuthorityAddress:
        // Looks at the second data element only, as when "Név" comes before the address; in
        // another place a composite address waits for the final pass.
        for (const xml::Node &item : Items(section))
            if (const xml::Node second = ChildElements(item).value(1);
                second.nodeName() == kÖsszetettCím)
                ConvertCompositeAddress(second);
        break;
    default:
        break;
    }
}

// Copies the group, renames and keeps its sections and treats each by its rule.
void ConvertGroup(const xml::Node &kiadmány, const xml::Node &requestElement,
                  const QString &groupName, const QString &requestGroupName,
                  const QList<TSectionRule> &rules,
                  const QList<std::pair<QString, QString>> &renames)
{
    // The group is copied first, and all later steps work on the copy in the request. A group the
    // extract lacks is fetched empty and yields a group without sections.
    CopyNodeAs(FetchChild(kiadmány, groupName), requestElement, requestGroupName);
    const xml::Node group = FetchChild(requestElement, requestGroupName);
    for (const auto &[from, to] : renames)
        RenameChild(group, from, to);
    const QStringList names = NamesOf(rules);
    KeepNamedNodes(group, names);
    KeepNamedAttributes(group, {});
    // Carried from one section to the next: a "KépviseletMódja" section reaches the
    // representatives only when it stands before "KépviseletreJogosultak" in the extract. Until
    // one is read, 0 leaves them as they are.
    int mode = 0;
    // Positions stay valid through the loop because the treatments change only what lies inside a
    // section; emptied sections are removed after it.
    const int count = group.childCount();
    for (int i = 0; i < count; ++i) {
        const xml::Node section = group.child(i);
        const int row = IndexOfString(section.nodeName(), names);
        // The name filter above leaves only sections with a row, so this guards the indexing
        // below; the exception ends the conversion.
        if (row < 0)
            throw xml::Error(kUnknownSection);
        const TSectionRule &rule = rules[row];
        TreatBeforeFilter(rule, section);
        if (rule.filter)
            FilterSection(section, rule.kept);
        TreatAfterFilter(rule, section, mode);
    }
    // Takes out sections left without any child node, such as "KépviseletMódja". A section whose
    // items are empty stays, because the items themselves count as its children.
    RemoveEmptyChildren(group);
}

} // namespace

const QStringList &GeneralSectionNames()
{
    static const QStringList names = NamesOf(GeneralRules());
    return names;
}

const QStringList &FirmDependentSectionNames()
{
    static const QStringList names = NamesOf(FirmDependentRules());
    return names;
}

void ConvertGeneralData(const xml::Node &kiadmány, const xml::Node &requestElement)
{
    ConvertGroup(kiadmány, requestElement, u"CégformátólFüggetlenAdatok"_s, u"ÁltalánosAdatok"_s,
                 GeneralRules(), GeneralRenames());
}

void ConvertFirmDependentData(const xml::Node &kiadmány, const xml::Node &requestElement)
{
    static const QList<std::pair<QString, QString>> renames{
        {u"ÜzletrészenAlapítottZálogjogAdatai"_s, u"ÜzletrészenJelzálog"_s}};
    ConvertGroup(kiadmány, requestElement, u"CégformátólFüggőAdatok"_s, u"CégformátólFüggőAdatok"_s,
                 FirmDependentRules(), renames);
}

void TrimVotingShareDot(const xml::Node &section)
{
    for (const xml::Node &item : Items(section))
        if (const xml::Node share = TestChild(item, u"SzavazatiJogMértéke"_s)) {
            // Blanks are trimmed to find the dot: " 50%. " becomes "50%". One dot is taken at
            // most, and a text without a final dot is not rewritten, so its blanks stay.
            const QString text = ElementText(share).trimmed();
            if (text.endsWith(u'.'))
                SetElementText(share, text.chopped(1));
        }
}

void ConvertHeader(const xml::Node &requestElement, const QString &registrationNumber)
{
    // Has to run after ConvertGeneralData, whose group is read here: by then the items marked as
    // not in force are gone, and the first item below is one that counts.
    const xml::Node sheet = FetchChild(requestElement, u"Adatlap"_s);
    // Both elements are made before the address is copied, so they come ahead of it in the sheet;
    // their texts are set at the end.
    xml::Node number = AppendNewElement(sheet, u"Cégjegyzékszám"_s);
    xml::Node name = AppendNewElement(sheet, u"Név"_s);
    const xml::Node general = FetchChild(requestElement, u"ÁltalánosAdatok"_s);
    QString companyName;
    // Without a "Cégnév" section the name stays empty. With one, the fetches take the first item
    // and add an empty item or name where none is found, which then shows in the general data as
    // well.
    if (const xml::Node names = TestChild(general, u"Cégnév"_s))
        companyName = ElementText(FetchChild(FetchChild(names, u"Alrovat"_s), u"Név"_s));
    if (const xml::Node seat = TestChild(general, u"CégSzékhelye"_s)) {
        const xml::Node item = FetchChild(seat, u"Alrovat"_s);
        // The data sheet holds one seat address: the first one the item gives.
        bool found = false;
        const int count = item.childCount();
        for (int i = 0; i < count && !found; ++i) {
            const xml::Node child = item.child(i);
            if (child.nodeName() == u"TagoltCím"_s) {
                CopyNodeAs(child, sheet, QString());
                found = true;
            } else if (child.nodeName() == kÖsszetettCím) {
                CopyNodeAs(child, sheet, QString());
                // The copy in the sheet is converted, not the seat's own element.
                // ConvertCompositeAddress replaces the node it is given, so the copy is looked up
                // by name after it has landed in the sheet.
                ConvertCompositeAddress(TestChild(sheet, kÖsszetettCím));
                found = true;
            }
        }
        // A seat section without an address ends the conversion, while a missing seat section is
        // passed over and the sheet then has no address.
        if (!found)
            throw xml::Error(u"Konverziós hiba: nem található a címadat"_s);
    }
    number.setText(registrationNumber);
    name.setText(companyName);
}
