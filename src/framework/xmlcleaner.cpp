#include "framework/xmlcleaner.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/valuelimits.h"
#include "framework/xmlreading.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

QString XMLSchemaInstanceNamespace()
{
    return u"http://www.w3.org/2001/XMLSchema-instance"_s;
}

namespace {

TXMLCleanerConfig normalized(TXMLCleanerConfig config)
{
    if (config.DocumentEncoding.isEmpty())
        config.DocumentEncoding = u"UTF-8"_s;
    return config;
}

// The maps come from the program's own resources, which stay as they are while it runs: each is
// read and checked once, and every cleaner after that shares it (GUI thread only). A resource
// that fails to load is not kept, so it fails again the next time.
const TXSDPathPrefixes &cachedPathPrefixes(const QString &resourceName)
{
    static std::map<QString, TXSDPathPrefixes> cache;
    auto found = cache.find(resourceName);
    if (found == cache.end())
        found = cache.emplace(resourceName, TXSDPathPrefixes(resourceName)).first;
    return found->second;
}

const TXSDNamespacesList &cachedNamespacesList(const QString &resourceName)
{
    static std::map<QString, TXSDNamespacesList> cache;
    auto found = cache.find(resourceName);
    if (found == cache.end()) {
        TXSDNamespacesList list;
        list.LoadFromZResource(resourceName);
        found = cache.emplace(resourceName, std::move(list)).first;
    }
    return found->second;
}

} // namespace

TXMLCleaner::TXMLCleaner(const TXMLCleanerConfig &config)
    : FConfig(normalized(config))
    , FXSDPathPrefixes(cachedPathPrefixes(config.PathPrefixesResource))
    , FXSDNamespacesList(cachedNamespacesList(config.NamespacesListResource))
{}

TXMLCleaner::TXMLCleaner(const TXMLCleanerConfig &config, TXSDNamespacesList namespacesList,
                         TXSDPathPrefixes pathPrefixes)
    : FConfig(normalized(config))
    , FXSDPathPrefixes(std::move(pathPrefixes))
    , FXSDNamespacesList(std::move(namespacesList))
{}

bool TXMLCleaner::CloneToCleanXMLDocument(TkyDocument &document,
                                          std::unique_ptr<xml::Document> &cleanXMLDocument)
{
    cleanXMLDocument.reset();
    // The copy asks each handler whether it changed, and a handler's answer asks its subtree:
    // nothing changes while the copy is made, so each answer is worked out once.
    const TkyNodeHandler::ChangedMemo memo;
    try {
        cleanXMLDocument = BuildCleanDocument(document);
    } catch (const std::exception &) {
        cleanXMLDocument.reset();
    }
    FDocument = nullptr;
    FClean = nullptr;
    FDeclaredPrefixes.clear();
    FUnusedPrefixes.clear();
    FSteps.clear();
    FPathSteps.clear();
    return cleanXMLDocument != nullptr;
}

