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

// The canonical text is written through a sink that appends into a byte array it grows itself
// and sizes once it is done: the text of a large request is millions of small pieces, and a
// byte array's own append of each took most of the time of a check for changes.
class TextSink
{
public:
    explicit TextSink(QByteArray &target)
        : FTarget(target)
        , FSize(target.size())
        , FData(target.data())
    {}
    ~TextSink() { Commit(); }
    TextSink(const TextSink &) = delete;
    TextSink &operator=(const TextSink &) = delete;

    qsizetype size() const { return FSize; }
    void append(const char *text, qsizetype length)
    {
        std::memcpy(room(length), text, size_t(length));
    }
    void append(const char *text) { append(text, qsizetype(std::strlen(text))); }
    void append(char c) { *room(1) = c; }
    void append(qsizetype count, char c) { std::memset(room(count), c, size_t(count)); }
    TextSink &operator+=(char c)
    {
        append(c);
        return *this;
    }
    // The target takes the size of what was written (the hasher then reads and trims it) ...
    void Commit() { FTarget.resize(FSize); }
    // ... and the sink goes on after what the target holds then.
    void Reload()
    {
        FSize = FTarget.size();
        FData = FTarget.data();
    }

private:
    char *room(qsizetype length)
    {
        if (FSize + length > FTarget.size()) {
            FTarget.resize(std::max(FSize + length, FTarget.size() * 2 + 4096));
            FData = FTarget.data();
        }
        char *at = FData + FSize;
        FSize += length;
        return at;
    }

    QByteArray &FTarget;
    qsizetype FSize;
    char *FData;
};

// The canonical text is built in UTF-8 straight from libxml2's own strings: it is computed for
// the whole document after every load and save, so no per-node conversion is paid.
template<class Out>
void appendRaw(Out &out, const xmlChar *text)
{
    if (text)
        out.append(reinterpret_cast<const char *>(text));
}

template<class Out>
void escapeRawInto(Out &out, const xmlChar *text, bool attribute)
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

template<class Out>
void appendQualifiedName(Out &out, xmlNodePtr n)
{
    if (n->ns && n->ns->prefix) {
        appendRaw(out, n->ns->prefix);
        out.append(':');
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

    QByteArray Text; // written, not hashed yet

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
        while (Text.size() - done >= kBlock || (all && done < Text.size())) {
            const qsizetype length = std::min(kBlock, Text.size() - done);
            FFirst = qHashBits(Text.constData() + done, size_t(length), size_t(FFirst));
            FSecond = qHashBits(Text.constData() + done, size_t(length),
                                size_t(FSecond ^ 0x9E3779B97F4A7C15ull));
            done += length;
        }
        Text.remove(0, done);
    }

    quint64 FFirst = 0x243F6A8885A308D3ull;
    quint64 FSecond = 0x13198A2E03707344ull;
};

// What a digest's walk carries: the hasher that takes the text, and the document whose kept
// subtree digests it uses and renews (none inside a subtree being digested).
struct DigestWalk
{
    CanonicalHasher *Hasher = nullptr;
    const Document *Doc = nullptr;
    QHash<const void *, Document::KeptDigest> *Kept = nullptr;
    // Counts every node it passes as TotalsOf does, the subtrees of kept digests included.
    detail::TotalsCount *Count = nullptr;
};

// The depth below the document element whose subtrees' digests are kept: a request's list items
// (request, section group, section, item).
constexpr int kKeptDigestDepth = 4;

void canonicalNode(TextSink &out, xmlNodePtr n, int depth, const DigestWalk *walk = nullptr);

// In a digest's text, the subtree stands as its own digest after a zero byte, which no canonical
// text holds: different texts still give different digests.
void appendKeptDigest(TextSink &out, xmlNodePtr n, int depth, const DigestWalk &walk)
{
    QByteArray digest;
    const auto found = walk.Kept->constFind(n);
    // A walk that counts goes through the subtree anyway.
    if (!walk.Count && found != walk.Kept->cend() &&
        detail::DocumentAccess::stampHolds(walk.Doc, found->Stamp, detail::stampOf(n))) {
        digest = found->Digest;
    } else {
        // Taken before the walk: a change during or after it raises the subtree's stamp above.
        const quint64 stamp = const_cast<Document *>(walk.Doc)->readChangeStamp();
        CanonicalHasher hasher;
        const DigestWalk inner{&hasher, nullptr, nullptr, walk.Count};
        {
            TextSink sink(hasher.Text);
            canonicalNode(sink, n, depth, &inner);
        }
        digest = hasher.Digest();
        walk.Kept->insert(n, {stamp, digest});
    }
    out.append('\0');
    out.append(digest.constData(), digest.size());
}

