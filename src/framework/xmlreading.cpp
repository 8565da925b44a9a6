#include "framework/xmlreading.h"

#include "framework/docutils.h"
#include "framework/resourceloader.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/domlimits.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <algorithm>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether a comment outside the root element (UTF-8) has the file-information comment's shape:
// the marker at both ends.
bool hasFileInfoShape(std::string_view text)
{
    const QByteArray marker = FileInfoMarker().toLatin1();
    const std::string_view mark(marker.constData(), std::size_t(marker.size()));
    return text.size() >= 2 * mark.size() && text.starts_with(mark) && text.ends_with(mark);
}

// Whether the data ends with the file-information comment as a save of the program writes it: the
// bytes of the document in UTF-8, a line break and the comment, whose payload names the SHA-1 of
// those bytes read as text. A comment of that shape that anyone else wrote or changed, or one after
// a document changed since, is not the program's.
bool endsWithOwnFileInfo(const QByteArray &data)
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
    if (!hasFileInfoShape(std::string_view(comment.data(), size_t(comment.size()))))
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

// Whether the last top-level comment of the document is the file-information one that a save of
// the program wrote after this tree: its digest is of the tree written out without it, in UTF-8,
// its declaration naming the file's encoding or (a request's) UTF-8.
bool treeHasOwnFileInfo(xml::Document &document)
{
    xml::Node top = document.documentNode();
    xml::Node comment;
    for (xml::Node node = top.lastChild(); node && !comment; node = node.previousSibling())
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

class ProgramFileInfo : public xml::FileInfoRecogniser
{
public:
    bool isShaped(std::string_view comment) const override { return hasFileInfoShape(comment); }
    bool vouchesForBytes(const QByteArray &data) const override
    {
        return endsWithOwnFileInfo(data);
    }
    bool vouchesForTree(xml::Document &document) const override
    {
        return treeHasOwnFileInfo(document);
    }
};

// What "A fájl túl nagy: " is followed by for a bound of the read; empty for other faults.
QString tooLargeReason(const xml::ParseReport &report)
{
    const QString bound = GroupedNumber(report.bound);
    switch (report.fault) {
    case xml::ParseFault::Text:
        return u"szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(bound);
    case xml::ParseFault::Elements:
        return u"több mint %1 elemet tartalmaz."_s.arg(bound);
    case xml::ParseFault::Nodes:
        return u"több mint %1 elemet, megjegyzést és feldolgozási utasítást tartalmaz."_s.arg(
            bound);
    case xml::ParseFault::Attributes:
        return u"több mint %1 attribútumot tartalmaz."_s.arg(bound);
    case xml::ParseFault::NameBytes:
        return u"elemeinek és attribútumainak nevei együtt több mint %1 bájtot tesznek ki."_s.arg(
            bound);
    case xml::ParseFault::DistinctNames:
        return u"elemeinek és attribútumainak több mint %1 különböző neve van."_s.arg(bound);
    case xml::ParseFault::TextRuns:
        return u"több mint %1 szövegrészt tartalmaz a jelölések között."_s.arg(bound);
    default:
        return {};
    }
}

} // namespace

xml::ParseLimits DocumentParseLimits()
{
    xml::ParseLimits limits;
    limits.text = MaxDocumentTextLength;
    limits.fileInfoAllowance = SavedTextAllowance;
    limits.nodes = MaxDocumentElements;
    limits.attributes = MaxDocumentAttributes;
    limits.nameBytes = MaxDocumentNameBytes;
    limits.distinctNames = MaxDistinctNames;
    limits.elementAttributes = MaxElementAttributes;
    limits.depth = MaxDocumentDepth;
    return limits;
}

xml::ParseLimits StoreParseLimits()
{
    // Every bound holds a store too, by the store's own figures, and so does the nesting's.
    xml::ParseLimits limits;
    limits.text = MaxStoreTextLength;
    limits.nodes = MaxStoreNodes;
    limits.attributes = MaxStoreAttributes;
    limits.nameBytes = MaxStoreFileBytes;
    limits.distinctNames = MaxDistinctNames;
    limits.textRuns = MaxStoreTextRuns;
    limits.elementAttributes = MaxElementAttributes;
    limits.depth = MaxDocumentDepth;
    return limits;
}

const xml::FileInfoRecogniser &FileInfoComment()
{
    static const ProgramFileInfo recogniser;
    return recogniser;
}

QString ParseFaultMessage(const xml::ParseReport &report)
{
    using xml::ParseFault;
    switch (report.fault) {
    case ParseFault::Unstarted:
        return u"Az XML elemző nem indítható."_s;
    case ParseFault::Encoding:
        return u"Hibás XML fájl: a program nem olvas %1 kódolású fájlt."_s.arg(report.reason);
    case ParseFault::ElementAttributes:
        return u"Hibás XML fájl: egy elemnek több mint %1 attribútuma van."_s.arg(report.bound);
    case ParseFault::Malformed:
    case ParseFault::DocumentType:
    case ParseFault::TooDeep: {
        const QString reason =
            report.fault == ParseFault::DocumentType
                ? u"a fájl dokumentumtípus-deklarációt (DTD) tartalmaz"_s
            : report.fault == ParseFault::TooDeep
                ? u"az elemek több mint %1 szint mélyen vannak egymásba ágyazva"_s.arg(report.bound)
                : report.reason;
        return u"Hibás XML fájl (%1. sor, %2. oszlop): %3"_s.arg(report.line)
            .arg(report.column)
            .arg(reason);
    }
    default:
        break;
    }
    const QString reason = tooLargeReason(report);
    return reason.isEmpty() ? u"Hibás XML fájl."_s : u"A fájl túl nagy: "_s + reason;
}

const xml::ParseOptions &DocumentReadOptions(bool preserveWhiteSpace)
{
    static const auto make = [](bool keepBlanks) {
        xml::ParseOptions options;
        options.preserveWhiteSpace = keepBlanks;
        options.limits = DocumentParseLimits();
        options.fileInfo = &FileInfoComment();
        options.describe = ParseFaultMessage;
        return options;
    };
    static const xml::ParseOptions dropping = make(false);
    static const xml::ParseOptions keeping = make(true);
    return preserveWhiteSpace ? keeping : dropping;
}

const xml::ParseOptions &StoreReadOptions()
{
    static const xml::ParseOptions options = [] {
        xml::ParseOptions made;
        made.limits = StoreParseLimits();
        made.describe = ParseFaultMessage;
        return made;
    }();
    return options;
}

std::unique_ptr<xml::Document> LoadXmlFile(const QString &fileName,
                                           const xml::ParseOptions &options)
{
    QByteArray data;
    try {
        data = ReadRegularFile(fileName);
    } catch (const EFileTooLarge &e) {
        throw xml::TooLargeError(e.Message());
    } catch (const Exception &e) {
        throw xml::Error(e.Message());
    }
    return xml::Document::parse(data, options);
}
