#include "framework/xml/dom.h"
#include "framework/xml/domlimits.h"

#include "framework/xml/dom_p.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <mutex>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::S, detail::checkAttributeCounts, detail::initLibxml, detail::isBlankUnit,
    detail::linkChild, detail::refuse, detail::unlinkChild, detail::utf16Length;

namespace {

void ignoreGenericError(void *, const char *, ...) {}

// The parser never reaches outside: external entities and DTDs resolve to nothing.
xmlParserInputPtr refuseExternalEntity(const char *, const char *, xmlParserCtxtPtr ctxt)
{
    if (ctxt)
        xmlStopParser(ctxt);
    return nullptr;
}

// The node after node in document order within top's subtree (attributes aside): its first child
// when descend is set and it has one, else its next sibling or that of its nearest ancestor below
// top that has one; null at the end of the subtree. The walks over a tree just read go by it, so
// that no tree, however deep, takes their stack.
xmlNodePtr nextInSubtree(xmlNodePtr node, xmlNodePtr top, bool descend)
{
    if (descend && node->children)
        return node->children;
    for (; node && node != top; node = node->parent)
        if (node->next)
            return node->next;
    return nullptr;
}

// White-space-only text is layout, not content, unless the caller asks to keep it.
void dropBlankText(xmlNodePtr top)
{
    for (xmlNodePtr node = top->children; node;) {
        if (node->type == XML_TEXT_NODE && xmlIsBlankNode(node)) {
            xmlNodePtr next = nextInSubtree(node, top, false);
            unlinkChild(node);
            xmlFreeNode(node);
            node = next;
        } else {
            node = nextInSubtree(node, top, node->type == XML_ELEMENT_NODE);
        }
    }
}

// A comment or processing instruction inside a value ("Dr. <!--c-->Példa") is no part of it:
// an element with text that is more than blanks and without child elements keeps only its text,
// joined into one text node. Comments beside elements, or alone in an element, stay.
void joinTextOf(xmlNodePtr node)
{
    QByteArray text;
    xmlNodePtr c = node->children;
    while (c) {
        xmlNodePtr next = c->next;
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content)
                text += reinterpret_cast<const char *>(c->content);
        }
        unlinkChild(c);
        xmlFreeNode(c);
        c = next;
    }
    linkChild(node,
              xmlNewDocTextLen(node->doc, reinterpret_cast<const xmlChar *>(text.constData()),
                               int(text.size())),
              nullptr);
}

void joinTextAroundMarkup(xmlNodePtr top)
{
    for (xmlNodePtr node = top; node;) {
        if (node != top && node->type != XML_ELEMENT_NODE) {
            node = nextInSubtree(node, top, false);
            continue;
        }
        bool hasElements = false;
        bool hasMarkup = false;
        bool hasValue = false;
        for (xmlNodePtr c = node->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE)
                hasElements = true;
            else if (c->type == XML_COMMENT_NODE || c->type == XML_PI_NODE)
                hasMarkup = true;
            else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) &&
                     !xmlIsBlankNode(c))
                hasValue = true;
        }
        if (hasElements || node->type != XML_ELEMENT_NODE) {
            node = nextInSubtree(node, top, true);
            continue;
        }
        if (hasMarkup && hasValue)
            joinTextOf(node);
        node = nextInSubtree(node, top, false);
    }
}

QString describeParseError(const xmlError *error)
{
    QString message =
        error && error->message ? S(reinterpret_cast<const xmlChar *>(error->message)) : QString();
    return message.trimmed();
}

} // namespace

namespace detail {

void initLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        // Errors reach the caller as exceptions; libxml2's own printing (encoding errors of a
        // hostile file, say) would only clutter the standard error stream.
        xmlSetGenericErrorFunc(nullptr, ignoreGenericError);
    });
}

} // namespace detail

