/*
 * Implements the node handle over libxml2's tree: it reads names and values, walks from node to
 * node and changes the tree while keeping the owning document's records in step. Child nodes are
 * linked by this code's own pointer work, so neighbouring texts stay separate nodes. Changing
 * methods tell the document before they touch the tree and mark the changed node afterwards, and
 * unchangedSince answers from those marks. The XML declaration stands outside libxml2's child
 * list, and the walking methods present it as the document's first child. A removed node is handed
 * to its document instead of being freed, so it can be inserted again.
 */
#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"
#include "framework/xml/domvalues.h"

#include <QSet>

#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::DocumentAccess, detail::N, detail::NameParts, detail::S, detail::Utf8, detail::X,
    detail::checkXmlText, detail::declarationText, detail::documentOf, detail::isTextKind,
    detail::linkChild, detail::markChanged, detail::noteChange, detail::sameText,
    detail::setAttrValue, detail::setRawText, detail::stampOf, detail::unlinkChild;

namespace {

QString attrValue(xmlAttrPtr attr)
{
    // One text, as nearly every attribute holds, is read in place; libxml2 would copy it first.
    if (const xmlNodePtr text = attr->children;
        text && !text->next && text->type == XML_TEXT_NODE && text->content)
        return S(text->content);
    // Several children, such as texts around an entity reference, are joined by libxml2 into a new
    // string, which has to be freed here.
    xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attr));
    QString result = S(value);
    xmlFree(value);
    return result;
}

QString qualifiedName(xmlNodePtr n)
{
    const QString local = S(n->name);
    if (n->ns && n->ns->prefix)
        return S(n->ns->prefix) + u':' + local;
    return local;
}

// Points every use of namespace record `from` in the subtree at `to`.
void redirectNamespace(xmlNodePtr node, xmlNsPtr from, xmlNsPtr to)
{
    // Elements and attributes point at the namespace record itself, not at its prefix, so each
    // pointer in the subtree has to be moved once the record leaves the element that declared it.
    if (node->ns == from)
        node->ns = to;
    if (node->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr a = node->properties; a; a = a->next)
            if (a->ns == from)
                a->ns = to;
    }
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            redirectNamespace(c, from, to);
}

} // namespace

namespace detail {

// Links node into parent's child list before `before` (null appends). libxml2's own xmlAdd*
// functions merge neighbouring text nodes and free one of them, which would break node identity.
void linkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr before)
{
    // The node must already be out of its former list: its old neighbours are not repaired here,
    // and would go on pointing at it.
    node->parent = parent;
    if (before) {
        node->next = before;
        node->prev = before->prev;
        if (before->prev)
            before->prev->next = node;
        else
            parent->children = node;
        before->prev = node;
    } else {
        node->next = nullptr;
        node->prev = parent->last;
        if (parent->last)
            parent->last->next = node;
        else
            parent->children = node;
        parent->last = node;
    }
    if (Document *doc = documentOf(parent))
        DocumentAccess::childLinked(doc, parent, node);
    markChanged(parent);
}

void unlinkChild(xmlNodePtr node)
{
    if (node->parent) {
        // The document is told before the node is unlinked, while the parent and the neighbours
        // can still be read from it.
        if (Document *doc = documentOf(node))
            DocumentAccess::childUnlinking(doc, node);
        markChanged(node->parent);
    }
    xmlUnlinkNode(node);
}

void setRawText(xmlNodePtr textNode, const QString &value)
{
    // The check comes before the content is replaced, so a refused text leaves the old one in
    // place.
    checkXmlText(value);
    const Utf8 utf8(value);
    xmlNodeSetContent(textNode, X(utf8)); // a text node takes the bytes as they are
    markChanged(textNode);
}

void setAttrValue(xmlAttrPtr attr, const QString &value)
{
    // A single text is rewritten in place, so handles to it and the data attached to it survive;
    // any other content is freed and replaced by one new text.
    xmlNodePtr child = attr->children;
    if (child && !child->next && child->type == XML_TEXT_NODE) {
        setRawText(child, value);
        return;
    }
    xmlFreeNodeList(attr->children);
    // Both ends are cleared because the freed list leaves them dangling, and linkChild reads the
    // last child to find where to append.
    attr->children = attr->last = nullptr;
    xmlNodePtr text = xmlNewDocText(attr->doc, nullptr);
    setRawText(text, value);
    // xmlAttr and xmlNode begin with the same fields, the child and sibling links among them, so
    // the attribute can stand as the text's parent.
    linkChild(reinterpret_cast<xmlNodePtr>(attr), text, nullptr);
}

} // namespace detail

