#pragma once

#include "framework/kyparentednodehandler.h"

#include <QList>

namespace request {

// What every attachment names.
class TMellékletBase : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Megnevezés = nullptr;

protected:
    void Build() override;
};

// One attachment with its language, "magyar" unless said otherwise.
class TMellékletNyelv : public TMellékletBase
{
public:
    using TMellékletBase::TMellékletBase;

    TkyParentedNodeHandler *Nyelv = nullptr;

protected:
    void Build() override;
};

// The attachment list. It always ends in one empty attachment for the user to fill; an empty
// attachment is never written to a file.
class TMellékletek : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *MellékletekSzáma = nullptr;
    // The attachments in document order.
    QList<TMellékletNyelv *> Mellékletek() const;
    // Whether an attachment speaks of a capital reduction ("leszállítás").
    bool ReferencesLowering() const { return FReferencesLowering; }

    void InvalidateState() override;

protected:
    void Build() override;

private:
    bool FReferencesLowering = false;
};

} // namespace request
