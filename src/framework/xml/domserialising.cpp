#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

#include <libxml/encoding.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using namespace detail;

namespace {

bool isBlank(const xmlChar *content)
{
    if (!content)
        return true;
    for (; *content; ++content)
        if (*content != ' ' && *content != '\t' && *content != '\n' && *content != '\r')
            return false;
    return true;
}

// The canonical text is built in UTF-8 straight from libxml2's own strings: it is computed for
// the whole document after every load and save, so no per-node conversion is paid.
void appendRaw(QByteArray &out, const xmlChar *text)
{
    if (text)
        out.append(reinterpret_cast<const char *>(text));
}

void escapeRawInto(QByteArray &out, const xmlChar *text, bool attribute)
{
    if (!text)
        return;
    // Runs that need no escape are appended whole.
    const char *run = reinterpret_cast<const char *>(text);
    const char *p = run;
    for (;; ++p) {
        const char *replacement = nullptr;
        switch (*p) {
        case '\0':
            out.append(run, p - run);
            return;
        case '&':
            replacement = "&amp;";
            break;
        case '<':
            replacement = "&lt;";
            break;
        case '>':
            replacement = "&gt;";
            break;
        case '"':
            replacement = attribute ? "&quot;" : nullptr;
            break;
        case '\r':
            replacement = "&#13;";
            break;
        case '\n':
            replacement = attribute ? "&#10;" : nullptr;
            break;
        case '\t':
            replacement = attribute ? "&#9;" : nullptr;
            break;
        default:
            break;
        }
        if (replacement) {
            out.append(run, p - run);
            out.append(replacement);
            run = p + 1;
        }
    }
}

void appendQualifiedName(QByteArray &out, xmlNodePtr n)
{
    if (n->ns && n->ns->prefix) {
        appendRaw(out, n->ns->prefix);
        out.append(':');
    }
    appendRaw(out, n->name);
}

void canonicalNode(QByteArray &out, xmlNodePtr n, int depth)
{
    switch (n->type) {
    case XML_ELEMENT_NODE: {
        out.append(qsizetype(depth) * 2, ' ');
        out += '<';
        appendQualifiedName(out, n);
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
            out.append(ns->prefix ? " xmlns:" : " xmlns");
            appendRaw(out, ns->prefix);
            out.append("=\"");
            escapeRawInto(out, ns->href, true);
            out.append('"');
        }
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            out.append(' ');
            appendQualifiedName(out, reinterpret_cast<xmlNodePtr>(a));
            out.append("=\"");
            for (xmlNodePtr c = a->children; c; c = c->next)
                escapeRawInto(out, c->content, true);
            out.append('"');
        }
        bool hasContent = false;
        for (xmlNodePtr c = n->children; c && !hasContent; c = c->next)
            hasContent = !(isTextKind(c) && isBlank(c->content));
        if (!hasContent) {
            out.append("/>\n");
            break;
        }
        // A lone text child stays on the element's line.
        if (isTextKind(n->children) && !n->children->next) {
            out.append('>');
            escapeRawInto(out, n->children->content, false);
            out.append("</");
            appendQualifiedName(out, n);
            out.append(">\n");
            break;
        }
        out.append(">\n");
        for (xmlNodePtr c = n->children; c; c = c->next)
            canonicalNode(out, c, depth + 1);
        out.append(qsizetype(depth) * 2, ' ');
        out.append("</");
        appendQualifiedName(out, n);
        out.append(">\n");
        break;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        if (!isBlank(n->content)) {
            out.append(qsizetype(depth) * 2, ' ');
            escapeRawInto(out, n->content, false);
            out.append('\n');
        }
        break;
    case XML_COMMENT_NODE:
        out.append(qsizetype(depth) * 2, ' ');
        out.append("<!--");
        appendRaw(out, n->content);
        out.append("-->\n");
        break;
    case XML_PI_NODE:
        out.append(qsizetype(depth) * 2, ' ');
        out.append("<?");
        appendRaw(out, n->name);
        out.append(' ');
        appendRaw(out, n->content);
        out.append("?>\n");
        break;
    default:
        break;
    }
}

} // namespace

namespace detail {

QByteArray serializeNode(xmlDocPtr doc, xmlNodePtr node, const char *encoding)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlBufferSetAllocationScheme(buffer, XML_BUFFER_ALLOC_DOUBLEIT);
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, encoding, XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    QByteArray result;
    if (ctxt) {
        // A node outside the tree is written with the document's dictionary like any other.
        (void)doc;
        xmlSaveTree(ctxt, node);
        xmlSaveClose(ctxt);
        result = QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buffer)),
                            xmlBufferLength(buffer));
    }
    xmlBufferFree(buffer);
    return result;
}

