/*
 * Drives the number edit along the ways a value reaches it: typed keys, pastes and a bound
 * document node, then the filling of other edits with the amount in words. Tests that depend on
 * the decimal separator put a LocaleScope ahead of the edit, so the edit is built, used and
 * destroyed under that number format. The document text keeps the point under either format, while
 * the shown text follows the locale.
 */
#include "framework/controls/kynumedit.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kynumedit_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The user's number format for one test.
class LocaleScope
{
public:
    // FOld takes the current default before the body replaces it. True gives Hungarian, where 12.5
    // is shown as 12,5; false gives US English with the point.
    explicit LocaleScope(bool comma)
        : FOld(QLocale())
    {
        QLocale::setDefault(comma ? QLocale(QLocale::Hungarian, QLocale::Hungary)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early, so the
    // next test doesn't inherit the format.
    ~LocaleScope() { QLocale::setDefault(FOld); }

private:
    QLocale FOld;
};

} // namespace

TEST(TkyNumEdit, XMLValueUsesThePoint)
{
    for (bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "comma" : "point");
        LocaleScope locale(comma);
        auto doc = loadDocument(u"<A><Összeg>12.5</Összeg></A>"_s);
        int position = 0;
        TkyNodeHandler *összeg =
            doc->DocumentElementHandler()->AutoChild(u"Összeg"_s, position, false, {}, {}, false);
        TkyNumEdit edit;
        edit.SetDecimalPointAllowed(true);
        összeg->SetXMLInputControl(&edit);
        EXPECT_EQ(edit.text(), comma ? u"12,5"_s : u"12.5"_s);
        EXPECT_EQ(edit.GetXMLValue(), u"12.5"_s);
        // The 0 goes behind the 5 and leaves the number equal, yet the node must still take the
        // new text: 12.5 becomes 12.50.
        typeText(&edit, u"0"_s);
        EXPECT_EQ(toXml(*doc), u"<A><Összeg>12.50</Összeg></A>"_s);

        // A stored value that typing could not produce is shown as it is, and binding never
        // writes the edit's earlier text over it.
        összeg->SetXMLNodeText(u"-3"_s);
        EXPECT_EQ(edit.text(), u"-3"_s);
        EXPECT_EQ(toXml(*doc), u"<A><Összeg>-3</Összeg></A>"_s);
        // Unbound first, so that the 7 stays in the edit and can't reach the node. Binding again
        // must then load the node's -3 over the 7, not the other way round.
        összeg->SetXMLInputControl(nullptr);
        edit.SetText(u"7"_s);
        összeg->SetXMLInputControl(&edit);
        EXPECT_EQ(toXml(*doc), u"<A><Összeg>-3</Összeg></A>"_s);
        edit.SetText(u"1e5"_s); // refused by the number rules
        // Still -3 after the refused 1e5, which also shows that the second binding replaced the 7
        // in the edit.
        EXPECT_EQ(edit.GetXMLValue(), u"-3"_s);
        edit.SetText(u"٣"_s); // any Unicode digit is a number character
        EXPECT_EQ(edit.text(), u"٣"_s);
    }
}

TEST(TkyNumEdit, Typing)
{
    struct Case
    {
        const char *name;
        bool comma;
        bool decimals;
        // While typing, 0 sets no limit: 1,23456 stays whole. With 2, the 4 of 1,234 is refused,
        // but the last 0 of 1,230 is taken because it doesn't change the value.
        int maxFracDigits;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"a comma first is refused", true, true, 0, ",", ""},
        {"a comma after a digit", true, true, 0, "5,", "5,"},
        {"a second comma is refused", true, true, 0, "5,,", "5,"},
        {"a comma without decimals is refused", true, false, 0, "5,2", "52"},
        {"the point under a comma locale is refused", true, true, 0, "5.2", "52"},
        {"a minus is refused", true, true, 0, "-7", "7"},
        {"letters are refused", true, true, 0, "1a2", "12"},
        {"a third decimal is refused", true, true, 2, "1,234", "1,23"},
        {"a zero that keeps the value is taken", true, true, 2, "1,230", "1,230"},
        {"no limit", true, true, 0, "1,23456", "1,23456"},
        {"the point locale", false, true, 2, "3.145", "3.14"},
        {"a point first is refused", false, true, 0, ".5", "5"},
        {"the comma under a point locale is refused", false, true, 0, "5,2", "52"},
        {"Hungarian letters are refused", false, false, 0, "1ő2", "12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocaleScope locale(c.comma);
        TkyNumEdit edit;
        edit.SetDecimalPointAllowed(c.decimals);
        edit.SetMaxFracDigits(c.maxFracDigits);
        // A refused key is dropped alone and the keys after it still count: 5.2 under the comma
        // locale leaves 52.
        typeText(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.cursorPosition(), edit.text().size());
    }
}

TEST(TkyNumEdit, KeysThatDeleteAndMove)
{
    LocaleScope locale(true);
    TkyNumEdit edit;
    edit.SetDecimalPointAllowed(true);
    typeText(&edit, u"12,5"_s);
    QTest::keyClick(&edit, Qt::Key_Home);
    // The caret now stands after the 1, so the 3 makes 132,5 and leaves the caret at 2. Backspace
    // then removes just that 3.
    QTest::keyClick(&edit, Qt::Key_Right);
    typeText(&edit, u"3"_s); // typed in the middle, the caret after it
    EXPECT_EQ(edit.text(), u"132,5"_s);
    EXPECT_EQ(edit.cursorPosition(), 2);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"12,5"_s);
    EXPECT_TRUE(edit.isModified());
    // Deleting what stands before the comma would leave it first: refused.
    QTest::keyClick(&edit, Qt::Key_Home);
    // Two steps select the 12, and deleting it would leave ,5. The refusal has to keep the
    // selection too, since the 7 typed next replaces it to give 7,5.
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), u"12,5"_s);
    EXPECT_EQ(edit.selectedText(), u"12"_s);
    typeText(&edit, u"7"_s); // replaces the selection
    EXPECT_EQ(edit.text(), u"7,5"_s);
}

