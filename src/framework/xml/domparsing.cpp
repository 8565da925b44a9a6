#include "framework/xml/dom.h"
#include "framework/xml/domlimits.h"

#include "framework/xml/dom_p.h"

#include "framework/docutils.h"
#include "framework/resourceloader.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>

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
    detail::linkChild, detail::refuseTooLarge, detail::unlinkChild, detail::utf16Length;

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

// What the parse keeps beside libxml2's context: whether it met a document type declaration,
// and the text it has read so far (character data, comments, attribute values) against the
// document's bound, with the handlers that build the tree, called after the count. The program's
// own file-information comment, which stands after the root element, grants the text
// SavedTextAllowance past the bound: the parse stops only past the bound with that allowance, and
// once the file is read holds a file without the comment to the bound itself.
struct ParseState
{
    bool bounded = true;
    qsizetype allowance = 0; // granted whether or not the comment is met
    bool fileInfoSeen = false;
    qsizetype fileInfoText = 0; // the text of the comments that look like the program's own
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
    // Counts the text; false, with the parser stopped, once it is past the bound.
    bool Count(void *context, const xmlChar *bytes, qsizetype length)
    {
        if (tooMuchText)
            return false;
        text += utf16Length(bytes, length);
        if (bounded ? text <= MaxDocumentTextLength + std::max(allowance, SavedTextAllowance)
                    : text <= MaxStoreTextLength)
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
    if (static_cast<xmlParserCtxtPtr>(context)->nameNr >= MaxDocumentDepth) {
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
    // counted apart, up to a whole text's bound: whether it is the program's own, which the text's
    // bound leaves out, is known only once the file is read (see isOwnFileInfo). A longer one is
    // none of the program's, and counts as text.
    bool counted = static_cast<xmlParserCtxtPtr>(context)->nameNr > 0 || !state.bounded ||
                   !IsUncountedComment(text);
    if (!counted) {
        state.fileInfoText += utf16Length(value, qsizetype(text.size()));
        counted = state.fileInfoText > MaxDocumentTextLength;
        if (counted)
            state.fileInfoText -= utf16Length(value, qsizetype(text.size()));
    }
    state.fileInfoSeen = state.fileInfoSeen || !counted;
    if ((!counted || state.Count(context, value, qsizetype(text.size()))) && state.comment)
        state.comment(context, value);
}

// Whether the data ends with the file-information comment as a save of the program writes it: the
// bytes of the document in UTF-8, a line break and the comment, whose payload names the SHA-1 of
// those bytes read as text. A comment of that shape that anyone else wrote or changed, or one after
// a document changed since, is not the program's.
bool isOwnFileInfo(const QByteArray &data)
{
    qsizetype end = data.size();
    while (end > 0 && (data[end - 1] == ' ' || data[end - 1] == '\t' || data[end - 1] == '\r' ||
                       data[end - 1] == '\n'))
        --end;
    const QByteArrayView head(data.constData(), end);
    if (!head.endsWith("-->"))
        return false;
    const qsizetype open = head.lastIndexOf("<!--");
    if (open < 2 || data[open - 2] != '\r' || data[open - 1] != '\n')
        return false;
    const QByteArrayView comment = head.sliced(open + 4, end - open - 7);
    if (!IsUncountedComment(std::string_view(comment.data(), size_t(comment.size()))))
        return false;
    const QByteArray marker = FileInfoMarker().toLatin1();
    const QByteArrayView payload =
        comment.sliced(marker.size(), comment.size() - 2 * marker.size());
    for (const char c : payload)
        if (!QChar::isLetterOrNumber(uchar(c)) && c != '+' && c != '/' && c != '=')
            return false;
    const QStringList lines = SplitLines(DecompressFromBase64(QString::fromLatin1(payload)));
    QString hash;
    for (const QString &line : lines)
        if (line.startsWith(u"Hash="_s))
            hash = line.mid(5);
    if (hash.size() != 40)
        return false;
    // The digest is of the text in UTF-16LE, taken a piece at a time, never the whole text at once.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const auto add = [&digest](const QString &text) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        digest.addData(
            QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
#else
        for (const QChar c : text) {
            const char bytes[2] = {char(c.unicode() & 0xFF), char(c.unicode() >> 8)};
            digest.addData(QByteArrayView(bytes, 2));
        }
#endif
    };
    QStringDecoder decoder(QStringDecoder::Utf8);
    constexpr qsizetype piece = 1024 * 1024;
    for (qsizetype at = 0; at < open - 2; at += piece)
        add(decoder.decode(QByteArrayView(data.constData() + at, std::min(piece, open - 2 - at))));
    add(decoder.decode(QByteArrayView()));
    return QString::fromLatin1(digest.result().toHex()).compare(hash, Qt::CaseInsensitive) == 0;
}

// Parses the bytes with libxml2, safely: no network, no DTD, no external entity. Without a tree
// only the checks run, and the result is null. Throws ParseError with line and column.
xmlDocPtr parseSafely(const QByteArray &data, bool buildTree, bool bounded = true,
                      qsizetype allowance = 0, bool *fileInfoToCheck = nullptr,
                      bool keepBlanks = true)
{
    initLibxml();
    checkAttributeCounts(data, bounded);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw ParseError(u"Az XML elemző nem indítható."_s, 0, 0);
    // A document type declaration is never read: it is the door to entity expansion and to
    // external resources, and none of our files has one.
    ParseState state;
    state.bounded = bounded;
    state.allowance = allowance;
    state.dropBlankRuns = buildTree && !keepBlanks;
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
    // comment left out only once it is known for the program's own.
    // A file in another encoding than UTF-8 had its digest taken of its tree written out: that is
    // for the caller to check on the tree (fileInfoToCheck), when it builds one.
    if (bounded && !state.tooMuchText &&
        state.text + state.fileInfoText > MaxDocumentTextLength + state.allowance) {
        if (!state.fileInfoSeen || state.text > MaxDocumentTextLength + SavedTextAllowance)
            state.tooMuchText = true;
        else if (!isOwnFileInfo(data)) {
            if (buildTree && fileInfoToCheck && doc)
                *fileInfoToCheck = true;
            else
                state.tooMuchText = true;
        }
    }
    if (state.tooMuchText) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        refuseTooLarge(u"szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(
            GroupedNumber(bounded ? MaxDocumentTextLength : MaxStoreTextLength)));
    }
    const bool wellFormed = ctxt->wellFormed && !state.refusedDtd && !state.tooDeep;
    if ((buildTree && !doc) || !wellFormed) {
        const xmlError *error = xmlCtxtGetLastError(ctxt);
        const int line = state.tooDeep && ctxt->input ? ctxt->input->line : error ? error->line : 0;
        const int column = state.tooDeep && ctxt->input ? ctxt->input->col
                           : error                      ? error->int2
                                                        : 0;
        QString reason = state.refusedDtd ? u"a fájl dokumentumtípus-deklarációt (DTD) tartalmaz"_s
                         : state.tooDeep
                             ? u"az elemek több mint %1 szint mélyen vannak egymásba ágyazva"_s.arg(
                                   MaxDocumentDepth)
                             : describeParseError(error);
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw ParseError(
            u"Hibás XML fájl (%1. sor, %2. oszlop): %3"_s.arg(line).arg(column).arg(reason), line,
            column);
    }
    xmlFreeParserCtxt(ctxt);
    if (!buildTree && doc) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

} // namespace

