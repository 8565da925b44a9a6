/*
 * Drives the change-picking dialog through mouse clicks and key presses and checks its tree, its
 * OK button and the request document it edits. The fixture parses a request, opens a dialog over
 * the document's nodes and offers helpers that address the tree as group, section and item, the
 * three levels the tests rely on. Input goes through the real widgets, and events are processed
 * before positions are read, because clicks and rectangles depend on a finished layout. Ticks
 * decide what OK keeps in the document; closing the dialog otherwise must leave the document
 * alone. Bulk ticking is compared with ticking item by item, and is also run over thousands of
 * items.
 */
#include "upgrade/ui/frmconvertgui.h"

#include "framework/usermessages.h"
#include "framework/xmlreading.h"
#include "support/gui/eventloopanswer.h"
#include "support/gui/shots.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace upgrade_ui_frmconvertgui_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A converted change request: the data sheet, two general sections (one of two items, one of a
// person) and a form-dependent section.
const char *const kRequest =
    "<Nyomtatvány xmlns=\"urn:request\"><VáltozásbejegyzésiKérelem cégjegyzékszám=\"0109123456\" "
    "Cégforma=\"09\">"
    "<Adatlap><Cégjegyzékszám>0109123456</Cégjegyzékszám><Név>Példa Kft.</Név></Adatlap>"
    "<ÁltalánosAdatok>"
    "<Cégnév rovat=\"2\" fejléc=\"A cég elnevezése\">"
    "<Alrovat sorszám=\"2\"><Név>Példa Kft.</Név><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>"
    "</Alrovat>"
    "<Alrovat sorszám=\"3\"><Név>Példa <i>Kft.</i></Név><Ismeretlen>x</Ismeretlen></Alrovat>"
    "</Cégnév>"
    "<KépviseletreJogosultak rovat=\"13\" fejléc=\"A képviseletre jogosultak\">"
    "<Alrovat sorszám=\"1\"><TermészetesSzemély><Személymutató><Név>Kiss Anna</Név>"
    "<SzületésiIdő>1980-01-01</SzületésiIdő><AnyjaNeve>Nagy Éva</AnyjaNeve>"
    "<AdóazonosítóJel>8123456789</AdóazonosítóJel><Lakóhely><TagoltCím>"
    "<!--Konvertált ÖsszetettCím--><Irsz>1111</Irsz><Hely>Budapest</Hely><Szint>2</Szint>"
    "</TagoltCím></Lakóhely></Személymutató></TermészetesSzemély></Alrovat>"
    "</KépviseletreJogosultak>"
    "</ÁltalánosAdatok>"
    "<CégformátólFüggőAdatok>"
    "<KftTagokAdatai rovat=\"21\" fejléc=\"A tagok\"><Alrovat sorszám=\"1\">"
    "<SzavazatiJogMértéke>50</SzavazatiJogMértéke></Alrovat></KftTagokAdatai>"
    "</CégformátólFüggőAdatok>"
    "</VáltozásbejegyzésiKérelem></Nyomtatvány>";

