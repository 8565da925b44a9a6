#pragma once

#include "contract/model/complextypes.h"

// The company's officers and their powers: the Zrt's board and chief executive, the partnerships'
// management and representation, managing directors, the supervisory board, the managing
// employee, the signing rights and the auditor.
namespace contract {

// A director (an item of the board's "Tagok"); the chief executive has the same children.
class TAlrovat_IgazgatóságTagok : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSzemélymutató *Személymutató = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TVezérigazgató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSzemélymutató *Személymutató = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TIgazgatóság : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TFelsorolás<TAlrovat_IgazgatóságTagok> *Tagok = nullptr;

protected:
    void Build() override;
};

class TIgazgatóságVezérigazgató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TIgazgatóság *Igazgatóság = nullptr;
    TVezérigazgató *Vezérigazgató = nullptr;

protected:
    void Build() override;
};

class TMindenTagKorlátozásNélkülJogosult : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TDátum *JogviszonyKezdete = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TMindenBeltagHatározottIdeigJogosult : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TDátum *JogviszonyKezdete = nullptr;
    TDátum *JogviszonyVége = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TAlrovat_IdőbeliKorlátozásNélkülJogosultak : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr; // "Személymutató"
    TDátum *JogviszonyKezdete = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TAlrovat_HatározottIdeigJogosultak : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr; // "Személymutató"
    TDátum *JogviszonyKezdete = nullptr;
    TDátum *JogviszonyVége = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TIdőbeliKorlátozásNélkülJogosultSzemély : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr; // "Személymutató"
    TDátum *JogviszonyKezdete = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TBetétiTársaságÜzletvezetésKépviselet : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult = nullptr;
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak =
        nullptr;
    TMindenBeltagHatározottIdeigJogosult *MindenBeltagHatározottIdeigJogosult = nullptr;
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak = nullptr;
    TIdőbeliKorlátozásNélkülJogosultSzemély *IdőbeliKorlátozásNélkülJogosultSzemély = nullptr;

protected:
    void Build() override;
};

class TKözkeresetiTársaságÜzletvezetésKépviselet : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult = nullptr;
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak =
        nullptr;
    TMindenBeltagHatározottIdeigJogosult *MindenTagHatározottIdeigJogosult = nullptr;
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak = nullptr;

protected:
    void Build() override;
};

// A managing director (an item of the section "TársaságÜgyvezetője").
class TAlrovat_TársaságÜgyvezetője : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSzemélymutató *SzemélyMutató = nullptr; // "Személymutató"
    TCégAzonosító *CégAzonosító = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TkyParentedInputNH *MegbízásMódja = nullptr;

protected:
    void Build() override;
};

class TAlrovat_FelügyelőBizottságiTag : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSzemélymutató *Személymutató = nullptr;
    TCégAzonosító *CégAzonosító = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;

protected:
    void Build() override;
};

class TFelügyelőBizottság : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TVálasztás *Választás = nullptr;
    TFelsorolás<TAlrovat_FelügyelőBizottságiTag> *Tagok = nullptr;

protected:
    void Build() override;
};

class TAlrovat_Cégvezető : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSzemélymutató *Személymutató = nullptr;
    TkyParentedInputNH *KinevezésIdőpontja = nullptr;

protected:
    void Build() override;
};

// The managing employee.
class TCégvezető : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TFelsorolás<TAlrovat_Cégvezető> *KinevezettMunkavállaló = nullptr;
    TkyParentedInputNH *ÁltalánosKépviseletiJog = nullptr;

protected:
    void Build() override;
};

// One group who sign jointly.
class TAlrovat_Együttes : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *EgyikJegyző = nullptr;
    TkyParentedInputNH *MásikJegyző = nullptr;
    TFelsorolás<TAlrovat_Név> *EgyüttJegyzők = nullptr;

    // Numbers the group's names from startIndex on, which moves past them.
    void RenumberStartingAt(int &startIndex);

protected:
    void Build() override;
};

// The signing rights. The names of all joint-signing groups are numbered through all groups
// (1, 2 | 3, 4, 5), over the numbers each group's own list gives them.
class TCégjegyzés : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    bool FRenumberingRunning = false;
    TFelsorolás<TAlrovat_Név> *Önálló = nullptr;
    TFelsorolás<TAlrovat_Együttes> *Együttes = nullptr;

    void RenumberStartingAt(int &startIndex);

protected:
    void Build() override;

private:
    void Renumber();
};

class TSzemélyiFelelős : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSzemélymutató *Személymutató = nullptr;
    TkyParentedInputNH *KamaraiNyilvántartásiSzám = nullptr;

protected:
    void Build() override;
};

class THelyettes : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSzemélymutató *Személymutató = nullptr;

protected:
    void Build() override;
};

class TKönyvvizsgáló : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *ÁllandóKönyvvizsgáló = nullptr;
    TSzemélymutató *Személymutató = nullptr;
    TkyParentedInputNH *KamaraiNyilvántartásiSzám = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TSzemélyiFelelős *SzemélyiFelelős = nullptr;
    THelyettes *Helyettes = nullptr;
    TDátum *MegbízásKezdete = nullptr;
    TDátum *MegbízásVége = nullptr;

protected:
    void Build() override;
};

} // namespace contract
