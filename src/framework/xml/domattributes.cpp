/*
 * Reads and edits an element's attributes by walking the linked list that libxml2 hangs on it.
 * Names are matched by local name and by prefix as written, not by namespace URI, and both setting
 * and removing rest on that lookup. A new or removed attribute is counted with noteChange while
 * the node it is called on still hangs in its tree, and a removed one passes to the document.
 */
#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

#include <libxml/tree.h>

using namespace Qt::Literals::StringLiterals;

// The attributes of an element: counted, found by name, set and removed.

namespace xml {

using detail::N, detail::NameParts, detail::Utf8, detail::X, detail::checkXmlText,
    detail::documentOf, detail::noteChange, detail::setAttrValue;

namespace {

// The new attribute goes last, so the existing ones keep their indexes.
void linkAttribute(xmlNodePtr element, xmlAttrPtr attr)
{
    attr->parent = element;
    attr->next = nullptr;
    attr->prev = nullptr;
    if (!element->properties) {
        element->properties = attr;
        return;
    }
    xmlAttrPtr last = element->properties;
    while (last->next)
        last = last->next;
    last->next = attr;
    attr->prev = last;
}

} // namespace

int Node::attributeCount() const
{
    int count = 0;
    if (isElement())
        for (xmlAttrPtr a = N(p)->properties; a; a = a->next)
            ++count;
    return count;
}

Node Node::attribute(int index) const
{
    if (!isElement() || index < 0)
        return Node();
    xmlAttrPtr a = N(p)->properties;
    while (a && index-- > 0)
        a = a->next;
    return Node(a);
}

Node Node::nextAttribute() const
{
    xmlNodePtr n = N(p);
    return n && n->type == XML_ATTRIBUTE_NODE ? Node(n->next) : Node();
}

int Node::attributeIndex(const Node &attribute) const
{
    int index = 0;
    if (isElement())
        for (xmlAttrPtr a = N(p)->properties; a; a = a->next, ++index)
            if (a == attribute.p)
                return index;
    return -1;
}

Node Node::attributeNode(const QString &name) const
{
    if (!isElement())
        return Node();
    const NameParts qname(name);
    const Utf8 &prefix = qname.prefix, &local = qname.local;
    for (xmlAttrPtr a = N(p)->properties; a; a = a->next) {
        if (!xmlStrEqual(a->name, X(local)))
            continue;
        const bool hasPrefix = a->ns && a->ns->prefix;
        // Without a prefix only an unprefixed attribute matches: id finds id but not a:id.
        if (prefix.isEmpty() ? !hasPrefix : hasPrefix && xmlStrEqual(a->ns->prefix, X(prefix)))
            return Node(a);
    }
    return Node();
}

QString Node::attributeValue(const QString &name) const
{
    Node a = attributeNode(name);
    return a ? a.text() : QString();
}

Node Node::setAttribute(const QString &name, const QString &value)
{
    if (!isElement())
        throw Error(u"Csak elemnek lehet attribútuma."_s);
    checkXmlText(value); // before anything is made
    Node existing = attributeNode(name);
    if (existing) {
        existing.setText(value);
        return existing;
    }
    xmlNodePtr n = N(p);
    const NameParts qname(name);
    const Utf8 &prefix = qname.prefix, &local = qname.local;
    xmlNsPtr ns = nullptr;
    if (!prefix.isEmpty()) {
        // Looked up before anything is counted or made, so an unknown prefix throws with the
        // element unchanged.
        ns = xmlSearchNs(n->doc, n, X(prefix));
        if (!ns)
            throw Error(u"Ismeretlen névtér előtag: %1"_s.arg(prefix.toString()));
    }
    noteChange(n);
    xmlAttrPtr attr = xmlNewDocProp(n->doc, X(local), nullptr);
    attr->ns = ns;
    setAttrValue(attr, value);
    linkAttribute(n, attr);
    return Node(attr);
}

void Node::removeAttribute(const QString &name)
{
    Node a = attributeNode(name);
    if (a.isNull())
        return;
    // Must come before the unlinking: the stamps are raised along the parent links, which
    // xmlUnlinkNode cuts.
    noteChange(N(a.p));
    xmlUnlinkNode(N(a.p));
    // Handles may still point at the attribute, so it is not freed here; without a parent it goes
    // with the document's floating nodes.
    if (Document *doc = documentOf(N(a.p)))
        doc->adopt(a.p);
}

} // namespace xml
