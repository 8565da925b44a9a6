#pragma once

#include "founding/model/valuetypes.h"
#include "framework/records.h"

namespace founding {

class TTermészetesSzemély;
class TCégmutató;
class TMegbízatás;

enum TSzemélyTípus { sztNone, sztTermészetesSzemély, sztCégmutató };

// The kind of person an element holds in a file: the element of exactly one of the two kinds,
// empty when nothing was given yet; sztNone for neither or both.
TSzemélyTípus StoredSzemélyTípus(const xml::Node &element);
// A save writes the chosen kind's element even while it holds nothing, and only that one.
void KeepChosenKindElement(TSzemélyTípus kind, TkyNodeHandler *natural, TkyNodeHandler *firm);

// A person that is either a natural person or a firm; the editor's choice between the two lives
// outside the XML.
class TSzemély : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // The kind chosen; a saved file keeps it as the chosen kind's element, empty or not, and an
    // open takes it back from a file holding exactly one of the two.
    TSzemélyTípus SzemélyTípus() const { return FSzemélyTípus; }
    // A different value is stored and reported as a change.
    void SetSzemélyTípus(TSzemélyTípus value);

    bool Changed() const override;
    bool Clear() override;

    TTermészetesSzemély *TermészetesSzemély = nullptr; // children: owned by the document
    TCégmutató *Cégmutató = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;

private:
    TSzemélyTípus FSzemélyTípus = sztNone;
};

// A natural person; adds itself to the document's natural-person list.
class TTermészetesSzemély : public TLOParentedNodeHandler, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void GetTSzemély(TTSzemély &személy) override;
    void SetTSzemély(const TTSzemély &személy) override;
    bool Clear() override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;

protected:
    void Build() override;
    void CreateChildNodes() override;
};

// A firm; adds itself to the document's firm list. Its representative is listed among the natural
// persons.
class TCégmutató : public TLOParentedNodeHandler, public INTSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void GetNTSzemély(TNTSzemély &személy) override;
    void SetNTSzemély(const TNTSzemély &személy) override;
    bool Clear() override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TTermészetesSzemély *KépviseletreJogosult = nullptr;

protected:
    void Build() override;
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// A person with a mandate: the managing directors and the supervisory-board members.
class TMegbízott : public TSzemély
{
public:
    using TSzemély::TSzemély;
    bool Clear() override;

    TMegbízatás *Megbízatás = nullptr;

protected:
    void CreateChildNodes() override;
};

class TMegbízatásIdeje : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    bool Clear() override;

    TLOXMLDate *MegbízatásKezdete = nullptr;
    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *MegbízatásLejárta = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

class TMegbízatás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    bool Clear() override;

    TMegbízatásTípusa *MegbízatásTípusa = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;

protected:
    void CreateChildNodes() override;
};

// An amount of money.
class TMoneyType : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;
    TPNPénznem *Pénznem = nullptr;

protected:
    void CreateChildNodes() override;
};

// A number in figures and in words.
class TNumber : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;

protected:
    void CreateChildNodes() override;
};

// The place and date of signing.
class TKelt : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TCJSzovegCJSzöveg *Hely = nullptr;
    TLOXMLDate *Dátum = nullptr;

protected:
    void CreateChildNodes() override;
};

// Helpers of the person interfaces, shared with the managing employee.
void ReadTSzemély(TCJSzovegCJSzöveg *név, TTagoltCím *lakcím, TTSzemély &személy);
void WriteTSzemély(TCJSzovegCJSzöveg *név, TTagoltCím *lakcím, const TTSzemély &személy);

} // namespace founding