// ---- Node -------------------------------------------------------------------------------------

namespace {

// Whether the node is the document's declaration, the one processing instruction kind() tells
// apart: the walks from node to node ask only this at every step.
bool isDeclaration(xmlNodePtr n)
{
    // The node must not be null. The type test answers for everything but processing instructions
    // without asking the document.
    if (n->type != XML_PI_NODE)
        return false;
    const Document *doc = documentOf(n);
    return doc && DocumentAccess::isDeclaration(doc, n);
}

} // namespace

NodeKind Node::kind() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return NodeKind::None;
    // Most nodes asked are elements and attributes: they are answered before the switch.
    if (n->type == XML_ELEMENT_NODE)
        return NodeKind::Element;
    if (n->type == XML_ATTRIBUTE_NODE)
        return NodeKind::Attribute;
    switch (n->type) {
    case XML_TEXT_NODE:
        return NodeKind::Text;
    case XML_CDATA_SECTION_NODE:
        return NodeKind::CData;
    case XML_COMMENT_NODE:
        return NodeKind::Comment;
    case XML_PI_NODE:
        return isDeclaration(n) ? NodeKind::Declaration : NodeKind::ProcessingInstruction;
    case XML_DOCUMENT_NODE:
        return NodeKind::Document;
    // Covers what the program has no kind for, such as a DTD or an entity reference.
    default:
        return NodeKind::Other;
    }
}

bool Node::isTextNode() const
{
    return isTextKind(N(p));
}

QString Node::localName() const
{
    switch (kind()) {
    case NodeKind::Element:
    case NodeKind::Attribute:
    case NodeKind::ProcessingInstruction:
    case NodeKind::Declaration:
        return S(N(p)->name);
    default:
        return QString();
    }
}

// Gives the answer of comparing localName() with the name, but without building a string; a node
// that has no name matches only an empty one.
bool Node::hasLocalName(QStringView name) const
{
    switch (kind()) {
    case NodeKind::Element:
    case NodeKind::Attribute:
    case NodeKind::ProcessingInstruction:
    case NodeKind::Declaration:
        return sameText(N(p)->name, name);
    default:
        return name.isEmpty();
    }
}

QString Node::nodeName() const
{
    switch (kind()) {
    case NodeKind::Element:
    case NodeKind::Attribute:
        return qualifiedName(N(p));
    case NodeKind::ProcessingInstruction:
    case NodeKind::Declaration:
        return S(N(p)->name);
    case NodeKind::Text:
        return u"#text"_s;
    case NodeKind::CData:
        return u"#cdata-section"_s;
    case NodeKind::Comment:
        return u"#comment"_s;
    case NodeKind::Document:
        return u"#document"_s;
    default:
        return QString();
    }
}

QString Node::prefix() const
{
    xmlNodePtr n = N(p);
    if ((isElement() || isAttribute()) && n->ns && n->ns->prefix)
        return S(n->ns->prefix);
    return QString();
}

QString Node::namespaceUri() const
{
    xmlNodePtr n = N(p);
    if ((isElement() || isAttribute()) && n->ns)
        return S(n->ns->href);
    return QString();
}

// A prefix that is present but empty counts as none.
bool Node::hasPrefix() const
{
    xmlNodePtr n = N(p);
    return (isElement() || isAttribute()) && n->ns && n->ns->prefix &&
           !sameText(n->ns->prefix, QStringView());
}

bool Node::hasNamespaceUri(QStringView uri) const
{
    xmlNodePtr n = N(p);
    if ((isElement() || isAttribute()) && n->ns)
        return sameText(n->ns->href, uri);
    // A node in no namespace, or of a kind that has none, matches only an empty URI.
    return uri.isEmpty();
}

bool Node::isTextElement() const
{
    xmlNodePtr n = N(p);
    // Exactly one child, of a text kind: <a>x</a> qualifies, <a>x<b/></a> does not, and <a/> does
    // not until text() has given it an empty text.
    return n && n->type == XML_ELEMENT_NODE && isTextKind(n->children) && !n->children->next;
}