namespace {

// Whether the last top-level comment of the document is the file-information one that a save of
// the program wrote after this tree: its digest is of the tree written out without it, in UTF-8,
// its declaration naming the file's encoding or (a request's) UTF-8.
bool hasOwnFileInfo(Document &document)
{
    Node top = document.documentNode();
    Node comment;
    for (Node node = top.lastChild(); node && !comment; node = node.previousSibling())
        if (IsFileInfoNode(node))
            comment = node;
    if (!comment)
        return false;
    const int at = top.indexOf(comment);
    const QString payload = comment.nodeValue().mid(
        FileInfoMarker().size(), comment.nodeValue().size() - 2 * FileInfoMarker().size());
    QString hash;
    for (const QString &line : SplitLines(DecompressFromBase64(payload)))
        if (line.startsWith(u"Hash="_s))
            hash = line.mid(5);
    if (hash.size() != 40)
        return false;
    top.removeChild(at);
    const QString text = document.toString();
    const QString declaredEncoding = document.encoding();
    QString inUtf8;
    if (!declaredEncoding.isEmpty()) {
        document.setEncoding(u"UTF-8"_s);
        inUtf8 = document.toString();
        document.setEncoding(declaredEncoding);
    }
    top.insertChild(at, comment);
    return SHA1HexOfString(text).compare(hash, Qt::CaseInsensitive) == 0 ||
           (!inUtf8.isEmpty() && SHA1HexOfString(inUtf8).compare(hash, Qt::CaseInsensitive) == 0);
}

} // namespace

void Document::checkParses(const QByteArray &data, qsizetype textAllowance)
{
    (void)parseSafely(data, false, true, textAllowance);
}

std::unique_ptr<Document> Document::parse(const QByteArray &data, const ParseOptions &options)
{
    bool fileInfoToCheck = false;
    xmlDocPtr doc = parseSafely(data, true, options.documentBounds, 0, &fileInfoToCheck,
                                options.preserveWhiteSpace);

    std::unique_ptr<Document> result(new Document(doc));
    // libxml2 reports "1.0" even without a declaration: look at the bytes themselves.
    const QByteArray head = declarationHead(data);
    if (head.startsWith("<?xml") && head.size() > 5 && QChar(head.at(5)).isSpace())
        result->FDeclaration = xmlNewDocPI(doc, reinterpret_cast<const xmlChar *>("xml"), nullptr);
    joinTextAroundMarkup(reinterpret_cast<xmlNodePtr>(doc));
    if (!options.preserveWhiteSpace)
        dropBlankText(reinterpret_cast<xmlNodePtr>(doc));
    // Top-level blanks never survive libxml2; internal subset nodes cannot exist (refused above).
    if (fileInfoToCheck && !hasOwnFileInfo(*result))
        refuseTooLarge(u"szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(
            GroupedNumber(MaxDocumentTextLength)));
    return result;
}

namespace {

// The text as UTF-8, whatever its declaration said. Only the declaration, up to the first '>', is
// rewritten: the rest is converted once, never copied as text.
QByteArray utf8Declared(const QString &text)
{
    static const QRegularExpression encodingAttribute(
        uR"(^(\s*<\?xml(?=\s)[^>]*?)\s+encoding\s*=\s*(["'])[^"']*\2)"_s);
    QByteArray bytes = text.toUtf8();
    const qsizetype headEnd = text.indexOf(u'>') + 1;
    QString head = text.left(headEnd);
    if (head.contains(encodingAttribute)) {
        const qsizetype headBytes = bytes.indexOf('>') + 1;
        head.replace(encodingAttribute, u"\\1 encoding=\"UTF-8\""_s);
        bytes.replace(0, headBytes, head.toUtf8());
    }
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

std::unique_ptr<Document> Document::load(const QString &fileName, const ParseOptions &options)
{
    QByteArray data;
    try {
        data = ReadRegularFile(fileName);
    } catch (const EFileTooLarge &e) {
        throw TooLargeError(e.Message());
    } catch (const Exception &e) {
        throw Error(e.Message());
    }
    return parse(data, options);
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
