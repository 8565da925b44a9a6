#pragma once

#include "framework/exception.h"

#include <QByteArray>
#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

// A small DOM over libxml2: the only code of the program that sees libxml2.
//
// Node is a cheap handle; its identity is the address of the underlying node, so it can key a
// hash. Nodes taken out of the tree stay alive until their Document is destroyed, so a handle kept
// by anyone never dangles while its document lives. The XML declaration is modelled as top-level
// node 0 of the document, as the rest of the program expects.
namespace xml {

class Document;
struct DocumentTotals;
namespace detail {
struct DocumentAccess;
}

enum class NodeKind {
    None,
    Element,
    Attribute,
    Text,
    CData,
    Comment,
    ProcessingInstruction,
    Declaration,
    Document,
    Other // entity references, DTD nodes: never produced by our parser, kept for completeness
};

// A DOM operation that cannot be done (mixed content read as text, a bad insert index, ...).
class Error : public Exception
{
public:
    using Exception::Exception;
};

// What a parse found that it does not read. The bound and the count are those of the kind: the
// bound of ParseLimits the bytes went past and what the read had met when it stopped.
enum class ParseFault {
    Unstarted,         // libxml2 made no parser
    Malformed,         // not well-formed XML; reason: libxml2's own account
    DocumentType,      // a document type declaration (DTDs are never read)
    TooDeep,           // elements nested past ParseLimits::depth
    Encoding,          // an encoding the scan before the parse cannot read; reason: its name
    ElementAttributes, // an element with more attributes than ParseLimits::elementAttributes
    // A file too large (TooLargeError, domlimits.h):
    Text,          // texts, comments and attribute values past ParseLimits::text
    Elements,      // elements past ParseLimits::nodes
    Nodes,         // elements, comments, processing instructions and CDATA past ParseLimits::nodes
    Attributes,    // attributes past ParseLimits::attributes
    NameBytes,     // names of elements and attributes past ParseLimits::nameBytes
    DistinctNames, // distinct names of elements and attributes past ParseLimits::distinctNames
    TextRuns,      // runs of text between markup past ParseLimits::textRuns
    Reader,        // refused by the caller's own reader before any parse; its message tells why
};

struct ParseReport
{
    ParseFault fault = ParseFault::Malformed;
    int line = 0; // where it was found; 0 when the scan before the parse found it
    int column = 0;
    qint64 bound = 0;
    qint64 count = 0;
    QString reason{};
};

// A file that is not well-formed XML, or that we refuse to read. Its message is the one the
// caller's ParseOptions::describe words from the report.
class ParseError : public Error
{
public:
    ParseError(const ParseReport &report, const QString &message)
        : Error(message)
        , FReport(report)
    {}
    const ParseReport &Report() const { return FReport; }
    ParseFault Fault() const { return FReport.fault; }
    int Line() const { return FReport.line; }
    int Column() const { return FReport.column; }

private:
    ParseReport FReport;
};

// Whether XML 1.0 can hold every character of the text: tab, line feed, carriage return and the
// characters from U+0020 on, without lone surrogates, U+FFFE and U+FFFF. Text that fails this
// never enters a document: every write of text throws Error.
bool isXmlText(QStringView text);
// The text without the characters XML 1.0 cannot hold (for input that is cleaned, not refused).
QString withoutNonXmlCharacters(QStringView text);

class Node
{
public:
    Node() = default;

    bool isNull() const { return p == nullptr; }
    explicit operator bool() const { return p != nullptr; }
    bool operator==(const Node &other) const { return p == other.p; }
    bool operator!=(const Node &other) const { return p != other.p; }
    const void *identity() const { return p; }

    NodeKind kind() const;
    bool isElement() const { return kind() == NodeKind::Element; }
    bool isAttribute() const { return kind() == NodeKind::Attribute; }
    bool isComment() const { return kind() == NodeKind::Comment; }
    bool isTextNode() const; // text or CDATA

