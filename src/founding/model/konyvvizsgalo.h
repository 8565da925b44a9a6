#pragma once

#include "founding/model/szemely.h"

namespace founding {

// The natural person of an auditor: the chamber registration number is mandatory.
class TKönyvvizsgálóTermészetesSzemély : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    bool Clear() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;

protected:
    void CreateChildNodes() override;
};

// The natural person of the expert who values contributions in kind: the chamber number is
// optional.
class TSzakértőTermészetesSzemély : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    bool Clear() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;

protected:
    void CreateChildNodes() override;
};

// An auditing or valuing firm with its responsible person. It is both a firm and, through the
// responsible person, a natural person, and is listed among both.
class TLOFelelősCégmutató : public TLOParentedNodeHandler, public INTSzemély, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void GetNTSzemély(TNTSzemély &személy) override;
    void SetNTSzemély(const TNTSzemély &személy) override;
    void GetTSzemély(TTSzemély &személy) override;
    void SetTSzemély(const TTSzemély &személy) override;
    bool Clear() override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;

protected:
    void Build() override;
    void CreateChildNodes() override;
    // Creates "FelelősSzemély" of the class's own kind.
    virtual TTermészetesSzemély *CreateFelelősSzemély() = 0;
    virtual TCJSzovegCJSzöveg *ChamberNumber() const = 0;
    TTermészetesSzemély *Responsible() const { return FResponsible; }

private:
    TTermészetesSzemély *FResponsible = nullptr;
};

class TKönyvvizsgálóCégmutató : public TLOFelelősCégmutató
{
public:
    using TLOFelelősCégmutató::TLOFelelősCégmutató;

    TKönyvvizsgálóTermészetesSzemély *FelelősSzemély = nullptr;

protected:
    TTermészetesSzemély *CreateFelelősSzemély() override;
    TCJSzovegCJSzöveg *ChamberNumber() const override;
};

class TSzakértőCégmutató : public TLOFelelősCégmutató
{
public:
    using TLOFelelősCégmutató::TLOFelelősCégmutató;

    TSzakértőTermészetesSzemély *FelelősSzemély = nullptr;

protected:
    TTermészetesSzemély *CreateFelelősSzemély() override;
    TCJSzovegCJSzöveg *ChamberNumber() const override;
};

// A natural person or a firm, chosen by the editor outside the XML; its own errors show once one
// of its parts is given or a kind is chosen. A saved file keeps the chosen kind as its element,
// empty or not, and an open takes it back from a file holding exactly one of the two.
class TLOSzemélyVagyCég : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemélyTípus SzemélyTípus() const { return FSzemélyTípus; }
    void SetSzemélyTípus(TSzemélyTípus value); // reported as a change
    bool Changed() const override;

protected:
    void Build() override;
    // Reads the kind the file holds before the subclass makes the two parts; overrides call it
    // first.
    void CreateChildNodes() override;
    void DoQueryState() override;
    virtual TkyNodeHandler *NaturalPart() const = 0;
    virtual TkyNodeHandler *FirmPart() const = 0;
    // The children whose change switches the status display on.
    virtual QList<TkyNodeHandler *> DisplayParts() const;

private:
    TSzemélyTípus FSzemélyTípus = sztNone;
};

class TKönyvvizsgáló : public TLOSzemélyVagyCég
{
public:
    using TLOSzemélyVagyCég::TLOSzemélyVagyCég;

    TKönyvvizsgálóTermészetesSzemély *TermészetesSzemély = nullptr;
    TKönyvvizsgálóCégmutató *Cégmutató = nullptr;
    TLOXMLDate *MegbízatásKezdete = nullptr;
    TLOXMLDate *MegbízatásVége = nullptr;

protected:
    void CreateChildNodes() override;
    TkyNodeHandler *NaturalPart() const override { return TermészetesSzemély; }
    TkyNodeHandler *FirmPart() const override { return Cégmutató; }
    QList<TkyNodeHandler *> DisplayParts() const override;
};

// The expert who valued the contributions in kind.
class TNemPénzbeliVagyoniHozzájárulásÉrtékelése : public TLOSzemélyVagyCég
{
public:
    using TLOSzemélyVagyCég::TLOSzemélyVagyCég;

    TSzakértőTermészetesSzemély *TermészetesSzemély = nullptr;
    TSzakértőCégmutató *Cégmutató = nullptr;

protected:
    void CreateChildNodes() override;
    TkyNodeHandler *NaturalPart() const override { return TermészetesSzemély; }
    TkyNodeHandler *FirmPart() const override { return Cégmutató; }
};

} // namespace founding
