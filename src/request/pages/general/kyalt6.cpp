/*
 * Sets up the shared address page for section 6 with its title and registration rule.
 */
#include "request/pages/general/kyalt6.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt6::TkyAlt6(QWidget *parent)
    : TkyAltAddressPage(parent, u"6/"_s, u"A cég telephelye(i):"_s, false)
{
    SetRegistrationRule(TShortenRule::F);
}

} // namespace request

#include "moc_kyalt6.cpp"
