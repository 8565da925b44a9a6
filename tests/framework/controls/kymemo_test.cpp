#include "framework/boundmessages.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include "framework/valuelimits.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_controls_kymemo_test {

using namespace Qt::Literals::StringLiterals;

// The height of a line is laid out once for each font and shared by every memo of that font: an
// empty memo of a larger or bolder font is still exactly one of its own lines high, as tall as
// with one short word in it, and its rules stand that far apart.
TEST(TkyMemo, AnEmptyMemoIsOneLineOfItsOwnFontHigh)
{
    struct Case
    {
        const char *name;
        int pixelSize;
        bool bold;
    };
    const Case cases[] = {
        {"the page's font", 0, false}, {"bold", 0, true},
        {"20 pixels", 20, false},      {"32 pixels", 32, false},
        {"32 pixels bold", 32, true},
    };
    // The rule spacing of the largest font measured so far, by its pixel size.
    int previousPixelSize = 0;
    int previousSpacing = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyMemo memo;
        memo.resize(300, 24);
        QFont font = memo.font();
        if (c.pixelSize > 0)
            font.setPixelSize(c.pixelSize);
        font.setBold(c.bold);
        memo.setFont(font);
        memo.SetAutoHeight(true);
        const int empty = memo.height();
        memo.SetText(u"Kovács"_s);
        EXPECT_EQ(memo.height(), empty);
        EXPECT_EQ(empty, memo.RuleSpacing() + 8);
        memo.SetText(u"Kovács\nJános"_s);
        EXPECT_GT(memo.height(), empty);
        memo.SetText(QString());
        EXPECT_EQ(memo.height(), empty);
        if (c.pixelSize > previousPixelSize) {
            EXPECT_GT(memo.RuleSpacing(), previousSpacing);
            previousPixelSize = c.pixelSize;
            previousSpacing = memo.RuleSpacing();
        } else if (previousSpacing == 0) {
            previousSpacing = memo.RuleSpacing();
        }
    }
}

// A value set is read back as it was set, its own line breaks and blanks included, so showing a
// value never changes it; once the text is edited the memo writes its lines joined with CR LF.
TEST(TkyMemo, XMLValueKeepsTheLineBreaks)
{
    struct Case
    {
        const char *name;
        QString value;
        bool trim;
        int lines;
        QString edited; // the value once a key is typed and taken back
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
        EXPECT_EQ(memo.blockCount(), c.lines);
        EXPECT_EQ(memo.GetXMLValue(), c.value);
        EXPECT_TRUE(memo.KeepsSetValue());
        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_X);
        QTest::keyClick(&memo, Qt::Key_Backspace);
        EXPECT_FALSE(memo.KeepsSetValue());
        EXPECT_EQ(memo.GetXMLValue(), c.edited);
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
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(memo->GetXMLValue(), u"Első"_s);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    typeText(memo, u"Második"_s);
    EXPECT_EQ(memo->GetXMLValue(), u"Első\r\nMásodik"_s);
    memo->SetWantReturns(true);
    QTest::keyClick(memo, Qt::Key_Return);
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
    for (QAction *action : memo.Highlighter()->pmHighlighter()->actions())
        if (action->isVisible() && !action->isSeparator())
            shown << action->text();
    EXPECT_EQ(shown, (QStringList{u"Kiemelés"_s, u"Kiemelés megszüntetése"_s}));

    memo.Highlighter()->miHighlight->trigger();
    EXPECT_TRUE(memo.GetVáltozott());
    EXPECT_TRUE(memo.font().bold());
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
    auto printed = [&memo] { return printedPage(PrintableOf(&memo), {240, 120}, {10, 20}); };
    const auto dark = [](const QImage &page, const QRect &area) { return inkIn(page, area); };
    const QRect area = memo.FormattingRect().translated(10, 20);
    const int spacing = memo.RuleSpacing();
    const QImage page = printed();
    // A rule under each line as far down as the memo reaches, and nothing of the border.
    for (int y = area.top() + spacing - 1; y <= area.bottom(); y += spacing) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dark(page, QRect(area.left(), y, area.width(), 1)), area.width());
    }
    EXPECT_EQ(dark(page, QRect(10, 20, 200, 2)), 0);
    // Text on the first two lines, none below them.
    EXPECT_GT(dark(page, QRect(area.left(), area.top(), 40, spacing - 1)), 10);
    EXPECT_GT(dark(page, QRect(area.left(), area.top() + spacing, 40, spacing - 1)), 10);
    EXPECT_EQ(dark(page, QRect(area.left(), area.top() + 2 * spacing, 40, spacing - 1)), 0);

    memo.hide();
    EXPECT_EQ(dark(printed(), QRect(0, 0, 240, 120)), 0);
}

