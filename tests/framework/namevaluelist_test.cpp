#include "framework/namevaluelist.h"

#include <gtest/gtest.h>

namespace {
namespace framework_namevaluelist_test {

using namespace Qt::Literals::StringLiterals;

TEST(NameValueList, FirstMatchAndCaseBlindLookups)
{
    const NameValueList list({u"a=1"_s, u"B=2"_s, u"b=3"_s, u"c"_s, u"a=4"_s, u"d=x=y"_s}, u'=');
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.IndexOfName(u"A"_s), 0);
    EXPECT_EQ(list.IndexOfName(u"b"_s), 1);
    EXPECT_EQ(list.IndexOf(u"B=3"_s), 2);
    EXPECT_EQ(list.IndexOf(u"c"_s), 3);
    EXPECT_EQ(list.IndexOfName(u"c"_s), -1); // a line without a separator has no name
    EXPECT_EQ(list.IndexOfName(u""_s), -1);
    EXPECT_EQ(list.Value(5), u"x=y"_s);
    // Only the run that starts at the first match counts, not a later line of the same name.
    EXPECT_EQ(list.ValuesOfName(u"a"_s), QStringList{u"1"_s});
    EXPECT_EQ(list.ValuesOfName(u"b"_s), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_TRUE(list.ValuesOfName(u"e"_s).isEmpty());
}

} // namespace framework_namevaluelist_test
} // namespace
