/*
 * Reads flat JSON objects of strings into an ordered namespace list and into a map from path hash
 * to prefix, and computes the 32-bit hash that keys the map. Both loaders go through
 * readStringMembers, which lets QJsonDocument check the text and then scans it again, so that
 * members come out in document order with duplicates kept. A lookup hashes the UTF-16 bytes of a
 * path and asks the map. The loaders assign their member after the whole input has been read, so a
 * load that throws leaves the earlier content in place.
 */
#include "framework/xsdnamespacecollections.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSysInfo>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

quint32 rot(quint32 x, int k)
{
    // k must stay within 1 to 31: with 0 the right shift would be by 32, which is undefined for a
    // 32-bit value.
    return (x << k) | (x >> (32 - k));
}

// Stirs a full 12-byte block into the state, relying on unsigned wrap-around. The rotation counts
// and the order of the steps are part of the hash's value: change one and the keys stored in the
// maps no longer match.
void mix(quint32 &a, quint32 &b, quint32 &c)
{
    a -= c, a ^= rot(c, 4), c += b;
    b -= a, b ^= rot(a, 6), a += c;
    c -= b, c ^= rot(b, 8), b += a;
    a -= c, a ^= rot(c, 16), c += b;
    b -= a, b ^= rot(a, 19), a += c;
    c -= b, c ^= rot(b, 4), b += a;
}

void finalMix(quint32 &a, quint32 &b, quint32 &c)
{
    c ^= b, c -= rot(b, 14);
    a ^= c, a -= rot(c, 11);
    b ^= a, b -= rot(a, 25);
    c ^= b, c -= rot(b, 16);
    a ^= c, a -= rot(c, 4);
    b ^= a, b -= rot(a, 14);
    c ^= b, c -= rot(b, 24);
}

// Takes up to four bytes, the lowest first, and leaves the missing ones zero: the bytes 61 00 62
// with 3 available give 0x00620061.
quint32 littleWord(const uchar *k, size_t available)
{
    quint32 word = 0;
    for (size_t i = 0; i < 4 && i < available; ++i)
        word |= quint32(k[i]) << (8 * i);
    return word;
}

// hashlittle, byte by byte (the same value on every platform and alignment).
quint32 pathHashOfBytes(const uchar *k, size_t length)
{
    // A path of three characters has 6 bytes, so the state starts at DEADBEEF + 24 = DEADBF07.
    quint32 a = 0xDEADBEEFu + quint32(4 * length);
    quint32 b = a;
    quint32 c = a;
    // Strictly greater, so that a last block of exactly 12 bytes is left for finalMix: 24 bytes
    // take one round here and one below.
    while (length > 12) {
        a += littleWord(k, 4);
        b += littleWord(k + 4, 4);
        c += littleWord(k + 8, 4);
        mix(a, b, c);
        length -= 12;
        k += 12;
    }
    // Reached with no bytes left only for an empty path, since the loop stops at 1 to 12 bytes;
    // the result is then DEADBEEF.
    if (length == 0)
        return c;
    a += littleWord(k, length);
    // Without these tests length - 4 and length - 8 could wrap around to huge values and
    // littleWord would read past the end.
    b += length > 4 ? littleWord(k + 4, length - 4) : 0;
    c += length > 8 ? littleWord(k + 8, length - 8) : 0;
    finalMix(a, b, c);
    return c;
}

[[noreturn]] void damaged(const QString &sourceName, const QString &detail)
{
    throw Exception(u"Hibás névtér-adatok (%1): %2"_s.arg(sourceName, detail));
}

// Reads the members of a flat JSON object whose values are strings, in document order (QJsonObject
// sorts its members by name, and the namespace list needs the declaration order). The text has
// been checked by QJsonDocument, so the scanner only has to follow well-formed JSON.
class MemberScanner
{
public:
    MemberScanner(const QString &text, const QString &sourceName)
        : FText(text)
        , FSourceName(sourceName)
    {}