// A converted request whose sections hold count items between them: a few small general sections
// and one long form-dependent one, the items' captions of growing length, and an empty section. The
// long section's heading is the widest caption once bold, so the column's width shows whether the
// tree was fitted to the bold captions.
QByteArray RequestWithItems(int count)
{
    // Built without blanks between elements, since the fixture takes the request to be the first
    // child of the root.
    QByteArray text = "<Nyomtatvány xmlns=\"urn:request\"><VáltozásbejegyzésiKérelem>"
                      "<Adatlap><Név>Példa Kft.</Név></Adatlap><ÁltalánosAdatok>";
    // Adds the items numbered from up to but not including to; sorszám is one more than the index.
    // The run of x cycles through lengths 1 to 7, so item 0 gets one x, item 6 gets seven and item
    // 7 one again, which gives the captions different widths.
    const auto items = [&text](int from, int to) {
        for (int i = from; i < to; ++i)
            text += "<Alrovat sorszám=\"" + QByteArray::number(i + 1) + "\"><Név>Telephely " +
                    QByteArray(i % 7 + 1, 'x') + " " + QByteArray::number(i) + "</Név></Alrovat>";
    };
    // At most six items go to the general sections, split in half, and the rest to the long one. A
    // count of 60 gives 3, 3 and 54; a count of 2600 gives 3, 3 and 2594.
    const int general = std::min(count, 6);
    text += "<Cégnév rovat=\"2\" fejléc=\"A cég elnevezése\">";
    items(0, general / 2);
    text += "</Cégnév><CégSzékhelye rovat=\"5\" fejléc=\"Székhely\">";
    items(general / 2, general);
    text += "</CégSzékhelye><Üres rovat=\"6\" fejléc=\"Üres\"/></ÁltalánosAdatok>"
            "<CégformátólFüggőAdatok><Telephelyek rovat=\"7\" fejléc=\"A cég telephelyei, "
            "fióktelepei és minden további telephelye\">";
    items(general, count);
    return text + "</Telephelyek></CégformátólFüggőAdatok></VáltozásbejegyzésiKérelem>"
                  "</Nyomtatvány>";
}

// The text of an element, as the DOM writes it.
QString Xml(const char *text)
{
    // Expected XML goes through the same parser and writer as the actual one, so a comparison does
    // not hang on how the literal is quoted or how empty elements are spelled. The string is made
    // before the temporary document is destroyed at the end of the statement.
    return xml::Document::parse(QByteArray(text), DocumentReadOptions())->documentElement().xml();
}

// Holds one document and one dialog over it. SetUp opens the standard request; a test that needs
// other content, or a fresh start, calls Open again, after which tree items and nodes obtained
// earlier must not be used.
class FrmConvertGUI : public ::testing::Test
{
protected:
    void SetUp() override { Open(QByteArray(kRequest)); }

    void Open(const QByteArray &text)
    {
        // The old dialog was built over nodes of the old document, so it must go before that
        // document is replaced.
        dialog.reset();
        document = xml::Document::parse(text, DocumentReadOptions());
        dialog = std::make_unique<TFrmConvertGUI>(nullptr, request());
        dialog->show();
        // Lets the shown window lay itself out before a test asks for sizes or clicks on
        // positions.
        QApplication::processEvents();
    }
    // The element below the root, whatever its name. It is a node of document and so is valid no
    // longer than that document.
    xml::Node request() const { return document->documentElement().firstChild(); }
    TConvertTree *tree() const { return dialog->TVDoc; }
    // Group 0 is the general data and group 1 the form-dependent data, in tree order. The helpers
    // do not check indexes, so a test must know the shape of its request.
    QTreeWidgetItem *group(int g) const { return tree()->topLevelItem(g); }
    QTreeWidgetItem *section(int g, int s) const { return group(g)->child(s); }
    QTreeWidgetItem *item(int g, int s, int i) const { return section(g, s)->child(i); }

