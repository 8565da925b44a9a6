/*
 * Derives saving and the agent handlers of a natural person from BoundPerson, so a subclass that
 * overrides that one method gets both.
 */
#include "request/blocks/kypersonblock.h"

#include "request/model/clientbaseholder.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

namespace request {

TSzemélymutató *TkyPersonBlock::BoundPersonIndex() const
{
    const TTermészetesSzemély *person = BoundPerson();
    return person ? person->Személymutató : nullptr;
}

// BoundPersonIndex is dereferenced without a null test: the base class's SaveParty gets here only
// after PartyBound and CanSaveParty have held.
void TkyPersonBlock::SaveBoundParty()
{
    if (IClientBase *base = ClientBaseHolder::Instance().ClientBase())
        base->SaveParty(BoundPersonIndex()->XMLNode());
}

TKézbesítésiMegbízott *TkyPersonBlock::DeliveryAgentHandler(bool make) const
{
    TTermészetesSzemély *person = BoundPerson();
    if (!person)
        return nullptr;
    // OpenSheets passes true; CloseSheets passes false, where null means no handler to make
    // optional.
    return make ? person->KézbesítésiMegbízott() : person->MadeKézbesítésiMegbízott();
}

TKiskorúKépviselője *TkyPersonBlock::RepresentativesHandler(bool make) const
{
    TTermészetesSzemély *person = BoundPerson();
    if (!person)
        return nullptr;
    return make ? person->KiskorúKépviselője() : person->MadeKiskorúKépviselője();
}

} // namespace request

#include "moc_kypersonblock.cpp"