namespace {

// The first characters of the data as ASCII bytes, without a byte-order mark: UTF-16 (with or
// without its mark) narrowed to one byte per character, so the declaration is seen in any of the
// encodings we write.
QByteArray declarationHead(const QByteArray &data)
{
    QByteArray head = data.left(128);
    if (head.startsWith("\xEF\xBB\xBF"))
        return head.mid(3);
    int lowByte = -1; // the index of the ASCII byte in each UTF-16 unit
    if (head.startsWith("\xFF\xFE")) {
        head = head.mid(2);
        lowByte = 0;
    } else if (head.startsWith("\xFE\xFF")) {
        head = head.mid(2);
        lowByte = 1;
    } else if (head.startsWith(QByteArray("<\0?\0", 4))) {
        lowByte = 0;
    } else if (head.startsWith(QByteArray("\0<\0?", 4))) {
        lowByte = 1;
    }
    if (lowByte < 0)
        return head;
    QByteArray narrow;
    for (qsizetype i = lowByte; i < head.size(); i += 2)
        narrow += head.at(i);
    return narrow;
}

} // namespace

namespace {

// The account a ParseError carries when its caller words none: plain English, for a log.
QString plainAccount(const ParseReport &report)
{
    const QString bound = QString::number(report.bound);
    switch (report.fault) {
    case ParseFault::Unstarted:
        return u"The XML parser could not be started."_s;
    case ParseFault::Malformed:
    case ParseFault::DocumentType:
    case ParseFault::TooDeep:
        return u"Malformed XML (line %1, column %2): %3"_s.arg(report.line)
            .arg(report.column)
            .arg(report.fault == ParseFault::DocumentType ? u"a document type declaration"_s
                 : report.fault == ParseFault::TooDeep
                     ? u"elements nested over %1 levels"_s.arg(bound)
                     : report.reason);
    case ParseFault::Encoding:
        return u"Unread encoding: %1"_s.arg(report.reason);
    case ParseFault::ElementAttributes:
        return u"An element with over %1 attributes"_s.arg(bound);
    case ParseFault::Text:
        return u"Too large: texts over %1 characters"_s.arg(bound);
    case ParseFault::Elements:
    case ParseFault::Nodes:
        return u"Too large: over %1 nodes"_s.arg(bound);
    case ParseFault::Attributes:
        return u"Too large: over %1 attributes"_s.arg(bound);
    case ParseFault::NameBytes:
        return u"Too large: names over %1 bytes"_s.arg(bound);
    case ParseFault::DistinctNames:
        return u"Too large: over %1 distinct names"_s.arg(bound);
    case ParseFault::TextRuns:
        return u"Too large: over %1 texts between markup"_s.arg(bound);
    case ParseFault::Reader:
        break;
    }
    return u"Unreadable XML"_s;
}

// a + b, or ParseLimits::Unbounded where that does not fit.
qsizetype boundPlus(qsizetype a, qsizetype b)
{
    return a > ParseLimits::Unbounded - b ? ParseLimits::Unbounded : a + b;
}

} // namespace

namespace detail {

void refuse(const ParseReport &report, const ParseOptions &options)
{
    const QString message = options.describe ? options.describe(report) : plainAccount(report);
    switch (report.fault) {
    case ParseFault::Text:
    case ParseFault::Elements:
    case ParseFault::Nodes:
    case ParseFault::Attributes:
    case ParseFault::NameBytes:
    case ParseFault::DistinctNames:
    case ParseFault::TextRuns:
    case ParseFault::Reader:
        throw TooLargeError(report, message);
    default:
        throw ParseError(report, message);
    }
}

} // namespace detail

namespace {

// What the parse keeps beside libxml2's context: whether it met a document type declaration,
// and the text it has read so far (character data, comments, attribute values) against the
// caller's bound, with the handlers that build the tree, called after the count. The caller's own
// file-information comment (ParseOptions::fileInfo), which stands after the root element, grants
// the text ParseLimits::fileInfoAllowance past the bound: the parse stops only past the bound with
// that allowance, and once the file is read holds a file without the comment to the bound itself.
struct ParseState
{
    const ParseLimits *limits = nullptr;
    const FileInfoRecogniser *fileInfo = nullptr;
    qsizetype allowance = 0; // granted whether or not the comment is met
    bool fileInfoSeen = false;
    qsizetype fileInfoText = 0; // the text of the comments that look like the caller's own
    bool refusedDtd = false;
    bool tooDeep = false;
    bool tooMuchText = false;
    // White space between elements is not built into the tree (the read would drop it after):
    // an indented file costs no more nodes than a flat one.
    bool dropBlankRuns = false;
    qsizetype text = 0;
    startElementNsSAX2Func startElementNs = nullptr;
    charactersSAXFunc characters = nullptr;
    commentSAXFunc comment = nullptr;

