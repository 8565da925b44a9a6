#include "request/pages/basepages.h"

#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterActivityPages() {}

} // namespace request
