/*
 * Declares the typed tree of handlers over the contract's money sections. Classes derived from
 * TAlrovat are items held in TFelsorolás lists; the others are groups that hang as members of a
 * larger group or section. Each class only adds named pointers to its base, which start as null
 * and are to be filled by its Build(), so nothing may be read through them before that has run.
 * vezetes.h is needed for TKönyvvizsgáló, which the assets section shares with the officers' part.
 */
#pragma once

#include "contract/model/complextypes.h"
#include "contract/model/vezetes.h"

// Money: the company's assets or share capital, the members' contributions, the deadlines of the
// contributions, additional payments and the distribution of the profit. Amounts are kept as the
// texts the controls write.
namespace contract {

// One contributed asset.
class TAlrovat_Hozzájárulás : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Megnevezés = nullptr;
    TkyParentedInputNH *Érték = nullptr;
    TkyParentedInputNH *AdandóRészvényekSzáma = nullptr;

protected:
    // Build() can only fill the pointers once the object is fully constructed. Called from a base
    // constructor it would not reach this override, and the null initialisers above run after the
    // base constructor anyway.
    void Build() override;
};

// The cash part or the in-kind part of the assets.
class TTársaságVagyonaHozzájárulás : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    // The amount is spread over separate texts. The class declares no method that keeps them in
    // step, so code that changes one has to change the others too.
    TkyParentedInputNH *Összeg = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    TkyParentedInputNH *TörzstőkeSzázalék = nullptr;
    // Typed as the plain base handler: no named children are declared for it here, so they can be
    // reached only through the base interface.
    TkyParentedNodeHandler *BefizetésMódja = nullptr;
    TkyParentedInputNH *AlapításkorBefizetettÖsszeg = nullptr;
    TkyParentedInputNH *AlapításkorBefizetettSzázalék = nullptr;
    TFelsorolás<TAlrovat_Hozzájárulás> *Felsorolás = nullptr;
    TkyParentedInputNH *RészvényÉrtékTípus = nullptr;
    TkyParentedInputNH *RészvényekSzámaHozzájárulásUtán = nullptr; // "RészvényekSzáma"

protected:
    void Build() override;
};

// The shares. The one element class that leaves further children alone: they stay in the DOM
// without a handler and are not saved.
class TRészvények : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *TörzsrészvényekSzáma = nullptr;
    TkyParentedInputNH *TörzsrészvényekNévértéke = nullptr;
    TkyParentedInputNH *ElőállításánakMódja = nullptr;
    TkyParentedInputNH *KibocsátásiÉrtéke = nullptr;
    TkyParentedInputNH *KibocsátásiÉrtékeÖsszeg = nullptr;
    TkyParentedInputNH *KibocsátásiÉrtékeSzövegesen = nullptr;

protected:
    void Build() override;
};

// Payment before registration.
class TElőreBefizetés : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TkyParentedNodeHandler *BefizetésMódja = nullptr;
    // A text of its own beside Érték; no member declared here derives one from the other.
    TkyParentedInputNH *Százalék = nullptr;

protected:
    void Build() override;
};

// The same class serves both Készpénz and NemPénzbeliHozzájárulás, so a field added to
// TTársaságVagyonaHozzájárulás appears in both parts.
class TTársaságVagyona : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Összeg = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    TTársaságVagyonaHozzájárulás *Készpénz = nullptr;
    TTársaságVagyonaHozzájárulás *NemPénzbeliHozzájárulás = nullptr;
    // A separate text beside the auditor's own group below; the type itself does not tie the two
    // together.
    TkyParentedInputNH *KönyvvizsgálóIgénybevétel = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TRészvények *Részvények = nullptr;
    TElőreBefizetés *ElőreBefizetés = nullptr;
    // A plain text and not a TDátum, so it cannot be handled like the date groups used elsewhere
    // in these sections.
    TkyParentedInputNH *FennmaradóBefizetésHatáridő = nullptr;
    TOsztalékelőleg *Osztalékelőleg = nullptr;

protected:
    void Build() override;
};

