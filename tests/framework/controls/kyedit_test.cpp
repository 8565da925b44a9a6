#include "framework/controls/ky4flasher.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/printable.h"
#include "framework/controls/printfit.h"
#include "framework/controls/typinglimit.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace framework_controls_kyedit_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kWhite(Qt::white);
const QColor kGrey = ColorFromBGR(0xEEEEEE);
const QColor kOrange = ColorFromBGR(0x9FDBFF);
const QColor kCream = ColorFromBGR(0xD5EFFF);
const QColor kRed = ColorFromBGR(0x0000FF);

} // namespace

TEST(TkyEdit, BindingRoundTrip)
{
    auto doc = loadDocument(u"<A><Név>  Kovács </Név><Hely/></A>"_s); // outlives the widgets
    doc->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, false, {}, {}, false);
    TkyNodeHandler *hely = root->AutoChild(u"Hely"_s, position, true, {}, {}, false,
                                           u"A helységnév kitöltése kötelező."_s);
    doc->StoreCurrentXML();
    QWidget page;
    auto *névEdit = new TkyEdit(&page);
    auto *helyEdit = new TkyEdit(&page);
    helyEdit->setToolTip(u"Település"_s);

    // The control shows the node's text, and showing it writes nothing: the blanks around the
    // stored value stay until the user edits it.
    név->SetXMLInputControl(névEdit);
    EXPECT_EQ(névEdit->text(), u"  Kovács "_s);
    EXPECT_EQ(névEdit->GetXMLValue(), u"  Kovács "_s);
    EXPECT_EQ(toXml(*doc), u"<A><Név>  Kovács </Név><Hely/></A>"_s);
    EXPECT_FALSE(doc->IsDocumentModified());
    // What the user types is trimmed.
    névEdit->end(false);
    typeText(névEdit, u"é"_s);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Kovács é</Név><Hely/></A>"_s);
    EXPECT_TRUE(doc->IsDocumentModified());
    QTest::keyClick(névEdit, Qt::Key_Backspace);
    QTest::keyClick(névEdit, Qt::Key_Backspace);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Kovács</Név><Hely/></A>"_s);

    hely->SetXMLInputControl(helyEdit);
    ASSERT_EQ(hely->GetState(), kysError);
    EXPECT_TRUE(helyEdit->XMLError());
    EXPECT_EQ(helyEdit->toolTip(), u"A helységnév kitöltése kötelező."_s);
    EXPECT_EQ(helyEdit->CurrentColorBorder(), kRed);

    typeText(helyEdit, u" Árvíztűrő"_s);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Kovács</Név><Hely>Árvíztűrő</Hely></A>"_s);
    EXPECT_EQ(hely->GetState(), kysOK);
    EXPECT_FALSE(helyEdit->XMLError());
    EXPECT_EQ(helyEdit->toolTip(), u"Település"_s);
    EXPECT_EQ(helyEdit->CurrentColorBorder(), kWhite);

    // The other way: the node's new text shows in the edit.
    hely->SetXMLNodeText(u"Győr"_s);
    EXPECT_EQ(helyEdit->text(), u"Győr"_s);

    helyEdit->selectAll();
    QTest::keyClick(helyEdit, Qt::Key_Backspace);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Kovács</Név><Hely></Hely></A>"_s);
    EXPECT_EQ(hely->GetState(), kysError);
    EXPECT_TRUE(helyEdit->XMLError());

    hely->SetXMLInputControl(nullptr); // unbinding clears the display
    EXPECT_FALSE(helyEdit->XMLError());
    EXPECT_EQ(helyEdit->toolTip(), u"Település"_s);
    EXPECT_EQ(helyEdit->CurrentColorBorder(), kWhite);
    EXPECT_TRUE(helyEdit->TextChangeNotificationList().IsEmpty());
    EXPECT_EQ(Tky4Flasher::Instance().SubscriptionCount(helyEdit), 0);
    typeText(helyEdit, u"x"_s);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Kovács</Név><Hely></Hely></A>"_s);

    // A destroyed edit is forgotten by its handler.
    delete névEdit;
    EXPECT_EQ(név->XMLInputControl(), nullptr);
    név->SetXMLNodeText(u"Szabó"_s);
}

TEST(TkyEdit, TrimmingTheXMLValue)
{
    TkyEdit edit;
    edit.SetText(u"  Pécs "_s);
    EXPECT_EQ(edit.GetXMLValue(), u"Pécs"_s);
    edit.SetTrimXMLText(false);
    EXPECT_EQ(edit.GetXMLValue(), u"  Pécs "_s);
}