    QList<std::pair<QString, QString>> Members()
    {
        QList<std::pair<QString, QString>> members;
        expect(u'{');
        if (peek() == u'}')
            return members;
        for (;;) {
            QString name = readString();
            expect(u':');
            // Tested before readString so that the message can name the member; expect would
            // report bad JSON only.
            if (peek() != u'"')
                damaged(FSourceName, u"a(z) „%1” értéke nem szöveg"_s.arg(name));
            QString value = readString();
            members.append({std::move(name), std::move(value)});
            const QChar next = take();
            if (next == u'}')
                return members;
            if (next != u',')
                damaged(FSourceName, u"hibás JSON"_s);
        }
    }

private:
    void skipBlanks()
    {
        while (FPos < FText.size() && (FText[FPos] == u' ' || FText[FPos] == u'\t' ||
                                       FText[FPos] == u'\n' || FText[FPos] == u'\r'))
            ++FPos;
    }
    // Gives a null character at the end of the text, which matches none of the characters it is
    // compared with; take turns that case into an exception.
    QChar peek()
    {
        skipBlanks();
        return FPos < FText.size() ? FText[FPos] : QChar();
    }
    QChar take()
    {
        const QChar c = peek();
        if (FPos >= FText.size())
            damaged(FSourceName, u"váratlan vége"_s);
        ++FPos;
        return c;
    }
    void expect(QChar c)
    {
        if (take() != c)
            damaged(FSourceName, u"hibás JSON"_s);
    }
    QString readString()
    {
        expect(u'"');
        QString result;
        for (;;) {
            // The characters of a string are read directly, not through take, which would swallow
            // the blanks inside it.
            if (FPos >= FText.size())
                damaged(FSourceName, u"váratlan vége"_s);
            const QChar c = FText[FPos++];
            if (c == u'"')
                return result;
            if (c != u'\\') {
                result += c;
                continue;
            }
            if (FPos >= FText.size())
                damaged(FSourceName, u"váratlan vége"_s);
            const QChar e = FText[FPos++];
            switch (e.unicode()) {
            case 'b':
                result += u'\b';
                break;
            case 'f':
                result += u'\f';
                break;
            case 'n':
                result += u'\n';
                break;
            case 'r':
                result += u'\r';
                break;
            case 't':
                result += u'\t';
                break;
            case 'u': {
                bool ok = false;
                // At the end of the text mid returns fewer than four digits, which may still
                // parse, hence the length test beside ok.
                const ushort code = FText.mid(FPos, 4).toUShort(&ok, 16);
                if (!ok || FPos + 4 > FText.size())
                    damaged(FSourceName, u"hibás JSON"_s);
                result += QChar(code); // a surrogate pair arrives as two escapes
                FPos += 4;
                break;
            }
            default: // " \ /
                result += e;
            }
        }
    }

    // Held by reference: the text must outlive the scanner, as the local in readStringMembers
    // does.
    const QString &FText;
    QString FSourceName;
    qsizetype FPos = 0;
};

QList<std::pair<QString, QString>> readStringMembers(const QByteArray &json,
                                                     const QString &sourceName)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        damaged(sourceName, error.errorString());
    if (!document.isObject())
        damaged(sourceName, u"nem JSON objektum"_s);
    QString text = QString::fromUtf8(json);
    // A byte order mark left in front would fail the scanner's first expect, which wants the
    // opening brace.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return MemberScanner(text, sourceName).Members();
}

// The member name of a path-prefix map: up to eight hexadecimal digits, read as a 32-bit value.
bool parseHash(const QString &name, qint32 &hash)
{
    // Eight digits of four bits fill the 32 bits exactly, so the shift below never drops a digit.
    // "1F" gives 1, then 1 * 16 + 15 = 31.
    if (name.isEmpty() || name.size() > 8)
        return false;
    quint32 value = 0;
    for (QChar c : name) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : c >= u'A' && c <= u'F'         ? c.unicode() - 'A' + 10
                          : c >= u'a' && c <= u'f'         ? c.unicode() - 'a' + 10
                                                           : -1;
        if (digit < 0)
            return false;
        value = value << 4 | quint32(digit);
    }
    hash = qint32(value);
    return true;
}

} // namespace

qint32 XSDPathHash(const QString &path)
{
    const size_t length = size_t(path.size()) * 2;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        return qint32(pathHashOfBytes(reinterpret_cast<const uchar *>(path.utf16()), length));
    } else {
        // On a big-endian machine the low byte of each character is put first by hand, so that the
        // hash is the same as on a little-endian one.
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        for (qsizetype i = 0; i < path.size(); ++i) {
            bytes[2 * i] = char(path[i].unicode() & 0xFF);
            bytes[2 * i + 1] = char(path[i].unicode() >> 8);
        }
        return qint32(pathHashOfBytes(reinterpret_cast<const uchar *>(bytes.constData()), length));
    }
}

void TXSDNamespacesList::LoadFromZResource(const QString &resourceName)
{
    LoadFromJson(ReadResource(resourceName), resourceName);
}

void TXSDNamespacesList::LoadFromJson(const QByteArray &json, const QString &sourceName)
{
    FItems = readStringMembers(json, sourceName);
}

TXSDPathPrefixes::TXSDPathPrefixes(const QString &resourceName)
{
    LoadFromJson(ReadResource(resourceName), resourceName);
}

void TXSDPathPrefixes::LoadFromJson(const QByteArray &json, const QString &sourceName)
{
    const QList<std::pair<QString, QString>> members = readStringMembers(json, sourceName);
    QHash<qint32, QString> map;
    map.reserve(members.size());
    for (const auto &[name, prefix] : members) {
        qint32 hash = 0;
        if (!parseHash(name, hash))
            damaged(sourceName, u"hibás útvonal-kivonat: %1"_s.arg(name));
        // Tested on the parsed value, because names that differ as text can be one hash, such as
        // "1f" and "001F".
        if (!map.contains(hash))
            map.insert(hash, prefix);
    }
    FHashToPrefixDictionary = std::move(map);
}

// The map holds no paths, so an unknown path whose hash equals a stored one gets that one's
// prefix.
QString TXSDPathPrefixes::PrefixOf(const QString &path) const
{
    return PrefixOfHash(XSDPathHash(path));
}
