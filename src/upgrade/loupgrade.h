#pragma once

#include "upgrade/upgradedispatch.h"

#include "framework/xml/dom.h"

#include <span>

// Brings a loaded founding document from the version that saved it to the current format, in
// place, before the model is built on it; true when a step changed it, which every known older
// version does. The last step reads the document's own text again (Document::reparse), so no node
// taken before the upgrade belongs to the document afterwards. A file without a version raises
// Exception with no text (the caller reports a damaged file); a version it cannot bring up to date
// raises EInvalidDocumentVersion after telling the user.
bool UpgradeLODocument(xml::Document &document);

// The known founding-document versions in chain order, each with its step (null: no edits), so
// that a single step can be run on its own.
std::span<const TVersionStep> LOUpgradeSteps();
