#include "framework/codepage.h"

#include <gtest/gtest.h>

namespace {
namespace framework_codepage_test {

using namespace Qt::Literals::StringLiterals;

// The table of the stores' one-pass conversion gives what iconv gives through UTF-16: for every
// byte alone (the code page's unassigned ones and the control characters too), and for every
// byte after every other, so that a character of one, two or three UTF-8 bytes never shifts the
// next one.
TEST(CodePage, TheUtf8TableConvertsEveryByteAsIconvDoes)
{
    QByteArray pairs;
    for (int first = 0; first < 256; ++first) {
        const QByteArray one(1, char(first));
        EXPECT_EQ(CP1250ToUtf8(one), FromCP1250(one).toUtf8()) << "byte " << first;
        for (int second = 0; second < 256; ++second)
            pairs += one + char(second);
    }
    EXPECT_EQ(CP1250ToUtf8(pairs), FromCP1250(pairs).toUtf8());
    EXPECT_EQ(CP1250ToUtf8("\x8A\xE1rka \xF5s \xFB \x80 \x9Arek"), u"Šárka ős ű € šrek"_s.toUtf8());
    EXPECT_TRUE(CP1250ToUtf8({}).isEmpty());
    // ASCII is copied eight bytes at a time: a character of the code page's upper half at each
    // place of such a word, and in the shorter run at the end.
    for (int at = 0; at <= 18; ++at)
        for (const char upper : {'\x80', '\xE1', '\xFF'}) {
            const QByteArray text = QByteArray(at, 'a') + upper + QByteArray(18 - at, 'b');
            EXPECT_EQ(CP1250ToUtf8(text), FromCP1250(text).toUtf8()) << "at " << at;
        }
}

} // namespace framework_codepage_test
} // namespace
