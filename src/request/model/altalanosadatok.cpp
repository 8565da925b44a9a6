/*
 * Builds the numbered sections of the general data from one table and keeps the flags for two
 * pairs of sections in step with their contents. The base Build creates the sections that both
 * kinds of request share; the derived ones run it first, then insert their own sections at
 * positions worked out from nodes already there, and last check for left-over nodes.
 * InvalidateState recomputes the pair flags in the shared RequestRuleFlags, tells the changed
 * items of a section whose flag differed, and then goes on to the base class.
 */
#include "request/model/altalanosadatok.h"

#include "request/model/requestruleflags.h"
#include "request/model/sections/alrovatclasses.h"
#include "request/model/sections/rovat_01.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/sections/rovat_45.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

struct GeneralSectionInfo
{
    int number;
    const char16_t *element;
    const char16_t *caption;
    // Resolved by AlrovatClassByName when the section is constructed, so a misspelt name is no
    // compile error but ends as a plain item.
    const char *itemClass;
    // Counts only in a registration; in other documents no row of this table makes its section
    // mandatory.
    bool mandatoryInRegistration;
};

// Rows are found by number, not by index, because the numbers have gaps: 13 follows 11 and 45
// follows 26.
const GeneralSectionInfo GeneralSections[] = {
    {2, u"Cégnév", u"A cég elnevezése", "TAlrovat_02", true},
    {3, u"CégRövidNeve", u"A cég rövidített elnevezése", "TAlrovat_03", false},
    {4, u"CégIdegenNeve",
     u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i)", "TAlrovat_04",
     false},
    {5, u"CégSzékhelye", u"A cég székhelye", "TAlrovat_05", true},
    {6, u"CégTelephelye", u"A cég telephelye(i)", "TAlrovat_06", false},
    {7, u"CégFióktelepe", u"A cég fióktelepe(i)", "TAlrovat_07", false},
    {8, u"AlapítóOkiratKelte", u"A létesítő okirat kelte", "TAlrovat_08", true},
    {9, u"CégTevékenységiKöre", u"A cég tevékenysége", "TAlrovat_09", false},
    {10, u"MűködésBefejezése",
     u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja",
     "TAlrovat_10", false},
    {11, u"JegyzettTőke", u"A cég jegyzett tőkéje", "TAlrovat_11", true},
    {13, u"KépviseletreJogosultak", u"A képviseletre jogosult(ak) adatai", "TAlrovat_13", true},
    {14, u"Könyvvizsgálók", u"A könyvvizsgáló(k) adatai", "TAlrovat_14", false},
    {15, u"FelügyelőbizottságiTagok", u"A felügyelőbizottsági tagok adatai", "TAlrovat_15", false},
    {16, u"Jogelőd", u"Átalakulás folytán létrejött cég esetében a jogelőd cég(ek) adatai",
     "TAlrovat_16", false},
    {18, u"KamaraiTagság", u"Annak a kamarának a megnevezése, melynek a cég tagja", "TAlrovat_18",
     false},
    {22, u"Jogutód", u"Átalakulás folytán megszűnt cég esetében a jogutód cég(ek) adatai",
     "TAlrovat_22", false},
    {25, u"JogutódNélküliMegszűnés", u"A jogutód nélküli megszűnés elhatározásának időpontja",
     "TAlrovat_25", false},
    {26, u"Végelszámolás", u"A végelszámolás kezdete és befejezése", "TAlrovat_26", false},
    {45, u"ElektronikusElérhetőség", u"A cég elektronikus elérhetősége", "TAlrovat_45", true},
    {46, u"VállalatcsoportiTagság", u"Az elismert vállalatcsoportban való tagság adatai",
     "TAlrovat_46", false},
    {47, u"VállalatcsoportCégei", u"Az elismert vállalatcsoporthoz tartozó többi cég adatai",
     "TAlrovat_47", false},
    {48, u"KözhasznúságiFokozat", u"A közhasznú jogállás adatai", "TAlrovat_48", false},
    {50, u"KözpontiÜgyintézésHelye", u"A cég központi ügyintézésének helye", "TAlrovat_50", false},
    {51, u"ÖsszevontBeszámolóAdatai",
     u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok", "TAlrovat_51",
     false},
    {52, u"ÖsszevontBeszámolóCégei",
     u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai",
     "TAlrovat_52", false},
    {53, u"Mérlegfordulónap", u"A cég üzleti évének mérlegfordulónapja", "TAlrovat_53", false},
    {54, u"TulajdonosiJoggyakorló",
     u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló", "TAlrovat_54", false},
    {56, u"CégiratokFordítása",
     u"A cégiratok fordítása az Európai Unió melyik hivatalos nyelvén szerepel a "
     u"cégnyilvántartásban",
     "TAlrovat_56", false},
    {63, u"TőkeegyesítőJogelőd",
     u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
     u"jogelőd tőkeegyesítő társaság(ok) adatai",
     "TAlrovat_63", false},
    {64, u"TőkeegyesítőJogutód",
     u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
     u"jogutód tőkeegyesítő társaság(ok) adatai",
     "TAlrovat_64", false},
};

