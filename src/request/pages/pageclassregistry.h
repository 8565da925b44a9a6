#pragma once

#include <QString>

struct TkyStripeClass;

namespace request {

// The page classes of the request, by the names the print dialog and the page assembly use
// ("TkyAdatlap8", "TkyFejlecAlt", …). The page library registers its classes with explicit calls
// at start-up: a static library drops a unit whose only job is a static initialiser. A class that
// is not registered is never found, so a print step that names it prints nothing.
void RegisterPageClass(const QString &name, const TkyStripeClass *stripeClass);
// Null for a name nobody registered.
const TkyStripeClass *FindPageClass(const QString &name);
// Whether the class was registered under that name.
bool IsPageClass(const TkyStripeClass *stripeClass, const QString &name);
// Forgets every class; for tests.
void ClearPageClassRegistry();

} // namespace request