    // The local name of an element or attribute, the target of a processing instruction ("xml" for
    // the declaration); empty for other nodes.
    QString localName() const;
    // The qualified name: "prefix:local" for elements and attributes, "#text", "#comment", ...
    QString nodeName() const;
    QString prefix() const;
    QString namespaceUri() const;
    // localName() == name, prefix().isEmpty() and namespaceUri() == uri, without making a QString
    // of the stored name.
    bool hasLocalName(QStringView name) const;
    bool hasPrefix() const;
    bool hasNamespaceUri(QStringView uri) const;

    // Text with the text-element conventions. An element holds a text value when it has exactly one
    // text (or CDATA) child (parsing reads CDATA sections as text and joins them with the text
    // around them); reading an element without children gives "" and leaves one empty
    // text child in it. Any other element content throws Error. Attributes, text, comments and
    // processing instructions read and write their own value.
    QString text() const;
    void setText(const QString &value);
    // text() == value, read as text() reads (an empty element is left with an empty text, other
    // content throws), without making a QString of the text.
    bool textEquals(QStringView value) const;
    // Like text(), for readers that must not change the document: an element without children
    // reads as "" and stays without children.
    QString peekText() const;
    // Like textEquals(), for readers that must not change the document: an element without
    // children equals "" and stays without children.
    bool peekTextEquals(QStringView value) const;
    bool isTextElement() const; // an element with exactly one text or CDATA child
    QString nodeValue() const;  // the raw value of a non-element node ("" for elements)

    // Children, by index. For the document node the declaration, when there is one, is index 0.
    int childCount() const;
    Node child(int index) const; // null past the end
    Node firstChild() const;
    Node lastChild() const;
    Node nextSibling() const;
    Node previousSibling() const;
    int indexOf(const Node &child) const; // -1 when it is not a child of this node
    bool hasChildNodes() const { return !firstChild().isNull(); }
    // Inserts a node (created by or removed from the same document) at index; index == childCount()
    // or -1 appends. A node still in the tree is taken out of its place first (a move).
    void insertChild(int index, const Node &node);
    void appendChild(const Node &node);
    void insertBefore(const Node &node, const Node &reference); // null reference appends
    // Creates an element in this element's namespace and prefix and inserts it at index
    // (-1 or childCount() appends).
    Node insertNewChildElement(int index, const QString &localName);
    // Places the element localName among this element's children at a running position, as a
    // build places each element it knows, in the order it knows them: comments at the position
    // are passed over; an element of that local name at the position or after it is taken (and
    // moved to the position when it stands later), else a new one is made there in this
    // element's namespace and prefix (appended when the position is -1 or past the end).
    // position moves on to just after the element; created tells whether it was made. One walk
    // from the position, and a name the models give as a literal is looked up once per document.
    Node placeChildElement(int &position, const QString &localName, bool &created);
    // Appends a new element named as `element` (an element of this or any other document) in
    // this element's namespace and prefix. Copies of many elements use it instead of
    // insertNewChildElement: the name goes over as it is stored, without a round trip through a
    // QString.
    Node appendNewChildElementLike(const Node &element);
    // Gives an element that holds no text (no children, or only an empty text) the text of
    // `textElement` (a text element of this or any other document), byte for byte: that text
    // was checked when it entered its document. An empty text leaves the element as it is.
    void copyTextOf(const Node &textElement);
    // The identity of the stored local name of an element or attribute (null for other nodes):
    // equal for two nodes of one document whose names the document keeps once, as it does for
    // every name it parses or makes. Lets a walk keep what it worked out for a name without
    // reading it again.
    const void *nameIdentity() const;
    Node removeChild(int index); // the node is kept alive, out of the tree
    void removeChild(const Node &node);

