#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// A company registration number: court 01-20, company form 00-23, six digits.
class TCégjegyzékszám2 : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // The number as an attribute of its owner's element.
    static TCégjegyzékszám2 *CreateAttributed(IkyXMLHandlerComponent *ownerHandler,
                                              const QString &nodeName);

protected:
    void Build() override;
    void DoQueryState() override;
};

// The number of the court decision on a name reservation: court 01-20, "00", six digits.
class TCégbíróságiHatározatSzáma : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
    void DoQueryState() override;
};

// The code number of a court: anything without a blank.
class TJelzőszám : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
