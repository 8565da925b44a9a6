#pragma once

#include "framework/xml/dom.h"

#include <QString>

// The lookup of the settings and client-base stores: the first child element of that local name,
// created empty and appended after its siblings when there is none. Every option read, presence
// flag and store write goes through it, so an option that was never written reads as "" and is
// there afterwards.
//
// Presence tests and lookups in an open document must not create anything: they use
// FindChildElement (framework/docutils.h) instead. A creating presence test would, for example,
// make the welcome window's "hide" flag true by the mere asking.
xml::Node ChildOrCreate(const xml::Node &parent, const QString &name);

// The element at a path of local names separated by "/" below node (empty steps are passed over),
// found without creating anything; null when a step is missing.
xml::Node ChildAtPath(const xml::Node &node, const QString &path);
