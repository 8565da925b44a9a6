#pragma once

#include "framework/kyparentednodehandler.h"

#include <QDate>

#include <optional>

namespace request {

// A date of the request form, written "yyyy-MM-dd".
class TDátum : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // The date the text holds; nothing for a text that is no date or holds a blank.
    std::optional<QDate> TryGetDate() const;

protected:
    void Build() override;
    void DoQueryState() override;
};

// The date of a change: required in a change request only.
class TVáltozásIdőpontja : public TDátum
{
public:
    using TDátum::TDátum;

protected:
    void Build() override;
};

} // namespace request
