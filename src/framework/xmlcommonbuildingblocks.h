#pragma once

#include "framework/xml/dom.h"

#include <QString>

class TkyDocument;

// The output copy of a contract template: one namespace for the whole document, names as they are,
// only what the handlers keep (mandatory, changed or MustKeep). outXML is a fresh DOM that the
// caller owns. False when anything fails (outXML is then incomplete and not to be used). The
// caller stamps the generator comment on a successful result.
bool BuildOutputDocument(TkyDocument &document, xml::Document &outXML, const QString &namespaceUri,
                         const QString &stylesheetURL, const QString &schemaLocation,
                         const QString &xsiNamespace);
// Copies the kept children of source into target (child nodes before attributes); throws on a
// DOM fault.
void CopyNodesForOutput(TkyDocument &document, const xml::Node &source, xml::Node &target,
                        xml::Document &outXML);

// The contract template's namespace ("Quintaro_" + the three-part program version), its schema
// location and its stylesheet (none).
QString GetSZMNamespace();
QString GetSZMSchemaLocation();
QString GetSZMStylesheetURL();
