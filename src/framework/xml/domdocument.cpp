/*
 * Owns a libxml2 document and what belongs to it outside its tree: detached nodes, the declaration
 * record and loose namespaces. Nodes made or imported here start detached on the floating list,
 * and those without a parent are freed from it when the document goes. A table of child cursors
 * remembers one child's index and the child count for a parent, which shortens access by index;
 * code that links or unlinks children must report to it. Walks with their own stack measure and
 * count the content.
 */
#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"
#include "framework/xml/domfreeing.h"
#include "framework/xml/domvalues.h"

#include <QSet>

#include <libxml/dict.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::N, detail::NameParts, detail::S, detail::Utf8, detail::X, detail::checkXmlText,
    detail::initLibxml, detail::setRawText, detail::utf16Length;

// ---- Document ---------------------------------------------------------------------------------

// Elements with fewer children than this are walked: cheap enough, and they would only push the
// elements with many children out of the cursor slots.
constexpr int kCursorMinimum = 16;

// The slot is picked from the parent's address, and two parents may share one: install then evicts
// the other, while without it the caller gets null and must walk. An index or count of -1 stands
// for unknown. Even const lookups write the slots.
Document::ChildCursor *Document::cursorFor(void *parent, bool install) const
{
    if (!FCursors) {
        if (!install)
            return nullptr;
        FCursors = std::make_unique<ChildCursor[]>(kCursorSlots);
    }
    const auto address = reinterpret_cast<std::uintptr_t>(parent);
    ChildCursor &cursor = FCursors[(address >> 4 ^ address >> 12) % kCursorSlots];
    if (cursor.parent == parent) {
        if (cursor.node && N(cursor.node)->parent != N(parent))
            cursor = ChildCursor{parent, nullptr, -1, -1}; // changed behind the cursor's back
        return &cursor;
    }
    if (!install)
        return nullptr;
    cursor = ChildCursor{parent, nullptr, -1, -1};
    return &cursor;
}

// Walks from the closest known place. With 100 children and the cursor at 40, index 45 takes five
// steps on from the cursor, while index 98 starts at the last child, 99, and takes one step back.
void *Document::childAt(void *parent, int index) const
{
    xmlNodePtr p = N(parent);
    ChildCursor *cursor = cursorFor(parent, false);
    if (cursor && cursor->count >= 0 && index >= cursor->count)
        return nullptr;
    // Start from the nearest known place: the cursor, the first or the last child.
    xmlNodePtr c = p->children;
    int at = 0;
    if (cursor && cursor->node && std::abs(index - cursor->index) < index) {
        c = N(cursor->node);
        at = cursor->index;
    }
    if (cursor && cursor->count > 0 && cursor->count - 1 - index < std::abs(index - at)) {
        c = p->last;
        at = cursor->count - 1;
    }
    while (c && at < index) {
        c = c->next;
        ++at;
    }
    while (c && at > index) {
        c = c->prev;
        --at;
    }
    // Without a cursor the walk began at the first child, so at is the number of steps it took;
    // only a long walk earns a slot.
    if (!cursor && at >= kCursorMinimum)
        cursor = cursorFor(parent, true);
    if (!cursor)
        return c;
    if (!c) {
        cursor->count = at; // walked off the end, which lies at `at`
        return nullptr;
    }
    cursor->node = c;
    cursor->index = index;
    return c;
}

int Document::countChildren(void *parent) const
{
    ChildCursor *cursor = cursorFor(parent, false);
    if (cursor && cursor->count >= 0)
        return cursor->count;
    int count = 0;
    for (xmlNodePtr c = N(parent)->children; c; c = c->next)
        ++count;
    if (!cursor && count >= kCursorMinimum)
        cursor = cursorFor(parent, true);
    if (cursor)
        cursor->count = count;
    return count;
}