    static ParseState &Of(void *context)
    {
        return *static_cast<ParseState *>(static_cast<xmlParserCtxtPtr>(context)->_private);
    }
    // The text's bound while the file is read: with the allowance the caller grants, or with the
    // comment's where the caller has one.
    qsizetype ReadBound() const
    {
        return boundPlus(limits->text,
                         std::max(allowance, fileInfo ? limits->fileInfoAllowance : 0));
    }
    // Counts the text; false, with the parser stopped, once it is past the bound.
    bool Count(void *context, const xmlChar *bytes, qsizetype length)
    {
        if (tooMuchText)
            return false;
        text += utf16Length(bytes, length);
        if (text <= ReadBound())
            return true;
        tooMuchText = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
        return false;
    }
};

void countStartElement(void *context, const xmlChar *localName, const xmlChar *prefix,
                       const xmlChar *uri, int namespaceCount, const xmlChar **namespaces,
                       int attributeCount, int defaultedCount, const xmlChar **attributes)
{
    ParseState &state = ParseState::Of(context);
    // The elements open around this one: past the bound the read stops here, before the tree
    // takes the element, whether or not the file is otherwise bounded.
    if (static_cast<xmlParserCtxtPtr>(context)->nameNr >= state.limits->depth) {
        state.tooDeep = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
        return;
    }
    // Each attribute is five pointers: its local name, prefix and URI, its value and its end.
    for (int i = 0; i < attributeCount; ++i)
        if (!state.Count(context, attributes[i * 5 + 3],
                         attributes[i * 5 + 4] - attributes[i * 5 + 3]))
            return;
    if (state.startElementNs)
        state.startElementNs(context, localName, prefix, uri, namespaceCount, namespaces,
                             attributeCount, defaultedCount, attributes);
}

// Whether the characters are a whole run of white space between elements: the run starts after
// an element or at the start of its parent, and a start or end tag follows. Any other white space
// (beside a comment, in a value split by a reference) reaches the tree as it is.
bool isBlankRunBetweenElements(void *context, const xmlChar *bytes, int length)
{
    const auto ctxt = static_cast<xmlParserCtxtPtr>(context);
    for (int i = 0; i < length; ++i)
        if (!isBlankUnit(char16_t(bytes[i])))
            return false;
    const xmlChar *next = ctxt->input ? ctxt->input->cur : nullptr;
    if (!next || next + 1 >= ctxt->input->end || next[0] != '<' || next[1] == '!' || next[1] == '?')
        return false;
    return ctxt->node && (!ctxt->node->last || ctxt->node->last->type == XML_ELEMENT_NODE);
}

void countCharacters(void *context, const xmlChar *bytes, int length)
{
    ParseState &state = ParseState::Of(context);
    if (state.Count(context, bytes, length) && state.characters &&
        !(state.dropBlankRuns && isBlankRunBetweenElements(context, bytes, length)))
        state.characters(context, bytes, length);
}

void countComment(void *context, const xmlChar *value)
{
    ParseState &state = ParseState::Of(context);
    const std::string_view text(reinterpret_cast<const char *>(value));
    // Outside the root element (no element open), a comment shaped as the file-information one is
    // counted apart, up to a whole text's bound: whether it is the caller's own, which the text's
    // bound leaves out, is known only once the file is read (FileInfoRecogniser). A longer one is
    // none of the caller's, and counts as text.
    bool counted = static_cast<xmlParserCtxtPtr>(context)->nameNr > 0 || !state.fileInfo ||
                   !state.fileInfo->isShaped(text);
    if (!counted) {
        state.fileInfoText += utf16Length(value, qsizetype(text.size()));
        counted = state.fileInfoText > state.limits->text;
        if (counted)
            state.fileInfoText -= utf16Length(value, qsizetype(text.size()));
    }
    state.fileInfoSeen = state.fileInfoSeen || !counted;
    if ((!counted || state.Count(context, value, qsizetype(text.size()))) && state.comment)
        state.comment(context, value);
}

// Parses the bytes with libxml2, safely: no network, no DTD, no external entity, held to the
// caller's bounds. Without a tree only the checks run, and the result is null. Throws ParseError
// with line and column, TooLargeError past a bound.
xmlDocPtr parseSafely(const QByteArray &data, const ParseOptions &options, bool buildTree,
                      qsizetype allowance = 0, qsizetype *textToCheck = nullptr)
{
    initLibxml();
    checkAttributeCounts(data, options);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        refuse({ParseFault::Unstarted, 0, 0, 0, 0, {}}, options);
    // A document type declaration is never read: it is the door to entity expansion and to
    // external resources, and none of our files has one.
    const ParseLimits &limits = options.limits;
    ParseState state;
    state.limits = &limits;
    state.fileInfo = options.fileInfo;
    state.allowance = allowance;
    state.dropBlankRuns = buildTree && !options.preserveWhiteSpace;
    ctxt->_private = &state;
    ctxt->sax->internalSubset = [](void *userData, const xmlChar *, const xmlChar *,
                                   const xmlChar *) {
        ParseState::Of(userData).refusedDtd = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(userData));
    };
    if (!buildTree) {
        // The parser checks the markup itself; these only build the tree.
        xmlSAXHandlerPtr sax = ctxt->sax;
        sax->startDocument = nullptr;
        sax->endDocument = nullptr;
        sax->startElementNs = nullptr;
        sax->endElementNs = nullptr;
        sax->startElement = nullptr;
        sax->endElement = nullptr;
        sax->characters = nullptr;
        sax->ignorableWhitespace = nullptr;
        sax->cdataBlock = nullptr;
        sax->comment = nullptr;
        sax->processingInstruction = nullptr;
        sax->reference = nullptr;
    }
    // Every text is counted as it is read, whether or not a tree is built: a save checks its
    // bytes as the open will. White space goes the same way as other text (as libxml2 sends it
    // while both handlers are the same), and so do CDATA sections (XML_PARSE_NOCDATA).
    xmlSAXHandlerPtr sax = ctxt->sax;
    state.startElementNs = sax->startElementNs;
    state.characters = sax->characters;
    state.comment = sax->comment;
    sax->startElementNs = countStartElement;
    sax->characters = countCharacters;
    sax->ignorableWhitespace = countCharacters;
    sax->comment = countComment;
    // CDATA is character data: merged into the text around it, so that an element written as
    // "Dr. <![CDATA[Példa]]> Éva" reads as one text like any other.
    // The library's own limits on one text, comment or value are lifted (XML_PARSE_HUGE: no
    // declaration can reach it, a DTD being refused): the counts above bound the file, so that a
    // file too large is told as such, never as a fault of the library's.
    const int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      XML_PARSE_NOCDATA | XML_PARSE_HUGE;
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, data.constData(), int(data.size()), nullptr, nullptr, flags);
    // The text past the bound by the allowance the caller grants, or by the comment's: the
    // comment left out only once it is known for the caller's own.
    // A file in another encoding than UTF-8 had its digest taken of its tree written out: that is
    // for the caller to check on the tree (textToCheck: the text it counted), when it builds one.
    if (state.fileInfo && !state.tooMuchText &&
        state.text + state.fileInfoText > boundPlus(limits.text, allowance)) {
        if (!state.fileInfoSeen || state.text > boundPlus(limits.text, limits.fileInfoAllowance))
            state.tooMuchText = true;
        else if (!state.fileInfo->vouchesForBytes(data)) {
            if (buildTree && textToCheck && doc)
                *textToCheck = state.text + state.fileInfoText;
            else
                state.tooMuchText = true;
        }
    }
    if (state.tooMuchText) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        refuse({ParseFault::Text, 0, 0, limits.text, state.text + state.fileInfoText, {}}, options);
    }
    const bool wellFormed = ctxt->wellFormed && !state.refusedDtd && !state.tooDeep;
    if ((buildTree && !doc) || !wellFormed) {
        const xmlError *error = xmlCtxtGetLastError(ctxt);
        ParseReport report;
        report.line = state.tooDeep && ctxt->input ? ctxt->input->line : error ? error->line : 0;
        report.column = state.tooDeep && ctxt->input ? ctxt->input->col : error ? error->int2 : 0;
        if (state.refusedDtd) {
            report.fault = ParseFault::DocumentType;
        } else if (state.tooDeep) {
            report.fault = ParseFault::TooDeep;
            report.bound = limits.depth;
            report.count = qint64(limits.depth) + 1;
        } else {
            report.reason = describeParseError(error);
        }
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        refuse(report, options);
    }
    xmlFreeParserCtxt(ctxt);
    if (!buildTree && doc) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

} // namespace

