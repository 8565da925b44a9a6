#pragma once

#include "framework/xml/dom.h"

#include <QString>

// Puts a comment and a processing instruction before every node below node and at the end of
// every element: markup a reader of the data must pass over, between the sections, the items and
// the values alike.
inline void AnnotateEveryNode(xml::Node node)
{
    using namespace Qt::Literals::StringLiterals;
    xml::Document *document = node.ownerDocument();
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (child.isElement())
            AnnotateEveryNode(child);
        node.insertBefore(document->createComment(u" megjegyzés "_s), child);
        node.insertBefore(document->createProcessingInstruction(u"jelölő"_s, u"adat"_s), child);
    }
    node.appendChild(document->createComment(u" vége "_s));
    node.appendChild(document->createProcessingInstruction(u"jelölő"_s, u"vége"_s));
}
