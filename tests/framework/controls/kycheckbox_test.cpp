/*
 * Tests check boxes and radio buttons as inputs of an XML document: their states, texts, events,
 * geometry and look. Most binding tests load a small document, bind a control to element B through
 * its node handler, drive it by mouse, key or setter, and compare the state with the node's text.
 * Overwriting the node with a marker text first shows whether the control wrote back. The radio
 * button tests go through a group, which holds one value for its options. The drawing tests
 * compare single pixels of a screen grab and a printed page, and need the window to be shown and
 * the focus to be known first.
 */
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kycheckbox_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// ColorFromBGR takes blue in the high byte and red in the low one, so 0x9FDBFF is red 255, green
// 219, blue 159, and 0xD5EFFF is red 255, green 239, blue 213.
const QColor kWhite(Qt::white);
const QColor kOrange = ColorFromBGR(0x9FDBFF);
const QColor kCream = ColorFromBGR(0xD5EFFF);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlack(Qt::black);

// A check box of "true" and "false" bound to the element B.
struct BoundBox
{
    // The three texts and the gray setting must be in place before SetXMLInputControl, because
    // binding already reads the node through them and writes the result back: "x" becomes "false",
    // or "?" when gray is allowed.
    explicit BoundBox(const QString &xml, bool allowGrayed = false)
        : doc(loadDocument(xml))
    {
        int position = 0;
        handler = doc->DocumentElementHandler()->AutoChild(u"B"_s, position, false, {}, {}, false);
        box = new TkyCheckBox(&page);
        box->SetTxtChecked(u"true"_s);
        box->SetTxtUnchecked(u"false"_s);
        box->SetTxtGrayed(u"?"_s);
        box->SetAllowGrayed(allowGrayed);
        handler->SetXMLInputControl(box);
    }
    // The node's text changed behind the handler's back: a handler that is told afterwards
    // writes the control's value over it.
    void MarkNode() const
    {
        // "-" is none of the box's three texts, so finding it later proves that nothing was
        // written. Call this after binding, since binding writes the node itself.
        xml::Node node = handler->XMLNode();
        node.setText(u"-"_s);
    }
    QString NodeText() const { return handler->XMLNode().text(); }

    std::unique_ptr<TkyDocument> doc; // first, so it outlives the widgets
    // The page owns the box as its child, so the plain box pointer below is valid as long as the
    // page lives.
    QWidget page;
    TkyNodeHandler *handler = nullptr;
    TkyCheckBox *box = nullptr;
};

// The colour of the box's pixel at offset from the glyph's corner, on screen or in print.
QColor glyphPixel(const QImage &image, QPoint corner, QPoint offset)
{
    // The offset may be negative to reach the background beside the glyph, as {-1, 8} does, as
    // long as the sum stays inside the image. Building a QColor from the pixel drops its alpha, so
    // it compares equal to the opaque constants.
    return QColor(image.pixel(corner + offset));
}

// Cuts out the 16 by 16 glyph. Both sides of a comparison are brought to one format because QImage
// treats images of different formats as unequal even when they look the same.
QImage glyphOf(const QImage &image, QPoint corner)
{
    return image.copy(QRect(corner, QSize(16, 16))).convertToFormat(QImage::Format_RGB32);
}

// Prints the control at the given point on a page with 10 pixels to spare at the right and bottom:
// a 130 by 26 control at (5, 7) gets a page of 145 by 43.
QImage printed(TCRBase *control, QPoint at)
{
    return printedPage(PrintableOf(control), control->size() + QSize(at.x() + 10, at.y() + 10), at);
}

// Takes the focus away from everything else and keeps it.
class StubbornEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    bool Stubborn = true;

protected:
    // The base class finishes its own focus-out work first; then the edit takes the focus back,
    // before the control that asked for it can go on.
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        if (Stubborn)
            setFocus();
    }
};

} // namespace

