#pragma once

#include "framework/xml/dom.h"

#include <memory>

// Makes every element of a request live in the root's namespace: when a child of the root
// "Nyomtatvány" is in another namespace, the caller's document is replaced by a copy in which the
// whole tree is in the root's namespace (top-level comments and processing instructions keep
// their places; the declaration is written anew with the old encoding). Otherwise the document
// is left as it is.
void NormaliseDocumentNamespace(std::shared_ptr<xml::Document> &document);
