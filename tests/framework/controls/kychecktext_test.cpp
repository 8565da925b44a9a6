/*
 * Drives a group of three exclusive options by mouse, keyboard, XML value and document handler,
 * then compares labels, fonts, values and the serialised document. The options register with the
 * group, which numbers them, lines up their captions, refuses a repeated value and answers with
 * the value of the chosen one. A choice or a highlight made on an option therefore shows up in the
 * group, and through a bound handler in the document. The closing test looks at printing, and at
 * an option that is bound to a handler without any group.
 */
#include "framework/controls/kychecktext.h"

#include "framework/controls/dmhighlighter.h"
#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/kyparentednodehandler.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/widgettesting.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace framework_controls_kychecktext_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A clause with three alternatives in one group.
struct Clause
{
    // Members go in reverse order, so the group is destroyed before the window, and the window
    // then deletes the options it owns. The options thus outlive their group for a moment.
    QWidget window;
    TkyCheckTextGroup group{&window};
    TkyCheckText *options[3];

    Clause()
    {
        window.resize(500, 200);
        const QString values[] = {u"A"_s, u"B"_s, u"C"_s};
        for (int i = 0; i < 3; ++i) {
            options[i] = new TkyCheckText(&window);
            // The rows start at 10, 50 and 90 and are 34 high, so the last ends at 124 and leaves
            // room below it in the 200 high window.
            options[i]->setGeometry(10, 10 + 40 * i, 400, 34);
            options[i]->SetCaption(
                u"A társaság ügyvezetését %1. változat szerint látják el."_s.arg(i + 1));
            options[i]->SetTxtChecked(values[i]); // before joining: joining validates it
            options[i]->SetCheckTextGroup(&group);
        }
        // The group reports this value while no option is chosen.
        group.SetTxtUnchecked(u"nincs"_s);
    }
    QStringList labels() const
    {
        QStringList result;
        for (const TkyCheckText *option : options)
            result << option->NumberingValue();
        return result;
    }
};

} // namespace

TEST(TkyCheckTextGroup, NumbersItsMembersAndAlignsTheirCaptions)
{
    Clause c;
    EXPECT_EQ(c.labels(), (QStringList{u"a)"_s, u"b)"_s, u"c)"_s}));
    c.group.SetNumberingPreFix(u"("_s);
    EXPECT_EQ(c.labels(), (QStringList{u"a)"_s, u"b)"_s, u"c)"_s})); // until the next renumbering
    c.group.Renumber();
    EXPECT_EQ(c.labels(), (QStringList{u"(a)"_s, u"(b)"_s, u"(c)"_s}));
    // Two separators stand for three names.
    EXPECT_EQ(c.group.CheckTextNames().count(u", "_s), 2);

    // A wider label moves every caption of the group right, alike.
    const int before = c.options[0]->CaptionRect().left();
    // Only the middle option gets the 40 pixel font, so a shift of the first caption shows that
    // the alignment reaches the whole group.
    QFont wide = c.options[1]->NumberingFont();
    wide.setPixelSize(40);
    c.options[1]->SetNumberingFont(wide);
    for (const TkyCheckText *option : c.options)
        EXPECT_EQ(option->CaptionRect().left(), c.options[1]->CaptionRect().left());
    EXPECT_GT(c.options[0]->CaptionRect().left(), before);

    // A freed option leaves its group.
    delete c.options[2];
    EXPECT_EQ(c.group.Members().size(), 2);
    // Cleared so that no dangling pointer stays in the array; labels() must not be called from
    // here on, as it reads all three.
    c.options[2] = nullptr;
    EXPECT_EQ(c.group.GetXMLValue(), u"nincs"_s);
}

TEST(TkyCheckTextGroup, ChoosingOneUnchoosesTheOthers)
{
    Clause c;
    ASSERT_NO_FATAL_FAILURE(showActive(c.window));
    EXPECT_EQ(c.group.GetXMLValue(), u"nincs"_s);
    QTest::mouseClick(c.options[1], Qt::LeftButton); // focuses and chooses
    EXPECT_TRUE(c.options[1]->hasFocus());
    EXPECT_TRUE(c.options[1]->Checked());
    EXPECT_TRUE(c.options[1]->font().underline());
    EXPECT_EQ(c.group.GetXMLValue(), u"B"_s);
    c.options[2]->setFocus();
    // Space toggles. Had the focus alone chosen the option, this key would unchoose it and the
    // group would answer "nincs" instead of "C".
    QTest::keyClick(c.options[2], Qt::Key_Space);
    EXPECT_FALSE(c.options[1]->Checked());
    EXPECT_FALSE(c.options[1]->font().underline());
    EXPECT_EQ(c.group.GetXMLValue(), u"C"_s);
    QTest::keyClick(c.options[2], Qt::Key_Space); // unchoosing
    EXPECT_EQ(c.group.GetXMLValue(), u"nincs"_s);

    // The group finds the option by its checked value: "A" belongs to the first one.
    c.group.SetXMLValue(u"A"_s);
    EXPECT_TRUE(c.options[0]->Checked());
    EXPECT_FALSE(c.options[2]->Checked());
}

