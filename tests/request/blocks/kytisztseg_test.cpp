/*
 * Binds a position, a pair of texts in a small XML document, to a block of tick boxes and two
 * edits, and checks both directions between them. Loaded text decides which box is ticked, what
 * the edits show and which error they carry; clicks and typing write the text back. The boxes of
 * both lists share one radio group, so choosing in one list empties the other element. A fixture
 * builds the document and the block unbound, and a test binds them itself with SetNodeHandler,
 * which must leave the XML as it was.
 */
#include "request/blocks/kytisztseg.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/model/tisztseg.h"

#include "support/documents.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/textprinting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {
namespace request_blocks_kytisztseg_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Compared word for word with the tooltip of an edit that is enabled but empty: this one for
// kyEdit1, the next for kyEdit2.
const QString kLeadingError = u"Az egyéb vezető tisztség megnevezése kötelező."_s;
const QString kOfficerError = u"Az egyéb tisztség megnevezése kötelező."_s;

// A position whose two element texts the test gives, and the block bound to it in a window.
struct TisztsegFixture
{
    // Declared before the window, so it is destroyed after it: the bound block goes while the
    // document still stands.
    std::unique_ptr<TkyDocument> doc;
    TTisztség *tisztség = nullptr;
    QWidget window;
    // A child of the window, which deletes it. The window has to be declared first, since this
    // initializer takes its address.
    TkyTisztseg *block = new TkyTisztseg(&window);

    TisztsegFixture(const QString &leading, const QString &officer)
        : doc(loadDocument(u"<R><T><VezetőTisztségviselő>%1</VezetőTisztségviselő>"
                           u"<Tisztségviselő>%2</Tisztségviselő></T></R>"_s.arg(leading, officer)))
    {
        // The handlers are built here, before a test takes its XML snapshot, so a later difference
        // can come only from the block.
        int position = 0;
        tisztség =
            TkyNodeHandler::Construct<TTisztség>(doc->DocumentElementHandler(), u"T"_s, position);
        window.resize(700, 200);
    }

    QString leading() const { return tisztség->VezetőTisztségviselő->NodeText(); }
    QString officer() const { return tisztség->Tisztségviselő->NodeText(); }

    // Object names of the ticked members in group order. Comparing the whole list also proves that
    // no second box is ticked.
    QStringList ticked() const
    {
        QStringList names;
        for (const TCRBase *member : block->kyRadioButtonGroup1->Members())
            if (member->GetChecked())
                names << member->objectName();
        return names;
    }
};

void click(TCRBase *control)
{
    // Aims at the middle of the drawn mark rather than of the control, which may be much wider
    // than its mark.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->GlyphArea().center());
}

} // namespace