// A text that matches neither value makes the box grayed if gray is allowed and unchecked if not.
// Binding then replaces the node's text with the one for that state, so "x" does not survive in
// either case.
TEST(TkyCheckBox, XMLValuesBindBothWays)
{
    struct Case
    {
        const char *name;
        bool allowGrayed;
        const char *xml;
        TCheckBoxState state;
        const char *written; // the node after binding
    };
    const Case cases[] = {
        {"checked value", false, "true", cbChecked, "true"},
        {"unchecked value", false, "false", cbUnchecked, "false"},
        {"other value, no gray", false, "x", cbUnchecked, "false"},
        {"other value, gray allowed", true, "x", cbGrayed, "?"},
        {"empty value, gray allowed", true, "", cbGrayed, "?"},
        {"unchecked value, gray allowed", true, "false", cbUnchecked, "false"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoundBox bound(u"<A><B>%1</B></A>"_s.arg(QString::fromUtf8(c.xml)), c.allowGrayed);
        EXPECT_EQ(bound.box->State(), c.state);
        EXPECT_EQ(bound.box->Checked(), c.state == cbChecked);
        EXPECT_EQ(bound.NodeText(), QString::fromUtf8(c.written));
        EXPECT_EQ(bound.box->XMLValue(), QString::fromUtf8(c.written));
    }

    // The other way round: the node's new text moves the box.
    BoundBox bound(u"<A><B>false</B></A>"_s);
    // Here the change starts at the handler, so the box has to follow without being touched
    // itself.
    bound.handler->SetXMLNodeText(u"true"_s);
    EXPECT_EQ(bound.box->State(), cbChecked);
    bound.handler->SetXMLNodeText(u"false"_s);
    EXPECT_EQ(bound.box->State(), cbUnchecked);
}

// With gray allowed the order is unchecked, grayed, checked and unchecked again; without it Space
// switches between the two plain states.
TEST(TkyCheckBox, ClicksAndSpaceCycleTheStateIntoTheDocument)
{
    BoundBox bound(u"<A><B>false</B></A>"_s, true);
    ASSERT_NO_FATAL_FAILURE(showActive(bound.page));
    int changes = 0;
    // Counts changes of Checked, not of State: unchecked to grayed adds nothing, grayed to checked
    // makes 1, checked to unchecked makes 2.
    bound.box->SetOnCheckChanged([&changes](QObject *) { ++changes; });

    const struct
    {
        TCheckBoxState state;
        const char *xml;
    } cycle[] = {{cbGrayed, "?"}, {cbChecked, "true"}, {cbUnchecked, "false"}};
    for (const auto &step : cycle) {
        QTest::mouseClick(bound.box, Qt::LeftButton);
        EXPECT_EQ(bound.box->State(), step.state);
        EXPECT_EQ(toXml(*bound.doc), u"<A><B>%1</B></A>"_s.arg(QString::fromUtf8(step.xml)));
    }
    EXPECT_TRUE(bound.box->hasFocus()); // the first click focused it and still counted
    EXPECT_EQ(changes, 2);              // into and out of checked; graying leaves Checked false

    bound.box->SetAllowGrayed(false);
    QTest::keyClick(bound.box, Qt::Key_Space);
    EXPECT_EQ(bound.NodeText(), u"true"_s);
    QTest::keyClick(bound.box, Qt::Key_Space);
    EXPECT_EQ(bound.NodeText(), u"false"_s);

    // The accelerator of the caption focuses and toggles the box.
    auto *other = new QLineEdit(&bound.page);
    // The edit sits below the 26-pixel-high box and takes the focus, so the accelerator has to
    // bring the focus back as well as toggle.
    other->move(0, 40);
    other->show();
    other->setFocus();
    bound.box->SetCaption(u"&Folytatás:"_s);
    QTest::keyClick(other, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(bound.box->hasFocus());
    EXPECT_EQ(bound.NodeText(), u"true"_s);
    // Back to unchecked, so that a press wrongly counted as a click below would show as another
    // state.
    QTest::keyClick(bound.box, Qt::Key_Space);

    // A press that ends outside the box is no click.
    QTest::mousePress(bound.box, Qt::LeftButton);
    QTest::mouseRelease(bound.box, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(bound.box->State(), cbUnchecked);
}

// The question comes before the change, and a refusal stops the state, the change event and the
// write to the document, while OnClick still fires.
TEST(TkyCheckBox, AVetoKeepsTheStateButTheClickStillCounts)
{
    BoundBox bound(u"<A><B>false</B></A>"_s);
    ASSERT_NO_FATAL_FAILURE(showActive(bound.page));
    int asked = 0, changes = 0, clicks = 0;
    // allowChange arrives as true: a handler that leaves it alone, as in the next test, lets the
    // change through. Setting it to false is the veto.
    bound.box->SetOnCheckedTrue([&asked](QObject *sender, bool &allowChange) {
        EXPECT_EQ(qobject_cast<TkyCheckBox *>(sender)->State(), cbUnchecked); // asked before
        ++asked;
        allowChange = false;
    });
    bound.box->SetOnCheckChanged([&changes](QObject *) { ++changes; });
    bound.box->SetOnClick([&clicks](QObject *) { ++clicks; });
    bound.MarkNode();

    QTest::mouseClick(bound.box, Qt::LeftButton);
    EXPECT_EQ(bound.box->State(), cbUnchecked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 1);                // the page may still explain why nothing happened
    EXPECT_EQ(bound.NodeText(), u"-"_s); // no handler was told

    // An empty function removes the veto. The same click now goes through and replaces the marker
    // with "true".
    bound.box->SetOnCheckedTrue({});
    QTest::mouseClick(bound.box, Qt::LeftButton);
    EXPECT_EQ(bound.NodeText(), u"true"_s);
}

// The setters differ in whom they involve. SetChecked asks first, SetCheckedNQ and SetState skip
// the question, and SetCheckedSilent skips the change event too; these four leave the document
// alone. SetXMLValue writes to the document without asking, while Toggle and Click do everything a
// user's action does.
TEST(TkyCheckBox, EachEntryPointAsksAndTellsWhatItSays)
{
    struct Case
    {
        const char *name;
        std::function<void(TkyCheckBox *)> change;
        int asked, changes;
        bool handlersTold;
    };
    const Case cases[] = {
        {"SetChecked", [](TkyCheckBox *b) { b->SetChecked(true); }, 1, 1, false},
        {"SetCheckedNQ", [](TkyCheckBox *b) { b->SetCheckedNQ(true); }, 0, 1, false},
        {"SetCheckedSilent", [](TkyCheckBox *b) { b->SetCheckedSilent(true); }, 0, 0, false},
        {"SetState", [](TkyCheckBox *b) { b->SetState(cbChecked); }, 0, 1, false},
        {"SetXMLValue", [](TkyCheckBox *b) { b->SetXMLValue(u"true"_s); }, 0, 1, true},
        {"Toggle", [](TkyCheckBox *b) { b->Toggle(); }, 1, 1, true},
        {"Click", [](TkyCheckBox *b) { b->Click(); }, 1, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document and box for each row, so each call starts from unchecked and the counters
        // from zero.
        BoundBox bound(u"<A><B>false</B></A>"_s);
        int asked = 0, changes = 0;
        bound.box->SetOnCheckedTrue([&asked](QObject *, bool &) { ++asked; });
        bound.box->SetOnCheckChanged([&changes](QObject *) { ++changes; });
        // Must follow the binding and precede the call, so that "true" in the node can come from
        // this call alone.
        bound.MarkNode();

        c.change(bound.box);

        EXPECT_EQ(bound.box->State(), cbChecked);
        EXPECT_TRUE(bound.box->Checked());
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(bound.NodeText(), c.handlersTold ? u"true"_s : u"-"_s);
    }

    // A value that leaves the state as it is tells nobody.
    BoundBox bound(u"<A><B>false</B></A>"_s);
    int changes = 0;
    bound.box->SetOnCheckChanged([&changes](QObject *) { ++changes; });
    bound.MarkNode();
    bound.box->SetXMLValue(u"false"_s);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bound.NodeText(), u"-"_s);

    // Unchecking leaves a grayed box grayed.
    bound.box->SetAllowGrayed(true);
    bound.box->SetState(cbGrayed);
    // Checked is already false for a grayed box, so a request for false has nothing to change and
    // the gray state stays.
    bound.box->SetCheckedNQ(false);
    bound.box->SetCheckedSilent(false);
    EXPECT_EQ(bound.box->State(), cbGrayed);
}

TEST(TkyRadioButtonGroup, OneValueForTheCheckedOption)
{
    auto doc = loadDocument(u"<A><B>2</B></A>"_s);
    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"B"_s, position, false, {}, {}, false);
    QWidget page;
    auto *group = new TkyRadioButtonGroup(&page);
    TkyRadioButton *options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new TkyRadioButton(&page);
        // ButtonNames lists the options by object name in the order they joined, so the names are
        // set before joining.
        options[i]->setObjectName(u"kyRadioButton%1"_s.arg(i + 1));
        options[i]->SetTxtChecked(QString::number(i + 1));
        options[i]->setGeometry(0, i * 30, 130, 26);
        options[i]->SetRadioButtonGroup(group);
    }
    EXPECT_EQ(group->ButtonNames(), u"kyRadioButton1, kyRadioButton2, kyRadioButton3"_s);
    // The options have joined by now, so the "2" in the node finds its option at binding.
    b->SetXMLInputControl(group);
    EXPECT_EQ(group->XMLValue(), u"2"_s);

    struct Case
    {
        const char *xml;
        bool checked[3];
    };
    // The last row returns to "2", because the clicks below start from the second option being
    // checked.
    const Case cases[] = {
        {"3", {false, false, true}}, {"1", {true, false, false}}, {"9", {false, false, false}},
        {"", {false, false, false}}, {"2", {false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        b->SetXMLNodeText(QString::fromUtf8(c.xml));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(options[i]->Checked(), c.checked[i]) << i;
        // A value no option stands for ("9") is kept as the group's value.
        EXPECT_EQ(group->XMLValue(), QString::fromUtf8(c.xml));
    }

    // Clicking another option moves the choice; clicking the checked one clears it.
    ASSERT_NO_FATAL_FAILURE(showActive(page));
    // The choice moves from "2" to "3" and the node follows; the second click on the same option
    // empties the node.
    QTest::mouseClick(options[2], Qt::LeftButton);
    EXPECT_FALSE(options[1]->Checked());
    EXPECT_EQ(toXml(*doc), u"<A><B>3</B></A>"_s);
    QTest::mouseClick(options[2], Qt::LeftButton);
    EXPECT_FALSE(options[2]->Checked());
    EXPECT_EQ(toXml(*doc), u"<A><B></B></A>"_s);

    // An option that refuses to be unchecked keeps the choice.
    QTest::keyClick(options[2], Qt::Key_Space);
    // Space has just checked the third option again, so this veto meets a real attempt to uncheck
    // it.
    options[2]->SetOnCheckedFalse([](QObject *, bool &allowChange) { allowChange = false; });
    QTest::mouseClick(options[2], Qt::LeftButton);
    EXPECT_TRUE(options[2]->Checked());
    EXPECT_EQ(toXml(*doc), u"<A><B>3</B></A>"_s);
    options[2]->SetOnCheckedFalse({});

    // Without asking, the group still hears of it; silently, it does not.
    int changes = 0;
    options[0]->SetOnCheckChanged([&changes](QObject *) { ++changes; });
    options[0]->SetCheckedNQ(true);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(options[2]->Checked());
    EXPECT_EQ(toXml(*doc), u"<A><B>1</B></A>"_s);
    // The silent change still unchecks the first option and moves the group's value to "2", but
    // raises no event there and leaves "1" in the document. From here on the group and the node
    // differ.
    options[1]->SetCheckedSilent(true);
    EXPECT_FALSE(options[0]->Checked());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(toXml(*doc), u"<A><B>1</B></A>"_s);
    EXPECT_EQ(group->XMLValue(), u"2"_s);

    // A destroyed option leaves the group.
    delete options[1];
    EXPECT_EQ(group->Members().size(), 2);
    EXPECT_EQ(group->XMLValue(), QString());
}

// Values must be unique among the members and differ from the group's unchecked text, unless the
// option is marked forced empty. The check runs when an option joins and when the group's
// unchecked text is set.
TEST(TkyRadioButtonGroup, ADuplicateValueIsRefused)
{
    QWidget page;
    auto *group = new TkyRadioButtonGroup(&page);
    group->SetTxtUnchecked(u"0"_s);
    auto *first = new TkyRadioButton(&page);
    first->SetTxtChecked(u"1"_s);
    first->SetRadioButtonGroup(group);

    struct Case
    {
        const char *name;
        const char *value;
        bool forcedEmpty;
        const char *error; // empty: joins
    };
    // The order of the rows matters, as the options that join stay in the group: afterwards it
    // holds "1", the forced-empty "0" and "2", and the checks below rely on that.
    const Case cases[] = {
        {"a member's value", "1", false, "\"1\" XML-érték már szerepel a csoportban"},
        {"the unchecked value", "0", false, "\"0\" XML-érték már szerepel a csoportban"},
        {"the unchecked value, forced empty", "0", true, ""},
        {"a new value", "2", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *option = new TkyRadioButton(&page);
        option->SetTxtChecked(QString::fromUtf8(c.value));
        option->SetForcedEmpty(c.forcedEmpty);
        const qsizetype before = group->Members().size();
        if (*c.error) {
            try {
                option->SetRadioButtonGroup(group);
                ADD_FAILURE() << "joined";
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.error));
            }
            // A refusal must leave both sides untouched: the group keeps its size and the option
            // has no group.
            EXPECT_EQ(group->Members().size(), before);
            EXPECT_EQ(option->RadioButtonGroup(), nullptr);
            delete option;
        } else {
            option->SetRadioButtonGroup(group);
            EXPECT_EQ(group->Members().size(), before + 1);
            EXPECT_EQ(option->RadioButtonGroup(), group);
        }
    }

    // "2" was taken by the last row above, so the group refuses it and keeps "0".
    try {
        group->SetTxtUnchecked(u"2"_s);
        ADD_FAILURE() << "stored";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"\"2\" XML-érték már szerepel a csoportban"_s);
    }
    EXPECT_EQ(group->TxtUnchecked(), u"0"_s);

    // The forced-empty option is checked by its value only when the group allows it.
    TCRBase *forced = group->Members().at(1);
    group->SetXMLValue(u"0"_s);
    EXPECT_FALSE(forced->Checked());
    group->SetUseForcedEmpty(true);
    group->SetXMLValue(u"0"_s);
    EXPECT_TRUE(forced->Checked());

    // The group goes before its options here. Checking one afterwards must work without it, which
    // would fail if the option still held the old pointer.
    delete group; // the options forget it
    EXPECT_EQ(first->RadioButtonGroup(), nullptr);
    first->SetChecked(true);
}

// The expected areas split a 130 by 26 control. With a 16-pixel font the glyph area is 28 wide,
// one pixel stays free, and the caption gets 130 - 29 = 101. A label limit of 50 puts the caption
// at 130 - 50 = 80 when it is on the right, and at 0 when it is on the left.
TEST(TCRBase, GlyphAndCaptionAreas)
{
    struct Case
    {
        const char *name;
        int fontHeight;
        TCRAlignment alignment;
        int maxLabelWidth;
        int boxSize;
        QRect glyph, caption;
    };
    const Case cases[] = {
        {"16 pixels", 16, taRightJustify, 0, 16, {0, 0, 28, 26}, {29, 0, 101, 26}},
        {"20 pixels", 20, taRightJustify, 0, 20, {0, 0, 35, 26}, {36, 0, 94, 26}},
        {"caption first", 16, taLeftJustify, 0, 16, {102, 0, 28, 26}, {0, 0, 101, 26}},
        {"narrow caption", 16, taRightJustify, 50, 16, {0, 0, 28, 26}, {80, 0, 50, 26}},
        {"narrow caption first", 16, taLeftJustify, 50, 16, {102, 0, 28, 26}, {0, 0, 50, 26}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyCheckBox box;
        QFont font = box.font();
        font.setPixelSize(c.fontHeight);
        box.setFont(font);
        // The alignment names the side of the caption: taRightJustify puts the glyph on the left.
        box.SetAlignment(c.alignment);
        box.SetMaxLabelWidth(c.maxLabelWidth);
        EXPECT_EQ(box.size(), QSize(130, 26));
        EXPECT_EQ(box.BoxSize(), c.boxSize);
        EXPECT_EQ(box.GlyphArea(), c.glyph);
        EXPECT_EQ(box.CaptionArea(), c.caption);
        // The box is centred in its area with whole-number division: 16 pixels in 28 by 26 gives
        // (6, 5), 20 pixels in 35 by 26 gives (7, 3).
        EXPECT_EQ(box.GlyphPosition(),
                  QPoint(c.glyph.x() + (c.glyph.width() - c.boxSize) / 2, (26 - c.boxSize) / 2));
    }

    TkyRadioButton radio;
    radio.setGeometry(10, 10, 130, 26);
    radio.SetMaxLabelWidth(60);
    // Multiplies by 3 and divides by 2: 10 becomes 15, 130 becomes 195, 26 becomes 39, and the
    // label limit 60 becomes 90.
    radio.ChangeScale(3, 2);
    EXPECT_EQ(radio.geometry(), QRect(15, 15, 195, 39));
    EXPECT_EQ(radio.BoxSize(), 24);
    EXPECT_EQ(radio.MaxLabelWidth(), 90);
}

TEST(TCRBase, MarksAreTheSameOnScreenAndInPrint)
{
    QWidget page;
    page.resize(300, 100);
    auto *box = new TkyCheckBox(&page);
    box->SetCaption(u"Folytatás:"_s);
    box->move(10, 10);
    auto *radio = new TkyRadioButton(&page);
    radio->SetCaption(u"Igen"_s);
    radio->move(10, 50);
    ASSERT_NO_FATAL_FAILURE(showActive(page));
    box->clearFocus(); // the window gave it the focus

    struct Case
    {
        const char *name;
        TCheckBoxState state;
        // The face is compared exactly, the centre only as dark or not, with a lightness of 64 as
        // the limit: black is 0, silver 192, white 255.
        QColor face, centre;
    };
    const Case cases[] = {
        {"unchecked", cbUnchecked, kWhite, kWhite},
        {"checked", cbChecked, kWhite, kBlack},
        {"grayed", cbGrayed, kSilver, kSilver},
    };
    box->SetAllowGrayed(true);
    const QPoint corner = box->GlyphPosition(); // 6, 5: a 16-pixel box in a 28 by 26 area
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->SetState(c.state);
        const QImage screen = box->grab().toImage();
        const QImage print = printed(box, QPoint(5, 7));
        for (const QImage *image : {&screen, &print}) {
            // The printed control starts at (5, 7) on its page, so its glyph lies that much
            // further than in the grab.
            const QPoint at = image == &screen ? corner : corner + QPoint(5, 7);
            EXPECT_EQ(glyphPixel(*image, at, {1, 8}), kGrey);  // the frame, left
            EXPECT_EQ(glyphPixel(*image, at, {14, 8}), kGrey); // the frame, right
            EXPECT_EQ(glyphPixel(*image, at, {8, 1}), kGrey);  // the frame, top
            EXPECT_EQ(glyphPixel(*image, at, {3, 8}), c.face); // between the cross's arms
            EXPECT_EQ(glyphPixel(*image, at, {0, 0}), c.face); // the face fills the box
            // The cross meets in the middle.
            EXPECT_EQ(glyphPixel(*image, at, {8, 8}).lightness() < 64, c.centre.lightness() < 64);
            EXPECT_EQ(glyphPixel(*image, at, {-1, 8}), kWhite); // the background
        }
        // The glyph is drawn the same way on both.
        EXPECT_EQ(glyphOf(screen, corner), glyphOf(print, corner + QPoint(5, 7)));
    }

    // The radio dot is in the middle of the ring.
    const QPoint radioCorner = radio->GlyphPosition();
    for (bool checked : {false, true}) {
        radio->SetCheckedNQ(checked);
        const QImage screen = radio->grab().toImage();
        EXPECT_EQ(glyphPixel(screen, radioCorner, {8, 8}).lightness() < 64, checked);
        EXPECT_EQ(glyphPixel(screen, radioCorner, {3, 8}), kWhite);          // the face
        // The limit is looser than for the square frame: the ring's pixel may be lighter than the
        // frame's 128 but must stand out from white.
        EXPECT_LT(glyphPixel(screen, radioCorner, {1, 8}).lightness(), 200); // the grey ring
        const QImage print = printed(radio, QPoint(0, 0));
        EXPECT_EQ(glyphOf(screen, radioCorner), glyphOf(print, radioCorner));
    }

    // The focus rectangle is drawn on screen, never in print.
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->SelType(), stFocused);
    // The rectangle begins one pixel left of and above the caption's text; its top row is the one
    // scanned for dots.
    const QRect focus = box->CaptionTextRect().adjusted(-1, -1, 0, 0);
    auto dotsAbove = [&focus](const QImage &image) {
        int dots = 0;
        for (int x = focus.left(); x <= focus.right(); ++x)
            dots += QColor(image.pixel(x, focus.top())) == kBlack;
        return dots;
    };
    // The line is dotted, so more than a quarter of the row being black is enough. The page
    // printed below has the control at (0, 0), so the same coordinates serve for both.
    EXPECT_GT(dotsAbove(box->grab().toImage()), focus.width() / 4);
    EXPECT_EQ(dotsAbove(printed(box, {})), 0);
    EXPECT_EQ(QColor(printed(box, {}).pixel(focus.topLeft())), kOrange);   // the focused background
    // The box kept the gray state of the last row above, and its silver face wins over the focus
    // colour.
    EXPECT_EQ(glyphPixel(box->grab().toImage(), corner, {0, 0}), kSilver); // still grayed
    box->SetState(cbUnchecked);
    EXPECT_EQ(glyphPixel(box->grab().toImage(), corner, {0, 0}), kOrange); // the focused face
}

