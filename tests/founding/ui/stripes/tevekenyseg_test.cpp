/*
 * Drives the activity stripes and the operating-term stripe of a founding paper through real
 * focus, key and mouse events, then compares the controls with the document behind them. A test
 * builds a paper, fills the document if needed, adds the stripe under test and reads back node
 * text, codes or row counts. Tests that need the copy toolbar place the paper's window inside a
 * stub workspace, which supplies the request type and its activities. The picker dialog is
 * answered by a scripted modal run that must be installed before the click that opens it. The code
 * list is loaded ahead of each activity test, because the expected codes come from it.
 */
#include "founding/ui/stripes/tevekenyseg.h"

#include "founding/model/namedsequence.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/teaorfiller.h"
#include "framework/paper/activityworkspace.h"
#include "framework/paper/teaorcopyin.h"
#include "framework/paper/teaorpicker.h"
#include "framework/paper/teaortoolbar.h"
#include "framework/recordhandlers.h"
#include "framework/records.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_tevekenyseg_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// The loaded list gives this name the code 0111 and the next one 9900, so the tests can tell from
// the code which text a line has followed.
const QString kGrain = u"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"_s;
const QString kOutside = u"Területen kívüli szervezet"_s;

void flush()
{
    // Handling one event can post another, such as a layout after a focus change, so a single
    // round might leave work pending when the expectations run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The workspace as the activity lines see it: a request of some type with its activities.
class StubWorkspace : public QWidget, public IActivityWorkspace
{
public:
    TDocumentType ActivityRequestType() const override { return Type; }
    void AddRequestActivities(TTevékenységiKörList &list) const override
    {
        // Copies the stub's activities into the caller's list in order. The picker test relies on
        // that order when it compares the offered lines.
        for (const TRTevékenységiKör &activity : Activities)
            list.Add(activity);
    }
    // The toolbar becomes a child of the workspace itself, so the tests can find it with findChild
    // and compare its geometry in workspace coordinates.
    QWidget *ToolbarParent() override { return this; }

    TDocumentType Type = dtNone;
    QList<TRTevékenységiKör> Activities;
};

// A founding paper whose window sits in a workspace, below room for the toolbar.
struct ActivityPaper
{
    ActivityPaper(TLOType type, TDocumentType request,
                  const std::function<void(FoundingPaper &)> &prepare = {})
        : fp(type, prepare)
    {
        // The request type is in place before a line gets the focus, since entering a line is what
        // decides whether a toolbar appears.
        workspace.Type = request;
        workspace.resize(820, 780);
        // Reparenting hides a widget in Qt, so the window needs its own show() below, in addition
        // to the workspace's.
        fp.window.setParent(&workspace);
        // The 80 pixels left free above the window are where a toolbar sitting on top of the first
        // line has to fit.
        fp.window.move(0, 80);
        workspace.show();
        fp.window.show();
        // Focus events reach a widget only in the active window; without this, setFocus() in Enter
        // would not bring up the toolbar.
        QApplication::setActiveWindow(&workspace);
        flush();
    }
    // Members are destroyed in reverse order, so fp goes before workspace. Taking the window out
    // first ends the parent link while both objects are still whole.
    ~ActivityPaper() { fp.window.setParent(nullptr); }

    StubWorkspace workspace; // first: it outlives the window it holds
    FoundingPaper fp;
};

// Puts the focus into the memo of the activity line, as a user would, and lets the resulting
// events run. Toolbar() can be read straight afterwards.
void Enter(TkyLOTEAORTevekenysegiKor *line)
{
    line->kymemTevekenysegiKorMegnevezes->setFocus();
    flush();
}

// The picker's run: records its lines and chooses line (none: cancels).
struct ScriptedPick
{
    // The lambda holds this object's address, so the object has to stay in place while its run is
    // installed. Scopes in the tests keep one alive just around the click it answers.
    explicit ScriptedPick(QString choose = {})
        : previous(SetModalRun([this, choose](QDialog &dialog) {
            // A reference cast throws if some other dialog is run, so a wrong dialog fails the
            // test instead of being answered.
            auto &picker = dynamic_cast<TkyTEAORPicker &>(dialog);
            lines = picker.kyEditWithList1->Lines();
            ++runs;
            // Null, the default argument, means cancel. A non-null string, even an empty one,
            // would be entered into the edit.
            if (choose.isNull())
                return int(QDialog::Rejected);
            picker.kyEditWithList1->SetText(choose);
            // A disabled button counts as a rejection, because a user could not press it either. A
            // choice the dialog does not take therefore leaves the line unwritten, and the test's
            // expectations fail.
            return picker.Button1->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }))
    {}
    // Puts back the run that was active before, so scripted picks may follow one another without
    // affecting later tests.
    ~ScriptedPick() { SetModalRun(previous); }

    TModalRun previous;
    QStringList lines;
    int runs = 0;
};

class ActivityStripes : public ::testing::Test
{
protected:
    // Without the list no activity name would resolve to a code, and the expectations on 0111 and
    // 9900 would fail.
    void SetUp() override { TTEAORFiller::LoadTEAORZList(u"TEAOR"_s); }
};

// The main activity and two further ones, all known activities but the last.
void ThreeActivities(FoundingPaper &f)
{
    // Leaves the document with grain (0111) as the main activity, then an outside organisation
    // (9900) and an unknown name as the further ones. The list already holds one item, so one
    // added item makes two.
    auto *activities = f.As<TTevékenységiKörök>(u"TevékenységiKörök"_s);
    WriteText(activities->Főtevékenység, kGrain);
    TNamedSequence *further = activities->TovábbiTevékenység.get();
    further->AddNewItemAfter(further->Item(0));
    WriteText(further->ItemAs<TTevékenység>(0), kOutside);
    WriteText(further->ItemAs<TTevékenység>(1), u"Nem létező tevékenység"_s);
}

// Empty boxes may read back as blanks; trimming turns a line without a code into an empty string
// that compares equal to QString().
QString Code(TkyLOTEAORTevekenysegiKor *line)
{
    return line->kyTEAOR->BoxesValue().trimmed();
}

} // namespace

