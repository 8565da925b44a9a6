/*
 * Tests the activity chapter: its lines, the toolbar that comes up on the line in focus, and the
 * picker that copies an activity of the request into that line. StubWorkspace supplies the
 * request, and ActivityBench puts the chapter's window inside it and binds the frame. Entering a
 * line brings up the toolbar if there is a request; its button, or Pick, runs the picker, and an
 * accepted choice fills the line's code and name. ScriptedPick stands in for the user in that run.
 * The request has to be set on the workspace before the line is entered. The last tests cover
 * lettering, the chapter number and printing of the codes.
 */
#include "contract/ui/sections/tevekenyseg.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/paper/activityworkspace.h"
#include "framework/paper/teaorcopyin.h"
#include "framework/paper/teaorpicker.h"
#include "framework/paper/teaortoolbar.h"
#include "framework/records.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/shots.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_tevekenyseg_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The workspace as the activity lines see it: a request of some type with its activities.
class StubWorkspace : public QWidget, public IActivityWorkspace
{
public:
    TDocumentType ActivityRequestType() const override { return Type; }
    void AddRequestActivities(TTevékenységiKörList &list) const override
    {
        // Hands over the request as it is; leaving out activities that the template already has is
        // up to the caller.
        for (const TRTevékenységiKör &activity : Activities)
            list.Add(activity);
    }
    // The toolbar becomes a child of the workspace, not of the line, so its position is in
    // workspace coordinates.
    QWidget *ToolbarParent() override { return this; }

    // With dtNone there is no request, and a line gets no toolbar. Tests that want one set another
    // type first.
    TDocumentType Type = dtNone;
    QList<TRTevékenységiKör> Activities;
};

// A chapter bench whose window sits in a workspace, below room for the toolbar.
template<class Frame>
struct ActivityBench
{
    explicit ActivityBench(TkySZMType form,
                           const std::function<void(TSzerződésminta *)> &prepare = {})
        : bench(form, prepare)
    {
        workspace.resize(820, 760);
        // setParent hides a widget and resets its position, so the move and the window's own show
        // have to come after it.
        bench.window.setParent(&workspace);
        bench.window.move(0, 80);
        workspace.show();
        bench.window.show();
        bench.Bind([](TSzerződésminta *m) { return m->ÁltalánosAdatok->CégTevékenységiKöre; });
        // setFocus takes effect only in the active window; without this, entering a line would go
        // unnoticed.
        QApplication::setActiveWindow(&workspace);
    }
    // A parent deletes the children it still has, but this window belongs to the bench, so it is
    // taken out of the workspace first.
    ~ActivityBench() { bench.window.setParent(nullptr); }

    TCégTevékenységiKöre *Activities() const
    {
        return bench.Model()->ÁltalánosAdatok->CégTevékenységiKöre;
    }
    template<class Row>
    Row *RowAt(int index) const
    {
        // Gives null both for an index past the last row, through value(), and for a row of
        // another type, through dynamic_cast. Callers check the result before use.
        return dynamic_cast<Row *>(
            bench.frame->kyRepeatStripeContainer1->RepeatStripes().value(index));
    }

    StubWorkspace workspace; // first: it outlives the bench's window it holds
    ChapterBench<Frame> bench;
};

// Two further activities, by name.
void TwoFurther(TSzerződésminta *m)
{
    // Sets names only, "Tevékenység 1" and "Tevékenység 2"; the codes and the main activity are
    // left alone.
    auto *list = m->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
    for (int i = 0; i < 2; ++i)
        ::Enter(
            static_cast<TAlrovat_CégTevékenységiKöre *>(ItemAt(list, i))->TevékenységiKörMegnevezés,
            u"Tevékenység %1"_s.arg(i + 1));
}

// Focus in the name memo counts as entering the line. Pending events are run so that whatever the
// focus change has queued is done before the caller looks.
void EnterPanel(TkySZM_Tevekenysegi_kor_panel *panel)
{
    panel->kyMemo1->setFocus();
    QCoreApplication::processEvents();
}

// The target may lie in another line or in the same one: the tests also move from a memo to the
// code boxes beside it.
void LeaveTo(QWidget *other)
{
    other->setFocus();
    QCoreApplication::processEvents();
}

