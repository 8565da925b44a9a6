#include "framework/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Converts with iconv; a character that cannot be converted becomes `replacement`.
QByteArray convert(const char *to, const char *from, const QByteArray &input, int unitSize,
                   const QByteArray &replacement, bool *lossless = nullptr)
{
    if (lossless)
        *lossless = true;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return QByteArray();
    QByteArray out;
    out.reserve(input.size() * 2 + 16);
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = size_t(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, qsizetype(sizeof buffer - outLeft));
        if (rc == size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: skip one input unit and mark the loss.
            if (lossless)
                *lossless = false;
            out.append(replacement);
            const size_t skip = std::min<size_t>(size_t(unitSize), inLeft);
            in += skip;
            inLeft -= skip;
        }
    }
    char *outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, qsizetype(sizeof buffer - outLeft));
    iconv_close(cd);
    return out;
}

QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

QByteArray ToCP1250(const QString &text)
{
    // Surrogate pairs are one character for the code page: iconv sees UTF-16 and skips by unit, so
    // a pair gives two '?'; the platform gives one. Fold pairs first, where the text holds one.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isHighSurrogate(); }))
        return convert("WINDOWS-1250", "UTF-16LE", utf16le(text), 2, "?");
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            folded += QChar(0xFFFD);
            ++i;
        } else {
            folded += text.at(i);
        }
    }
    return convert("WINDOWS-1250", "UTF-16LE", utf16le(folded), 2, "?");
}

QString FromCP1250(const QByteArray &bytes)
{
    const QByteArray utf16 =
        convert("UTF-16LE", "WINDOWS-1250", bytes, 1, QByteArray("\xFD\xFF", 2));
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

QByteArray CP1250ToUtf8(const QByteArray &bytes)
{
    // Each byte's character in UTF-8 (at most three bytes: the code page holds only characters
    // of the BMP), its length in the last entry.
    using Encoded = std::array<char, 4>;
    static const std::array<Encoded, 256> table = [] {
        std::array<Encoded, 256> made{};
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray utf8 = FromCP1250(QByteArray(1, char(byte))).toUtf8();
            Q_ASSERT(utf8.size() >= 1 && utf8.size() <= 3);
            std::copy(utf8.begin(), utf8.end(), made[byte].begin());
            made[byte][3] = char(utf8.size());
        }
        return made;
    }();
    // Most of a store is ASCII, which stays as it is: eight bytes at a time are looked at and
    // copied at once when none of them has its high bit set.
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    const auto asciiWord = [](const char *at) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        return (word & HighBits) == 0;
    };
    const char *const begin = bytes.constData();
    const qsizetype length = bytes.size();
    qsizetype size = length;
    for (qsizetype i = 0; i < length;) {
        if (i + 8 <= length && asciiWord(begin + i)) {
            i += 8;
            continue;
        }
        size += table[quint8(begin[i])][3] - 1;
        ++i;
    }
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    for (qsizetype i = 0; i < length;) {
        if (i + 8 <= length && asciiWord(begin + i)) {
            std::memcpy(to, begin + i, 8);
            to += 8;
            i += 8;
            continue;
        }
        const Encoded &encoded = table[quint8(begin[i++])];
        for (int k = 0; k < encoded[3]; ++k)
            *to++ = encoded[k];
    }
    return out;
}

bool FitsCP1250(const QString &text)
{
    bool lossless = true;
    convert("WINDOWS-1250", "UTF-16LE", utf16le(text), 2, "?", &lossless);
    return lossless;
}