void Document::checkParses(const QByteArray &data, const ParseOptions &options,
                           qsizetype textAllowance)
{
    (void)parseSafely(data, options, false, textAllowance);
}

std::unique_ptr<Document> Document::parse(const QByteArray &data, const ParseOptions &options)
{
    qsizetype textToCheck = 0;
    xmlDocPtr doc = parseSafely(data, options, true, 0, &textToCheck);

    std::unique_ptr<Document> result(new Document(doc));
    // libxml2 reports "1.0" even without a declaration: look at the bytes themselves.
    const QByteArray head = declarationHead(data);
    if (head.startsWith("<?xml") && head.size() > 5 && QChar(head.at(5)).isSpace())
        result->FDeclaration = xmlNewDocPI(doc, reinterpret_cast<const xmlChar *>("xml"), nullptr);
    joinTextAroundMarkup(reinterpret_cast<xmlNodePtr>(doc));
    if (!options.preserveWhiteSpace)
        dropBlankText(reinterpret_cast<xmlNodePtr>(doc));
    // Top-level blanks never survive libxml2; internal subset nodes cannot exist (refused above).
    if (textToCheck > 0 && !options.fileInfo->vouchesForTree(*result))
        refuse({ParseFault::Text, 0, 0, options.limits.text, textToCheck, {}}, options);
    return result;
}

