#pragma once

#include "upgrade/upgradedispatch.h"

#include "framework/xml/dom.h"

#include <span>

// Brings a loaded contract template from the version that saved it to the current format, in
// place, before any handler is built on it; true when the history must record an upgrade, which
// every template older than 4.24.2 does. A file without a version raises Exception with no text
// (the caller reports a damaged file); a version it cannot bring up to date raises
// EInvalidDocumentVersion after telling the user. An element whose text a step reads or writes but
// which holds elements raises xml::Error: the caller reports a damaged file and keeps what was
// open.
bool UpgradeSZMDocument(xml::Document &document);

// The known contract-template versions in chain order, each with its step (null: no edits), so
// that a single step can be run on its own.
std::span<const TVersionStep> SZMUpgradeSteps();
