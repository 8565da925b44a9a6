/*
 * Exercises TkyAddress in its Hungarian, foreign and mixed layouts, and the two picker dialogs
 * that copy a listed address into it. Some tests look only at geometry, field names, painting and
 * tooltips; others bind the block to the TTagoltCím element of a small request, type into its
 * controls and read the element's children back. A layout has to be chosen before binding, and
 * unbinding clears that choice. Picker dialogs run against a ScriptedModal callback, which has to
 * exist before the dialog is launched because it plays the user and returns the dialog's result.
 */
#include "request/blocks/kyaddress.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyzipnofiller.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"
#include "framework/controls/typinglimit.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/paper/kyprinter.h"
#include "framework/xmlreading.h"
#include "request/blocks/kyaddresspicker.h"
#include "request/model/orszag.h"
#include "request/model/tagoltcim.h"

#include "blockstesting.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {
namespace request_blocks_kyaddress_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Lets the case tables carry a layout as plain data; Type() turns it into the matching call on the
// block.
enum Layout { Hungarian, Foreign, Mixed };

// May be called again on a block that already has a layout, as the field name test does, so
// switching from one layout to another is covered as well as the first choice.
void Type(TkyAddress &block, Layout layout)
{
    switch (layout) {
    case Hungarian:
        block.SetHungarian();
        break;
    case Foreign:
        block.SetForeign();
        break;
    case Mixed:
        block.SetMixedForeignHungarian();
        break;
    }
}

// A request with the bound address under "A" and further addresses the picker may offer.
struct AddressFixture : BlockFixture
{
    // The model object whose XML node Part() reads. It can be built in the initializer list
    // because the BlockFixture base, which holds the request, is constructed before it.
    TTagoltCím *cím;
    QWidget window;
    // A Qt child of window, so it is destroyed with that member, which happens before the
    // BlockFixture base is torn down.
    TkyAddress *block = new TkyAddress(&window);

    // Both markers are replaced in one arg() call, so a percent sign in the first text is not
    // taken for a marker. With the default argument the request holds the empty bound address
    // alone.
    explicit AddressFixture(const QString &others = {})
        : BlockFixture(u"<R>%1%2</R>"_s.arg(EmptyAddressXml(), others))
        , cím(Build<TTagoltCím>(u"TagoltCím"_s))
    {
        window.resize(700, 120);
    }
    // Reads the document and not the control, so an expectation on it shows that an edit really
    // reached the XML.
    QString Part(const QString &name) const
    {
        return FindChildElement(cím->XMLNode(), name).peekText();
    }
};

QString PartOf(const xml::Node &tagoltCím, const QString &name)
{
    return FindChildElement(tagoltCím, name).peekText();
}

} // namespace

TEST(TkyAddress, LayoutByType)
{
    struct Case
    {
        const char *name;
        Layout layout;
        bool boxes;
        // A set of flags: the mixed layout is expected to report both of them, not a third value
        // of its own.
        TAddressTypeSet type;
    };
    const Case cases[] = {
        {"Hungarian", Hungarian, true, atHungarian},
        {"foreign", Foreign, false, atForeign},
        {"mixed", Mixed, false, atHungarian | atForeign},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyAddress block;
        Type(block, c.layout);
        EXPECT_EQ(block.AddressType(), c.type);
        EXPECT_EQ(block.BoxesShown(), c.boxes);
        EXPECT_EQ(block.kyZipNoHandler1->PrintSettings()->Printable(), c.boxes);
        // The foreign parts are hidden exactly when the postal code boxes show. The check uses
        // isHidden() because the block itself is never shown here: isVisible() would be false for
        // every child whatever the layout.
        for (QWidget *foreignPart :
             {static_cast<QWidget *>(block.kyEditWithList1), static_cast<QWidget *>(block.kyLabel2),
              static_cast<QWidget *>(block.kyEdit1)})
            EXPECT_EQ(foreignPart->isHidden(), c.boxes);
        // The settlement starts 4 units after the visible postal code.
        const QWidget *postal = c.boxes ? static_cast<QWidget *>(block.kyZipNoHandler1)
                                        : static_cast<QWidget *>(block.kyEdit1);
        // QRect::right() is the last pixel inside, x + width - 1, hence the extra 1. A postal
        // control at x 100 that is 50 wide has right() 149, so the settlement belongs at 154.
        EXPECT_EQ(block.kyEditWithList2->x(), postal->geometry().right() + 1 + 4);
    }
}

