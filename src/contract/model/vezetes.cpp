/*
 * Builds the officers' handlers from their XML nodes and keeps the joint-signing names numbered
 * through all groups. Each Build() runs its base version, asks for its children in order with one
 * running position p, and ends with a check for children left unread. The signing rights add a
 * second path: list callbacks lead either to a full numbering pass or to the repair of one group
 * from stored start numbers. That shortcut holds only while the lists' structure generation is the
 * one the last full pass recorded.
 */
#include "contract/model/vezetes.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

void TAlrovat_IgazgatóságTagok::Build()
{
    TAlrovat::Build();
    // The same p goes through each call below and then to the closing check, so the calls must
    // stay in the order of the child elements. The other Build() methods here rely on the same
    // scheme.
    int p = 0;
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    MegbízásIdeje = AddChild<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, p);
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    // Has to stay last: a child asked for after this check would still count as unread when it
    // runs.
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Repeats the director's sequence because the base differs: this is a single group and not a list
// item. A child added to one of them does not reach the other.
void TVezérigazgató::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    MegbízásIdeje = AddChild<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, p);
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TIgazgatóság::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Tagok = AddList<TAlrovat_IgazgatóságTagok>(this, u"Tagok"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TIgazgatóságVezérigazgató::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    Igazgatóság = AddChild<TIgazgatóság>(this, u"Igazgatóság"_s, p);
    // Asked for as mandatory while Igazgatóság is not. Érték is not consulted here, so the same
    // calls run whichever value it holds.
    Vezérigazgató = AddMandatory<TVezérigazgató>(this, u"Vezérigazgató"_s, p, DefaultMessage());
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TMindenTagKorlátozásNélkülJogosult::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    JogviszonyKezdete = AddDate(this, u"JogviszonyKezdete"_s, p, DefaultMessage());
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Also used by the general partnership under the element MindenTagHatározottIdeigJogosult, so a
// change here affects both company forms.
void TMindenBeltagHatározottIdeigJogosult::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    JogviszonyKezdete = AddDate(this, u"JogviszonyKezdete"_s, p, DefaultMessage());
    JogviszonyVége = AddDate(this, u"JogviszonyVége"_s, p, DefaultMessage());
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_IdőbeliKorlátozásNélkülJogosultak::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, DefaultMessage());
    // The member is called differently, but the string has to stay the name of the element in the
    // document.
    KijelöltTermészetesSzemély = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    JogviszonyKezdete = AddDate(this, u"JogviszonyKezdete"_s, p, DefaultMessage());
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_HatározottIdeigJogosultak::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, DefaultMessage());
    KijelöltTermészetesSzemély = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    JogviszonyKezdete = AddDate(this, u"JogviszonyKezdete"_s, p, DefaultMessage());
    JogviszonyVége = AddDate(this, u"JogviszonyVége"_s, p, DefaultMessage());
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Has the children of TAlrovat_IdőbeliKorlátozásNélkülJogosultak, but as one group outside a list,
// hence the other base.
void TIdőbeliKorlátozásNélkülJogosultSzemély::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, DefaultMessage());
    KijelöltTermészetesSzemély = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    JogviszonyKezdete = AddDate(this, u"JogviszonyKezdete"_s, p, DefaultMessage());
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Every variant is asked for, whatever Érték says; only the first goes through AddMandatory.
void TBetétiTársaságÜzletvezetésKépviselet::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    MindenTagKorlátozásNélkülJogosult = AddMandatory<TMindenTagKorlátozásNélkülJogosult>(
        this, u"MindenTagKorlátozásNélkülJogosult"_s, p, DefaultMessage());
    IdőbeliKorlátozásNélkülJogosultak = AddList<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(
        this, u"IdőbeliKorlátozásNélkülJogosultak"_s, p);
    MindenBeltagHatározottIdeigJogosult = AddChild<TMindenBeltagHatározottIdeigJogosult>(
        this, u"MindenBeltagHatározottIdeigJogosult"_s, p);
    HatározottIdeigJogosultak =
        AddList<TAlrovat_HatározottIdeigJogosultak>(this, u"HatározottIdeigJogosultak"_s, p);
    IdőbeliKorlátozásNélkülJogosultSzemély = AddChild<TIdőbeliKorlátozásNélkülJogosultSzemély>(
        this, u"IdőbeliKorlátozásNélkülJogosultSzemély"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TKözkeresetiTársaságÜzletvezetésKépviselet::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    MindenTagKorlátozásNélkülJogosult = AddMandatory<TMindenTagKorlátozásNélkülJogosult>(
        this, u"MindenTagKorlátozásNélkülJogosult"_s, p, DefaultMessage());
    IdőbeliKorlátozásNélkülJogosultak = AddList<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(
        this, u"IdőbeliKorlátozásNélkülJogosultak"_s, p);
    // Reuses the limited partnership's class under this form's own element name. The class name
    // therefore does not tell which element it was read from.
    MindenTagHatározottIdeigJogosult = AddChild<TMindenBeltagHatározottIdeigJogosult>(
        this, u"MindenTagHatározottIdeigJogosult"_s, p);
    HatározottIdeigJogosultak =
        AddList<TAlrovat_HatározottIdeigJogosultak>(this, u"HatározottIdeigJogosultak"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_TársaságÜgyvezetője::Build()
{
    TAlrovat::Build();
    int p = 0;
    SzemélyMutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    CégAzonosító = AddChild<TCégAzonosító>(this, u"CégAzonosító"_s, p);
    // Carries its own message where most mandatory children here pass DefaultMessage().
    MegbízásIdeje = AddMandatory<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, p,
                                                 u"A megbízás idejének megadása kötelező."_s);
    MegbízásMódja = AddText(this, u"MegbízásMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_FelügyelőBizottságiTag::Build()
{
    TAlrovat::Build();
    int p = 0;
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    CégAzonosító = AddChild<TCégAzonosító>(this, u"CégAzonosító"_s, p);
    // Not mandatory here, unlike the same child of a managing director, so code shared by the two
    // must not assume it was required.
    MegbízásIdeje = AddChild<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TFelügyelőBizottság::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Választás = AddMandatory<TVálasztás>(this, u"Választás"_s, p, DefaultMessage());
    Tagok = AddList<TAlrovat_FelügyelőBizottságiTag>(this, u"Tagok"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Cégvezető::Build()
{
    TAlrovat::Build();
    int p = 0;
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    // Read as a text and not with AddDate, so there is no TDátum behind it.
    KinevezésIdőpontja = AddText(this, u"KinevezésIdőpontja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TCégvezető::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    KinevezettMunkavállaló = AddList<TAlrovat_Cégvezető>(this, u"KinevezettMunkavállaló"_s, p);
    ÁltalánosKépviseletiJog = AddText(this, u"ÁltalánosKépviseletiJog"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Együttes::Build()
{
    TAlrovat::Build();
    int p = 0;
    // These two signers are single texts and take no part in the joint numbering; only the names
    // in EgyüttJegyzők do.
    EgyikJegyző = AddText(this, u"EgyikJegyző"_s, p);
    MásikJegyző = AddText(this, u"MásikJegyző"_s, p);
    EgyüttJegyzők = AddList<TAlrovat_Név>(this, u"EgyüttJegyzők"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Advances startIndex by one per name, even where the number was already right. Two names starting
// at 3 become 3 and 4, and the caller gets 5 back for the next group. An empty group leaves
// startIndex as it was.
void TAlrovat_Együttes::RenumberStartingAt(int &startIndex)
{
    // Written as text, not as the attribute's constant: a name numbered unlike its own list
    // counts as changed. A number already right is left alone: the document then does not count
    // a change.
    for (int i = 0; i < EgyüttJegyzők->AlrovatCount(); ++i) {
        xml::Node sorszám(EgyüttJegyzők->GetAlrovat(i)->Sorszám()->XMLNode());
        const QString number = QString::number(startIndex++);
        if (sorszám.text() != number)
            sorszám.setText(number);
    }
}

void TCégjegyzés::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Önálló = AddList<TAlrovat_Név>(this, u"Önálló"_s, p);
    Együttes = AddList<TAlrovat_Együttes>(this, u"Együttes"_s, p);
    // The lists call back into this handler only while it lives: they are its descendants, and
    // nothing renumbers while a document is torn down.
    Együttes->AfterSorszámUpdate = [this](TFelsorolásBase *) { GroupsRenumbered(); };
    // Needs Együttes, so it comes after the lists are built. Besides setting the first numbers, it
    // hangs the callback on each group's own list; without it a group's list would keep its own
    // count from 1. Önálló gets no callback and keeps its own numbers.
    Renumber();
    CheckNoUnreadChildNode(XMLNode(), p);
}

// False before the first full pass and after one that threw. The generation is asked of the list
// class and not of one list, so a change in an unrelated list may also end the validity; that
// costs an extra pass, not a wrong number.
bool TCégjegyzés::NumberingHolds() const
{
    return FNumberingValid && FNumberingGeneration == TFelsorolásBase::StructureGeneration();
}

// A newly added group is picked up here: the generation has moved on, so the full pass numbers its
// names and gives its list a callback.
void TCégjegyzés::GroupsRenumbered()
{
    // The groups' own numbers do not move their names' numbers: only a change of the lists does.
    if (!NumberingHolds())
        Renumber();
}

// Restores one group's joint numbers from the stored table. With groups of two and three names,
// the second list has just written 1, 2, 3; its stored start is 3, so the names get 3, 4, 5 again
// and the first group is not touched. Whenever the table cannot be relied on, all groups are
// numbered instead.
void TCégjegyzés::GroupRenumbered(TFelsorolásBase *names)
{
    // During a full pass the tables are being refilled and the pass writes the numbers itself, so
    // a callback arriving then is ignored.
    if (FRenumberingRunning)
        return;
    const auto found = FNumberingIndex.constFind(names);
    if (!NumberingHolds() || found == FNumberingIndex.constEnd()) {
        Renumber();
        return;
    }
    const GroupNumbering &numbering = FNumbering.at(*found);
    auto *group = Együttes->GetAlrovat(int(*found));
    // A second check that the stored index still leads to this very list and that its length is
    // unchanged. With another length, the start numbers of later groups would be off too, so
    // repairing this group alone would not do.
    if (group->EgyüttJegyzők != names || names->AlrovatCount() != numbering.Count) {
        Renumber();
        return;
    }
    // Only this group's names lost their joint numbers.
    int start = numbering.Start;
    // start is a copy because the call moves it past the group's names; the stored Start must stay
    // as it is for the next callback.
    group->RenumberStartingAt(start);
}

void TCégjegyzés::Renumber()
{
    int start = 1;
    RenumberStartingAt(start);
}

// The full pass: rebuilds both tables and numbers every group. With groups of two and three names
// from 1 on, it stores start 1 with count 2 and start 3 with count 3, and leaves startIndex at 6.
// A nested call returns at once and leaves startIndex alone.
void TCégjegyzés::RenumberStartingAt(int &startIndex)
{
    if (FRenumberingRunning)
        return;
    FRenumberingRunning = true;
    // Cleared before the tables are touched, so a pass that breaks off midway leaves them marked
    // unusable and the next callback starts a full pass.
    FNumberingValid = false;
    try {
        FNumbering.clear();
        FNumbering.reserve(Együttes->AlrovatCount());
        FNumberingIndex.clear();
        FNumberingIndex.reserve(Együttes->AlrovatCount());
        for (int i = 0; i < Együttes->AlrovatCount(); ++i) {
            TAlrovat_Együttes *group = Együttes->GetAlrovat(i);
            // Set only where the list has no callback yet, so repeated passes do not replace it
            // and groups added since the last pass get theirs.
            if (!group->EgyüttJegyzők->AfterSorszámUpdate)
                group->EgyüttJegyzők->AfterSorszámUpdate = [this](TFelsorolásBase *names) {
                    GroupRenumbered(names);
                };
            // Recorded before the group is numbered: the call below advances startIndex, and
            // afterwards it would already be the next group's start.
            FNumbering.push_back(
                {group->EgyüttJegyzők, startIndex, group->EgyüttJegyzők->AlrovatCount()});
            FNumberingIndex.insert(group->EgyüttJegyzők, i);
            group->RenumberStartingAt(startIndex);
        }
    } catch (...) {
        // Without this reset every later pass and callback would return at its guard, and the
        // numbering would stay frozen.
        FRenumberingRunning = false;
        throw;
    }
    FNumberingGeneration = TFelsorolásBase::StructureGeneration();
    // Reached only when no group threw, after tables and generation are both in place.
    FNumberingValid = true;
    // Counts completed full passes; repairing a single group does not add to it.
    ++FFullRenumberCount;
    FRenumberingRunning = false;
}

void TSzemélyiFelelős::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    KamaraiNyilvántartásiSzám = AddText(this, u"KamaraiNyilvántartásiSzám"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void THelyettes::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    // The deputy's person is mandatory, while the other officers here ask for theirs with
    // AddChild.
    Személymutató = AddMandatory<TSzemélymutató>(
        this, u"Személymutató"_s, p, u"A természetes személy adatainak megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Person and company are both asked for without being mandatory, and nothing here checks that one
// of them is given; the deputy is mandatory in either case. The assets section uses this class
// too, so a change reaches both places.
void TKönyvvizsgáló::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    ÁllandóKönyvvizsgáló = AddText(this, u"ÁllandóKönyvvizsgáló"_s, p);
    Személymutató = AddChild<TSzemélymutató>(this, u"Személymutató"_s, p);
    KamaraiNyilvántartásiSzám = AddText(this, u"KamaraiNyilvántartásiSzám"_s, p);
    Cégmutató = AddChild<TCégmutató>(this, u"Cégmutató"_s, p);
    SzemélyiFelelős = AddChild<TSzemélyiFelelős>(this, u"SzemélyiFelelős"_s, p);
    Helyettes =
        AddMandatory<THelyettes>(this, u"Helyettes"_s, p, u"A helyettes megadása kötelező."_s);
    MegbízásKezdete = AddDate(this, u"MegbízásKezdete"_s, p);
    MegbízásVége = AddDate(this, u"MegbízásVége"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

} // namespace contract
