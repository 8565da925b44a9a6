/*
 * Declares four composite elements whose public pointers give other code access to their typed
 * children. The pointers are null after construction and are set in Build, so they may be used
 * only once that has run. The members stand in the order in which Build creates the elements.
 */
#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// Only pointers to these types are held, so users of the children include the full headers
// themselves.
class TDátum;
class TJelzőszám;
class TSzavazatiJogTerjedelme;
class TTagoltCím;

// A term of office.
class TJogviszony : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TDátum *Kezdete = nullptr;
    TDátum *Vége = nullptr;

protected:
    void Build() override;
};

// The authority that keeps a register.
class TNyilvántartóHatóság : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *NyilvántartásiSzám = nullptr;

protected:
    void Build() override;
};

// The seat of a court office.
class TSzolgálatiHely : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // Typed rather than a plain handler, so that the number is checked for blanks.
    TJelzőszám *JelzőSzám = nullptr;
    TkyParentedNodeHandler *BíróságNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TkyParentedNodeHandler *IlletékességKiterjesztése = nullptr;

protected:
    void Build() override;
};

// A member of a notary office.
class TKözjegyzőTagokAdatai : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TSzavazatiJogTerjedelme *SzavazatiJogTerjedelme = nullptr;
    TTagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

} // namespace request