QString Node::text() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return QString();
    switch (kind()) {
    case NodeKind::Element: {
        if (!n->children) {
            // Reading an empty element changes the tree although the method is const: it gains an
            // empty text node, and linkChild marks the parent as changed. setText depends on this
            // to have a node to fill; a caller that must leave the tree alone uses peekText.
            xmlNodePtr empty = xmlNewDocText(n->doc, nullptr);
            linkChild(n, empty, nullptr);
            return QString();
        }
        if (!isTextElement())
            throw Error(u"Az XML elem nem szöveges elem: <%1>"_s.arg(nodeName()));
        return S(n->children->content);
    }
    case NodeKind::Attribute:
        return attrValue(reinterpret_cast<xmlAttrPtr>(n));
    case NodeKind::Declaration:
        return declarationText(n->doc);
    case NodeKind::Document:
        return QString();
    default:
        return S(n->content);
    }
}

bool Node::textEquals(QStringView value) const
{
    xmlNodePtr n = N(p);
    switch (kind()) {
    case NodeKind::Element:
        // The stored bytes are compared directly, which saves a QString for each comparison; only
        // the less usual shapes fall back to text().
        if (n->children && isTextElement())
            return sameText(n->children->content, value);
        return text() == value; // normalises an empty element, refuses mixed content
    case NodeKind::Attribute:
        if (const xmlNodePtr child = n->children;
            child && !child->next && child->type == XML_TEXT_NODE && child->content)
            return sameText(child->content, value);
        return text() == value;
    case NodeKind::Text:
    case NodeKind::CData:
    case NodeKind::Comment:
    case NodeKind::ProcessingInstruction:
        return sameText(n->content, value);
    default:
        return text() == value;
    }
}

// Answers for an empty element before text() could link a node into it. Mixed content still
// throws, as it does in text().
QString Node::peekText() const
{
    return isElement() && !hasChildNodes() ? QString() : text();
}

// An empty element equals only an empty value, and stays without children.
bool Node::peekTextEquals(QStringView value) const
{
    return isElement() && !hasChildNodes() ? value.isEmpty() : textEquals(value);
}

void Node::setText(const QString &value)
{
    xmlNodePtr n = N(p);
    if (!n)
        throw Error(u"Üres XML csomópont nem kaphat értéket."_s);
    checkXmlText(value); // before anything changes
    // Noted before the switch, while the node still holds its old value.
    noteChange(n);
    switch (kind()) {
    case NodeKind::Element:
        text(); // normalises an empty element and refuses mixed content
        // After text() the element has exactly one child of a text kind, so the pointer is not
        // null and no markup can be lost. <a/> thus first gains an empty text, which then takes
        // the value.
        setRawText(n->children, value);
        break;
    case NodeKind::Attribute:
        setAttrValue(reinterpret_cast<xmlAttrPtr>(n), value);
        break;
    case NodeKind::Text:
    case NodeKind::CData:
    case NodeKind::Comment:
    case NodeKind::ProcessingInstruction:
        setRawText(n, value);
        break;
    default:
        throw Error(u"Az XML csomópont értéke nem írható."_s);
    }
}

QString Node::nodeValue() const
{
    // An element has no value of its own here, even when it holds text; leaving it to text() would
    // also throw on mixed content.
    if (isElement() || isNull())
        return QString();
    return text();
}

int Node::childCount() const
{
    xmlNodePtr n = N(p);
    // An element's count comes from the document's records; other nodes are walked. The walk over
    // a document counts the declaration too, so a declaration, a comment and a root element give
    // 3.
    if (n && n->type == XML_ELEMENT_NODE)
        if (const Document *doc = documentOf(n))
            return doc->countChildren(n);
    int count = 0;
    for (Node c = firstChild(); c; c = c.nextSibling())
        ++count;
    return count;
}

Node Node::child(int index) const
{
    if (index < 0)
        return Node();
    xmlNodePtr n = N(p);
    if (n && n->type == XML_ELEMENT_NODE)
        if (const Document *doc = documentOf(n))
            return Node(doc->childAt(n, index));
    // Past the last child the walk ends on a null node, so an index that is too large gives null
    // and does not throw.
    Node c = firstChild();
    while (c && index-- > 0)
        c = c.nextSibling();
    return c;
}