void Document::childLinked(void *parent, void *node, int index)
{
    ChildCursor *cursor = cursorFor(parent, false);
    if (!cursor)
        return;
    if (index < 0) {
        // A negative index says the place is unknown: the count still follows, but the remembered
        // child may have shifted, so it is dropped.
        if (cursor->count >= 0)
            ++cursor->count;
        cursor->node = nullptr;
    } else {
        cursor->node = node;
        cursor->index = index;
    }
}

// Must be called while the node still has its parent, by which the cursor is found. The remembered
// child may be this node or one after it, so its place is forgotten and only the count is kept.
void Document::childUnlinking(void *node)
{
    ChildCursor *cursor = cursorFor(N(node)->parent, false);
    if (!cursor)
        return;
    if (cursor->count >= 0)
        --cursor->count;
    cursor->node = nullptr;
}

void Document::notePlaced(void *parent, void *node, int index)
{
    ChildCursor *cursor = cursorFor(parent, true);
    cursor->node = node;
    cursor->index = index;
}

// Expects the node to be in the child list already, since an unknown count is taken by walking
// that list. A negative index means the last place: a known count of 20 becomes 21 and the result
// is 20.
int Document::placedNew(void *parent, void *node, int index)
{
    ChildCursor *cursor = cursorFor(parent, true);
    if (cursor->count >= 0)
        ++cursor->count;
    if (index < 0) {
        if (cursor->count < 0) {
            cursor->count = 0;
            for (xmlNodePtr c = N(parent)->children; c; c = c->next)
                ++cursor->count;
        }
        index = cursor->count - 1;
    }
    cursor->node = node;
    cursor->index = index;
    return index;
}

// Gives the dictionary's own copy of the name, which lives as long as the dictionary, or null when
// the document has none.
const unsigned char *Document::internedName(const QString &localName)
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    if (!doc->dict)
        return nullptr;
    InternedName *slot = nullptr;
    // Only a string without a header of its own, such as a _s literal, is remembered by address: a
    // literal's characters stay put, while a heap string's address could later hold another name.
    if (!localName.isEmpty() && !localName.data_ptr().isMutable()) {
        if (!FNames)
            FNames = std::make_unique<InternedName[]>(kNameSlots);
        const auto address = reinterpret_cast<std::uintptr_t>(localName.constData());
        slot = &FNames[(address >> 3 ^ address >> 11) % kNameSlots];
        if (slot->Chars == localName.constData() && slot->Size == localName.size() &&
            slot->Dictionary == doc->dict)
            return slot->Name;
    }
    const Utf8 utf8(localName);
    const xmlChar *name = xmlDictLookup(doc->dict, X(utf8), int(utf8.size()));
    if (slot && name)
        *slot = InternedName{localName.constData(), localName.size(), name, doc->dict};
    return name;
}

// A result of -1 means that the cursor does not know, not that the node is no child of parent.
int Document::cursorIndexOf(void *parent, void *node) const
{
    const ChildCursor *cursor = cursorFor(parent, false);
    return cursor && cursor->node && cursor->node == node ? cursor->index : -1;
}

Document::Document()
{
    initLibxml();
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    doc->encoding = xmlStrdup(reinterpret_cast<const xmlChar *>("UTF-8"));
    // Names in one dictionary, as in a parsed document: a copy of thousands of elements that
    // share a few hundred names then allocates and frees each name once.
    doc->dict = xmlDictCreate();
    doc->_private = this;
    FDoc = doc;
    // The declaration is a record beside the tree, not linked into it, so the destructor has to
    // free it separately.
    FDeclaration = xmlNewDocPI(doc, reinterpret_cast<const xmlChar *>("xml"), nullptr);
}

Document::Document(void *rawDoc)
    : FDoc(rawDoc)
{
    static_cast<xmlDocPtr>(FDoc)->_private = this;
}

