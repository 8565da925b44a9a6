/*
 * Carries XML text to enciphered store bytes and back, and computes digests and base64. On the way
 * out, characters missing from code page 1250 become references, the text is converted to that
 * code page, cut into 16-byte blocks, enciphered and written to a file; on the way in, the bytes
 * are deciphered, unframed, turned into UTF-8 and parsed. Both directions meet in one AES helper
 * that takes whole blocks only, so the framing on one side and its removal on the other must
 * change together. Cipher and digest failures are thrown as Exception.
 */
#include "framework/cipher.h"

#include "framework/codepage.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/xmlreading.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int BlockSize = 16;

Exception invalidFileFormat()
{
    return Exception(u"Invalid file format"_s);
}

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

// AES-128 over whole blocks without OpenSSL's padding: the file format frames its last block
// itself.
QByteArray aes(const EVP_CIPHER *cipher, bool encrypt, QByteArrayView iv, QByteArrayView data)
{
    Q_ASSERT(data.size() % BlockSize == 0);
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    // One spare block, since OpenSSL may ask for that much room beyond the input; the resize at
    // the end cuts the result to what was really written.
    QByteArray out(data.size() + BlockSize, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    // ECB takes no IV, so an empty view is handed on as null.
    const auto *ivBytes =
        iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    // Padding is switched off after the init, which sets the context up. Left on, enciphering
    // would append a block of its own and deciphering would look for padding that the format does
    // not have.
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, CipherKey.data(), ivBytes,
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                         reinterpret_cast<const unsigned char *>(data.constData()),
                         int(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char *>(out.data()) + written,
                           &last) != 1)
        throw Exception(u"A titkosítás nem sikerült."_s);
    out.resize(written + last);
    return out;
}

// The characters that code page 1250 holds, as one membership set over the BMP.
const std::bitset<0x10000> &cp1250Characters()
{
    static const std::bitset<0x10000> set = [] {
        std::bitset<0x10000> s;
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        // A byte without a character decodes to U+FFFD; it is left out, or U+FFFD itself would
        // count as fitting.
        for (const QChar c : FromCP1250(all)) {
            if (c != QChar(QChar::ReplacementCharacter))
                s.set(c.unicode());
        }
        return s;
    }();
    return set;
}

// Decimal form, by whole code point: U+1F600 gives "&#128512;".
QString characterReference(char32_t codePoint)
{
    return u"&#"_s + QString::number(quint32(codePoint)) + u';';
}

QString hexOfStream(QIODevice &stream, QCryptographicHash::Algorithm algorithm)
{
    stream.seek(0);
    QCryptographicHash hash(algorithm);
    hash.addData(&stream);
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace

QByteArray EncryptBytes(const QByteArray &plain)
{
    // The millisecond timer alone repeats between two saves in a row; the IV must not.
    QByteArray seed(BlockSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(seed.data()), BlockSize) != 1)
        throw Exception(u"A titkosítás nem sikerült."_s);
    // The result serves both as the IV and as the first stored block. Deciphering takes that block
    // as it stands and never undoes this step.
    const QByteArray ivBlock = aes(EVP_aes_128_ecb(), true, {}, seed);

    // The last block is added even when nothing remains. 20 bytes give one whole block, then 4
    // bytes, 11 zeros and the count 4; 32 bytes give two whole blocks, then 15 zeros and the count
    // 0.
    const qsizetype whole = plain.size() - plain.size() % BlockSize;
    QByteArray body = plain.left(whole);
    QByteArray lastBlock = plain.mid(whole);
    const char count = char(lastBlock.size());
    lastBlock.resize(BlockSize - 1, '\0');
    lastBlock += count;
    body += lastBlock;
    return ivBlock + aes(EVP_aes_128_cbc(), true, ivBlock, body);
}

