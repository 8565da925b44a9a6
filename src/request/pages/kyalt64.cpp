/*
 * Gives the shared page the number and successor title of section 64. The layout and the binding
 * stay in the base; this class contributes the typed item kept by SetNodeHandler and the elements
 * read from it.
 */
#include "request/pages/kyalt64.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/sections/alrovat_64.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

TkyAlt64::TkyAlt64(QWidget *parent)
    : TkyAltTokeegyesito(parent, u"64/"_s,
                         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                         u"szétválása esetében a jogutód tőkeegyesítő társaság(ok) adatai:"_s)
{}

void TkyAlt64::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAltTokeegyesito::SetNodeHandler(value);
    // Set again on each call, so handing over null or an item of another class clears the earlier
    // pointer.
    FAlrovat64 = dynamic_cast<request::TAlrovat_64 *>(value);
}

TkyAltTokeegyesito::TElements TkyAlt64::Elements() const
{
    // The empty set makes BindControls return before it touches a control.
    if (!FAlrovat64)
        return {};
    // All ten fields have to be filled here, because BindControls uses the later ones without
    // testing them.
    TElements elements;
    elements.TőkeegyesítőJogutódlásTípus = FAlrovat64->TőkeegyesítőJogutódlásTípus;
    elements.Cégjegyzékszám = FAlrovat64->Cégjegyzékszám;
    elements.EUID = FAlrovat64->EUID;
    elements.NincsEUID = FAlrovat64->NincsEUID;
    elements.KülföldiNyilvántartásiSzám = FAlrovat64->KülföldiNyilvántartásiSzám;
    elements.KülföldiNyilvántartóHatóságNeve = FAlrovat64->KülföldiNyilvántartóHatóságNeve;
    elements.TársaságElnevezése = FAlrovat64->TársaságElnevezése;
    elements.TagoltCím = FAlrovat64->TagoltCím;
    elements.TársaságiForma = FAlrovat64->TársaságiForma;
    elements.ÁtalakulásDátuma = FAlrovat64->ÁtalakulásDátuma;
    return elements;
}
