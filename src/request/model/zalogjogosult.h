#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TCégmutató;
class TTermészetesSzemély;

// The pledgor: a natural or a legal person.
class TZálogkötelezett : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *CégjegyzékAlrovatszám = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

// The pledgee or commission agent: a natural or a legal person, and which of the two roles.
class TZálogjogosult : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    void CheckZálogjogosult(IkyXMLHandlerComponent *sender);

    TkyParentedNodeHandler *ZálogjogosultVagyBizományos = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