QByteArray DecryptBytes(const QByteArray &enciphered)
{
    // The least there can be is the IV block and the last block, which is what empty plaintext
    // gives.
    if (enciphered.size() < 2 * BlockSize)
        throw invalidFileFormat();
    // Bytes after the last whole block are not part of the data.
    const qsizetype whole = enciphered.size() - enciphered.size() % BlockSize;
    QByteArray plain = aes(EVP_aes_128_cbc(), false, QByteArrayView(enciphered).first(BlockSize),
                           QByteArrayView(enciphered).sliced(BlockSize, whole - BlockSize));
    // Read as unsigned, so that a byte from 0x80 up becomes a large count and is refused below
    // instead of passing as negative.
    const int count = quint8(plain.at(plain.size() - 1));
    if (count >= BlockSize)
        throw invalidFileFormat();
    // Takes off the fill and the count byte: with a count of 4, 12 of the last 16 bytes go.
    plain.chop(BlockSize - count);
    return plain;
}

namespace {

Exception digestFailed()
{
    return Exception(u"Az ellenőrzőösszeg nem számítható ki."_s);
}

} // namespace

QByteArray Sha1Of(QByteArrayView bytes)
{
    Sha1Stream digest;
    digest.add(bytes);
    return digest.result();
}

Sha1Stream::Sha1Stream()
    : FContext(EVP_MD_CTX_new())
{
    // The destructor does not run when a constructor throws, so the context is freed here; freeing
    // null does nothing.
    if (!FContext || EVP_DigestInit_ex(FContext, EVP_sha1(), nullptr) != 1) {
        EVP_MD_CTX_free(FContext);
        throw digestFailed();
    }
}

Sha1Stream::~Sha1Stream()
{
    EVP_MD_CTX_free(FContext);
}

void Sha1Stream::add(QByteArrayView bytes)
{
    if (EVP_DigestUpdate(FContext, bytes.data(), size_t(bytes.size())) != 1)
        throw digestFailed();
}

QByteArray Sha1Stream::result()
{
    // Sized for the longest digest OpenSSL has, then cut to the length it reports, 20 bytes for
    // SHA-1.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(FContext, reinterpret_cast<unsigned char *>(digest.data()), &length) !=
        1)
        throw digestFailed();
    digest.resize(length);
    return digest;
}

QByteArray EncryptString(const QString &s)
{
    // Escaping has to come first: the conversion turns whatever the code page lacks into "?", and
    // the character would be lost.
    return EncryptBytes(ToCP1250(EscapeNonCP1250InXML(s)));
}

void EncryptStringToFile(const QString &s, const QString &fileName)
{
    // The bytes are complete before the write begins, so a failure in enciphering leaves an
    // existing file as it was.
    WriteFileAtomically(fileName, EncryptString(s));
}

QByteArray DecryptFileToBytes(const QString &fileName)
{
    return DecryptBytes(ReadRegularFile(fileName));
}

void DecryptFileToStream(const QString &fileName, QIODevice &stream)
{
    // Deciphered in full before the stream is touched: a file that cannot be deciphered leaves the
    // stream's content alone.
    const QByteArray plain = DecryptFileToBytes(fileName);
    stream.seek(0);
    if (stream.write(plain) != plain.size())
        throw Exception(u"A visszafejtett adat nem írható."_s);
    // Whatever the stream held beyond the new content is not part of it.
    if (auto *buffer = qobject_cast<QBuffer *>(&stream)) {
        buffer->buffer().truncate(plain.size());
    } else if (auto *file = qobject_cast<QFileDevice *>(&stream)) {
        if (!file->resize(plain.size()))
            throw Exception(u"A visszafejtett adat nem írható."_s);
    }
    stream.seek(0);
}

std::unique_ptr<xml::Document> DecryptXMLFile(const QString &fileName)
{
    // An enciphered store is held to its file size, not to a document's bounds.
    QByteArray text = CP1250ToUtf8(DecryptFileToBytes(fileName));
    // The text is UTF-8 by now whatever its declaration says, so this belongs between the
    // conversion and the parse.
    xml::Document::declareUtf8(text);
    return xml::Document::parse(text, StoreReadOptions());
}