// The toolbar's bottom edge on the line's top edge, their left edges in line.
void ExpectToolbarOn(QWidget *workspace, TkySZM_Tevekenysegi_kor_panel *panel)
{
    TkyTEAORToolbar *toolbar = panel->CopyIn()->Toolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    // Brings the line's corner into workspace coordinates, the ones the toolbar's geometry is
    // given in.
    const QPoint line = panel->mapTo(workspace, QPoint(0, 0));
    // QRect::bottom() is top plus height minus one, hence the added 1. A toolbar at y 50 with
    // height 30 has its bottom at 79 and touches a line that starts at 80.
    EXPECT_EQ(toolbar->geometry().bottom() + 1, line.y());
    EXPECT_EQ(toolbar->x(), line.x());
}

// The picker's run: records its lines and chooses line (none: cancels).
struct ScriptedPick
{
    // A null choose, the default, means cancel. The installed run holds this object's address, so
    // the object must stay in place until its destructor puts the previous run back. The shown
    // callback comes first, before any line is read or chosen.
    explicit ScriptedPick(QString choose = {}, std::function<void(QDialog &)> shown = {})
        : previous(SetModalRun([this, choose, shown](QDialog &dialog) {
            // The cast to a reference throws if some other dialog is run, so that dialog is never
            // read as a picker.
            auto &picker = dynamic_cast<TkyTEAORPicker &>(dialog);
            if (shown)
                shown(dialog);
            lines = picker.kyEditWithList1->Lines();
            ++runs;
            if (choose.isNull())
                return int(QDialog::Rejected);
            // Setting the text is enough for the picker to work out code and name, which are read
            // back at once.
            picker.kyEditWithList1->SetText(choose);
            code = picker.FTEÁOR;
            name = picker.FMegnevezés;
            // OK can be pressed only while it is enabled, so a text that matches no line ends as a
            // cancel here too.
            return picker.Button1->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }))
    {}
    ~ScriptedPick() { SetModalRun(previous); }

    // Declared first and therefore initialised before the fields below. That does no harm, as the
    // run uses them only when a dialog opens, after construction.
    TModalRun previous;
    QStringList lines;
    QString code, name;
    int runs = 0;
};

} // namespace

TEST(TkyTEAORPicker, LinesAndTheirCodeAndName)
{
    TkyTEAORPicker picker;
    TTevékenységiKörList list;
    list.Add({u"6201"_s, u"Számítógépes programozás"_s});
    list.Add({u"6201"_s, u"Számítógépes programozás"_s}); // twice: one line
    list.Add({{}, u"  Kódja nincs  "_s});
    list.Add({u"4711"_s, u"Élelmiszer jellegű bolti vegyes kiskereskedelem"_s});
    picker.FillListFromTevékenységiKörList(list);
    // The order differs from the order of adding: 4711 comes before 6201, and the entry without a
    // code comes last. That entry is its trimmed name alone, with no gap where the code would be.
    EXPECT_EQ(picker.kyEditWithList1->Lines(),
              (QStringList{u"4711 Élelmiszer jellegű bolti vegyes kiskereskedelem"_s,
                           u"6201 Számítógépes programozás"_s, u"Kódja nincs"_s}));
    EXPECT_TRUE(picker.kyEditWithList1->ButtonVisible());
    EXPECT_FALSE(picker.Button1->isEnabled());

    struct Case
    {
        QString line, code, name;
        bool ok;
    };
    // A line is split into code and name, and a line without a code is all name. The last case
    // shows that unknown text also lands in FMegnevezés while OK stays off, so a filled name does
    // not mean a valid choice.
    const Case cases[] = {
        {u"6201 Számítógépes programozás"_s, u"6201"_s, u"Számítógépes programozás"_s, true},
        {u"Kódja nincs"_s, {}, u"Kódja nincs"_s, true},
        {u"nincs ilyen"_s, {}, u"nincs ilyen"_s, false},
    };
    for (const Case &c : cases) {
        picker.kyEditWithList1->SetText(c.line);
        EXPECT_EQ(picker.FTEÁOR, c.code) << c.line.toStdString();
        EXPECT_EQ(picker.FMegnevezés, c.name) << c.line.toStdString();
        EXPECT_EQ(picker.Button1->isEnabled(), c.ok) << c.line.toStdString();
    }
}