TEST(TkyTisztseg, BindingShowsTheTextsAndWritesNothingBack)
{
    struct Case
    {
        // The two element texts to load, followed by what the block must show for them.
        const char *leading;
        const char *officer;
        QStringList ticked;
        const char *edit1; // nullptr: disabled (and empty)
        const char *edit2;
        bool edit1Error;
        bool edit2Error;
    };
    // The name is what follows "egyéb:" with the spaces around it cut, so "egyéb:   elnökségi tag
    // " shows as "elnökségi tag" and "egyéb:tanácsadó" needs no space. A bare "egyéb" still ticks
    // the box and reports the missing name. An unknown text ticks nothing and raises no error.
    const Case cases[] = {
        {"", "", {}, nullptr, nullptr, false, false},
        {"ügyvezető", "", {u"kyCheckBox2"_s}, nullptr, nullptr, false, false},
        {"igazgatóság elnöke", "", {u"kyCheckBox7"_s}, nullptr, nullptr, false, false},
        {"", "felszámoló", {u"kyRadioButton6"_s}, nullptr, nullptr, false, false},
        {"", "egyéb: könyvvizsgáló", {u"kyRadioButton7"_s}, nullptr, "könyvvizsgáló", false, false},
        {"egyéb:   elnökségi tag  ",
         "",
         {u"kyCheckBox8"_s},
         "elnökségi tag",
         nullptr,
         false,
         false},
        {"egyéb: ", "", {u"kyCheckBox8"_s}, "", nullptr, true, false},
        {"", "egyéb", {u"kyRadioButton7"_s}, nullptr, "", false, true},
        {"egyéb:tanácsadó", "", {u"kyCheckBox8"_s}, "tanácsadó", nullptr, false, false},
        {"ismeretlen", "", {}, nullptr, nullptr, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.leading + std::string(" / ") + c.officer);
        TisztsegFixture f(QString::fromUtf8(c.leading), QString::fromUtf8(c.officer));
        // Even a text the edit shows trimmed must stay in the document with its spaces.
        const QByteArray before = f.doc->GetCanonicalXML();
        f.block->SetNodeHandler(f.tisztség);
        EXPECT_EQ(f.doc->GetCanonicalXML(), before);
        EXPECT_EQ(f.ticked(), c.ticked);
        EXPECT_EQ(f.block->kyEdit1->isEnabled(), c.edit1 != nullptr);
        EXPECT_EQ(f.block->kyEdit1->text(), QString::fromUtf8(c.edit1 ? c.edit1 : ""));
        EXPECT_EQ(f.block->kyEdit2->isEnabled(), c.edit2 != nullptr);
        EXPECT_EQ(f.block->kyEdit2->text(), QString::fromUtf8(c.edit2 ? c.edit2 : ""));
        EXPECT_EQ(f.block->kyEdit1->XMLError(), c.edit1Error);
        EXPECT_EQ(f.block->kyEdit1->toolTip(), c.edit1Error ? kLeadingError : QString());
        EXPECT_EQ(f.block->kyEdit2->XMLError(), c.edit2Error);
        EXPECT_EQ(f.block->kyEdit2->toolTip(), c.edit2Error ? kOfficerError : QString());
    }
}

TEST(TkyTisztseg, TheOtherLeadingPositionIsNamedInItsEdit)
{
    // Braces, because with parentheses this line would declare a function.
    TisztsegFixture f{QString(), QString()};
    f.block->SetNodeHandler(f.tisztség);
    // The focus checks below need an active window; if showing it fails, the test stops here.
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));

    // The prefix is stored as soon as the box is ticked, before a name exists, and the focus moves
    // to the edit that now lacks one.
    click(f.block->kyCheckBox8);
    EXPECT_EQ(f.leading(), u"egyéb: "_s);
    EXPECT_EQ(f.officer(), QString());
    EXPECT_TRUE(f.block->kyEdit1->isEnabled());
    EXPECT_TRUE(f.block->kyEdit1->hasFocus());
    EXPECT_TRUE(f.block->kyEdit1->XMLError());
    EXPECT_EQ(f.block->kyEdit1->toolTip(), kLeadingError);

    // The trailing space is typed on purpose: it does not reach the document.
    typeText(f.block->kyEdit1, u"elnök "_s);
    EXPECT_EQ(f.leading(), u"egyéb: elnök"_s);
    EXPECT_FALSE(f.block->kyEdit1->XMLError());

    // Another leading box takes the place of the other one and drops its name.
    click(f.block->kyCheckBox3);
    EXPECT_EQ(f.ticked(), QStringList{u"kyCheckBox3"_s});
    EXPECT_EQ(f.leading(), u"vezérigazgató"_s);
    EXPECT_FALSE(f.block->kyEdit1->isEnabled());
    EXPECT_EQ(f.block->kyEdit1->text(), QString());

    // Unticking it leaves no position.
    click(f.block->kyCheckBox3);
    EXPECT_EQ(f.ticked(), QStringList());
    EXPECT_EQ(f.leading(), QString());
}