// Goes through three request types times three deed types. Of the nine pairs only a registration
// with one of the two Kft deeds expects a toolbar; the Zrt statutes stay without one even in a
// registration.
TEST_F(ActivityStripes, TheCopyToolbarShowsBesideARegistrationAndAKftDeedOnly)
{
    struct Case
    {
        TDocumentType request;
        TLOType type;
        bool shown;
    };
    const Case cases[] = {
        {dtNone, tlotKftTársaságiSzerződés, false},
        {dtNone, tlotEgyszemélyesKftAlapítóOkirat, false},
        {dtNone, tlotZrtAlapszabály, false},
        {dtChange, tlotKftTársaságiSzerződés, false},
        {dtChange, tlotEgyszemélyesKftAlapítóOkirat, false},
        {dtChange, tlotZrtAlapszabály, false},
        {dtRegistration, tlotKftTársaságiSzerződés, true},
        {dtRegistration, tlotEgyszemélyesKftAlapítóOkirat, true},
        {dtRegistration, tlotZrtAlapszabály, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.request)) + " " + std::to_string(int(c.type)));
        ActivityPaper a(c.type, c.request);
        auto *s = a.fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
        TkyLOTEAORTevekenysegiKor *main = s->kyLOTKFotevekenyseg;
        Enter(main);
        TkyTEAORToolbar *toolbar = main->CopyIn()->Toolbar();
        EXPECT_EQ(toolbar != nullptr, c.shown);
        // Searching the widget tree as well catches a toolbar that was created but is not reported
        // by the line.
        EXPECT_EQ(a.workspace.findChild<TkyTEAORToolbar *>() != nullptr, c.shown);
        if (!toolbar)
            continue;
        // Just above the line, and never taking the focus.
        const QPoint line = main->mapTo(&a.workspace, QPoint(0, 0));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. A toolbar at y 50
        // with height 30 has bottom 79, and the line must start at 80.
        EXPECT_EQ(toolbar->geometry().bottom() + 1, line.y());
        EXPECT_EQ(toolbar->x(), line.x());
        // If the toolbar or its button took the focus on a click, the line would be left, and
        // leaving it is what releases the toolbar.
        EXPECT_EQ(toolbar->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(toolbar->sbtnLaunchTEAORPicker->focusPolicy(), Qt::NoFocus);
        if (c.type == tlotKftTársaságiSzerződés)
            saveShot(&a.workspace, u"founding-activity-toolbar"_s);
        // Leaving the line releases the toolbar later, not at once.
        static_cast<TkyLORSTEAORTevekenysegiKor *>(s->kyLORSCTovabbiTevekenyseg->RepeatStripes()[0])
            ->kyLOTevekenysegiKor->kymemTevekenysegiKorMegnevezes->setFocus();
        // Checked before any event is processed: the line gives up its pointer immediately, even
        // though the widget itself is destroyed later.
        EXPECT_EQ(main->CopyIn()->Toolbar(), nullptr);
        flush();
        // Delivers the pending deleteLater() requests, so the count below sees just the toolbars
        // that are still in use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(a.workspace.findChildren<TkyTEAORToolbar *>().size(), 1); // the row's own
    }
}