void canonicalNode(TextSink &out, xmlNodePtr n, int depth, const DigestWalk *walk)
{
    CanonicalHasher *hasher = walk ? walk->Hasher : nullptr;
    detail::TotalsCount *count = walk ? walk->Count : nullptr;
    switch (n->type) {
    case XML_ELEMENT_NODE: {
        if (walk && walk->Kept && depth == kKeptDigestDepth) {
            appendKeptDigest(out, n, depth, *walk); // counted by the subtree's own walk
            break;
        }
        if (count)
            detail::countNode(*count, n);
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
            for (xmlNodePtr c = n->children; count && c; c = c->next)
                detail::countNode(*count, c); // blank texts, which count all the same
            out.append("/>\n");
            break;
        }
        // A lone text child stays on the element's line.
        if (isTextKind(n->children) && !n->children->next) {
            if (count)
                detail::countNode(*count, n->children);
            out.append('>');
            escapeRawInto(out, n->children->content, false);
            out.append("</");
            appendQualifiedName(out, n);
            out.append(">\n");
            break;
        }
        out.append(">\n");
        for (xmlNodePtr c = n->children; c; c = c->next) {
            canonicalNode(out, c, depth + 1, walk);
            if (hasher && out.size() >= CanonicalHasher::kBlock) {
                out.Commit();
                hasher->HashFullBlocks();
                out.Reload();
            }
        }
        out.append(qsizetype(depth) * 2, ' ');
        out.append("</");
        appendQualifiedName(out, n);
        out.append(">\n");
        break;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        if (count)
            detail::countNode(*count, n);
        if (!isBlank(n->content)) {
            out.append(qsizetype(depth) * 2, ' ');
            escapeRawInto(out, n->content, false);
            out.append('\n');
        }
        break;
    case XML_COMMENT_NODE:
        if (count)
            detail::countNode(*count, n);
        out.append(qsizetype(depth) * 2, ' ');
        out.append("<!--");
        appendRaw(out, n->content);
        out.append("-->\n");
        break;
    case XML_PI_NODE:
        if (count)
            detail::countNode(*count, n);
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
        QByteArray value;
        escapeRawInto(value, X(text().toUtf8()), true);
        return nodeName() + u"=\""_s + QString::fromUtf8(value) + u'"';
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

namespace {

// The document's top level as every writer writes it: the declaration's text (when there is one),
// then every node but the document type, a line break between two. text takes the declaration and
// the breaks, node each node.
template<class Text, class NodeWriter>
void writeTopLevel(xmlDocPtr doc, const QByteArray &declaration, Text &&text, NodeWriter &&node)
{
    bool first = true;
    if (!declaration.isEmpty()) {
        text(declaration);
        first = false;
    }
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_DTD_NODE)
            continue;
        if (!first)
            text(QByteArray("\r\n"));
        first = false;
        node(n);
    }
}

} // namespace

QByteArray Document::declarationText() const
{
    return FDeclaration ? Node(FDeclaration).xml().toUtf8() : QByteArray();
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
    writeTopLevel(
        doc, declarationText(), [&out](const QByteArray &text) { out += text; },
        [&](xmlNodePtr n) { out += serializeNode(doc, n, encoding.constData()); });
    return out;
}

namespace {

int writeToSink(void *sink, const char *bytes, int length)
{
    (*static_cast<const std::function<void(QByteArrayView)> *>(sink))(
        QByteArrayView(bytes, length));
    return length;
}

} // namespace

void Document::writeBytes(const std::function<void(QByteArrayView piece)> &sink) const
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    const char *encoding = reinterpret_cast<const char *>(doc->encoding);
    if (encoding && qstricmp(encoding, "UTF-8") != 0 && qstricmp(encoding, "UTF8") != 0) {
        sink(toBytes());
        return;
    }
    // As toBytes() writes it, each node through the same save with an output of its own.
    writeTopLevel(
        doc, declarationText(), [&sink](const QByteArray &text) { sink(text); },
        [&sink](xmlNodePtr n) {
            xmlSaveCtxtPtr ctxt = xmlSaveToIO(writeToSink, nullptr,
                                              const_cast<void *>(static_cast<const void *>(&sink)),
                                              "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
            if (ctxt) {
                xmlSaveTree(ctxt, n);
                xmlSaveClose(ctxt);
            }
        });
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
    writeTopLevel(doc, declarationText(), write, [&](xmlNodePtr n) {
        xmlNodeDumpOutput(output, doc, n, 0, 0, encoding.constData());
    });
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
    {
        TextSink sink(out);
        for (xmlNodePtr n = doc->children; n; n = n->next)
            canonicalNode(sink, n, 0);
    }
    FCanonicalSize = out.size();
    return out;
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
        hasher.Text = text;
        digests += hasher.Digest();
    };
    if (FDeclaration)
        addPart(Node(FDeclaration).xml().toUtf8() + '\n');
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) {
            QByteArray text;
            {
                TextSink sink(text);
                canonicalNode(sink, n, 0);
            }
            addPart(text);
            continue;
        }
        if (FElementDigestNode != n || FElementDigestCount != FElementChangeCount) {
            CanonicalHasher hasher;
            const DigestWalk walk{&hasher, this, &FKeptDigests};
            {
                TextSink sink(hasher.Text);
                canonicalNode(sink, n, 0, &walk);
            }
            FElementDigest = hasher.Digest();
            FElementDigestNode = n;
            FElementDigestCount = FElementChangeCount;
        }
        digests += FElementDigest;
    }
    CanonicalHasher whole;
    whole.Text = digests;
    return whole.Digest();
}

DocumentTotals Document::totalsKeepingDigest(bool *unownedElement) const
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    detail::TotalsCount count;
    count.Root = N(documentElement().raw());
    count.CheckOwned = unownedElement && count.Root && count.Root->_private;
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) {
            detail::countNode(count, n); // beside the document element: no children to count
            continue;
        }
        // As canonicalDigest() takes the document element's digest, counting on the way.
        CanonicalHasher hasher;
        const DigestWalk walk{&hasher, this, &FKeptDigests, &count};
        {
            TextSink sink(hasher.Text);
            canonicalNode(sink, n, 0, &walk);
        }
        FElementDigest = hasher.Digest();
        FElementDigestNode = n;
        FElementDigestCount = FElementChangeCount;
    }
    if (unownedElement)
        *unownedElement = count.Unowned;
    return count.Totals;
}

} // namespace xml