TEST(TkyTisztseg, AStoredNameLongerThanTheEditIsShownAndSavedWhole)
{
    // 82 letters, beyond the 57 the edits take by typing.
    const QString name =
        u"a társaság vagyonának kezelésére kijelölt különleges felhatalmazású ügyintéző"_s
            .leftJustified(82, u'x');
    // leftJustified pads the 77 characters with five x but would not cut a longer text, so the
    // length is checked.
    ASSERT_EQ(name.size(), 82);
    const QString stored = u"egyéb: "_s + name;
    for (const bool leading : {true, false}) {
        SCOPED_TRACE(leading ? "leading position" : "position");
        TisztsegFixture f(leading ? stored : QString(), leading ? QString() : stored);
        f.block->SetNodeHandler(f.tisztség);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        TkyEdit *edit = leading ? f.block->kyEdit1 : f.block->kyEdit2;
        EXPECT_EQ(edit->text(), name);
        EXPECT_EQ(edit->cursorPosition(), 0); // shown from its first letter
        // Marked as longer than the field takes.
        EXPECT_TRUE(edit->XMLError());
        EXPECT_TRUE(edit->toolTip().contains(u"82 karakter"_s)) << edit->toolTip().toStdString();

        // Backspace and the same letter again keep the name whole.
        edit->setFocus();
        // Moves to the end without selecting, so Backspace takes one letter: 82 to 81, then back
        // to 82 although typing stops at 57.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, name.right(1));
        EXPECT_EQ(edit->text(), name);
        EXPECT_EQ(f.leading(), leading ? stored : QString());
        EXPECT_EQ(f.officer(), leading ? QString() : stored);
    }
}

TEST(TkyTisztseg, OneGroupForBothLists)
{
    TisztsegFixture f{QString(), QString()};
    f.block->SetNodeHandler(f.tisztség);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));

    click(f.block->kyCheckBox2);
    EXPECT_EQ(f.leading(), u"ügyvezető"_s);
    // A choice in the second list unticks the first and empties its element too, so the document
    // does not hold two positions.
    click(f.block->kyRadioButton1);
    EXPECT_EQ(f.ticked(), QStringList{u"kyRadioButton1"_s});
    EXPECT_EQ(f.leading(), QString());
    EXPECT_EQ(f.officer(), u"cégvezető"_s);

    click(f.block->kyRadioButton7);
    EXPECT_EQ(f.officer(), u"egyéb: "_s);
    EXPECT_TRUE(f.block->kyEdit2->hasFocus());
    EXPECT_EQ(f.block->kyEdit2->toolTip(), kOfficerError);
    typeText(f.block->kyEdit2, u"gondnok"_s);
    EXPECT_EQ(f.officer(), u"egyéb: gondnok"_s);
    EXPECT_FALSE(f.block->kyEdit2->XMLError());
}

TEST(TkyTisztseg, UnboundItWritesNothing)
{
    TisztsegFixture f(u"ügyvezető"_s, QString());
    f.block->SetNodeHandler(f.tisztség);
    // Bound first and then released, so the block has known a document it could wrongly write to.
    f.block->SetNodeHandler(nullptr);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    const QByteArray before = f.doc->GetCanonicalXML();

    click(f.block->kyRadioButton2);
    click(f.block->kyCheckBox8);
    EXPECT_EQ(f.doc->GetCanonicalXML(), before);
    // The same click on a bound block marks the edit as lacking its name; without a document there
    // is nothing to report.
    EXPECT_FALSE(f.block->kyEdit1->XMLError());

    // Binding again shows the document, not what was clicked meanwhile.
    f.block->SetNodeHandler(f.tisztség);
    EXPECT_EQ(f.ticked(), QStringList{u"kyCheckBox2"_s});
    EXPECT_EQ(f.doc->GetCanonicalXML(), before);
}

TEST(TkyTisztseg, RemoveIgazgatóságElnöke)
{
    // The document holds the very text of the box that is removed, so binding finds no box for it
    // and ticks none.
    TisztsegFixture f(u"igazgatóság elnöke"_s, QString());
    f.block->RemoveIgazgatóságElnöke();
    f.block->RemoveIgazgatóságElnöke(); // a second time does nothing
    EXPECT_EQ(f.block->kyCheckBox7, nullptr);
    EXPECT_EQ(f.block->kyRadioButtonGroup1->Members().size(), 14);
    f.block->SetNodeHandler(f.tisztség);
    EXPECT_EQ(f.ticked(), QStringList());
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));

    // The remaining boxes keep their own texts after one has left the group.
    click(f.block->kyCheckBox6);
    EXPECT_EQ(f.leading(), u"igazgató elnök"_s);
}

} // namespace request_blocks_kytisztseg_test
} // namespace
