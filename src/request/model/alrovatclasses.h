#pragma once

#include "framework/rovat.h"

#include <QStringList>

namespace request {

// The item classes of the request's numbered sections, found by the name of the class: the general
// data's "TAlrovat_02" to "TAlrovat_64" and the form-dependent "TAlrovat_01_01" to
// "TAlrovat_23_02". A name without a class gives a plain item of that name.
TAlrovatClass AlrovatClassByName(const char *className);
// The names that give a plain item: the classes the program does not have yet.
QStringList PlainAlrovatClassNames();

} // namespace request