    // Clicks the tick image of an item, which both selects the item and toggles its tick. The
    // image's rectangle is in viewport coordinates, so the item is scrolled into view and the
    // events processed before the rectangle is read.
    void ClickImage(QTreeWidgetItem *node)
    {
        tree()->scrollToItem(node);
        QApplication::processEvents();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->StateImageRect(node).center());
    }
    void ClickCaption(QTreeWidgetItem *node)
    {
        tree()->scrollToItem(node);
        QApplication::processEvents();
        const QRect rect = tree()->visualItemRect(node);
        // Sixty pixels in from the item's left edge is meant to fall on the caption, past the tick
        // image; a click on the image would toggle the tick instead of just selecting.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 60, rect.center().y()));
    }
    // The key acts on the tree's current item, so the result depends on what was made current
    // before.
    void Space() { QTest::keyClick(tree(), Qt::Key_Space); }
    void Space(QTreeWidgetItem *node)
    {
        // Making a collapsed section current moves the selection on to its first item. To press
        // Space on a section itself, expand it first.
        tree()->setCurrentItem(node);
        Space();
    }
    static bool Bold(const QTreeWidgetItem *node) { return node->font(0).bold(); }
    // The items that can be ticked, in the order they stand in the tree, across sections and
    // groups. For the standard request, indexes 0 and 1 are the two company names, 2 is the person
    // and 3 the member.
    QList<QTreeWidgetItem *> Items() const
    {
        QList<QTreeWidgetItem *> items;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if (TFrmConvertGUI::Level(*it) == 2)
                items << *it;
        }
        return items;
    }

    // What the user sees of the tree and what OK would keep, once the window is up to date: each
    // node's caption, tick, bold and place, the column's width and the OK button.
    std::string Picture()
    {
        // Item rectangles are relative to the viewport, and selecting items may have scrolled it.
        // Going back to the origin makes the places of two runs comparable; the events are then
        // processed so that pending layout work is in the numbers.
        tree()->verticalScrollBar()->setValue(0);
        tree()->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        QString picture = u"column %1, OK %2, keep %3\n"_s.arg(tree()->header()->sectionSize(0))
                              .arg(dialog->BtnOK->isEnabled())
                              .arg(dialog->NodesToKeep().size());
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            const QRect place = tree()->visualItemRect(*it);
            // One line for each node, so that when two pictures differ the failure message shows
            // which node and which value. Kept is looked up by the node's document element, which
            // ties the tick on screen to what OK would preserve.
            picture += u"%1 state %2 bold %3 open %4 kept %5 at %6,%7 %8x%9\n"_s.arg((*it)->text(0))
                           .arg(int(TFrmConvertGUI::State(*it)))
                           .arg(Bold(*it))
                           .arg((*it)->isExpanded())
                           .arg(dialog->NodesToKeep().contains(TFrmConvertGUI::ItemOf(*it)))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height());
        }
        return picture.toStdString();
    }

    // Declared before dialog because members are destroyed in reverse order: the dialog goes
    // first, while the nodes it was given still exist.
    std::unique_ptr<xml::Document> document;
    std::unique_ptr<TFrmConvertGUI> dialog;
};

} // namespace

TEST_F(FrmConvertGUI, ShowsTheSectionsAndItemsWithTheirCaptions)
{
    EXPECT_EQ(dialog->windowTitle(), ApplicationTitle() + u" - változás kiválasztása"_s);
    EXPECT_EQ(dialog->size(), QSize(634, 448));
    EXPECT_EQ(tree()->indentation(), 19);
    EXPECT_EQ(dialog->BitBtn1->toolTip(), u"Az összeset kijelöli"_s);
    EXPECT_EQ(dialog->BitBtn2->toolTip(), u"Összes kijelölés megszüntetése"_s);
    EXPECT_EQ(dialog->BitBtn3->toolTip(), u"Minden ág kinyitása"_s);
    EXPECT_EQ(dialog->BtnOK->text(), u"OK"_s);
    EXPECT_EQ(dialog->BtnCancel->text(), u"Mégse"_s);
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    // An assertion rather than an expectation: the lines below dereference both groups and would
    // crash if one were missing.
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(group(0)->text(0), u"Általános adatok"_s);
    EXPECT_EQ(group(1)->text(0), u"Cégformától függő adatok"_s);
    // Groups are bold from the start, before anything is ticked.
    EXPECT_TRUE(Bold(group(0)) && Bold(group(1)));
    EXPECT_EQ(section(0, 0)->text(0), u"2. A cég elnevezése"_s);
    // The caption is a slash, the sorszám and a full stop, followed by the label and text of the
    // leaves.
    EXPECT_EQ(item(0, 0, 0)->text(0).toStdString(),
              "/2. Név: Példa Kft.  Változás időpontja: 2020-01-01");
    // A leaf holding elements shows its text; an unknown element shows nothing.
    EXPECT_EQ(item(0, 0, 1)->text(0).toStdString(), "/3. Név: Példa Kft.");
    // Nested elements put their labels in front of their contents. The person's birth date and tax
    // number are in the request but not in the caption, and neither is the comment inside the
    // address.
    EXPECT_EQ(item(0, 1, 0)->text(0).toStdString(),
              "/1. Személy:  Személy adatai:  Név: Kiss Anna  Anyja neve: Nagy Éva  Lakcím:  "
              "Cím:  Irányítószám: 1111  Helységnév: Budapest  Emelet: 2");
    EXPECT_EQ(item(1, 0, 0)->text(0).toStdString(), "/1. Szavazati jog mértéke: 50");
    // Items start unticked, while a section has no tick state at all, which is different from
    // being unticked.
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Unticked);
    EXPECT_EQ(TFrmConvertGUI::State(section(0, 0)), TFrmConvertGUI::NoState);

    // Sections shown, items hidden.
    EXPECT_TRUE(group(0)->isExpanded() && group(1)->isExpanded());
    EXPECT_FALSE(section(0, 0)->isExpanded());
    EXPECT_FALSE(section(0, 1)->isExpanded());

    // Sets up the picture: everything ticked and one item selected. Selecting comes last so that
    // the item is current when the shot is taken.
    dialog->BitBtn1->click();
    tree()->setCurrentItem(item(0, 0, 0));
    saveShot(dialog.get(), u"changepicker"_s);
}

