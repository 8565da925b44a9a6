/*
 * Checks that the list button appears with two lines, stays hidden with one or none, and takes
 * exactly its own width from the text area while it shows.
 */
#include "framework/controls/kymemowithlist.h"

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kymemowithlist_test {

using namespace Qt::Literals::StringLiterals;

TEST(TkyMemoWithList, WithoutLinesItIsAPlainMemo)
{
    TkyMemoWithList memo;
    // Measured before any line is set, so it serves as the reference for both the narrowed and the
    // restored edge.
    const int fullRight = memo.FormattingRect().right();
    memo.SetLines({u"Alapító okirat"_s});
    EXPECT_FALSE(memo.ButtonVisible());
    memo.SetLines({u"Alapító okirat"_s, u"Aláírási címpéldány"_s});
    EXPECT_TRUE(memo.ButtonVisible());
    // The text keeps off the button.
    EXPECT_EQ(memo.FormattingRect().right(), fullRight - memo.ButtonWidth());
    EXPECT_LT(memo.FormattingRect().right(), memo.ButtonRect().left());
    memo.SetLines({});
    EXPECT_FALSE(memo.ButtonVisible());
    EXPECT_EQ(memo.FormattingRect().right(), fullRight);
}

} // namespace framework_controls_kymemowithlist_test
} // namespace