const GeneralSectionInfo &sectionInfo(int number)
{
    for (const GeneralSectionInfo &info : GeneralSections)
        if (info.number == number)
            return info;
    // This is a promise to the compiler, not a check: asking for a number without a row, such as 1
    // or 12, is undefined behaviour. Add the row before the call that needs it.
    Q_UNREACHABLE();
}

// T is given only for sections with a handler class of their own, here 9 and 45. The position is a
// reference, so calls made one after another continue from where the last one stopped.
template<class T = TRovat>
T *constructRovat(TkyNodeHandler *parent, int number, int &position)
{
    const GeneralSectionInfo &info = sectionInfo(number);
    // Section 2, for example, is mandatory in a registration and optional in a change request,
    // while section 3 is optional in both.
    const bool mandatory = info.mandatoryInRegistration && parent->DocumentType() == dtRegistration;
    return TkyNodeHandler::Construct<T>(
        parent, QString::fromUtf16(info.element), AlrovatClassByName(info.itemClass), position,
        QString::number(number), QString::fromUtf16(info.caption), mandatory);
}

void invalidateChangedItems(TRovat *rovat)
{
    for (TAlrovat *item : rovat->Alrovatok())
        if (item->Changed())
            item->InvalidateState();
}

} // namespace

// ---- TÁltalánosAdatokBase -----------------------------------------------------------------------

TRovat *TÁltalánosAdatokBase::CreateRovat(int number, int &position)
{
    return constructRovat(this, number, position);
}

void TÁltalánosAdatokBase::Build()
{
    // There is no check for unread nodes in this Build, since the sections that only one kind of
    // request has are still to be read; the derived Build makes the check once they are in place.
    TkyParentedNodeHandler::Build();
    int position = 0;
    Rovat_02 = CreateRovat(2, position);
    Rovat_03 = CreateRovat(3, position);
    Rovat_04 = CreateRovat(4, position);
    Rovat_05 = CreateRovat(5, position);
    Rovat_06 = CreateRovat(6, position);
    Rovat_07 = CreateRovat(7, position);
    Rovat_08 = CreateRovat(8, position);
    Rovat_10 = CreateRovat(10, position);
    Rovat_11 = CreateRovat(11, position);
    Rovat_13 = CreateRovat(13, position);
    Rovat_14 = CreateRovat(14, position);
    Rovat_15 = CreateRovat(15, position);
    Rovat_16 = CreateRovat(16, position);
    Rovat_18 = CreateRovat(18, position);
    // Built through the template because CreateRovat would give a plain TRovat, without the
    // members of TRovat_45.
    Rovat_45 = constructRovat<TRovat_45>(this, 45, position);
    Rovat_45->SetWarningTovábbításÜresen(true);
    Rovat_46 = CreateRovat(46, position);
    Rovat_47 = CreateRovat(47, position);
    Rovat_48 = CreateRovat(48, position);
    Rovat_50 = CreateRovat(50, position);
    Rovat_51 = CreateRovat(51, position);
    Rovat_52 = CreateRovat(52, position);
    Rovat_53 = CreateRovat(53, position);
    Rovat_54 = CreateRovat(54, position);
    Rovat_56 = CreateRovat(56, position);
    Rovat_63 = CreateRovat(63, position);
}