TEST(TkyCheckTextGroup, ADuplicateValueIsRefusedAndTheOldOneKept)
{
    Clause c;
    try {
        // "A" is already the first option's value. FAIL() returns from the test without throwing,
        // so the handler below sees just the refusal.
        c.options[2]->SetTxtChecked(u"A"_s);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"\"A\" XML-érték már szerepel a csoportban"_s);
    }
    EXPECT_EQ(c.options[2]->TxtChecked(), u"C"_s);
    // Joining with a value the group has fails too, and the option stays without a group.
    TkyCheckText stranger(&c.window);
    // Accepted here, as an option without a group has nothing to clash with; the clash with the
    // second option comes at joining. Being a local declared after the clause, this option is
    // destroyed first and leaves the window before the window deletes its children.
    stranger.SetTxtChecked(u"B"_s);
    EXPECT_THROW(stranger.SetCheckTextGroup(&c.group), Exception);
    EXPECT_EQ(stranger.CheckTextGroup(), nullptr);
    EXPECT_EQ(c.group.Members().size(), 3);
}

TEST(TkyCheckTextGroup, HighlightingMarksTheChosenOptionAndTheDocument)
{
    auto doc = loadDocument(u"<K><v>B</v></K>"_s);
    int position = 0;
    auto *v = TkyNodeHandler::Construct<TkyParentedInputNH>(doc->DocumentElementHandler(), u"v"_s,
                                                            position);
    Clause c;
    // Binding passes the node's "B" to the group, which chooses the second option without any
    // input from the user.
    v->SetXMLInputControl(&c.group);
    ASSERT_TRUE(c.options[1]->Checked());
    ASSERT_NE(c.options[1]->Highlighter(), nullptr); // the handler switched the popup on

    // The mark is set on the option's own menu, yet it must reach the group and, through the
    // handler, the attribute of the node.
    c.options[1]->Highlighter()->miHighlight->trigger();
    EXPECT_TRUE(c.options[1]->font().bold());
    EXPECT_TRUE(c.group.GetVáltozott());
    EXPECT_EQ(toXml(*doc), u"<K><v Változott=\"1\">B</v></K>"_s);

    c.options[0]->SetChecked(true); // choosing another clears the mark
    EXPECT_FALSE(c.options[1]->font().bold());
    EXPECT_FALSE(c.options[0]->GetVáltozott());
    EXPECT_FALSE(c.group.GetVáltozott());
    // Clearing leaves the attribute in place with an empty value, while the text follows the new
    // choice.
    EXPECT_EQ(toXml(*doc), u"<K><v Változott=\"\">A</v></K>"_s);
    v->SetXMLInputControl(nullptr);

    // A document holding the mark opens with the chosen option bold.
    auto marked = loadDocument(u"<K><v Változott=\"1\">C</v></K>"_s);
    position = 0;
    auto *w = TkyNodeHandler::Construct<TkyParentedInputNH>(marked->DocumentElementHandler(),
                                                            u"v"_s, position);
    // A fresh clause, so a bold font can come only from the document and not from the steps above.
    Clause d;
    w->SetXMLInputControl(&d.group);
    EXPECT_TRUE(d.options[2]->Checked());
    EXPECT_TRUE(d.options[2]->font().bold());
    EXPECT_FALSE(d.options[0]->font().bold());
    w->SetXMLInputControl(nullptr);
}

TEST(TkyCheckText, PrintsLabelAndCaptionWithoutBackgroundAndBindsAlone)
{
    Clause c;
    ASSERT_NO_FATAL_FAILURE(showActive(c.window));
    c.options[0]->setFocus(); // focused: the screen shows the focus colour
    QImage screen = c.options[0]->grab().toImage();
    // The point lies two pixels from the right edge and in the third row, clear of the text, so it
    // shows the background. The same point is read on paper below.
    EXPECT_NE(QColor(screen.pixel(c.options[0]->width() - 2, 2)), QColor(Qt::white));

    QImage page(420, 60, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the fill the white and ink checks would mean
    // nothing.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // Printed at the origin, the option's own rectangles serve as page coordinates in the
        // checks below.
        PrintableOf(c.options[0])->PrintTo(&painter, 0, 0);
    }
    EXPECT_EQ(QColor(page.pixel(c.options[0]->width() - 2, 2)), QColor(Qt::white));
    // The ten lowest rows are cut off, so ink near the bottom of the label's box cannot pass for
    // the label.
    EXPECT_GT(inkIn(page, c.options[0]->NumberingRect().adjusted(0, 0, 0, -10)), 5); // "a)"
    EXPECT_GT(inkIn(page, c.options[0]->CaptionRect()), 100);

    // A lone option bound to a handler writes its own two values.
    auto doc = loadDocument(u"<K><v>nem</v></K>"_s);
    int position = 0;
    auto *v = TkyNodeHandler::Construct<TkyParentedNodeHandler>(doc->DocumentElementHandler(),
                                                                u"v"_s, position);
    TkyCheckText lone(&c.window);
    // Both values are set before binding, so the node's "nem" can be matched to the unchosen
    // state.
    lone.SetTxtChecked(u"igen"_s);
    lone.SetTxtUnchecked(u"nem"_s);
    lone.setGeometry(10, 150, 300, 30);
    // A child added to a window already on screen stays hidden until it is shown, and a hidden one
    // could not take the focus for the keys below.
    lone.show();
    v->SetXMLInputControl(&lone);
    EXPECT_FALSE(lone.Checked());
    lone.setFocus();
    QTest::keyClick(&lone, Qt::Key_Space);
    EXPECT_EQ(v->NodeText(), u"igen"_s);
    QTest::keyClick(&lone, Qt::Key_Space);
    EXPECT_EQ(v->NodeText(), u"nem"_s);
    v->SetXMLInputControl(nullptr);
}

} // namespace framework_controls_kychecktext_test
} // namespace
