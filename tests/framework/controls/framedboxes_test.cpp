#include "framework/controls/framedboxes.h"
#include "framework/controls/ky4flasher.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/kytwoboxes.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_framedboxes_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kGrey = ColorFromBGR(0xEEEEEE);
const QColor kOrange = ColorFromBGR(0x9FDBFF);
const QColor kCream = ColorFromBGR(0xD5EFFF);
const QColor kBorderGrey = ColorFromBGR(0x808080);
const QColor kRed = ColorFromBGR(0x0000FF);

// The state colour follows through a queued call.
void settle()
{
    QCoreApplication::processEvents();
}

void clickCheckBox(TkyCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
}

void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

TEST(TFramedBoxes, SetValuesShowAndReadBack)
{
    TkyFirmRegNo firm;
    TkyDate date;
    TkyDateSimple simple;
    TkyZipNoHandler zip;
    TkyTwoBoxes two;
    TkyTEAOR teaor;
    struct Case
    {
        const char *name;
        TFramedBoxes *boxes;
        QString value, shown, read;
    };
    const Case cases[] = {
        {"reg. no., ten digits", &firm, u"0109123456"_s, u"01–09–123456"_s, u"0109123456"_s},
        // Whatever the boxes show of a value, they read it back as it was set.
        {"reg. no., twelve characters", &firm, u"01-09-123456"_s, u"01–09–123456"_s,
         u"01-09-123456"_s},
        {"reg. no., a letter", &firm, u"01-0x-123456"_s, u"01–0 –123456"_s, u"01-0x-123456"_s},
        {"reg. no., short", &firm, u"0109"_s, u"01–09–      "_s, u"0109"_s},
        {"reg. no., empty", &firm, u""_s, u"  –  –      "_s, u""_s},
        {"date", &date, u"2024-05-31"_s, u"  2024 05 31"_s, u"2024-05-31"_s},
        {"date, year only", &date, u"2024-  -  "_s, u"  2024      "_s, u"2024-  -  "_s},
        {"date, empty", &date, u""_s, u"            "_s, u""_s},
        {"simple date", &simple, u"2024-05-31"_s, u"2024–05–31"_s, u"2024-05-31"_s},
        {"simple date, eight digits", &simple, u"20240531"_s, u"2024–05–31"_s, u"20240531"_s},
        {"postal code", &zip, u"1011"_s, u"1011"_s, u"1011"_s},
        {"postal code, a letter", &zip, u"12a4"_s, u"12 4"_s, u"12a4"_s},
        // More letters and digits than boxes: shown from its start, read back whole.
        {"postal code, too long", &zip, u"101199"_s, u"1011"_s, u"101199"_s},
        {"reg. no., eleven digits", &firm, u"01091234567"_s, u"01–09–123456"_s, u"01091234567"_s},
        {"two boxes", &two, u"7"_s, u"7 "_s, u"7"_s},
        {"activity code", &teaor, u"0111"_s, u"0111'25"_s, u"0111"_s},
        {"activity code, empty", &teaor, u""_s, u"    '25"_s, u""_s},
        {"activity code, five digits", &teaor, u"01112"_s, u"0111'25"_s, u"01112"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.boxes->SetXMLValue(c.value);
        EXPECT_EQ(c.boxes->DisplayText(), c.shown);
        EXPECT_EQ(c.boxes->GetXMLValue(), c.read);
    }
}

TEST(TFramedBoxes, GeometryOfTheRows)
{
    TkyFirmRegNo firm;
    TkyDate date;
    TkyDateSimple simple;
    TkyTwoBoxes two;
    // Neighbouring frames share a line, so the row is one line wider than its cells.
    EXPECT_EQ(firm.size(), QSize(12 * 13 + 1, 26));
    EXPECT_EQ(date.size(), QSize(12 * 13 + 1, 26 + 14));
    EXPECT_EQ(simple.size(), QSize(10 * 12 + 1, 24));
    EXPECT_EQ(two.width(), 2 * 13 + 1);
    EXPECT_EQ(date.CheckBox()->geometry(), QRect(0, 0, 26, 26));
    EXPECT_FALSE(date.CheckBox()->focusPolicy() & Qt::TabFocus);
    date.SetShowTextUnder(false);
    EXPECT_EQ(date.height(), 26);

    // A wider row shares the width out; the last cell keeps the closing frame line.
    firm.resize(100, 26);
    int sum = 0;
    for (int i = 0; i < firm.ColCount(); ++i)
        sum += firm.ColWidth(i);
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(firm.ColWidth(0), 99 / 12);
    EXPECT_EQ(firm.ColWidth(11), 10);
    EXPECT_EQ(firm.CellAt(QPoint(99, 5)), 11);
    EXPECT_EQ(firm.CellAt(QPoint(5, 30)), -1);
}

TEST(TFramedBoxes, TypingAdvancesTheCaretOverFixedCells)
{
    TkyDate date;
    TkyZipNoHandler zip;
    QSignalSpy changes(&date, &TFramedBoxes::Changed);
    EXPECT_EQ(date.CurrentCell(), 2); // the cells under the check box are never current

    const int afterEachDigit[] = {3, 4, 5, 7, 8, 10, 11, 11};
    const QString digits = u"20240531"_s;
    for (int i = 0; i < digits.size(); ++i) {
        typeText(&date, digits.mid(i, 1));
        EXPECT_EQ(date.CurrentCell(), afterEachDigit[i]) << "after digit " << i;
    }
    EXPECT_EQ(date.GetXMLValue(), u"2024-05-31"_s);
    EXPECT_TRUE(date.IsChecked());
    EXPECT_EQ(changes.count(), 8);

    typeText(&zip, u"x"_s); // not a digit: ignored without a word
    EXPECT_EQ(zip.CurrentCell(), 0);
    EXPECT_EQ(zip.GetXMLValue(), u""_s);
    typeText(&zip, u"1"_s);
    EXPECT_EQ(zip.CurrentCell(), 1);
    EXPECT_EQ(zip.GetXMLValue(), u"1   "_s);
}

TEST(TFramedBoxes, BackspaceDeleteAndSelections)
{
    struct Case
    {
        const char *name;
        QString typed;
        int selStart, selEnd; // -1: as typing left it
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QString value;
        int current;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        // The last cell stays current after typing into it, so Backspace empties it.
        {"Backspace in a filled last cell",
         u"1234"_s,
         -1,
         -1,
         {{Qt::Key_Backspace, none}},
         u"123 "_s,
         2},
        // After typing into a middle cell the current cell is the empty next one.
        {"Backspace right after typing",
         u"12"_s,
         -1,
         -1,
         {{Qt::Key_Backspace, none}},
         u"12  "_s,
         1},
        {"Backspace twice after typing",
         u"12"_s,
         -1,
         -1,
         {{Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}},
         u"1   "_s,
         0},
        {"Backspace on a range", u"1234"_s, 1, 2, {{Qt::Key_Backspace, none}}, u"1  4"_s, 1},
        {"Delete on a range", u"1234"_s, 2, 1, {{Qt::Key_Delete, none}}, u"1  4"_s, 1},
        {"Delete in the first cell", u"1234"_s, 0, 0, {{Qt::Key_Delete, none}}, u" 234"_s, 0},
        {"Shift+Left grows the range",
         u"1234"_s,
         3,
         3,
         {{Qt::Key_Left, Qt::ShiftModifier},
          {Qt::Key_Left, Qt::ShiftModifier},
          {Qt::Key_Delete, none}},
         u"1   "_s,
         1},
        {"Right collapses the range",
         u"1234"_s,
         3,
         1,
         {{Qt::Key_Right, none}, {Qt::Key_Delete, none}},
         u"12 4"_s,
         2},
        {"Right stops at the last cell",
         u"12"_s,
         0,
         0,
         {{Qt::Key_Right, none},
          {Qt::Key_Right, none},
          {Qt::Key_Right, none},
          {Qt::Key_Right, none}},
         u"12  "_s,
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyZipNoHandler zip;
        typeText(&zip, c.typed);
        if (c.selStart >= 0)
            zip.SetSelection(c.selStart, c.selEnd);
        for (const auto &[k, modifiers] : c.keys)
            key(&zip, k, modifiers);
        EXPECT_EQ(zip.GetXMLValue(), c.value);
        EXPECT_EQ(zip.CurrentCell(), c.current);
    }

    // A typed character replaces the selected range and lands in its first cell.
    TkyFirmRegNo firm;
    firm.SetXMLValue(u"0109123456"_s);
    firm.SetSelection(11, 3); // the fixed cell in between is never emptied
    typeText(&firm, u"7"_s);
    EXPECT_EQ(firm.DisplayText(), u"01–7 –      "_s);
    EXPECT_EQ(firm.CurrentCell(), 4);
    key(&firm, Qt::Key_Right);
    EXPECT_EQ(firm.CurrentCell(), 6); // over the fixed cell
    key(&firm, Qt::Key_Left);
    key(&firm, Qt::Key_Left);
    EXPECT_EQ(firm.CurrentCell(), 3);
}

TEST(TFramedBoxes, CopyAndPaste)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    TkyZipNoHandler zip;
    typeText(&zip, u"1"_s);
    key(&zip, Qt::Key_Right);
    typeText(&zip, u"34"_s);
    key(&zip, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), u"1 34"_s);

    TkyFirmRegNo firm;
    firm.SetXMLValue(u"0109123456"_s);
    firm.CopyToClipboard();
    EXPECT_EQ(clipboard->text(), u"01 09 123456"_s); // the dashes add nothing to the value

    struct Case
    {
        const char *name;
        TFramedBoxes *boxes;
        QString clipboard;
        TFramedBoxes::TBeforePaste beforePaste;
        QString value;
    };
    TkyZipNoHandler target;
    TkyDate date;
    TkyFirmRegNo firmTarget;
    const Case cases[] = {
        {"full length", &target, u"5678"_s, {}, u"5678"_s},
        {"short, with a letter", &target, u"9x"_s, {}, u"9   "_s},
        {"changed before pasting", &target, u"1-2-3-4"_s, [](QString &text) { text.remove(u'-'); },
         u"1234"_s},
        {"registration number with dashes", &firmTarget, u"01-09-123456"_s, {}, u"0109123456"_s},
        {"a copied row", &firmTarget, u"01 09 654321"_s, {}, u"0109654321"_s},
        {"date as written", &date, u"2024-05-31"_s, {}, u"2024-05-31"_s},
        {"date as copied", &date, u"  1999-12-01"_s, {}, u"1999-12-01"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clipboard->setText(c.clipboard);
        c.boxes->SetBeforePaste(c.beforePaste);
        c.boxes->SetSelection(c.boxes->ColCount() - 1, c.boxes->ColCount() - 1);
        key(c.boxes, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.boxes->GetXMLValue(), c.value);
        EXPECT_EQ(c.boxes->CurrentCell(), c.boxes->FirstEditableCell());
    }
    clipboard->setText(u"4321"_s);
    key(&target, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(target.GetXMLValue(), u"4321"_s);
    clipboard->setText(u"0000"_s);
    key(&target, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier); // not a paste
    EXPECT_EQ(target.GetXMLValue(), u"4321"_s);
    key(&target, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), u"4321"_s);
}

TEST(TFramedBoxes, BoundToAHandler)
{
    auto doc = loadDocument(u"<A><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Kelt/></A>"_s);
    doc->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *regNo = root->AutoChild(u"Cégjegyzékszám"_s, position, false, {}, {}, false);
    TkyNodeHandler *kelt = root->AutoChild(u"Kelt"_s, position, true, {}, {}, false,
                                           u"A keltezés kitöltése kötelező."_s);
    QWidget page;
    auto *firm = new TkyFirmRegNo(&page);
    auto *date = new TkyDate(&page);
    date->move(0, 40);
    date->setToolTip(u"Keltezés"_s);

    // The boxes show the node's text and leave it as it is; what the user types is written into
    // the node.
    regNo->SetXMLInputControl(firm);
    EXPECT_EQ(firm->DisplayText(), u"01–09–123456"_s);
    EXPECT_EQ(regNo->NodeText(), u"01-09-123456"_s);

    kelt->SetXMLInputControl(date);
    ASSERT_EQ(kelt->GetState(), kysError);
    EXPECT_TRUE(date->XMLError());
    EXPECT_EQ(date->toolTip(), u"A keltezés kitöltése kötelező."_s);
    EXPECT_EQ(date->CurrentColorBorder(), kRed);
    EXPECT_EQ(Tky4Flasher::Instance().SubscriptionCount(date), 1);

    typeText(date, u"20240531"_s);
    EXPECT_EQ(toXml(*doc),
              u"<A><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Kelt>2024-05-31</Kelt></A>"_s);
    EXPECT_EQ(kelt->GetState(), kysOK);
    EXPECT_FALSE(date->XMLError());
    EXPECT_EQ(date->toolTip(), u"Keltezés"_s);
    EXPECT_EQ(date->CurrentColorBorder(), kBorderGrey);

    kelt->SetXMLNodeText(u"1999-12-01"_s);
    EXPECT_EQ(date->DisplayText(), u"  1999 12 01"_s);
    EXPECT_TRUE(date->IsChecked());

    delete firm; // a destroyed control is forgotten
    EXPECT_EQ(regNo->XMLInputControl(), nullptr);
    kelt->SetXMLInputControl(nullptr);
    EXPECT_TRUE(date->TextChangeNotificationList().IsEmpty());
    EXPECT_EQ(Tky4Flasher::Instance().SubscriptionCount(date), 0);
}

TEST(TFramedBoxes, LookFollowsFocusMouseAndEnablingThroughTheQueue)
{
    QWidget window;
    auto *first = new TkyZipNoHandler(&window);
    auto *second = new TkyFirmRegNo(&window);
    second->move(0, 40);
    EXPECT_EQ(first->CurrentColor(), kGrey);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    QEvent leave(QEvent::Leave); // wherever the platform put the pointer
    QCoreApplication::sendEvent(first, &leave);
    first->setFocus();
    settle();
    EXPECT_EQ(first->CurrentColor(), kOrange);

    second->setFocus();
    EXPECT_EQ(second->CurrentColor(), kGrey); // not before the queued call
    settle();
    EXPECT_EQ(second->CurrentColor(), kOrange);
    EXPECT_EQ(first->CurrentColor(), kGrey);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(first, &enter);
    settle();
    EXPECT_EQ(first->CurrentColor(), kCream);
    QCoreApplication::sendEvent(second, &enter);
    settle();
    EXPECT_EQ(second->CurrentColor(), kOrange); // the focus outranks the mouse
    QCoreApplication::sendEvent(first, &leave);
    settle();
    EXPECT_EQ(first->CurrentColor(), kGrey);

    first->setEnabled(false);
    settle();
    EXPECT_EQ(first->CurrentColor(), QColor(Qt::white));
    first->setEnabled(true);
    first->SetColor(QColor(Qt::yellow));
    settle();
    EXPECT_EQ(first->CurrentColor(), QColor(Qt::yellow));

    // A control destroyed before its queued call is simply left out.
    auto *gone = new TkyTwoBoxes(&window);
    gone->SetColor(QColor(Qt::green));
    delete gone;
    settle();
}

TEST(TFramedBoxes, LeavingSelectsTheFilledTextAndMouseSelects)
{
    QWidget window;
    auto *zip = new TkyZipNoHandler(&window);
    auto *other = new TkyTwoBoxes(&window);
    other->move(0, 40);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    zip->setFocus();
    typeText(zip, u"12"_s);
    EXPECT_EQ(zip->CaretRect().left(), zip->CellRect(2).left() + 3); // an empty cell: at its left

    other->setFocus();
    EXPECT_EQ(zip->CurrentCell(), 0);
    EXPECT_EQ(zip->SelStart(), 1);
    EXPECT_EQ(zip->SelEnd(), 0);
    zip->setFocus(); // coming back, typing replaces the filled text as a whole
    EXPECT_EQ(zip->CaretRect().left(), zip->CellRect(1).left() - 2); // a range: at the right
    typeText(zip, u"9"_s);
    EXPECT_EQ(zip->GetXMLValue(), u"9   "_s);

    // Clicking a cell makes it current; dragging selects; fixed cells are never current.
    auto *firm = new TkyFirmRegNo(&window);
    firm->move(0, 80);
    firm->show();
    firm->SetXMLValue(u"0109123456"_s);
    const QPoint cell3 = firm->CellRect(3).center();
    const QPoint cell7 = firm->CellRect(7).center();
    QTest::mousePress(firm, Qt::LeftButton, {}, cell3);
    EXPECT_TRUE(firm->hasFocus());
    QMouseEvent move(QEvent::MouseMove, cell7, firm->mapToGlobal(cell7), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(firm, &move);
    QTest::mouseRelease(firm, Qt::LeftButton, {}, cell7);
    EXPECT_EQ(firm->CurrentCell(), 7);
    key(firm, Qt::Key_Delete);
    EXPECT_EQ(firm->GetXMLValue(), u"01    3456"_s);
    QTest::mouseClick(firm, Qt::LeftButton, {}, firm->CellRect(5).center());
    EXPECT_EQ(firm->CurrentCell(), 3);
}

TEST(TkyDate, CheckBoxFollowsTheValueAndTakesTheFoundingDate)
{
    auto doc = loadDocument(u"<A><Alapítás>2020-02-29</Alapítás><Kelt/></A>"_s);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *alapítás = root->AutoChild(u"Alapítás"_s, position, false, {}, {}, false);
    TkyNodeHandler *kelt = root->AutoChild(u"Kelt"_s, position, false, {}, {}, false);
    QWidget window;
    auto *founding = new TkyDate(&window);
    auto *date = new TkyDate(&window);
    date->move(0, 50);
    alapítás->SetXMLInputControl(founding);
    kelt->SetXMLInputControl(date);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    QSignalSpy clicks(date, &TkyDate::CheckboxClicked);
    EXPECT_TRUE(founding->IsChecked());
    EXPECT_FALSE(date->IsChecked());

    // Without a founding document's date, ticking fills nothing in.
    clickCheckBox(date->CheckBox());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(kelt->NodeText(), u""_s);
    EXPECT_TRUE(date->hasFocus()); // releasing the mouse on the box gives the date the focus

    SetFoundingDocumentDateHandler(alapítás);
    date->SetXMLValue(QString());
    clickCheckBox(date->CheckBox());
    EXPECT_EQ(kelt->NodeText(), u"2020-02-29"_s);
    clickCheckBox(date->CheckBox());
    EXPECT_EQ(kelt->NodeText(), u""_s);
    EXPECT_FALSE(date->IsChecked());

    // Space in an empty date ticks the box first.
    key(date, Qt::Key_Space);
    EXPECT_EQ(kelt->NodeText(), u"2020-02-29"_s);
    EXPECT_TRUE(date->IsChecked());
    key(date, Qt::Key_Space); // a filled date keeps its value
    EXPECT_EQ(kelt->NodeText(), u"2020-02-29"_s);

    // The founding date's own boxes never copy from themselves.
    founding->SetXMLValue(QString());
    clickCheckBox(founding->CheckBox());
    EXPECT_EQ(alapítás->NodeText(), u""_s);
    SetFoundingDocumentDateHandler(nullptr);
}

TEST(TkyDateSimple, ReadingTheValueTellsTheHandlers)
{
    TkyDateSimple date;
    QSignalSpy changes(&date, &TFramedBoxes::Changed);
    date.SetXMLValue(u"2024-05-31"_s);
    const int afterSetting = changes.count();
    EXPECT_EQ(date.GetXMLValue(), u"2024-05-31"_s);
    EXPECT_EQ(changes.count(), afterSetting + 1);
}

TEST(TFramedBoxes, PrintsFramesAndCharacters)
{
    auto printed = [](TFramedBoxes &boxes) {
        return printedPage(PrintableOf(&boxes), {220, 60}, {10, 5});
    };
    const auto dark = [](const QImage &page, const QRect &area) { return inkIn(page, area); };
    TkyFirmRegNo firm;
    firm.SetXMLValue(u"0109123456"_s);
    const QImage page = printed(firm);
    // The frame of the first cell: its top line, and the shared line to the next cell.
    EXPECT_EQ(dark(page, QRect(10, 5, 14, 1)), 14);
    EXPECT_EQ(dark(page, QRect(23, 5, 1, 26)), 26);
    EXPECT_GT(dark(page, firm.CellRect(0).translated(10, 5).adjusted(2, 2, -2, -2)), 5);
    // A fixed cell has no frame; its dash is printed.
    const QRect dash = firm.CellRect(2).translated(10, 5);
    EXPECT_EQ(dark(page, QRect(dash.left() + 1, dash.top(), dash.width() - 1, 1)), 0);
    EXPECT_GT(dark(page, dash.adjusted(1, 1, -1, -1)), 0);

    TkyDate date;
    const QImage datePage = printed(date);
    EXPECT_GT(dark(datePage, QRect(10, 5 + 26, date.width(), 14)), 10); // the captions

    TkyTEAOR teaor;
    teaor.SetXMLValue(u"0111"_s);
    EXPECT_EQ(dark(printed(teaor), QRect(0, 0, 220, 60)), 0);
    firm.hide();
    EXPECT_EQ(dark(printed(firm), QRect(0, 0, 220, 60)), 0);
}

TEST(TFramedBoxes, CellsAsPainted)
{
    auto doc = loadDocument(u"<A><Kelt/></A>"_s);
    doc->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *kelt =
        doc->DocumentElementHandler()->AddOrMoveChild(u"Kelt"_s, 0, true, {}, {}, true);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.resize(220, 260);
    auto *empty = new TkyDate(&window);
    empty->move(10, 10);
    auto *filled = new TkyDate(&window);
    filled->move(10, 60);
    filled->SetXMLValue(u"2024-05-31"_s);
    auto *firm = new TkyFirmRegNo(&window);
    firm->move(10, 110);
    firm->SetXMLValue(u"0109123456"_s);
    auto *simple = new TkyDateSimple(&window);
    simple->move(10, 145);
    simple->SetXMLValue(u"1999-12-01"_s);
    auto *zip = new TkyZipNoHandler(&window);
    zip->move(10, 180);
    auto *two = new TkyTwoBoxes(&window);
    two->move(80, 180);
    two->SetXMLValue(u"07"_s);
    auto *teaor = new TkyTEAOR(&window);
    teaor->move(10, 215);
    teaor->SetXMLValue(u"0111"_s);
    kelt->SetXMLInputControl(empty);
    ASSERT_EQ(kelt->GetState(), kysError);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    zip->setFocus();
    typeText(zip, u"10"_s);
    settle();
    saveShot(&window, u"framedboxes_states"_s);

    const QImage zipShot = zip->grab().toImage();
    EXPECT_EQ(zipShot.pixelColor(0, 0), kBorderGrey);
    EXPECT_EQ(zipShot.pixelColor(zip->CellRect(3).center()), kOrange);
    const QPalette &colors = zip->palette();
    EXPECT_EQ(zipShot.pixelColor(zip->CellRect(2).center() + QPoint(3, 0)),
              colors.color(QPalette::Active, QPalette::Highlight)); // the current cell
    const QImage dateShot = empty->grab().toImage();
    EXPECT_EQ(dateShot.pixelColor(empty->CellRect(2).left(), 0), kRed);
    EXPECT_EQ(dateShot.pixelColor(empty->CellRect(6).center()), QColor(Qt::white)); // a gap
    const QImage firmShot = firm->grab().toImage();
    EXPECT_EQ(firmShot.pixelColor(firm->CellRect(2).left() + 5, 0), QColor(Qt::white));
    EXPECT_EQ(firmShot.pixelColor(firm->CellRect(3).left() + 1, 3), kGrey);

    firm->setFocus();
    firm->SetSelection(3, 8);
    settle();
    saveShot(firm, u"framedboxes_firmregno_range"_s);
    firm->setEnabled(false);
    settle();
    saveShot(firm, u"framedboxes_firmregno_disabled"_s);
    saveShot(empty, u"framedboxes_date_error"_s);
}

TEST(TkyDate, SwitchingWindowsKeepsTheDateBeingTyped)
{
    QWidget window;
    auto *date = new TkyDate(&window);
    auto *other = new TkyTwoBoxes(&window);
    other->move(0, 60);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    date->setFocus();
    typeText(date, u"2024"_s);

    QWidget elsewhere; // another window comes to the front, then the user comes back
    ASSERT_NO_FATAL_FAILURE(showActive(elsewhere));
    elsewhere.hide();
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    EXPECT_TRUE(date->hasFocus());
    typeText(date, u"05"_s);
    EXPECT_EQ(date->GetXMLValue(), u"2024-05-  "_s);

    // Going to another control of the window does leave it: the filled text is selected.
    other->setFocus();
    EXPECT_EQ(date->CurrentCell(), 2);
    date->setFocus();
    typeText(date, u"1"_s);
    EXPECT_EQ(date->GetXMLValue(), u"1   -  -  "_s);
}

TEST(TkyDate, StoredValuesOfOtherLengthsShowWithoutChangingTheDocument)
{
    struct Row
    {
        QString stored;
        QString shown; // the cells, the two under the check box first, the dash cells blank
    };
    const Row rows[] = {
        {u"2024-05-31"_s, u"  2024 05 31"_s},
        {u"20240531"_s, u"  2024 05 31"_s},
        {u"2024"_s, u"  2024      "_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored.toStdString());
        auto doc = loadDocument(u"<A><Kelt>%1</Kelt></A>"_s.arg(row.stored));
        doc->StoreCurrentXML();
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *kelt = root->AutoChild(u"Kelt"_s, position, false, {}, {}, false);
        TkyDate date;
        kelt->SetXMLInputControl(&date);
        EXPECT_EQ(date.DisplayText(), row.shown);
        EXPECT_EQ(kelt->NodeText(), row.stored);
        EXPECT_FALSE(doc->IsDocumentModified());
        EXPECT_TRUE(date.IsChecked());

        // Typing replaces the kept value with what the boxes hold.
        date.setFocus();
        date.SetSelection(2, 2);
        typeText(&date, u"1999"_s);
        EXPECT_EQ(kelt->NodeText().left(4), u"1999"_s);
        kelt->SetXMLInputControl(nullptr);
    }
}

// A stored value the boxes cannot show as it is marks the row red, its tooltip giving the value
// whole; a value they show is not marked, and typing over a kept value takes the mark away.
TEST(TFramedBoxes, AKeptValueIsMarkedUntilTyped)
{
    struct Row
    {
        QString stored;
        bool marked;
    };
    const Row rows[] = {
        {u"1051"_s, false},
        {u"105112"_s, true},
        {u"10"_s, false}, // shown as it is, in the first two boxes
        {u"10a5"_s, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored.toStdString());
        auto doc = loadDocument(u"<A><Irsz>%1</Irsz></A>"_s.arg(row.stored));
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *irsz = root->AutoChild(u"Irsz"_s, position, false, {}, {}, false);
        TkyZipNoHandler zip;
        zip.setToolTip(u"Irányítószám"_s);
        irsz->SetXMLInputControl(&zip);
        EXPECT_EQ(zip.XMLError(), row.marked);
        EXPECT_EQ(zip.toolTip().contains(u"„"_s + row.stored + u"”"_s), row.marked)
            << zip.toolTip().toStdString();
        EXPECT_EQ(irsz->NodeText(), row.stored);

        zip.setFocus();
        zip.SetSelection(0, 0);
        typeText(&zip, u"7621"_s);
        EXPECT_EQ(irsz->NodeText(), u"7621"_s);
        EXPECT_FALSE(zip.XMLError());
        EXPECT_EQ(zip.toolTip(), u"Irányítószám"_s);
        irsz->SetXMLInputControl(nullptr);
    }
}

// Separators the boxes draw on their fixed cells count as shown: a registration number stored
// with hyphens shows its ten digits exactly, so it is not marked, and it is read back as stored.
TEST(TFramedBoxes, SeparatorsOnFixedCellsCountAsShown)
{
    struct Row
    {
        const char *name;
        QString stored;
        bool marked;
    };
    const Row firmRows[] = {
        {"hyphens", u"01-09-111222"_s, false},
        {"dashes as drawn", u"01–09–111222"_s, false},
        {"digits alone", u"0109111222"_s, false},
        {"a letter", u"01-0x-111222"_s, true},
        {"another separator", u"01/09/111222"_s, true},
        {"eleven digits", u"01091112223"_s, true},
    };
    for (const Row &row : firmRows) {
        SCOPED_TRACE(row.name);
        auto doc = loadDocument(u"<A><Cégjegyzékszám>%1</Cégjegyzékszám></A>"_s.arg(row.stored));
        doc->StoreCurrentXML();
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *regNo =
            root->AutoChild(u"Cégjegyzékszám"_s, position, false, {}, {}, false);
        TkyFirmRegNo firm;
        firm.setToolTip(u"Cégjegyzékszám"_s);
        regNo->SetXMLInputControl(&firm);
        EXPECT_EQ(firm.XMLError(), row.marked);
        EXPECT_EQ(firm.toolTip().contains(u"nem látszik pontosan"_s), row.marked)
            << firm.toolTip().toStdString();
        EXPECT_EQ(firm.CurrentColorBorder() == kRed, row.marked);
        EXPECT_EQ(firm.GetXMLValue(), row.stored);
        EXPECT_EQ(regNo->NodeText(), row.stored);
        EXPECT_FALSE(doc->IsDocumentModified());
        regNo->SetXMLInputControl(nullptr);
    }

    // A date stored without its separators shows its digits exactly too.
    TkyDateSimple simple;
    simple.SetXMLValue(u"20240531"_s);
    EXPECT_TRUE(simple.ShowsAsItIs(u"20240531"_s));
    EXPECT_TRUE(simple.ShowsAsItIs(u"2024-05-31"_s));
    EXPECT_FALSE(simple.ShowsAsItIs(u"2024053"_s));
    EXPECT_EQ(simple.GetXMLValue(), u"20240531"_s);
}

TEST(TkyDate, CaptionsStayInsideTheirStrip)
{
    // On screen and on paper, no ink of "év", "hó" and "nap" falls below the caption strip.
    TkyDate date;
    date.SetXMLValue(u"2024-05-31"_s);
    const int bottom = date.height(); // the strip's last row is height - 1
    // Even the lightest grey of an anti-aliased descender counts.
    auto inkBelow = [bottom](const QImage &image, int top) {
        return inkIn(image, QRect(0, top + bottom, image.width(), image.height() - top - bottom),
                     160);
    };
    const QImage page =
        printedPage(PrintableOf(&date), QSize(date.width() + 20, bottom + 30), QPoint(10, 5));
    EXPECT_EQ(inkBelow(page, 5), 0);
    QImage rows = blankPage(QSize(date.width(), bottom + 30));
    {
        QPainter painter(&rows);
        // Painting without the widget's own clip, as far as its captions reach.
        date.render(&painter, QPoint(), QRegion(0, 0, date.width(), bottom + 30),
                    QWidget::DrawChildren);
    }
    EXPECT_EQ(inkBelow(rows, 0), 0);
    // The captions are there: ink in the strip.
    int inStrip = 0;
    for (int y = date.DefaultRowHeight(); y < bottom; ++y)
        for (int x = 0; x < date.width(); ++x)
            inStrip += qGray(page.pixel(x + 10, y + 5)) < 160;
    EXPECT_GT(inStrip, 20);
}

} // namespace framework_controls_framedboxes_test
} // namespace