TEST_F(FrmConvertGUI, SpaceAndTheImageToggleTheCaptionSelects)
{
    // Expands the sections, since the clicks below need their items on screen.
    dialog->BitBtn3->click();
    // A click on the caption selects and leaves the tick alone, so OK stays disabled.
    ClickCaption(item(0, 0, 0));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 0));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Unticked);
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    // The first tick turns the section's caption bold and enables OK.
    Space();
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Ticked);
    EXPECT_TRUE(Bold(section(0, 0)));
    EXPECT_TRUE(dialog->BtnOK->isEnabled());

    // The image needs no earlier selection: this item was not current, yet one click selects and
    // ticks it, and a second click unticks it.
    ClickImage(item(0, 0, 1));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 1));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 1)), TFrmConvertGUI::Ticked);
    ClickImage(item(0, 0, 1));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 1)), TFrmConvertGUI::Unticked);

    // The second item was unticked above, so this is the last tick. Removing it must clear the
    // section's bold and disable OK.
    tree()->setCurrentItem(item(0, 0, 0));
    Space();
    EXPECT_FALSE(Bold(section(0, 0)));
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    // A group is never selected; a section cannot be ticked, and Space on it clears its group's
    // bold.
    ClickCaption(group(1));
    EXPECT_NE(tree()->currentItem(), group(1));
    // The section is expanded here, so it stays current instead of passing the selection to its
    // first item. Its group is still bold although nothing is ticked any more.
    tree()->setCurrentItem(section(0, 0));
    EXPECT_TRUE(Bold(group(0)));
    Space();
    EXPECT_EQ(TFrmConvertGUI::State(section(0, 0)), TFrmConvertGUI::NoState);
    EXPECT_FALSE(Bold(group(0)));
    EXPECT_FALSE(dialog->BtnOK->isEnabled());
}

TEST_F(FrmConvertGUI, OkIsEnabledExactlyWhileAnItemIsTicked)
{
    dialog->BitBtn1->click();
    EXPECT_TRUE(dialog->BtnOK->isEnabled());
    EXPECT_TRUE(Bold(group(0)) && Bold(section(0, 0)) && Bold(section(1, 0)));
    // Two names, one person and one member.
    EXPECT_EQ(dialog->NodesToKeep().size(), 4);
    const QList<QTreeWidgetItem *> items{item(0, 0, 0), item(0, 0, 1), item(0, 1, 0),
                                         item(1, 0, 0)};
    // OK is checked before each untick, so it must still be enabled with a single tick left, and
    // be disabled after the fourth untick.
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(dialog->BtnOK->isEnabled()) << i;
        tree()->setCurrentItem(items[i]);
        Space();
    }
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    dialog->BitBtn1->click();
    dialog->BitBtn2->click();
    EXPECT_FALSE(dialog->BtnOK->isEnabled());
    // Unticking all clears the bold of the groups too, though they were bold when the dialog
    // opened.
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        EXPECT_FALSE(Bold(*it)) << (*it)->text(0).toStdString();
}

