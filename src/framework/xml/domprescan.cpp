#include "framework/xml/dom.h"
#include "framework/xml/domlimits.h"

#include "framework/xml/dom_p.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// The scan of a file's bytes before the parser reads them: the encoding it may be read in, and the
// elements, attributes and markup text counted against the bounds, so that a file past them is
// refused before libxml2 builds any of it.

namespace xml {

using detail::isBlankUnit, detail::refuse;

namespace {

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

// How the parser will read the data, told as it tells it (the first four bytes, then the
// declaration), or a ParseError for an encoding the scan cannot read.
ScanUnits scanUnitsOf(const QByteArray &data, const ParseOptions &options)
{
    const auto refuseEncoding = [&options](const QByteArray &name) {
        refuse({ParseFault::Encoding, 0, 0, 0, 0, QString::fromLatin1(name)}, options);
    };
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

// The elements and attributes the scan has met so far in the whole file; past either bound the
// file is refused before the parser builds anything of it. The comments, processing instructions
// and CDATA sections count with the elements: each is a node of the tree as well, and an empty
// one adds nothing to the text's bound.
struct ScanTotals
{
    const ParseOptions &options;
    // The caller's bounds. Where the runs of text between markup are bounded (a store's, whose
    // texts are nodes of its tree too), they are counted apart.
    qsizetype nodeBound = ParseLimits::Unbounded;
    qsizetype attributeBound = ParseLimits::Unbounded;
    qsizetype textRunBound = ParseLimits::Unbounded;
    // What the names of the elements (each start tag's) and of the attributes add up to, in bytes:
    // the parser takes each distinct name into its dictionary, so a file of long distinct names
    // costs seconds and hundreds of megabytes before any other bound is reached.
    qsizetype nameBound = ParseLimits::Unbounded;
    // The parser's dictionary of names stops growing its table at some thousands of slots: past
    // that, each further distinct name is looked up through longer and longer chains, so that a
    // store of a million distinct names kept the parser busy for a minute. The names (their bytes
    // in the file) are kept as views of the data while it is scanned.
    qsizetype distinctNameBound = ParseLimits::Unbounded;
    std::unordered_set<std::string_view> names{};
    qsizetype elementAttributeBound = ParseLimits::Unbounded;
    // The markup text's bound in bytes over three (see MarkupText).
    qsizetype markupBound = ParseLimits::Unbounded;
    qsizetype nodes = 0;
    qsizetype nameBytes = 0;
    qsizetype otherNodes = 0;
    qsizetype attributes = 0;
    qsizetype textRuns = 0;
    bool markupSeen = false;

    explicit ScanTotals(const ParseOptions &parseOptions)
        : options(parseOptions)
        , nodeBound(parseOptions.limits.nodes)
        , attributeBound(parseOptions.limits.attributes)
        , textRunBound(parseOptions.limits.textRuns)
        , nameBound(parseOptions.limits.nameBytes)
        , distinctNameBound(parseOptions.limits.distinctNames)
        , elementAttributeBound(parseOptions.limits.elementAttributes)
    {
        // A file that may hold its own comment counts that comment apart from the text, up to a
        // whole text's bound, and may go past the bound by the comment's allowance.
        const ParseLimits &limits = parseOptions.limits;
        if (limits.text == ParseLimits::Unbounded)
            return;
        markupBound = limits.text;
        if (parseOptions.fileInfo)
            markupBound = limits.text > (ParseLimits::Unbounded - limits.fileInfoAllowance) / 2
                              ? ParseLimits::Unbounded
                              : 2 * limits.text + limits.fileInfoAllowance;
    }

    [[noreturn]] void refuseAt(ParseFault fault, qsizetype bound, qsizetype count) const
    {
        refuse({fault, 0, 0, bound, count, {}}, options);
    }

    // Called at each '<' the scan stops at, with whether text stands between it and the markup
    // before: that text is a node of its own (white space among them, which the tree holds while
    // it is read).
    void Markup(bool afterText)
    {
        if (afterText && markupSeen && ++textRuns > textRunBound)
            refuseAt(ParseFault::TextRuns, textRunBound, textRuns);
        markupSeen = true;
    }

    void Element()
    {
        if (++nodes > nodeBound)
            refuseAt(otherNodes == 0 ? ParseFault::Elements : ParseFault::Nodes, nodeBound, nodes);
    }
    // A name of bytes bytes at name in the data.
    void Name(const char *name, qsizetype bytes)
    {
        if ((nameBytes += bytes) > nameBound)
            refuseAt(ParseFault::NameBytes, nameBound, nameBytes);
        if (distinctNameBound == ParseLimits::Unbounded)
            return;
        const std::string_view view(name, size_t(bytes));
        if (names.insert(view).second && qsizetype(names.size()) > distinctNameBound)
            refuseAt(ParseFault::DistinctNames, distinctNameBound, qsizetype(names.size()));
    }
    // Whether the text between two markups counts as a run: white space between elements does
    // not where the runs are bounded (a store's), as the read drops it before it builds a node.
    bool IsRun(const char *text, qsizetype length) const
    {
        if (length <= 0)
            return false;
        if (textRunBound == ParseLimits::Unbounded)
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
    // Bytes of comments, processing instructions, CDATA sections and attribute values: libxml2
    // reads each whole before the parse counts its text (a processing instruction's is not text
    // at all: the program writes one of its own, the preview's). No character takes more than three
    // bytes a unit, so past three times the whole text's bound with the file-information comment's
    // the file is refused before the parser holds any of it, however the bytes are shared out.
    qsizetype markupBytes = 0;
    void MarkupText(qsizetype bytes)
    {
        markupBytes += bytes;
        if (markupBytes / 3 > markupBound)
            refuseAt(ParseFault::Text, options.limits.text, markupBytes / 3);
    }
    void Attribute(qsizetype &ofElement)
    {
        if (++ofElement > elementAttributeBound)
            refuse({ParseFault::ElementAttributes, 0, 0, elementAttributeBound, ofElement, {}},
                   options);
        if (++attributes > attributeBound)
            refuseAt(ParseFault::Attributes, attributeBound, attributes);
    }
};

// Where a name in a tag ends: at a blank, at the tag's end or at an equals sign.
bool isTagNameEnd(char16_t c)
{
    return isBlankUnit(c) || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'';
}

// The scan of checkAttributeCounts over single bytes, which is what nearly every file is: the
// bytes between the signs that matter are skipped with memchr, not looked at one by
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
    // The index just past the first occurrence of the terminator from i, or units. Found through
    // its first sign with memchr, which reads only as far as the sign: memmem may read (and a
    // checked build's memmem does read) the whole rest of the data at every call, which made a file
    // of many comments cost the square of its size there.
    auto skipPast = [&](qsizetype i, std::string_view terminator) {
        const auto length = qsizetype(terminator.size());
        while (units - i >= length) {
            const void *found = std::memchr(data + i, terminator.front(), size_t(units - i));
            if (!found)
                break;
            const qsizetype at = static_cast<const char *>(found) - data;
            if (units - at < length)
                break;
            if (std::memcmp(data + at, terminator.data(), size_t(length)) == 0)
                return at + length;
            i = at + 1;
        }
        return units;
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
            totals.Name(data + i + 1, name - i - 1);
        }
        qsizetype attributes = 0;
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
                totals.Name(name, nameEnd - name);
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

// libxml2 checks each new attribute of an element against all before it: a hostile element with
// many thousands would keep the parser busy for minutes. One linear pass over the start tags
// refuses a file past the caller's bounds (ParseLimits) before the parser sees it.
// The data is read in units of its encoding's width (UTF-16 or a byte), in which every ASCII
// character stands for itself; a file in any other encoding is refused.
} // namespace

namespace detail {

void checkAttributeCounts(const QByteArray &data, const ParseOptions &options)
{
    const ScanUnits scan = scanUnitsOf(data, options);
    const qsizetype start = scan.start;
    const int width = scan.width;
    // The elements, other nodes and attributes are bounded in every file the caller bounds,
    // stores too (by their own bounds): their count, not the text, is what a tree costs.
    ScanTotals totals(options);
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
    const bool blankRunsCount = totals.textRunBound == ParseLimits::Unbounded;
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
        qsizetype attributes = 0;
        char16_t quote = 0;
        // The bytes of the name being read (the element's, then each attribute's), and whether
        // the element's is still being read.
        qsizetype name = 0;
        qsizetype nameStart = i + 1; // the unit the name being read begins at
        const auto nameAt = [&](qsizetype unit) { return data.constData() + start + unit * width; };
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
                if (name == 0)
                    nameStart = i;
                name += width;
                continue;
            }
            if (inElementName) {
                totals.Name(nameAt(nameStart), name);
                inElementName = false;
                name = 0;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
                name = 0;
            } else if (c == u'=') {
                totals.Attribute(attributes);
                totals.Name(nameAt(nameStart), std::exchange(name, 0));
            } else if (c == u'>') {
                ++i;
                break;
            }
        }
    }
}

} // namespace detail

} // namespace xml
