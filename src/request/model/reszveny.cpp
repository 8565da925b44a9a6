/*
 * Binds the child elements of share and bond nodes to handlers in file order. A running position
 * carries each Build from one element to the next, and the closing check rejects children left
 * over behind the last one. The two share types extend a common base, which leaves that check to
 * them because they end differently.
 */
#include "request/model/reszveny.h"

#include "request/model/handlerrules.h"
#include "request/model/penznem.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TRészvényBase::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Darab = CreateMandatory(this, u"Darab"_s, position,
                            u"A részvények darabszámát kötelező megadni."_s);
    Névérték = CreateMandatory(this, u"Névérték"_s, position,
                               u"A részvények névértékét kötelező megadni."_s);
    Pénznem = Construct<TPénznem>(this, u"Pénznem"_s, position);
    Pénznem->MakeMandatory(u"A részvények pénznemét kötelező megadni."_s);
    Szövegesen = CreateMandatory(this, u"Szövegesen"_s, position,
                                 u"A részvények összértékét kötelező szövegesen megadni."_s);
}

void TRészvény::Build()
{
    TRészvényBase::Build();
    // The base's position is local to it, so the end is taken from its last element.
    CheckNoUnreadChildNode(XMLNode(), Szövegesen->IndexOfXMLNode() + 1);
}

void TRészvényX::Build()
{
    TRészvényBase::Build();
    int position = 0; // in front of the count
    Részvényfajta = CreateMandatory(this, u"Részvényfajta"_s, position,
                                    u"A részvényfajta megadása kötelező."_s);
    Részvényosztály = Create(this, u"Részvényosztály"_s, position);
    Sorozatszám = Create(this, u"Sorozatszám"_s, position);
    // Read only now, because elements added in front shift the base's ones: with three leading
    // elements at 0 to 2, Szövegesen stands at 6 and Név belongs at 7.
    position = Szövegesen->IndexOfXMLNode() + 1;
    Név = Create(this, u"Név"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TKötvény::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Darab =
        CreateMandatory(this, u"Darab"_s, position, u"A kötvények darabszámát kötelező megadni."_s);
    Névérték = CreateMandatory(this, u"Névérték"_s, position,
                               u"A kötvények névértékét kötelező megadni."_s);
    Pénznem = Construct<TPénznem>(this, u"Pénznem"_s, position);
    Pénznem->MakeMandatory(u"A kötvények pénznemét kötelező megadni."_s);
    Szövegesen = CreateMandatory(this, u"Szövegesen"_s, position,
                                 u"A kötvények összértékét kötelező szövegesen megadni."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