// Tick all and untick all end as the tree ends when each item is ticked or unticked in turn (and,
// unticking, each group's first section is toggled, which clears the group's bold as untick all
// does): the same ticks, bold captions, places and column width, the same items kept and the same
// OK button, over a small tree and a long one, from no tick and from some.
TEST_F(FrmConvertGUI, TickingAllEndsAsTickingEachItemInTurn)
{
    // tickedBefore holds indexes into Items(), ticked before the run starts; tickAll chooses the
    // button to compare with.
    struct Case
    {
        const char *name;
        QList<int> tickedBefore;
        bool tickAll;
    };
    const Case cases[] = {
        {"tick all of none ticked", {}, true},
        {"tick all of some ticked", {0, 2}, true},
        {"untick all of some ticked", {1, 3}, false},
        {"untick all of none ticked", {}, false},
    };
    const QByteArray documents[] = {QByteArray(kRequest), RequestWithItems(60)};
    for (const QByteArray &text : documents) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Both ways start from a newly parsed document and a new dialog, so nothing carries
            // over from the first to the second. Expanding everything matters as well: Space on a
            // collapsed section would land on its first item and toggle that.
            const auto start = [&] {
                Open(text);
                dialog->BitBtn3->click();
                for (int i : c.tickedBefore)
                    Space(Items().at(i));
            };
            start();
            QTest::mouseClick(c.tickAll ? dialog->BitBtn1 : dialog->BitBtn2, Qt::LeftButton);
            // Taken as text now, because the next start() destroys this dialog.
            const std::string all = Picture();

            start();
            for (QTreeWidgetItem *node : Items()) {
                // Space toggles, so it goes only to items not yet in the wanted state. With items
                // 0 and 2 of the standard request ticked, ticking all presses it on 1 and 3; on 0
                // and 2 it would take the ticks away.
                if ((TFrmConvertGUI::State(node) == TFrmConvertGUI::Ticked) != c.tickAll)
                    Space(node);
            }
            // Unticking items leaves the group bold, while the button clears it; Space on a
            // section makes up that difference.
            if (!c.tickAll) {
                for (int g = 0; g < tree()->topLevelItemCount(); ++g)
                    Space(section(g, 0));
            }
            EXPECT_EQ(all, Picture());
        }
    }
}

// Ticking and unticking all of a picker of thousands of items answers at once: the tree's model
// tells the view of no single item (each of which had the view find the item's row, measure it and
// fit its column again, thousands of times a click), and the view lays the tree out once.
TEST_F(FrmConvertGUI, TickingAllOfThousandsOfItemsAnswersAtOnce)
{
    constexpr int kItems = 2600;
    Open(RequestWithItems(kItems));
    // The third click ticks all again after the untick, so ticking is measured both on a new
    // dialog and on one already used.
    const struct
    {
        QToolButton *button;
        qsizetype kept;
    } clicks[] = {{dialog->BitBtn1, kItems}, {dialog->BitBtn2, 0}, {dialog->BitBtn1, kItems}};
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.button->toolTip().toStdString());
        // Created inside the loop so that it counts the signals of this click alone.
        QSignalSpy itemsChanged(tree()->model(), &QAbstractItemModel::dataChanged);
        const TLoopAnswer answer =
            RunUntilEventLoopFree([&] { QTest::mouseClick(click.button, Qt::LeftButton); });
        EXPECT_TRUE(answer.answered);
        EXPECT_EQ(itemsChanged.count(), 0);
        EXPECT_EQ(dialog->NodesToKeep().size(), click.kept);
        EXPECT_EQ(dialog->BtnOK->isEnabled(), click.kept > 0);
        // The long section holds 2594 of the items, and its bold must follow the ticks even though
        // no item reports a change.
        EXPECT_EQ(Bold(section(1, 0)), click.kept > 0);
    }
}

