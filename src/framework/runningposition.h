#pragma once

#include "framework/xml/dom.h"

#include <QString>

class TkyNodeHandler;

// Binds handler to the element nodeName under parentHandler at a running child position: comments
// at the position are passed over, and the element is found later and moved there, or created
// (appended when position is -1 or past the end). The handler is registered with the document and
// position moves on to just after the element. Returns the element. The parented handlers of every
// model place their elements through it.
xml::Node PlaceAtRunningPosition(TkyNodeHandler *handler, TkyNodeHandler *parentHandler,
                                 const QString &nodeName, int &position);