TEST(TkyEdit, LookFollowsFocusMouseAndEnabling)
{
    QWidget window;
    auto *first = new TkyEdit(&window);
    auto *second = new TkyEdit(&window);
    second->move(0, 40);
    auto background = [](const TkyEdit *edit) { return edit->palette().color(QPalette::Base); };
    EXPECT_EQ(first->SelType(), stNormal);
    EXPECT_EQ(background(first), kGrey);

    ASSERT_NO_FATAL_FAILURE(showActive(window)); // the first edit takes the focus
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->SelType(), stFocused);
    EXPECT_EQ(background(first), kOrange);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(first, &enter);
    EXPECT_EQ(first->SelType(), stFocused); // the mouse does not change a focused look
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(first, &leave);
    EXPECT_EQ(first->SelType(), stFocused);

    QCoreApplication::sendEvent(second, &enter);
    EXPECT_EQ(second->SelType(), stHotTrack);
    EXPECT_EQ(background(second), kCream);
    QCoreApplication::sendEvent(second, &leave);
    EXPECT_EQ(second->SelType(), stNormal);

    second->setFocus();
    EXPECT_EQ(first->SelType(), stNormal);
    EXPECT_EQ(second->SelType(), stFocused);

    first->setEnabled(false);
    EXPECT_EQ(first->SelType(), stDisabled);
    EXPECT_EQ(background(first), kWhite);
    first->setEnabled(true);
    EXPECT_EQ(first->SelType(), stNormal);

    first->SetColor(QColor(Qt::yellow)); // a new state colour shows at once
    EXPECT_EQ(background(first), QColor(Qt::yellow));
}

TEST(TkyEdit, HighlighterMenuAndChangedMark)
{
    TkyEdit edit;
    EXPECT_EQ(edit.Highlighter(), nullptr);
    edit.SetExtendedPopup(true);
    TdmHighlighter *menu = edit.Highlighter();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CustomEdit(), &edit);
    EXPECT_FALSE(menu->ShortMenu());
    EXPECT_TRUE(menu->miUndo->isVisible());
    EXPECT_EQ(menu->miHighlight->text(), u"Kiemelés"_s);
    EXPECT_EQ(menu->miNoHighlight->text(), u"Kiemelés megszüntetése"_s);

    struct Case
    {
        const char *name;
        const char *text;
        bool selectAll;
        bool cut, selectAllItem;
    };
    const Case cases[] = {
        {"whole text selected", "abc", true, true, false},
        {"nothing selected", "abc", false, false, true},
        {"empty text", "", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetText(QString::fromUtf8(c.text));
        if (c.selectAll)
            edit.selectAll();
        else
            edit.deselect();
        menu->pmHighlighterPopup();
        EXPECT_EQ(menu->miCut->isEnabled(), c.cut);
        EXPECT_EQ(menu->miCopy->isEnabled(), c.cut);
        EXPECT_EQ(menu->miDelete->isEnabled(), c.cut);
        EXPECT_EQ(menu->miSelectAll->isEnabled(), c.selectAllItem);
    }

    EXPECT_TRUE(menu->miHighlight->isEnabled());
    EXPECT_FALSE(menu->miNoHighlight->isEnabled());
    menu->miHighlight->trigger();
    EXPECT_TRUE(edit.GetVáltozott());
    EXPECT_TRUE(edit.font().bold());
    EXPECT_FALSE(menu->miHighlight->isEnabled());
    EXPECT_TRUE(menu->miNoHighlight->isEnabled());
    menu->miNoHighlight->trigger();
    EXPECT_FALSE(edit.GetVáltozott());
    EXPECT_FALSE(edit.font().bold());

    edit.SetText(u"törölni"_s);
    edit.selectAll();
    menu->pmHighlighterPopup();
    menu->miDelete->trigger();
    EXPECT_EQ(edit.text(), QString());

    edit.SetExtendedPopup(false);
    EXPECT_EQ(edit.Highlighter(), nullptr);
}

