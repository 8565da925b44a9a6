/*
 * Finds compiled-in resources by bare name, unpacks the compressed ones and turns their bytes into
 * text and lines. The first lookup walks the resource tree once to build the name index;
 * ReadResource goes through it and inflates what ends in ".z". DecodeResourceText picks the
 * encoding from the leading bytes, and the two split functions differ in what ends a line. A
 * missing resource or a damaged stream throws.
 */
#include "framework/resourceloader.h"

#include "framework/codepage.h"
#include "framework/exception.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <zlib.h>

#include <cstring>

#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ResourceIndex
{
    QHash<QString, QString> paths; // lower-cased name -> ":/..." path
};

const ResourceIndex &resourceIndex()
{
    static ResourceIndex index;
    static std::once_flag once;
    // One thread fills the index while others wait; afterwards it is only read.
    std::call_once(once, [] {
        QDirIterator it(u":/"_s, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(u":/qt-project.org"_s) || path.startsWith(u":/qpdf"_s))
                continue;
            const QFileInfo info(path);
            QString name = info.fileName();
            // "KER.txt.z" loses ".z", then its last extension, and is filed as "ker". The folder
            // is not part of the key, so of two files with one bare name the later visited wins.
            if (name.endsWith(u".z"_s))
                name.chop(2);
            const qsizetype dot = name.lastIndexOf(u'.');
            // A dot in first place does not start an extension, so such a name is not cut down to
            // nothing.
            if (dot > 0)
                name.truncate(dot);
            index.paths.insert(name.toLower(), path);
        }
    });
    return index;
}

} // namespace

bool ResourceExists(const QString &name)
{
    return resourceIndex().paths.contains(name.toLower());
}

QByteArray ReadResource(const QString &name)
{
    const QString path = resourceIndex().paths.value(name.toLower());
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw Exception(u"Az erőforrás nem található: %1"_s.arg(name));
    const QByteArray data = file.readAll();
    return path.endsWith(u".z"_s) ? InflateZlib(data) : data;
}

namespace {

// Runs the zlib stream through inflate and hands each piece of the output to sink; throws when
// the stream is damaged or its output grows past maxSize.
template<class Sink>
void inflateStream(const QByteArray &data, qsizetype maxSize, Sink &&sink)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw Exception(u"A tömörített adat nem bontható ki."_s);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    qsizetype total = 0;
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc == Z_OK || rc == Z_STREAM_END) {
            const qsizetype piece = qsizetype(sizeof buffer - stream.avail_out);
            // Counted before the piece is passed on, so sink gets no bytes past maxSize.
            total += piece;
            if (total <= maxSize)
                sink(buffer, piece);
        }
        if (total > maxSize) {
            inflateEnd(&stream);
            throw Exception(u"A tömörített adat túl nagy."_s);
        }
        // Input used up with room left in the buffer means a stream cut short. With the buffer
        // full, more output may still be pending, so the loop goes round again.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            rc = Z_DATA_ERROR; // the stream ended before its end mark
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        throw Exception(u"A tömörített adat sérült."_s);
}

} // namespace

QByteArray InflateZlib(const QByteArray &data, qsizetype maxSize)
{
    // The stream is inflated twice: once to learn its size, keeping nothing, then into one block
    // of that size. A stream that swells past the bound (a damaged or hostile file's) is refused
    // without a growing buffer, and one within it is never copied to a larger block.
    qsizetype size = 0;
    inflateStream(data, maxSize, [&size](const char *, qsizetype piece) { size += piece; });
    if (size == 0)
        return {};
    // An output of 40000 bytes comes as pieces of 16384, 16384 and 7232, copied to offsets 0,
    // 16384 and 32768. The second run repeats the first on the same input, so the pieces fill the
    // uninitialized block exactly.
    QByteArray out(size, Qt::Uninitialized);
    qsizetype at = 0;
    inflateStream(data, maxSize, [&](const char *piece, qsizetype length) {
        std::memcpy(out.data() + at, piece, size_t(length));
        at += length;
    });
    return out;
}

QString DecodeResourceText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // After the two-byte mark each pair of bytes is one UTF-16 unit: 8 bytes give 3 units, and the
    // division drops an odd last byte.
    if (bytes.startsWith("\xFF\xFE"))
        return QString(reinterpret_cast<const QChar *>(bytes.constData() + 2),
                       (bytes.size() - 2) / 2);
    return FromCP1250(bytes);
}

QString ReadResourceText(const QString &name)
{
    return DecodeResourceText(ReadResource(name));
}

QStringList SplitResourceLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\n')
            continue;
        qsizetype end = i;
        // The test against start keeps the look back within this line. A CR that does not stand
        // before the LF stays in the text.
        if (end > start && text.at(end - 1) == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = i + 1;
    }
    // Text after the last line end is a line of its own, but a closing line end adds no empty one.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one end; without the skip it would add an empty line. A lone CR also
        // ends a line here, unlike in SplitResourceLines.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}
