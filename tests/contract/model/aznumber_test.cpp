/*
 * Checks how AZNumber writes numbers as lower-case letters, with empty text for zero and below.
 */
#include "contract/model/aznumber.h"

#include <gtest/gtest.h>

namespace {
namespace contract_model_aznumber_test {

TEST(AZNumber, LettersInBijectiveBase26)
{
    // 702 is 26 * 26 + 26, the last two-letter value.
    const struct
    {
        int Number;
        const char *Letters;
    } cases[] = {{0, ""},    {-1, ""},   {1, "a"},   {26, "z"},   {27, "aa"},
                 {28, "ab"}, {52, "az"}, {53, "ba"}, {702, "zz"}, {703, "aaa"}};
    for (const auto &c : cases)
        EXPECT_EQ(AZNumber(c.Number), QString::fromLatin1(c.Letters)) << c.Number;
}

} // namespace contract_model_aznumber_test
} // namespace
