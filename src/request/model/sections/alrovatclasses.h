#pragma once

#include "framework/rovat.h"

namespace request {

// The item classes of the request's numbered sections, found by the name of the class: the general
// data's "TAlrovat_02" to "TAlrovat_64" and the form-dependent "TAlrovat_01_01" to
// "TAlrovat_23_02". An empty class for any other name.
TAlrovatClass AlrovatClassByName(const char *className);

} // namespace request
