/*
 * Passes the adding of an item on to an optional callback.
 */
#include "request/model/sections/rovat_45.h"

namespace request {

void TRovat_45::AlrovatAdding()
{
    TRovat::AlrovatAdding();
    if (OnAlrovatAdding)
        OnAlrovatAdding();
}

} // namespace request
