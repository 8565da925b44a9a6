/*
 * Checks that filling an edit with the countries gives 250 lines showing code and name, with the
 * code alone as the value of each line checked, and makes the button visible.
 */
#include "framework/controls/countrycodesutils.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/referencetables.h"

#include <gtest/gtest.h>

namespace {
namespace framework_controls_countrycodesutils_test {

using namespace Qt::Literals::StringLiterals;

TEST(FillCountryList, OffersEveryCountryAndWritesTheCode)
{
    TkyEditWithList edit;
    // A line from before, which the filling must replace and not append to.
    edit.SetLines({u"régi"_s});
    FillCountryList(&edit);
    ASSERT_EQ(edit.Lines().size(), 250);
    ASSERT_EQ(edit.ValueLines().size(), 250);
    EXPECT_EQ(edit.Lines().first(), u"AD - Andorra"_s);
    EXPECT_EQ(edit.ChosenValue(0), u"AD"_s);
    const qsizetype hu = edit.ValueLines().indexOf(u"HU"_s);
    ASSERT_GE(hu, 0);
    EXPECT_EQ(edit.Lines().at(hu), u"HU - Magyarország"_s);
    EXPECT_TRUE(edit.ButtonVisible());
    // A null edit must be accepted without a crash.
    FillCountryList(nullptr);
}

} // namespace framework_controls_countrycodesutils_test
} // namespace