TEST_F(FrmConvertGUI, SelectionFollowsCollapsedSections)
{
    // The section is still collapsed, so selecting it opens it and moves the selection to its
    // first item.
    tree()->setCurrentItem(section(0, 1));
    EXPECT_EQ(tree()->currentItem(), item(0, 1, 0));
    EXPECT_TRUE(section(0, 1)->isExpanded());

    // Collapsing hides the current item, so the selection goes up to the section. That must not
    // set off the rule above, which would open the section again.
    section(0, 1)->setExpanded(false);
    EXPECT_EQ(tree()->currentItem(), section(0, 1));
    EXPECT_FALSE(section(0, 1)->isExpanded());
}

TEST_F(FrmConvertGUI, OkKeepsTheTickedItemsAndTheirSections)
{
    // Copied as text before OK changes the document, to show that the data sheet is left as it
    // was.
    const QString sheet = request().firstChild().xml();
    // Selection and tick are set apart on purpose: the first item ends up selected at first but
    // unticked, the second is ticked. OK must go by the tick and drop the first.
    tree()->setCurrentItem(section(0, 0));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 0));
    ClickImage(item(0, 0, 1));
    QTest::mouseClick(dialog->BtnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(request().firstChild().xml(), sheet);
    // The section of representatives had no tick and is gone as a whole, while the kept item
    // retains its inner markup and unknown element.
    EXPECT_EQ(request().child(1).xml(),
              Xml("<ÁltalánosAdatok><Cégnév rovat=\"2\" fejléc=\"A cég elnevezése\">"
                  "<Alrovat sorszám=\"3\"><Név>Példa <i>Kft.</i></Név><Ismeretlen>x</Ismeretlen>"
                  "</Alrovat></Cégnév></ÁltalánosAdatok>"));
    // With nothing ticked below it the group element loses its sections but stays in the request,
    // empty.
    EXPECT_EQ(request().child(2).xml().toStdString(), "<CégformátólFüggőAdatok/>");
}

TEST_F(FrmConvertGUI, CancelEscapeAndTheCloseBoxLeaveTheRequest)
{
    // Serves for the three reopened dialogs too, since they parse the same text.
    const QByteArray before = document->canonicalText();
    const std::function<void(TFrmConvertGUI &)> closes[] = {
        [](TFrmConvertGUI &d) { QTest::mouseClick(d.BtnCancel, Qt::LeftButton); },
        [](TFrmConvertGUI &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TFrmConvertGUI &d) { d.close(); },
    };
    for (const auto &close : closes) {
        Open(QByteArray(kRequest));
        dialog->BitBtn1->click();
        close(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(document->canonicalText(), before);
    }
}

TEST_F(FrmConvertGUI, MissingAttributesAppearEmpty)
{
    // The section lacks rovat and fejléc, and the item lacks sorszám. The captions keep their
    // fixed punctuation around the empty values.
    Open("<Nyomtatvány><K><Adatlap/><ÁltalánosAdatok><Cégnév><Alrovat><Név>N</Név></Alrovat>"
         "</Cégnév></ÁltalánosAdatok><CégformátólFüggőAdatok/></K></Nyomtatvány>");
    EXPECT_EQ(section(0, 0)->text(0), u". "_s);
    EXPECT_EQ(item(0, 0, 0)->text(0), u"/. Név: N"_s);
    // The attributes are now in the document itself, with empty values, although OK was not
    // pressed: opening the dialog is enough to add them.
    EXPECT_EQ(request().child(1).xml(),
              Xml("<ÁltalánosAdatok><Cégnév rovat=\"\" fejléc=\"\"><Alrovat sorszám=\"\">"
                  "<Név>N</Név></Alrovat></Cégnév></ÁltalánosAdatok>"));
}

} // namespace upgrade_ui_frmconvertgui_test
} // namespace