// The current colour is chosen when the look changes: cream under the mouse, orange with the
// focus, the idle colour otherwise.
TEST(TCRBase, LookFollowsFocusAndMouse)
{
    QWidget page;
    auto *box = new TkyCheckBox(&page);
    auto *radio = new TkyRadioButton(&page);
    radio->move(0, 30);
    ASSERT_NO_FATAL_FAILURE(showActive(page));
    box->clearFocus(); // the window gave it the focus

    // The events are sent straight to the control, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(radio, &enter);
    EXPECT_EQ(radio->SelType(), stHotTrack);
    EXPECT_EQ(radio->CurrentColor(), kCream);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(radio, &leave);
    EXPECT_EQ(radio->CurrentColor(), kWhite);

    // A new idle colour waits for the next look change; the glyph shows it at once.
    radio->SetColor(QColor(Qt::yellow));
    EXPECT_EQ(radio->CurrentColor(), kWhite);
    EXPECT_EQ(QColor(radio->grab().toImage().pixel(radio->GlyphPosition() + QPoint(3, 8))),
              QColor(Qt::yellow));
    // Switching the control off and on forces a look change, which picks up the yellow set above.
    radio->setEnabled(false);
    radio->setEnabled(true);
    EXPECT_EQ(radio->CurrentColor(), QColor(Qt::yellow));

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->CurrentColor(), kOrange);
    EXPECT_TRUE(box->Checked());
}

