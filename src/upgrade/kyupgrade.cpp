/*
 * Holds the ordered table of request versions and hands it to the dispatcher that upgrades a
 * request, and separately brings the whole tree of a request into its root's namespace. The
 * namespace work first looks for a child of the root that differs, then tries to settle it by
 * edits on the loaded document, and builds a full copy only if the document does not have the
 * expected shape. The in-place route checks everything before it edits, so the copy always starts
 * from an untouched document. The table is shared by the full upgrade and by callers that want a
 * single step.
 */
#include "upgrade/kyupgrade.h"

#include "upgrade/kysteps.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the element and its subtree are written in the root's default namespace alone: no
// prefix, no declaration, no namespaced attribute.
bool InDefaultNamespace(const xml::Node &element, const QString &uri)
{
    if (element.hasPrefix() || !element.hasNamespaceUri(uri) ||
        !element.namespaceDeclarations().isEmpty())
        return false;
    // An attribute counts only if it has no namespace at all; being in the root's namespace is not
    // enough, since that would need a prefix.
    for (xml::Node attribute = element.attribute(0); attribute;
         attribute = attribute.nextAttribute())
        if (!attribute.hasNamespaceUri({}))
            return false;
    // Text and comments are passed over. One unsuitable element at any depth makes the whole
    // subtree fail.
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && !InDefaultNamespace(child, uri))
            return false;
    return true;
}

// The common case of the copy below, done on the document itself: the root declares its default
// namespace first, and its children are either in that namespace or carry a prefix of their own
// (the request element) over a subtree in the default namespace. Each prefixed child then binds
// its prefix to the root's namespace on itself, which is exactly what the copy comes to; the
// declaration is written anew as the copy writes it. False, with nothing changed, for any other
// document.
bool NormaliseInPlace(xml::Document &document, const xml::Node &root)
{
    const QString uri = root.namespaceUri();
    const auto declarations = root.namespaceDeclarations();
    // The declaration without a prefix must come first and match the root's own namespace. A root
    // in namespace u whose first declaration binds some prefix is refused, even if u is declared
    // as the default after it.
    if (uri.isEmpty() || !root.prefix().isEmpty() || declarations.isEmpty() ||
        !declarations.first().first.isEmpty() || declarations.first().second != uri)
        return false;
    QList<xml::Node> prefixed;
    for (xml::Node child = root.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.prefix().isEmpty()) {
            if (!InDefaultNamespace(child, uri))
                return false;
            continue;
        }
        // A prefixed child must not declare anything itself, because its prefix is bound anew on
        // it below.
        if (!child.namespaceDeclarations().isEmpty())
            return false;
        for (xml::Node attribute = child.attribute(0); attribute;
             attribute = attribute.nextAttribute())
            if (!attribute.namespaceUri().isEmpty())
                return false;
        for (xml::Node grandChild = child.firstChild(); grandChild;
             grandChild = grandChild.nextSibling())
            if (grandChild.isElement() && !InDefaultNamespace(grandChild, uri))
                return false;
        prefixed.append(child);
    }
    // An xml declaration held as a processing instruction, or one that mentions standalone, is
    // left to the copy, which skips such nodes and writes a declaration of its own.
    for (xml::Node node = document.documentNode().firstChild(); node; node = node.nextSibling()) {
        if (node.kind() == xml::NodeKind::ProcessingInstruction &&
            node.localName().toLower() == u"xml"_s)
            return false;
        if (node.kind() == xml::NodeKind::Declaration && node.text().contains(u"standalone"_s))
            return false;
    }
    // The first edit of the function; every return of false lies above it. The prefix is declared
    // on the child before it is rebound, since in XML the nearest declaration wins over the
    // root's.
    for (xml::Node &child : prefixed) {
        child.declareNamespace(child.prefix(), uri);
        child.rebindPrefix();
    }
    document.setDeclaration(u"1.0"_s, document.encoding());
    return true;
}

} // namespace

void NormaliseDocumentNamespace(std::shared_ptr<xml::Document> &document)
{
    const xml::Node root = document->documentElement();
    // Other kinds of document pass through unchanged, as does one with no root element.
    if (root.isNull() || root.nodeName() != u"Nyomtatvány"_s)
        return;
    const QString uri = root.namespaceUri();
    bool differs = false;
    // Only direct children are compared, and the search ends at the first that differs.
    for (xml::Node child = root.firstChild(); child && !differs; child = child.nextSibling())
        differs = child.namespaceUri() != uri;
    // The order of the conditions matters: NormaliseInPlace edits the document, so it is tried
    // only once a difference is known, and the copy is made only when it returns false.
    if (!differs || NormaliseInPlace(*document, root))
        return;
    CopyIntoRootNamespace(document);
}