// Opens the picker twice from the same empty further row: first cancelled, which must leave the
// document as it was, then accepted, which must write the chosen name to the node and its code to
// the boxes.
TEST_F(ActivityStripes, ThePickerOffersWhatTheDeedLacksOkWritesCancelKeeps)
{
    ActivityPaper a(tlotKftTársaságiSzerződés, dtRegistration, [](FoundingPaper &f) {
        WriteText(f.As<TTevékenységiKörök>(u"TevékenységiKörök"_s)->Főtevékenység, kGrain);
    });
    // Grain is already the deed's main activity, so of these three the picker should offer two.
    // The last has no code, and its line is therefore the bare name without a leading number.
    a.workspace.Activities = {{u"0111"_s, kGrain}, {u"9900"_s, kOutside}, {{}, u"Tanácsadás"_s}};
    auto *s = a.fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
    auto *row = static_cast<TkyLORSTEAORTevekenysegiKor *>(
        s->kyLORSCTovabbiTevekenyseg->RepeatStripes()[0]);
    TkyLOTEAORTevekenysegiKor *line = row->kyLOTevekenysegiKor;
    Enter(line);
    TkyTEAORToolbar *toolbar = line->CopyIn()->Toolbar();
    ASSERT_NE(toolbar, nullptr);
    // Taken after the row was entered, so the comparison below measures the effect of the
    // cancelled picker and not that of the focus.
    const QString before = a.fp.Xml();
    {
        ScriptedPick cancel;
        QTest::mouseClick(toolbar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        EXPECT_EQ(cancel.runs, 1);
        EXPECT_EQ(cancel.lines, (QStringList{u"9900 "_s + kOutside, u"Tanácsadás"_s}));
    }
    EXPECT_EQ(a.fp.Xml(), before);
    EXPECT_EQ(Code(line), QString());
    // The modal picker took no toolbar away.
    EXPECT_EQ(line->CopyIn()->Toolbar(), toolbar);
    {
        // The choice is given as the full picker line, code and name; the node is expected to
        // receive the name alone.
        ScriptedPick ok(u"9900 "_s + kOutside);
        QTest::mouseClick(toolbar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        EXPECT_EQ(ok.runs, 1);
    }
    EXPECT_EQ(row->Element()->NodeText(), kOutside);
    EXPECT_EQ(Code(line), u"9900"_s);
    EXPECT_FALSE(a.fp.Xml().contains(u"9900"_s)); // the code is never stored
}

// Separates three ways a code can appear or stay away: on loading the document, on setting the
// text from code, and on typing in a focused memo.
TEST_F(ActivityStripes, ALoadedDocumentShowsItsCodesTypingFillsThemOnlyWithTheFocus)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, ThreeActivities);
    auto *s = fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
    const auto rows = s->kyLORSCTovabbiTevekenyseg->RepeatStripes();
    ASSERT_EQ(rows.size(), 2);
    auto line = [&rows](int i) {
        return static_cast<TkyLORSTEAORTevekenysegiKor *>(rows[i])->kyLOTevekenysegiKor;
    };
    EXPECT_EQ(Code(s->kyLOTKFotevekenyseg), u"0111"_s);
    EXPECT_EQ(Code(line(0)), u"9900"_s);
    EXPECT_EQ(Code(line(1)), QString());

    // Set by code: the code stays; typed: it follows the text.
    line(1)->kymemTevekenysegiKorMegnevezes->SetText(kGrain);
    // The text is now a known activity, yet the code stays empty, since the memo had no focus when
    // its text was set.
    EXPECT_EQ(Code(line(1)), QString());
    line(0)->kymemTevekenysegiKorMegnevezes->setFocus();
    // Selecting everything makes the typed name replace the old one. Otherwise both texts would
    // join into an unknown activity and no code would be found.
    line(0)->kymemTevekenysegiKorMegnevezes->selectAll();
    typeText(line(0)->kymemTevekenysegiKorMegnevezes, kGrain);
    EXPECT_EQ(Code(line(0)), u"0111"_s);
    // One more character turns the grain name into an unknown one, and the code has to disappear
    // with it instead of staying at 0111.
    typeText(line(0)->kymemTevekenysegiKorMegnevezes, u"x"_s);
    EXPECT_EQ(Code(line(0)), QString());

    // The bailiff office's main activity shows no code until edited.
    FoundingPaper vi(tlotVégrehajtóiIrodaAlapítóOkirat, [](FoundingPaper &f) {
        WriteText(f.As<TTevékenység>(u"Főtevékenység"_s), kGrain);
    });
    auto *main = vi.AddStripe<TkyLOTEAORFotevekenyseg>(u"Főtevékenység"_s);
    EXPECT_EQ(main->kyLOTKFotevekenyseg->kymemTevekenysegiKorMegnevezes->toPlainText(), kGrain);
    EXPECT_EQ(Code(main->kyLOTKFotevekenyseg), QString());
}

