/*
 * Builds the handlers of the names to reserve and fills the list up to its minimum length. The
 * list is read back from the DOM, so the elements' order there is the order of preference.
 */
#include "request/model/nevfoglalasok.h"

#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TNévfoglalás::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = CreateMandatory(this, u"Név"_s, position, u"Az elnevezés megadása kötelező."_s);
    RövidNév = Create(this, u"RövidNév"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TNévfoglalások::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    int count = 0;
    const xml::Node node = XMLNode();
    // Both accepted branches move position on, Construct through its reference parameter; any
    // other node ends the build in RaiseInvalidXMLElement. Comments do not count as names.
    while (HasUnreadChildNode(node, position)) {
        const xml::Node child = node.child(position);
        if (child.isComment()) {
            ++position;
        } else if (child.isElement() && child.hasLocalName(u"Névfoglalás"_s)) {
            Construct<TNévfoglalás>(this, u"Névfoglalás"_s, position);
            ++count;
        } else {
            RaiseInvalidXMLElement({});
        }
    }
    // Count goes on from the names read: two in the file get three empty ones, while seven get
    // none and all stay.
    for (; count < MinimumCount; ++count)
        Construct<TNévfoglalás>(this, u"Névfoglalás"_s, position);
}

QList<TNévfoglalás *> TNévfoglalások::Névfoglalások() const
{
    QList<TNévfoglalás *> result;
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
        if (auto *névfoglalás = dynamic_cast<TNévfoglalás *>(GetHandler(child)))
            result.append(névfoglalás);
    return result;
}

} // namespace request