// A control the user emptied, told by the document that it is empty, ends as any value from the
// document leaves it: unmodified, nothing to undo, and its listeners told. An empty control told so
// is not laid out again (a new request tells every control so).
TEST(TkyMemo, AnEmptiedControlToldItIsEmptyEndsAsAnyValueLeavesIt)
{
    QWidget window;
    auto *memo = new TkyMemo(&window);
    auto *edit = new TkyEdit(&window);
    ASSERT_NO_FATAL_FAILURE(showActive(window));

    memo->setFocus();
    typeText(memo, u"x"_s);
    QTest::keyClick(memo, Qt::Key_Backspace);
    ASSERT_TRUE(memo->document()->isModified());
    ASSERT_TRUE(memo->document()->isUndoAvailable());
    QSignalSpy textChanged(memo, &QPlainTextEdit::textChanged);
    QSignalSpy changed(memo, &TkyMemo::Changed);
    memo->SetXMLValue(QString());
    EXPECT_TRUE(memo->document()->isEmpty());
    EXPECT_FALSE(memo->document()->isModified());
    EXPECT_FALSE(memo->document()->isUndoAvailable());
    EXPECT_EQ(textChanged.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    edit->setFocus();
    typeText(edit, u"x"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(edit->isModified());
    edit->SetXMLValue(QString());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(edit->isModified());

    // A value after all: shown from its first character, the undo steps gone.
    memo->SetXMLValue(u"Első\r\nMásodik"_s);
    EXPECT_EQ(memo->GetXMLValue(), u"Első\r\nMásodik"_s);
    EXPECT_FALSE(memo->document()->isModified());
    EXPECT_EQ(memo->textCursor().position(), 0);
    edit->SetXMLValue(u"Kovács"_s);
    EXPECT_EQ(edit->cursorPosition(), 0);
}

namespace {

// Where each line of the memo's first paragraph starts, as the memo lays it out.
QList<int> lineStarts(const TkyMemo &memo)
{
    QList<int> starts;
    const QTextLayout *layout = memo.document()->firstBlock().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        starts << layout->lineAt(i).textStart();
    return starts;
}

// Whether the text holds a run of more than 256 characters without a space: laid out at word
// boundaries, each of its lines costs the whole rest of the run.
bool hasOverlongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > 256)
            return true;
    }
    return false;
}

// Counts the memo's layouts of a text holding such a run while it wraps at words: the document's
// layout runs before the document tells of a change, and when the memo's wrap mode changes.
class TWordLayoutsOfLongRuns
{
public:
    explicit TWordLayoutsOfLongRuns(TkyMemo *memo)
    {
        const auto count = [this, memo] {
            if (memo->wordWrapMode() != QTextOption::WrapAnywhere &&
                hasOverlongRun(memo->document()->toRawText()))
                ++FCount;
        };
        FConnections << QObject::connect(memo->document(), &QTextDocument::contentsChanged, count)
                     << QObject::connect(memo->document()->documentLayout(),
                                         &QAbstractTextDocumentLayout::update, count);
    }
    ~TWordLayoutsOfLongRuns()
    {
        for (const QMetaObject::Connection &connection : FConnections)
            QObject::disconnect(connection);
    }
    int Count() const { return FCount; }

private:
    int FCount = 0;
    QList<QMetaObject::Connection> FConnections;
};

} // namespace

// A run of letters without a space as long as the longest value a document may hold (100,000)
// is laid out anywhere from the start however it arrives, and breaks where its lines end; ordinary
// words still wrap whole, before and after such a run. Laid out word by word, the run took more
// than a second at every change: each of its lines cost the whole rest of the run.
TEST(TkyMemo, ALongRunWithoutSpacesIsLaidOutAtOnceAndWordsStillWrapWhole)
{
    const QString words = u"Példa Kereskedelmi és Szolgáltató Korlátolt Felelősségű Társaság "
                          u"székhelye Budapest, Váci utca 12."_s;
    const QString run(100000, u'ő');
    // The memo grows on a paper that the window shows a part of, as a page's stripe does.
    QWidget window;
    window.resize(300, 200);
    auto *paper = new QWidget(&window);
    paper->resize(300, 200);
    auto *memo = new TkyMemo(paper);
    memo->SetAutoHeight(true);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    const auto wrapsWordsWhole = [&] {
        const QString text = memo->toPlainText();
        const QList<int> starts = lineStarts(*memo);
        EXPECT_GT(starts.size(), 2);
        for (const int start : starts)
            EXPECT_TRUE(start == 0 || text.at(start - 1) == u' ') << start;
    };

    memo->SetXMLValue(words);
    wrapsWordsWhole();

    struct Case
    {
        const char *how;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"given", [&] { memo->SetXMLValue(run); }},
        {"pasted",
         [&] {
             memo->SetXMLValue(QString());
             QApplication::clipboard()->setText(run);
             memo->setFocus();
             memo->paste();
         }},
        {"typed at its end",
         [&] {
             QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_A);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        const TWordLayoutsOfLongRuns atWords(memo);
        c.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(atWords.Count(), 0);
        EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
        EXPECT_EQ(memo->toPlainText().left(run.size()), run);
        const QList<int> starts = lineStarts(*memo);
        EXPECT_GT(starts.size(), 1000); // a few dozen letters a line
        // Grown to show every line.
        EXPECT_EQ(memo->height(), memo->MeasureTextHeight());
    }

    memo->SetXMLValue(words);
    wrapsWordsWhole();
}

