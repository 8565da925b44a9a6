#include "request/blocks/supplementarysheets.h"

#include "framework/kynodehandler.h"
#include "framework/xml/dom.h"

namespace request {

void ClearNodeTexts(IkyXMLHandlerComponent *handler)
{
    if (!handler || !handler->XMLNode())
        return;
    const xml::Node &node = handler->XMLNode();
    if (NodeHoldsText(node)) {
        handler->SetXMLNodeText(handler->DefaultValue());
        return;
    }
    // A reset may not add or drop children, but take the next sibling first all the same.
    for (xml::Node child = node.firstChild(); child;) {
        const xml::Node next = child.nextSibling();
        ClearNodeTexts(handler->GetHandler(child));
        child = next;
    }
}

} // namespace request