void escapeInto(QString &out, const QString &text, bool attribute)
{
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += u"&amp;"_s;
            break;
        case '<':
            out += u"&lt;"_s;
            break;
        case '>':
            out += u"&gt;"_s;
            break;
        case '"':
            if (attribute)
                out += u"&quot;"_s;
            else
                out += ch;
            break;
        case '\r':
            out += u"&#13;"_s;
            break;
        case '\n':
            if (attribute)
                out += u"&#10;"_s;
            else
                out += ch;
            break;
        case '\t':
            if (attribute)
                out += u"&#9;"_s;
            else
                out += ch;
            break;
        default:
            out += ch;
        }
    }
}

QString declarationText(xmlDocPtr doc)
{
    QString text = u"version=\""_s + (doc->version ? S(doc->version) : u"1.0"_s) + u'"';
    if (doc->encoding)
        text += u" encoding=\""_s + S(doc->encoding) + u'"';
    if (doc->standalone == 1)
        text += u" standalone=\"yes\""_s;
    return text;
}

} // namespace detail

QString Node::xml() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return QString();
    switch (kind()) {
    case NodeKind::Declaration:
        return u"<?xml "_s + declarationText(n->doc) + u"?>"_s;
    case NodeKind::Document:
        return ownerDocument()->toString();
    case NodeKind::Attribute: {
        QString out = nodeName() + u"=\""_s;
        escapeInto(out, text(), true);
        return out + u'"';
    }
    default:
        return QString::fromUtf8(serializeNode(n->doc, n, "UTF-8"));
    }
}

QString Document::toString() const
{
    return QString::fromUtf8(toBytes(true));
}

QByteArray Document::toBytes() const
{
    return toBytes(false);
}

QByteArray Document::toBytes(bool utf8) const
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    QByteArray encoding = utf8 || !doc->encoding
                              ? QByteArray("UTF-8")
                              : QByteArray(reinterpret_cast<const char *>(doc->encoding));
    if (encoding.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
        encoding.compare("UTF8", Qt::CaseInsensitive) == 0)
        encoding = "UTF-8";
    if (encoding != "UTF-8")
        return toEncodedBytes(encoding);
    QByteArray out;
    bool first = true;
    if (FDeclaration) {
        out += Node(FDeclaration).xml().toUtf8();
        first = false;
    }
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_DTD_NODE)
            continue;
        if (!first)
            out += "\r\n";
        first = false;
        out += serializeNode(doc, n, encoding.constData());
    }
    return out;
}

QByteArray Document::toEncodedBytes(const QByteArray &encoding) const
{
    // One output buffer for the whole document: the declaration, the line breaks and every node
    // go through the same encoder, which writes a byte-order mark once (for UTF-16) and turns the
    // characters the encoding lacks into character references.
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    xmlCharEncodingHandlerPtr encoder = xmlFindCharEncodingHandler(encoding.constData());
    if (!encoder)
        throw Error(u"Ismeretlen karakterkódolás: %1"_s.arg(QString::fromLatin1(encoding)));
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlOutputBufferPtr output = xmlOutputBufferCreateBuffer(buffer, encoder);
    if (!output) {
        xmlBufferFree(buffer);
        throw Error(u"A dokumentum nem írható ki."_s);
    }
    const auto write = [output](const QByteArray &utf8) {
        xmlOutputBufferWrite(output, int(utf8.size()), utf8.constData());
    };
    bool first = true;
    if (FDeclaration) {
        write(Node(FDeclaration).xml().toUtf8());
        first = false;
    }
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_DTD_NODE)
            continue;
        if (!first)
            write("\r\n");
        first = false;
        xmlNodeDumpOutput(output, doc, n, 0, 0, encoding.constData());
    }
    const bool failed = output->error != 0;
    xmlOutputBufferClose(output); // flushes into buffer, leaves it to us
    QByteArray out;
    if (!failed)
        out = QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buffer)),
                         xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    if (failed)
        throw Error(
            u"A dokumentum nem írható ki %1 kódolásban."_s.arg(QString::fromLatin1(encoding)));
    return out;
}

QByteArray Document::canonicalText() const
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    // One buffer, sized after the text of the last time, which is mostly the same.
    QByteArray out;
    out.reserve(std::max<qsizetype>(FCanonicalSize + FCanonicalSize / 16, 4096));
    if (FDeclaration)
        out += Node(FDeclaration).xml().toUtf8() + '\n';
    for (xmlNodePtr n = doc->children; n; n = n->next)
        canonicalNode(out, n, 0);
    FCanonicalSize = out.size();
    return out;
}

} // namespace xml
