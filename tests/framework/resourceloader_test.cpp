#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {
namespace framework_resourceloader_test {

using namespace Qt::Literals::StringLiterals;

TEST(ResourceLoader, FindsByNameWithoutRegardToCase)
{
    const QString text = ReadResourceText(u"CountryCodesAll"_s);
    EXPECT_TRUE(text.startsWith(u"AD\tAndorra"_s)); // the byte-order mark is gone
    EXPECT_EQ(ReadResource(u"irsz"_s), ReadResource(u"IRSZ"_s));
    EXPECT_TRUE(ResourceExists(u"att_com"_s));
    EXPECT_THROW(ReadResource(u"NINCSILYEN"_s), Exception);
}

TEST(ResourceLoader, LinesAndEncodings)
{
    EXPECT_EQ(SplitResourceLines(u"a\r\nb\r\n"_s), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(SplitResourceLines(u"a\r\n\r\nb"_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    // SplitLines ends a line at a lone CR as well; SplitResourceLines keeps it in the line.
    EXPECT_EQ(SplitResourceLines(u"a\rb"_s), (QStringList{u"a\rb"_s}));
    EXPECT_EQ(SplitLines(u"a\rb\nc\r\nd"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(SplitLines(u"a\r\n\r\nb\r\n"_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    EXPECT_EQ(SplitLines(u"\n\r"_s), (QStringList{u""_s, u""_s}));
    EXPECT_TRUE(SplitLines({}).isEmpty());
    EXPECT_EQ(DecodeResourceText(QByteArray("\xF5\xFB")), u"őű"_s);
    EXPECT_EQ(DecodeResourceText(QByteArray("\xEF\xBB\xBF\xC5\x91")), u"ő"_s);
    EXPECT_EQ(ToCP1250(u"őű€ñ"_s), QByteArray("\xF5\xFB\x80?"));
    // A character past the BMP is one '?', as a lone surrogate is.
    EXPECT_EQ(ToCP1250(u"a😀b"_s), QByteArray("a?b"));
    EXPECT_EQ(ToCP1250(u"a"_s + QChar(0xDC00) + u"b"_s), QByteArray("a?b"));
    EXPECT_FALSE(FitsCP1250(u"ñ"_s));
    EXPECT_TRUE(FitsCP1250(u"Árvíztűrő"_s));
}

TEST(ResourceLoader, InflatesZlibAndRefusesDamage)
{
    const QByteArray plain = "Quintaro adat";
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef *>(packed.data()), &size,
             reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()));
    packed.resize(qsizetype(size));
    EXPECT_EQ(InflateZlib(packed), plain);
    EXPECT_THROW(InflateZlib(packed.left(packed.size() - 3)), Exception);
    EXPECT_THROW(InflateZlib("not zlib"), Exception);
    // Inflation stops at the cap instead of filling the memory.
    EXPECT_EQ(InflateZlib(packed, plain.size()), plain);
    EXPECT_THROW(InflateZlib(packed, plain.size() - 1), Exception);
}

// A stream of many pieces of output comes out whole, up to its last byte at the bound; one that
// swells far past the bound (a history of a damaged file) is refused, and so is one damaged
// after the bound has been reached.
TEST(ResourceLoader, InflatesLongStreamsWholeAndRefusesSwellingOnes)
{
    const auto pack = [](const QByteArray &plain) {
        uLongf size = compressBound(uLong(plain.size()));
        QByteArray packed(qsizetype(size), '\0');
        compress(reinterpret_cast<Bytef *>(packed.data()), &size,
                 reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()));
        packed.resize(qsizetype(size));
        return packed;
    };
    QByteArray plain;
    for (int i = 0; plain.size() < 100000; ++i)
        plain += QByteArray::number(i * 7919 % 10007) + ',';
    const QByteArray packed = pack(plain);
    EXPECT_EQ(InflateZlib(packed), plain);
    EXPECT_EQ(InflateZlib(packed, plain.size()), plain);
    EXPECT_THROW(InflateZlib(packed, plain.size() - 1), Exception);
    EXPECT_THROW(InflateZlib(packed.left(packed.size() - 3), plain.size()), Exception);

    const QByteArray swelling = pack(QByteArray(32 * 1024 * 1024, 'a'));
    EXPECT_THROW(InflateZlib(swelling, 1024 * 1024), Exception);
    EXPECT_EQ(InflateZlib(swelling).size(), 32 * 1024 * 1024);
}

} // namespace framework_resourceloader_test
} // namespace
