#include "framework/xmlcommonbuildingblocks.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "programversion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool keeps(const TkyDocument &document, const xml::Node &node)
{
    TkyNodeHandler *handler = document.GetHandler(node);
    return handler && (handler->Mandatory() || handler->MustKeep() || handler->Changed());
}

QString programVersion3()
{
    return u"%1.%2.%3"_s.arg(QUINTARO_VERSION_MAJOR)
        .arg(QUINTARO_VERSION_MINOR)
        .arg(QUINTARO_VERSION_PATCH);
}

// The kept children of source under target. An element without a prefix is in the output's one
// namespace; under a parent that is too (the root, or any element copied from one without a
// prefix) it takes the parent's namespace record and its stored name, as the bulk of a template
// does. An element written with a prefix keeps it and gets a declaration of its own.
void copyKeptNodes(TkyDocument &document, const xml::Node &source, xml::Node &target,
                   bool targetUnprefixed, xml::Document &outXML, const QString &namespaceUri)
{
    for (xml::Node node = source.firstChild(); node; node = node.nextSibling()) {
        if (node.isComment()) {
            target.appendChild(outXML.createComment(node.nodeValue()));
            continue;
        }
        if (!node.isElement() || !keeps(document, node))
            continue;
        const bool unprefixed = node.prefix().isEmpty();
        xml::Node element;
        if (unprefixed && targetUnprefixed) {
            element = target.appendNewChildElementLike(node);
        } else {
            element = outXML.createElement(node.nodeName(), namespaceUri);
            target.appendChild(element);
        }
        if (node.isTextElement())
            element.copyTextOf(node);
        copyKeptNodes(document, node, element, unprefixed, outXML, namespaceUri);
        for (xml::Node attribute = node.attribute(0); attribute;
             attribute = attribute.nextAttribute()) {
            if (keeps(document, attribute))
                element.setAttribute(attribute.nodeName(), attribute.text());
        }
    }
}

} // namespace

void CopyNodesForOutput(TkyDocument &document, const xml::Node &source, xml::Node &target,
                        xml::Document &outXML)
{
    const QString namespaceUri = outXML.documentElement().namespaceUri();
    copyKeptNodes(document, source, target,
                  target.prefix().isEmpty() && target.namespaceUri() == namespaceUri, outXML,
                  namespaceUri);
}

bool BuildOutputDocument(TkyDocument &document, xml::Document &outXML, const QString &namespaceUri,
                         const QString &stylesheetURL, const QString &schemaLocation,
                         const QString &xsiNamespace)
{
    try {
        const xml::Document *source = document.XMLDocument();
        if (!source || source->documentElement().isNull())
            return false;
        outXML.setEncoding(source->encoding());
        const xml::Node sourceRoot = source->documentElement();
        xml::Node top = outXML.documentNode();
        xml::Node root;
        for (xml::Node node = source->documentNode().firstChild(); node;
             node = node.nextSibling()) {
            if (node == sourceRoot) {
                root = outXML.createElement(sourceRoot.localName(), namespaceUri);
                top.appendChild(root);
                if (!xsiNamespace.isEmpty())
                    root.declareNamespace(u"xsi"_s, xsiNamespace);
                if (!schemaLocation.isEmpty())
                    root.setAttribute(u"xsi:schemaLocation"_s, schemaLocation);
            } else if (node.isComment()) {
                top.appendChild(outXML.createComment(node.nodeValue()));
            }
        }
        {
            // Every handler is asked whether it changed, and each answer asks its subtree:
            // nothing changes while the copy is made, so each answer is worked out once.
            const TkyNodeHandler::ChangedMemo memo;
            CopyNodesForOutput(document, sourceRoot, root, outXML);
        }
        if (!stylesheetURL.isEmpty()) {
            // Right after the declaration, ahead of any comment before the root.
            top.insertChild(
                std::min(1, top.childCount()),
                outXML.createProcessingInstruction(
                    u"xml-stylesheet"_s, u"type=\"text/xsl\" href=\"%1\""_s.arg(stylesheetURL)));
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString GetSZMNamespace()
{
    return u"Quintaro_"_s + programVersion3();
}

QString GetSZMSchemaLocation()
{
    return GetSZMNamespace() + u' ' + u"Szerzodesminta_%1.xsd"_s.arg(programVersion3());
}

QString GetSZMStylesheetURL()
{
    return QString();
}