// A member's cash contribution.
class TTagokTörzsbetétjeKészpénz : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Összeg = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    // A second amount with its own words and currency, independent of the three texts above. Code
    // that fills in the full contribution does not thereby fill in this part.
    TkyParentedInputNH *CégbejegyzésigSzolgáltatandóÖsszeg = nullptr;
    TkyParentedInputNH *CégbejegyzésigSzolgáltatandóSzövegesen = nullptr;
    TkyParentedInputNH *CégbejegyzésigSzolgáltatandóPénznem = nullptr;
    TkyParentedInputNH *SzolgáltatásMódja1 = nullptr;
    TkyParentedInputNH *SzolgáltatásMódja2 = nullptr;
    // A date of this name exists at three levels: here for the cash part, in each in-kind item,
    // and on the member's item itself. Pick the level deliberately, as they are separate handlers.
    TDátum *RendelkezésreBocsátásIdeje = nullptr;

protected:
    void Build() override;
};

// One in-kind contribution of a member.
class TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Megnevezés = nullptr;
    TkyParentedInputNH *Érték = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    TkyParentedInputNH *RendelkezésreBocsátásMódja = nullptr;
    TDátum *RendelkezésreBocsátásIdeje = nullptr;

protected:
    void Build() override;
};

// The total is a third text and not a sum worked out by the type: with 60 and 40 in the first two,
// Összesen holds 100 only if somebody writes it.
class TRészvényekSzáma : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *PénzbeliHozzájárulásUtán = nullptr;
    TkyParentedInputNH *NemPénzbeliHozzájárulásUtán = nullptr;
    TkyParentedInputNH *Összesen = nullptr;

protected:
    void Build() override;
};

// One member's capital contribution (an item of the section "TagokTörzsbetétje").
class TAlrovat_TagokTörzsbetétje : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TkyParentedInputNH *Összeg = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    TTagokTörzsbetétjeKészpénz *Készpénz = nullptr;
    // A list nested in a list item: each member has its own in-kind items, and each of these
    // carries its own amount and date.
    TFelsorolás<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás> *NemPénzbeliHozzájárulás =
        nullptr;
    TkyParentedInputNH *RendelkezésreBocsátásMódja = nullptr;
    TDátum *RendelkezésreBocsátásIdeje = nullptr;
    TRészvényekSzáma *RészvényekSzáma = nullptr;

protected:
    void Build() override;
};

// PénzbeliHozzájárulás and NemPénzbeliHozzájárulás are single texts here. The latter name stands
// for a group in TTársaságVagyona and for a list in TAlrovat_TagokTörzsbetétje, so code cannot be
// moved between the three unchanged.
class TTörzsbetétekHatárideje : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *PénzbeliHozzájárulás = nullptr;
    TkyParentedNodeHandler *BefizetésMódja = nullptr;
    TkyParentedInputNH *NemPénzbeliHozzájárulás = nullptr;

protected:
    void Build() override;
};

// Mixes the three amount texts with typed groups; each group is a handler of its own with its own
// Build().
class TPótbefizetés : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TVeszteségFedezet *VeszteségFedezet = nullptr;
    TkyParentedInputNH *Összeg = nullptr;
    TkyParentedInputNH *Szövegesen = nullptr;
    TkyParentedInputNH *Pénznem = nullptr;
    TTeljesítésMódja *TeljesítésMódja = nullptr;
    TGyakoriság *Gyakoriság = nullptr;
    TÜtemezés *Ütemezés = nullptr;
    TVisszafizetésMódja *VisszafizetésMódja = nullptr;

protected:
    void Build() override;
};

// One member's share of the profit and the loss.
class TAlrovat_NyereségFelosztása : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    // The name is the item's own text, with no pointer to the member's entry elsewhere, so the
    // class alone cannot follow a renamed member.
    TkyParentedInputNH *Név = nullptr;
    TkyParentedInputNH *Arány = nullptr;
    // Kept apart from Arány: one item can hold 60 for the profit and 40 for the loss.
    TkyParentedInputNH *VeszteségArány = nullptr;

protected:
    void Build() override;
};

// Month and day are two separate texts and there is no field for a year, so together they do not
// form a full date.
class TOsztalékraJogosultTag : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TkyParentedInputNH *Hónap = nullptr;
    TkyParentedInputNH *Nap = nullptr;

protected:
    void Build() override;
};

class TNyereségFelosztása : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr; // optional, unlike the other single-value groups
    TFelsorolás<TAlrovat_NyereségFelosztása> *Felsorolás = nullptr;
    TOsztalékraJogosultTag *OsztalékraJogosultTag = nullptr;
    // Only a text, unlike Osztalékelőleg in TTársaságVagyona, which is a typed group.
    TkyParentedInputNH *OsztalékelőlegHatározat = nullptr;

protected:
    void Build() override;
};

} // namespace contract