Node Node::firstChild() const
{
    xmlNodePtr n = N(p);
    // Attributes and texts are leaves to callers, although libxml2 keeps an attribute's value as
    // child nodes. The declaration is a leaf as well.
    if (!n || n->type == XML_ATTRIBUTE_NODE || isTextKind(n) || isDeclaration(n))
        return Node();
    if (n->type == XML_DOCUMENT_NODE) {
        Document *doc = documentOf(n);
        if (doc && doc->FDeclaration)
            return Node(doc->FDeclaration);
    }
    return Node(n->children);
}

Node Node::lastChild() const
{
    xmlNodePtr n = N(p);
    if (!n || n->type == XML_ATTRIBUTE_NODE || isTextKind(n) || isDeclaration(n))
        return Node();
    // The declaration is the last child only when nothing else stands in the document.
    if (n->type == XML_DOCUMENT_NODE && !n->last) {
        Document *doc = documentOf(n);
        return Node(doc ? doc->FDeclaration : nullptr);
    }
    return Node(n->last);
}

Node Node::nextSibling() const
{
    xmlNodePtr n = N(p);
    // In libxml2 an attribute's next field leads to the element's next attribute, which is no
    // sibling in this model.
    if (!n || n->type == XML_ATTRIBUTE_NODE)
        return Node();
    // The declaration has no link to the nodes after it, so the step goes to the head of the
    // document's real list.
    if (isDeclaration(n))
        return Node(n->doc->children);
    return Node(n->next);
}

Node Node::previousSibling() const
{
    xmlNodePtr n = N(p);
    if (!n || n->type == XML_ATTRIBUTE_NODE || isDeclaration(n))
        return Node();
    // The counterpart of the step in nextSibling: the first real node of the document leads back
    // to the declaration, or to null when there is none.
    if (!n->prev && n->parent && n->parent->type == XML_DOCUMENT_NODE) {
        Document *doc = documentOf(n);
        return Node(doc ? doc->FDeclaration : nullptr);
    }
    return Node(n->prev);
}

int Node::indexOf(const Node &child) const
{
    if (const Document *doc = documentOf(N(p)); doc && N(p)->type == XML_ELEMENT_NODE) {
        // A negative answer says only that the cursor does not know the child; the walk below
        // decides whether it is one at all.
        const int known = doc->cursorIndexOf(p, child.p);
        if (known >= 0)
            return known;
    }
    int index = 0;
    for (Node c = firstChild(); c; c = c.nextSibling(), ++index)
        if (c == child)
            return index;
    return -1;
}

