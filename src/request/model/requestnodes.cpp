/*
 * Looks handlers up through the XML tree; the calls chain, since a missing child's null handler
 * reads as empty text.
 */
#include "request/model/requestnodes.h"

namespace request {

TkyNodeHandler *ChildHandler(const TkyNodeHandler *parent, const QString &localName)
{
    if (!parent || !parent->XMLNode().isElement())
        return nullptr;
    for (xml::Node child = parent->XMLNode().firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.hasLocalName(localName))
            return parent->GetHandler(child);
    return nullptr;
}

QString CurrentText(const TkyNodeHandler *handler)
{
    if (!handler)
        return {};
    const xml::Node &node = handler->XMLNode();
    if (node.isAttribute() || node.isTextElement())
        return node.text();
    // An empty result therefore doesn't tell a missing value from a blank one.
    return {};
}

} // namespace request
