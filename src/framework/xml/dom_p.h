#pragma once

// The pieces of the DOM layer that its source files share: raw libxml2 access for dom.cpp (the
// nodes and their editing), domnamespaces.cpp (namespace declarations), domdocument.cpp (the
// document and what it makes), domtext.cpp (the characters XML holds), domattributes.cpp (an
// element's attributes), domprescan.cpp (the bytes scanned before the parse), domparsing.cpp
// (parsing and loading) and domserialising.cpp (text out). Nothing outside src/framework/xml
// includes this header.

#include "framework/xml/dom.h"
#include "framework/xml/domvalues.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <libxml/tree.h>

#include <cstring>

namespace xml::detail {

inline xmlNodePtr N(void *p)
{
    return static_cast<xmlNodePtr>(p);
}

inline const xmlChar *X(const QByteArray &bytes)
{
    return reinterpret_cast<const xmlChar *>(bytes.constData());
}

// A text in UTF-8 for a libxml2 call, zero-terminated, on the stack when it is short: an element
// name or a short value needs no heap block of its own. The bytes are those of QString::toUtf8,
// which a text with a surrogate takes.
class Utf8
{
public:
    explicit Utf8(QStringView text)
    {
        FBytes.resize(text.size() * 3 + 1);
        char *out = FBytes.data();
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c < 0x80) {
                *out++ = char(c);
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isSurrogate(c)) {
                const QByteArray bytes = text.toUtf8();
                FSize = bytes.size();
                FBytes.resize(FSize + 1);
                std::memcpy(FBytes.data(), bytes.constData(), size_t(FSize) + 1);
                return;
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        }
        *out = '\0';
        FSize = out - FBytes.data();
    }
    Utf8(const Utf8 &) = delete;
    Utf8 &operator=(const Utf8 &) = delete;

    const xmlChar *data() const { return reinterpret_cast<const xmlChar *>(FBytes.constData()); }
    qsizetype size() const { return FSize; }
    bool isEmpty() const { return FSize == 0; }
    QString toString() const { return QString::fromUtf8(FBytes.constData(), FSize); }

private:
    QVarLengthArray<char, 256> FBytes;
    qsizetype FSize = 0;
};

inline const xmlChar *X(const Utf8 &text)
{
    return text.data();
}

// A qualified name in UTF-8: its prefix (empty without one) and its local name.
struct NameParts
{
    explicit NameParts(const QString &name)
        : colon(name.indexOf(u':'))
        , prefix(colon < 0 ? QStringView() : QStringView(name).left(colon))
        , local(colon < 0 ? QStringView(name) : QStringView(name).mid(colon + 1))
    {}
    qsizetype colon;
    Utf8 prefix;
    Utf8 local;
};

// The UTF-16 units of UTF-8 bytes: one for each byte that starts a character, two for a character
// past the basic plane.
inline qsizetype utf16Length(const xmlChar *bytes, qsizetype length)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < length; ++i)
        units += (bytes[i] & 0xC0) != 0x80 ? (bytes[i] >= 0xF0 ? 2 : 1) : 0;
    return units;
}

// The UTF-16 units of zero-terminated UTF-8 text (none for null).
inline qsizetype utf16Length(const xmlChar *text)
{
    return text ? utf16Length(text, qsizetype(std::strlen(reinterpret_cast<const char *>(text))))
                : 0;
}