TEST(TkyEdit, ScreenshotOfNormalFocusedAndErrorEdits)
{
    // A fresh flasher: the error border stands still.
    auto doc = loadDocument(u"<A><Név>Kovács Anna</Név><Hely>Pécs</Hely><Irsz/></A>"_s);
    doc->SetXMLInputErrorsDisplayed(true);
    int position = 0;
    TkyNodeHandler *root = doc->DocumentElementHandler();
    TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, false, {}, {}, false);
    TkyNodeHandler *hely = root->AutoChild(u"Hely"_s, position, false, {}, {}, false);
    TkyNodeHandler *irsz = root->AutoChild(u"Irsz"_s, position, true, {}, {}, false,
                                           u"Az irányítószám kitöltése kötelező."_s);
    QWidget form;
    form.resize(220, 110);
    QPalette paper = form.palette();
    paper.setColor(QPalette::Window, Qt::white);
    form.setPalette(paper);
    form.setAutoFillBackground(true);
    TkyEdit *edits[3];
    for (int i = 0; i < 3; ++i) {
        edits[i] = new TkyEdit(&form);
        edits[i]->setGeometry(10, 10 + i * 32, 200, 26);
    }
    név->SetXMLInputControl(edits[0]);
    hely->SetXMLInputControl(edits[1]);
    irsz->SetXMLInputControl(edits[2]);
    ASSERT_EQ(irsz->GetState(), kysError);
    ASSERT_NO_FATAL_FAILURE(showActive(form));
    edits[1]->setFocus();
    edits[1]->deselect();

    const QImage shot = form.grab().toImage();
    auto pixel = [&shot](const TkyEdit *edit, int x, int y) {
        return QColor(shot.pixel(edit->geometry().topLeft() + QPoint(x, y)));
    };
    const int right = 200 - 5; // right of the text
    EXPECT_EQ(pixel(edits[0], right, 4), kGrey);
    EXPECT_EQ(pixel(edits[0], 0, 0), kWhite); // an invisible border on the paper
    EXPECT_EQ(pixel(edits[1], right, 4), kOrange);
    EXPECT_EQ(pixel(edits[2], right, 4), kGrey);
    EXPECT_EQ(pixel(edits[2], 0, 0), kRed);
    EXPECT_EQ(pixel(edits[2], 1, 13), kRed);
    const int line = edits[0]->UnderlineY();
    EXPECT_EQ(pixel(edits[0], right, line), QColor(0x80, 0x80, 0x80)); // the writing line

    EXPECT_EQ(saveShot(&form, u"kyedit_states"_s), !qEnvironmentVariableIsEmpty("QUINTARO_SHOTS"));
}

TEST(TkyEdit, AValueFromTheDocumentShowsFromItsFirstCharacter)
{
    const QString name =
        u"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése, könyvvizsgálói tevékenység"_s;
    auto doc = loadDocument(u"<A><Név>%1</Név><Eleje>%2</Eleje></A>"_s.arg(name, name.left(12)));
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, false, {}, {}, false);
    TkyNodeHandler *eleje = root->AutoChild(u"Eleje"_s, position, false, {}, {}, false);
    QWidget window;
    auto *bound = new TkyEdit(&window);
    auto *start = new TkyEdit(&window); // the value's start alone
    bound->resize(160, 21);
    start->resize(160, 21);
    start->move(0, 30);
    auto *other = new TkyEdit(&window); // holds the focus, so neither shows a caret
    other->move(0, 60);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    other->setFocus();
    név->SetXMLInputControl(bound);
    eleje->SetXMLInputControl(start);
    EXPECT_EQ(bound->cursorPosition(), 0);

    // The text ink of the left part is the same in both: the long value is not scrolled.
    const auto ink = [](TkyEdit *edit) {
        const QImage image = edit->grab().toImage();
        QList<QPoint> points;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < 70; ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    points << QPoint(x, y);
        return points;
    };
    const QList<QPoint> boundInk = ink(bound);
    ASSERT_FALSE(boundInk.isEmpty());
    EXPECT_EQ(boundInk, ink(start));

    // Typing keeps the caret where the user has it.
    bound->setFocus();
    bound->setCursorPosition(5);
    typeText(bound, u"x"_s);
    EXPECT_EQ(bound->cursorPosition(), 6);
    EXPECT_EQ(név->NodeText().left(6), u"Gabonxa"_s.left(6));
}

// A long text typed in shows from its first character once the focus goes on to another
// control, as a value from the document does; a drop-down or another window keeps the caret.
TEST(TkyEdit, ATypedLongTextShowsItsStartOnceTheFocusLeaves)
{
    const QString name = u"Számítógépes programozás, informatikai szaktanácsadás és "
                         u"számítógép-üzemeltetés"_s;
    QWidget window;
    auto *edit = new TkyEdit(&window);
    edit->resize(160, 21);
    auto *other = new TkyEdit(&window);
    other->move(0, 30);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    edit->setFocus();
    typeText(edit, name);
    ASSERT_EQ(edit->cursorPosition(), name.size());
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(edit, &popup);
    EXPECT_EQ(edit->cursorPosition(), name.size());
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(edit->text(), name);
}

