#pragma once

namespace request {

// The flags that the request's general data and the change request keep for the warnings of the
// items of sections 11, 16, 22, 63 and 64. One request is open at a time, so the process holds
// one set; a rule stores its flag again the first time it finds a different value.
struct RequestRuleFlags
{
    bool Pair16And63ForSection16 = false; // both sections 16 and 63 hold data
    bool Pair16And63ForSection63 = false;
    bool Pair22And64ForSection22 = false; // both sections 22 and 64 hold data
    bool Pair22And64ForSection64 = false;
    bool CapitalDecrease = false; // the change request lowers the capital

    static RequestRuleFlags &Instance();
    static void Reset(); // all false, as at start
};

} // namespace request