TEST(TkySZM_tevekenysegi_kor, WithoutARequestNoToolbarShows)
{
    ActivityBench<TkySZM_tevekenysegi_kor> b(kySZMBt);
    EnterPanel(b.bench.frame->Panel);
    EXPECT_EQ(b.bench.frame->Panel->CopyIn()->Toolbar(), nullptr);
    // Also rules out a toolbar created under the workspace that the line itself does not report.
    EXPECT_EQ(b.workspace.findChild<TkyTEAORToolbar *>(), nullptr);
}

TEST(TkySZM_tevekenysegi_kor, TheToolbarSitsOnTheLineEveryTimeItIsEntered)
{
    ActivityBench<TkySZM_tevekenysegi_kor> b(kySZMBt, [](TSzerződésminta *m) { TwoFurther(m); });
    b.workspace.Type = dtRegistration;
    b.bench.window.resize(760, 200); // small enough to scroll
    // The paper is fitted to the smaller window by hand, so that the line positions and the scroll
    // range below belong to the new size.
    b.bench.paper->setGeometry(b.bench.window.rect());
    b.bench.paper->AlignPaper();
    TkySZM_Tevekenysegi_kor_panel *main = b.bench.frame->Panel;
    auto *row = b.RowAt<TkySZMRS_tevekenysegi_kor>(1);
    ASSERT_NE(row, nullptr);

    // The main line comes twice, so the toolbar also has to find its way back from another line.
    for (TkySZM_Tevekenysegi_kor_panel *panel : {main, row->Panel, main}) {
        EnterPanel(panel);
        ExpectToolbarOn(&b.workspace, panel);
    }
    // Focus in the row's code boxes is outside the main line, which must then have no toolbar
    // left.
    LeaveTo(row->Panel->kyTEAOR1);
    EXPECT_EQ(main->CopyIn()->Toolbar(), nullptr);

    // Scrolled, the line has moved: entering it again puts the toolbar on its new place.
    LeaveTo(main->kyMemo1);
    // The row is not in focus while the paper scrolls, so its next toolbar must be placed from the
    // line's present position. One kept from the first visit would be off by the distance
    // scrolled.
    b.bench.paper->verticalScrollBar()->setValue(40);
    QCoreApplication::processEvents();
    LeaveTo(main->kyTEAOR1);
    EnterPanel(row->Panel);
    ExpectToolbarOn(&b.workspace, row->Panel);
}

