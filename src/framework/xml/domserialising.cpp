#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

#include <QHash>

#include <libxml/encoding.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::N, detail::S, detail::X, detail::declarationText, detail::isTextKind,
    detail::serializeNode;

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

// Bytes written a few at a time into a buffer of their own, as the canonical text of a whole
// document is: a byte array's append checks for sharing and room and goes through its general
// insert at every call.
class ByteSink
{
public:
    void Put(const char *data, qsizetype size)
    {
        std::memcpy(Room(size), data, size_t(size));
        FUsed += size;
    }
    void Put(QByteArrayView bytes) { Put(bytes.data(), bytes.size()); }
    void Put(char c)
    {
        *Room(1) = c;
        ++FUsed;
    }
    void PutSpaces(qsizetype count)
    {
        std::memset(Room(count), ' ', size_t(count));
        FUsed += count;
    }
    qsizetype Size() const { return FUsed; }
    const char *Data() const { return FBytes.constData(); }
    void Reserve(qsizetype size)
    {
        if (size > FBytes.size())
            FBytes.resize(size);
    }
    // Forgets the first count bytes.
    void DropFront(qsizetype count)
    {
        std::memmove(FBytes.data(), FBytes.constData() + count, size_t(FUsed - count));
        FUsed -= count;
    }
    QByteArray Take()
    {
        FBytes.truncate(FUsed);
        FUsed = 0;
        return std::move(FBytes);
    }

private:
    char *Room(qsizetype size)
    {
        if (FUsed + size > FBytes.size())
            FBytes.resize(std::max(FUsed + size, 2 * FBytes.size() + 256));
        return FBytes.data() + FUsed;
    }

    QByteArray FBytes; // its size is the room; the bytes written are the first FUsed
    qsizetype FUsed = 0;
};

// The canonical text is built in UTF-8 straight from libxml2's own strings: it is computed for
// the whole document after every load and save, so no per-node conversion is paid.
void appendRaw(ByteSink &out, const xmlChar *text)
{
    if (text)
        out.Put(QByteArrayView(reinterpret_cast<const char *>(text)));
}

void escapeRawInto(ByteSink &out, const xmlChar *text, bool attribute)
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
            out.Put(run, p - run);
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
            out.Put(run, p - run);
            out.Put(QByteArrayView(replacement));
            run = p + 1;
        }
    }
}

void appendQualifiedName(ByteSink &out, xmlNodePtr n)
{
    if (n->ns && n->ns->prefix) {
        appendRaw(out, n->ns->prefix);
        out.Put(':');
    }
    appendRaw(out, n->name);
}

// Takes the canonical text as it is written, so that a digest of a large document never holds
// the text whole. It is hashed in blocks of a fixed size, wherever the nodes end, so that the
// digest depends on the text alone.
class CanonicalHasher
{
public:
    static constexpr qsizetype kBlock = 64 * 1024;

    ByteSink Text; // written, not hashed yet

    void HashFullBlocks() { hash(false); }
    // 16 bytes. Two 64-bit hashes with independent seeds: a digest tells only whether two
    // texts of one process run differ, so it need not be cryptographic, only very unlikely to
    // collide.
    QByteArray Digest()
    {
        hash(true);
        QByteArray digest(2 * sizeof(quint64), Qt::Uninitialized);
        const quint64 parts[2] = {FFirst, FSecond};
        std::memcpy(digest.data(), parts, sizeof parts);
        return digest;
    }

private:
    void hash(bool all)
    {
        qsizetype done = 0;
        while (Text.Size() - done >= kBlock || (all && done < Text.Size())) {
            const qsizetype length = std::min(kBlock, Text.Size() - done);
            FFirst = qHashBits(Text.Data() + done, size_t(length), size_t(FFirst));
            FSecond = qHashBits(Text.Data() + done, size_t(length),
                                size_t(FSecond ^ 0x9E3779B97F4A7C15ull));
            done += length;
        }
        Text.DropFront(done);
    }

    quint64 FFirst = 0x243F6A8885A308D3ull;
    quint64 FSecond = 0x13198A2E03707344ull;
};

