#pragma once

#include "framework/kyinterfaces.h"

namespace request {

// Resets the data below a handler: an element that holds only text gets its handler's default
// value back; otherwise every child node with a handler of the document is reset the same way.
void ClearNodeTexts(IkyXMLHandlerComponent *handler);

} // namespace request
