/*
 * Binds the elements for members, meetings and business shares to typed child handlers. Each Build
 * runs its base class's Build, starts a local position at 0 and adds its children in the order in
 * which the elements stand in the XML; every Add call takes the position by reference and moves it
 * past the child it placed. CheckNoUnreadChildNode then gets the position behind the last known
 * child, so a further element is refused. Two classes do more: TTagokGyűlése tops up its vote
 * list, and TÜzletrész ties the numbering of its two share lists together.
 */
#include "contract/model/tagok.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

// The order of the Add calls is the file format: swapping them would expect the firm before the
// person and no longer fit existing files.
void TAlrovat_Tag::Build()
{
    TAlrovat::Build();
    int p = 0;
    TermészetesSzemély = AddChild<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, p);
    Cégmutató = AddChild<TCégmutató>(this, u"Cégmutató"_s, p);
    // With just the two elements and no comment nodes, p is 2 here; a third element at index 2
    // makes the check refuse the document.
    CheckNoUnreadChildNode(XMLNode(), p);
}

// TAlrovat_Tag::Build cannot be reused for the last two children: it starts at position 0, where
// the voting share stands here, and it closes the node with its own check.
void TAlrovat_SzavazóTag::Build()
{
    TAlrovat::Build();
    int p = 0;
    SzavazatiJogMértéke = AddText(this, u"SzavazatiJogMértéke"_s, p);
    TermészetesSzemély = AddChild<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, p);
    Cégmutató = AddChild<TCégmutató>(this, u"Cégmutató"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// A single element and not a list item, so the base call goes to TkyParentedNodeHandler. There is
// no firm branch; the registration number follows the person.
void TEcTagAdatai::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    TermészetesSzemély = AddChild<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, p);
    EgyéniVállalkozóiNyilvántartásiSzáma =
        AddText(this, u"EgyéniVállalkozóiNyilvántartásiSzáma"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_SzavazatMegosztása::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    SzavazatSzám = AddText(this, u"SzavazatSzám"_s, p, u"A szavazatszám megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TSzavazatMegosztása::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    Felsorolás = AddList<TAlrovat_SzavazatMegosztása>(this, u"Felsorolás"_s, p);
    // AddList has no message parameter, so the list is made mandatory in a second step.
    Felsorolás->MakeMandatory(u"A szavazatszámok megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TTagokGyűlése::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Gyakoriság = AddText(this, u"Gyakoriság"_s, p);
    Hónap = AddText(this, u"Hónap"_s, p);
    Helyszín = AddText(this, u"Helyszín"_s, p);
    TagoltCím = AddChild<TSZM_TagoltCím>(this, u"TagoltCím"_s, p);
    Határozatképesség = AddText(this, u"Határozatképesség"_s, p);
    HatározatképességSzázalék = AddText(this, u"HatározatképességSzázalék"_s, p);
    SzavazatMegosztása = AddChild<TSzavazatMegosztása>(this, u"SzavazatMegosztása"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
    // Felsorolás can be read here because Construct has already run TSzavazatMegosztása::Build,
    // which sets it.
    TFelsorolás<TAlrovat_SzavazatMegosztása> *votes = SzavazatMegosztása->Felsorolás;
    // A list holding one item gets a second one after it, so 1 becomes 2, while a list of 3 stays
    // as it was. This also applies to a loaded file with a single vote item, whose DOM then gains
    // an item just by being opened.
    if (votes->AlrovatCount() == 1)
        votes->ContinueAlrovat(votes->GetAlrovat(0));
}

void TAlrovat_SzavazatMegosztása2::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    SzavazatSzám = AddText(this, u"SzavazatSzám"_s, p, u"A szavazatszám megadása kötelező."_s);
    Arány = AddText(this, u"Arány"_s, p, u"Az arány megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// The vote list hangs directly under "SzavazatMegosztása" here, whereas TTagokGyűlése has an
// element of the same name that wraps "Érték" and a "Felsorolás" list. The two handlers are not
// interchangeable.
void TTársaságTaggyűlése::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    HatározatMódja = AddChild<THatározatMódja>(this, u"HatározatMódja"_s, p);
    Gyakoriság = AddText(this, u"Gyakoriság"_s, p);
    Hónap = AddText(this, u"Hónap"_s, p);
    Helyszín = AddText(this, u"Helyszín"_s, p);
    TagoltCím = AddChild<TSZM_TagoltCím>(this, u"TagoltCím"_s, p);
    SzavazatMegosztása = AddList<TAlrovat_SzavazatMegosztása2>(this, u"SzavazatMegosztása"_s, p);
    Megismételt = AddText(this, u"Megismételt"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TKözgyűlés::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    KözgyűléstÖsszehívja = AddChild<TKözgyűléstÖsszehívja>(this, u"KözgyűléstÖsszehívja"_s, p);
    KözgyűlésPeriódus = AddChild<TKözgyűlésPeriódus>(this, u"KözgyűlésPeriódus"_s, p);
    KözgyűlésHelyszíne = AddChild<TKözgyűlésHelyszíne>(this, u"KözgyűlésHelyszíne"_s, p);
    MeghívásMódja = AddChild<TMeghívásMódja>(this, u"MeghívásMódja"_s, p);
    HatározatMódja = AddChild<THatározatMódja>(this, u"HatározatMódja"_s, p);
    Megismételt = AddText(this, u"Megismételt"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TKftKözösÜzletrész::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Százalék = AddText(this, u"Százalék"_s, p, DefaultMessage());
    Tulajdonosok = AddList<TAlrovat_Név>(this, u"Tulajdonosok"_s, p);
    KözösKépviselő = AddChild<TNévTagoltCím>(this, u"KözösKépviselő"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Name and joint share are both built for each item; nothing here chooses between them.
void TAlrovat_KftÜzletrészek::Build()
{
    TAlrovat::Build();
    int p = 0;
    Százalék = AddText(this, u"Százalék"_s, p, DefaultMessage());
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    KözösÜzletrész = AddChild<TKftKözösÜzletrész>(this, u"KözösÜzletrész"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TKftÜzletrész::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Üzletrészek = AddList<TAlrovat_KftÜzletrészek>(this, u"Üzletrészek"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_FixÜzletrész::Build()
{
    TAlrovat::Build();
    int p = 0;
    Százalék = AddText(this, u"Százalék"_s, p, DefaultMessage());
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Üzletrészek::Build()
{
    TAlrovat::Build();
    int p = 0;
    // Mandatory like the percentage of the fixed share, but with an empty message in place of the
    // default one.
    Százalék = AddText(this, u"Százalék"_s, p, NoMessage());
    Tulajdonosok = AddList<TAlrovat_Név>(this, u"Tulajdonosok"_s, p);
    KözösKépviselő = AddChild<TNévTagoltCím>(this, u"KözösKépviselő"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TÜzletrész::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    FixÜzletrészek = AddList<TAlrovat_FixÜzletrész>(this, u"FixÜzletrész"_s, p);
    Üzletrészek = AddList<TAlrovat_Üzletrészek>(this, u"Üzletrészek"_s, p);
    // Until the fixed list is next renumbered (at the latest when its state is read), the
    // further shares start at 1. The list calls back only while this handler lives: it is a
    // descendant, and nothing renumbers while a document is torn down.
    FixÜzletrészek->AfterSorszámUpdate = [this](TFelsorolásBase *) { UpdateÜzletrészekSorszám(); };
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Runs from the fixed list's AfterSorszámUpdate callback, and can be called directly as well. Both
// list pointers must be set, so it must not run before Build has added the lists.
void TÜzletrész::UpdateÜzletrészekSorszám()
{
    // With 3 fixed shares the further ones start at 4; with none they start at 1. The start has to
    // be set before the renumbering below, which would otherwise use the old one.
    Üzletrészek->SetSorszámKezdete(FixÜzletrészek->AlrovatCount() + 1);
    Üzletrészek->SorszámUpdate();
}

void TÜzletrészÁtruházás::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    ElővásárlásiJog = AddChild<TElővásárlásiJog>(this, u"ElővásárlásiJog"_s, p);
    SzemélyreÁtruházás = AddChild<TSzemélyreÁtruházás>(this, u"SzemélyreÁtruházás"_s, p);
    AdásvételKívüliJogcím = AddChild<TAdásvételKívüliJogcím>(this, u"AdásvételKívüliJogcím"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Both children are plain elements, so they do not carry the "Változott" attribute that a text
// element may have.
void TRészvényÁtruházás::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Korlátozás = AddPlain(this, u"Korlátozás"_s, p);
    MegtagadásOka = AddPlain(this, u"MegtagadásOka"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

} // namespace contract