// Inserts a new node or moves one within the same document. The index counts the children without
// the node itself, because it is unlinked before its place is looked up: moving A in [A, B, C] to
// index 2 gives B, C, A. An index of -1 appends, and one equal to the number of children does the
// same.
void Node::insertChild(int index, const Node &node)
{
    xmlNodePtr parent = N(p);
    xmlNodePtr n = N(node.p);
    if (!parent || !n)
        throw Error(u"Hiányzó XML csomópont beszúráskor."_s);
    const NodeKind parentKind = kind();
    const NodeKind nodeKind = node.kind();
    if ((parentKind != NodeKind::Element && parentKind != NodeKind::Document) ||
        nodeKind == NodeKind::Attribute || nodeKind == NodeKind::Declaration ||
        nodeKind == NodeKind::Document || nodeKind == NodeKind::None)
        throw Error(u"Ez a csomópont ide nem szúrható be."_s);
    if (n->doc != parent->doc)
        throw Error(u"Más dokumentum csomópontja nem szúrható be."_s);
    // The walk starts at the parent itself, so inserting a node into itself is refused too. Either
    // case would close a ring of parent pointers, and walks up to the root would not end.
    for (xmlNodePtr a = parent; a; a = a->parent)
        if (a == n)
            throw Error(u"Egy csomópont nem szúrható be a saját részfájába."_s);
    if (parentKind == NodeKind::Document && nodeKind == NodeKind::Element) {
        xmlNodePtr root = xmlDocGetRootElement(parent->doc);
        // The present root may be moved among the document's comments and instructions; only a
        // second element is refused.
        if (root && root != n)
            throw Error(u"A dokumentumnak csak egy gyökéreleme lehet."_s);
    }

    Document *doc = documentOf(parent);
    if (doc) {
        // A comment or instruction placed beside the document element, coming from nowhere or
        // from beside it, leaves the element's subtree as it was.
        const bool aside = parent->type == XML_DOCUMENT_NODE && n->type != XML_ELEMENT_NODE &&
                           (!n->parent || n->parent == parent);
        DocumentAccess::changed(doc, !aside);
    }
    if (n->parent)
        unlinkChild(n);
    xmlNodePtr before = nullptr; // index -1 appends without counting the children
    if (index != -1) {
        int rawIndex = index;
        // Callers count the declaration as child 0, but libxml2's list does not hold it: index 1
        // becomes raw index 0, and index 0 is refused because nothing may precede a declaration.
        if (parentKind == NodeKind::Document && doc && doc->FDeclaration) {
            if (index < 1)
                throw Error(u"Az XML deklaráció előtt nem állhat csomópont."_s);
            rawIndex = index - 1;
        }
        if (rawIndex < 0)
            throw Error(u"Hibás beszúrási hely."_s);
        // An element's position is found through the document's records, sparing a walk from the
        // first child at each insertion.
        if (parent->type == XML_ELEMENT_NODE && doc) {
            if (rawIndex > doc->countChildren(parent))
                throw Error(u"Hibás beszúrási hely."_s);
            before = N(doc->childAt(parent, rawIndex));
        } else {
            before = parent->children;
            // Running out of nodes before the place is reached is an error; ending exactly behind
            // the last leaves null, which appends.
            for (int i = 0; i < rawIndex; ++i) {
                if (!before)
                    throw Error(u"Hibás beszúrási hely."_s);
                before = before->next;
            }
        }
    }
    linkChild(parent, n, before);
    if (doc && parent->type == XML_ELEMENT_NODE) {
        // The place of the new child is passed on so that later lookups can start from it. For an
        // append it is known only if a cursor already holds a count, and that count includes the
        // new child: with 5 children it stands at 4.
        if (index != -1)
            doc->childLinked(parent, n, index);
        else if (const Document::ChildCursor *cursor = doc->cursorFor(parent, false);
                 cursor && cursor->count > 0)
            doc->childLinked(parent, n, cursor->count - 1);
    }
    fitInsertedNamespaces(parent, n, doc);
}

void Node::fitInsertedNamespaces(void *parentNode, void *node, Document *doc)
{
    xmlNodePtr parent = N(parentNode);
    xmlNodePtr n = N(node);
    // An element in no namespace keeps being in none under a parent with a default namespace.
    if (n->type == XML_ELEMENT_NODE && !n->ns && parent->type == XML_ELEMENT_NODE) {
        // A null prefix asks for the default namespace in force at the parent.
        xmlNsPtr inherited = xmlSearchNs(n->doc, parent, nullptr);
        bool undeclared = false;
        for (xmlNsPtr def = n->nsDef; def; def = def->next)
            undeclared = undeclared || !def->prefix;
        // The added declaration is written as xmlns="". Without it the element would come back
        // from a saved file in the parent's default namespace. An element that declares a default
        // of its own needs none, nor does one under a default that is already empty.
        if (inherited && inherited->href && *inherited->href && !undeclared)
            xmlNewNs(n, reinterpret_cast<const xmlChar *>(""), nullptr);
    }
    // A namespace the new element declares itself is dropped when the same binding is in scope.
    if (n->type == XML_ELEMENT_NODE && n->nsDef && parent->type == XML_ELEMENT_NODE) {
        // The link points at the pointer that leads to the current record, so the first record and
        // later ones are cut out alike. When both parent and child bind p to the same URI, the
        // child's record goes and its users move to the parent's.
        xmlNsPtr *link = &n->nsDef;
        while (*link) {
            xmlNsPtr def = *link;
            xmlNsPtr inScope = xmlSearchNs(n->doc, parent, def->prefix);
            if (inScope && xmlStrEqual(inScope->href, def->href)) {
                *link = def->next;
                def->next = nullptr;
                redirectNamespace(n, def, inScope);
                if (doc)
                    doc->keepNamespace(def);
            } else {
                link = &def->next;
            }
        }
    }
}