// Walks the text once, tracking whether it stands in content, in a tag or in a quoted value. Only
// content and values get references; names and other markup cannot hold them and are copied.
QString EscapeNonCP1250InXML(const QString &xml)
{
    const std::bitset<0x10000> &fits = cp1250Characters();
    // Appends the character at i as it is or as a reference; gives the number of UTF-16 units used.
    auto appendContent = [&](QString &out, qsizetype i) -> qsizetype {
        const QChar c = xml.at(i);
        // A pair lies beyond the BMP and so never fits; both halves become one reference, and the
        // 2 makes the caller step over the low half.
        if (c.isHighSurrogate() && i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate()) {
            out += characterReference(QChar::surrogateToUcs4(c, xml.at(i + 1)));
            return 2;
        }
        // A lone surrogate has no reference either; the conversion makes it a '?'.
        if (fits.test(c.unicode()) || c.isSurrogate())
            out += c;
        else
            out += characterReference(c.unicode());
        return 1;
    };

    // Quoted values need their own state because a ">" inside one does not end the tag, as in <a
    // t="x>y">.
    enum class Context { Content, Tag, AttributeValue };
    Context context = Context::Content;
    QChar quote;
    QString out;
    out.reserve(xml.size());
    qsizetype i = 0;
    while (i < xml.size()) {
        const QChar c = xml.at(i);
        const QStringView rest = QStringView(xml).mid(i);
        if (context == Context::Content && c == u'<') {
            // Comments, processing instructions and declarations go through as they are.
            QStringView end;
            // The order matters: "<!" also begins comments and CDATA sections, and tested earlier
            // it would end them at their first ">".
            if (rest.startsWith(u"<!--"))
                end = u"-->";
            else if (rest.startsWith(u"<?"))
                end = u"?>";
            else if (rest.startsWith(u"<![CDATA["))
                end = u"]]>";
            else if (rest.startsWith(u"<!"))
                end = u">";
            if (end.isEmpty()) {
                context = Context::Tag;
                out += c;
                ++i;
                continue;
            }
            const qsizetype found = xml.indexOf(end, i + 2);
            // Without an end mark, the rest of the text is taken as markup and copied unchanged.
            const qsizetype stop = found < 0 ? xml.size() : found + end.size();
            const QStringView markup = QStringView(xml).mid(i, stop - i);
            if (end == u"]]>" && found >= 0 &&
                !std::all_of(markup.begin(), markup.end(),
                             [&](QChar m) { return fits.test(m.unicode()); })) {
                // A CDATA section cannot hold a reference: it becomes escaped text, which reads
                // back as the same single text value.
                for (qsizetype k = i + 9; k < found;) {
                    // These three were plain characters inside the section and would act as markup
                    // outside it: <![CDATA[a<ñ]]> becomes a&lt;&#241;.
                    const QChar m = xml.at(k);
                    if (m == u'&' || m == u'<' || m == u'>') {
                        out += m == u'&' ? u"&amp;"_s : m == u'<' ? u"&lt;"_s : u"&gt;"_s;
                        ++k;
                    } else {
                        k += appendContent(out, k);
                    }
                }
            } else {
                out += markup;
            }
            i = stop;
            continue;
        }
        if (context == Context::Tag) {
            if (c == u'"' || c == u'\'') {
                // Remembered because only the same quote closes the value; the other kind inside
                // it is ordinary text.
                quote = c;
                context = Context::AttributeValue;
            } else if (c == u'>') {
                context = Context::Content;
            }
            out += c;
            ++i;
            continue;
        }
        if (context == Context::AttributeValue && c == quote) {
            context = Context::Tag;
            out += c;
            ++i;
            continue;
        }
        // "&" fits the code page, so references already in the text pass through unchanged.
        i += appendContent(out, i);
    }
    return out;
}

QString MD5HexOfStream(QIODevice &stream)
{
    return hexOfStream(stream, QCryptographicHash::Md5);
}

QString MD5HexOfFile(const QString &fileName)
{
    QFile file;
    OpenRegularFile(file, fileName);
    return MD5HexOfStream(file);
}

QString SHA1HexOfStream(QIODevice &stream)
{
    return hexOfStream(stream, QCryptographicHash::Sha1);
}

QString Base64Encode(const QString &s)
{
    return Base64EncodeString(s, false);
}

QString Base64Decode(const QString &s)
{
    return Base64DecodeString(s, false);
}
