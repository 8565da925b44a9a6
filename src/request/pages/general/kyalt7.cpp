/*
 * Sets up the address page for branches, which accepts both Hungarian and foreign addresses.
 */
#include "request/pages/general/kyalt7.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt7::TkyAlt7(QWidget *parent)
    : TkyAltAddressPage(parent, u"7/"_s, u"A cég fióktelepe(i):"_s, true)
{
    SetRegistrationRule(TShortenRule::F);
}

} // namespace request

#include "moc_kyalt7.cpp"
