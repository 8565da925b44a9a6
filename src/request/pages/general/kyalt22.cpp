/*
 * Supplies the texts and the name element of the successor page and leaves layout and binding to
 * TkyAltJogutodlas. The constructor passes the texts on, and Elements() names the element for the
 * successor's name.
 */
#include "request/pages/general/kyalt22.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/general/alrovat_22.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt22::TkyAlt22(QWidget *parent)
    : TkyAltJogutodlas(
          parent, u"22/"_s,
          u"Átalakulás, egyesülés, szétválás folytán létrejött cég esetében a jogutód cég(ek) adatai:"_s,
          u"Az átalakult, egyesült, szétvált cég jogutód cégének cégjegyzékszáma:"_s,
          {u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
           u"átalakulásidőpontját a cég kifejezetten meghatározza."_s})
{}

TkyAltJogutodlas::TElements TkyAlt22::Elements() const
{
    // The pointer to member names the element only; no item is read here.
    return ElementsOf(&request::TAlrovat_22::JogutódElnevezése);
}

} // namespace request

#include "moc_kyalt22.cpp"
