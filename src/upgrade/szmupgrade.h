#pragma once

#include "framework/xml/dom.h"

// Brings a loaded contract template from the version that saved it to the current format, in
// place, before any handler is built on it; true when the history must record an upgrade. A file
// without a version raises Exception with no text (the caller reports a damaged file); a version
// it cannot bring up to date raises EInvalidDocumentVersion after telling the user. The steps from
// older versions are not part of this program yet: only this release's format is accepted.
bool UpgradeSZMDocument(xml::Document &document);