void canonicalNode(ByteSink &out, xmlNodePtr n, int depth, CanonicalHasher *hasher = nullptr)
{
    switch (n->type) {
    case XML_ELEMENT_NODE: {
        out.PutSpaces(qsizetype(depth) * 2);
        out.Put('<');
        appendQualifiedName(out, n);
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
            out.Put(QByteArrayView(ns->prefix ? " xmlns:" : " xmlns"));
            appendRaw(out, ns->prefix);
            out.Put(QByteArrayView("=\""));
            escapeRawInto(out, ns->href, true);
            out.Put('"');
        }
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            out.Put(' ');
            appendQualifiedName(out, reinterpret_cast<xmlNodePtr>(a));
            out.Put(QByteArrayView("=\""));
            for (xmlNodePtr c = a->children; c; c = c->next)
                escapeRawInto(out, c->content, true);
            out.Put('"');
        }
        bool hasContent = false;
        for (xmlNodePtr c = n->children; c && !hasContent; c = c->next)
            hasContent = !(isTextKind(c) && isBlank(c->content));
        if (!hasContent) {
            out.Put(QByteArrayView("/>\n"));
            break;
        }
        // A lone text child stays on the element's line.
        if (isTextKind(n->children) && !n->children->next) {
            out.Put('>');
            escapeRawInto(out, n->children->content, false);
            out.Put(QByteArrayView("</"));
            appendQualifiedName(out, n);
            out.Put(QByteArrayView(">\n"));
            break;
        }
        out.Put(QByteArrayView(">\n"));
        for (xmlNodePtr c = n->children; c; c = c->next) {
            canonicalNode(out, c, depth + 1, hasher);
            if (hasher && out.Size() >= CanonicalHasher::kBlock)
                hasher->HashFullBlocks();
        }
        out.PutSpaces(qsizetype(depth) * 2);
        out.Put(QByteArrayView("</"));
        appendQualifiedName(out, n);
        out.Put(QByteArrayView(">\n"));
        break;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        if (!isBlank(n->content)) {
            out.PutSpaces(qsizetype(depth) * 2);
            escapeRawInto(out, n->content, false);
            out.Put('\n');
        }
        break;
    case XML_COMMENT_NODE:
        out.PutSpaces(qsizetype(depth) * 2);
        out.Put(QByteArrayView("<!--"));
        appendRaw(out, n->content);
        out.Put(QByteArrayView("-->\n"));
        break;
    case XML_PI_NODE:
        out.PutSpaces(qsizetype(depth) * 2);
        out.Put(QByteArrayView("<?"));
        appendRaw(out, n->name);
        out.Put(' ');
        appendRaw(out, n->content);
        out.Put(QByteArrayView("?>\n"));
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
        ByteSink value;
        escapeRawInto(value, X(text().toUtf8()), true);
        return nodeName() + u"=\""_s + QString::fromUtf8(value.Take()) + u'"';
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
    ByteSink out;
    out.Reserve(std::max<qsizetype>(FCanonicalSize + FCanonicalSize / 16, 4096));
    if (FDeclaration)
        out.Put(Node(FDeclaration).xml().toUtf8() + '\n');
    for (xmlNodePtr n = doc->children; n; n = n->next)
        canonicalNode(out, n, 0);
    FCanonicalSize = out.Size();
    return out.Take();
}

QByteArray Document::canonicalDigest() const
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    // The canonical text is the declaration's line and then each top-level node's text, and no
    // two different lists of such texts join into the same text: the digest of the document is
    // taken of their digests. The document element's digest is kept while nothing in its
    // subtree changes, so a change beside it (a save's file-information comment) costs only the
    // small parts.
    QByteArray digests;
    const auto addPart = [&digests](const QByteArray &text) {
        if (text.isEmpty())
            return; // a part without text (a DTD) leaves the canonical text as it is
        CanonicalHasher hasher;
        hasher.Text.Put(text);
        digests += hasher.Digest();
    };
    if (FDeclaration)
        addPart(Node(FDeclaration).xml().toUtf8() + '\n');
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) {
            ByteSink text;
            canonicalNode(text, n, 0);
            addPart(text.Take());
            continue;
        }
        if (FElementDigestNode != n || FElementDigestCount != FElementChangeCount) {
            CanonicalHasher hasher;
            canonicalNode(hasher.Text, n, 0, &hasher);
            FElementDigest = hasher.Digest();
            FElementDigestNode = n;
            FElementDigestCount = FElementChangeCount;
        }
        digests += FElementDigest;
    }
    CanonicalHasher whole;
    whole.Text.Put(digests);
    return whole.Digest();
}

} // namespace xml
