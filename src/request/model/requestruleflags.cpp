#include "request/model/requestruleflags.h"

namespace request {

TRequestRuleFlags &RequestRuleFlags()
{
    static TRequestRuleFlags flags;
    return flags;
}

void ResetRequestRuleFlags()
{
    RequestRuleFlags() = TRequestRuleFlags();
}

} // namespace request