// No way the user enters text makes the value longer than a document's value may be, which every
// open checks: a paste that would pass the bound is shortened to fit (its start goes in, what
// stood after the cursor stays), a key past it is refused, each with a warning that names the
// field by the caption beside it (a field without one is told as a field, never by its element's
// name); the value written to the node is never longer. A line break counts as the CR LF the
// value holds. Deleting from a value longer than the bound (given in code) warns of nothing.
TEST(TkyMemo, NothingTheUserEntersMakesTheValueLongerThanADocumentTakes)
{
    constexpr qsizetype bound = MaxDocumentValueLength;
    auto doc = loadDocument(u"<A><Cégnév/></A>"_s);
    int position = 0;
    TkyNodeHandler *cégnév =
        doc->DocumentElementHandler()->AutoChild(u"Cégnév"_s, position, false, {}, {}, false);
    QWidget window;
    window.resize(500, 200);
    // The caption beside the field, which the warnings name.
    auto *caption = new QLabel(u"A cég neve:"_s, &window);
    caption->setGeometry(0, 0, 90, 20);
    auto *memo = new TkyMemo(&window);
    memo->setGeometry(100, 0, 380, 100);
    memo->SetTrimXMLText(false);
    cégnév->SetXMLInputControl(memo);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    memo->setFocus();
    const QString pasteWarning = u"„A cég neve”"_s;

    struct Case
    {
        const char *how;
        QString before;              // the memo's value first
        std::function<void()> entry; // with the cursor at the value's end
        QString after;               // the value then
        bool warned;
    };
    const auto paste = [memo](const QString &text) {
        return [memo, text] {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const QString full(bound, u'a');
    const QString lines = QString(u"b\n"_s).repeated(bound / 2);
    const Case cases[] = {
        {"a paste one past the bound",
         {},
         paste(QString(bound + 1, u'x')),
         QString(bound, u'x'),
         true},
        {"a huge paste", u"Kft."_s, paste(QString(5 * bound, u'x')),
         u"Kft."_s + QString(bound - 4, u'x'), true},
        {"a paste of lines, each break two characters of the value",
         {},
         paste(lines),
         QString(u"b\r\n"_s).repeated(bound / 3) + u"b"_s,
         true},
        {"a paste that fits exactly", u"Kft."_s, paste(QString(bound - 4, u'x')),
         u"Kft."_s + QString(bound - 4, u'x'), false},
        {"a key at the bound", full, [memo] { QTest::keyClick(memo, Qt::Key_A); }, full, true},
        {"a line break at the bound", full,
         [memo] { QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier); }, full, true},
        {"a key over a selection at the bound", full,
         [memo] {
             QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
             QTest::keyClick(memo, Qt::Key_B);
         },
         full.chopped(1) + u"b"_s, false},
        {"a deletion from a longer value given in code", full + u"cc"_s,
         [memo] { QTest::keyClick(memo, Qt::Key_Backspace); }, full + u"c"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        memo->SetXMLValue(c.before);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        RecordingMessages messages;
        c.entry();
        EXPECT_EQ(memo->GetXMLValue().size(), c.after.size());
        EXPECT_TRUE(memo->GetXMLValue() == c.after);
        EXPECT_TRUE(cégnév->XMLNode().peekText() == c.after);
        ASSERT_EQ(messages.shown.size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_EQ(messages.last().kind, TMessageKind::Warning);
            EXPECT_TRUE(messages.last().text.contains(pasteWarning))
                << messages.last().text.toStdString();
        }
    }
    // A field that no caption names is told as a field, never by its element's name.
    caption->hide();
    memo->SetXMLValue(full);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    RecordingMessages messages;
    QTest::keyClick(memo, Qt::Key_A);
    EXPECT_EQ(messages.texts(), QStringList{ValueBoundMessage({}, -1)});
    EXPECT_TRUE(messages.last().text.startsWith(u"A mezőbe legfeljebb 100 000 karakter"_s));

    // The shortened paste is one step of the undo: undone, the value is as it was.
    memo->SetXMLValue(u"Kft."_s);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    {
        RecordingMessages messages;
        paste(QString(bound + 10, u'x'))();
    }
    memo->undo();
    EXPECT_EQ(cégnév->XMLNode().peekText(), u"Kft."_s);
}

} // namespace framework_controls_kymemo_test
} // namespace
