/*
 * Declares the handlers for the capital, share, transfer, profit distribution, additional payment
 * and jointly owned share parts of a document tree. A handler's CreateChildNodes fills its pointer
 * members, which are null until then, so the children may be used only afterwards. Single children
 * are raw pointers that these classes do not delete, while repeated children are TNamedSequence
 * objects owned through unique_ptr. Rules that span several children sit in DoQueryState
 * overrides, and they ask the children through Changed whether anything was given.
 */
#pragma once

#include "founding/model/konyvvizsgalo.h"
#include "founding/model/tagok.h"

#include <memory>

namespace founding {

// ---- capital ------------------------------------------------------------------------------------

// The non-cash part of the registered capital as an amount and a ratio (the members' contribution
// in kind is TNemPénzbeliVagyoniHozzájárulás).
class TTőkeNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // Null until CreateChildNodes has run, like the other raw child pointers here.
    TMoneyType *Összege = nullptr;
    TPercent *Aránya = nullptr;

protected:
    void CreateChildNodes() override;
};

// Adds a valuation to the inherited amount and ratio. TAlapTőke uses this extended form, while
// TTörzsTőke uses the plain base.
class TZrtNemPénzbeliVagyoniHozzájárulás : public TTőkeNemPénzbeliVagyoniHozzájárulás
{
public:
    using TTőkeNemPénzbeliVagyoniHozzájárulás::TTőkeNemPénzbeliVagyoniHozzájárulás;

    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelése = nullptr;

protected:
    void CreateChildNodes() override;
};

// An amount with a cash part and a non-cash part, at least one of them given.
class TLOCapital : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;

protected:
    // One check serves the derived capital classes. It cannot name their non-cash member, whose
    // type differs, so it has to ask through NonCashChanged.
    void DoQueryState() override;
    // Each derived class answers for its own non-cash part, which is a compound node, a plain
    // amount or a sequence. The overrides dereference that member without a null test, so this may
    // be called only after CreateChildNodes.
    virtual bool NonCashChanged() const = 0;
    // Virtual so that a derived capital class can word the message differently; the four classes
    // below keep the default.
    virtual QString AtLeastOneMessage() const;
};

class TTörzsTőke : public TLOCapital
{
public:
    using TLOCapital::TLOCapital;

    TTőkeNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void CreateChildNodes() override;
    bool NonCashChanged() const override { return NemPénzbeliVagyoniHozzájárulás->Changed(); }
};

// The non-cash part is a bare amount here, with neither ratio nor valuation.
class TVagyon : public TLOCapital
{
public:
    using TLOCapital::TLOCapital;

    TMoneyType *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void CreateChildNodes() override;
    bool NonCashChanged() const override { return NemPénzbeliVagyoniHozzájárulás->Changed(); }
};

class TAlapTőke : public TLOCapital
{
public:
    using TLOCapital::TLOCapital;

    TZrtNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void CreateChildNodes() override;
    bool NonCashChanged() const override { return NemPénzbeliVagyoniHozzájárulás->Changed(); }
};

// The non-cash part is a list, so NonCashChanged reports the state of the whole sequence and not
// of a single node.
class TECTőke : public TLOCapital
{
public:
    using TLOCapital::TLOCapital;
    ~TECTőke() override;

    std::unique_ptr<TNamedSequence> NemPénzbeliVagyoniHozzájárulás; // contribution kind

protected:
    void CreateChildNodes() override;
    bool NonCashChanged() const override { return NemPénzbeliVagyoniHozzájárulás->Changed(); }
};

// Stands outside TLOCapital, so it inherits neither that class's check nor its NonCashChanged hook
// and brings its own DoQueryState. The cash part is a compound node instead of an amount, and the
// valuation lies beside the non-cash list, not inside it as in TAlapTőke.
class TEZRTAlapTőke : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TEZRTAlapTőke() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniHozzájárulás = nullptr;
    std::unique_ptr<TNamedSequence> NemPénzbeliVagyoniHozzájárulás; // contribution kind
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelés = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// ---- shares -------------------------------------------------------------------------------------

class TRészvény : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TNumber *Darabszám = nullptr;
    TMoneyType *Névérték = nullptr;
    TMoneyType *KibocsátásiÉrték = nullptr;
    TRészvényElőállítása *Előállítása = nullptr;

