#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

void CopyAttributes(const xml::Node &source, xml::Node &target, bool skipXmlns)
{
    for (const auto &[prefix, uri] : source.namespaceDeclarations()) {
        if (prefix.isEmpty() && skipXmlns)
            continue;
        target.declareNamespace(prefix, uri);
    }
    const int count = source.attributeCount();
    for (int i = 0; i < count; ++i) {
        const xml::Node attribute = source.attribute(i);
        const QString prefix = attribute.prefix();
        // A prefix declared further up in the source has to be known where the copy stands.
        if (!prefix.isEmpty() && target.lookupNamespaceUri(prefix).isEmpty())
            target.declareNamespace(prefix, attribute.namespaceUri());
        target.setAttribute(attribute.nodeName(), attribute.text());
    }
}

void CopyNodeTree(const xml::Node &source, xml::Node &target, bool intoTargetNamespace)
{
    xml::Document *document = target.ownerDocument();
    for (xml::Node child = source.firstChild(); child; child = child.nextSibling()) {
        switch (child.kind()) {
        case xml::NodeKind::Element: {
            const QString uri = intoTargetNamespace ? target.namespaceUri() : source.namespaceUri();
            xml::Node copy = document->createElement(child.nodeName(), uri);
            target.appendChild(copy);
            CopyAttributes(child, copy, intoTargetNamespace);
            CopyNodeTree(child, copy, intoTargetNamespace);
            break;
        }
        case xml::NodeKind::Text:
            target.appendChild(document->createTextNode(child.text()));
            break;
        case xml::NodeKind::CData:
            target.appendChild(document->createCDataSection(child.text()));
            break;
        case xml::NodeKind::Comment:
            target.appendChild(document->createComment(child.text()));
            break;
        case xml::NodeKind::ProcessingInstruction:
            target.appendChild(
                document->createProcessingInstruction(child.localName(), child.nodeValue()));
            break;
        default:
            throw xml::Error(u"Hibás XML node típus."_s);
        }
    }
}
