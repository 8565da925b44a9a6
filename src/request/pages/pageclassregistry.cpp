/*
 * Keeps one map from page names to stripe classes for the whole program, along with the assembly
 * that views build their pages with. Both are held as bare pointers, so what they point to has to
 * outlive its entry.
 */
#include "request/pages/pageclassregistry.h"

#include "request/pages/requestpagehost.h"

#include <QHash>

namespace request {

namespace {

IRequestPageAssembly *gAssembly = nullptr; // not owned

// Built on first use, so registration works however early it runs.
QHash<QString, const TkyStripeClass *> &registry()
{
    static QHash<QString, const TkyStripeClass *> classes;
    return classes;
}

} // namespace

// A null class removes the name; a second class replaces the first.
void RegisterPageClass(const QString &name, const TkyStripeClass *stripeClass)
{
    if (stripeClass)
        registry().insert(name, stripeClass);
    else
        registry().remove(name);
}

const TkyStripeClass *FindPageClass(const QString &name)
{
    return registry().value(name, nullptr);
}

bool IsPageClass(const TkyStripeClass *stripeClass, const QString &name)
{
    return stripeClass && FindPageClass(name) == stripeClass;
}

void ClearPageClassRegistry()
{
    registry().clear();
}

IRequestPageAssembly *RequestPageAssembly()
{
    return gAssembly;
}

void SetRequestPageAssembly(IRequestPageAssembly *assembly)
{
    gAssembly = assembly;
}

} // namespace request