// An edit's length limit is a limit of typing: a stored value longer than it is shown whole and
// marked in error, binding it changes nothing in the document, and typing cannot lengthen it.
// Once the user has shortened it and left the edit, typing stops at the limit again. The same
// for each kind of edit a page limits.
TEST(TkyEdit, AStoredValueLongerThanTheLimitIsShownWholeAndMarked)
{
    struct Case
    {
        const char *name;
        std::function<TkyEdit *(QWidget *)> make;
        QString stored;
        int limit;
        QChar typed;
    };
    const Case cases[] = {
        {"edit", [](QWidget *page) { return new TkyEdit(page); },
         u"Dr. Szent-Györgyi Albert sétány 11-13. B épület III. emelet 2. ajtó"_s, 16, u'x'},
        {"edit with list", [](QWidget *page) { return new TkyEditWithList(page); },
         u"Budapest Főváros XI. kerület Újbuda"_s, 16, u'x'},
        {"number edit", [](QWidget *page) { return new TkyNumEdit(page); }, u"1234567"_s, 3, u'8'},
        {"edit of a long text", [](QWidget *page) { return new TkyEdit(page); },
         QString(1500, u'k'), 1200, u'x'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString xml = u"<A><V>%1</V><W/></A>"_s.arg(c.stored);
        auto doc = loadDocument(xml); // outlives the widgets
        doc->SetXMLInputErrorsDisplayed(true);
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *value = root->AutoChild(u"V"_s, position, false, {}, {}, false);
        doc->StoreCurrentXML();
        QWidget page;
        TkyEdit *edit = c.make(&page);
        edit->setMaxLength(c.limit);
        auto *other = new TkyEdit(&page);
        other->move(0, 40);
        ASSERT_NO_FATAL_FAILURE(showActive(page));

        value->SetXMLInputControl(edit);
        EXPECT_EQ(edit->text(), c.stored);
        EXPECT_EQ(TypingLimit(edit), c.limit);
        EXPECT_EQ(toXml(*doc), xml);
        EXPECT_FALSE(doc->IsDocumentModified());
        EXPECT_TRUE(edit->XMLError());
        // Its numbers with their thousands apart, as every number a message tells.
        EXPECT_EQ(edit->toolTip(), u"A szöveg %1 karakter hosszú, de ebben a mezőben legfeljebb %2 "
                                   u"karakter fogadható el."_s.arg(GroupedNumber(c.stored.size()),
                                                                   GroupedNumber(c.limit)));

        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QString(3, c.typed));
        EXPECT_EQ(edit->text(), c.stored);
        QTest::keyClick(edit, Qt::Key_Tab); // left: nothing changes
        EXPECT_EQ(toXml(*doc), xml);
        EXPECT_FALSE(doc->IsDocumentModified());

        // Deleted by the user and typed anew, the text holds to the limit, and is not marked.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Tab);
        edit->setFocus();
        QTest::keyClicks(edit, QString(c.limit + 5, c.typed));
        EXPECT_EQ(edit->text(), QString(c.limit, c.typed));
        EXPECT_EQ(value->NodeText(), edit->text());
        (void)value->GetState();
        EXPECT_FALSE(edit->XMLError()) << edit->toolTip().toStdString();

        // The stored value given back shows whole again.
        value->SetXMLNodeText(c.stored);
        EXPECT_EQ(edit->text(), c.stored);
        (void)value->GetState();
        EXPECT_TRUE(edit->XMLError());
        value->SetXMLInputControl(nullptr);
    }
}

