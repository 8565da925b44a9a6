#include "framework/controls/kyicons.h"

#include "framework/exception.h"

#include <QCommonStyle>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace framework_controls_kyicons_test {

using namespace Qt::Literals::StringLiterals;

// Every block of a form shows the same few pictures: each is made once and shared, and what is
// shared is the same picture as one made afresh.
TEST(KyIcons, PicturesAreMadeOnceAndShared)
{
    const QSize size(16, 16);
    const QImage first = RenderIcon(StateIconName(kysError), size);
    const QImage again = RenderIcon(StateIconName(kysError), size);
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first.pixelColor(8, 8).alpha(), 0); // drawn, not blank
    EXPECT_NE(RenderIcon(StateIconName(kysError), QSize(20, 20)).cacheKey(), first.cacheKey());
    EXPECT_NE(RenderIcon(StateIconName(kysOK), size), first);
    EXPECT_TRUE(RenderIcon(QString(), size).pixelColor(8, 8).alpha() == 0);
    // A missing picture still fails each time it is asked for.
    EXPECT_THROW(RenderIcon(u"NINCS_ILYEN_KEP"_s, size), Exception);
    EXPECT_THROW(RenderIcon(u"NINCS_ILYEN_KEP"_s, size), Exception);

    QWidget a;
    QWidget b;
    const QIcon icon = CachedStandardIcon(&a, QStyle::SP_FileDialogContentsView);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(CachedStandardIcon(&b, QStyle::SP_FileDialogContentsView).cacheKey(),
              icon.cacheKey());
    EXPECT_NE(CachedStandardIcon(&a, QStyle::SP_DialogApplyButton).cacheKey(), icon.cacheKey());
    // A widget with a style of its own gets that style's icon; the style's icons go with it.
    {
        auto style = std::make_unique<QCommonStyle>();
        QWidget own;
        own.setStyle(style.get());
        const QIcon ownIcon = CachedStandardIcon(&own, QStyle::SP_FileDialogContentsView);
        EXPECT_NE(ownIcon.cacheKey(), icon.cacheKey());
        EXPECT_EQ(CachedStandardIcon(&own, QStyle::SP_FileDialogContentsView).cacheKey(),
                  ownIcon.cacheKey());
        own.setStyle(nullptr);
    }
    EXPECT_EQ(CachedStandardIcon(&b, QStyle::SP_FileDialogContentsView).cacheKey(),
              icon.cacheKey());
}

} // namespace framework_controls_kyicons_test
} // namespace