void Node::appendChild(const Node &node)
{
    insertChild(-1, node);
}

void Node::insertBefore(const Node &node, const Node &reference)
{
    if (reference.isNull()) {
        appendChild(node);
        return;
    }
    // A node placed before itself is already where it belongs; going on would remove the very node
    // whose index is needed.
    if (node == reference)
        return;
    // Removing first keeps the index right: to put A before C in [A, B, C], C is looked up once A
    // is gone and found at 1, which gives B, A, C. Taken earlier it would be 2, and A would land
    // behind C.
    if (N(node.p) && N(node.p)->parent == N(p))
        removeChild(node);
    const int index = indexOf(reference);
    if (index < 0)
        throw Error(u"A viszonyítási csomópont nem gyermeke az elemnek."_s);
    insertChild(index, node);
}

Node Node::insertNewChildElement(int index, const QString &localName)
{
    xmlNodePtr parent = N(p);
    if (!isElement())
        throw Error(u"Csak elembe szúrható be új elem."_s);
    const Utf8 name(localName);
    // The new element shares the parent's namespace record, so it needs no declaration of its own.
    xmlNodePtr n = xmlNewDocNode(parent->doc, parent->ns, X(name), nullptr);
    Node child(n);
    try {
        insertChild(index < 0 ? -1 : index, child);
    } catch (...) {
        // Until it is linked the element belongs to no tree, so after a refused index nothing else
        // would free it.
        xmlFreeNode(n);
        throw;
    }
    return child;
}

// Builds an element's children in a wanted order, one call for each name. The first child of that
// name at or after the position is moved there, or a new one is created there, and the position
// advances past it. With [A, B, C] and position 0, asking for B gives B, A, C and position 1;
// asking for A then finds it in place and gives position 2. A negative position skips the search
// and creates the element at the end.
Node Node::placeChildElement(int &position, const QString &localName, bool &created)
{
    xmlNodePtr parent = N(p);
    if (!isElement())
        throw Error(u"Csak elembe szúrható be új elem."_s);
    Document *doc = documentOf(parent);
    const xmlChar *interned = doc ? doc->internedName(localName) : nullptr;
    QByteArray own; // the name where the document keeps no dictionary
    if (!interned)
        own = localName.toUtf8();
    const xmlChar *name = interned ? interned : X(own);

    // The child at the position, the comments there passed over.
    xmlNodePtr at = nullptr;
    int index = position;
    if (position >= 0) {
        at = N(child(position).raw());
        // Passed comments are counted, so the index stays the real place of the node among all the
        // children.
        for (; at && at->type == XML_COMMENT_NODE; at = at->next)
            ++index;
    }
    // Names of one dictionary are one pointer; a name from elsewhere is compared as text.
    for (xmlNodePtr c = at; c; c = c->next) {
        // Only local names are compared, not namespaces. The pointer and then the first byte are
        // tried before the whole name, which matters because this loop may run over many children.
        if (c->type != XML_ELEMENT_NODE ||
            (c->name != name && (!c->name || c->name[0] != name[0] || !xmlStrEqual(c->name, name))))
            continue;
        // A child already at the position stays untouched, so rebuilding a document that is in
        // order moves nothing.
        if (c != at)
            insertChild(index, Node(c)); // pulled into the order of the build
        if (doc)
            doc->notePlaced(parent, c, index);
        created = false;
        position = index + 1;
        return Node(c);
    }

    // This variant takes the dictionary's pointer without copying it. That is sound only for a
    // name from this document's own dictionary, which keeps ownership when the node is freed.
    xmlNodePtr n = interned ? xmlNewDocNodeEatName(parent->doc, parent->ns,
                                                   const_cast<xmlChar *>(interned), nullptr)
                            : xmlNewDocNode(parent->doc, parent->ns, name, nullptr);
    if (!n)
        throw Error(u"Az új elem nem hozható létre."_s);
    // Linked as insertChild links a new element (see linkChild), before the child at the
    // position or last, without counting or searching the children again: the document's
    // cursor over them moves onto it.
    if (!doc) {
        linkChild(parent, n, at);
        fitInsertedNamespaces(parent, n, doc);
        created = true;
        // With no child at the position the element was appended, so the new count is also the
        // place behind it.
        position = at ? index + 1 : childCount();
        return Node(n);
    }
    // As in insertChild, the document hears of the change before any link is altered.
    DocumentAccess::changed(doc, true);
    n->parent = parent;
    n->next = at;
    n->prev = at ? at->prev : parent->last;
    if (n->prev)
        n->prev->next = n;
    else
        parent->children = n;
    if (at)
        at->prev = n;
    else
        parent->last = n;
    markChanged(parent);
    fitInsertedNamespaces(parent, n, doc);
    created = true;
    // The document returns the index at which the element now stands; -1 tells it that the element
    // went last. Appended behind 3 children it stands at 3, and the position becomes 4.
    position = doc->placedNew(parent, n, at ? index : -1) + 1;
    return Node(n);
}