TEST(TkyNumEdit, Pasting)
{
    struct Case
    {
        const char *name;
        bool comma;
        bool decimals;
        int maxFracDigits;
        const char *before; // the caret at the end; "*" first: the whole text selected
        const char *clipboard;
        const char *after;
        // Not always the end of the text: 1e3 becomes 1000 with the caret at 3, before the last 0.
        int caret;
    };
    const Case cases[] = {
        {"cut to two decimals", true, true, 2, "", "2,000", "2,00", 4},
        {"no decimals left", true, true, 0, "", "2,000", "2,", 2},
        {"a written zero stays", true, true, 2, "", "1,50", "1,50", 4},
        {"a leading comma", true, true, 2, "", ",5", "0,5", 2}, // the caret where it was
        {"a lone comma", true, true, 2, "", ",", "0,", 2},
        {"extra decimals are cut", true, true, 2, "1,2", "34", "1,23", 4},
        {"blanks around", true, true, 2, "", " 12 ", "12", 2},
        {"not a number", true, true, 2, "7", "12a", "7", 1},
        {"a sign is refused", true, true, 2, "", "-5", "", 0},
        {"a comma without decimals", true, false, 0, "", "1,5", "", 0},
        {"empty over the whole text", true, true, 2, "*123", "", "", 0},
        {"the point locale", false, true, 2, "", "2.000", "2.00", 4},
        {"a comma under the point locale", false, true, 2, "", "2,000", "", 0},
        {"an exponent is written out", false, true, 0, "", "1e3", "1000", 3},
        {"a point locale lone point", false, true, 2, "", ".", "0.", 2},
    };
    QClipboard *clipboard = QApplication::clipboard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocaleScope locale(c.comma);
        TkyNumEdit edit;
        edit.SetDecimalPointAllowed(c.decimals);
        edit.SetMaxFracDigits(c.maxFracDigits);
        QString before = QString::fromUtf8(c.before);
        // The star is only a mark and is cut off before the text is set: "*123" gives 123, all
        // selected. An empty clipboard pasted over it then clears the edit.
        const bool selectAll = before.startsWith(u'*');
        edit.SetText(selectAll ? before.mid(1) : before);
        if (selectAll)
            edit.selectAll();
        clipboard->setText(QString::fromUtf8(c.clipboard));
        // The rules judge the text the paste would leave, not the clipboard alone: 34 is a number
        // by itself, but behind 1,2 it makes 1,234, which is cut to 1,23. A refused paste changes
        // nothing: 12a pasted after 7 leaves 7 with the caret at 1.
        edit.PasteFromClipboard();
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after));
        EXPECT_EQ(edit.cursorPosition(), c.caret);
    }
}

// One clipboard text goes in by three routes. The edit is emptied between them, so the 2,00 left
// by one route can't pass for the result of the next.
TEST(TkyNumEdit, EveryPasteFollowsTheNumberRules)
{
    LocaleScope locale(true);
    TkyNumEdit edit;
    edit.SetDecimalPointAllowed(true);
    edit.SetMaxFracDigits(2);
    QApplication::clipboard()->setText(u"2,000"_s);

    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), u"2,00"_s);

    // Qt's own menu of the edit.
    edit.SetText({});
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(&edit, &request);
    // The menu opens without blocking, so it is found here as the active popup. Without one the
    // cast gives null, and the assert ends the test before the pointer is used.
    auto *standardMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(standardMenu, nullptr);
    QAction *paste = nullptr;
    // Found by Qt's own translated label. Comparing only the start allows for a shortcut that
    // follows the label in the action's text.
    for (QAction *action : standardMenu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    // Triggered while the menu is still open, since closing may dispose of the menu and its
    // actions.
    paste->trigger();
    standardMenu->close();
    EXPECT_EQ(edit.text(), u"2,00"_s);

    // The menu with the changed mark.
    edit.SetText({});
    edit.SetExtendedPopup(true);
    // The action is triggered directly, without opening this menu.
    edit.Highlighter()->miPaste->trigger();
    EXPECT_EQ(edit.text(), u"2,00"_s);
}

TEST(TkyNumEdit, AmountInWordsFollowsTheEdit)
{
    struct Case
    {
        const char *typed;
        const char *amount;
        // Zero is where the two differ: the amount reads nulla, while the forint text stays empty.
        // An empty edit leaves both empty.
        const char *forint;
    };
    const Case cases[] = {
        {"", "", ""},
        {"12", "tizenkettő", "tizenkettő forint"},
        {"0", "nulla", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TkyNumEdit source;
        TkyEdit amount, forint;
        // Typed before the two calls below, which fill the words from what the source holds by
        // then. No locale is set here, as the inputs have no separator.
        typeText(&source, QString::fromUtf8(c.typed));
        FillAmountInWords(&source, &amount);
        FillForintInWords(&source, &forint);
        EXPECT_EQ(amount.text(), QString::fromUtf8(c.amount));
        EXPECT_EQ(forint.text(), QString::fromUtf8(c.forint));
    }
    TkyNumEdit negative;
    negative.SetXMLValue(u"-5"_s); // a stored value typing could not produce
    TkyEdit words;
    FillAmountInWords(&negative, &words);
    // A negative value is worded as zero, without a sign.
    EXPECT_EQ(words.text(), u"nulla"_s);
}

} // namespace framework_controls_kynumedit_test
} // namespace
