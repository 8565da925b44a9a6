#pragma once

namespace request {

// The flags that the general-data and change-request rules set and the section items read in their
// warning checks. They are shared by the process: one request is open at a time. Each rule stores
// its flag again the first time it runs with a different value, so a flag left over from an earlier
// document is corrected by the next evaluation.
struct TRequestRuleFlags
{
    bool Jogelőd16 = false; // sections 16 and 63 both hold data, as seen by section 16's items
    bool Jogelőd63 = false; // the same pair, for section 63's items
    bool Jogutód22 = false; // sections 22 and 64 both hold data, for section 22's items
    bool Jogutód64 = false; // the same pair, for section 64's items
    bool TőkeLeszállítás = false; // the change request lowers its capital (section 11's items)

    bool operator==(const TRequestRuleFlags &) const = default;
};

TRequestRuleFlags &RequestRuleFlags();
// All flags false, as at program start; for tests.
void ResetRequestRuleFlags();

} // namespace request