Node Node::appendNewChildElementLike(const Node &element)
{
    xmlNodePtr parent = N(p);
    xmlNodePtr source = N(element.p);
    if (!isElement() || !element.isElement())
        throw Error(u"Csak elembe szúrható be új elem."_s);
    // Only the local name comes from the source, taken as stored bytes without conversion. The
    // namespace is the parent's, and neither attributes nor content are copied; libxml2 makes its
    // own copy of the name, so the source may belong to another document.
    xmlNodePtr n = xmlNewDocNode(parent->doc, parent->ns, source->name, nullptr);
    if (!n)
        throw Error(u"Az új elem nem hozható létre."_s);
    Node child(n);
    try {
        insertChild(-1, child);
    } catch (...) {
        xmlFreeNode(n);
        throw;
    }
    return child;
}

void Node::copyTextOf(const Node &textElement)
{
    xmlNodePtr n = N(p);
    // Empty: no children, or the one empty text that reading an empty element leaves.
    const auto emptyText = [](xmlNodePtr t) {
        return isTextKind(t) && !t->next && (!t->content || !*t->content);
    };
    if (!isElement() || (n->children && !emptyText(n->children)))
        throw Error(u"Csak üres elem kaphat szöveget másolással."_s);
    if (!textElement.isTextElement())
        throw Error(u"Az XML elem nem szöveges elem: <%1>"_s.arg(textElement.nodeName()));
    // The text passes from node to node as UTF-8, with no QString between. It needs no check of
    // its own, since it already stands in a tree.
    const xmlChar *content = N(textElement.p)->children->content;
    // An empty source leaves the target as it was, with no text node added.
    if (!content || !*content)
        return;
    // An empty text left by an earlier read is filled, not joined by a second one, which would
    // make the element fail isTextElement.
    if (xmlNodePtr existing = n->children) {
        noteChange(n);
        xmlNodeSetContent(existing, content);
        markChanged(existing);
        return;
    }
    xmlNodePtr text = xmlNewDocText(n->doc, content);
    if (!text)
        throw Error(u"Az XML elem szövege nem másolható."_s);
    noteChange(n);
    linkChild(n, text, nullptr);
}

const void *Node::nameIdentity() const
{
    xmlNodePtr n = N(p);
    // Meant for comparing pointers: the same pointer means the same name, but different pointers
    // do not prove different names where a name is not from a shared dictionary. The pointer is
    // valid only as long as the name's owner.
    if (n && (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE))
        return n->name;
    return nullptr;
}

Node Node::removeChild(int index)
{
    // Fetched before the removal, since the index means another child afterwards. The returned
    // node is detached and can be inserted again.
    Node c = child(index);
    if (c.isNull())
        throw Error(u"Hibás gyermek index: %1"_s.arg(index));
    removeChild(c);
    return c;
}

void Node::removeChild(const Node &node)
{
    xmlNodePtr n = N(node.p);
    if (!n)
        return;
    if (node.kind() == NodeKind::Declaration) {
        // The declaration is in no child list to be unlinked from, so it is removed by setting it
        // to empty values.
        documentOf(n)->setDeclaration(QString(), QString());
        return;
    }
    // An attribute's parent is its element, so the parent test alone would let it through to code
    // made for child lists.
    if (n->parent != N(p) || n->type == XML_ATTRIBUTE_NODE)
        throw Error(u"A csomópont nem gyermeke az elemnek."_s);
    noteChange(n);
    unlinkChild(n);
    // The document takes charge of the detached subtree; freeing it here would leave the caller's
    // handles pointing at released memory.
    if (Document *doc = documentOf(n))
        doc->adopt(n);
}

