/*
 * Supplies the texts and the name element of the predecessor page, while TkyAltJogutodlas does the
 * rest. The constructor hands the texts to the base class, and Elements() tells it which element
 * holds the name.
 */
#include "request/pages/general/kyalt16.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/general/alrovat_16.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt16::TkyAlt16(QWidget *parent)
    : TkyAltJogutodlas(
          parent, u"16/"_s,
          u"Átalakulás, egyesülés, szétválás folytán létrejött (módosult) cég esetében a jogelőd cég(ek) adatai:"_s,
          u"Az átalakult, egyesült, szétvált cég jogelőd cégének cégjegyzékszáma:"_s,
          {u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
           u"átalakulás időpontját a cég kifejezetten meghatározza."_s})
{}

TkyAltJogutodlas::TElements TkyAlt16::Elements() const
{
    // A pointer to member picks the element without needing an item at this point.
    return ElementsOf(&request::TAlrovat_16::JogelődElnevezése);
}

} // namespace request

#include "moc_kyalt16.cpp"
