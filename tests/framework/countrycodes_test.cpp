/*
 * Holds the recognition of country codes and the filling of the country list to the table the
 * program carries. One test asks about single codes. The other fills the two parallel lists, then
 * loads the table itself, and both must come to 250 entries.
 */
#include "framework/countrycodes.h"

#include "framework/referencetables.h"

#include <gtest/gtest.h>

namespace {
namespace framework_countrycodes_test {

using namespace Qt::Literals::StringLiterals;

TEST(CountryCodes, IsCountryCode)
{
    struct Case
    {
        QString code;
        bool known;
    };
    const Case cases[] = {
        {u"HU"_s, true},  {u"hu"_s, true}, {u"AD"_s, true},   {u"CS"_s, true},
        {u"XX"_s, false}, {u""_s, false},  {u"HU "_s, false}, {u"Magyarország"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(IsCountryCode(c.code), c.known);
    }
}

TEST(CountryCodes, FillCountryListInTableOrder)
{
    // Both lists start with stale entries, one and two of them, so 250 afterwards shows that
    // filling replaces what it finds.
    QStringList lines{u"régi"_s}, values{u"régi"_s, u"régi"_s};
    FillCountryList(lines, values);
    ASSERT_EQ(lines.size(), 250); // the carried table lacks one of the 251 lines
    ASSERT_EQ(values.size(), 250);
    EXPECT_EQ(lines.first(), u"AD - Andorra"_s);
    EXPECT_EQ(values.first(), u"AD"_s);
    const qsizetype hu = values.indexOf(u"HU"_s);
    ASSERT_GE(hu, 0);
    EXPECT_EQ(lines.at(hu), u"HU - Magyarország"_s);
    EXPECT_EQ(values.indexOf(u"CS"_s), values.indexOf(u"CZ"_s) + 1);

    NameValueList table;
    LoadAllCountryCodes(table);
    ASSERT_EQ(table.Count(), 250);
    EXPECT_EQ(table.Value(table.IndexOfName(u"ae"_s)), u"Egyesült Arab Emírségek"_s);
}

} // namespace framework_countrycodes_test
} // namespace