void Document::declareUtf8(QByteArray &text)
{
    static const QRegularExpression encodingAttribute(
        uR"(^(\s*<\?xml(?=\s)[^>]*?)\s+encoding\s*=\s*(["'])[^"']*\2)"_s);
    const qsizetype headBytes = text.indexOf('>') + 1;
    QString head = QString::fromUtf8(text.constData(), headBytes);
    if (head.contains(encodingAttribute)) {
        head.replace(encodingAttribute, u"\\1 encoding=\"UTF-8\""_s);
        text.replace(0, headBytes, head.toUtf8());
    }
}

namespace {

// The text as UTF-8, whatever its declaration said.
QByteArray utf8Declared(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    Document::declareUtf8(bytes);
    return bytes;
}

} // namespace

std::unique_ptr<Document> Document::parse(const QString &text, const ParseOptions &options)
{
    return parse(utf8Declared(text), options);
}

std::unique_ptr<Document> Document::parse(QString &&text, const ParseOptions &options)
{
    const QByteArray bytes = utf8Declared(std::exchange(text, QString()));
    return parse(bytes, options);
}

void Document::reparse(const ParseOptions &options)
{
    // Written as UTF-8 whatever the declared encoding, so the bytes read back exactly; the
    // declared encoding is given back afterwards.
    const QString declaredEncoding = encoding();
    setEncoding(u"UTF-8"_s);
    const QByteArray bytes = toBytes(true);
    setEncoding(declaredEncoding);
    std::unique_ptr<Document> fresh = parse(bytes, options);

    std::swap(FDoc, fresh->FDoc);
    std::swap(FDeclaration, fresh->FDeclaration);
    FFloating.swap(fresh->FFloating);
    FLooseNamespaces.swap(fresh->FLooseNamespaces);
    static_cast<xmlDocPtr>(FDoc)->_private = this;
    static_cast<xmlDocPtr>(fresh->FDoc)->_private = fresh.get();
    setEncoding(declaredEncoding);
    FRetired.push_back(std::move(fresh));
    FCursors.reset(); // they point into the retired tree
    FNames.reset();   // in the retired tree's dictionary
    detail::DocumentAccess::changed(this, true);
    // The new nodes carry no stamps: no answer kept before may hold.
    ++FStamp;
    FStampRead = false;
    FStampFloor = FStamp;
    FKeptDigests.clear();
}

} // namespace xml