    // Attributes, in document order. Names are qualified names ("xsi:schemaLocation").
    int attributeCount() const;
    Node attribute(int index) const;
    Node
    nextAttribute() const; // on an attribute: the next one of its element (null after the last)
    Node attributeNode(const QString &name) const;
    bool hasAttribute(const QString &name) const { return !attributeNode(name).isNull(); }
    QString attributeValue(const QString &name) const; // "" when absent
    // Sets the value, appending the attribute after the last one when it is absent. A prefixed name
    // uses the namespace declared for the prefix in scope.
    Node setAttribute(const QString &name, const QString &value);
    void removeAttribute(const QString &name);
    int attributeIndex(const Node &attribute) const;

    // Namespace declarations made on this element: (prefix, uri), prefix "" for the default one.
    QList<std::pair<QString, QString>> namespaceDeclarations() const;
    void declareNamespace(const QString &prefix, const QString &uri);
    void removeNamespaceDeclaration(const QString &prefix);
    // The namespace uri bound to prefix in scope at this element ("" when none).
    QString lookupNamespaceUri(const QString &prefix) const;
    // Puts the element in the namespace that its own prefix is bound to in scope here (after a
    // declareNamespace on it or above it); false, and nothing changes, when the prefix is unbound.
    bool rebindPrefix();

    Node parent() const; // the owner element for an attribute; the document node for the root
    Document *ownerDocument() const;
    bool isInTree() const; // reachable from the document node

    // A copy in the same document, out of the tree.
    Node clone(bool deep) const;
    // The XML text of this node and its subtree.
    QString xml() const;

    // One pointer that the layer above keeps with the node (the node handler bound to it): null
    // until set. Nodes are never freed while their document lives, so the pointer stays with its
    // node until it is set again; whoever sets it clears it before the object it points at goes.
    // Copies and imported nodes start without one.
    void *userData() const;
    void setUserData(void *data) const;
    // Calls visit with the user data of each child node (of each attribute) that has some, in
    // the order of the nodes; the node after each is read once its visit returns, as a walk with
    // firstChild() and nextSibling() reads it. One call here in place of three for each child:
    // the walks of every handler's children go this way.
    template<class F>
    void forEachChildData(F &&visit) const
    {
        forEachChildData(&callVisit<F>, &visit);
    }
    template<class F>
    void forEachAttributeData(F &&visit) const
    {
        forEachAttributeData(&callVisit<F>, &visit);
    }
    void forEachChildData(void (*visit)(void *context, void *data), void *context) const;
    void forEachAttributeData(void (*visit)(void *context, void *data), void *context) const;
    // The same walks, stopping at the first node whose visit answers true; true then.
    template<class F>
    bool anyChildData(F &&visit) const
    {
        return anyChildData(&callTest<F>, &visit);
    }
    template<class F>
    bool anyAttributeData(F &&visit) const
    {
        return anyAttributeData(&callTest<F>, &visit);
    }
    bool anyChildData(bool (*visit)(void *context, void *data), void *context) const;
    bool anyAttributeData(bool (*visit)(void *context, void *data), void *context) const;

    // Change stamps, for answers worked out from a subtree and kept: every change in a node's
    // subtree (a text, an attribute, a child linked or unlinked, the user data of a node in it)
    // raises the stamps of that node and of its ancestors. An answer kept with the stamp of
    // Document::readChangeStamp() holds while unchangedSince(that stamp) is true.
    bool unchangedSince(quint64 stamp) const;
    // Counts a change that the layer above makes beside the node (a setting an answer depends
    // on) as a change of the node.
    void noteSubtreeChange() const;

