#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TPénznem;

// A class of shares: count, face value, currency and the total in words.
class TRészvényBase : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // Children, owned by the document.
    TkyParentedNodeHandler *Darab = nullptr;
    TkyParentedNodeHandler *Névérték = nullptr;
    TPénznem *Pénznem = nullptr;
    TkyParentedNodeHandler *Szövegesen = nullptr;

protected:
    void Build() override; // leaves the check for unknown elements to the subclasses
};

class TRészvény : public TRészvényBase
{
public:
    using TRészvényBase::TRészvényBase;

protected:
    void Build() override;
};

// A share class with its kind, class and series in front and its name behind.
class TRészvényX : public TRészvényBase
{
public:
    using TRészvényBase::TRészvényBase;

    TkyParentedNodeHandler *Részvényfajta = nullptr;
    TkyParentedNodeHandler *Részvényosztály = nullptr;
    TkyParentedNodeHandler *Sorozatszám = nullptr;
    TkyParentedNodeHandler *Név = nullptr;

protected:
    void Build() override;
};

// A class of bonds.
class TKötvény : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Darab = nullptr;
    TkyParentedNodeHandler *Névérték = nullptr;
    TPénznem *Pénznem = nullptr;
    TkyParentedNodeHandler *Szövegesen = nullptr;

protected:
    void Build() override;
};

} // namespace request
