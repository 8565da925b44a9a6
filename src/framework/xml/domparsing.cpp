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

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::S, detail::initLibxml, detail::linkChild, detail::unlinkChild, detail::utf16Length;

namespace {

void ignoreGenericError(void *, const char *, ...) {}

constexpr int MaxAttributesPerElement = 256;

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

// How the attribute scan reads the data: in units of one byte or of two (UTF-16, the ASCII byte
// of each unit at lowByte), from start on.
struct ScanUnits
{
    qsizetype start = 0;
    int width = 1;
    int lowByte = 0;
};

// The encoding named by the XML declaration at the head of the data (read in the scan's units),
// upper-cased; empty without a declaration or without an encoding in it. The declaration is read
// up to its end however long it is, and its encoding is found wherever it stands in it, even
// with no blank before it, as the parser would still switch to it.
QByteArray declaredEncoding(const QByteArray &data, const ScanUnits &scan)
{
    const qsizetype units = (data.size() - scan.start) / scan.width;
    auto at = [&](qsizetype i) {
        return data[scan.start + i * scan.width + (scan.width == 2 ? scan.lowByte : 0)];
    };
    auto high = [&](qsizetype i) {
        return scan.width == 2 ? data[scan.start + i * 2 + 1 - scan.lowByte] : '\0';
    };
    QByteArray declaration;
    if (units < 6)
        return {};
    for (qsizetype i = 0; i < units; ++i) {
        if (high(i) != '\0')
            break;
        declaration += at(i);
        if (declaration.endsWith('>'))
            break; // no value of a declaration holds one
    }
    if (declaration.size() < 6 || !declaration.startsWith("<?xml") ||
        !QChar::isSpace(uchar(declaration.at(5))))
        return {};
    static const QRegularExpression encoding(uR"re(encoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re"_s);
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(declaration));
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
    return name.toLatin1().toUpper();
}

// The encodings that the scan below reads exactly: in each, every ASCII character stands for
// itself and no byte of another character is an ASCII one. The registry's files and ours are
// UTF-8, ISO-8859-2, Windows-1250 or UTF-16; any other encoding (EBCDIC, UCS-4, UTF-7, the
// Japanese ones...) is refused before the parser would decode what the scan cannot read.
bool isAsciiCompatible(const QByteArray &name)
{
    static const QRegularExpression singleByte(
        uR"(^(UTF-?8|US-ASCII|ASCII|ISO-8859-([1-9]|1[0-6])|ISO-LATIN-[1-6]|LATIN[1-6]|)"
        uR"(WINDOWS-125[0-8]|CP125[0-8])$)"_s);
    return singleByte.match(QString::fromLatin1(name)).hasMatch();
}

[[noreturn]] void refuseEncoding(const QByteArray &name)
{
    throw ParseError(
        u"Hibás XML fájl: a program nem olvas %1 kódolású fájlt."_s.arg(QString::fromLatin1(name)),
        0, 0);
}

// How the parser will read the data, told as it tells it (the first four bytes, then the
// declaration), or a ParseError for an encoding the scan cannot read.
ScanUnits scanUnitsOf(const QByteArray &data)
{
    const auto startsWith = [&data](const char *bytes, qsizetype length) {
        return data.startsWith(QByteArrayView(bytes, length));
    };
    ScanUnits scan;
    bool utf16 = false;
    bool littleEndian = true;
    if (startsWith("\0\0\0<", 4) || startsWith("<\0\0\0", 4) || startsWith("\0\0<\0", 4) ||
        startsWith("\0<\0\0", 4))
        refuseEncoding("UCS-4");
    if (startsWith("\x4C\x6F\xA7\x94", 4))
        refuseEncoding("EBCDIC");
    if (startsWith("\xFF\xFE", 2) || startsWith("<\0?\0", 4)) {
        utf16 = true;
        scan = {startsWith("\xFF\xFE", 2) ? 2 : 0, 2, 0};
    } else if (startsWith("\xFE\xFF", 2) || startsWith("\0<\0?", 4)) {
        utf16 = true;
        littleEndian = false;
        scan = {startsWith("\xFE\xFF", 2) ? 2 : 0, 2, 1};
    } else if (startsWith("\xEF\xBB\xBF", 3)) {
        scan.start = 3;
    }
    const QByteArray declared = declaredEncoding(data, scan);
    if (declared.isEmpty())
        return scan;
    if (utf16) {
        // The parser stays with the encoding it has found only for a name that says the same.
        if (declared != "UTF-16" && declared != "UTF16" &&
            declared != (littleEndian ? "UTF-16LE" : "UTF-16BE"))
            refuseEncoding(declared);
    } else if (!isAsciiCompatible(declared) && declared != "UTF-16" && declared != "UTF16") {
        // A UTF-16 declaration over bytes the parser reads as UTF-8 is an error it reads on from.
        refuseEncoding(declared);
    }
    return scan;
}