    void *raw() const { return p; }
    static Node fromRaw(void *raw) { return Node(raw); }

private:
    friend class Document;
    explicit Node(void *raw)
        : p(raw)
    {}
    // The namespace fixes of an element just linked under parent (see insertChild).
    static void fitInsertedNamespaces(void *parent, void *node, Document *doc);
    template<class F>
    static void callVisit(void *visit, void *data)
    {
        (*static_cast<std::remove_reference_t<F> *>(visit))(data);
    }
    template<class F>
    static bool callTest(void *visit, void *data)
    {
        return (*static_cast<std::remove_reference_t<F> *>(visit))(data);
    }
    void *p = nullptr;
};

inline size_t qHash(const Node &node, size_t seed = 0) noexcept
{
    return ::qHash(node.identity(), seed);
}

// The bounds a read holds a file to, which its caller gives: past one the file is refused while it
// is read (or by the scan before the parse), before the tree takes it. Unbounded: no bound.
struct ParseLimits
{
    static constexpr qsizetype Unbounded = std::numeric_limits<qsizetype>::max();
    ParseLimits() = default; // no bound but the nesting's; the fields are set by name
    // The texts, comments and attribute values together, in UTF-16 units.
    qsizetype text = Unbounded;
    // How far past `text` the texts of a file may go whose own comment ParseOptions::fileInfo
    // vouches for (see FileInfoRecogniser).
    qsizetype fileInfoAllowance = 0;
    // The elements, comments, processing instructions and CDATA sections together.
    qsizetype nodes = Unbounded;
    qsizetype attributes = Unbounded;
    // What the names of the elements (each start tag's) and of the attributes add up to, in bytes.
    qsizetype nameBytes = Unbounded;
    // How many distinct names the elements (each start tag's) and the attributes have together.
    qsizetype distinctNames = Unbounded;
    // The runs of text between markup (white space between elements not counted when bounded).
    qsizetype textRuns = Unbounded;
    qsizetype elementAttributes = Unbounded; // the attributes of one element
    // How deeply elements nest: libxml2's own bound unless told to read huge files.
    int depth = 256;
};

// The comment a program writes after the root element of its own files, with a digest of what
// stands before it. A comment of its shape outside the root element is counted apart from the
// text's bound, up to a whole text's bound, and the file may go past that bound by
// ParseLimits::fileInfoAllowance once the comment is found to vouch for it.
class FileInfoRecogniser
{
public:
    virtual ~FileInfoRecogniser() = default;
    // Whether a comment (its text in UTF-8) has the comment's shape.
    virtual bool isShaped(std::string_view comment) const = 0;
    // Whether the bytes end with the comment vouching for the bytes before it.
    virtual bool vouchesForBytes(const QByteArray &data) const = 0;
    // Whether the last such comment of the tree vouches for the tree (of a file in another
    // encoding, whose bytes cannot tell); the tree is as it was when asked.
    virtual bool vouchesForTree(Document &document) const = 0;
};

struct ParseOptions
{
    bool preserveWhiteSpace = false; // keep white-space-only text nodes
    ParseLimits limits{};
    const FileInfoRecogniser *fileInfo = nullptr; // not owned; none: every comment is text
    // The message of a ParseError made of its report; none: a plain account in English.
    std::function<QString(const ParseReport &)> describe{};
};

class Document
{
public:
    Document(); // an empty document with the declaration version "1.0", encoding "UTF-8"
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // Parses UTF-8 (or any encoding the declaration names) safely: no network, no DTD, no
    // external entity; errors carry their report (ParseError). CDATA sections become text. The
    // file is held to the bounds of the options, which the caller gives: the default ones bound
    // nothing but the nesting.
    static std::unique_ptr<Document> parse(const QByteArray &data,
                                           const ParseOptions &options = {});
    static std::unique_ptr<Document> parse(const QString &text, const ParseOptions &options = {});
    // The same, freeing the text once it is converted, before the parse: a large store's read
    // holds its text as UTF-16 and as UTF-8 no longer than that.
    static std::unique_ptr<Document> parse(QString &&text, const ParseOptions &options = {});
    // Makes the declaration of text that is UTF-8 name UTF-8, whatever encoding it named, so that
    // parse() reads the bytes as the UTF-8 they are (text converted from another encoding before
    // its parse, as the parse of a QString converts it). Only the declaration is rewritten, in
    // place: the rest of the text is neither copied nor converted.
    static void declareUtf8(QByteArray &text);
    // Throws what parse() would throw for the bytes, and builds no tree: for bytes about to be
    // written, which must read back. textAllowance: how far their texts may go past the whole
    // text's bound (the file-information comment's allowance for those of a file the comment
    // will follow, which its open grants).
    static void checkParses(const QByteArray &data, const ParseOptions &options,
                            qsizetype textAllowance = 0);

