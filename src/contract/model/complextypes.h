#pragma once

#include "contract/model/felsorolas.h"
#include "contract/model/szmnodes.h"

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <QStringList>

#include <array>

// Persons, firms, addresses and the small elements that hold one chosen value: the element classes
// that many chapters of the contract template share. Each binds its children in schema order and
// then refuses any other child. Fields are the children's handlers, owned by the document.
namespace contract {

class TSZM_TagoltCím : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Ország = nullptr;
    TkyParentedInputNH *Irsz = nullptr;
    TkyParentedInputNH *Hely = nullptr;
    TkyParentedInputNH *Kerület = nullptr; // "Ker"
    TkyParentedInputNH *Terület = nullptr;
    TkyParentedInputNH *Jelleg = nullptr;
    TkyParentedInputNH *Hsz = nullptr;
    TkyParentedInputNH *Épület = nullptr;
    TkyParentedInputNH *Lépcsőház = nullptr;
    TkyParentedInputNH *Szint = nullptr;
    TkyParentedInputNH *Ajtó = nullptr;

    // The eleven parts in element order.
    std::array<TkyParentedInputNH *, 11> Parts() const;
    // Empties the eleven parts through their handlers, so their controls, the states and the
    // change reports follow as for typed text. True when anything changed.
    bool Clear() override;
    // Writes the eleven texts (in element order; missing ones empty) the same way.
    void SetTexts(const QStringList &texts);

protected:
    void Build() override;
};

class TLakóhelyType : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSZM_TagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

// A natural person: a residence at home or abroad is required once anything is entered.
class TSzemélymutató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Név = nullptr;
    TkyParentedInputNH *SzületésiHely = nullptr;
    TDátum *SzületésiIdő = nullptr;
    TkyParentedInputNH *AnyjaNeve = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

class TTermészetesSzemély : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSzemélymutató *Személymutató = nullptr;

protected:
    void Build() override;
};

// A company registration number, always typed into a control; blanks are refused.
class TCégjegyzékszám : public TkyParentedInputNH
{
public:
    using TkyParentedInputNH::TkyParentedInputNH;

protected:
    void Build() override;
    void DoQueryState() override;
};

// A person entitled to represent a firm (an item of "KépviseletreJogosultak").
class TKépviselőAdatai : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;
    TkyParentedInputNH *AnyjaNeve = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

// A firm's identification: exactly one way of registration may be given.
class TCégAzonosító : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TCégjegyzékszám *Cégjegyzékszám = nullptr;
    TkyParentedInputNH *NyilvántartásiSzám = nullptr;
    TkyParentedInputNH *KülföldiNyilvántartásiSzám = nullptr;
    TkyParentedInputNH *KülföldiNyilvántartóHatóságNeve = nullptr;
    TkyParentedInputNH *Név = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    TFelsorolás<TKépviselőAdatai> *KépviseletreJogosultak = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

class TCégmutató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TCégAzonosító *CégAzonosító = nullptr;

protected:
    void Build() override;
};

class TNévTagoltCím : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Név = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

// One name in a list of names.
class TAlrovat_Név : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Név = nullptr;

protected:
    void Build() override;
};

class TMegbízásIdeje : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TDátum *Kezdete = nullptr;
    TDátum *Vége = nullptr;

protected:
    void Build() override;
};

// An element that holds the chosen option of its chapter in its mandatory child "Érték"; some
// kinds add an optional second child in BuildMore.
class TEgyszerűÉrték : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;

protected:
    void Build() override;
    virtual void BuildMore(int &position) { Q_UNUSED(position); }
};

#define CONTRACT_SINGLE_VALUE(Name)                                                                \
    class Name : public TEgyszerűÉrték                                                          \
    {                                                                                              \
    public:                                                                                        \
        using TEgyszerűÉrték::TEgyszerűÉrték;                                                      \
    };

CONTRACT_SINGLE_VALUE(TKözzétételMódja)
CONTRACT_SINGLE_VALUE(THatározatMódja)
CONTRACT_SINGLE_VALUE(TVeszteségFedezet)
CONTRACT_SINGLE_VALUE(TTeljesítésMódja)
CONTRACT_SINGLE_VALUE(TVisszafizetésMódja)
CONTRACT_SINGLE_VALUE(TElővásárlásiJog)
CONTRACT_SINGLE_VALUE(TSzemélyreÁtruházás)
CONTRACT_SINGLE_VALUE(TAdásvételKívüliJogcím)
CONTRACT_SINGLE_VALUE(TVálasztás)
CONTRACT_SINGLE_VALUE(TKözgyűléstÖsszehívja)
CONTRACT_SINGLE_VALUE(TMeghívásMódja)
CONTRACT_SINGLE_VALUE(TOsztalékelőleg)
CONTRACT_SINGLE_VALUE(TNomenklatúraMódosítás)
CONTRACT_SINGLE_VALUE(TTagokFelelőssége)

#undef CONTRACT_SINGLE_VALUE

class TGyakoriság : public TEgyszerűÉrték
{
public:
    using TEgyszerűÉrték::TEgyszerűÉrték;
    TkyParentedInputNH *Alkalom = nullptr;

protected:
    void BuildMore(int &position) override;
};

class TÜtemezés : public TEgyszerűÉrték
{
public:
    using TEgyszerűÉrték::TEgyszerűÉrték;
    TkyParentedInputNH *Hónap = nullptr;

protected:
    void BuildMore(int &position) override;
};

class TKözgyűlésPeriódus : public TEgyszerűÉrték
{
public:
    using TEgyszerűÉrték::TEgyszerűÉrték;
    TkyParentedInputNH *Hónapok = nullptr;

protected:
    void BuildMore(int &position) override;
};

class TKözgyűlésHelyszíne : public TEgyszerűÉrték
{
public:
    using TEgyszerűÉrték::TEgyszerűÉrték;
    TSZM_TagoltCím *TagoltCím = nullptr;

protected:
    void BuildMore(int &position) override;
};

} // namespace contract
