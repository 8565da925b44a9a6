/*
 * Parses XML text into a TkyDocument that takes over the tree, and writes a document's root
 * element back out.
 */
#include "support/documents.h"

#include "framework/xmlreading.h"

std::unique_ptr<TkyDocument> loadDocument(const QString &xml)
{
    std::shared_ptr<xml::Document> dom = xml::Document::parse(xml, DocumentReadOptions());
    return std::make_unique<TkyDocument>(std::move(dom));
}

QString toXml(const TkyDocument &document)
{
    return document.XMLDocument()->documentElement().xml();
}