TEST(TkySZM_tevekenysegi_kor, TheButtonKeepsTheFocusAndOkFillsTheLine)
{
    ActivityBench<TkySZM_tevekenysegi_kor> b(kySZMKkt);
    b.workspace.Type = dtRegistration;
    // The second activity has an empty code, for the line without a code further down.
    b.workspace.Activities = {{u"6201"_s, u"Számítógépes programozás"_s}, {{}, u"Tanácsadás"_s}};
    TkySZM_Tevekenysegi_kor_panel *main = b.bench.frame->Panel;
    EnterPanel(main);
    TkyTEAORToolbar *toolbar = main->CopyIn()->Toolbar();
    ASSERT_NE(toolbar, nullptr);
    // If the button took the focus, the click would leave the line, and a line that is left loses
    // its toolbar.
    EXPECT_EQ(toolbar->sbtnLaunchTEAORPicker->focusPolicy(), Qt::NoFocus);

    saveShot(&b.workspace, u"activity-toolbar"_s);
    {
        // Showing the dialog and dropping its list serves the pictures; the choice itself is made
        // by SetText and needs neither.
        ScriptedPick pick(u"6201 Számítógépes programozás"_s, [](QDialog &dialog) {
            dialog.show();
            auto &picker = dynamic_cast<TkyTEAORPicker &>(dialog);
            picker.kyEditWithList1->DropListDown();
            QCoreApplication::processEvents();
            saveShot(&dialog, u"activity-picker"_s);
            if (QWidget *list = picker.kyEditWithList1->DropList())
                saveShot(list->window(), u"activity-picker-list"_s);
        });
        // The click returns after the picker has run and the line is filled, so the script has to
        // be in scope around it.
        QTest::mouseClick(toolbar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        EXPECT_EQ(pick.runs, 1);
        EXPECT_EQ(QApplication::focusWidget(), main->kyMemo1);
    }
    TFőtevékenység *first = b.Activities()->Főtevékenység;
    // The choice must arrive in the model and in the code boxes alike, so both are read.
    EXPECT_EQ(first->TEÁOR_08->XMLNode().text(), u"6201"_s);
    EXPECT_EQ(first->TevékenységiKörMegnevezés->XMLNode().text(), u"Számítógépes programozás"_s);
    EXPECT_EQ(main->kyTEAOR1->GetXMLValue(), u"6201"_s);

    // A line without a code gives its name and empty code boxes.
    auto *row = b.RowAt<TkySZMRS_tevekenysegi_kor>(0);
    ASSERT_NE(row, nullptr);
    EnterPanel(row->Panel);
    ASSERT_NE(row->Panel->CopyIn()->Toolbar(), nullptr);
    {
        // Pick runs the picker without the toolbar's button, and the result must reach a further
        // line just as it reached the main one.
        ScriptedPick pick(u"Tanácsadás"_s);
        row->Panel->CopyIn()->Pick();
        EXPECT_EQ(pick.lines, QStringList{u"Tanácsadás"_s}); // the main activity is taken
        EXPECT_EQ(pick.code, QString());
    }
    auto *item =
        static_cast<TAlrovat_CégTevékenységiKöre *>(b.Activities()->Felsorolás->GetAlrovat(0));
    EXPECT_EQ(item->TevékenységiKörMegnevezés->XMLNode().text(), u"Tanácsadás"_s);
    // Trimmed, so that blanks standing for unfilled boxes count as empty.
    EXPECT_EQ(row->Panel->kyTEAOR1->BoxesValue().trimmed(), QString());
}

TEST(TkySZM_tevekenysegi_kor, ThePickerOffersWhatTheTemplateDoesNotList)
{
    struct Case
    {
        const char *name;
        QList<TRTevékenységiKör> request;
        QString listed; // the template's main activity
        QStringList lines;
    };
    // An activity counts as listed by its name, whatever its code. In the first case the template
    // holds "Programozás" under 9999 and the request has it under 6201: it is left out all the
    // same, and only "6202 Tanácsadás" remains.
    const Case cases[] = {
        {"a name the template holds, under another code",
         {{u"6201"_s, u"Programozás"_s}, {u"6202"_s, u"Tanácsadás"_s}},
         u"Programozás"_s,
         {u"6202 Tanácsadás"_s}},
        {"all of them listed", {{u"6201"_s, u"Programozás"_s}}, u"Programozás"_s, {}},
        {"none listed", {{{}, u"Kód nélkül"_s}}, u"Más"_s, {u"Kód nélkül"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ActivityBench<TkySZM_tevekenysegi_kor_numbered> b(kySZMKft, [&c](TSzerződésminta *m) {
            ::Enter(m->ÁltalánosAdatok->CégTevékenységiKöre->Főtevékenység->TEÁOR_08, u"9999"_s);
            ::Enter(
                m->ÁltalánosAdatok->CégTevékenységiKöre->Főtevékenység->TevékenységiKörMegnevezés,
                c.listed);
        });
        // A change request brings up the toolbar just as a registration does.
        b.workspace.Type = dtChange;
        b.workspace.Activities = c.request;
        EnterPanel(b.bench.frame->Panel);
        ASSERT_NE(b.bench.frame->Panel->CopyIn()->Toolbar(), nullptr);
        // Makes no choice: the lines are recorded and the picker is cancelled.
        ScriptedPick pick;
        b.bench.frame->Panel->CopyIn()->Pick();
        // Holds for the second case too: the picker runs even when it has nothing to offer.
        EXPECT_EQ(pick.runs, 1);
        EXPECT_EQ(pick.lines, c.lines);
    }
}

TEST(TkySZM_tevekenysegi_kor_numbered, FurtherActivitiesAreLetteredFromTwoOn)
{
    ActivityBench<TkySZM_tevekenysegi_kor_numbered> b(kySZMKft);
    TkyRepeatStripeContainer *rows = b.bench.frame->kyRepeatStripeContainer1;
    // A hidden label is given as "-", so a row without a letter stands out from one whose label is
    // shown but empty.
    const auto letters = [rows] {
        QStringList shown;
        for (TkyRepeatStripe *row : rows->RepeatStripes()) {
            auto *numbered = dynamic_cast<TkySZMRS_tevekenysegi_kor_numbered *>(row);
            shown << (numbered->Panel->kylblNumbering->isVisibleTo(numbered->Panel)
                          ? numbered->Panel->kylblNumbering->text()
                          : u"-"_s);
        }
        return shown;
    };
    // A lone activity carries no letter. Adding a second gives letters to both, and deleting one
    // takes the letter from the row that is left.
    EXPECT_EQ(letters(), QStringList{u"-"_s});
    QTest::mouseClick(rows->RepeatStripes().first()->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(letters(), (QStringList{u"a)"_s, u"b)"_s}));
    auto *second = dynamic_cast<TkySZMRS_tevekenysegi_kor_numbered *>(rows->RepeatStripes()[1]);
    // QRect::right() is the label's last pixel column, so an offset of 4 leaves three free columns
    // before the memo.
    EXPECT_EQ(second->Panel->kyMemo1->x(), second->Panel->kylblNumbering->geometry().right() + 4);
    QTest::mouseClick(rows->RepeatStripes().first()->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(letters(), QStringList{u"-"_s});
}

TEST(TkySZM_tevekenysegi_kor, TheBtChapterNumberAndThePrintOption)
{
    ActivityBench<TkySZM_tevekenysegi_kor> bt(kySZMBt, [](TSzerződésminta *m) { TwoFurther(m); });
    bt.bench.frame->SetFejezet(u"4"_s);
    EXPECT_EQ(bt.bench.frame->kyLabel1->text(), u"4.1"_s);
    EXPECT_EQ(bt.bench.frame->kyLabel2->text(), u"4.2"_s);

    // Lists the main line first, then the lines in the rows. These are searched by type, as the
    // class of the row differs between the forms while the base frame is the same.
    const auto codesPrint = [](TkySZM_tevekenysegi_kor_base *frame) {
        QList<bool> printable{frame->Panel->kyTEAOR1->PrintSettings()->Printable()};
        for (TkyRepeatStripe *row : frame->kyRepeatStripeContainer1->RepeatStripes())
            for (auto *line : row->findChildren<TkySZM_Tevekenysegi_kor_panel *>())
                printable << line->kyTEAOR1->PrintSettings()->Printable();
        return printable;
    };
    EXPECT_EQ(codesPrint(bt.bench.frame), (QList<bool>{false, false, false}));
    bt.bench.frame->SetPrintTEAOR(true);
    // The notice and the codes exclude each other: it shows while the codes do not print and goes
    // once they do.
    EXPECT_FALSE(bt.bench.frame->kyLabelNotice->isVisibleTo(bt.bench.frame));
    EXPECT_EQ(codesPrint(bt.bench.frame), (QList<bool>{true, true, true}));
    bt.bench.frame->SetPrintTEAOR(false);
    EXPECT_TRUE(bt.bench.frame->kyLabelNotice->isVisibleTo(bt.bench.frame));
    EXPECT_EQ(codesPrint(bt.bench.frame), (QList<bool>{false, false, false}));

    ActivityBench<TkySZM_tevekenysegi_kor_ec> ec(kySZMEc);
    ec.bench.frame->SetPrintTEAOR(true);
    // Two entries here, the main line and the one row an unfilled template shows.
    EXPECT_EQ(codesPrint(ec.bench.frame), (QList<bool>{true, true}));

    ActivityBench<TkySZM_tevekenysegi_kor_numbered> kft(kySZMKft);
    // In the numbered form the option does not reach the code boxes: they stay unprinted even when
    // it is on.
    kft.bench.frame->SetPrintTEAOR(true);
    EXPECT_EQ(codesPrint(kft.bench.frame), (QList<bool>{false, false}));
}

} // namespace contract_ui_sections_tevekenyseg_test
} // namespace
