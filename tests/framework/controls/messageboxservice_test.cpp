/*
 * Tests the message boxes and the answers they give. The first tests build a box without showing
 * it and inspect its text, icon, buttons and captions. The later ones install a TMessageBoxService
 * as the receiver of user messages and call the asking functions, which block until the box is
 * closed. The reply is therefore queued on a zero timer before each call and runs inside the box's
 * own event loop. The installed service is shared state, so these tests put the previous one back
 * at their end.
 */
#include "framework/controls/messageboxservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_controls_messageboxservice_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs action on the modal box as soon as the service's event loop shows it.
void onModalBox(std::function<void(QMessageBox *)> action)
{
    // The timer fires only once an event loop runs, so onModalBox has to be called before the
    // question that blocks. The action is captured by value because this function has returned by
    // then.
    QTimer::singleShot(0, qApp, [action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT_NE returns from the lambda alone, which keeps a null box from reaching
        // the action.
        ASSERT_NE(box, nullptr);
        action(box);
    });
}

} // namespace

TEST(TMessageBoxService, BuildsTheBoxOfEachKind)
{
    using K = TMessageKind;
    using B = TMessageButtons;
    using Q = QMessageBox;
    struct Case
    {
        TMessageKind kind;
        TMessageButtons buttons;
        // Given as an id constant; standardDefault is the Qt button it has to become, such as idNo
        // and Q::No.
        int defaultButton;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons standardButtons;
        QMessageBox::StandardButton standardDefault;
    };
    const Case cases[] = {
        {K::Error, B::OK, idOK, Q::Critical, Q::Ok, Q::Ok},
        {K::Error, B::YesNo, idNo, Q::Critical, Q::Yes | Q::No, Q::No},
        {K::Question, B::YesNo, idYes, Q::Question, Q::Yes | Q::No, Q::Yes},
        {K::Information, B::OK, idOK, Q::Information, Q::Ok, Q::Ok},
        {K::Warning, B::OKCancel, idOK, Q::Warning, Q::Ok | Q::Cancel, Q::Ok},
        {K::Warning, B::YesNoCancel, idYes, Q::Warning, Q::Yes | Q::No | Q::Cancel, Q::Yes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.icon));
        // The text holds trailing blanks, a Windows line end and a tag: the line end becomes a
        // single \n, and the tag must show as typed, hence the plain text format checked below.
        const auto box = BuildMessageBox(u"Quintaro"_s, u"Első sor   \r\n<b>második</b>"_s, c.kind,
                                         c.buttons, c.defaultButton);
        EXPECT_EQ(box->windowTitle(), u"Quintaro"_s);
        EXPECT_EQ(box->text(), u"Első sor   \n<b>második</b>"_s); // blanks kept
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.standardButtons);
        EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()),
                  box->button(c.standardDefault));
        // Hungarian captions, whatever Qt's own translation says.
        for (QAbstractButton *button : box->buttons()) {
            const QMessageBox::StandardButton which = box->standardButton(button);
            // A button of any other kind is expected to have no caption, so an unforeseen one with
            // a caption fails here.
            const QString expected = which == Q::Ok       ? u"OK"_s
                                     : which == Q::Cancel ? u"Mégse"_s
                                     : which == Q::Yes    ? u"Igen"_s
                                     : which == Q::No     ? u"Nem"_s
                                                          : QString();
            EXPECT_EQ(button->text(), expected) << int(which);
        }
    }
}