[[noreturn]] void refuseAttributeCount()
{
    throw ParseError(
        u"Hibás XML fájl: egy elemnek több mint %1 attribútuma van."_s.arg(MaxAttributesPerElement),
        0, 0);
}

[[noreturn]] void refuseTooLarge(const QString &what)
{
    throw TooLargeError(u"A fájl túl nagy: "_s + what);
}

// The elements and attributes the scan has met so far in the whole file; past either bound the
// file is refused before the parser builds anything of it. The comments, processing instructions
// and CDATA sections count with the elements: each is a node of the tree as well, and an empty
// one adds nothing to the text's bound.
struct ScanTotals
{
    // A document's bounds, or a store's (see MaxStoreNodes).
    bool textBounded = true;
    qsizetype nodeBound = MaxDocumentElements;
    qsizetype attributeBound = MaxDocumentAttributes;
    // A document's texts are bounded by their length; a store's runs of text between markup are
    // nodes of its tree too, counted apart (MaxStoreTextRuns).
    qsizetype textRunBound = std::numeric_limits<qsizetype>::max();
    // What the names of the elements (each start tag's) and of the attributes add up to, in bytes:
    // the parser takes each distinct name into its dictionary, so a file of long distinct names
    // costs seconds and hundreds of megabytes before any other bound is reached.
    qsizetype nameBound = MaxDocumentNameBytes;
    qsizetype nodes = 0;
    qsizetype nameBytes = 0;
    qsizetype otherNodes = 0;
    qsizetype attributes = 0;
    qsizetype textRuns = 0;
    bool markupSeen = false;

    // Called at each '<' the scan stops at, with whether text stands between it and the markup
    // before: that text is a node of its own (white space among them, which the tree holds while
    // it is read).
    void Markup(bool afterText)
    {
        if (afterText && markupSeen && ++textRuns > textRunBound)
            refuseTooLarge(u"több mint %1 szövegrészt tartalmaz a jelölések között."_s.arg(
                GroupedNumber(textRunBound)));
        markupSeen = true;
    }

    void Element()
    {
        if (++nodes > nodeBound)
            refuseNodes();
    }
    void Name(qsizetype bytes)
    {
        if ((nameBytes += bytes) > nameBound)
            refuseTooLarge(u"elemeinek és attribútumainak nevei együtt több mint %1 bájtot tesznek "
                           u"ki."_s.arg(GroupedNumber(nameBound)));
    }
    // Whether the text between two markups counts as a run: white space between elements does
    // not where the runs are bounded (a store's), as the read drops it before it builds a node.
    bool IsRun(const char *text, qsizetype length) const
    {
        if (length <= 0)
            return false;
        if (textRunBound == std::numeric_limits<qsizetype>::max())
            return true;
        for (qsizetype k = 0; k < length; ++k)
            if (text[k] != ' ' && text[k] != '\t' && text[k] != '\r' && text[k] != '\n')
                return true;
        return false;
    }
    void OtherNode()
    {
        ++otherNodes;
        Element();
    }
    [[noreturn]] void refuseNodes() const
    {
        const QString bound = GroupedNumber(nodeBound);
        if (otherNodes == 0)
            refuseTooLarge(u"több mint %1 elemet tartalmaz."_s.arg(bound));
        refuseTooLarge(
            u"több mint %1 elemet, megjegyzést és feldolgozási utasítást tartalmaz."_s.arg(bound));
    }
    // Bytes of comments, processing instructions, CDATA sections and attribute values: libxml2
    // reads each whole before the parse counts its text (a processing instruction's is not text
    // at all: the program writes one of its own, the preview's). No character takes more than three
    // bytes a unit, so past three times the whole text's bound with the file-information comment's
    // the file is refused before the parser holds any of it, however the bytes are shared out.
    qsizetype markupBytes = 0;
    void MarkupText(qsizetype bytes)
    {
        markupBytes += bytes;
        if (textBounded && markupBytes / 3 > 2 * MaxDocumentTextLength + SavedTextAllowance)
            refuseTooLarge(u"szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(
                GroupedNumber(MaxDocumentTextLength)));
        if (!textBounded && markupBytes / 3 > MaxStoreTextLength)
            refuseTooLarge(u"szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(
                GroupedNumber(MaxStoreTextLength)));
    }
    void Attribute(int &ofElement)
    {
        if (++ofElement > MaxAttributesPerElement)
            refuseAttributeCount();
        if (++attributes > attributeBound)
            refuseTooLarge(
                u"több mint %1 attribútumot tartalmaz."_s.arg(GroupedNumber(attributeBound)));
    }
};