// Every name shows whole, on screen and on paper, wrapped within the width of its box and above
// it, in every layout.
TEST(TkyAddress, EveryFieldNameShowsWholeAboveItsBoxInEveryLayout)
{
    const std::pair<const char *, QString> names[] = {
        {"kyEdit2", u"kerület"_s},
        {"kyEdit3", u"közterület neve"_s},
        {"kyEdit4", u"közterület jellege (út, utca, tér, stb.)"_s},
        {"kyEdit5", u"házszám, helyrajzi szám"_s},
        {"kyEdit6", u"épület"_s},
        {"kyEdit7", u"lépcsőház"_s},
        {"kyEdit8", u"emelet, szint"_s},
        {"kyEdit9", u"ajtó"_s},
    };
    QWidget window;
    window.resize(700, 120);
    auto *block = new TkyAddress(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Maps the name in the table to the control. QMap::value() gives a null pointer for a name
    // that is not in the map, which the ASSERT_TRUE in the loop turns into a failure instead of a
    // crash.
    const auto boxOf = [block](const char *name) -> QWidget * {
        const QMap<QString, QWidget *> boxes = {
            {u"kyEdit2"_s, block->kyEdit2}, {u"kyEdit3"_s, block->kyEdit3},
            {u"kyEdit4"_s, block->kyEdit4}, {u"kyEdit5"_s, block->kyEdit5},
            {u"kyEdit6"_s, block->kyEdit6}, {u"kyEdit7"_s, block->kyEdit7},
            {u"kyEdit8"_s, block->kyEdit8}, {u"kyEdit9"_s, block->kyEdit9}};
        return boxes.value(QString::fromLatin1(name));
    };
    // One block goes through the three layouts in a window that is already exposed, so the field
    // names must also follow a change of layout.
    for (Layout layout : {Hungarian, Foreign, Mixed}) {
        SCOPED_TRACE(int(layout));
        Type(*block, layout);
        // What the user reads: each name on screen and on paper, its lines joined.
        const QString screen = shownTexts(block).join(u' ');
        QPicture page;
        {
            // The inner scope ends the painter before the recording is read; a QPicture still
            // being painted on is not complete.
            QPainter painter(&page);
            PrintableOf(block)->PrintTo(&painter, 0, 0);
        }
        const QString paper = printedTexts(page).join(u' ');
        // An elided text ends in this character. Its absence, together with the whole name being
        // found below, rules out a shortened name.
        EXPECT_FALSE(screen.contains(u'…')) << screen.toStdString();
        EXPECT_FALSE(paper.contains(u'…'));
        for (const auto &[boxName, name] : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(screen.contains(name));
            EXPECT_TRUE(paper.contains(name));
            const QWidget *box = boxOf(boxName);
            ASSERT_TRUE(box);
            // The entry is searched by its text, not by its control, so that the next expectation
            // can prove the block ties this name to the control the table pairs it with.
            const TkyAddress::TFieldName *shown = nullptr;
            for (const TkyAddress::TFieldName &candidate : block->FieldNames())
                if (candidate.Name == name)
                    shown = &candidate;
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->Control, box);
            const QRect area = block->FieldNameRect(*shown);
            EXPECT_EQ(area.x(), box->x());
            EXPECT_EQ(area.width(), box->width());
            // bottom() is the last pixel row inside the area, so a strict comparison means no
            // shared row: an area ending at 19 goes with a box starting at 20.
            EXPECT_LT(area.bottom(), box->y()); // between the rows, above its box
            // Its lines fit its area, on screen and on paper.
            const QRect needed = textmeasure::ScreenAndPaperRect(
                TkyAddress::FieldNameFont(), QRect(0, 0, area.width(), 1000),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
            // The text was measured in a rectangle as wide as the area but 1000 high, so only the
            // width forces line breaks. Too much height would mean lost lines; too much width
            // would mean a single word that word wrapping cannot break.
            EXPECT_LE(needed.height(), area.height());
            EXPECT_LE(needed.width(), area.width());
        }
    }
}

// The names are the block's own drawing: on screen, on paper and as tooltips.
TEST(TkyAddress, FieldNamesAreShownPrintedAndExplained)
{
    QWidget window;
    window.resize(700, 120);
    auto *block = new TkyAddress(&window);
    block->SetHungarian();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const TkyAddress::TFieldName &district = block->FieldNames().at(0);
    const QRect area = block->FieldNameRect(district);
    // Counts pixels with a grey value below 96, where 0 is black and 255 white. Both edges of the
    // area are included, and each comparison adds 0 or 1. The area is in block coordinates, so an
    // image passed in must have the block's corner at 0, 0.
    const auto darkPixels = [&area](const QImage &image) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 96;
        return dark;
    };
    const QImage screen = block->grab().toImage();
    // A low threshold tells drawn text from an empty area without depending on the exact shapes of
    // the font.
    EXPECT_GT(darkPixels(screen), 10);

    // As large as the block and printed at 0, 0, so the same area covers the name on paper and on
    // screen.
    QImage paper(block->size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        PrintableOf(block)->PrintTo(&painter, 0, 0);
    }
    EXPECT_GT(darkPixels(paper), 10);
    // A block hidden on purpose prints nothing, its names included.
    block->hide();
    // The first print is still in the image and would be counted, so the paper is made white
    // again.
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        PrintableOf(block)->PrintTo(&painter, 0, 0);
    }
    EXPECT_EQ(darkPixels(paper), 0);
    block->show();

    // The name of a field shows as its tooltip too.
    const TkyAddress::TFieldName &type = block->FieldNames().at(2);
    const QPoint inside = block->FieldNameRect(type).center();
    // Sending the event directly avoids waiting for the hover delay. It carries the point in both
    // block and global coordinates, as a real one would.
    QHelpEvent help(QEvent::ToolTip, inside, block->mapToGlobal(inside));
    QCoreApplication::sendEvent(block, &help);
    EXPECT_EQ(QToolTip::text(), type.Name);
    // The tooltip belongs to the whole application, so it is taken down before the test goes on.
    QToolTip::hideText();

    // A printed page never ends through the names' row: it counts as a printed line of the page
    // that holds the block.
    TkyStripe page;
    page.resize(700, 400);
    auto *held = new TkyAddress(&page);
    held->SetHungarian();
    // Placed at y 100 so that block and page coordinates differ; the rectangle of the names is
    // shifted by the same 100 before it is compared with the page's lines.
    held->move(0, 100);
    const TStripeGeometry geometry = GeometryOf(&page);
    const QRect names = held->FieldNameRect(held->FieldNames().at(1)).translated(0, 100);
    // Looks for one printed line that spans the row from its first to its last pixel. Two lines
    // that merely meet inside the row would not do, since the page could then break between them.
    EXPECT_TRUE(std::any_of(geometry.Lines.begin(), geometry.Lines.end(), [&names](auto line) {
        return line.first <= names.top() && names.bottom() <= line.second;
    }));

    // The page's part that starts below the names prints none of them: above the part, where the
    // next page has its header, the paper stays white.
    QImage next = blankPage(QSize(700, 400));
    {
        QPainter painter(&next);
        // Prints the part from the first pixel row below the names to the end of the page, with
        // its top at y 200. Names painted regardless of the requested part would land just above
        // 200.
        page.DrawFromTo(&painter, 0, 200, names.bottom() + 1, page.height());
    }
    EXPECT_EQ(inkIn(next, QRect(0, 0, next.width(), 200), 255), 0); // not a pixel off white
}

