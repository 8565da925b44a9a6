/*
 * Binds the elements that describe the company's assets, the members' contributions, supplementary
 * payments and profit sharing. Each Build adds its children at a running position in file order,
 * and TTársaságVagyona and TAlrovat_TagokTörzsbetétje pull the smaller classes in as nested
 * blocks. Whether a child is mandatory depends on the overload: a message argument makes it so,
 * and leaving it out makes it optional. Each Build except that of TRészvények ends by refusing
 * elements behind the last known one.
 */
#include "contract/model/vagyon.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The three message functions keep one wording for the mandatory amount, text and currency fields;
// an edit here shows in every class that uses them.
QString összegÜzenet()
{
    return u"Az összeg megadása kötelező."_s;
}

// For the amount written out in words. Some classes leave the same element optional and then pass
// no message at all.
QString szövegesenÜzenet()
{
    return u"A szöveges leírás megadása kötelező."_s;
}

// Used for the currency next to an amount, also where the amount itself is optional.
QString pénznemÜzenet()
{
    return u"A pénznem megadása kötelező."_s;
}

} // namespace

void TAlrovat_Hozzájárulás::Build()
{
    TAlrovat::Build();
    int p = 0;
    Megnevezés = AddText(this, u"Megnevezés"_s, p, u"A megnevezés megadása kötelező."_s);
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    // Optional, while the name and the value before it are mandatory.
    AdandóRészvényekSzáma = AddText(this, u"AdandóRészvényekSzáma"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// One layout serves both the cash and the non-cash part of the company's assets, so each of the
// two carries all ten children, including those that matter to just one of them. A change here
// alters both elements in the file.
void TTársaságVagyonaHozzájárulás::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Összeg = AddText(this, u"Összeg"_s, p);
    Szövegesen = AddText(this, u"Szövegesen"_s, p);
    // Mandatory although the amount and its text above are not.
    Pénznem = AddText(this, u"Pénznem"_s, p, pénznemÜzenet());
    TörzstőkeSzázalék = AddText(this, u"TörzstőkeSzázalék"_s, p);
    // A plain element among text elements: it is added without the "Változott" attribute.
    BefizetésMódja = AddPlain(this, u"BefizetésMódja"_s, p);
    AlapításkorBefizetettÖsszeg = AddText(this, u"AlapításkorBefizetettÖsszeg"_s, p);
    AlapításkorBefizetettSzázalék = AddText(this, u"AlapításkorBefizetettSzázalék"_s, p);
    Felsorolás = AddList<TAlrovat_Hozzájárulás>(this, u"Felsorolás"_s, p);
    RészvényÉrtékTípus = AddText(this, u"RészvényÉrtékTípus"_s, p);
    // The field name differs from the element name, which is "RészvényekSzáma". The same element
    // name under a member's contribution is a block with three children, bound by
    // TRészvényekSzáma.
    RészvényekSzámaHozzájárulásUtán = AddText(this, u"RészvényekSzáma"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// The six known elements are still bound by position, so their order matters as elsewhere; it is
// just what follows them that is let through.
void TRészvények::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    TörzsrészvényekSzáma = AddText(this, u"TörzsrészvényekSzáma"_s, p);
    TörzsrészvényekNévértéke = AddText(this, u"TörzsrészvényekNévértéke"_s, p);
    ElőállításánakMódja = AddText(this, u"ElőállításánakMódja"_s, p);
    KibocsátásiÉrtéke = AddText(this, u"KibocsátásiÉrtéke"_s, p);
    KibocsátásiÉrtékeÖsszeg = AddText(this, u"KibocsátásiÉrtékeÖsszeg"_s, p);
    KibocsátásiÉrtékeSzövegesen = AddText(this, u"KibocsátásiÉrtékeSzövegesen"_s, p);
    // No check for further children here: older files carry elements the format has dropped.
}

// All three children are mandatory with the default message, even though the block as a whole is
// added without one by TTársaságVagyona.
void TElőreBefizetés::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    // The message overload exists for plain elements too, so a node without "Változott" can still
    // be mandatory.
    BefizetésMódja = AddPlain(this, u"BefizetésMódja"_s, p, DefaultMessage());
    Százalék = AddText(this, u"Százalék"_s, p, DefaultMessage());
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Amount, text and currency of the whole come first and are mandatory; the cash and non-cash
// blocks after them repeat these element names one level lower, where the amount and text are
// optional.
void TTársaságVagyona::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Összeg = AddText(this, u"Összeg"_s, p, összegÜzenet());
    Szövegesen = AddText(this, u"Szövegesen"_s, p, szövegesenÜzenet());
    Pénznem = AddText(this, u"Pénznem"_s, p, pénznemÜzenet());
    Készpénz = AddChild<TTársaságVagyonaHozzájárulás>(this, u"Készpénz"_s, p);
    // A single block here, with its items in an inner "Felsorolás". In TAlrovat_TagokTörzsbetétje
    // the element of this name is itself the list.
    NemPénzbeliHozzájárulás =
        AddChild<TTársaságVagyonaHozzájárulás>(this, u"NemPénzbeliHozzájárulás"_s, p);
    KönyvvizsgálóIgénybevétel = AddText(this, u"KönyvvizsgálóIgénybevétel"_s, p);
    Könyvvizsgáló = AddChild<TKönyvvizsgáló>(this, u"Könyvvizsgáló"_s, p);
    Részvények = AddChild<TRészvények>(this, u"Részvények"_s, p);
    ElőreBefizetés = AddChild<TElőreBefizetés>(this, u"ElőreBefizetés"_s, p);
    FennmaradóBefizetésHatáridő = AddText(this, u"FennmaradóBefizetésHatáridő"_s, p);
    Osztalékelőleg = AddChild<TOsztalékelőleg>(this, u"Osztalékelőleg"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// The cash part of one member's contribution. It holds two mandatory triples of amount, text and
// currency: the full sum, then the part due by registration.
void TTagokTörzsbetétjeKészpénz::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Összeg = AddText(this, u"Összeg"_s, p, összegÜzenet());
    Szövegesen = AddText(this, u"Szövegesen"_s, p, szövegesenÜzenet());
    Pénznem = AddText(this, u"Pénznem"_s, p, pénznemÜzenet());
    // The second triple uses the same messages as the first, so the wording alone does not tell
    // the user which of the two amounts is missing.
    CégbejegyzésigSzolgáltatandóÖsszeg =
        AddText(this, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s, p, összegÜzenet());
    CégbejegyzésigSzolgáltatandóSzövegesen =
        AddText(this, u"CégbejegyzésigSzolgáltatandóSzövegesen"_s, p, szövegesenÜzenet());
    CégbejegyzésigSzolgáltatandóPénznem =
        AddText(this, u"CégbejegyzésigSzolgáltatandóPénznem"_s, p, pénznemÜzenet());
    SzolgáltatásMódja1 = AddText(this, u"SzolgáltatásMódja1"_s, p);
    SzolgáltatásMódja2 = AddText(this, u"SzolgáltatásMódja2"_s, p);
    // AddDate gives a TDátum handler, so the field cannot be treated as a plain text input.
    RendelkezésreBocsátásIdeje = AddDate(this, u"RendelkezésreBocsátásIdeje"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// One non-cash item of a member. The way and the date of provision are optional here and occur
// again on the member itself, as separate elements one level up.
void TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás::Build()
{
    TAlrovat::Build();
    int p = 0;
    Megnevezés = AddText(this, u"Megnevezés"_s, p, DefaultMessage());
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    Szövegesen = AddText(this, u"Szövegesen"_s, p, szövegesenÜzenet());
    Pénznem = AddText(this, u"Pénznem"_s, p, pénznemÜzenet());
    RendelkezésreBocsátásMódja = AddText(this, u"RendelkezésreBocsátásMódja"_s, p);
    RendelkezésreBocsátásIdeje = AddDate(this, u"RendelkezésreBocsátásIdeje"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Share counts after cash, after non-cash contributions and in total. Build merely binds the three
// texts; it does not add up the total.
void TRészvényekSzáma::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    PénzbeliHozzájárulásUtán = AddText(this, u"PénzbeliHozzájárulásUtán"_s, p);
    NemPénzbeliHozzájárulásUtán = AddText(this, u"NemPénzbeliHozzájárulásUtán"_s, p);
    Összesen = AddText(this, u"Összesen"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// One member's whole contribution. Name, person and firm are bound side by side for every member,
// and the cash block and non-cash list are present together, so the order of these calls has to
// match the file for each kind of member.
void TAlrovat_TagokTörzsbetétje::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p);
    TermészetesSzemély = AddChild<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, p);
    Cégmutató = AddChild<TCégmutató>(this, u"Cégmutató"_s, p);
    Összeg = AddText(this, u"Összeg"_s, p);
    Szövegesen = AddText(this, u"Szövegesen"_s, p, szövegesenÜzenet());
    Pénznem = AddText(this, u"Pénznem"_s, p, pénznemÜzenet());
    Készpénz = AddChild<TTagokTörzsbetétjeKészpénz>(this, u"Készpénz"_s, p);
    // The list uses the default item name "Alrovat", as no other name is passed.
    NemPénzbeliHozzájárulás = AddList<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
        this, u"NemPénzbeliHozzájárulás"_s, p);
    RendelkezésreBocsátásMódja = AddText(this, u"RendelkezésreBocsátásMódja"_s, p);
    RendelkezésreBocsátásIdeje = AddDate(this, u"RendelkezésreBocsátásIdeje"_s, p);
    RészvényekSzáma = AddChild<TRészvényekSzáma>(this, u"RészvényekSzáma"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// The way of payment stands between the two texts in the file, so it cannot be moved behind them
// to group the texts.
void TTörzsbetétekHatárideje::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    PénzbeliHozzájárulás = AddText(this, u"PénzbeliHozzájárulás"_s, p);
    BefizetésMódja = AddPlain(this, u"BefizetésMódja"_s, p);
    NemPénzbeliHozzájárulás = AddText(this, u"NemPénzbeliHozzájárulás"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Amount, text and currency carry no message here, unlike in TTársaságVagyona, so the block can
// stay empty. The conditions of payment and repayment are blocks with classes of their own.
void TPótbefizetés::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    VeszteségFedezet = AddChild<TVeszteségFedezet>(this, u"VeszteségFedezet"_s, p);
    Összeg = AddText(this, u"Összeg"_s, p);
    Szövegesen = AddText(this, u"Szövegesen"_s, p);
    Pénznem = AddText(this, u"Pénznem"_s, p);
    TeljesítésMódja = AddChild<TTeljesítésMódja>(this, u"TeljesítésMódja"_s, p);
    Gyakoriság = AddChild<TGyakoriság>(this, u"Gyakoriság"_s, p);
    Ütemezés = AddChild<TÜtemezés>(this, u"Ütemezés"_s, p);
    VisszafizetésMódja = AddChild<TVisszafizetésMódja>(this, u"VisszafizetésMódja"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Profit ratio and loss ratio are separate texts, and neither is derived from the other here.
void TAlrovat_NyereségFelosztása::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p);
    Arány = AddText(this, u"Arány"_s, p);
    VeszteségArány = AddText(this, u"VeszteségArány"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Month and day are two texts and not a TDátum, so no year belongs to them.
void TOsztalékraJogosultTag::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p);
    Hónap = AddText(this, u"Hónap"_s, p);
    Nap = AddText(this, u"Nap"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// None of the direct children is mandatory. The ratios per member sit in the list, between the
// general value and the block on the members entitled to dividends.
void TNyereségFelosztása::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p);
    Felsorolás = AddList<TAlrovat_NyereségFelosztása>(this, u"Felsorolás"_s, p);
    OsztalékraJogosultTag = AddChild<TOsztalékraJogosultTag>(this, u"OsztalékraJogosultTag"_s, p);
    OsztalékelőlegHatározat = AddText(this, u"OsztalékelőlegHatározat"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

} // namespace contract
