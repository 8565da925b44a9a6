/*
 * Maps the template's member, meeting and business share elements onto classes whose fields point
 * to the handlers of their child elements. The fields are null until Build sets them, without any
 * condition, so code that runs after construction can follow them down the tree. Classes derived
 * from TAlrovat are the repeated items of a section or list; those derived straight from
 * TkyParentedNodeHandler stand for single elements. The fields are listed in the order Build adds
 * them, but it is the order in Build that fixes the file layout.
 */
#pragma once

#include "contract/model/complextypes.h"

// Members, their meetings and the business shares.
namespace contract {

// A member of a partnership: a natural person or a firm, the chapter decides which.
class TAlrovat_Tag : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    // Build sets both pointers for every member, so a non-null pointer does not tell whether the
    // member is a person or a firm.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void Build() override;
};

// Adds nothing to its base, but is a type of its own: AddSection derives the item class from
// typeid(T), so sections built with different types get different item classes.
class TAlrovat_KözkeresetiTársaságTagjai : public TAlrovat_Tag
{
public:
    using TAlrovat_Tag::TAlrovat_Tag;
};

// Same content as the other partnership members; a change to TAlrovat_Tag::Build changes the
// format of all three derived items at once.
class TAlrovat_BetétiTársaságBeltagja : public TAlrovat_Tag
{
public:
    using TAlrovat_Tag::TAlrovat_Tag;
};

// Kept apart from the item above by type alone, so a section's items can be told apart by class
// though their elements are the same.
class TAlrovat_BetétiTársaságKültagja : public TAlrovat_Tag
{
public:
    using TAlrovat_Tag::TAlrovat_Tag;
};

// A member with voting rights: the share of the votes comes first.
class TAlrovat_SzavazóTag : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    // Stands before the person and the firm in the XML, which is why this class does not derive
    // from TAlrovat_Tag.
    TkyParentedInputNH *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void Build() override;
};

// Shares its layout with the shareholder item below through the common base; an element needed by
// just one of them has to be added in an override, not in TAlrovat_SzavazóTag::Build, whose final
// check would refuse it in a derived Build that merely appends to it.
class TAlrovat_KftTagokAdatai : public TAlrovat_SzavazóTag
{
public:
    using TAlrovat_SzavazóTag::TAlrovat_SzavazóTag;
};

class TAlrovat_RészvényesekAdatai : public TAlrovat_SzavazóTag
{
public:
    using TAlrovat_SzavazóTag::TAlrovat_SzavazóTag;
};

// The sole proprietor.
class TEcTagAdatai : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TkyParentedInputNH *EgyéniVállalkozóiNyilvántartásiSzáma = nullptr;

protected:
    void Build() override;
};

// One voter and the number of votes, both mandatory with their own messages.
class TAlrovat_SzavazatMegosztása : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TkyParentedInputNH *SzavazatSzám = nullptr;

protected:
    void Build() override;
};

// Wraps the vote list together with a value of its own, and both parts are mandatory.
// TTagokGyűlése reaches through this class to top up the list.
class TSzavazatMegosztása : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    // Set by the time Construct returns this handler; the owner's Build depends on that.
    TFelsorolás<TAlrovat_SzavazatMegosztása> *Felsorolás = nullptr;

protected:
    void Build() override;
};

// The members' meeting of a Bt or Kkt; its vote list always has at least two items.
class TTagokGyűlése : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Gyakoriság = nullptr;
    TkyParentedInputNH *Hónap = nullptr;
    TkyParentedInputNH *Helyszín = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    TkyParentedInputNH *Határozatképesség = nullptr;
    TkyParentedInputNH *HatározatképességSzázalék = nullptr;
    TSzavazatMegosztása *SzavazatMegosztása = nullptr;

protected:
    void Build() override;
};

