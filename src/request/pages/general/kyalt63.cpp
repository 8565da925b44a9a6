/*
 * Supplies the number and title of section 63 to the shared TkyAltTokeegyesito page and tells it
 * which section type to work with.
 */
#include "request/pages/general/kyalt63.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/general/alrovat_63.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt63::TkyAlt63(QWidget *parent)
    : TkyAltTokeegyesito(parent, u"63/"_s,
                         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                         u"szétválása esetében a jogelőd tőkeegyesítő társaság(ok) adatai:"_s)
{}

TkyAltTokeegyesito::TElements TkyAlt63::Elements() const
{
    // The template is instantiated for TAlrovat_63 here, the one point where this page differs
    // from its base in behaviour.
    return ElementsOf<request::TAlrovat_63>();
}

} // namespace request

#include "moc_kyalt63.cpp"