namespace {

// The detached subtrees of the document, then the list forgets every node it held: the others
// stand in the tree, which frees them. Every parent link is read before anything is freed.
void freeFloatingNodes(QList<void *> &floating)
{
    QList<xmlNodePtr> roots;
    QSet<void *> seen;
    for (void *p : std::as_const(floating)) {
        if (seen.contains(p))
            continue;
        seen.insert(p);
        if (!N(p)->parent)
            roots.append(N(p));
    }
    floating.clear();
    for (xmlNodePtr n : std::as_const(roots)) {
        if (n->type == XML_ATTRIBUTE_NODE)
            xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
        else
            xmlFreeNode(n);
    }
}

} // namespace

// The order matters: freeing a node consults its document's dictionary to tell shared names from
// its own, so detached nodes and the declaration go before the document. Loose namespaces go last,
// after the nodes that may refer to them.
Document::~Document()
{
    freeFloatingNodes(FFloating);
    if (FDeclaration)
        xmlFreeNode(N(FDeclaration));
    xmlFreeDoc(static_cast<xmlDocPtr>(FDoc));
    for (void *ns : std::as_const(FLooseNamespaces))
        xmlFreeNs(static_cast<xmlNsPtr>(ns));
}

// Frees the tree in slices from its end; true means nodes are left for another call. If a root
// with two empty children is all there is, a count of 2 frees the second child, then the first,
// and returns true. Floating nodes go at once, uncounted. The child cursors are not told, so
// afterwards the document is only fit to be freed.
bool FreeSomeNodes(Document &document, int count)
{
    auto *doc = static_cast<xmlDocPtr>(document.raw());
    // Nodes freed from the tree must not be looked at again as floating ones.
    freeFloatingNodes(detail::DocumentAccess::floating(&document));
    for (; count > 0 && doc->last; --count) {
        // The last node that has no children left: an element's children go before it (with
        // the namespaces it declares for them), an entity reference's are not its own.
        xmlNodePtr n = doc->last;
        while (n->type == XML_ELEMENT_NODE && n->last)
            n = n->last;
        xmlUnlinkNode(n);
        if (n->type == XML_DTD_NODE)
            xmlFreeDtd(reinterpret_cast<xmlDtdPtr>(n));
        else
            xmlFreeNode(n);
    }
    return doc->last != nullptr;
}

// The node is the document's to free from here on. It may be linked into the tree later: it stays
// listed, and its parent link then keeps it from being freed twice.
void Document::adopt(void *node)
{
    FFloating.append(node);
}

// The destructor frees it, so it must not also stand in a node's nsDef list, which is freed with
// that node.
void Document::keepNamespace(void *ns)
{
    FLooseNamespaces.append(ns);
}

Node Document::documentNode() const
{
    return Node(FDoc);
}

Node Document::documentElement() const
{
    return Node(xmlDocGetRootElement(static_cast<xmlDocPtr>(FDoc)));
}

void Document::setDocumentElement(const Node &element)
{
    if (!element.isElement())
        throw Error(u"A gyökér csak elem lehet."_s);
    Node old = documentElement();
    Node top = documentNode();
    if (old == element)
        return;
    if (old) {
        // Read before the removal, so that the new element takes the old one's place among the
        // comments and processing instructions beside it.
        const int index = top.indexOf(old);
        top.removeChild(old);
        top.insertChild(index, element);
    } else {
        top.appendChild(element);
    }
}

namespace {

// The longest run of adjacent text in the list that starts with first.
qsizetype longestTextRun(xmlNodePtr first)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (xmlNodePtr c = first; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            // Neighbouring text and CDATA count as one value: the text abc, a CDATA section de, a
            // comment and the text f give 5, because the comment ends the run.
            run += utf16Length(c->content);
            longest = std::max(longest, run);
        } else {
            run = 0;
        }
    }
    return longest;
}