protected:
    void CreateChildNodes() override;
};

// Extends the children of TRészvény with two further counts. CreateChildNodes has to run the base
// version as well, or Darabszám, Névérték and the other inherited pointers would stay null.
class TEZRTRészvény : public TRészvény
{
public:
    using TRészvény::TRészvény;

    TNumber *PénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *NemPénzbeliVagyoniHozzájárulásUtán = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- transfers ----------------------------------------------------------------------------------

class TÜzletrészÁtruházás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // A TLOXMLBoolean tells three cases apart: true, false and still unanswered (empty text).
    TLOXMLBoolean *ElővásárlásiJog = nullptr;
    TLOXMLBoolean *KívülállóraÁtruházáshozBelegyezésSzükséges = nullptr;
    TLOXMLBoolean *EgyébJogcímenÁtruházható = nullptr;

protected:
    void CreateChildNodes() override;
};

class TRészvényÁtruházás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TRészvényÁtruházás() override;

    // A TTrueBoolean holds either true or nothing, so a "no" is expressed by leaving it empty; a
    // stored "false" raises an error while the node is built.
    TTrueBoolean *KívülállóraÁtruházáshozBelegyezésNemSzükséges = nullptr;
    std::unique_ptr<TNamedSequence> MegtagadásOka; // of TCJSzovegCJSzöveg

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// ---- profit distribution ------------------------------------------------------------------------

class TOsztalékraJogosult : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTrueBoolean *DöntéskorTagságiJog = nullptr;
    // A month and day without a year, for example --05-31. The value --02-29 is accepted, but with
    // a warning.
    TLOXMLGMonthDay *DátumigTagságiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

class TEgyszemélyesNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;

protected:
    void CreateChildNodes() override;
};

// Inherits the interim dividend answer from the single-member form, so code written for the base
// also works with this class.
class TNyereségFelosztás : public TEgyszemélyesNyereségFelosztás
{
public:
    using TEgyszemélyesNyereségFelosztás::TEgyszemélyesNyereségFelosztás;

    TOsztalékraJogosult *OsztalékraJogosult = nullptr;

protected:
    void CreateChildNodes() override;
};

// Not related by inheritance to TEgyszemélyesNyereségFelosztás although one member has the same
// name, so code that takes that base cannot take this class.
class TECNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTrueBoolean *OsztalékelőlegNemAdható = nullptr;
    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// ---- additional payments and joint business shares ----------------------------------------------

class TLOGyakoriság : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTrueBoolean *EgyAlkalommal = nullptr;
    // Must be at least 1 in plain decimal form: "3" and "+3" pass, "0" and "03" do not.
    TLOXMLPositiveInteger *ÜzletiÉvenként = nullptr;

protected:
    void CreateChildNodes() override;
};

class TPótbefizetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TMoneyType *LegmagasabbÖsszeg = nullptr;
    TLOGyakoriság *Gyakoriság = nullptr;

protected:
    void CreateChildNodes() override;
};

class TJogosultak : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    // The list goes with its holder, since the unique_ptr member below is its owner.
    ~TJogosultak() override;

    std::unique_ptr<TNamedSequence> TagNév; // of TCJSzovegCJSzöveg

protected:
    void CreateChildNodes() override;
    // Lends the list to the base class without giving up ownership. The result is null before
    // CreateChildNodes has filled the member.
    TNamedSequence *HeldSequence() const override { return TagNév.get(); }
};

class TKözösKépviselő : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;

protected:
    void CreateChildNodes() override;
};

// One jointly owned business share; an empty optional one shows no errors.
class TKözös : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    bool Changed() const override;

    // Between 0 and 100 with at most two decimals, so 33.33 passes and 33.333 fails.
    TPercent *ÜzletrészMértéke = nullptr;
    TJogosultak *Jogosultak = nullptr;
    TKözösKépviselő *KözösKépviselő = nullptr;

protected:
    void CreateChildNodes() override;
};

// Holds the list whose items are TKözös nodes; each of those in turn has its own share size,
// entitled persons and representative.
class TKözösÜzletrész : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TKözösÜzletrész() override;

    std::unique_ptr<TNamedSequence> Üzletrész; // of TKözös

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return Üzletrész.get(); }
};

} // namespace founding
