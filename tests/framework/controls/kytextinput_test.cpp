#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/xmlreading.h"

#include "support/documents.h"
#include "support/gui/typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_controls_kytextinput_test {

using namespace Qt::Literals::StringLiterals;

// A pasted control character would make every later save fail: the text controls drop what XML
// cannot hold as it comes in, whether pasted, inserted or typed, so it never reaches the document.
TEST(TkyTextInput, CharactersXmlCannotHoldNeverReachTheDocument)
{
    struct Input
    {
        const char *name;
        std::function<void(QWidget *control, const QString &text)> put;
    };
    const Input inputs[] = {
        {"pasted",
         [](QWidget *control, const QString &text) {
             QApplication::clipboard()->setText(text);
             if (auto *edit = qobject_cast<QLineEdit *>(control))
                 edit->paste();
             else
                 qobject_cast<QPlainTextEdit *>(control)->paste();
         }},
        {"inserted",
         [](QWidget *control, const QString &text) {
             if (auto *edit = qobject_cast<QLineEdit *>(control))
                 edit->insert(text);
             else
                 qobject_cast<QPlainTextEdit *>(control)->insertPlainText(text);
         }},
        {"typed", [](QWidget *control, const QString &text) { typeText(control, text); }},
    };
    struct Case
    {
        QString text;
        QString stored;
    };
    const Case cases[] = {
        {u"Dr.\u000BPélda"_s, u"Dr.Példa"_s},
        {u"\u001BÉva\u000C"_s, u"Éva"_s},
        {u"a"_s + QChar(0xD800) + u"b😀"_s, u"ab😀"_s},
    };
    for (const bool memo : {false, true}) {
        for (const Input &input : inputs) {
            for (const Case &c : cases) {
                // The typing helper sends one event per UTF-16 unit, so it cannot type a pair.
                if (QString::fromUtf8(input.name) == u"typed"_s && c.stored.contains(u"😀"_s))
                    continue;
                SCOPED_TRACE((QString::fromLatin1(memo ? "memo " : "edit ") +
                              QString::fromUtf8(input.name) + u' ' + c.stored)
                                 .toStdString());
                auto doc = loadDocument(u"<A><Név/></A>"_s);
                TkyNodeHandler *root = doc->DocumentElementHandler();
                int position = 0;
                TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, false, {}, {}, false);
                QWidget page;
                QWidget *control = memo ? static_cast<QWidget *>(new TkyMemo(&page))
                                        : static_cast<QWidget *>(new TkyEdit(&page));
                név->SetXMLInputControl(dynamic_cast<IkyXMLInputControl *>(control));
                input.put(control, c.text);
                EXPECT_EQ(név->XMLNode().text(), c.stored);
                EXPECT_EQ(dynamic_cast<IkyXMLInputControl *>(control)->GetXMLValue(), c.stored);
                EXPECT_TRUE(
                    xml::Document::parse(doc->XMLDocument()->toBytes(), DocumentReadOptions()));
            }
        }
    }
}

// Text set through the handler is refused with a message; nothing changes.
TEST(TkyTextInput, WritingTextXmlCannotHoldIsRefused)
{
    auto doc = loadDocument(u"<A><Név>Éva</Név></A>"_s);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, false, {}, {}, false);
    TkyEdit edit;
    név->SetXMLInputControl(&edit);
    try {
        név->SetXMLNodeText(u"Dr.\u000BÉva"_s);
        ADD_FAILURE() << "written";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(u"vezérlőkaraktert"_s)) << e.what();
    }
    EXPECT_EQ(név->XMLNode().text(), u"Éva"_s);
    EXPECT_EQ(edit.text(), u"Éva"_s);
}

// A page has hundreds of text controls whose own menu is switched on and few are ever opened: the
// menu is made when it is first opened or asked for, and then shows the changed mark and the
// short or full menu as they stand by then, as a menu made at once would.
TEST(TkyTextInput, TheOwnMenuIsMadeWhenFirstNeededAndShowsTheControlAsItStands)
{
    struct Case
    {
        const char *name;
        bool marked;
        bool shortMenu;
    };
    const Case cases[] = {
        {"unmarked, full menu", false, false},
        {"marked, full menu", true, false},
        {"marked, short menu", true, true},
        {"unmarked, short menu", false, true},
    };
    const auto menus = [](QWidget *control) { return control->findChildren<QMenu *>().size(); };
    for (const bool opened : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (opened ? ", opened" : ", asked for"));
            TkyMemo memo;
            memo.SetExtendedPopup(true);
            memo.SetShortHighlighterMenu(c.shortMenu);
            memo.SetVáltozott(c.marked);
            EXPECT_EQ(menus(&memo), 0);
            TdmHighlighter *menu = nullptr;
            if (opened) {
                QContextMenuEvent event(QContextMenuEvent::Mouse, {2, 2},
                                        memo.mapToGlobal(QPoint(2, 2)));
                QCoreApplication::sendEvent(memo.viewport(), &event);
                menu = memo.Highlighter();
                ASSERT_NE(menu, nullptr);
                EXPECT_TRUE(menu->pmHighlighter()->isVisible());
                menu->pmHighlighter()->close();
            } else {
                menu = memo.Highlighter();
                ASSERT_NE(menu, nullptr);
            }
            EXPECT_EQ(menus(&memo), 1);
            EXPECT_EQ(memo.Highlighter(), menu); // made once
            EXPECT_EQ(menu->ShortMenu(), c.shortMenu);
            EXPECT_EQ(menu->miUndo->isVisible(), !c.shortMenu);
            EXPECT_EQ(menu->miHighlight->isEnabled(), !c.marked);
            EXPECT_EQ(menu->miNoHighlight->isEnabled(), c.marked);
            // The mark keeps the menu's items up to date once it is made.
            memo.SetVáltozott(!c.marked);
            EXPECT_EQ(menu->miHighlight->isEnabled(), c.marked);
            (c.marked ? menu->miHighlight : menu->miNoHighlight)->trigger();
            EXPECT_EQ(memo.GetVáltozott(), c.marked);
        }
    }

    // Switched off, the menu goes with its short form; switched on again it is the full menu.
    TkyMemo memo;
    memo.SetExtendedPopup(true);
    memo.SetShortHighlighterMenu(true);
    ASSERT_NE(memo.Highlighter(), nullptr);
    memo.SetExtendedPopup(false);
    EXPECT_EQ(memo.Highlighter(), nullptr);
    EXPECT_EQ(menus(&memo), 0);
    memo.SetExtendedPopup(true);
    ASSERT_NE(memo.Highlighter(), nullptr);
    EXPECT_FALSE(memo.Highlighter()->ShortMenu());
}

} // namespace framework_controls_kytextinput_test
} // namespace
