/*
 * Checks the enciphered file format and the text conversions around it. Plain bytes go through
 * encryption and back, and the blocks are also taken apart with OpenSSL directly, so an error made
 * alike in both directions would still show. The file tests add the CP1250 step: characters
 * outside that code page travel as numeric references and come back as characters when the XML is
 * parsed. The last test covers the digests, whole and in pieces, and Base64 over code page bytes.
 */
#include "framework/cipher.h"

#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/xmlreading.h"

#include "support/errors.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>

namespace {
namespace framework_cipher_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// One AES-128 block deciphered with the program's key, independently of the cipher unit.
QByteArray decipherBlock(const QByteArray &block)
{
    // ECB on a single block gives the bare AES result, without chaining, so the tests can do the
    // XOR with the previous block themselves.
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    QByteArray out(32, '\0');
    int written = 0;
    EVP_DecryptInit_ex(context, EVP_aes_128_ecb(), nullptr, CipherKey.data(), nullptr);
    // With padding on, OpenSSL would hold the only block back for a final call that is not made
    // here, and nothing would be written.
    EVP_CIPHER_CTX_set_padding(context, 0);
    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                      reinterpret_cast<const unsigned char *>(block.constData()), 16);
    EVP_CIPHER_CTX_free(context);
    return out.left(written);
}

// Undoes the chaining step of CBC for one block; both arguments need at least 16 bytes.
QByteArray xorBlocks(const QByteArray &a, const QByteArray &b)
{
    QByteArray out(16, '\0');
    for (int i = 0; i < 16; ++i)
        out[i] = char(a[i] ^ b[i]);
    return out;
}

} // namespace

TEST(Cipher, LengthsAndRoundTrip)
{
    struct Case
    {
        int plainBytes;
        int fileBytes;
    };
    // The size is a 16-byte IV block plus the data filled up to the next multiple of 16, with at
    // least one byte added. So 15 bytes give 16 + 16 = 32, while 16 bytes need a further block: 16
    // + 32 = 48.
    const Case cases[] = {{0, 32}, {1, 32}, {15, 32}, {16, 48}, {17, 48}, {100, 128}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plainBytes);
        QByteArray plain(c.plainBytes, '\0');
        for (int i = 0; i < c.plainBytes; ++i)
            plain[i] = char(i * 7 + 1);
        const QByteArray enciphered = EncryptBytes(plain);
        EXPECT_EQ(enciphered.size(), c.fileBytes);
        EXPECT_EQ(DecryptBytes(enciphered), plain);
    }
}

TEST(Cipher, FramingOfTheBlocks)
{
    const QByteArray plain = "0123456789abcdefXYZW";
    const QByteArray file = EncryptBytes(plain);
    ASSERT_EQ(file.size(), 48);
    const QByteArray iv = file.mid(0, 16), c1 = file.mid(16, 16), c2 = file.mid(32, 16);
    EXPECT_EQ(xorBlocks(decipherBlock(c1), iv), plain.left(16));
    // The 20 bytes leave 4 for the last block: the data, then zeros, then a count byte. The count
    // is that of the data bytes, 4, not of the 12 bytes added.
    EXPECT_EQ(xorBlocks(decipherBlock(c2), c1), QByteArray("XYZW") + QByteArray(11, '\0') + '\x04');

    const QByteArray again = EncryptBytes(plain);
    EXPECT_NE(again.left(16), iv); // a fresh IV block every time
    EXPECT_NE(again, file);
    EXPECT_EQ(DecryptBytes(again), DecryptBytes(file));
}

TEST(Cipher, DamagedDataIsRefused)
{
    const QByteArray file = EncryptBytes("abc");
    // The shortest whole file is 32 bytes, the IV and one block; these sizes all fall below it.
    for (int size : {0, 16, 31}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(errorOf([&] { DecryptBytes(file.left(size)); }), u"Invalid file format"_s);
    }
    // Flipping the top bit of the chaining block's last byte flips the count byte to 0x83.
    QByteArray damaged = file;
    // In CBC a bit changed in the IV changes the same bit of the first plain block and nothing
    // else, so the data bytes stay intact. The count goes from 3 to 131, more than the 15 data
    // bytes a last block can hold.
    damaged[15] = char(damaged[15] ^ 0x80);
    EXPECT_EQ(errorOf([&] { DecryptBytes(damaged); }), u"Invalid file format"_s);

    EXPECT_EQ(DecryptBytes(file + "xyz"), QByteArray("abc")); // bytes after the last block
}

TEST(Cipher, FilesKeepCharactersTheCodePageLacks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"ugyfelek.dat"_s);
    const QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Ügyfelek><Ügyfél Név=\"Muñoz\">Søren Őrs 😀</Ügyfél></Ügyfelek>"_s;
    EncryptStringToFile(xml, fileName);

    const QByteArray bytes = DecryptFileToBytes(fileName);
    // In CP1250 ñ, ø and the emoji have no byte and are written as decimal references, while Ő has
    // one, D5, and stays a single byte.
    EXPECT_TRUE(bytes.contains("Mu&#241;oz"));
    EXPECT_TRUE(bytes.contains("S&#248;ren \xD5rs &#128512;"));

    const auto doc = DecryptXMLFile(fileName);
    const xml::Node client = doc->documentElement().firstChild();
    EXPECT_EQ(client.attributeValue(u"Név"_s), u"Muñoz"_s);
    EXPECT_EQ(client.text(), u"Søren Őrs 😀"_s);

    EncryptStringToFile(u"<a/>"_s, fileName); // replaces the old file
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    DecryptFileToStream(fileName, buffer);
    // The stream is left at its start, so the caller can read it without seeking.
    EXPECT_EQ(buffer.pos(), 0);
    EXPECT_EQ(buffer.readAll(), QByteArray("<a/>"));

    EXPECT_THROW(DecryptFileToBytes(dir.filePath(u"nincs.dat"_s)), Exception);
}

