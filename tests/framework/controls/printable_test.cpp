#include "framework/controls/kyedit.h"
#include "framework/controls/printable.h"

#include "support/gui/printing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_printable_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize kPage(300, 60);

// Prints into a white page with the control's corner at (10, 20).
QImage printed(IPrintable *printable)
{
    return printedPage(printable, kPage, {10, 20});
}

// Only what is nearly black: the writing line, not its anti-aliased neighbours.
int darkPixelsInRow(const QImage &page, int y)
{
    return inkIn(page, QRect(0, y, page.width(), 1), 64);
}

} // namespace

TEST(TPrintable, SettingsAndTheirDefaults)
{
    QObject owner;
    owner.setObjectName(u"kyEdit1"_s);
    int calls = 0;
    auto *settings = new TPrintable(&owner, [&calls](QPainter *, int, int) { ++calls; });
    EXPECT_EQ(settings->objectName(), u"Printsettings"_s);
    EXPECT_EQ(PrintableOf(&owner), settings);
    EXPECT_TRUE(settings->Printable());
    EXPECT_FALSE(settings->MightBreakBefore());
    EXPECT_FALSE(settings->MightBreakAfter());
    EXPECT_FALSE(settings->PrintOnNewPage());

    printed(settings);
    EXPECT_EQ(calls, 1);
    settings->SetPrintable(false);
    printed(settings);
    EXPECT_EQ(calls, 1);

    TPrintable noMethod(nullptr, {});
    EXPECT_EQ(printed(&noMethod), blankPage(kPage));
    QObject plain;
    EXPECT_EQ(PrintableOf(&plain), nullptr);
    // Only print settings answer for printing, not any child that bears their name.
    auto *impostor = new QObject(&plain);
    impostor->setObjectName(u"Printsettings"_s);
    EXPECT_EQ(PrintableOf(&plain), nullptr);
    EXPECT_STREQ(settings->metaObject()->className(), "TPrintable");
}

TEST(TPrintable, AnEditPrintsItsTextAndWritingLine)
{
    TkyEdit edit;
    edit.SetText(u"Győr"_s);
    IPrintable *printable = PrintableOf(&edit);
    ASSERT_EQ(printable, edit.PrintSettings());

    const QImage page = printed(printable);
    const QRect area = edit.FormattingRect().translated(10, 20);
    // The writing line runs across the text area in black.
    EXPECT_GE(darkPixelsInRow(page, 20 + edit.UnderlineY()), area.width() - 1);
    // The text sits inside the text area; nothing is printed left of the corner.
    int textPixels = 0;
    for (int y = area.top(); y < 20 + edit.UnderlineY() - 1; ++y)
        textPixels += darkPixelsInRow(page, y);
    EXPECT_GT(textPixels, 20);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255));
    // No border and no background: the paper stays white around the text.
    EXPECT_EQ(page.pixel(10, 20), qRgb(255, 255, 255));

    printable->SetPrintable(false);
    EXPECT_EQ(printed(printable), blankPage(kPage));
    printable->SetPrintable(true);
    edit.hide();
    EXPECT_EQ(printed(printable), blankPage(kPage));
}

} // namespace framework_controls_printable_test
} // namespace
