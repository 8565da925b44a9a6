#pragma once

#include "framework/xml/dom.h"
#include "framework/xsdnamespacecollections.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class TkyDocument;

// The XML Schema instance namespace, declared as "xsi" on every clean root.
QString XMLSchemaInstanceNamespace();

struct TXMLCleanerConfig
{
    QString DocumentEncoding;  // "UTF-8" when empty
    QString DocumentNamespace; // the root's namespace, and that of unprefixed elements
    QString XSDLocation;       // written into xsi:schemaLocation after the namespace
    QString StylesheetURL;     // empty: no xml-stylesheet instruction
    QString NamespacesListResource;
    QString PathPrefixesResource;
    // Whether the copy is serialised and parsed again before it is handed out (only a copy that
    // reads back is a copy). A caller that parses the very bytes it writes turns this off.
    bool CheckReadsBack = true;
};

// Writes the clean copy of a request or founding document: only what its handlers keep (mandatory,
// changed or MustKeep), each element with the prefix of the schema module that defines it, and
// on the root the namespace declarations that some element uses.
class TXMLCleaner
{
public:
    // Loads both maps from the configured resources; throws Exception when one is missing or
    // damaged (the caller treats that as a failed save).
    explicit TXMLCleaner(const TXMLCleanerConfig &config);
    // With maps at hand; the resource names of the configuration are not read.
    TXMLCleaner(const TXMLCleanerConfig &config, TXSDNamespacesList namespacesList,
                TXSDPathPrefixes pathPrefixes);

    // Builds the clean copy into a new DOM. False when anything fails; cleanXMLDocument is then
    // null. The source document is not changed. The generator comment is not stamped here: the
    // editors stamp the result after a successful call.
    bool CloneToCleanXMLDocument(TkyDocument &document,
                                 std::unique_ptr<xml::Document> &cleanXMLDocument);

    const TXMLCleanerConfig &Config() const { return FConfig; }
    const TXSDPathPrefixes &PathPrefixes() const { return FXSDPathPrefixes; }
    const TXSDNamespacesList &NamespacesList() const { return FXSDNamespacesList; }

private:
    std::unique_ptr<xml::Document> BuildCleanDocument(TkyDocument &document);
    void CopyNodes(const xml::Node &source, xml::Node &target, const QString &path,
                   const QString &targetPrefix);
    bool Keeps(const xml::Node &node) const;

    TXMLCleanerConfig FConfig;
    TXSDPathPrefixes FXSDPathPrefixes;
    TXSDNamespacesList FXSDNamespacesList;
    // During one run: the prefixes the clean root declares, and those no element has used yet.
    QHash<QString, QString> FDeclaredPrefixes; // prefix -> namespace name
    QSet<QString> FUnusedPrefixes;
    TkyDocument *FDocument = nullptr; // not owned; the document being copied
    xml::Document *FClean = nullptr;  // not owned; the copy being built
    QString FDefaultNamespace;
};
