#pragma once

#include "framework/kyparentednodehandler.h"

#include <QList>

namespace request {

// One name to reserve, with its short form.
class TNévfoglalás : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *RövidNév = nullptr;

protected:
    void Build() override;
};

// The names to reserve in order of preference: at least five places.
class TNévfoglalások : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    static constexpr int MinimumCount = 5;
    // The names in document order.
    QList<TNévfoglalás *> Névfoglalások() const;

protected:
    void Build() override;
};

} // namespace request