// Has a mandatory ratio after the two fields of TAlrovat_SzavazatMegosztása, so neither class can
// read the other's items without a refusal or a gap.
class TAlrovat_SzavazatMegosztása2 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TkyParentedInputNH *SzavazatSzám = nullptr;
    TkyParentedInputNH *Arány = nullptr;

protected:
    void Build() override;
};

// The members' meeting of a Kft.
class TTársaságTaggyűlése : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    THatározatMódja *HatározatMódja = nullptr;
    TkyParentedInputNH *Gyakoriság = nullptr;
    TkyParentedInputNH *Hónap = nullptr;
    TkyParentedInputNH *Helyszín = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    TFelsorolás<TAlrovat_SzavazatMegosztása2> *SzavazatMegosztása = nullptr;
    TkyParentedInputNH *Megismételt = nullptr;

protected:
    void Build() override;
};

// The general meeting of a Zrt.
class TKözgyűlés : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TKözgyűléstÖsszehívja *KözgyűléstÖsszehívja = nullptr;
    TKözgyűlésPeriódus *KözgyűlésPeriódus = nullptr;
    TKözgyűlésHelyszíne *KözgyűlésHelyszíne = nullptr;
    TMeghívásMódja *MeghívásMódja = nullptr;
    THatározatMódja *HatározatMódja = nullptr;
    TkyParentedInputNH *Megismételt = nullptr;

protected:
    void Build() override;
};

// A business share held jointly.
class TKftKözösÜzletrész : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Százalék = nullptr;
    TFelsorolás<TAlrovat_Név> *Tulajdonosok = nullptr;
    TNévTagoltCím *KözösKépviselő = nullptr;

protected:
    void Build() override;
};

// A share with its holder's name and, beside it, the block for joint holders.
class TAlrovat_KftÜzletrészek : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Százalék = nullptr;
    TkyParentedInputNH *Név = nullptr;
    TKftKözösÜzletrész *KözösÜzletrész = nullptr;

protected:
    void Build() override;
};

// Holds nothing but the list; the extra level is part of the file format.
class TKftÜzletrész : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TFelsorolás<TAlrovat_KftÜzletrészek> *Üzletrészek = nullptr;

protected:
    void Build() override;
};

// A fixed share has one name, unlike the further share below, which has a list of owners and a
// common representative.
class TAlrovat_FixÜzletrész : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Százalék = nullptr;
    TkyParentedInputNH *Név = nullptr;

protected:
    void Build() override;
};

// Numbered after the fixed shares: the first of these items gets the number of fixed shares plus
// one.
class TAlrovat_Üzletrészek : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Százalék = nullptr;
    TFelsorolás<TAlrovat_Név> *Tulajdonosok = nullptr;
    TNévTagoltCím *KözösKépviselő = nullptr;

protected:
    void Build() override;
};

// Fixed and further business shares: the further shares continue the fixed shares' numbers
// once the fixed list is renumbered.
class TÜzletrész : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TFelsorolás<TAlrovat_FixÜzletrész> *FixÜzletrészek = nullptr; // "FixÜzletrész"
    TFelsorolás<TAlrovat_Üzletrészek> *Üzletrészek = nullptr;

    // Sets the start number of the further shares from the current count of fixed ones and
    // renumbers them. It leaves the fixed list alone, so the callback that triggers it does not
    // start itself again through that list.
    void UpdateÜzletrészekSorszám();

protected:
    void Build() override;
};

class TÜzletrészÁtruházás : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TElővásárlásiJog *ElővásárlásiJog = nullptr;
    TSzemélyreÁtruházás *SzemélyreÁtruházás = nullptr;
    TAdásvételKívüliJogcím *AdásvételKívüliJogcím = nullptr;

protected:
    void Build() override;
};

class TRészvényÁtruházás : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    // Both fields are plain node handlers, not input handlers as the text fields elsewhere.
    TkyParentedNodeHandler *Korlátozás = nullptr;
    TkyParentedNodeHandler *MegtagadásOka = nullptr;

protected:
    void Build() override;
};

} // namespace contract
