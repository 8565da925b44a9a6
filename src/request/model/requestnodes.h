#pragma once

#include "framework/kynodehandler.h"

#include <QString>

// Finding the handlers of a request by element name, for rules that reach into parts whose classes
// they do not need to know.
namespace request {

// The handler of the first child element with that local name; null when there is none or it has
// no handler.
TkyNodeHandler *ChildHandler(const TkyNodeHandler *parent, const QString &localName);
// The handler's text as it stands. Unlike reading the text through the handler, an element that
// was never read is left without a text node.
QString CurrentText(const TkyNodeHandler *handler);

} // namespace request
