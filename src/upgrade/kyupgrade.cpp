#include "upgrade/kyupgrade.h"

#include "upgrade/upgradedoccommon.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the element and its subtree are written in the root's default namespace alone: no
// prefix, no declaration, no namespaced attribute.
bool InDefaultNamespace(const xml::Node &element, const QString &uri)
{
    if (!element.prefix().isEmpty() || element.namespaceUri() != uri ||
        !element.namespaceDeclarations().isEmpty())
        return false;
    for (xml::Node attribute = element.attribute(0); attribute;
         attribute = attribute.nextAttribute())
        if (!attribute.namespaceUri().isEmpty())
            return false;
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
    for (xml::Node node = document.documentNode().firstChild(); node; node = node.nextSibling()) {
        if (node.kind() == xml::NodeKind::ProcessingInstruction &&
            node.localName().toLower() == u"xml"_s)
            return false;
        if (node.kind() == xml::NodeKind::Declaration && node.text().contains(u"standalone"_s))
            return false;
    }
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
    if (root.isNull() || root.nodeName() != u"Nyomtatvány"_s)
        return;
    const QString uri = root.namespaceUri();
    bool differs = false;
    for (xml::Node child = root.firstChild(); child && !differs; child = child.nextSibling())
        differs = child.namespaceUri() != uri;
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
    document = std::move(copy);
}

bool UpgradeKYDocument(xml::Document &document)
{
    const QString version = GetDocumentVersion3(document);
    if (version == u"0.0.0"_s)
        throw Exception(QString());
    if (version.trimmed().startsWith(u'1')) {
        ShowIncompatibleVersion(version);
        throw EInvalidDocumentVersion();
    }
    if (version != GetProgramVersion3()) {
        ShowNewerVersionRequired(version);
        throw EInvalidDocumentVersion();
    }
    return false;
}