void CopyIntoRootNamespace(std::shared_ptr<xml::Document> &document)
{
    const xml::Node root = document->documentElement();
    const QString uri = root.namespaceUri();
    auto copy = std::make_shared<xml::Document>();
    copy->setDeclaration(u"1.0"_s, document->encoding());
    xml::Node top = copy->documentNode();
    for (xml::Node node = document->documentNode().firstChild(); node; node = node.nextSibling()) {
        switch (node.kind()) {
        // A document has a single root element, so this case runs once and can use root directly.
        // The new root keeps the old qualified name but is created in uri.
        case xml::NodeKind::Element: {
            xml::Node newRoot = copy->createElement(root.nodeName(), uri);
            top.appendChild(newRoot);
            CopyAttributes(root, newRoot, true);
            CopyNodeTree(root, newRoot, true);
            break;
        }
        case xml::NodeKind::ProcessingInstruction:
            if (node.localName().toLower() != u"xml"_s)
                top.appendChild(
                    copy->createProcessingInstruction(node.localName(), node.nodeValue()));
            break;
        case xml::NodeKind::Comment:
            top.appendChild(copy->createComment(node.text()));
            break;
        default:
            break; // the declaration is written anew
        }
    }
    // Only the caller's pointer is switched to the copy. Nodes taken from the old document
    // beforehand do not belong to the new one and have to be looked up again.
    document = std::move(copy);
}

namespace {

// The order is the order of the chain, and steps rely on it: Step_4_24_5 expects the activity
// names that Step_4_10_19 introduces. A version with a null step must stay listed, for it is known
// but needs no edits. A new version goes at the end.
const TVersionStep requestSteps[] = {
    {"3.0.0", nullptr},        {"3.0.1", nullptr},        {"3.1.0", Step_3_1_0},
    {"3.2.0", nullptr},        {"4.0.0", Step_4_0_0},     {"4.0.1", nullptr},
    {"4.0.2", nullptr},        {"4.1.0", nullptr},        {"4.1.1", Step_4_1_1},
    {"4.1.2", nullptr},        {"4.1.3", Step_4_1_3},     {"4.2.0", nullptr},
    {"4.2.1", Step_4_2_1},     {"4.3.0", nullptr},        {"4.4.0", Step_4_4_0},
    {"4.5.0", Step_4_5_0},     {"4.5.1", Step_4_5_1},     {"4.6.0", nullptr},
    {"4.7.0", Step_4_7_0},     {"4.7.1", nullptr},        {"4.7.2", nullptr},
    {"4.8.0", nullptr},        {"4.9.0", nullptr},        {"4.10.0", Step_4_10_0},
    {"4.10.1", nullptr},       {"4.10.2", nullptr},       {"4.10.3", nullptr},
    {"4.10.4", nullptr},       {"4.10.5", Step_4_10_5},   {"4.10.6", Step_4_10_6},
    {"4.10.7", nullptr},       {"4.10.8", Step_4_10_8},   {"4.10.9", Step_4_10_9},
    {"4.10.10", nullptr},      {"4.10.11", nullptr},      {"4.10.12", Step_4_10_12},
    {"4.10.13", Step_4_10_13}, {"4.10.14", Step_4_10_14}, {"4.10.15", Step_4_10_15},
    {"4.10.16", Step_4_10_16}, {"4.10.17", nullptr},      {"4.10.18", Step_4_10_18},
    {"4.10.19", Step_4_10_19}, {"4.10.20", nullptr},      {"4.10.21", Step_4_10_21},
    {"4.23.1", Step_4_23_1},   {"4.23.2", Step_4_23_2},   {"4.23.3", Step_4_23_3},
    {"4.23.4", nullptr},       {"4.23.5", Step_4_23_5},   {"4.24.1", Step_4_24_1},
    {"4.24.2", nullptr},       {"4.24.3", nullptr},       {"4.24.4", nullptr},
    {"4.24.5", Step_4_24_5},   {"4.25.1", nullptr},
};

} // namespace

std::span<const TVersionStep> KYUpgradeSteps()
{
    // The span refers to the static table, so it stays valid for the whole run of the program.
    return requestSteps;
}

bool UpgradeKYDocument(xml::Document &document)
{
    return DispatchUpgrade(document, requestSteps, true);
}
