/*
 * Hands the base page the number, the title and the elements of a section 64 item, and adds no
 * controls of its own.
 */
#include "request/pages/general/kyalt64.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/general/alrovat_64.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt64::TkyAlt64(QWidget *parent)
    : TkyAltTokeegyesito(parent, u"64/"_s,
                         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                         u"szétválása esetében a jogutód tőkeegyesítő társaság(ok) adatai:"_s)
{}

TkyAltTokeegyesito::TElements TkyAlt64::Elements() const
{
    // The template argument must stay the item class of section 64, since the elements are taken
    // from it.
    return ElementsOf<request::TAlrovat_64>();
}

} // namespace request

#include "moc_kyalt64.cpp"
