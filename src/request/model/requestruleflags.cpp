/*
 * Holds the flag set in one static object; Reset overwrites it in place, so references from
 * Instance stay valid.
 */
#include "request/model/requestruleflags.h"

namespace request {

namespace {

RequestRuleFlags gFlags;

} // namespace

RequestRuleFlags &RequestRuleFlags::Instance()
{
    return gFlags;
}

void RequestRuleFlags::Reset()
{
    gFlags = RequestRuleFlags();
}

} // namespace request
