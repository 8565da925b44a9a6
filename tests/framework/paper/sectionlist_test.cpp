#include "framework/paper/sectionlist.h"

#include "support/widgettesting.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The leftmost column of a row where its caption's dark ink starts (the state images are
// coloured, not dark); -1 without dark ink.
int captionStart(const QImage &image, const QRect &row)
{
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                return x;
        }
    return -1;
}

} // namespace

// An item without a state image has its caption where the items with one have theirs, whether
// it never had a state or lost it.
TEST(TSectionList, CaptionsStartAtOnePlaceWithAndWithoutAStateImage)
{
    TSectionList list;
    list.resize(300, 200);
    const int group = list.AddGroup(u"Általános adatok"_s);
    for (int i = 0; i < 4; ++i)
        list.AddItem(u"Rovat"_s, group);
    list.At(0)->SetImageIndex(0);
    list.At(1)->SetImageIndex(2);
    list.At(3)->SetImageIndex(1);
    list.At(3)->SetImageIndex(-1);    // a state given back
    list.setFocusPolicy(Qt::NoFocus); // no row highlighted
    ASSERT_NO_FATAL_FAILURE(showActive(list));
    list.setCurrentItem(nullptr);
    list.clearSelection();
    const QImage image = list.viewport()->grab().toImage();
    const int withImage = captionStart(image, list.visualItemRect(list.RowOf(0)));
    ASSERT_GT(withImage, 0);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captionStart(image, list.visualItemRect(list.RowOf(i))), withImage);
    }
}