TEST(TkyAddress, BindingNeedsATypeAndAppliesIt)
{
    AddressFixture f;
    try {
        f.block->SetNodeHandler(f.cím);
        // FAIL() returns from the test and throws nothing, so the handler below sees only what
        // SetNodeHandler throws.
        FAIL() << "an untyped block bound";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Nincs beállítva a cím típusa!"_s);
    }
    f.block->SetForeign();
    f.block->SetNodeHandler(f.cím);
    // Binding hands the layout on to the model: with the foreign one, the element no longer allows
    // a Hungarian address.
    EXPECT_FALSE(f.cím->HUAllowed());
    f.block->UnassignControls();
    EXPECT_FALSE(f.block->TypeIsSet()); // unbinding returns the block to the untyped state
    EXPECT_THROW(f.block->SetNodeHandler(f.cím), Exception);
}

TEST(TkyAddress, TypingReachesTheElements)
{
    struct Case
    {
        const char *name;
        Layout layout;
        const char *country; // typed into the country list when shown
        const char *postal;
        // What the elements hold afterwards. The country is typed as "de" and stored as "DE"; the
        // Hungarian row types none and its element stays empty.
        const char *ország, *irsz;
    };
    const Case cases[] = {
        {"Hungarian", Hungarian, "", "9021", "", "9021"},
        {"foreign", Foreign, "de", "10115", "DE", "10115"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddressFixture f;
        Type(*f.block, c.layout);
        f.block->SetNodeHandler(f.cím);
        if (f.block->CountryShown())
            typeText(f.block->kyEditWithList1, QString::fromUtf8(c.country));
        // The postal code is typed into whichever control the layout shows, the boxes or the plain
        // edit, yet it has to end up in the same Irsz element.
        typeText(f.block->BoxesShown() ? static_cast<QWidget *>(f.block->kyZipNoHandler1)
                                       : static_cast<QWidget *>(f.block->kyEdit1),
                 QString::fromUtf8(c.postal));
        typeText(f.block->kyEditWithList2, u"Győr"_s);
        typeText(f.block->kyEdit2, u"II."_s);
        typeText(f.block->kyEdit9, u"3"_s);
        EXPECT_EQ(f.Part(u"Ország"_s), QString::fromUtf8(c.ország));
        EXPECT_EQ(f.Part(u"Irsz"_s), QString::fromUtf8(c.irsz));
        EXPECT_EQ(f.Part(u"Hely"_s), u"Győr"_s);
        EXPECT_EQ(f.Part(u"Ker"_s), u"II."_s);
        EXPECT_EQ(f.Part(u"Ajtó"_s), u"3"_s);
        f.block->UnassignControls();
        typeText(f.block->kyEditWithList2, u"x"_s); // unbound: the element stays
        EXPECT_EQ(f.Part(u"Hely"_s), u"Győr"_s);
    }
}

// A stored address whose parts are longer than their fields take (a composite address of an
// extract, "... 11-13. B épület III. emelet 2. ajtó") is shown whole in the block, each such
// field marked in error; binding it changes nothing in the document.
TEST(TkyAddress, LongStoredPartsAreShownWholeAndMarked)
{
    // Each text exceeds the limit given in its case below: 67 characters against 64 here, 85
    // against 64 for the next one and 42 against 32 for the last.
    const QString hely = u"Budapest Főváros XI. kerület Újbuda, Kelenföld városrész, Gazdagrét"_s;
    const QString terület =
        u"Dr. Szent-Györgyi Albert Nobel-díjas tudós sétány 11-13. B épület III. emelet 2. ajtó"_s;
    const QString jelleg = u"utca (a Petőfi Sándor utcai bejárat felől)"_s;
    BlockFixture f(u"<R><TagoltCím><Ország/><Irsz>1011</Irsz><Hely>%1</Hely><Ker/>"
                   u"<Terület>%2</Terület><Jelleg>%3</Jelleg><Hsz>11-13.</Hsz><Épület/>"
                   u"<Lépcsőház/><Szint/><Ajtó/></TagoltCím></R>"_s.arg(hely, terület, jelleg));
    auto *cím = f.Build<TTagoltCím>(u"TagoltCím"_s);
    // Done after the model is built and before the block is bound, so that the check for
    // modification at the end speaks of the binding.
    f.doc->StoreCurrentXML();
    QWidget window;
    window.resize(700, 120);
    auto *block = new TkyAddress(&window);
    block->SetHungarian();
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    block->SetNodeHandler(cím);
    struct Case
    {
        const char *part;
        TkyEdit *edit;
        QString text;
        int limit;
    };
    const Case cases[] = {{"Hely", block->kyEditWithList2, hely, 64},
                          {"Terület", block->kyEdit3, terület, 64},
                          {"Jelleg", block->kyEdit4, jelleg, 32}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.part);
        // The element and the control both keep the whole text while the typing limit stays at its
        // normal value, so the limit must not cut a text that comes from the document.
        EXPECT_EQ(PartOf(cím->XMLNode(), QString::fromUtf8(c.part)), c.text);
        EXPECT_EQ(c.edit->text(), c.text);
        EXPECT_EQ(TypingLimit(c.edit), c.limit);
        EXPECT_TRUE(c.edit->XMLError());
        EXPECT_TRUE(
            c.edit->toolTip().contains(u"legfeljebb %1 karakter fogadható el"_s.arg(c.limit)))
            << c.edit->toolTip().toStdString();
    }
    EXPECT_FALSE(block->kyEdit5->XMLError()); // a short part is not marked
    EXPECT_FALSE(f.doc->IsDocumentModified());
    saveShot(&window, u"long_seat_address_block"_s);
    block->UnassignControls();
}

