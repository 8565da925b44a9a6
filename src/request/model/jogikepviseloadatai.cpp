/*
 * Builds the legal representative's element by creating its children in the order they have in the
 * XML. One position variable runs through all the calls, so swapping two of them changes the
 * expected element order. The name, the address and the e-mail are mandatory, each with its own
 * message.
 */
#include "request/model/jogikepviseloadatai.h"

#include "request/model/emailcim.h"
#include "request/model/handlerrules.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TJogiKépviselőAdatai::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = CreateMandatory(this, u"Név"_s, position, u"A megnevezés megadása kötelező."_s);
    MunkáltatóNeve = Create(this, u"MunkáltatóNeve"_s, position);
    TagoltCím = Construct<request::TTagoltCím>(this, u"TagoltCím"_s, position);
    TagoltCím->MakeMandatory(u"A cím kitöltése kötelező."_s);
    TagoltCím->SetJellegNeeded(false);
    E_mail = ConstructMandatory<TEmailCím>(u"Az e-mail cím megadása kötelező."_s, this, u"E-mail"_s,
                                           position);
    Telefon = Create(this, u"Telefon"_s, position);
    KamaraiAzonosítóSzám = Create(this, u"KamaraiAzonosítóSzám"_s, position);
    // The position now stands after the last known child, so what is left from here on is unknown.
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