// Calls holder(node, length) for every element and attribute of the document with the length of
// its longest text run, in document order of the walk's stack, until holder returns true; the
// node it stopped at, or null.
template<class F>
xmlNodePtr walkValueRuns(const Document &document, F &&holder)
{
    // Each entry is the first node of a child list. The list pushed last is taken first, so a
    // later sibling's content is walked before an earlier one's.
    std::vector<xmlNodePtr> pending{static_cast<xmlDocPtr>(document.raw())->children};
    while (!pending.empty()) {
        xmlNodePtr first = pending.back();
        pending.pop_back();
        if (first->parent && first->parent->type == XML_ELEMENT_NODE &&
            holder(first->parent, longestTextRun(first)))
            return first->parent;
        for (xmlNodePtr c = first; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            for (xmlAttrPtr a = c->properties; a; a = a->next)
                if (holder(reinterpret_cast<xmlNodePtr>(a), longestTextRun(a->children)))
                    return reinterpret_cast<xmlNodePtr>(a);
            if (c->children)
                pending.push_back(c->children);
        }
    }
    return nullptr;
}

} // namespace

// Elements without user data are only looked for if the caller asks and the document element has
// such data itself; otherwise unownedElement gets false. Comments and attribute values count as
// text too.
DocumentTotals TotalsOf(const Document &document, bool *unownedElement)
{
    detail::TotalsCount count;
    count.Root = N(document.documentElement().raw());
    // Only the document element is an element at the top level, and it holds every other.
    count.CheckOwned = unownedElement && count.Root && count.Root->_private;
    std::vector<xmlNodePtr> pending{static_cast<xmlDocPtr>(document.raw())->children};
    while (!pending.empty()) {
        xmlNodePtr first = pending.back();
        pending.pop_back();
        for (xmlNodePtr n = first; n; n = n->next) {
            detail::countNode(count, n);
            if (n->type == XML_ELEMENT_NODE && n->children)
                pending.push_back(n->children);
        }
    }
    if (unownedElement)
        *unownedElement = count.Unowned;
    return count.Totals;
}

qsizetype TotalTextLength(const Document &document)
{
    return TotalsOf(document).Text;
}

qsizetype LongestValue(const Document &document)
{
    qsizetype longest = 0;
    walkValueRuns(document, [&longest](xmlNodePtr, qsizetype run) {
        longest = std::max(longest, run);
        return false;
    });
    return longest;
}

// A run of exactly limit units passes. The result is the element or attribute that holds the run,
// the first in the walk's order.
Node FirstValueLongerThan(const Document &document, qsizetype limit)
{
    return Node::fromRaw(
        walkValueRuns(document, [limit](xmlNodePtr, qsizetype run) { return run > limit; }));
}

bool Document::hasDeclaration() const
{
    return FDeclaration != nullptr;
}

// An empty version removes the declaration and leaves the document's version and encoding as they
// were. Otherwise both are replaced, and an empty encoding clears the old one.
void Document::setDeclaration(const QString &version, const QString &encoding)
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    detail::DocumentAccess::changed(this, true);
    if (version.isEmpty()) {
        if (FDeclaration) {
            // The record stays alive for handles that still point at it.
            FFloating.append(FDeclaration);
            // With a parent link left here, freeFloatingNodes would pass the record over.
            N(FDeclaration)->parent = nullptr;
            FDeclaration = nullptr;
        }
        return;
    }
    xmlFree(const_cast<xmlChar *>(doc->version));
    doc->version = xmlStrdup(X(version.toUtf8()));
    setEncoding(encoding);
    if (!FDeclaration)
        FDeclaration = xmlNewDocPI(doc, reinterpret_cast<const xmlChar *>("xml"), nullptr);
}

QString Document::version() const
{
    return S(static_cast<xmlDocPtr>(FDoc)->version);
}

QString Document::encoding() const
{
    return S(static_cast<xmlDocPtr>(FDoc)->encoding);
}

void Document::setEncoding(const QString &encoding)
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    detail::DocumentAccess::changed(this, true);
    xmlFree(const_cast<xmlChar *>(doc->encoding));
    // Changes only the name on record; libxml2 holds the text of the tree in UTF-8 whatever it
    // says.
    doc->encoding = encoding.isEmpty() ? nullptr : xmlStrdup(X(encoding.toUtf8()));
}

