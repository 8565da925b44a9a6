#pragma once

// The pieces of the DOM layer that its three source files share: raw libxml2 access for
// dom.cpp (node editing), domparsing.cpp (parsing and loading) and domserialising.cpp (text out).
// Nothing outside src/framework/xml includes this header.

#include "framework/xml/dom.h"

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

namespace xml::detail {

inline xmlNodePtr N(void *p)
{
    return static_cast<xmlNodePtr>(p);
}

inline const xmlChar *X(const QByteArray &bytes)
{
    return reinterpret_cast<const xmlChar *>(bytes.constData());
}

inline QString S(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

inline Document *documentOf(xmlNodePtr node)
{
    return node && node->doc ? static_cast<Document *>(node->doc->_private) : nullptr;
}

inline bool isTextKind(xmlNodePtr n)
{
    return n && (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE);
}

// domparsing.cpp: initialises libxml2 once and shuts its door to external entities.
void initLibxml();

// dom.cpp: links node into parent's child list before `before` (null appends).
void linkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr before);
// dom.cpp: replaces a text-like node's content with value, taken as it is.
void setRawText(xmlNodePtr textNode, const QString &value);

// domserialising.cpp: the attributes of the XML declaration, as they are written out.
QString declarationText(xmlDocPtr doc);
// domserialising.cpp: writes one node and its subtree in the given encoding, without declaration.
QByteArray serializeNode(xmlDocPtr doc, xmlNodePtr node, const char *encoding);

} // namespace xml::detail