    Node documentNode() const;    // the top-level list: declaration, comments, PIs, the root
    Node documentElement() const; // null when there is none
    void setDocumentElement(const Node &element);

    bool hasDeclaration() const;
    void setDeclaration(const QString &version, const QString &encoding); // empty version removes
    QString version() const;
    QString encoding() const; // "" when the declaration names none
    void setEncoding(const QString &encoding);

    // New nodes, out of the tree. An element's qualified name may carry a prefix; with a namespace
    // uri the element is in that namespace (declared where needed once it is in the tree).
    Node createElement(const QString &qualifiedName, const QString &namespaceUri = {});
    Node createTextNode(const QString &text);
    Node createCDataSection(const QString &text);
    Node createComment(const QString &text);
    Node createProcessingInstruction(const QString &target, const QString &data);
    // A deep or shallow copy of a node of another document, owned by this one, out of the tree.
    Node importNode(const Node &node, bool deep);

    // Reads the document's own text again, in place: the tree becomes exactly what its
    // serialisation says (every element in the namespace its prefix is bound to in the text), with
    // the declaration and the encoding rebuilt. The old nodes are kept, out of the document, until
    // it is destroyed, so an old handle never dangles; none of them may be used as part of the
    // document any more. A parse error propagates and leaves the document as it was.
    void reparse(const ParseOptions &options = {});

    // The document's XML text: the declaration, then every top-level node on its own line.
    QString toString() const;
    // The same text in UTF-8, whatever the declaration says (half the memory of toString()).
    QByteArray toStringUtf8() const { return toBytes(true); }
    // The same text as bytes in the declared encoding (UTF-8 when none is declared), written as
    // one unit: one byte-order mark at most, characters the encoding lacks as references.
    QByteArray toBytes() const;
    // The bytes of toBytes(), handed to sink a piece at a time as they are written, so that a
    // digest of a large document never holds its whole text (a document in UTF-8; one in another
    // encoding is handed over whole).
    void writeBytes(const std::function<void(QByteArrayView piece)> &sink) const;
    // One fixed indented layout, used to tell whether a document was modified. White-space-only
    // and empty text is left out, so an element read as text compares equal to an empty one.
    QByteArray canonicalText() const; // UTF-8
    // A digest of the canonical text, 16 bytes: two documents of this run have equal digests
    // exactly when their canonical texts are equal (but for a chance of about 2^-128). The text is
    // never held whole, and the document element's part is kept until its subtree changes.
    QByteArray canonicalDigest() const;
    // What TotalsOf (domvalues.h) tells, worked out in the walk that takes the document
    // element's digest and keeps it as canonicalDigest() does: for a document whose digest is
    // asked next and little changes before (an open that stores it), one walk in place of two.
    DocumentTotals totalsKeepingDigest(bool *unownedElement = nullptr) const;
    // Grows with every change made through this layer that can change the canonical text (new
    // and removed nodes, texts, attributes, namespaces, the declaration): while it stands still,
    // the canonical text does too.
    quint64 changeCount() const { return FChangeCount; }
    // The stamp to keep with an answer worked out from the DOM as it is now (see
    // Node::unchangedSince): any later change raises the stamps it reaches above this one.
    quint64 readChangeStamp()
    {
        FStampRead = true;
        return FStamp;
    }

    void *raw() const { return FDoc; }

