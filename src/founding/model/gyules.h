#pragma once

#include "founding/model/altalanosadatok.h"
#include "founding/model/szemely.h"

#include <memory>

namespace founding {

// How often a meeting is called: once a year or a number of times a year.
class TÖsszehívás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTrueBoolean *ÉventeEgyszer = nullptr;
    TLOXMLPositiveInteger *GyakoriságÉvente = nullptr;

protected:
    void CreateChildNodes() override;
};

// Where a meeting is held: at the seat or at an address.
class THelyszín : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // Also shows the address's errors exactly when the address is filled in.
    bool Changed() const override;

    TTrueBoolean *Székhely = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    void CreateChildNodes() override;
};

class TTagokGyűlése : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLBoolean *DöntéshozatalGyűlésenKivülIs = nullptr;
    TÖsszehívás *Összehívás = nullptr;
    THelyszín *Helyszín = nullptr;

protected:
    void CreateChildNodes() override;
};

class TTaggyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;

    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;

protected:
    void CreateChildNodes() override;
};

class TVHITaggyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;

    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;
    TMoneyType *Értékhatár = nullptr;

protected:
    void CreateChildNodes() override;
};

class TKözgyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;

    TMegismételtKözgyűlésNapja *MegismételtKözgyűlésNapja = nullptr;
    TLOXMLBoolean *ElektronikusMeghívó = nullptr;

protected:
    void CreateChildNodes() override;
};

// One group of persons who sign for the company together.
class TEgyüttes : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TEgyüttes() override;

    std::unique_ptr<TNamedSequence> Név; // of TCJSzovegCJSzöveg

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return Név.get(); }
};

// Joint representation ("EgyüttesKépviselet").
class TKépviselet : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TKépviselet() override;

    std::unique_ptr<TNamedSequence> Együttes; // of TEgyüttes

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return Együttes.get(); }
};

class TFelügyelőBizottság : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TFelügyelőBizottság() override;

    std::unique_ptr<TNamedSequence> FelügyelőBizottságiTag; // of TMegbízott

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return FelügyelőBizottságiTag.get(); }
};

} // namespace founding
