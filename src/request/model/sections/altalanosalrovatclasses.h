#pragma once

#include "framework/rovat.h"

#include <QList>

namespace request {

// The item classes of the general data's numbered sections, found by the class name the section
// table gives ("TAlrovat_02" to "TAlrovat_64"); an empty class for any other name.
TAlrovatClass GeneralDataAlrovatClass(const char *className);
// All of them, in section order.
const QList<TAlrovatClass> &GeneralDataAlrovatClasses();

} // namespace request