// Takes the rows from one to two and back to one through their own buttons. The caption must
// switch to the plural and return to the singular.
TEST_F(ActivityStripes, TheFurtherActivitiesCaptionFollowsTheRowCount)
{
    FoundingPaper fp(tlotBtTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
    TkyLORepeatStripeContainer *rows = s->kyLORSCTovabbiTevekenyseg;
    ASSERT_EQ(rows->RepeatStripes().size(), 1);
    EXPECT_EQ(s->kylblTovabbiTevekenyseg->text(), u"További tevékenység"_s);
    QTest::mouseClick(rows->RepeatStripes()[0]->AddButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(rows->RepeatStripes().size(), 2);
    EXPECT_EQ(s->kylblTovabbiTevekenyseg->text(), u"További tevékenységek"_s);
    QTest::mouseClick(rows->RepeatStripes()[1]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(rows->RepeatStripes().size(), 1);
    EXPECT_EQ(s->kylblTovabbiTevekenyseg->text(), u"További tevékenység"_s);
    // The deleted row was empty, so nothing was lost and no question to the user is expected.
    EXPECT_TRUE(fp.messages.shown.isEmpty());
}

// Activities added and removed on the document, not through the rows (as the picker's copy or a
// script does): the hook reads the rows again, each row bound to its item, the codes filled.
TEST_F(ActivityStripes, ActivitiesChangedOnTheDocumentShowInTheRows)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, ThreeActivities);
    auto *s = fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
    TkyLORepeatStripeContainer *rows = s->kyLORSCTovabbiTevekenyseg;
    TNamedSequence *further =
        fp.As<TTevékenységiKörök>(u"TevékenységiKörök"_s)->TovábbiTevékenység.get();
    auto shown = [rows] {
        QStringList names;
        for (TkyRepeatStripe *row : rows->RepeatStripes())
            names << static_cast<TkyLORSTEAORTevekenysegiKor *>(row)
                         ->kyLOTevekenysegiKor->kymemTevekenysegiKorMegnevezes->toPlainText();
        return names;
    };
    ASSERT_EQ(shown(), (QStringList{kOutside, u"Nem létező tevékenység"_s}));
    // Kept to show by pointer identity that the refresh reuses this row and does not rebuild the
    // whole list.
    TkyRepeatStripe *first = rows->RepeatStripes().at(0);

    // Added after the first: a new row in the middle, bound to the new item, with its code.
    TkyNodeHandler *added = further->AddNewItemAfter(further->Item(0));
    WriteText(added, kGrain);
    // Changing the list alone is not relied on to update the rows: the document is evaluated and
    // the events run before they are read.
    fp.Evaluate();
    flush();
    ASSERT_EQ(shown(), (QStringList{kOutside, kGrain, u"Nem létező tevékenység"_s}));
    EXPECT_EQ(rows->RepeatStripes().at(0), first); // a row still showing its item stays
    EXPECT_EQ(rows->RepeatStripes().at(1)->NodeHandler(), added);
    EXPECT_EQ(Code(static_cast<TkyLORSTEAORTevekenysegiKor *>(rows->RepeatStripes().at(1))
                       ->kyLOTevekenysegiKor),
              u"0111"_s);
    EXPECT_EQ(s->kylblTovabbiTevekenyseg->text(), u"További tevékenységek"_s);
    // The new row writes into its own item.
    auto *memo = static_cast<TkyLORSTEAORTevekenysegiKor *>(rows->RepeatStripes().at(1))
                     ->kyLOTevekenysegiKor->kymemTevekenysegiKorMegnevezes;
    memo->setFocus();
    memo->selectAll();
    typeText(memo, kOutside);
    // Typing into the middle row must reach the item added above. A row bound by its position
    // before the insertion would write into a neighbour.
    EXPECT_EQ(added->NodeText(), kOutside);

    // Removed on the document: the rows follow, in order.
    further->Remove(further->Item(0));
    fp.Evaluate();
    flush();
    EXPECT_EQ(shown(), (QStringList{kOutside, u"Nem létező tevékenység"_s}));
    EXPECT_EQ(rows->RepeatStripes().at(0)->NodeHandler(), added);
    const QString xml = fp.Xml();
    // Releasing the controls must not write anything back, so the document is compared before and
    // after.
    s->UnassignControls();
    EXPECT_EQ(fp.Xml(), xml);
}

TEST_F(ActivityStripes, TheChaptersBindNewAndFilledDocuments)
{
    // Runs the shared chapter check on a deed without any preparation, then on filled ones. The
    // filled cases pass one function that writes the document and another that reads the controls.
    chapterchecks::CheckChapter<TkyLOTEAORTevekenysegiKorok>(tlotKKTTársaságiSzerződés,
                                                             u"TevékenységiKörök"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyLOTEAORTevekenysegiKorok>(
        tlotKftTársaságiSzerződés, u"TevékenységiKörök"_s, ThreeActivities,
        [](TkyLOTEAORTevekenysegiKorok *s) {
            EXPECT_EQ(s->kyLOTKFotevekenyseg->kymemTevekenysegiKorMegnevezes->toPlainText(),
                      kGrain);
            EXPECT_EQ(s->kyLORSCTovabbiTevekenyseg->RepeatStripes().size(), 2);
            EXPECT_EQ(s->kylblTovabbiTevekenyseg->text(), u"További tevékenységek"_s);
        },
        {});
    chapterchecks::CheckChapter<TkyLOTEAORFotevekenyseg>(tlotEszVégrehajtóiIrodaAlapítóOkirat,
                                                         u"Főtevékenység"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyLOIdoMukodesIdotartama>(
        tlotZrtAlapszabály, u"MűködésIdőtartama"_s,
        [](FoundingPaper &f) {
            // Both: a file may hold them, and binding keeps them.
            auto *term = f.As<TMűködésIdőtartama>(u"MűködésIdőtartama"_s);
            WriteText(term->Határozatlan, u"true"_s);
            WriteText(term->VégDátum, u"2030-12-31"_s);
        },
        [](TkyLOIdoMukodesIdotartama *s) {
            EXPECT_TRUE(s->kycbHatarozatlan->Checked());
            EXPECT_EQ(s->kydsVegDatum->GetXMLValue(), u"2030-12-31"_s);
        },
        {});
}

// Binding tolerates both values together, but an edit does not: whichever is entered last clears
// the other. The test goes from date to indefinite and back to a date to cover both directions.
TEST(TkyLOIdoMukodesIdotartama, IndefiniteAndAnEndDateExcludeEachOther)
{
    FoundingPaper fp(tlotEgyéniCégAlapítóOkirat);
    auto *s = fp.AddStripe<TkyLOIdoMukodesIdotartama>(u"MűködésIdőtartama"_s);
    TMűködésIdőtartama *term = s->Element();
    s->kydsVegDatum->SetXMLValue(u"2030-12-31"_s);
    EXPECT_EQ(term->VégDátum->NodeText(), u"2030-12-31"_s);
    click(s->kycbHatarozatlan);
    EXPECT_EQ(term->Határozatlan->NodeText(), u"true"_s);
    EXPECT_EQ(term->VégDátum->NodeText(), QString());
    s->kydsVegDatum->SetXMLValue(u"2031-01-15"_s);
    EXPECT_EQ(term->VégDátum->NodeText(), u"2031-01-15"_s);
    EXPECT_EQ(term->Határozatlan->NodeText(), QString());
    // The control has to follow the cleared node, or the tick would contradict the document.
    EXPECT_FALSE(s->kycbHatarozatlan->Checked());
}

// The box is ticked and unticked with the mouse where the lawyer sees it, on its glyph and on its
// caption: the click goes to whatever lies on top there, which must be the box.
TEST(TkyLOIdoMukodesIdotartama, TheMouseTicksTheIndefiniteBoxWhereItShows)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOIdoMukodesIdotartama>(u"MűködésIdőtartama"_s);
    TMűködésIdőtartama *term = s->Element();
    TkyCheckBox *box = s->kycbHatarozatlan;
    const struct
    {
        const char *name;
        QPoint at; // in the box
        QString stored;
    } clicks[] = {
        {"glyph", box->GlyphPosition() + QPoint(4, 4), u"true"_s},
        {"caption", box->CaptionTextRect().center(), QString()},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.name);
        QWidget *top = box->window();
        // childAt() and the click below both work in the coordinates of the top-level window, so
        // the point is mapped there from the box.
        const QPoint at = box->mapTo(top, c.at);
        const QWidget *under = top->childAt(at);
        EXPECT_EQ(under, box) << "under the pointer: "
                              << (under ? under->objectName().toStdString() : "nothing");
        // Sent to the native window and not to the box, so Qt itself picks the receiving widget. A
        // label covering the box would then take the click and the test would fail.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
        flush();
        EXPECT_EQ(term->Határozatlan->NodeText(), c.stored);
        EXPECT_EQ(box->Checked(), !c.stored.isEmpty());
    }
}

TEST_F(ActivityStripes, AFrameDestroyedWithItsToolbarShownReleasesIt)
{
    ActivityPaper a(tlotEgyszemélyesKftAlapítóOkirat, dtRegistration);
    auto *s = a.fp.AddStripe<TkyLOTEAORTevekenysegiKorok>(u"TevékenységiKörök"_s);
    Enter(s->kyLOTKFotevekenyseg);
    // A QPointer turns null when its object is destroyed, which lets the test watch a toolbar that
    // it does not own.
    QPointer<TkyTEAORToolbar> toolbar = s->kyLOTKFotevekenyseg->CopyIn()->Toolbar();
    ASSERT_FALSE(toolbar.isNull());
    // The stripe is unbound from the document before it is deleted, while the toolbar is still
    // showing. The deferred deletes must then be delivered before the pointer can be expected to
    // be null.
    s->UnassignControls();
    delete s;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toolbar.isNull());
}

} // namespace founding_ui_stripes_tevekenyseg_test
} // namespace
