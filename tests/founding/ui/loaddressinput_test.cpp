/*
 * Drives the address line of a company's seat with key presses and mouse clicks and checks the
 * line's text, the pop-up editor and the document model together. The Seat fixture fills a
 * founding document, puts a stripe on it with the address line between two plain edits, and
 * reaches the editor by tabbing from the upper edit. What is typed into the editor goes to the
 * model's address parts and shows in the line, so the tests read the result from either side.
 * Opening, activation and deletion of the editor run through the event loop, so the steps that
 * depend on them wait or flush first.
 */
#include "founding/ui/loaddressinput.h"

#include "founding/model/altalanosadatok.h"
#include "founding/model/namedsequence.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/paper/kyaddressedit.h"

#include "support/gui/foundingpaper.h"
#include "support/gui/typing.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace founding_ui_loaddressinput_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The company name, the seat's line and the foreign name, one under the other.
class TSeatStripe : public TkyLOFrame<TVHIÁltalánosAdatok>
{
    Q_OBJECT
public:
    // The two plain edits are neighbours for the focus: Enter() tabs in from Above, and a Tab out
    // of the line has to land on Below.
    explicit TSeatStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Above(new TkyEdit(this))
        , Seat(new TkyLOAddressInput(this))
        , Below(new TkyEdit(this))
    {
        resize(666, 120);
        Above->setGeometry(150, 4, 300, 22);
        Seat->setGeometry(150, 40, 480, 27);
        Below->setGeometry(150, 80, 300, 22);
        // The constructor has only a parent and no element yet, so the bindings are functions that
        // find the node from an element, not the nodes themselves.
        Bind(Above, [](TVHIÁltalánosAdatok *e) { return e->Cégnév; });
        Nest(Seat, [](TVHIÁltalánosAdatok *e) { return e->Székhely->TagoltCím; });
        Bind(Below, [](TVHIÁltalánosAdatok *e) { return e->CégIdegenNeve; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TSeatStripe>(); }
    TkyEdit *Above;
    TkyLOAddressInput *Seat;
    TkyEdit *Below;
};

const QString kGeneral = u"ÁltalánosAdatok"_s;

// Matches texts to handlers by position. A list shorter than eleven leaves the remaining parts
// unwritten and an empty one writes nothing; more than eleven would index past the handlers.
void fill(TTCTagoltCím *a, const QStringList &parts)
{
    // The same order as in Seat::Parts(), and the two have to stay alike. With kSzeged, index 4
    // puts "Kárász" into Terület, index 5 puts "utca" into Jelleg and index 6 puts "2" into Hsz.
    const QList<TkyNodeHandler *> handlers{a->Ország,    a->Irsz,   a->Hely, a->Kerület,
                                           a->Terület,   a->Jelleg, a->Hsz,  a->Épület,
                                           a->Lépcsőház, a->Szint,  a->Ajtó};
    for (int i = 0; i < parts.size(); ++i)
        WriteText(handlers[i], parts[i]);
}

// The empty fourth text holds the place of Kerület; without it the street would land in the
// district. The four parts after the house number are not given.
const QStringList kSzeged{u"HU"_s,     u"6720"_s, u"Szeged"_s, QString(),
                          u"Kárász"_s, u"utca"_s, u"2"_s};

// One document with one stripe on it, made anew in each test. Without arguments the seat stays
// empty, and the only site is left as the document creates it.
struct Seat
{
    std::unique_ptr<FoundingPaper> fp;
    TSeatStripe *stripe = nullptr;

    // seat: the seat's parts; sites: the parts of each site.
    explicit Seat(const QStringList &seat = {}, const QList<QStringList> &sites = {})
    {
        // The callback holds the constructor's parameters by reference, so it is good only until
        // the constructor returns. The stripe is added afterwards, on a document that already has
        // its addresses.
        fp = std::make_unique<FoundingPaper>(tlotKftTársaságiSzerződés, [&](FoundingPaper &f) {
            auto *general = f.As<TÁltalánosAdatok>(kGeneral);
            fill(general->Székhely->TagoltCím, seat);
            TNamedSequence *s = general->CégTelephelyek->Telephely.get();
            for (int i = 0; i < sites.size(); ++i) {
                // The sequence is expected to start with one item, so the first site fills that
                // one and adds nothing. With two sites, i = 1 inserts after Item(0) and then fills
                // Item(1).
                if (i > 0)
                    s->AddNewItemAfter(s->Item(i - 1));
                fill(s->ItemAs<TTagoltCím>(i)->TagoltCím, sites[i]);
            }
        });
        stripe = fp->AddStripe<TSeatStripe>(kGeneral);
    }
    TkyLOAddressInput *input() const { return stripe->Seat; }
    // Goes through the input and not the document, so it gives what the line is bound to now,
    // which is null once the stripe is unassigned.
    TTCTagoltCím *address() const { return input()->TCTagoltCím(); }
    QString Line() const { return input()->kymemAddress->toPlainText(); }
    // Gives one text for each of the eleven parts, empty ones included, so a result can be
    // compared with a list of fixed length.
    QStringList Parts() const
    {
        QStringList texts;
        TTCTagoltCím *a = address();
        const QList<TkyNodeHandler *> parts{a->Ország,    a->Irsz,   a->Hely, a->Kerület,
                                            a->Terület,   a->Jelleg, a->Hsz,  a->Épület,
                                            a->Lépcsőház, a->Szint,  a->Ajtó};
        for (const TkyNodeHandler *h : parts)
            texts << h->NodeText();
        return texts;
    }
    // Tabs from the edit above into the line; the editor opens once the focus change is through.
    void Enter()
    {
        fp->window.activateWindow();
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap Enter() in ASSERT_NO_FATAL_FAILURE before they use Editor().
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fp->window));
        stripe->Above->setFocus();
        QTest::keyClick(stripe->Above, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_NE(input()->Editor(), nullptr);
        ASSERT_TRUE(input()->Editor()->isVisible());
    }
};

void flush()
{
    // Handling one event may post another, so a single round might stop halfway through a focus
    // change.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // processEvents() does not by itself destroy what deleteLater() was called on, so those
    // deletions are sent explicitly. The check that the old editor is gone depends on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(TkyLOAddressInput, OpensAboveTheLineAndTheHungarianPostalCodeFillsTheDistrict)
{
    Seat s;
    int filled = 0;
    s.input()->SetOnMemoFilled([&filled](TkyLOAddressInput *) { ++filled; });
    ASSERT_NO_FATAL_FAILURE(s.Enter());
    TkyAddressEdit *editor = s.input()->Editor();
    QCoreApplication::processEvents(); // the window's frame is known once it is shown
    const QPoint line = s.input()->kymemAddress->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the frame, so + 1 is the first row below it and + 3
    // is the gap. A frame at y 100 with a height of 200 ends at 299, and the line has to start at
    // 303.
    EXPECT_EQ(editor->frameGeometry().bottom() + 1 + 3, line.y());
    EXPECT_EQ(editor->frameGeometry().left(), line.x());
    EXPECT_FALSE(editor->kyedtwlCimek->ButtonVisible()); // no filled address in the document

    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->kyedtIrsz->setFocus();
    QString typed;
    // Typed digit by digit to see that the line follows each key: it has to contain "1", "10",
    // "101" and "1011" in turn.
    for (const QChar ch : u"1011"_s) {
        typeText(editor->kyedtIrsz, QString(ch));
        typed += ch;
        EXPECT_TRUE(s.Line().contains(typed)) << s.Line().toStdString();
    }
    // In a Budapest postal code the two middle digits are the district: 1011 has 01, hence "I.".
    // Neither the town nor the district was typed.
    EXPECT_EQ(s.address()->Hely->NodeText(), u"Budapest"_s);
    EXPECT_EQ(s.address()->Kerület->NodeText(), u"I."_s);
    // The test put the focus on the postal code only; the completed code has to move it on to the
    // street, past the fields it filled.
    EXPECT_EQ(QApplication::focusWidget(), editor->kyedtKozterulet);
    EXPECT_EQ(s.address()->Kerület->XMLNode().localName(), u"Ker"_s);
    EXPECT_GT(filled, 0);
    saveShot(editor, u"founding-address-edit"_s);
}

TEST(TkyLOAddressInput, CancelRestoresTheSavedFileAndClearEmptiesTheElevenParts)
{
    Seat s(kSzeged);
    const QString line = s.Line();
    ASSERT_TRUE(line.contains(u"Szeged"_s));
    const QString saved = s.fp->SavedXml();
    ASSERT_NO_FATAL_FAILURE(s.Enter());
    TkyAddressEdit *editor = s.input()->Editor();
    editor->kyedtHsz->setFocus();
    // Selected first so that "77" replaces the "2" instead of being added to it.
    editor->kyedtHsz->selectAll();
    typeText(editor->kyedtHsz, u"77"_s);
    EXPECT_NE(s.Line(), line);
    QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    EXPECT_EQ(s.Line(), line);
    // The whole file is compared, not just the address, so that a part left behind in another form
    // would show too.
    EXPECT_EQ(s.fp->SavedXml(), saved);

    // Cancel only hid the editor: the pointer taken before it is used again here, which holds only
    // while the same object lives on.
    s.input()->ShowEditor();
    ASSERT_TRUE(editor->isVisible());
    QTest::mouseClick(editor->btnClear, Qt::LeftButton);
    EXPECT_EQ(s.Parts(), QStringList(11, QString()));
    EXPECT_EQ(s.Line(), QString());
    EXPECT_FALSE(editor->isVisible());
}

TEST(TkyLOAddressInput, TheSeatEqualToASiteIsListedOnce)
{
    // Three addresses go in, the seat and two sites, but the first site equals the seat, so two
    // lines are expected.
    Seat s(kSzeged,
           {kSzeged, {u"HU"_s, u"7621"_s, u"Pécs"_s, QString(), u"Király"_s, u"utca"_s, u"5"_s}});
    ASSERT_NO_FATAL_FAILURE(s.Enter());
    TkyEditWithList *list = s.input()->Editor()->kyedtwlCimek;
    EXPECT_EQ(list->Lines().size(), 2);
    EXPECT_TRUE(list->ButtonVisible());
    // Picking copies the eleven parts.
    const QString pécs = list->Lines().filter(u"Pécs"_s).value(0);
    // value(0) gives an empty string when no line matches, so a missing address stops the test
    // here.
    ASSERT_FALSE(pécs.isEmpty());
    list->SetText(pécs);
    EXPECT_EQ(s.address()->Hely->NodeText(), u"Pécs"_s);
    EXPECT_EQ(s.Line(), pécs);
}

TEST(TkyLOAddressInput, AltF4KeepsItEscHidesItTabOutReleasesItReentryMakesAFreshOne)
{
    Seat s(kSzeged);
    ASSERT_NO_FATAL_FAILURE(s.Enter());
    // A QPointer turns null when its object is destroyed, which tells a deleted editor from one
    // that is only hidden.
    QPointer<TkyAddressEdit> first = s.input()->Editor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    first->kyedtAj->setFocus();
    QTest::keyClick(first->kyedtAj, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(first->isVisible());
    QTest::mouseClick(first->kyedtHsz, Qt::LeftButton);
    flush();
    EXPECT_EQ(s.input()->Editor(), first.data()); // clicking into it keeps it
    QTest::keyClick(first->kyedtHsz, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());

    s.fp->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.fp->window));
    QTest::keyClick(s.input()->kymemAddress, Qt::Key_Tab);
    flush();
    EXPECT_TRUE(s.stripe->Below->hasFocus());
    EXPECT_TRUE(first.isNull());
    // With the editor gone, no control may stay attached to the node, or the model would point at
    // a destroyed edit.
    EXPECT_EQ(s.address()->Hely->XMLInputControl(), nullptr);

    QTest::keyClick(s.stripe->Below, Qt::Key_Backtab);
    QCoreApplication::processEvents();
    ASSERT_NE(s.input()->Editor(), nullptr);
    EXPECT_TRUE(s.input()->Editor()->isVisible());
    // The new editor has to take its text from the model, since nothing of the first one is left
    // to copy from.
    EXPECT_EQ(s.input()->Editor()->kyedtwlHelysegnev->text(), u"Szeged"_s);
}

// Esc in the address editor gives the activation back to the window of the line, where the focus
// stays: Ctrl+S there saves. A key with Ctrl, Alt or the Meta key held is a command: it runs the
// window's shortcut or nothing, and never brings the editor up again; a plain key does.
TEST(TkyLOAddressInput, CtrlSInTheLineSavesAndACommandKeyOpensNoEditor)
{
    Seat s(kSzeged);
    int saves = 0;
    auto *save = new QAction(&s.fp->window);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The action sits in no menu, and a shortcut works only once its action is added to a widget.
    s.fp->window.addAction(save);
    QObject::connect(save, &QAction::triggered, [&saves] { ++saves; });
    ASSERT_NO_FATAL_FAILURE(s.Enter());
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.input()->Editor()));
    QTest::keyClick(s.input()->Editor()->kyedtHsz, Qt::Key_Escape);
    flush();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s.fp->window));
    TkyMemo *line = s.input()->kymemAddress;
    EXPECT_EQ(QApplication::focusWidget(), line);
    // Esc hides the editor without destroying it, so the pointer alone does not tell whether it
    // shows.
    const auto editorShown = [&s] {
        return s.input()->Editor() && s.input()->Editor()->isVisible();
    };
    ASSERT_FALSE(editorShown());

    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    flush();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(editorShown());
    save->setEnabled(false); // nothing to save: the keys do nothing at all
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::MetaModifier)}) {
        QTest::keyClick(line, Qt::Key_S, modifiers);
        flush();
        EXPECT_FALSE(editorShown()) << int(modifiers);
    }
    EXPECT_EQ(saves, 1);
    QTest::keyClick(line, Qt::Key_S);
    flush();
    EXPECT_TRUE(editorShown());
}

TEST(TkyLOAddressInput, TheLineShowsTheErrorOnlyWhileTheStatusDisplayIsOn)
{
    Seat s; // the seat is mandatory and empty: in error
    TkyMemo *memo = s.input()->kymemAddress;
    s.fp->Evaluate();
    ASSERT_EQ(s.address()->State(), kysError);
    EXPECT_TRUE(memo->XMLError());
    // State() is asked after each switch, with its result dropped, before the memo is read. The
    // test does not show that the switch alone changes the memo.
    s.address()->SetStatusDisplayEnabled(false);
    (void)s.address()->State();
    EXPECT_FALSE(memo->XMLError());
    s.address()->SetStatusDisplayEnabled(true);
    (void)s.address()->State();
    EXPECT_TRUE(memo->XMLError());
    // Unbound, it lets the address go.
    s.stripe->UnassignControls();
    EXPECT_EQ(s.input()->TCTagoltCím(), nullptr);
}

} // namespace founding_ui_loaddressinput_test
} // namespace

#include "loaddressinput_test.moc"
