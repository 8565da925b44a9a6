#pragma once

#include "framework/xml/dom.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <array>
#include <memory>

// The enciphered stores (settings, client base), digests and base64.
//
// An enciphered file is AES-128 in CBC mode with the program's fixed key: first the IV block
// (random bytes enciphered once, stored as they are), then every whole 16-byte block of the
// plaintext, then a last block with the 0 to 15 remaining bytes, zero-filled, and their count in
// its 16th byte. So it is 32 + 16 * (n / 16) bytes long for n plaintext bytes.

// The program's own key of its enciphered stores. Changing it makes every existing settings and
// client-base file unreadable.
inline constexpr std::array<unsigned char, 16> CipherKey = {
    0x51, 0x75, 0x69, 0x6E, 0x74, 0x61, 0x72, 0x6F, 0x9C, 0x2E, 0x47, 0xB1, 0x05, 0xD8, 0x6A, 0xF3};

// Throws Exception("Invalid file format") for data too short, or whose last block is damaged.
QByteArray EncryptBytes(const QByteArray &plain);
QByteArray DecryptBytes(const QByteArray &enciphered);

// The bytes of an enciphered file of XML text in code page 1250 (see EncryptStringToFile).
QByteArray EncryptString(const QString &s);
// Enciphers XML text in code page 1250 into a new file (an existing one is replaced only once
// the new one is complete). Characters the code page lacks are kept as character references.
void EncryptStringToFile(const QString &s, const QString &fileName);
// The deciphered bytes (code page 1250 text). The stream is rewound before and after.
QByteArray DecryptFileToBytes(const QString &fileName);
void DecryptFileToStream(const QString &fileName, QIODevice &stream);
// Deciphers a file written by EncryptStringToFile and parses it as code page 1250 XML, whatever
// encoding its declaration names.
std::unique_ptr<xml::Document> DecryptXMLFile(const QString &fileName);

// Writes every character of element and attribute content that code page 1250 lacks as a
// numeric character reference ("&#241;"), one per code point, and splits CDATA sections around
// such characters. Markup, comments and processing instructions are left as they are.
QString EscapeNonCP1250InXML(const QString &xml);

// The SHA-1 of the bytes (20 bytes), as QCryptographicHash gives it, through OpenSSL, which uses
// the processor's own SHA instructions where it has them (a store's stamp at every read and save).
QByteArray Sha1Of(QByteArrayView bytes);
// The same, of bytes handed over a piece at a time.
class Sha1Stream
{
public:
    Sha1Stream();
    ~Sha1Stream();
    Sha1Stream(const Sha1Stream &) = delete;
    Sha1Stream &operator=(const Sha1Stream &) = delete;
    void add(QByteArrayView bytes);
    QByteArray result(); // once, after the last add

private:
    struct evp_md_ctx_st *FContext; // Owned.
};

// Upper-case hexadecimal digests. The stream versions read the whole stream from its start.
QString MD5HexOfStream(QIODevice &stream);
QString MD5HexOfFile(const QString &fileName);
QString SHA1HexOfStream(QIODevice &stream);

// Standard base64 of the text's bytes in code page 1250, and back; damaged base64 gives "".
QString Base64Encode(const QString &s);
QString Base64Decode(const QString &s);
