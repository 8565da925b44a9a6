/*
 * Drives a memo field as a user, a document and a printer would. Text set on a bound document node
 * reaches the memo, typed text goes back to the node, and with automatic height on, each change of
 * line count resizes the memo, the stripe holding it and the position of what stands below. Other
 * tests cover the conversion of line breaks, the Enter keys, the highlighter menu and painting
 * onto a page. Expected sizes are computed from the font's line height, so they hold for whatever
 * font the tests run with.
 */
#include "framework/kynodehandler.h"
#include "framework/ui/kyedit.h"
#include "framework/ui/kymemo.h"
#include "framework/ui/kystripe.h"
#include "framework/ui/printable.h"

#include "support/documents.h"
#include "support/shots.h"
#include "support/typing.h"
#include "support/widgettesting.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The unit of the expected heights: a memo showing n lines is n times this plus 8 pixels of
// margin.
int lineHeight(const TkyMemo &memo)
{
    return QFontMetrics(memo.font()).lineSpacing();
}

} // namespace

TEST(TkyMemo, AutoHeightFitsTheTextAndMovesWhatStandsBelow)
{
    auto doc = loadDocument(u"<A><Név/></A>"_s); // first, so it outlives the widgets
    int position = 0;
    TkyNodeHandler *név =
        doc->DocumentElementHandler()->AutoChild(u"Név"_s, position, false, {}, {}, false);
    QWidget paper;
    paper.resize(640, 600);
    auto *stripe = new TkyStripe(&paper);
    stripe->setGeometry(0, 0, 600, 200);
    auto *memo = new TkyMemo(stripe);
    memo->setGeometry(10, 10, 300, 48);
    auto *beside = new TkyEdit(stripe); // starts above the memo's foot
    beside->setGeometry(320, 30, 200, 26);
    // The memo ends at 10 + 48 = 58, so this top edge is the boundary case that must still move.
    auto *below = new TkyEdit(stripe); // starts right at the memo's foot
    below->setGeometry(10, 58, 200, 26);
    // Stands lower than the memo too, but is not anchored to the top, so it must keep its place
    // when the memo's height changes.
    auto *bottomAnchored = new QWidget(stripe);
    bottomAnchored->setGeometry(10, 150, 200, 20);
    SetAnchoredToTop(bottomAnchored, false);
    QList<int> heightChanges;
    memo->SetOnHeightChanged([&heightChanges](QObject *, int change) { heightChanges << change; });
    int alignments = 0;
    stripe->SetOnStripeAlignment([&alignments](TkyStripe *) { ++alignments; });
    // Binds the memo to the node: from here text set on the node shows in the memo, and typing
    // changes the document.
    név->SetXMLInputControl(memo);
    ASSERT_NO_FATAL_FAILURE(showActive(paper));
    const int line = lineHeight(*memo);

    // Empty: one line and the margin around it.
    memo->SetAutoHeight(true);
    // Negative when one line is lower than the starting 48 pixels: a line of 17 gives 25 - 48 =
    // -23, which moves the control below from 58 to 35 and cuts the stripe from 200 to 177.
    const int shrink = line + 8 - 48;
    EXPECT_EQ(memo->height(), line + 8);
    EXPECT_EQ(heightChanges, QList<int>{shrink});
    EXPECT_EQ(below->y(), 58 + shrink);
    EXPECT_EQ(stripe->height(), 200 + shrink);
    EXPECT_EQ(alignments, 1);

    // What stands on the paper below the stripe: only what starts past its foot moves.
    auto *atFoot = new QWidget(&paper);
    // Starting exactly at the stripe's foot does not count as below it, unlike inside the stripe,
    // where a control starting at the memo's foot moves. One pixel further down it does.
    atFoot->setGeometry(0, stripe->height(), 600, 10);
    auto *pastFoot = new QWidget(&paper);
    pastFoot->setGeometry(300, stripe->height() + 1, 300, 10);
    // Both baselines belong to the one-line state, so later expectations add only the lines beyond
    // the first.
    const int stripeHeight = stripe->height();
    const int belowTop = below->y();

    // Text holding line breaks, from the document.
    név->SetXMLNodeText(u"Első sor\r\nMásodik sor\r\nHarmadik sor"_s);
    EXPECT_EQ(memo->height(), 3 * line + 8);
    // The callback gets the difference, not the new height: from one line to three is two lines.
    EXPECT_EQ(heightChanges.last(), 2 * line);
    EXPECT_EQ(below->y(), belowTop + 2 * line);
    EXPECT_EQ(stripe->height(), stripeHeight + 2 * line);
    EXPECT_EQ(pastFoot->y(), stripeHeight + 1 + 2 * line);
    EXPECT_EQ(atFoot->y(), stripeHeight);
    EXPECT_EQ(beside->y(), 30);
    EXPECT_EQ(bottomAnchored->y(), 150);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0); // every line shows
    saveShot(&paper, u"memo_three_lines"_s);

    // Typing a long text wraps it; the memo grows line by line and shows it from its top.
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->height(), line + 8);
    EXPECT_EQ(below->y(), belowTop);
    typeText(memo, u"Győri Építő és Szerelő Korlátolt Felelősségű Társaság kültéri telephelye"_s);
    // Wrapping is display only: the node gets the text without line breaks.
    EXPECT_EQ(toXml(*doc), u"<A><Név>Győri Építő és Szerelő Korlátolt Felelősségű Társaság kültéri "
                           "telephelye</Név></A>"_s);
    // The division rounds down, so the exact height check below catches stray pixels: with a line
    // of 17, a height of 45 gives 2 lines, but 2 * 17 + 8 is 42.
    const int typedLines = (memo->height() - 8) / line;
    EXPECT_GE(typedLines, 2);
    EXPECT_EQ(memo->height(), typedLines * line + 8);
    // Typed without Enter, the text is a single block, so its wrapped lines are counted in the
    // block's layout.
    EXPECT_EQ(memo->document()->firstBlock().layout()->lineCount(), typedLines);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(below->y(), belowTop + (typedLines - 1) * line);
    EXPECT_TRUE(memo->hasFocus());

    // Emptied, everything goes back.
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->height(), line + 8);
    EXPECT_EQ(below->y(), belowTop);
    EXPECT_EQ(stripe->height(), stripeHeight);
    EXPECT_EQ(pastFoot->y(), stripeHeight + 1);
}