// A number with its thousands apart is shown on one line, however narrow the box lays its text
// out; other blanks between digits still break.
TEST(TMessageBoxService, ANumberWithItsThousandsApartStaysOnOneLine)
{
    struct Case
    {
        QString text;
        QString shown;
    };
    const QChar nbsp = QChar::Nbsp;
    // Just a blank between a digit and a group of exactly three digits is replaced. In "1 000 000"
    // the middle group belongs to both blanks, and both change. "12 34" has two digits after the
    // blank and "1 2345" four, so they keep theirs, while "7 000" after the line end is joined.
    const Case cases[] = {
        {u"A fájl listája több mint 3 000 elemet tartalmaz."_s,
         u"A fájl listája több mint 3"_s + nbsp + u"000 elemet tartalmaz."_s},
        {u"legfeljebb 1 000 000 karakter"_s,
         u"legfeljebb 1"_s + nbsp + u"000"_s + nbsp + u"000 karakter"_s},
        {u"a 12 34 és 1 2345 marad\r\n7 000"_s, u"a 12 34 és 1 2345 marad\n7"_s + nbsp + u"000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto box =
            BuildMessageBox(u"Quintaro"_s, c.text, TMessageKind::Error, TMessageButtons::OK, idOK);
        EXPECT_EQ(box->text(), c.shown);
    }
    // Laid out as narrow as a line holds a word: no line ends within "3 000".
    const auto box = BuildMessageBox(u"Quintaro"_s, cases[0].text, TMessageKind::Error,
                                     TMessageButtons::OK, idOK);
    const QString shown = box->text();
    // The first 3 in the text begins the number, which takes up five characters: the digit, the
    // no-break space and three zeros.
    const qsizetype number = shown.indexOf(u'3');
    for (int width = 20; width <= 400; width += 5) {
        QTextLayout layout(shown, box->font());
        QTextOption option;
        // WordWrap breaks between words only and lets a word wider than the line overflow; a mode
        // that breaks anywhere would split the number at narrow widths whatever its blank is.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line needs its width before the next is created, as the width decides where the
        // next one starts. An invalid line means the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 1; i < layout.lineCount(); ++i) {
            const int start = layout.lineAt(i).textStart();
            // A later line may start at the number itself, but not at the four positions after it:
            // with the 3 at index n, starts n + 1 to n + 4 are breaks within it.
            EXPECT_FALSE(start > number && start <= number + 4)
                << "broken within the number at width " << width;
        }
    }
}

TEST(TMessageBoxService, ReturnsThePressedButton)
{
    TMessageBoxService service;
    // Kept for the end of the test: the service is a local object, and the installed pointer must
    // not outlive it.
    IUserMessages *previous = SetUserMessages(&service);

    QString caption;
    // Capturing caption by reference works because AskSaveChanges returns only after the box is
    // closed, with caption still in scope.
    onModalBox([&caption](QMessageBox *box) {
        caption = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(AskSaveChanges(u"Kérelem1"_s), idNo);
    EXPECT_EQ(caption, u"Quintaro"_s);

    onModalBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_FALSE(ConfirmDropAgentData()); // Enter takes the default, No

    // Escape presses no button itself, yet has to come back as idCancel.
    onModalBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(AskWarningOKCancel(u"x"_s), idCancel);

    onModalBox([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    EXPECT_TRUE(ConfirmSaveWithErrors());

    SetUserMessages(previous);
}

// A text too tall for a box on the screen comes in a scrolling window with the box's Hungarian
// buttons and answers: the pressed one, the safest one when closed without a button.
TEST(TMessageBoxService, ATallTextScrollsInAWindowWithTheBoxsButtons)
{
    TMessageBoxService service;
    IUserMessages *previous = SetUserMessages(&service);
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << u"%1. sor"_s.arg(i);
    // The empty line parts the heading from the rest and is expected in neither label; the 120
    // lines make the text too tall for a plain box.
    const QString text = u"Fejléc\r\n\r\n"_s + lines.join(u"\r\n"_s);
    EXPECT_FALSE(NeedsScrollingMessage(u"Rövid\r\nszöveg"_s));
    ASSERT_TRUE(NeedsScrollingMessage(text));
    struct Case
    {
        const char *press; // the button's caption; empty: Escape
        int answer;
    };
    // The empty caption matches no button, so pressed stays null and Escape is sent, which has to
    // answer No.
    for (const Case &c : {Case{"Igen", idYes}, Case{"Nem", idNo}, Case{"", idNo}}) {
        SCOPED_TRACE(c.press);
        QStringList buttons;
        QString head;
        QString body;
        // onModalBox accepts nothing but a QMessageBox, so the window is taken here as a plain
        // widget. The labels are read while it is open and compared after the call has returned.
        QTimer::singleShot(0, qApp, [&] {
            QWidget *window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->windowTitle(), u"Quintaro"_s);
            head = window->findChild<QLabel *>(u"MessageHead"_s)->text();
            body = window->findChild<QLabel *>(u"MessageBody"_s)->text();
            QPushButton *pressed = nullptr;
            // The loop goes on after a match, as every caption is collected for the check below.
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                buttons << button->text();
                if (button->text() == QString::fromUtf8(c.press))
                    pressed = button;
            }
            if (pressed)
                QTest::mouseClick(pressed, Qt::LeftButton);
            else
                QTest::keyClick(window, Qt::Key_Escape);
        });
        EXPECT_EQ(AskYesNo(text), c.answer);
        EXPECT_EQ(head, u"Fejléc"_s);
        EXPECT_EQ(body, lines.join(u'\n'));
        // Sorted so that the check does not depend on the order in which the buttons are found.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{u"Igen"_s, u"Nem"_s}));
    }
    SetUserMessages(previous);
}

} // namespace framework_controls_messageboxservice_test
} // namespace