std::unique_ptr<xml::Document> TXMLCleaner::BuildCleanDocument(TkyDocument &document)
{
    const xml::Document *source = document.XMLDocument();
    if (!source || source->documentElement().isNull())
        return nullptr;
    auto clean = std::make_unique<xml::Document>();
    clean->setEncoding(FConfig.DocumentEncoding);
    FDocument = &document;
    FClean = clean.get();

    // Comments keep their places around the root; the old declaration and processing
    // instructions go.
    const xml::Node sourceRoot = source->documentElement();
    xml::Node top = clean->documentNode();
    xml::Node root;
    for (xml::Node node = source->documentNode().firstChild(); node; node = node.nextSibling()) {
        if (node == sourceRoot) {
            root = clean->createElement(sourceRoot.nodeName(), FConfig.DocumentNamespace);
            top.appendChild(root);
        } else if (node.isComment()) {
            top.appendChild(clean->createComment(node.nodeValue()));
        }
    }
    root.declareNamespace(u"xsi"_s, XMLSchemaInstanceNamespace());
    if (!FConfig.DocumentNamespace.isEmpty() && !FConfig.XSDLocation.isEmpty())
        root.setAttribute(u"xsi:schemaLocation"_s,
                          FConfig.DocumentNamespace + u' ' + FConfig.XSDLocation);
    FDefaultNamespace = root.lookupNamespaceUri({});

    // A list entry must not redeclare the default namespace or the root's own bindings. An entry
    // that the root already binds to the same namespace (the root's own prefix) is used as it
    // stands: its elements keep the prefix, and the declaration is never dropped.
    QHash<QString, QString> rootPrefixes;
    for (const auto &declaration : root.namespaceDeclarations())
        rootPrefixes.insert(declaration.first, declaration.second);
    for (const auto &[prefix, uri] : FXSDNamespacesList.Items()) {
        if (prefix.isEmpty())
            continue;
        if (const auto bound = rootPrefixes.constFind(prefix); bound != rootPrefixes.cend()) {
            if (bound.value() == uri)
                FDeclaredPrefixes.insert(prefix, uri);
            continue;
        }
        root.declareNamespace(prefix, uri);
        FDeclaredPrefixes.insert(prefix, uri);
        FUnusedPrefixes.insert(prefix);
    }

    if (!FConfig.StylesheetURL.isEmpty())
        top.insertBefore(
            clean->createProcessingInstruction(
                u"xml-stylesheet"_s, u"type=\"text/xsl\" href=\"%1\""_s.arg(FConfig.StylesheetURL)),
            root);

    FSteps.clear();
    FPathSteps.clear();
    FSteps.append(PathStep{u'/' + sourceRoot.localName(), root.prefix(), {}});
    CopyNodes(sourceRoot, root, 0, root.prefix());

    for (const QString &prefix : std::as_const(FUnusedPrefixes))
        root.removeNamespaceDeclaration(prefix);
    // Only a copy that reads back is a copy: what does not parse again must not be saved. The
    // copy holds what the program fills in (see SavedTextAllowance).
    if (FConfig.CheckReadsBack)
        xml::Document::checkParses(clean->toBytes(), DocumentReadOptions(), SavedTextAllowance);
    return clean;
}

bool TXMLCleaner::Keeps(const xml::Node &node) const
{
    TkyNodeHandler *handler = FDocument->GetHandler(node);
    return handler && (handler->Mandatory() || handler->MustKeep() || handler->Changed());
}

int TXMLCleaner::StepOf(int parentPath, const xml::Node &element)
{
    const auto key = std::make_pair(parentPath, element.nameIdentity());
    if (const auto known = FPathSteps.constFind(key); known != FPathSteps.cend())
        return known.value();
    PathStep step;
    step.Path = FSteps.at(parentPath).Path + u'/' + element.localName();
    step.Prefix = FXSDPathPrefixes.PrefixOf(step.Path);
    // A prefix the root does not declare would make the file unreadable: such an element is
    // written like one whose path the map does not know.
    const auto declared = FDeclaredPrefixes.constFind(step.Prefix);
    if (step.Prefix.isEmpty() || declared == FDeclaredPrefixes.cend())
        step.Prefix.clear();
    else
        step.Namespace = declared.value();
    if (!step.Prefix.isEmpty())
        FUnusedPrefixes.remove(step.Prefix);
    const int index = int(FSteps.size());
    FPathSteps.insert(key, index);
    FSteps.append(std::move(step));
    return index;
}

void TXMLCleaner::CopyNodes(const xml::Node &source, xml::Node &target, int path,
                            const QString &targetPrefix)
{
    for (xml::Node node = source.firstChild(); node; node = node.nextSibling()) {
        if (node.isComment()) {
            target.appendChild(FClean->createComment(node.nodeValue()));
            continue;
        }
        // Text outside text elements (mixed content), CDATA and processing instructions go.
        if (!node.isElement() || !Keeps(node))
            continue;
        // The list of steps grows while the children are copied: the prefix is taken by value.
        const int elementPath = StepOf(path, node);
        const QString prefix = FSteps.at(elementPath).Prefix;
        // A child in its parent's namespace and prefix (the common case) shares the parent's
        // namespace record; any other gets its own, which the DOM binds to the root's declaration.
        xml::Node element;
        if (prefix == targetPrefix) {
            element = target.appendNewChildElementLike(node);
        } else {
            const QString localName = node.localName();
            element = FClean->createElement(
                prefix.isEmpty() ? localName : prefix + u':' + localName,
                prefix.isEmpty() ? FDefaultNamespace : FSteps.at(elementPath).Namespace);
            target.appendChild(element);
        }
        if (node.isTextElement())
            element.copyTextOf(node);
        CopyNodes(node, element, elementPath, prefix);
        const int attributeCount = node.attributeCount();
        for (int i = 0; i < attributeCount; ++i) {
            const xml::Node attribute = node.attribute(i);
            if (Keeps(attribute))
                element.setAttribute(attribute.localName(), attribute.text());
        }
    }
}
