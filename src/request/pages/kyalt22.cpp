/*
 * Fits the shared succession page to section 22 by passing its number, texts and hint to the base.
 * SetNodeHandler keeps the item under its own type, and Elements passes its elements on for
 * binding.
 */
#include "request/pages/kyalt22.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/alrovat_22.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt22::TkyAlt22(QWidget *parent)
    : TkyAltJogutodlas(
          parent, u"22/"_s,
          u"Átalakulás, egyesülés, szétválás folytán létrejött cég esetében a jogutód cég(ek) adatai:"_s,
          u"Az átalakult, egyesült, szétvált cég jogutód cégének cégjegyzékszáma:"_s,
          {u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
           u"átalakulásidőpontját a cég kifejezetten meghatározza."_s})
{}

void TkyAlt22::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAltJogutodlas::SetNodeHandler(value);
    // The cast gives null for a null value or another item class, and Elements then returns an
    // empty set.
    FAlrovat22 = dynamic_cast<request::TAlrovat_22 *>(value);
}

TkyAltJogutodlas::TElements TkyAlt22::Elements() const
{
    if (!FAlrovat22)
        return {};
    // The values fill TElements by position, so their order must follow its fields.
    return {FAlrovat22->JogutódlásTípus, FAlrovat22->Cégjegyzékszám,    FAlrovat22->EUID,
            FAlrovat22->NincsEUID,       FAlrovat22->JogutódElnevezése, FAlrovat22->TagoltCím,
            FAlrovat22->ÁtalakulásDátuma};
}