Node Node::parent() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return Node();
    // libxml2 gives the declaration no parent; the document is returned so that the answer agrees
    // with firstChild.
    if (isDeclaration(n))
        return Node(n->doc);
    return Node(n->parent);
}

Document *Node::ownerDocument() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return nullptr;
    if (n->type == XML_DOCUMENT_NODE)
        return static_cast<Document *>(reinterpret_cast<xmlDocPtr>(n)->_private);
    return documentOf(n);
}

bool Node::isInTree() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return false;
    if (n->type == XML_DOCUMENT_NODE || isDeclaration(n))
        return true;
    // A detached subtree ends at a top node that is not a document. An attribute is followed
    // through its element.
    while (n->parent)
        n = n->parent;
    return n->type == XML_DOCUMENT_NODE;
}

Node Node::clone(bool deep) const
{
    xmlNodePtr n = N(p);
    Document *doc = ownerDocument();
    if (!n || !doc)
        return Node();
    if (kind() == NodeKind::Document || kind() == NodeKind::Declaration)
        throw Error(u"A dokumentum csomópont nem másolható így."_s);
    // The copy is made by the node's own document and still has to be inserted where it is wanted.
    return doc->importNode(*this, deep);
}

void *Node::userData() const
{
    xmlNodePtr n = N(p);
    if (!n)
        return nullptr;
    if (n->type == XML_DOCUMENT_NODE) {
        // The document node's own private field already holds its Document, so its user data is
        // kept in a field of that object.
        const Document *doc = ownerDocument();
        return doc ? doc->FDocumentNodeData : nullptr;
    }
    return n->_private; // the first member of xmlNode and xmlAttr alike
}

// Calls visit for the children that carry data, in order, and passes over the rest. The next child
// is read after the call, so visit must not unlink the child it is given.
void Node::forEachChildData(void (*visit)(void *context, void *data), void *context) const
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE) {
        // The top-level list (with its declaration) and the nodes without children go the
        // long way.
        for (Node child = firstChild(); child; child = child.nextSibling())
            if (void *data = child.userData())
                visit(context, data);
        return;
    }
    // An element's children are never the document or its declaration.
    for (xmlNodePtr child = n->children; child; child = child->next)
        if (child->_private)
            visit(context, child->_private);
}

void Node::forEachAttributeData(void (*visit)(void *context, void *data), void *context) const
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE)
        return;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (a->_private)
            visit(context, a->_private);
}

// Stops at the first child whose data visit accepts; with no data on any child the answer is
// false.
bool Node::anyChildData(bool (*visit)(void *context, void *data), void *context) const
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE) {
        for (Node child = firstChild(); child; child = child.nextSibling())
            if (void *data = child.userData(); data && visit(context, data))
                return true;
        return false;
    }
    for (xmlNodePtr child = n->children; child; child = child->next)
        if (child->_private && visit(context, child->_private))
            return true;
    return false;
}

bool Node::anyAttributeData(bool (*visit)(void *context, void *data), void *context) const
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE)
        return false;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (a->_private && visit(context, a->_private))
            return true;
    return false;
}

void Node::setUserData(void *data) const
{
    xmlNodePtr n = N(p);
    if (!n)
        return;
    // Writing to the private field here would overwrite the link from the libxml2 document to its
    // Document, on which ownerDocument depends.
    if (n->type == XML_DOCUMENT_NODE) {
        if (Document *doc = ownerDocument())
            doc->FDocumentNodeData = data;
        return;
    }
    n->_private = data;
    // Attaching or clearing data marks the node as changed, although its content stays the same.
    markChanged(n);
}

bool Node::unchangedSince(quint64 stamp) const
{
    xmlNodePtr n = N(p);
    const Document *doc = documentOf(n);
    // The document node, and a node without a document, are answered with false, so a caller has
    // to treat them as changed.
    return doc && n->type != XML_DOCUMENT_NODE &&
           DocumentAccess::stampHolds(doc, stamp, stampOf(n));
}

void Node::noteSubtreeChange() const
{
    if (xmlNodePtr n = N(p))
        markChanged(n);
}

} // namespace xml
