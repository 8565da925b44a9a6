/*
 * Passes the section number and title to the base and picks rule F.
 */
#include "request/pages/kyalt6.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt6::TkyAlt6(QWidget *parent)
    : TkyAltAddressPage(parent, u"6/"_s, u"A cég telephelye(i):"_s, false)
{
    SetRegistrationRule(TShortenRule::F);
}