// For a:b with a namespace, a is declared on the new element itself, which is still detached and
// has no ancestor to take the declaration from. Without a prefix the namespace becomes the
// element's default.
Node Document::createElement(const QString &qualifiedName, const QString &namespaceUri)
{
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    const NameParts qname(qualifiedName);
    const Utf8 &prefix = qname.prefix, &local = qname.local;
    if (local.isEmpty())
        throw Error(u"Üres elemnév."_s);
    xmlNodePtr n = xmlNewDocNode(doc, nullptr, X(local), nullptr);
    if (!namespaceUri.isEmpty() || !prefix.isEmpty()) {
        const QByteArray uri = namespaceUri.toUtf8();
        xmlNsPtr ns = xmlNewNs(n, X(uri), prefix.isEmpty() ? nullptr : X(prefix));
        xmlSetNs(n, ns);
    }
    adopt(n);
    return Node(n);
}

Node Document::createTextNode(const QString &text)
{
    checkXmlText(text); // before anything is made
    xmlNodePtr n = xmlNewDocText(static_cast<xmlDocPtr>(FDoc), nullptr);
    setRawText(n, text);
    adopt(n);
    return Node(n);
}

Node Document::createCDataSection(const QString &text)
{
    // Done first: a node made before a throw would have no owner yet and would leak.
    checkXmlText(text);
    const QByteArray utf8 = text.toUtf8();
    xmlNodePtr n = xmlNewCDataBlock(static_cast<xmlDocPtr>(FDoc), X(utf8), int(utf8.size()));
    adopt(n);
    return Node(n);
}

Node Document::createComment(const QString &text)
{
    checkXmlText(text);
    const QByteArray utf8 = text.toUtf8();
    xmlNodePtr n = xmlNewDocComment(static_cast<xmlDocPtr>(FDoc), X(utf8));
    adopt(n);
    return Node(n);
}

Node Document::createProcessingInstruction(const QString &target, const QString &data)
{
    if (target.compare(u"xml"_s, Qt::CaseInsensitive) == 0)
        throw Error(u"Az XML deklaráció nem hozható létre feldolgozási utasításként."_s);
    const QByteArray t = target.toUtf8();
    const QByteArray d = data.toUtf8();
    xmlNodePtr n = xmlNewDocPI(static_cast<xmlDocPtr>(FDoc), X(t), X(d));
    adopt(n);
    return Node(n);
}

// The copy starts detached and belongs to this document, whichever one the source is in. A shallow
// copy of an element still has its attributes and namespace declarations: that is what libxml2
// takes 2 to mean, while 1 adds the children.
Node Document::importNode(const Node &node, bool deep)
{
    xmlNodePtr source = N(node.raw());
    if (!source)
        return Node();
    xmlDocPtr doc = static_cast<xmlDocPtr>(FDoc);
    xmlNodePtr copy = nullptr;
    if (source->type == XML_ATTRIBUTE_NODE) {
        copy = reinterpret_cast<xmlNodePtr>(
            xmlCopyProp(nullptr, reinterpret_cast<xmlAttrPtr>(source)));
        // The copy has to point at this document, because documentOf and the freeing of its names
        // go by that link.
        if (copy)
            xmlSetTreeDoc(copy, doc);
    } else if (node.kind() == NodeKind::Declaration || source->type == XML_DOCUMENT_NODE) {
        throw Error(u"A dokumentum csomópont nem másolható így."_s);
    } else {
        // Namespaces in scope at the source are declared on the copy as needed.
        copy = xmlDocCopyNode(source, doc, deep ? 1 : 2);
    }
    if (!copy)
        throw Error(u"Az XML csomópont nem másolható."_s);
    adopt(copy);
    return Node(copy);
}

} // namespace xml
