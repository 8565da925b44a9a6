#pragma once

#include "upgrade/upgradedispatch.h"

#include "framework/xml/dom.h"

#include <span>

#include <memory>

// Makes every element of a request live in the root's namespace: when a child of the root
// "Nyomtatvány" is in another namespace, the caller's document is replaced by a copy in which the
// whole tree is in the root's namespace (top-level comments and processing instructions keep
// their places; the declaration is written anew with the old encoding). Otherwise the document
// is left as it is.
// The usual request (the request element under its own prefix over a tree in the root's default
// namespace) is normalised in place, without a copy.
void NormaliseDocumentNamespace(std::shared_ptr<xml::Document> &document);
// The copy NormaliseDocumentNamespace comes to, made for any document with a root element.
void CopyIntoRootNamespace(std::shared_ptr<xml::Document> &document);

// Brings a loaded request from the version that saved it to the current format, in place, before
// any handler is built on it; true when the upgrade changed it so that it must be saved again.
// A file without a version raises Exception with no text (the caller reports a damaged file). A
// file it cannot bring up to date raises EInvalidDocumentVersion after telling the user why: one
// of the incompatible first generation, or of a version that is neither known nor this program's.
bool UpgradeKYDocument(xml::Document &document);

// The known request versions in chain order, each with its step (null: no edits), so that a single
// step can be run on its own.
std::span<const TVersionStep> KYUpgradeSteps();