bool isBlankUnit(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where a name in a tag ends: at a blank, at the tag's end or at an equals sign.
bool isTagNameEnd(char16_t c)
{
    return isBlankUnit(c) || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'';
}

// The scan of checkAttributeCounts over single bytes, which is what nearly every file is: the
// bytes between the signs that matter are skipped with memchr and memmem, not looked at one by
// one. Each sign's next position is kept until the scan passes it, so no stretch of the data is
// searched twice for the same sign, whatever the markup.
void checkAttributeCountsInBytes(const char *data, qsizetype units, ScanTotals &totals)
{
    struct NextOf
    {
        const char *data;
        qsizetype units;
        char sign;
        qsizetype at = -1;
        // The position of the first sign from i on, or units.
        qsizetype From(qsizetype i)
        {
            if (at < i) {
                const void *found = std::memchr(data + i, sign, size_t(units - i));
                at = found ? static_cast<const char *>(found) - data : units;
            }
            return at;
        }
    };
    NextOf open{data, units, '<'}, close{data, units, '>'}, doubleQuote{data, units, '"'},
        singleQuote{data, units, '\''};
    // The index just past the first occurrence of the terminator from i, or units.
    auto skipPast = [&](qsizetype i, std::string_view terminator) {
        const void *found =
            memmem(data + i, size_t(units - i), terminator.data(), terminator.size());
        return found ? static_cast<const char *>(found) - data + qsizetype(terminator.size())
                     : units;
    };
    qsizetype i = 0;
    for (;;) {
        const qsizetype markupEnd = i;
        if ((i = open.From(i)) >= units)
            break;
        totals.Markup(totals.IsRun(data + markupEnd, i - markupEnd));
        const char next = i + 1 < units ? data[i + 1] : '\0';
        if (next == '!') {
            if (i + 3 < units && data[i + 2] == '-' && data[i + 3] == '-') {
                totals.OtherNode();
                const qsizetype start = i;
                i = skipPast(i + 4, "-->");
                totals.MarkupText(i - start);
            } else if (i + 2 < units && data[i + 2] == '[') {
                totals.OtherNode();
                const qsizetype start = i;
                i = skipPast(i + 3, "]]>");
                totals.MarkupText(i - start);
            } else {
                i = skipPast(i + 2, ">");
            }
            continue;
        }
        if (next == '?') {
            if (i > 0) // the XML declaration is no node
                totals.OtherNode();
            const qsizetype start = i;
            i = skipPast(i + 2, "?>");
            totals.MarkupText(i - start);
            continue;
        }
        // A start or end tag: its attributes are its equals signs outside quoted values, each
        // name the bytes before its sign up to a blank.
        if (next != '/') {
            totals.Element();
            qsizetype name = i + 1;
            while (name < units && !isTagNameEnd(data[name]))
                ++name;
            totals.Name(name - i - 1);
        }
        int attributes = 0;
        for (i += 1; i < units;) {
            const qsizetype end = close.From(i);
            const qsizetype quote = std::min(doubleQuote.From(i), singleQuote.From(i));
            const qsizetype stop = std::min(end, quote);
            for (const char *equals = data + i; (equals = static_cast<const char *>(std::memchr(
                                                     equals, '=', size_t(data + stop - equals))));
                 ++equals) {
                totals.Attribute(attributes);
                const char *name = equals;
                while (name > data + i && isBlankUnit(name[-1]))
                    --name;
                const char *nameEnd = name;
                while (name > data + i && !isTagNameEnd(name[-1]))
                    --name;
                totals.Name(nameEnd - name);
            }
            if (stop == units) {
                i = units;
            } else if (stop == end) {
                i = end + 1;
                break;
            } else {
                const qsizetype closing =
                    (data[quote] == '"' ? doubleQuote : singleQuote).From(quote + 1);
                totals.MarkupText(closing - quote);
                i = closing == units ? units : closing + 1;
            }
        }
    }
}

// No element of our files carries more than a few attributes, while libxml2 checks each new one
// against all before it: a hostile element with many thousands would keep the parser busy for
// minutes. One linear pass over the start tags refuses such a file before the parser sees it.
// The data is read in units of its encoding's width (UTF-16 or a byte), in which every ASCII
// character stands for itself; a file in any other encoding is refused.
void checkAttributeCounts(const QByteArray &data, bool bounded)
{
    const ScanUnits scan = scanUnitsOf(data);
    const qsizetype start = scan.start;
    const int width = scan.width;
    ScanTotals totals;
    // The elements, other nodes and attributes are bounded in every file, stores too (by their
    // own bounds): their count, not the text, is what a tree costs.
    totals.textBounded = bounded;
    if (!bounded) {
        totals.nodeBound = MaxStoreNodes;
        totals.attributeBound = MaxStoreAttributes;
        totals.textRunBound = MaxStoreTextRuns;
        totals.nameBound = MaxStoreFileBytes;
    }
    if (width == 1) {
        checkAttributeCountsInBytes(data.constData() + start, data.size() - start, totals);
        return;
    }
    const int lowByte = scan.lowByte;
    const qsizetype units = (data.size() - start) / width;
    auto at = [&](qsizetype i) -> char16_t {
        const qsizetype b = start + i * width;
        if (width == 1)
            return char16_t(static_cast<unsigned char>(data[b]));
        return char16_t(static_cast<unsigned char>(data[b + lowByte]) |
                        static_cast<unsigned char>(data[b + 1 - lowByte]) << 8);
    };
    // The index just past the first occurrence of the ASCII terminator from i, or units.
    auto skipPast = [&](qsizetype i, const char *terminator) {
        const qsizetype length = qsizetype(std::strlen(terminator));
        for (; i + length <= units; ++i) {
            qsizetype k = 0;
            while (k < length && at(i + k) == char16_t(terminator[k]))
                ++k;
            if (k == length)
                return i + length;
        }
        return units;
    };
    qsizetype i = 0;
    bool afterText = false;
    const bool blankRunsCount = totals.textRunBound == std::numeric_limits<qsizetype>::max();
    while (i < units) {
        if (at(i) != u'<') {
            afterText = afterText || blankRunsCount || !isBlankUnit(at(i));
            ++i;
            continue;
        }
        totals.Markup(std::exchange(afterText, false));
        const char16_t next = i + 1 < units ? at(i + 1) : 0;
        if (next == u'!') {
            if (i + 3 < units && at(i + 2) == u'-' && at(i + 3) == u'-') {
                totals.OtherNode();
                const qsizetype start = i;
                i = skipPast(i + 4, "-->");
                totals.MarkupText(i - start);
            } else if (i + 2 < units && at(i + 2) == u'[') {
                totals.OtherNode();
                const qsizetype start = i;
                i = skipPast(i + 3, "]]>");
                totals.MarkupText(i - start);
            } else {
                i = skipPast(i + 2, ">");
            }
            continue;
        }
        if (next == u'?') {
            if (i > 0) // the XML declaration is no node
                totals.OtherNode();
            const qsizetype start = i;
            i = skipPast(i + 2, "?>");
            totals.MarkupText(i - start);
            continue;
        }
        // A start or end tag: its attributes are its equals signs outside quoted values.
        if (next != u'/')
            totals.Element();
        int attributes = 0;
        char16_t quote = 0;
        // The bytes of the name being read (the element's, then each attribute's), and whether
        // the element's is still being read.
        qsizetype name = 0;
        bool inElementName = next != u'/';
        for (i += 1; i < units; ++i) {
            const char16_t c = at(i);
            if (quote) {
                totals.MarkupText(1);
                if (c == quote)
                    quote = 0;
                continue;
            }
            if (!isTagNameEnd(c)) {
                if (isBlankUnit(at(i - 1)))
                    name = 0; // a name begins after blanks
                name += width;
                continue;
            }
            if (inElementName) {
                totals.Name(name);
                inElementName = false;
                name = 0;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
                name = 0;
            } else if (c == u'=') {
                totals.Attribute(attributes);
                totals.Name(std::exchange(name, 0));
            } else if (c == u'>') {
                ++i;
                break;
            }
        }
    }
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
