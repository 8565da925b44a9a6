#pragma once

#include "founding/model/namedsequence.h"
#include "founding/model/szemely.h"

#include <memory>

namespace founding {

// ---- managers -----------------------------------------------------------------------------------

class TKFTÜgyvezető : public TMegbízott
{
public:
    using TMegbízott::TMegbízott;

    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

class TÜgyvezető : public TMegbízott
{
public:
    using TMegbízott::TMegbízott;
    bool Clear() override;

    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

// The chief executive of a company limited by shares.
class TVezérigazgató : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    bool Clear() override;

    TMegbízatás *Megbízatás = nullptr;

protected:
    void CreateChildNodes() override;
};

// The office manager of a bailiff office.
class TIrodavezető : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;

    TTagoltCím *HivataliHelyiség = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;
    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- management chapters ------------------------------------------------------------------------

class TKFTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TKFTÜgyvezetés() override;

    std::unique_ptr<TNamedSequence> Ügyvezető; // of TKFTÜgyvezető

protected:
    void CreateChildNodes() override;
};

enum TÜgyvezetőTípus { utNone, utÜgyvezető, utVezérigazgató };

// Managed by managing directors or by a chief executive; the editor's choice lives outside the XML.
class TZRTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TZRTÜgyvezetés() override;

    TÜgyvezetőTípus ÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    void SetÜgyvezetőTípus(TÜgyvezetőTípus value); // reported as a change
    bool Changed() const override;

    std::unique_ptr<TNamedSequence> Ügyvezető; // of TÜgyvezető
    TVezérigazgató *Vezérigazgató = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;

private:
    TÜgyvezetőTípus FÜgyvezetőTípus = utNone;
};

enum TECÜgyvezetőTípus { ecutNone, ecutTag, ecutÜgyvezető };

// The sole proprietor manages the business himself (his mandate's duration) or appoints managing
// directors.
class TECÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TECÜgyvezetés() override;

    TECÜgyvezetőTípus ÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    void SetÜgyvezetőTípus(TECÜgyvezetőTípus value); // reported as a change
    bool Changed() const override;

    TMegbízatásIdeje *Megbízatás = nullptr;
    std::unique_ptr<TNamedSequence> Ügyvezető; // of TÜgyvezető

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;

private:
    TECÜgyvezetőTípus FÜgyvezetőTípus = ecutNone;
};

class TVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TVHIÜgyvezetés() override;

    std::unique_ptr<TNamedSequence> Irodavezető; // of TIrodavezető

protected:
    void CreateChildNodes() override;
};

class TeVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLDate *MegbízatásKezdete = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- managing employees -------------------------------------------------------------------------

// A managing employee; listed among the natural persons.
class TCégvezető : public TLOParentedNodeHandler, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void GetTSzemély(TTSzemély &személy) override;
    void SetTSzemély(const TTSzemély &személy) override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;
    TLOXMLDate *KinevezésIdőpontja = nullptr;

protected:
    void Build() override;
    void CreateChildNodes() override;
};

class TCégvezetők : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    ~TCégvezetők() override;
    // Also shows the items' errors exactly when the list is changed.
    bool Changed() const override;

    std::unique_ptr<TNamedSequence> Cégvezető; // of TCégvezető

protected:
    void CreateChildNodes() override;
};

// Managing employees with the general right of representation (types 2 to 5): once that is
// answered, at least one employee must be given.
class TCégvezetőkKépviseletiJogMegadható : public TCégvezetők
{
public:
    using TCégvezetők::TCégvezetők;
    bool Changed() const override;

    TLOXMLBoolean *ÁltalánosKépviseletiJogBiztosítható = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

} // namespace founding
