#pragma once

#include "framework/records.h"
#include "framework/rovat.h"

namespace request {

// The activity section. Its first item, the main activity numbered "1", is fixed: it stands before
// the list and continuing or discontinuing the section never touches it.
class TRovat_09 : public TRovat
{
public:
    using TRovat::TRovat;

    TAlrovat *Alrovat1 = nullptr; // owned by the document

    // Adds the activities of the section (the main one first) that the list does not hold yet.
    void AddToTevékenységiKörList(TTevékenységiKörList &list) const;

    // The fixed item keeps the section's mandatory state as it is.
    void AlrovatAdding() override {}
    void AlrovatRemoved() override {}

protected:
    void Build() override;
    void AfterConstruction() override;
};

} // namespace request
