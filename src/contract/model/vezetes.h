#pragma once

#include "contract/model/complextypes.h"

#include <QHash>

#include <vector>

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
//
// Every state read of a list renumbers it; a group's list then gets its joint numbers back from
// the numbering last worked out, and only a change of the lists (a group or a name added or
// removed) numbers all groups again, once.
class TCégjegyzés : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    bool FRenumberingRunning = false;
    TFelsorolás<TAlrovat_Név> *Önálló = nullptr;
    TFelsorolás<TAlrovat_Együttes> *Együttes = nullptr;

    // Numbers the names of every group, the first from startIndex on.
    void RenumberStartingAt(int &startIndex);
    // How many times the names of all groups were numbered: lets tests see that a state read
    // does not number every group.
    int FullRenumberCount() const { return FFullRenumberCount; }

protected:
    void Build() override;

private:
    // Where a group's names start in the joint numbering, and how many it had.
    struct GroupNumbering
    {
        const TFelsorolásBase *Names = nullptr; // not owned
        int Start = 1;
        int Count = 0;
    };
    void Renumber();
    // After a group's list numbered its names by its own count.
    void GroupRenumbered(TFelsorolásBase *names);
    // After the list of groups numbered the groups.
    void GroupsRenumbered();
    bool NumberingHolds() const;

    std::vector<GroupNumbering> FNumbering; // in the order of the groups
    QHash<const TFelsorolásBase *, qsizetype> FNumberingIndex;
    quint64 FNumberingGeneration = 0; // TFelsorolásBase::StructureGeneration() when worked out
    bool FNumberingValid = false;
    int FFullRenumberCount = 0;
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