inline QString S(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// Whether S(text) == value, without making the QString: like S, a leading byte order mark reads
// as nothing.
inline bool sameText(const xmlChar *text, QStringView value)
{
    const char *bytes = text ? reinterpret_cast<const char *>(text) : "";
    if (std::strncmp(bytes, "\xEF\xBB\xBF", 3) == 0)
        bytes += 3;
    return QAnyStringView::equal(QUtf8StringView(bytes), value);
}

inline Document *documentOf(xmlNodePtr node)
{
    return node && node->doc ? static_cast<Document *>(node->doc->_private) : nullptr;
}

inline bool isTextKind(xmlNodePtr n)
{
    return n && (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE);
}

// The document's bookkeeping that the layer's own helpers keep up to date.
struct DocumentAccess
{
    static void childLinked(Document *doc, xmlNodePtr parent, xmlNodePtr node)
    {
        doc->childLinked(parent, node, -1);
    }
    static void childUnlinking(Document *doc, xmlNodePtr node) { doc->childUnlinking(node); }
    static bool isDeclaration(const Document *doc, xmlNodePtr node)
    {
        return doc->FDeclaration == node;
    }
    static QList<void *> &floating(Document *doc) { return doc->FFloating; }
    // insideDocumentElement: whether the change can reach the document element's subtree.
    static void changed(Document *doc, bool insideDocumentElement)
    {
        ++doc->FChangeCount;
        if (insideDocumentElement)
            ++doc->FElementChangeCount;
    }
    static quint64 stampForChange(Document *doc)
    {
        if (doc->FStampRead) {
            ++doc->FStamp;
            doc->FStampRead = false;
        }
        return doc->FStamp;
    }
    static bool stampHolds(const Document *doc, quint64 stamp, quint64 nodeStamp)
    {
        return stamp >= doc->FStampFloor && nodeStamp <= stamp;
    }
};

// A node's change stamp lives in libxml2's psvi field, which nothing else here uses (it is for
// schema validation) and which copies do not take along; it sits elsewhere in an attribute.
inline void *&stampField(xmlNodePtr node)
{
    return node->type == XML_ATTRIBUTE_NODE ? reinterpret_cast<xmlAttrPtr>(node)->psvi : node->psvi;
}

inline quint64 stampOf(xmlNodePtr node)
{
    return quint64(reinterpret_cast<quintptr>(stampField(node)));
}

// Raises the stamps of the node and its ancestors. A node that already carries the current stamp
// got it from a change in this round, which raised its ancestors too, so the walk stops there.
inline void markChanged(xmlNodePtr node)
{
    Document *doc = documentOf(node);
    if (!doc)
        return;
    const quint64 stamp = DocumentAccess::stampForChange(doc);
    for (xmlNodePtr n = node; n && n->type != XML_DOCUMENT_NODE; n = n->parent) {
        void *&field = stampField(n);
        if (quint64(reinterpret_cast<quintptr>(field)) == stamp)
            break;
        field = reinterpret_cast<void *>(quintptr(stamp));
    }
}

// A comment or processing instruction beside the document element: a change of it leaves the
// document element's subtree alone.
inline bool isTopLevelAside(xmlNodePtr node)
{
    return node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE && node->parent &&
           node->parent->type == XML_DOCUMENT_NODE;
}

// Counts a change of the node (its text, attributes, namespaces, or its removal) in the document
// that holds it (see Document::changeCount).
inline void noteChange(xmlNodePtr node)
{
    if (Document *doc = documentOf(node)) {
        DocumentAccess::changed(doc, !isTopLevelAside(node));
        markChanged(node);
    }
}

// What TotalsOf counts (domvalues.h), node by node: the walk that counts and the digest's walk
// that counts as it goes (Document::totalsKeepingDigest) share it.
struct TotalsCount
{
    DocumentTotals Totals;
    xmlNodePtr Root = nullptr; // the document element
    bool CheckOwned = false;   // whether an element without user data is looked for
    bool Unowned = false;      // one was found
};

// Counts the node itself: its text, or for an element the element, its attributes with their
// values and its namespace declarations; not its children.
inline void countNode(TotalsCount &count, xmlNodePtr n)
{
    if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE ||
        n->type == XML_COMMENT_NODE)
        count.Totals.Text += utf16Length(n->content);
    if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE)
        ++count.Totals.Nodes;
    if (n->type != XML_ELEMENT_NODE)
        return;
    ++count.Totals.Nodes;
    count.Unowned = count.Unowned || (count.CheckOwned && !n->_private && n != count.Root);
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
        ++count.Totals.Attributes;
        for (xmlNodePtr v = a->children; v; v = v->next)
            count.Totals.Text += utf16Length(v->content);
    }
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next)
        ++count.Totals.Attributes;
}

// domparsing.cpp: initialises libxml2 once and shuts its door to external entities.
void initLibxml();

// domprescan.cpp: refuses a file in an encoding the scan cannot read, with more attributes on an
// element than the limits let one hold, or past their bounds in elements, attributes, names or
// markup text, before the parser reads it (ParseError, TooLargeError).
void checkAttributeCounts(const QByteArray &data, const ParseOptions &options);
// domparsing.cpp: throws the error of the report (TooLargeError for a file too large, ParseError
// otherwise), with the message options.describe words of it.
[[noreturn]] void refuse(const ParseReport &report, const ParseOptions &options);

// White space as XML counts it between markup: a blank, a tab, a carriage return or a line feed.
inline bool isBlankUnit(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// domtext.cpp: throws for text that XML cannot hold, naming the first character it cannot.
void checkXmlText(QStringView text);

// dom.cpp: links node into parent's child list before `before` (null appends). Every change of
// an element's child list goes through linkChild and unlinkChild, which keep the document's
// child cursor right.
void linkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr before);
void unlinkChild(xmlNodePtr node);
// dom.cpp: replaces a text-like node's content with value, taken as it is.
void setRawText(xmlNodePtr textNode, const QString &value);
// dom.cpp: sets an attribute's value as one text node (its text node kept where it has one).
void setAttrValue(xmlAttrPtr attr, const QString &value);

// domserialising.cpp: the attributes of the XML declaration, as they are written out.
QString declarationText(xmlDocPtr doc);
// domserialising.cpp: writes one node and its subtree in the given encoding, without declaration.
QByteArray serializeNode(xmlDocPtr doc, xmlNodePtr node, const char *encoding);

} // namespace xml::detail
