/*
 * Checks the country codes loaded from the resource, the filter that cuts typed text down to
 * listed codes, and that a failed load changes nothing.
 */
#include "upgrade/ccselector.h"

#include <gtest/gtest.h>

namespace {
namespace upgrade_ccselector_test {

using namespace Qt::Literals::StringLiterals;

TEST(CCSelector, TheResourceHoldsTheTwentySevenCodesInOrder)
{
    EXPECT_EQ(
        CountryCodeList().join(u','),
        u"AT,BE,BG,CY,CZ,DK,XI,EE,FI,FR,GR,NL,HR,IE,PL,LV,LT,LU,MT,DE,IT,PT,RO,ES,SE,SK,SI"_s);
}

TEST(CCSelector, FilterCountryCodes)
{
    struct Case
    {
        const char *input, *output;
    };
    // The output keeps the order of the input, not that of the list: "DE,  AT,   SI" gives DE
    // first, though AT leads the list. EL goes because only GR is listed.
    const Case cases[] = {
        {"at, de ,hu,AT", "AT,DE"}, // trimmed, case ignored, HU not listed, the second AT dropped
        {"GR,EL", "GR"},
        {"xi", "XI"},
        {"", ""},
        {" , ,,", ""},
        {"de;at", ""}, // only the comma separates
        {"DE,  AT,   SI", "DE,AT,SI"},
        {"d e,ATT", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FilterCountryCodes(QString::fromUtf8(c.input)), QString::fromUtf8(c.output));
    }
}

TEST(CCSelector, AMissingResourceLeavesTheListAsItWas)
{
    const QStringList before = CountryCodeList();
    LoadCountryCodes(u"NincsIlyenErőforrás"_s);
    EXPECT_EQ(CountryCodeList(), before);
}

} // namespace upgrade_ccselector_test
} // namespace
