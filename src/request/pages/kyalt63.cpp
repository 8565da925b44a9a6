/*
 * Gives the shared page the number and predecessor title of section 63 and access to one typed
 * item. SetNodeHandler keeps that item, and the inherited BindControls reaches its elements
 * through Elements.
 */
#include "request/pages/kyalt63.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/alrovat_63.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt63::TkyAlt63(QWidget *parent)
    : TkyAltTokeegyesito(parent, u"63/"_s,
                         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                         u"szétválása esetében a jogelőd tőkeegyesítő társaság(ok) adatai:"_s)
{}

void TkyAlt63::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAltTokeegyesito::SetNodeHandler(value);
    // dynamic_cast yields null for a null value as well as for another class, so no pointer to an
    // earlier item is kept.
    FAlrovat63 = dynamic_cast<request::TAlrovat_63 *>(value);
}

TkyAltTokeegyesito::TElements TkyAlt63::Elements() const
{
    if (!FAlrovat63)
        return {};
    // Fields are set by name, so their order is free, but a skipped one stays null and
    // BindControls tests the first alone.
    TElements elements;
    elements.TőkeegyesítőJogutódlásTípus = FAlrovat63->TőkeegyesítőJogutódlásTípus;
    elements.Cégjegyzékszám = FAlrovat63->Cégjegyzékszám;
    elements.EUID = FAlrovat63->EUID;
    elements.NincsEUID = FAlrovat63->NincsEUID;
    elements.KülföldiNyilvántartásiSzám = FAlrovat63->KülföldiNyilvántartásiSzám;
    elements.KülföldiNyilvántartóHatóságNeve = FAlrovat63->KülföldiNyilvántartóHatóságNeve;
    elements.TársaságElnevezése = FAlrovat63->TársaságElnevezése;
    elements.TagoltCím = FAlrovat63->TagoltCím;
    elements.TársaságiForma = FAlrovat63->TársaságiForma;
    elements.ÁtalakulásDátuma = FAlrovat63->ÁtalakulásDátuma;
    return elements;
}
