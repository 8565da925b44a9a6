#pragma once

#include "framework/xml/dom.h"
#include "framework/xsdnamespacecollections.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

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
    // One element path of the copy ("/Root/Child/..."), with the prefix its elements are
    // written with and that prefix's namespace.
    struct PathStep
    {
        QString Path;
        QString Prefix;
        QString Namespace;
    };
    // The step of the element below the step parentPath, worked out on its first sight in a run:
    // a large document repeats a few thousand paths many times over.
    int StepOf(int parentPath, const xml::Node &element);
    void CopyNodes(const xml::Node &source, xml::Node &target, int path,
                   const QString &targetPrefix);
    bool Keeps(const xml::Node &node) const;

    TXMLCleanerConfig FConfig;
    TXSDPathPrefixes FXSDPathPrefixes;
    TXSDNamespacesList FXSDNamespacesList;
    // During one run: the prefixes the clean root declares, and those no element has used yet.
    QHash<QString, QString> FDeclaredPrefixes; // prefix -> namespace name
    QSet<QString> FUnusedPrefixes;
    QList<PathStep> FSteps;                              // by index; 0 is the root's
    QHash<std::pair<int, const void *>, int> FPathSteps; // (parent step, name) -> step
    TkyDocument *FDocument = nullptr;                    // not owned; the document being copied
    xml::Document *FClean = nullptr;                     // not owned; the copy being built
    QString FDefaultNamespace;
};