TEST(TkyMemo, XMLValueKeepsTheLineBreaks)
{
    // The line count is taken right after setting the value and the XML value is what is read
    // back, so the two may differ.
    struct Case
    {
        const char *name;
        QString value;
        bool trim;
        int lines;
        QString xmlValue;
    };
    const Case cases[] = {
        {"CR LF", u"Első\r\nMásodik"_s, true, 2, u"Első\r\nMásodik"_s},
        {"LF and CR alone", u"a\nb\rc"_s, true, 3, u"a\r\nb\r\nc"_s},
        {"trimmed at both ends", u" \r\nElső \r\n Második\r\n\r\n"_s, true, 5,
         u"Első \r\n Második"_s},
        {"not trimmed", u" \r\nElső\r\n"_s, false, 3, u" \r\nElső\r\n"_s},
        {"a no-break space stays", u"1\u00A0000 Ft"_s, true, 1, u"1\u00A0000 Ft"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyMemo memo;
        memo.SetTrimXMLText(c.trim);
        memo.SetXMLValue(c.value);
        // Trimming happens on reading, not on setting: the trimmed case still shows 5 lines, its
        // blank first line and two empty last ones included, while its XML value has two.
        EXPECT_EQ(memo.blockCount(), c.lines);
        // Breaks of any kind come back as CR LF, and spaces next to an inner break survive
        // trimming. The no-break space matters because Qt's plain text conversion would turn it
        // into an ordinary space.
        EXPECT_EQ(memo.GetXMLValue(), c.xmlValue);
    }
}

TEST(TkyMemo, EnterBelongsToTheWindowCtrlEnterBreaksTheLine)
{
    QWidget window;
    auto *memo = new TkyMemo(&window);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    memo->setFocus();
    typeText(memo, u"Első"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Enter);
    // Qt's text editors take Shift+Enter as a line separator by default, so it has to be held back
    // as well.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(memo->GetXMLValue(), u"Első"_s);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    typeText(memo, u"Második"_s);
    EXPECT_EQ(memo->GetXMLValue(), u"Első\r\nMásodik"_s);
    memo->SetWantReturns(true);
    QTest::keyClick(memo, Qt::Key_Return);
    // Two lines were there already; the plain Enter now adds the third.
    EXPECT_EQ(memo->blockCount(), 3);
}

TEST(TkyMemo, ChangedMarkAndTheShortHighlighterMenu)
{
    TkyMemo memo;
    int afterVáltozott = 0;
    memo.SetAfterVáltozott([&afterVáltozott](QObject *) { ++afterVáltozott; });
    memo.SetExtendedPopup(true);
    memo.SetShortHighlighterMenu(true);
    QStringList shown;
    // An action's own visibility can be read without opening the menu.
    for (QAction *action : memo.Highlighter()->pmHighlighter()->actions())
        if (action->isVisible() && !action->isSeparator())
            shown << action->text();
    EXPECT_EQ(shown, (QStringList{u"Kiemelés"_s, u"Kiemelés megszüntetése"_s}));

    memo.Highlighter()->miHighlight->trigger();
    EXPECT_TRUE(memo.GetVáltozott());
    EXPECT_TRUE(memo.font().bold());
    // One call for each menu choice, whether it sets the highlight or removes it.
    EXPECT_EQ(afterVáltozott, 1);
    EXPECT_FALSE(memo.Highlighter()->miHighlight->isEnabled());
    memo.Highlighter()->miNoHighlight->trigger();
    EXPECT_FALSE(memo.font().bold());
    EXPECT_EQ(afterVáltozott, 2);
}

TEST(TkyMemo, PrintsTheRulesAndTheTextInBlack)
{
    TkyMemo memo;
    memo.resize(200, 80);
    memo.SetXMLValue(u"Ág\r\nÉj"_s);
    // Every call paints onto a fresh white page, so a later print is not judged by the pixels of
    // an earlier one.
    auto printed = [&memo] {
        QImage page(240, 120, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PrintableOf(&memo)->PrintTo(&painter, 10, 20);
        return page;
    };
    // Counts the pixels in the area darker than mid-grey, so faint smoothing at the edges of
    // letters is left out.
    auto dark = [](const QImage &page, const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(page.pixel(x, y)) < 128;
        return count;
    };
    // The text area in page coordinates: the memo is printed with its corner at (10, 20).
    const QRect area = memo.FormattingRect().translated(10, 20);
    const int spacing = memo.RuleSpacing();
    const QImage page = printed();
    // A rule under each line as far down as the memo reaches, and nothing of the border.
    for (int y = area.top() + spacing - 1; y <= area.bottom(); y += spacing) {
        SCOPED_TRACE(y);
        // The rule takes the last pixel row of each line's band and must be dark across the full
        // width; the text checks below therefore look at spacing - 1 rows only.
        EXPECT_EQ(dark(page, QRect(area.left(), y, area.width(), 1)), area.width());
    }
    EXPECT_EQ(dark(page, QRect(10, 20, 200, 2)), 0);
    // Text on the first two lines, none below them.
    EXPECT_GT(dark(page, QRect(area.left(), area.top(), 40, spacing - 1)), 10);
    EXPECT_GT(dark(page, QRect(area.left(), area.top() + spacing, 40, spacing - 1)), 10);
    EXPECT_EQ(dark(page, QRect(area.left(), area.top() + 2 * spacing, 40, spacing - 1)), 0);

    memo.hide();
    // The memo printed above without ever being shown, so it is the explicit hiding that leaves
    // the page blank.
    EXPECT_EQ(dark(printed(), QRect(0, 0, 240, 120)), 0);
}