TEST(TkyAddress, MixedBlockFillsFromAHungarianPostalCode)
{
    struct Case
    {
        const char *country;
        const char *hely, *ker;
    };
    // An empty country counts as Hungary for the filling, just like "HU", while "AT" leaves the
    // settlement and the district empty for the same digits.
    const Case cases[] = {{"", "Budapest", "I."}, {"HU", "Budapest", "I."}, {"AT", "", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.country);
        AddressFixture f;
        f.block->SetMixedForeignHungarian();
        f.block->SetNodeHandler(f.cím);
        // The country is set before the postal code is typed, because it decides whether that code
        // fills the other fields.
        f.block->kyEditWithList1->SetText(QString::fromUtf8(c.country));
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        f.block->kyEdit1->setFocus();
        typeText(f.block->kyEdit1, u"1011"_s);
        EXPECT_EQ(f.Part(u"Hely"_s), QString::fromUtf8(c.hely));
        EXPECT_EQ(f.Part(u"Ker"_s), QString::fromUtf8(c.ker));
        f.block->UnassignControls();
    }
}

TEST(TkyAddress, SaveToAndCopyFromFollowTheLayouts)
{
    auto doc =
        xml::Document::parse(AddressXml(u"AT"_s, u"1010"_s, u"Wien"_s), DocumentReadOptions());
    TkyAddress hungarian;
    hungarian.SetHungarian();
    // The source address has a country that the Hungarian layout does not show. Saving must leave
    // that element as it was, so "AT" survives while the postal code and the settlement are
    // replaced.
    hungarian.FillFromXMLNode(doc->documentElement());
    hungarian.kyZipNoHandler1->SetXMLValue(u"9021"_s);
    hungarian.kyEditWithList2->SetText(u"Győr"_s);
    hungarian.SaveTo(doc->documentElement());
    EXPECT_EQ(PartOf(doc->documentElement(), u"Ország"_s), u"AT"_s);
    EXPECT_EQ(PartOf(doc->documentElement(), u"Irsz"_s), u"9021"_s);
    EXPECT_EQ(PartOf(doc->documentElement(), u"Hely"_s), u"Győr"_s);

    TkyAddress foreign;
    foreign.SetForeign();
    foreign.kyEditWithList1->SetText(u"DE"_s);
    foreign.kyEdit1->SetText(u"10115"_s);
    foreign.kyEditWithList2->SetText(u"Berlin"_s);
    hungarian.CopyFrom(foreign);
    EXPECT_EQ(hungarian.kyZipNoHandler1->GetXMLValue(), u"9021"_s); // the boxes alone
    EXPECT_EQ(hungarian.Settlement(), u"Berlin"_s);

    TkyAddress mixed;
    mixed.SetMixedForeignHungarian();
    mixed.CopyFrom(foreign);
    EXPECT_EQ(mixed.kyEditWithList1->text(), u"DE"_s);
    EXPECT_EQ(mixed.kyEdit1->text(), u"10115"_s);
    // The mixed block holds DE and 10115 at this point. The copy brings 9021 from the boxes but no
    // country, which leaves DE with 9021.
    mixed.CopyFrom(hungarian); // a Hungarian source keeps the country
    EXPECT_EQ(mixed.kyEditWithList1->text(), u"DE"_s);
    EXPECT_EQ(mixed.kyEdit1->text(), u"9021"_s);
}