// The press asks for the focus, the edit takes it back at once, and the box then ignores the whole
// click: no new state and no OnClick.
TEST(TCRBase, APressThatCannotTakeTheFocusIsDropped)
{
    QWidget page;
    auto *edit = new StubbornEdit(&page);
    auto *box = new TkyCheckBox(&page);
    box->move(0, 40);
    int clicks = 0;
    box->SetOnClick([&clicks](QObject *) { ++clicks; });
    ASSERT_NO_FATAL_FAILURE(showActive(page));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 0);
    // Lets the focus go before the page is torn down.
    edit->Stubborn = false;
}

TEST(TCRBase, ScreenshotOfTheStates)
{
    QWidget form;
    form.resize(440, 150);
    QPalette paper = form.palette();
    // A white window colour, filled in by the form itself, keeps the picture's background
    // independent of the desktop's theme.
    paper.setColor(QPalette::Window, Qt::white);
    form.setPalette(paper);
    form.setAutoFillBackground(true);
    const char *boxCaptions[] = {"Üres", "Bejelölve", "Szürke", "Bejelölve, fókuszban"};
    const char *radioCaptions[] = {"Egérmutató alatt", "Balra igazítva", "Letiltva", "Kattintva"};
    TkyCheckBox *boxes[4];
    TkyRadioButton *radios[4];
    auto *group = new TkyRadioButtonGroup(&form);
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new TkyCheckBox(&form);
        boxes[i]->setGeometry(10, 10 + i * 34, 200, 26);
        boxes[i]->SetCaption(QString::fromUtf8(boxCaptions[i]));
        boxes[i]->SetAllowGrayed(true);
        radios[i] = new TkyRadioButton(&form);
        radios[i]->setGeometry(230, 10 + i * 34, 200, 26);
        radios[i]->SetCaption(QString::fromUtf8(radioCaptions[i]));
        radios[i]->SetTxtChecked(QString::number(i));
        radios[i]->SetAlignment(i % 2 ? taLeftJustify : taRightJustify);
    }
    // Only the first and last options share the group, so clicking the last one unchecks the
    // first, while the second, outside it, keeps its own mark.
    radios[0]->SetRadioButtonGroup(group);
    radios[3]->SetRadioButtonGroup(group);
    boxes[1]->SetState(cbChecked);
    boxes[2]->SetState(cbGrayed);
    boxes[3]->SetState(cbChecked);
    radios[0]->SetCheckedNQ(true);
    radios[1]->SetCheckedNQ(true);
    radios[2]->setEnabled(false);
    ASSERT_NO_FATAL_FAILURE(showActive(form));
    QTest::mouseClick(radios[3], Qt::LeftButton);
    EXPECT_TRUE(radios[3]->Checked());
    EXPECT_FALSE(radios[0]->Checked());
    // The click left the focus on the radio button; it moves to the box whose caption says it is
    // focused.
    boxes[3]->setFocus();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(radios[0], &enter); // the pointer rests on it

    // saveShot is expected to return true exactly when QUINTARO_SHOTS is set to a non-empty value,
    // so an ordinary run expects false.
    EXPECT_EQ(saveShot(&form, u"kycheckbox_states"_s),
              !qEnvironmentVariableIsEmpty("QUINTARO_SHOTS"));
}

} // namespace framework_controls_kycheckbox_test
} // namespace
