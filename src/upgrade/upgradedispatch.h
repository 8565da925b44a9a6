#pragma once

#include "framework/xml/dom.h"

#include <span>

// One upgrade step: the edits that bring a document from its version to the next known one. Steps
// only ever set changed, never clear it.
using TUpgradeStep = void (*)(xml::Document &document, bool &changed);

// A known version of a document kind and its step; a null step makes no edits.
struct TVersionStep
{
    const char *version; // major.minor.release
    TUpgradeStep step;
};

// The dispatch every document kind shares. A file without a version raises Exception with no text
// (the caller reports a damaged file). With refuseFirstGeneration (requests only) a version
// beginning with "1" tells the user the file is incompatible and raises EInvalidDocumentVersion.
// A known version runs its step and every later one, in table order, and gives the changed flag;
// this program's own version gives false; any other version tells the user that another program
// version is needed and raises EInvalidDocumentVersion. The document is untouched when refused.
bool DispatchUpgrade(xml::Document &document, std::span<const TVersionStep> steps,
                     bool refuseFirstGeneration);

// The dispatch of a document kind whose older versions have no steps here.
bool CheckCurrentVersionOnly(xml::Document &document);