TEST(TkyAddressPicker, ChoosingCopiesThroughTheBoundControls)
{
    // Together with the empty bound address the request holds three candidates, of which the
    // picker of a Hungarian block may list just the first one here.
    const QString others =
        u"<B>%1</B><C>%2</C>"_s.arg(AddressXml({}, u"9021"_s, u"Győr"_s, u"Baross"_s),
                                    AddressXml(u"DE"_s, u"10115"_s, u"Berlin"_s));
    struct Case
    {
        const char *name;
        bool ok;
        const char *hely;
    };
    const Case cases[] = {{"OK", true, "Győr"}, {"Cancel", false, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddressFixture f(others);
        f.block->SetCaption(u"Székhelye:"_s);
        f.block->SetHungarian();
        f.block->SetNodeHandler(f.cím);
        f.window.show();
        // Starts as true so that the expectation after the run fails unless the script really saw
        // the filler switched off.
        bool focusMovedDuringRun = true;
        QPoint expectedCorner, pickerCorner;
        // The script runs while the picker is open and notes values in the locals it captures by
        // reference. The cast to a reference throws if some other dialog was opened.
        ScriptedModal modal([&](QDialog &dialog) {
            auto &picker = dynamic_cast<TkyAddressPicker &>(dialog);
            focusMovedDuringRun = f.block->kyZipNoFiller1->ChangesFocus();
            pickerCorner = picker.pos();
            // The picker is expected to open with its corner at the top right corner of the button
            // that launched it.
            expectedCorner = f.block->Button1->mapToGlobal(QPoint(f.block->Button1->width(), 0));
            EXPECT_EQ(picker.kyEditWithList1->Lines(),
                      QStringList{u"9021 Győr Baross utca 1"_s}); // no DE, no empty one
            EXPECT_FALSE(picker.Button1->isEnabled());
            picker.kyEditWithList1->SetText(u"9021 Győr Baross utca 1"_s);
            EXPECT_TRUE(picker.Button1->isEnabled());
            EXPECT_EQ(picker.kyAddress1->kyZipNoHandler1->GetXMLValue(), u"9021"_s);
            QTest::mouseClick(c.ok ? picker.Button1 : picker.Button2, Qt::LeftButton);
            return dialog.result();
        });
        QTest::mouseClick(f.block->Button1, Qt::LeftButton);
        // Comes first because the captured values mean nothing if the picker never ran.
        ASSERT_EQ(modal.runs, 1);
        EXPECT_FALSE(focusMovedDuringRun);
        EXPECT_TRUE(f.block->kyZipNoFiller1->ChangesFocus());
        EXPECT_EQ(pickerCorner, expectedCorner);
        EXPECT_EQ(f.Part(u"Hely"_s), QString::fromUtf8(c.hely));
        EXPECT_EQ(f.Part(u"Irsz"_s), c.ok ? u"9021"_s : QString());
        EXPECT_EQ(f.Part(u"Terület"_s), c.ok ? u"Baross"_s : QString());
    }
}

TEST(TkyAddressPicker, TheFillerMovesFocusAgainAfterAFailedRun)
{
    AddressFixture f;
    f.block->SetHungarian();
    f.block->SetNodeHandler(f.cím);
    // The return type is spelled out because a body that only throws would be deduced as void and
    // not fit the callback.
    ScriptedModal modal([](QDialog &) -> int { throw Exception(u"hiba"_s); });
    EXPECT_THROW(f.block->LaunchAddressPicker(), Exception);
    // The exception leaves LaunchAddressPicker, yet the filler must be switched back on; otherwise
    // typing a postal code would stop moving the focus for the rest of the block's life.
    EXPECT_TRUE(f.block->kyZipNoFiller1->ChangesFocus());
}

TEST(TkyAddressDualPicker, ChoosingInOneListEmptiesTheOther)
{
    AddressFixture f(u"<B>%1</B>"_s.arg(AddressXml({}, u"9021"_s, u"Győr"_s)));
    // The second list is filled from a separate companion document and the first from the request,
    // so each address can appear in one list only.
    auto companion = xml::Document::parse(
        u"<SzerződésMinta><X>%1</X></SzerződésMinta>"_s.arg(AddressXml({}, u"6720"_s, u"Szeged"_s)),
        DocumentReadOptions());
    f.block->SetHungarian();
    f.block->SetNodeHandler(f.cím);
    ScriptedModal modal([&](QDialog &dialog) {
        auto &picker = dynamic_cast<TkyAddressDualPicker &>(dialog);
        picker.kyEditWithList2->SetText(u"6720 Szeged Fő utca 1"_s);
        EXPECT_EQ(picker.kyAddress1->Settlement(), u"Szeged"_s);
        picker.kyEditWithList1->SetText(u"9021 Győr Fő utca 1"_s);
        EXPECT_TRUE(picker.kyEditWithList2->text().isEmpty());
        EXPECT_EQ(picker.kyAddress1->Settlement(), u"Győr"_s);
        picker.kyEditWithList2->SetText(u"6720 Szeged Fő utca 1"_s); // the event still runs
        EXPECT_TRUE(picker.kyEditWithList1->text().isEmpty());
        EXPECT_EQ(picker.kyAddress1->Settlement(), u"Szeged"_s);
        picker.accept();
        return dialog.result();
    });
    // The holder is given a plain pointer, so the companion stays with the test, and it has to be
    // set before the launch for the dual picker to appear.
    ClientBaseHolder::Instance().SetDualPickerXML(companion.get());
    f.block->LaunchAddressPicker();
    ASSERT_EQ(modal.runs, 1);
    EXPECT_EQ(f.Part(u"Hely"_s), u"Szeged"_s);
    EXPECT_EQ(f.Part(u"Irsz"_s), u"6720"_s);
}

} // namespace request_blocks_kyaddress_test
} // namespace
