#include "upgrade/kyupgrade.h"

#include "upgrade/upgradedoccommon.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;

void NormaliseDocumentNamespace(std::shared_ptr<xml::Document> &document)
{
    const xml::Node root = document->documentElement();
    if (root.isNull() || root.nodeName() != u"Nyomtatvány"_s)
        return;
    const QString uri = root.namespaceUri();
    bool differs = false;
    for (xml::Node child = root.firstChild(); child && !differs; child = child.nextSibling())
        differs = child.namespaceUri() != uri;
    if (!differs)
        return;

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