// Paper shows a single-line edit's text within its box, and all of it: a text wider than the
// box prints in the largest font below the edit's that holds it, one that fits in the edit's
// own font; the screen keeps the edit's font. An edit with a list prints the same way.
TEST(TkyEdit, ATextWiderThanItsBoxPrintsWholeInASmallerFont)
{
    const QString longName =
        u"Dr. Árvíztűrő-Tükörfúrógépes Szentgyörgyváry Kálmán Bonifác Zoltán"_s;
    ASSERT_GE(longName.size(), 60);
    struct Case
    {
        const char *name;
        bool withList;
        QString text;
        bool shrinks;
    };
    const Case cases[] = {
        {"short name", false, u"Kiss Anna"_s, false},
        {"long name", false, longName, true},
        {"long name with a list", true, longName, true},
        {"empty", false, QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TkyEdit> edit(c.withList ? new TkyEditWithList : new TkyEdit);
        edit->resize(292, 26);
        edit->SetText(c.text);
        const QFont screenFont = edit->font();
        const QRect room = edit->FormattingRect();
        IPrintable *printable = PrintableOf(edit.get());
        ASSERT_TRUE(printable);

        constexpr int kAt = 40; // the edit's corner on the paper
        TextRecordingDevice device;
        QPainter painter(&device);
        printable->PrintTo(&painter, kAt, 10);
        painter.end();

        QString printed;
        for (const TextRecordingDevice::Line &line : device.lines())
            printed += line.text;
        EXPECT_EQ(printed, c.text);
        EXPECT_EQ(edit->font(), screenFont);
        for (const TextRecordingDevice::Line &line : device.lines()) {
            EXPECT_GE(line.left, kAt + room.left());
            EXPECT_LE(line.right, kAt + room.right() + 1);
            if (!c.shrinks) {
                EXPECT_EQ(line.font.pixelSize(), screenFont.pixelSize());
                continue;
            }
            EXPECT_LT(line.font.pixelSize(), screenFont.pixelSize());
            // Just enough smaller: a pixel larger would not hold the text.
            QFont larger = line.font;
            larger.setPixelSize(line.font.pixelSize() + 1);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(c.text), room.width());
        }
        if (!c.text.isEmpty()) {
            EXPECT_FALSE(device.lines().isEmpty());
        }
    }
}

// A text that paper wraps within the edit's box, in letters at their smallest, prints every
// line above the ruled line: no descender of the last line crosses or touches it, a blank row
// stands between them. The letters
// and the rule are printed apart (the rule alone for an empty edit, the letters alone without
// the edit's rule) and their ink compared row by row.
TEST(TkyEdit, AWrappedTextPrintsAboveItsRuledLine)
{
    const QString signatories =
        u"dr. Kovács-Szentgyörgyi Anna ügyvezető, Nagy Péter Pál ügyvezető, Szabó-Tóth Eszter "
        u"cégvezető, ifj. Horváth Gábor Zoltán ügyvezető és Kiss-Varga Judit Mária "
        u"gazdasági cégvezető"_s;
    const QString person = u"Dr. Árvíztűrő-Tükörfúrógépes Szentgyörgyváry-Kisfaludy Kálmán "
                           u"Bonifác Zoltán Ferenc Gáspár Jenő Gyula"_s;
    struct Case
    {
        const char *name;
        QSize size;
        QString text;
    };
    const Case cases[] = {
        {"signatories, a row of 22", {450, 22}, signatories},
        {"signatories, a box of 26", {450, 26}, signatories},
        {"a long name, a row of 22", {250, 22}, person},
        {"a long name, a box of 26", {250, 26}, person},
        {"a long name, a box of 30", {250, 30}, person},
        {"signatories, a box of 36", {450, 36}, signatories},
    };
    constexpr QPoint kAt(20, 20);
    constexpr int kFaintInk = 240;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyEdit edit;
        edit.resize(c.size);
        const QSize paper(c.size.width() + 2 * kAt.x(), c.size.height() + 2 * kAt.y());
        const QList<int> rule = inkedRows(printedPage(PrintableOf(&edit), paper, kAt));
        ASSERT_FALSE(rule.isEmpty());
        edit.SetText(c.text);
        edit.SetDefaultLook(true); // the letters alone
        TextRecordingDevice device;
        {
            QPainter painter(&device);
            PrintableOf(&edit)->PrintTo(&painter, kAt.x(), kAt.y());
        }
        ASSERT_GE(device.lines().size(), 2) << "the text wraps";
        for (const TextRecordingDevice::Line &line : device.lines())
            EXPECT_GE(line.pixelSize, printfit::MinPixelSize);
        // Even the faint edge of a descender counts.
        const QList<int> letters =
            inkedRows(printedPage(PrintableOf(&edit), paper, kAt), kFaintInk);
        ASSERT_FALSE(letters.isEmpty());
        // A blank row at least between them, which a sheet's finer dots keep apart.
        EXPECT_LT(letters.last() + 1, rule.first()) << "rule at " << rule.first();
        EXPECT_GE(letters.first(), kAt.y()) << "above the box";
    }
}

} // namespace framework_controls_kyedit_test
} // namespace
