#pragma once

#include "framework/kyinterfaces.h"
#include "framework/registryschema.h"
#include "framework/xml/dom.h"

#include <QString>

#include <memory>

class TkyDocument;

// What every request document has around its content: the root "Nyomtatvány" in the request-form
// schema's namespace, the clean copy that is saved or previewed, and the tax-identifier
// normalisers that the extract converter and the document upgrade share.
namespace request {

using ::RegistrySchemaHost; // the framework's, shared with the founding documents

QString RequestNamespace();      // the namespace of the request elements
QString RequestSchemaLocation(); // the XSD
QString RequestStylesheetURL();  // the default XSLT
QString RootElementName();       // "Nyomtatvány"
QString NamespacesListResource();
QString PathPrefixesResource();

// Appends a new root in the request namespace, with the schema-instance declaration and the
// schema location, to the top level of the DOM.
xml::Node CreateRootElement(xml::Document &xmlDocument);
// Sets the request kind (once), creates the root and registers a mandatory handler for it, under
// which the request element is then built. The company form is not needed here.
IkyXMLHandlerComponent *CreateFormDocument(TkyDocument &document, TDocumentType documentType,
                                           TFirmTypeID firmTypeID);
// The root handler of a loaded or converted request, made mandatory. Throws Exception when the
// document has no root or its root is not "Nyomtatvány".
IkyXMLHandlerComponent *CheckRootElement(TkyDocument &document, TDocumentType documentType = dtNone,
                                         TFirmTypeID firmTypeID = 0);
// The copy to save or preview: what the handlers keep, with the schema's namespace prefixes, the
// stylesheet instruction (the schema's own XSLT when stylesheetURL is empty) and one generator
// stamp. False when the cleaner refuses the document; a missing map resource throws. The
// document itself is not changed. Without checkReadsBack the caller must parse what it writes.
bool CloneToCleanDocument(TkyDocument &document, std::unique_ptr<xml::Document> &clean,
                          const QString &stylesheetURL = {}, bool checkReadsBack = true);

} // namespace request