    // A subtree's digest as canonicalDigest() keeps it, with the change stamp it holds for.
    struct KeptDigest
    {
        quint64 Stamp = 0;
        QByteArray Digest;
    };

private:
    friend class Node;
    friend struct detail::DocumentAccess;
    explicit Document(void *rawDoc);
    QByteArray toBytes(bool utf8) const;
    QByteArray toEncodedBytes(const QByteArray &encoding) const; // any encoding but UTF-8
    QByteArray declarationText() const; // UTF-8; empty without a declaration
    void adopt(void *node);             // a node that is out of the tree
    void keepNamespace(void *ns);       // a namespace record no longer declared anywhere
    // The last child position asked of recently visited elements with many children (one slot
    // per element, chosen by its address), so that walking the children by index, and asking their
    // count on the way, costs a step per child rather than a walk from the start, also while the
    // children of the children are built in between. Every change of a child list goes through
    // childLinked / childUnlinking.
    struct ChildCursor
    {
        void *parent = nullptr;
        void *node = nullptr; // the child at `index`, null when unknown
        int index = -1;
        int count = -1; // the number of children, -1 when unknown
    };
    static constexpr int kCursorSlots = 256;
    // The element's slot; with `install` the slot is taken over for it when another holds it.
    ChildCursor *cursorFor(void *parent, bool install) const;
    void *childAt(void *parent, int index) const;
    int countChildren(void *parent) const;
    void childLinked(void *parent, void *node, int index); // index -1 when unknown
    void childUnlinking(void *node);
    int cursorIndexOf(void *parent, void *node) const; // -1 when the cursor does not know it
    // A build placed node at index among parent's children (Node::placeChildElement): the next
    // placement there starts from it, whatever the number of children, also after the builds of
    // the children in between.
    void notePlaced(void *parent, void *node, int index);
    // The same for a node a build has just linked there (index -1: last), counted among the
    // children as childLinked counts it; its index.
    int placedNew(void *parent, void *node, int index);

    mutable std::unique_ptr<ChildCursor[]> FCursors; // kCursorSlots, made on first use
    // The dictionary's copy of a local name, null when the document keeps no dictionary. A name
    // of static storage (a literal of the models) is kept by its address, which no other text
    // can take over, in one slot of FNames chosen by that address.
    const unsigned char *internedName(const QString &localName);
    struct InternedName
    {
        const QChar *Chars = nullptr;
        qsizetype Size = 0;
        const unsigned char *Name = nullptr;
        const void *Dictionary = nullptr; // the dictionary Name is in
    };
    static constexpr int kNameSlots = 512;
    std::unique_ptr<InternedName[]> FNames; // kNameSlots, made on first use
    mutable qsizetype FCanonicalSize = 0;   // of the last canonical text
    quint64 FChangeCount = 0;
    // The change stamps: the one that changes write now, whether an answer has been kept with it
    // since (the next change then takes a higher one), and the lowest an answer may carry to hold
    // (reparse() replaces every node).
    quint64 FStamp = 1;
    bool FStampRead = false;
    quint64 FStampFloor = 1;
    // The changes that can reach the document element's subtree: all but those of a comment or
    // instruction beside it.
    quint64 FElementChangeCount = 0;
    // The digest of the document element's canonical text, of that element and taken at that
    // count.
    mutable QByteArray FElementDigest;
    mutable void *FElementDigestNode = nullptr;
    mutable quint64 FElementDigestCount = 0;
    // The digests of the subtrees at one depth below the document element (the items of a long
    // list), each with the stamp it was taken at: a change in one item then costs the digest of
    // that item, not of the whole document.
    mutable QHash<const void *, KeptDigest> FKeptDigests;
    void *FDocumentNodeData = nullptr; // the document node's user data (its _private is ours)
    void *FDoc = nullptr;              // Owned: xmlDocPtr
    void *FDeclaration = nullptr;      // Owned: stands for the declaration while it exists
    QList<void *> FFloating;           // nodes created or removed, freed with the document
    QList<void *> FLooseNamespaces;    // Owned
    // Owned: the trees replaced by reparse(), which old handles may still point into.
    std::vector<std::unique_ptr<Document>> FRetired;
};

} // namespace xml

template<>
struct std::hash<xml::Node>
{
    size_t operator()(const xml::Node &node) const noexcept
    {
        return std::hash<const void *>()(node.identity());
    }
};
