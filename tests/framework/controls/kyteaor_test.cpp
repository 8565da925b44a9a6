#include "framework/controls/kyedit.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/controls/teaorfiller.h"
#include "framework/kynodehandler.h"
#include "framework/referencetables.h"

#include "support/documents.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kyteaor_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString grain = u"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"_s;

class ActivityBoxes : public ::testing::Test
{
protected:
    void SetUp() override { TTEAORFiller::LoadTEAORZList(u"TEAOR"_s); }
};

// An activity's code boxes and its name's field, bound to the document's two elements, with the
// filler between them; shown and active.
struct TBoundActivity
{
    explicit TBoundActivity(const QString &storedCode = {}, const QString &storedName = {})
        : doc(loadDocument(u"<A><TEÁOR>%1</TEÁOR><Tevékenység>%2</Tevékenység></A>"_s.arg(
              storedCode, storedName)))
        , boxes(new TkyTEAOR(&window))
        , text(new TkyEdit(&window))
        , filler(&window)
    {
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        code = root->AutoChild(u"TEÁOR"_s, position, false, {}, {}, false);
        name = root->AutoChild(u"Tevékenység"_s, position, false, {}, {}, false);
        text->move(0, 40);
        text->resize(400, 26);
        code->SetXMLInputControl(boxes);
        name->SetXMLInputControl(text);
        filler.SetTEAOR(boxes);
        filler.SetTextControl(text);
        showActive(window);
    }
    std::unique_ptr<TkyDocument> doc; // first, so that it outlives the widgets
    TkyNodeHandler *code = nullptr;
    TkyNodeHandler *name = nullptr;
    QWidget window;
    TkyTEAOR *boxes;
    TkyEdit *text;
    TTEAORFiller filler;
};

} // namespace

TEST_F(ActivityBoxes, TypingShowsTheActivitysName)
{
    TBoundActivity bound;
    auto &[doc, code, name, window, boxes, text, filler] = bound;
    EXPECT_TRUE(TTEAORFiller::TEAORExists(u"0111"_s));
    ASSERT_TRUE(window.isActiveWindow());
    boxes->setFocus();

    typeText(boxes, u"011"_s);
    EXPECT_EQ(text->text(), u""_s); // incomplete: no name
    typeText(boxes, u"1"_s);
    EXPECT_EQ(text->text(), grain);
    EXPECT_EQ(toXml(*doc),
              u"<A><TEÁOR>0111</TEÁOR><Tevékenység>"_s + grain + u"</Tevékenység></A>"_s);
    saveShot(&window, u"kyteaor_named"_s);

    QTest::keyClick(boxes, Qt::Key_Backspace);
    EXPECT_EQ(code->NodeText(), u"011 "_s);
    EXPECT_EQ(text->text(), u""_s);
    typeText(boxes, u"9"_s); // 0119 is not in the table
    EXPECT_EQ(text->text(), u""_s);

    // A code set from outside, or boxes without the focus, leave the field alone.
    text->SetText(u"kézzel"_s);
    code->SetXMLNodeText(u"0111"_s);
    text->setFocus();
    typeText(boxes, u"2"_s);
    EXPECT_EQ(text->text(), u"kézzel"_s);

    // A destroyed field is forgotten.
    delete text;
    EXPECT_EQ(filler.TextControl(), nullptr);
    boxes->setFocus();
    typeText(boxes, u"1"_s);
}

// A key that leaves the code as it was (a move, Tab, a modifier alone, an undo or redo with
// nothing to undo, a copy, a digit typed over itself) writes nothing: not into a name kept
// without a code, nor into one that reads otherwise than the table's name of the code.
TEST_F(ActivityBoxes, AKeyThatLeavesTheCodeAsItWasWritesNoName)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Key keys[] = {
        {Qt::Key_Shift, Qt::NoModifier, {}},      {Qt::Key_Control, Qt::NoModifier, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {}}, {Qt::Key_Right, Qt::NoModifier, {}},
        {Qt::Key_Left, Qt::NoModifier, {}},       {Qt::Key_End, Qt::NoModifier, {}},
        {Qt::Key_Home, Qt::NoModifier, {}},       {Qt::Key_Up, Qt::NoModifier, {}},
        {Qt::Key_PageDown, Qt::NoModifier, {}},   {Qt::Key_Escape, Qt::NoModifier, {}},
        {Qt::Key_Z, Qt::ControlModifier, {}},     {Qt::Key_Y, Qt::ControlModifier, {}},
        {Qt::Key_C, Qt::ControlModifier, {}},     {Qt::Key_Right, Qt::ShiftModifier, {}},
        {Qt::Key_Tab, Qt::NoModifier, {}},
    };
    const struct
    {
        QString code;
        QString name;
    } stored[] = {{u""_s, u"7022 Üzletviteli tanácsadás"_s},
                  {u"0111"_s, u"Gabonafélék termesztése, saját szavakkal"_s}};
    for (const auto &activity : stored) {
        TBoundActivity bound(activity.code, activity.name);
        auto &[doc, code, name, window, boxes, text, filler] = bound;
        ASSERT_TRUE(window.isActiveWindow());
        const QString stored = toXml(*doc);
        for (const Key &key : keys) {
            SCOPED_TRACE(activity.name.toStdString() + " " + std::to_string(key.key));
            boxes->setFocus();
            boxes->SetSelection(0, 0);
            QTest::keyClick(boxes, key.key, key.modifiers);
            EXPECT_EQ(text->text(), activity.name);
            EXPECT_EQ(toXml(*doc), stored);
        }
        if (!activity.code.isEmpty()) {
            boxes->setFocus();
            boxes->SetSelection(0, 0);
            typeText(boxes, activity.code.left(1)); // the same digit again
            EXPECT_EQ(toXml(*doc), stored);
        }
        // Typing a digit that changes the code still writes the name of the code it makes.
        boxes->setFocus();
        boxes->SetSelection(3, 3);
        typeText(boxes, u"2"_s);
        EXPECT_EQ(text->text(), TTEAORFiller::TextFromTEAOR(code->NodeText()));
    }
}

TEST_F(ActivityBoxes, ValueIsAlwaysFourCharacters)
{
    TkyTEAOR boxes;
    EXPECT_EQ(boxes.GetXMLValue(), u"    "_s);
    EXPECT_EQ(boxes.DisplayText(), u"    '25"_s);
    EXPECT_FALSE(boxes.PrintSettings()->Printable());

    // With the year free, its cells keep 2 and 5 and can be overtyped; the value stays the code.
    boxes.SetFixedYear(false);
    boxes.SetSelection(5, 5);
    typeText(&boxes, u"0"_s);
    EXPECT_EQ(boxes.DisplayText(), u"    '05"_s);
    EXPECT_EQ(boxes.GetXMLValue(), u"    "_s);
    boxes.SetSelection(0, 0);
    typeText(&boxes, u"01"_s);
    EXPECT_EQ(boxes.GetXMLValue(), u"01  "_s);
    boxes.SetFixedYear(true);
    EXPECT_EQ(boxes.DisplayText(), u"01  '25"_s);
    EXPECT_EQ(boxes.CurrentCell(), 2);
}

} // namespace framework_controls_kyteaor_test
} // namespace
