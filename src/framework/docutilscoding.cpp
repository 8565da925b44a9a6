/*
 * Converts text to base64 or a hexadecimal digest by way of bytes in a chosen encoding, and base64
 * back to text. Both decoding functions pass through decodeBase64 first, so damaged input ends as
 * an empty string before any inflating or character decoding. Failures of compression or hashing
 * throw Exception instead. No state is kept between calls.
 */
#include "framework/docutils.h"

#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <openssl/evp.h>
#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

// Text helpers --------------------------------------------------------------------------------

namespace {

// Strict decoding: damaged base64 is refused, not read leniently into other bytes.
bool decodeBase64(const QString &s, QByteArray &bytes)
{
    auto result =
        QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    // The output is written only on success; a refused text leaves the caller's array as it was.
    bytes = std::move(result.decoded);
    return true;
}

} // namespace

QString Base64EncodeString(const QString &s, bool utf8)
{
    return QString::fromLatin1((utf8 ? s.toUtf8() : ToCP1250(s)).toBase64());
}

QString Base64DecodeString(const QString &s, bool utf8)
{
    // An empty result is ambiguous: empty input decodes successfully to empty text as well.
    QByteArray bytes;
    if (!decodeBase64(s, bytes))
        return QString();
    return utf8 ? QString::fromUtf8(bytes) : FromCP1250(bytes);
}

QString CompressToBase64(const QString &s)
{
    const QByteArray plain = ToCP1250(s);
    // The worst-case packed size, so compress2 cannot run out of room. It reads size as the
    // buffer's capacity and overwrites it with the length used.
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                  reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw Exception(u"A szöveg nem tömöríthető."_s);
    // Cuts off the unused, uninitialized tail, which would otherwise be encoded too.
    packed.resize(qsizetype(size));
    return QString::fromLatin1(packed.toBase64());
}

QString DecompressFromBase64(const QString &s, qsizetype maxSize)
{
    QByteArray packed;
    if (!decodeBase64(s, packed))
        return QString();
    try {
        // An Exception from inflating, bounded by maxSize, becomes the empty result here.
        return FromCP1250(InflateZlib(packed, maxSize));
    } catch (const Exception &) {
        return QString();
    }
}

QString SHA1HexOfString(const QString &s)
{
    // The digest is taken of the text in UTF-16LE, which is how a QString holds it on a
    // little-endian machine: the whole text is hashed in one call, with no copy.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const QByteArrayView bytes(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
#else
    QByteArray bytes;
    bytes.reserve(s.size() * 2);
    for (const QChar c : s) {
        // Low byte first, whatever the machine's order: U+0151 gives 51 01.
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
#endif
    // Sized for the largest digest; length then receives 20 for SHA-1, hence 40 digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), size_t(bytes.size()), digest, &length, EVP_sha1(), nullptr) != 1)
        throw Exception(u"Az SHA-1 kivonat nem számítható ki."_s);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
}