QList<TRovat *> TÁltalánosAdatokBase::Rovatok() const
{
    QList<TRovat *> sections;
    // Walks the nodes instead of the Rovat_ members, so the sections that a derived class inserted
    // come out in their place too. Children whose handler is not a TRovat are passed over.
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
        if (auto *rovat = dynamic_cast<TRovat *>(GetHandler(child)))
            sections << rovat;
    return sections;
}

TRovat *TÁltalánosAdatokBase::RovatByNumber(int number) const
{
    const QString text = QString::number(number);
    // The number is compared as text, in the form QString::number gave it when the section was
    // constructed: 2 matches "2" but not "02".
    for (TRovat *rovat : Rovatok())
        if (rovat->RovatszámText() == text)
            return rovat;
    return nullptr;
}

void TÁltalánosAdatokBase::UpdatePairFlags(TRovat *first, TRovat *second, bool &firstFlag,
                                           bool &secondFlag)
{
    if (!first || !second)
        return; // still being built
    // If section 16 holds data and 63 has just received some, pair turns true; with both flags
    // false until now, both sections are told. When either is emptied again, pair turns false and
    // whatever items are still changed are told once more.
    const bool pair = first->Changed() && second->Changed();
    // Both comparisons come before the flags are stored, as storing them would wipe out the
    // difference.
    const bool firstDiffers = pair != firstFlag;
    const bool secondDiffers = pair != secondFlag;
    // Both flags are stored before any item is told, so the notifications that climb back up
    // through this handler find nothing more to do.
    firstFlag = pair;
    secondFlag = pair;
    if (firstDiffers) {
        invalidateChangedItems(first);
        first->ChildNodeChanged();
    }
    if (secondDiffers) {
        invalidateChangedItems(second);
        second->ChildNodeChanged();
    }
}

void TÁltalánosAdatokBase::InvalidateState()
{
    RequestRuleFlags &flags = RequestRuleFlags::Instance();
    // Rovat_63 is built last in the base Build, so a call that arrives during building finds it
    // null and leaves the flags alone.
    UpdatePairFlags(Rovat_16, Rovat_63, flags.Pair16And63ForSection16,
                    flags.Pair16And63ForSection63);
    TkyParentedNodeHandler::InvalidateState();
}

// ---- TÁltalánosAdatokBejegyzés ------------------------------------------------------------------

void TÁltalánosAdatokBejegyzés::Build()
{
    TÁltalánosAdatokBase::Build();
    int position = 0;
    Rovat_01 = Construct<TRovat_01>(this, u"Cégforma"_s, position);
    // Section 9 belongs right after section 8, whose index is read again because Cégforma now
    // stands in front. With one node for each section, Rovat_08 is at index 7 and section 9 goes
    // to 8.
    position = Rovat_08->IndexOfXMLNode() + 1;
    Rovat_09 = constructRovat<TRovat_09>(this, 9, position);
    // Section 63 is the last one in a registration, so anything behind it was read by nobody.
    CheckNoUnreadChildNode(XMLNode(), Rovat_63->IndexOfXMLNode() + 1);
}

// ---- TÁltalánosAdatokVáltozás -------------------------------------------------------------------

void TÁltalánosAdatokVáltozás::Build()
{
    TÁltalánosAdatokBase::Build();
    // Sections 22, 25 and 26 belong between 18 and 45. With one node for each section, Rovat_18 is
    // at index 13 and the three take 14 to 16.
    int position = Rovat_18->IndexOfXMLNode() + 1;
    Rovat_22 = CreateRovat(22, position);
    Rovat_25 = CreateRovat(25, position);
    Rovat_26 = CreateRovat(26, position);
    // The index is read only now, because the three insertions above pushed section 63 back.
    position = Rovat_63->IndexOfXMLNode() + 1;
    Rovat_64 = CreateRovat(64, position);
    CheckNoUnreadChildNode(XMLNode(), Rovat_64->IndexOfXMLNode() + 1);
}

void TÁltalánosAdatokVáltozás::InvalidateState()
{
    RequestRuleFlags &flags = RequestRuleFlags::Instance();
    UpdatePairFlags(Rovat_22, Rovat_64, flags.Pair22And64ForSection22,
                    flags.Pair22And64ForSection64);
    // The base class handles the pair 16 and 63 and then passes the call further up, so this pair
    // has to be settled before it.
    TÁltalánosAdatokBase::InvalidateState();
}

} // namespace request
