#pragma once

#include "framework/xml/dom.h"

// The dispatch of a document kind whose older versions have no steps here: a file without a
// version raises Exception with no text, this program's version gives false, any other version
// tells the user that another program version is needed and raises EInvalidDocumentVersion.
bool CheckCurrentVersionOnly(xml::Document &document);
