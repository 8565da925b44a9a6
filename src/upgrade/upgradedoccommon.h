#pragma once

#include "framework/exception.h"
#include "framework/xml/dom.h"

// A file that cannot be brought up to date; the user has already been told why, so whoever
// catches it says nothing more.
class EInvalidDocumentVersion : public Exception
{
public:
    EInvalidDocumentVersion()
        : Exception(QString())
    {}
};

// Sets every attribute of source on target (same qualified name and value, overwriting). Namespace
// declarations travel too, except the default one when skipXmlns is true.
void CopyAttributes(const xml::Node &source, xml::Node &target, bool skipXmlns);

// Copies the child nodes of source (not source itself) under target, in order. With
// intoTargetNamespace every copied element takes target's namespace, so a tree copied under a
// root lands in the root's namespace and its own default-namespace declarations are dropped.
void CopyNodeTree(const xml::Node &source, xml::Node &target, bool intoTargetNamespace);