TEST(Cipher, DecipheringReplacesLongerContentOfTheStream)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"client.dat"_s);
    EncryptStringToFile(u"<a/>"_s, fileName);
    const QByteArray stale(100, 'x');

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(stale);
    // The stream stands at 100 after the write. The new content must start at 0 and the rest must
    // be cut off, or 96 stale bytes would follow the 4 new ones.
    DecryptFileToStream(fileName, buffer);
    EXPECT_EQ(buffer.size(), 4);
    EXPECT_EQ(buffer.readAll(), QByteArray("<a/>"));

    QFile file(dir.filePath(u"plain.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(stale);
    DecryptFileToStream(fileName, file);
    EXPECT_EQ(file.size(), 4);
    EXPECT_EQ(file.readAll(), QByteArray("<a/>"));
}

TEST(Cipher, EscapesOnlyContent)
{
    struct Case
    {
        QString xml;
        QString escaped;
        bool sameTree; // the escaped text reads back as the same tree
    };
    const Case cases[] = {
        {u"<a b='ñ' c=\"ø\">ñ<ő/></a>"_s, u"<a b='&#241;' c=\"&#248;\">&#241;<ő/></a>"_s, true},
        {u"<a>Árvíztűrő € „x” 😀</a>"_s, u"<a>Árvíztűrő € „x” &#128512;</a>"_s, true},
        {u"<a><![CDATA[<b>]]></a>"_s, u"<a><![CDATA[<b>]]></a>"_s, true},
        // Comments and processing instructions have no references; they keep their text.
        {u"<a><!-- ñ --><?pi ñ?>x</a>"_s, u"<a><!-- ñ --><?pi ñ?>x</a>"_s, false},
        // A CDATA section with such a character becomes escaped text of the same value.
        {u"<a><![CDATA[<ñ>&]]></a>"_s, u"<a>&lt;&#241;&gt;&amp;</a>"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml.toStdString());
        const QString escaped = EscapeNonCP1250InXML(c.xml);
        EXPECT_EQ(escaped, c.escaped);
        const auto original = xml::Document::parse(c.xml, DocumentReadOptions());
        // Passing through CP1250 bytes does what storing in a file does: a character left
        // unescaped that the code page lacks would be lost here.
        const auto reread =
            xml::Document::parse(FromCP1250(ToCP1250(escaped)), DocumentReadOptions());
        if (c.sameTree) {
            EXPECT_EQ(reread->documentElement().xml(), original->documentElement().xml());
        }
    }
    // The section has become plain text, so the serialised trees differ; what must survive is the
    // text value.
    const auto cdata = xml::Document::parse(
        FromCP1250(ToCP1250(EscapeNonCP1250InXML(u"<a><![CDATA[<ñ>&]]></a>"_s))),
        DocumentReadOptions());
    EXPECT_EQ(cdata->documentElement().text(), u"<ñ>&"_s);
}

TEST(Digests, HexOfStreamsAndFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile empty(dir.filePath(u"ures"_s));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(MD5HexOfFile(empty.fileName()), u"D41D8CD98F00B204E9800998ECF8427E"_s);
    EXPECT_THROW(MD5HexOfFile(dir.filePath(u"nincs"_s)), Exception);

    QByteArray abc("abc");
    QBuffer buffer(&abc);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(3); // the digests read from the start whatever the position
    EXPECT_EQ(MD5HexOfStream(buffer), u"900150983CD24FB0D6963F7D28E17F72"_s);
    EXPECT_EQ(SHA1HexOfStream(buffer), u"A9993E364706816ABA3E25717850C26C9CD0D89D"_s);
    // A store's stamp: the same SHA-1, from an empty file to one of many blocks.
    for (const QByteArray &bytes :
         {QByteArray(), abc, QByteArray("0123456789abcdef").repeated(65537) + "x"}) {
        EXPECT_EQ(Sha1Of(bytes), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        // Pieces of 4097 bytes do not line up with the 64-byte blocks of SHA-1, so partial blocks
        // are carried from one call to the next. For empty input nothing is added, and the result
        // must still be the digest of no bytes.
        Sha1Stream pieces;
        for (qsizetype at = 0; at < bytes.size(); at += 4097)
            pieces.add(
                QByteArrayView(bytes).sliced(at, std::min<qsizetype>(4097, bytes.size() - at)));
        EXPECT_EQ(pieces.result(), Sha1Of(bytes));
    }

    // Base64 is taken over the CP1250 bytes, one for each letter here, not over UTF-8.
    EXPECT_EQ(QByteArray::fromBase64(Base64Encode(u"őű"_s).toLatin1()), QByteArray("\xF5\xFB"));
    EXPECT_EQ(Base64Decode(Base64Encode(u"Tűzoltó"_s)), u"Tűzoltó"_s);
}

} // namespace framework_cipher_test
} // namespace
