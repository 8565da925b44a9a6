/*
 * Drives the request view through new, opened, imported and saved requests and checks what the
 * user would meet: section list, paper, title, messages, save reminder and scrolling. The tests
 * share a fixture whose message recorder answers questions from a queue, so an answer has to be
 * queued before the call that asks, and the shown texts are read after it. File names, modal
 * dialogs, the reminder timer and the conversion go through replaceable hooks, so the tests wait
 * for neither a person nor a clock. Many tests run a table of cases against one workspace, which
 * makes the clean-up at the end or start of each round part of the test.
 */
#include "request/view/visualfirmdoc.h"

#include "fixturepages.h"
#include "framework/paper/sectionlist.h"
#include "request/view/extractconversion.h"
#include "request/view/kypaper.h"
#include "support/gui/fakeconversion.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "../model/modeltesting.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/requestnodes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace request_view_visualfirmdoc_test {

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;

namespace {

// The text of a message routine, as the user reads it.
template<class Routine>
QString textOf(Routine routine)
{
    // A recorder of its own catches the routine's message, so the wording looked up here does not
    // join the list of the fixture's recorder. SaveAsAsksAboutErrorsBeforeTheFileName depends on
    // that: it calls this between two saves and still counts exactly two messages.
    RecordingMessages messages;
    routine();
    return messages.last().text;
}

// The fixture of the view's tests. Its members are destroyed in reverse order of declaration, so
// the recorder and the page assembly, which the workspace is given by pointer, outlive the
// workspace.
class RequestView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture::RegisterPages();
        // Has to be set before a test opens or creates a request, as the pages are built then;
        // ThrowWhileBuilding on the same object later makes that building fail.
        workspace.Assembly = &assembly;
        ASSERT_TRUE(dir.isValid());
    }
    // The view goes while the folder and the recorder still exist. It is freed outright and not
    // closed, because closing a modified request asks a question and no answer is queued here.
    void TearDown() override { workspace.FreeView(); }

    TkyVisualFirmDoc *View() { return workspace.View; }
    TSectionList *List() { return workspace.View->ListView1(); }
    TkyPaper *Paper() { return workspace.View->Paper(); }
    int ItemIndex(const QString &caption)
    {
        // Gives the first item with the caption, or -1 if there is none. The result counts items,
        // not rows of the widget; RowOf turns it into a row.
        for (int i = 0; i < List()->Count(); ++i)
            if (List()->At(i)->Caption == caption)
                return i;
        return -1;
    }
    void ClickItem(int index)
    {
        QListWidget *list = List();
        // The item's rectangle is in the coordinates of the list's viewport, so the click has to
        // go to the viewport and not to the list widget itself.
        const QRect rect = list->visualItemRect(List()->RowOf(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Saves a new request of the kind and form into the folder; returns the file.
    QString SavedRequest(const QString &name, bool registration, TFirmTypeID firmTypeID)
    {
        // A document apart from the view's, so that making a file leaves the workspace as it was.
        // The kind chooses registration or change, and the form code is stored without the view's
        // check, which is how a registration of code 9 can be made for FailuresAsTheUserSeesThem.
        request::TRequestDocument request;
        if (registration)
            request.OpenEmptyRegDocument(firmTypeID);
        else
            request.OpenEmptyChangeDocument(firmTypeID);
        messages.queueAnswer(idOK); // saved with its errors
        const QString file = dir.filePath(name);
        EXPECT_TRUE(request.SaveFileAs(file));
        // Drops the question about the errors, so that a test which compares the shown texts
        // afterwards sees just its own.
        messages.shown.clear();
        return file;
    }

    RecordingMessages messages;
    fixture::Assembly assembly;
    RequestWorkspace workspace;
    QTemporaryDir dir;
};

} // namespace

TEST_F(RequestView, NewRequestsOfEachKind)
{
    struct Case
    {
        const char *name;
        std::function<void(RequestWorkspace &)> create;
        QString title;
        request::TDocMode mode;
        QStringList groups;
        int items;
        int pages;
    };
    const Case cases[] = {
        {"registration",
         [](RequestWorkspace &w) { w.NewRegistration(3); },
         u"Új cégbejegyzési kérelem"_s,
         request::dmRegister,
         {u"Adatlap"_s, u"Általános adatok"_s, u"Cégformától függő adatok"_s},
         10,
         17},
        {"change",
         [](RequestWorkspace &w) { w.NewChange(3); },
         u"Új változásbejegyzési kérelem"_s,
         request::dmChange,
         {u"Adatlap"_s, u"Általános adatok"_s, u"Cégformától függő adatok"_s},
         10,
         17},
        {"name reservation",
         [](RequestWorkspace &w) { w.NewNameReservation(); },
         u"Új névfoglalási kérelem"_s,
         request::dmReserve,
         {},
         7,
         7},
    };
    // One workspace serves all three kinds, so each round ends with a Close. That Close succeeds
    // with no answer queued because the new request counts as unmodified, which is checked first.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.create(workspace);
        ASSERT_TRUE(View());
        EXPECT_EQ(View()->Title(), c.title);
        EXPECT_EQ(View()->DocumentMode(), c.mode);
        EXPECT_FALSE(View()->kyDocument()->IsDocumentModified());
        EXPECT_EQ(List()->Groups(), c.groups);
        EXPECT_EQ(List()->GroupView(), !c.groups.isEmpty());
        EXPECT_EQ(List()->Count(), c.items);
        // Items and pages are counted apart, since a page need not have an item of its own: form 3
        // has 10 items for 17 pages, while the name reservation has 7 of each.
        EXPECT_EQ(Paper()->StripeReferenceList().Count(), c.pages);
        EXPECT_EQ(Paper()->PaperHeight(), Paper()->TotalStripeHeight() + 192);
        // A name reservation's items carry no group and start without an image.
        if (c.mode == request::dmReserve) {
            for (int i = 0; i < List()->Count(); ++i)
                EXPECT_EQ(List()->At(i)->GroupId, -1) << i;
        }
        EXPECT_TRUE(workspace.Close());
    }
}

TEST_F(RequestView, IconsFollowTheStatesOfTheSections)
{
    workspace.NewRegistration(3);
    auto *registration = View()->Request().CégbejegyzésiKérelem();
    TkyNodeHandler *adatlap = ChildHandler(registration, u"Adatlap"_s);
    TkyNodeHandler *eljárás = ChildHandler(adatlap, u"EljárásAdatai"_s);
    struct Case
    {
        QString caption;
        TkyNodeHandler *handler; // null: no icon
        int image;
    };
    const Case cases[] = {
        {u"Eljárás adatai"_s, eljárás, -1}, // untouched: reading it left nothing behind
        {u"Jogi képviselő adatai"_s, ChildHandler(adatlap, u"JogiKépviselőAdatai"_s), 2},
        {u"Mellékletek"_s, ChildHandler(adatlap, u"Mellékletek"_s), -1},
        {u"A cég elnevezése"_s, nullptr, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const int index = ItemIndex(c.caption);
        ASSERT_GE(index, 0);
        EXPECT_EQ(List()->At(index)->ImageIndex(), c.image);
        // The image number is the state's number less one: the expected image 2 means state 3, and
        // -1, no image, means state 0. A changed order of the states would therefore show up here.
        if (c.handler) {
            EXPECT_EQ(int(c.handler->State()) - 1, c.image);
        }
        // The state's image, or for no state the empty one that keeps the captions in line.
        EXPECT_EQ(List()->RowOf(index)->icon().cacheKey(),
                  TSectionList::RowImage(c.image).cacheKey());
    }
    // A wrong company number in the procedure data gives it the error image.
    Enter(ChildHandler(eljárás, u"Cégjegyzékszám"_s), u"12-34"_s);
    const int index = ItemIndex(u"Eljárás adatai"_s);
    // Which state the wrong number leads to is left open; what counts is that it is not kysOK and
    // that the item's image has followed it without any call to refresh the list.
    EXPECT_NE(eljárás->State(), kysOK);
    EXPECT_EQ(List()->At(index)->ImageIndex(), int(eljárás->State()) - 1);
}

TEST_F(RequestView, ClickingAnItemBringsItsPageToTheTop)
{
    workspace.NewRegistration(3);
    // The tab is shown and the window active before the click, because the row's rectangle and the
    // page's position depend on a laid-out form.
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    const int index = ItemIndex(u"ÁFA nyilatkozat"_s);
    TStripeReference *page = List()->At(index)->Reference;
    ASSERT_NE(page, nullptr);
    ClickItem(index);
    EXPECT_EQ(Paper()->DisplayedTopPositionOf(page), 0);
    // Scrolled away, a click on the selected item brings it back.
    Paper()->VertScrollBy(-500);
    // Makes sure that the scrolling really moved the page; otherwise the second click would pass
    // without doing anything. As the row is already selected, that click changes no selection, so
    // the view has to react to the click itself.
    ASSERT_NE(Paper()->DisplayedTopPositionOf(page), 0);
    ClickItem(index);
    EXPECT_EQ(Paper()->DisplayedTopPositionOf(page), 0);
}

TEST_F(RequestView, FailuresAsTheUserSeesThem)
{
    const QString registration9 = SavedRequest(u"bejegyzes9.xml"_s, true, 9);
    const QString change9 = SavedRequest(u"valtozas9.xml"_s, false, 9);
    const QString damaged = dir.filePath(u"serult.xml"_s);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The three elements are never closed, so this is not well-formed XML and the open has to
        // end in the message about a damaged file.
        file.write("<Nyomtatvány><CégbejegyzésiKérelem><Adatlap>");
    }
    struct Case
    {
        const char *name;
        QString file;
        bool opens;
        QStringList texts;
    };
    const Case cases[] = {
        {"registration of code 9", registration9, false, {textOf(ShowCompanyFormNotRegistrable)}},
        {"change of code 9", change9, true, {}},
        {"damaged", damaged, false, {textOf(ShowFileDamaged)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EXPECT_EQ(workspace.Open(c.file), c.opens);
        EXPECT_EQ(messages.texts(), c.texts);
        EXPECT_EQ(bool(workspace.View), c.opens); // a failed open frees the view
        if (c.opens) {
            EXPECT_EQ(View()->Filename(), c.file);
            EXPECT_GT(Paper()->StripeReferenceList().Count(), 0);
        }
        // Runs after the failed opens too, when there is no view left. After the change request
        // has opened it clears the workspace for the next case.
        workspace.Close();
    }
}

TEST_F(RequestView, PagesThatFailToBuildLeaveNothingBehind)
{
    const QString file = SavedRequest(u"bejegyzes.xml"_s, true, 3);
    assembly.ThrowWhileBuilding = true;
    // Goes to the view directly, since workspace.Open frees the view after a failure and there
    // would be nothing left to look at. The file itself is sound, as the switch that throws was
    // set after it was saved; only the building of pages fails.
    EXPECT_FALSE(workspace.EnsureView()->OpenFile(file));
    EXPECT_EQ(messages.texts(), QStringList{textOf(ShowFileDamaged)});
    EXPECT_EQ(View()->kyDocument(), nullptr);
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), 0);
    EXPECT_EQ(List()->Count(), 0);
    // Beside the document, the pages and the items, the handlers the view watches for its icons
    // must be gone as well, as they belong to the request that was dropped.
    EXPECT_EQ(View()->IconHandlerCount(), 0);
}

TEST_F(RequestView, OpeningOverAModifiedRequestAsksAndCancelKeepsIt)
{
    const QString other = SavedRequest(u"masik.xml"_s, false, 3);
    workspace.NewRegistration(3);
    // Typing a name makes the request modified, without which opening another file would ask
    // nothing and the queued Cancel would not be used.
    Enter(View()->Request().JogiKépviselőAdatai()->Név, u"Dr. Példa Éva"_s);
    const int pages = Paper()->StripeReferenceList().Count();
    messages.queueAnswer(idCancel);
    EXPECT_FALSE(workspace.Open(other));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, textOf([] { AskSaveChanges(u"Új cégbejegyzési kérelem"_s); }));
    ASSERT_TRUE(workspace.View);
    EXPECT_EQ(View()->Title(), u"Új cégbejegyzési kérelem"_s);
    EXPECT_TRUE(View()->kyDocument()->IsDocumentModified());
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), pages);
    EXPECT_EQ(List()->Count(), 10);

    // No: the request goes and the file's pages come.
    messages.queueAnswer(idNo);
    EXPECT_TRUE(workspace.Open(other));
    EXPECT_EQ(View()->Filename(), other);
    EXPECT_EQ(View()->DocumentMode(), request::dmChange);
    // The same count holds after the switch, because a registration and a change of form 3 both
    // have 17 pages. The mode and the file name are what tell the two requests apart.
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), pages);
}

TEST_F(RequestView, SaveAsAsksAboutErrorsBeforeTheFileName)
{
    workspace.NewRegistration(3);
    // The question about errors comes only for a request that has some, so this is a condition of
    // the whole test.
    ASSERT_TRUE(View()->Request().HasErrors());
    int asked = 0;
    const QString file = dir.filePath(u"uj.xml"_s);
    View()->AskFileName = [&](QWidget *) {
        ++asked;
        return file;
    };
    messages.queueAnswer(idCancel);
    EXPECT_FALSE(View()->SaveFileAs());
    EXPECT_EQ(messages.texts(), QStringList{textOf(ConfirmSaveWithErrors)});
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(file));

    messages.queueAnswer(idOK);
    EXPECT_TRUE(View()->SaveFileAs());
    EXPECT_EQ(asked, 1);
    // The recorder is not cleared between the attempts, so two messages mean one question for the
    // cancelled save and one for the confirmed save.
    EXPECT_EQ(messages.shown.size(), 2); // the question once
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(View()->Title(), file);
}

TEST_F(RequestView, SaveAsWithoutASeamAsksTheNameInTheXMLSaveDialogOverTheMainForm)
{
    workspace.NewRegistration(3);
    const QString file = dir.filePath(u"kerelem.xml"_s);
    QWidget *parent = nullptr;
    QString filter;
    // Takes the place of running a modal dialog, for the whole program and not just this view, so
    // the previous runner is kept and put back. Any other dialog is rejected at once, which makes
    // the save fail instead of waiting for input.
    const TModalRun previous = SetModalRun([&](QDialog &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        if (!dialog)
            return int(QDialog::Rejected);
        parent = dialog->parentWidget();
        filter = dialog->nameFilters().value(0);
        dialog->setDirectory(dir.path());
        // The name is given without an extension, yet the file is expected as kerelem.xml, so the
        // test also covers the adding of the extension.
        dialog->selectFile(u"kerelem"_s);
        shown.accept(); // QFileDialog's own accept, through QDialog's public one
        return shown.result();
    });
    messages.queueAnswer(idOK); // save it with its errors
    const bool saved = View()->SaveFileAs();
    // Put back before the checks, as the replacement refers to local variables of this test and
    // must not outlive them.
    SetModalRun(previous);

    EXPECT_TRUE(saved);
    EXPECT_EQ(parent, workspace.MainForm());
    EXPECT_EQ(filter, u"XML file-ok (*.xml)"_s);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(View()->Title(), file);
}

// Save As of an opened file offers the file's own name, in the name box of the dialog, for a copy
// under a changed name; a new request offers none.
TEST_F(RequestView, SaveAsOfAnOpenedFileOffersItsName)
{
    // Has to be a change request: the view opens form code 9 as a change but refuses it as a
    // registration.
    const QString file = SavedRequest(u"kérelem 2026.xml"_s, false, 9);
    struct Case
    {
        const char *name;
        bool opened;
        QString offered;
    };
    for (const Case &c : {Case{"opened", true, u"kérelem 2026.xml"_s}, Case{"new", false, {}}}) {
        SCOPED_TRACE(c.name);
        if (c.opened)
            ASSERT_TRUE(workspace.EnsureView()->OpenFile(file));
        else
            workspace.NewRegistration(3);
        // This start value keeps apart a dialog that never came up and one that offered an empty
        // name, which is the right result for the new request.
        QString offered = u"(not asked)"_s;
        const TModalRun previous = SetModalRun([&](QDialog &shown) {
            // The name box is an inner part of QFileDialog, found by the object name Qt gives it,
            // as the dialog has no public access to the widget.
            if (auto *name = shown.findChild<QLineEdit *>(u"fileNameEdit"_s))
                offered = name->text();
            shown.reject();
            return shown.result();
        });
        messages.queueAnswer(idOK); // save it with its errors
        EXPECT_FALSE(View()->SaveFileAs());
        SetModalRun(previous);
        EXPECT_EQ(offered, c.offered);
        messages.shown.clear();
    }
}

TEST_F(RequestView, AFailedSaveAsKeepsTitleStateAndReminderAndTheNextSaveUsesTheName)
{
    struct Case
    {
        const char *name;
        QString file;
        bool failInRename;
    };
    // The two cases fail at different points: in the first an exception is thrown just before the
    // rename, in the second the target folder is missing. The view has to end up in the same state
    // after both.
    const Case cases[] = {
        {"the rename fails", dir.filePath(u"hiba.xml"_s), true},
        {"a folder that does not exist", dir.filePath(u"nincs/ilyen.xml"_s), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        workspace.NewRegistration(3);
        Enter(View()->Request().JogiKépviselőAdatai()->Név, u"Dr. Példa Éva"_s);
        View()->AskFileName = [&](QWidget *) { return c.file; };
        if (c.failInRename)
            View()->Request().BeforeRename = [] { throw Exception(u"Betelt a lemez."_s); };
        const int starts = workspace.Timer->Starts;
        // Counts as the one further start expected below: starts + 1 after the failed save means
        // that the failure did not restart the timer, and the interval of 7000 that the reminder
        // period goes on.
        workspace.Timer->Fire(); // the reminder period opens
        ASSERT_EQ(workspace.Timer->Interval(), 7000);
        messages.shown.clear();
        messages.queueAnswer(idOK);

        EXPECT_FALSE(View()->SaveFileAs());
        EXPECT_EQ(messages.texts(),
                  QStringList({textOf(ConfirmSaveWithErrors), textOf(ShowFileNotSaved)}));
        EXPECT_EQ(View()->Title(), u"Új cégbejegyzési kérelem"_s);
        EXPECT_TRUE(View()->kyDocument()->IsDocumentModified());
        EXPECT_EQ(workspace.Timer->Interval(), 7000);
        EXPECT_EQ(workspace.Timer->Starts, starts + 1);
        EXPECT_FALSE(QFile::exists(c.file));
        // The file name is already the new one while the title still shows the old one. This is
        // what lets the next SaveFile write to the chosen name without asking again.
        EXPECT_EQ(View()->Filename(), c.file);

        // The next Save writes to that name without asking for one.
        View()->Request().BeforeRename = nullptr;
        // Removes the cause of the second failure; the first one went with the BeforeRename hook.
        // The retry then differs from the failed save in nothing else.
        if (!c.failInRename)
            QDir(dir.path()).mkdir(u"nincs"_s);
        View()->AskFileName = [](QWidget *) -> QString {
            ADD_FAILURE() << "the name was asked again";
            return {};
        };
        messages.shown.clear();
        // The request still has its errors, so the retry asks about them again and needs an answer
        // of its own.
        messages.queueAnswer(idOK);
        EXPECT_TRUE(View()->SaveFile());
        EXPECT_TRUE(QFile::exists(c.file));
        EXPECT_EQ(View()->Title(), c.file);
        EXPECT_FALSE(View()->kyDocument()->IsDocumentModified());
        EXPECT_EQ(workspace.Timer->Interval(), 900000);
        workspace.Close();
    }
}

TEST_F(RequestView, TheSaveReminder)
{
    workspace.NewRegistration(3);
    // The timer runs only when the test fires it, so the intervals of 900000 and 7000 milliseconds
    // are checked as numbers and never waited for.
    ManualSaveTimer &timer = *workspace.Timer;
    EXPECT_EQ(timer.Interval(), 900000);
    EXPECT_TRUE(timer.Active());

    // Not modified: the period opens and closes, the banner never shows.
    timer.Fire();
    EXPECT_EQ(timer.Interval(), 7000);
    EXPECT_FALSE(workspace.BannerShown());
    timer.Fire();
    EXPECT_EQ(timer.Interval(), 900000);

    Enter(View()->Request().JogiKépviselőAdatai()->Név, u"Dr. Példa Éva"_s);
    struct Step
    {
        const char *name;
        std::function<void()> act;
        int interval;
        bool banner;
    };
    // The steps build on each other and cannot be reordered. Ticks alternate between the two
    // intervals and set the banner: shown at the start of a 7000 period if the request is
    // modified, hidden at its end. The click and the save only go back to 900000 and leave the
    // banner as it stood until the next tick.
    const Step steps[] = {
        {"15 minutes pass", [&] { timer.Fire(); }, 7000, true},
        {"7 seconds pass", [&] { timer.Fire(); }, 900000, false},
        {"15 minutes again", [&] { timer.Fire(); }, 7000, true},
        {"a click on the banner", [&] { workspace.ClickBanner(); }, 900000, true},
        {"the next tick", [&] { timer.Fire(); }, 7000, true},
        {"a save",
         [&] {
             View()->AskFileName = [&](QWidget *) { return dir.filePath(u"mentes.xml"_s); };
             messages.queueAnswer(idOK);
             // ASSERT_TRUE leaves just this lambda when it fails; the loop goes on and checks the
             // interval and the banner all the same.
             ASSERT_TRUE(View()->SaveFile());
         },
         900000, true},
        {"unmodified after the save", [&] { timer.Fire(); }, 7000, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(timer.Interval(), step.interval);
        EXPECT_TRUE(timer.Active());
        EXPECT_EQ(workspace.BannerShown(), step.banner);
    }
}

TEST_F(RequestView, TheKeyboardAndWheelHook)
{
    workspace.NewRegistration(3);
    // The height is chosen so that the rounding matters: 601 * 3 / 4 is 450.75, which gives 451
    // when rounded and 450 when cut off.
    View()->setFixedHeight(601); // three quarters of it round to 451
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    TkyPaper *paper = Paper();
    // Makes the paper far larger than the view in both directions, so that a step of 451 from
    // 1000, or the start at 3000, never runs into an end of the range and gets cut short.
    paper->SetPaperHeight(20000);
    paper->SetPaperWidth(3000);
    QCoreApplication::processEvents();
    ASSERT_EQ(View()->height(), 601);
    const int range = paper->VertScrollRange();
    ASSERT_GT(range, 5000);

    auto *page =
        dynamic_cast<fixture::FixturePage *>(paper->StripeReferenceList().Item(1)->Stripe());
    ASSERT_NE(page, nullptr);
    page->Edit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->Edit->hasFocus());
    auto *combo = new QComboBox(View());
    auto *memo = new TkyMemoWithList(View());
    combo->show();
    memo->show();
    auto *outside = new QLineEdit(&workspace.Form); // a control of the main form, not the view's
    outside->show();
    QWidget other;

    struct Case
    {
        const char *name;
        int start;
        std::function<void()> act;
        int expected;         // -1: the focused edit stands in the view
        // The default is the position set before each act, so a case that says nothing about it
        // also checks that the paper did not move sideways.
        int horizontal = 500; // -1: the focused edit decides
    };
    // Sends the release alone, without a press, since that is what the hook acts on. The focused
    // widget is looked up when the act runs and not when the table is built, so that withFocus can
    // move the focus first; the page's edit is used if nothing has it.
    auto release = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        return [=] {
            QKeyEvent event(QEvent::KeyRelease, key, modifiers);
            QWidget *focus = QApplication::focusWidget();
            QApplication::sendEvent(focus ? focus : page->Edit, &event);
        };
    };
    // One notch of the wheel upwards, an angle of 120, moves the paper by 60: from 1000 to 940
    // vertically, or with Shift from 500 to 440 horizontally.
    auto wheel = [&](QWidget *target, Qt::KeyboardModifiers modifiers = {}) {
        return [=] {
            const QPoint local = target->rect().center();
            QWheelEvent event(local, target->mapToGlobal(local), {}, QPoint(0, 120), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
    };
    // The events are processed between setting the focus and acting, so that the hook finds the
    // new focus in place. If the widget does not get it, the assertion leaves the lambda and the
    // act is not run.
    auto withFocus = [&](QWidget *focus, std::function<void()> act) {
        return [=] {
            focus->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            act();
        };
    };
    const int step = 451;
    const Case cases[] = {
        {"Page Down", 1000, release(Qt::Key_PageDown), 1000 + step},
        {"Page Up", 1000, release(Qt::Key_PageUp), 1000 - step},
        // Pressed and released as a user does: the paper itself does not scroll on the press.
        {"Page Down pressed", 1000,
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); }, 1000 + step},
        {"Page Up pressed", 1000,
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); }, 1000 - step},
        {"Ctrl+End", 1000, release(Qt::Key_End, Qt::ControlModifier), range},
        {"Ctrl+Home", 1000, release(Qt::Key_Home, Qt::ControlModifier), 0},
        {"End alone", 3000, release(Qt::Key_End), -1, -1},
        {"a typed character", 3000,
         [&] { QTest::sendKeyEvent(QTest::Press, page->Edit, Qt::Key_A, 'a', {}); }, -1, -1},
        {"another key", 1000, release(Qt::Key_A), 1000},
        {"wheel over the paper", 1000, wheel(paper->viewport()), 940},
        {"wheel over a page", 1000,
         [&] {
             // The centre of the paper must lie on a child widget for this case to differ from the
             // one before; with no child there childAt gives null.
             QWidget *under = paper->viewport()->childAt(paper->viewport()->rect().center());
             ASSERT_NE(under, nullptr);
             ASSERT_NE(under, paper->viewport());
             wheel(under)();
         },
         940},
        {"wheel with Shift", 1000, wheel(paper->viewport(), Qt::ShiftModifier), 1000, 440},
        {"wheel over the list", 1000, wheel(List()->viewport()), 1000},
        {"the focus outside the view", 1000, withFocus(outside, release(Qt::Key_PageDown)), 1000},
        {"combo box focused", 1000, withFocus(combo, release(Qt::Key_PageDown)), 1000},
        {"memo with its list open", 1000,
         [&] {
             memo->SetAttachmentListOpen(true);
             withFocus(memo, release(Qt::Key_PageDown))();
         },
         1000},
        {"another window active", 1000,
         [&] {
             showActive(other);
             release(Qt::Key_PageDown)();
         },
         1000},
        {"the hook off", 1000,
         [&] {
             workspace.ShowStartPage();
             EXPECT_FALSE(View()->HandlingEvents());
             release(Qt::Key_PageDown)();
         },
         1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An act may leave the start page showing, another window active, the focus elsewhere or
        // the paper scrolled, so each round restores all of them. Tab and window come first,
        // because focus needs an active window.
        workspace.ShowRequestTab();
        if (!workspace.Form.isActiveWindow())
            showActive(workspace.Form);
        page->Edit->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(View()->HandlingEvents());
        // Scrolling by the difference gives an absolute position: after Ctrl+End, for instance,
        // the paper goes back by range - 1000.
        paper->VertScrollBy(c.start - paper->VertScrollPosition());
        paper->HorzScrollBy(500 - paper->HorzScrollPosition());
        ASSERT_EQ(paper->VertScrollPosition(), c.start);
        ASSERT_EQ(paper->HorzScrollPosition(), 500);
        c.act();
        if (c.horizontal >= 0) {
            EXPECT_EQ(paper->HorzScrollPosition(), c.horizontal);
        }
        if (c.expected >= 0) {
            EXPECT_EQ(paper->VertScrollPosition(), c.expected);
        } else {
            // For the edit only the outcome is fixed and not a position: its whole rectangle,
            // mapped into the viewport, has to be visible.
            const QRect edit(page->Edit->mapTo(paper->viewport(), QPoint()), page->Edit->size());
            EXPECT_TRUE(paper->viewport()->rect().contains(edit));
        }
    }
    workspace.ShowRequestTab();
    EXPECT_TRUE(View()->HandlingEvents());
}

// The paints each widget of the paper gets, by widget.
class PaintCounter : public QObject
{
public:
    QHash<QWidget *, int> Paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(watched))
                ++Paints[widget];
        // The event is passed on, so counting does not keep a widget from being painted. Installed
        // on the application, the filter sees the widgets of every window, and the test has to
        // pick out those of the paper.
        return false;
    }
};

TEST_F(RequestView, AKeyTypedIntoAFieldInViewRepaintsNothingBesideTheField)
{
    // The view's hook scrolls the field of each typed key into view; a field in view leaves
    // every other control of the paper unpainted, the pages around it and the field's own
    // labels, however many controls the pages shown hold.
    workspace.NewRegistration(3);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    TkyPaper *paper = Paper();
    auto *page =
        dynamic_cast<fixture::FixturePage *>(paper->StripeReferenceList().Item(1)->Stripe());
    ASSERT_NE(page, nullptr);
    for (const QString &text : {u"a"_s, u"é"_s}) {
        SCOPED_TRACE(text.toStdString());
        page->Edit->setFocus();
        // With the field already in view the hook has no reason to scroll. Processing the events
        // next gets the pending paints done before the counter is installed, so they are not put
        // down to the typing.
        paper->ScrollInView(page->Edit);
        QCoreApplication::processEvents();
        ASSERT_TRUE(page->Edit->hasFocus());
        const int position = paper->VertScrollPosition();
        const QRect field(page->Edit->mapTo(paper->viewport(), QPoint()), page->Edit->size());
        ASSERT_TRUE(paper->viewport()->rect().contains(field));
        const QString before = page->Edit->text();
        int shownAround = 0; // the controls of the paper shown clear of the field
        // A page or frame that contains the field intersects it and is left out here, just as in
        // the check below, since it may rightly be painted with the field.
        for (QWidget *widget : paper->viewport()->findChildren<QWidget *>())
            if (widget->isVisible() &&
                !QRect(widget->mapTo(paper->viewport(), QPoint()), widget->size())
                     .intersects(field))
                ++shownAround;
        // With few controls around the field, an empty list of repaints would prove little.
        ASSERT_GT(shownAround, 10);

        PaintCounter counter;
        qApp->installEventFilter(&counter);
        for (int i = 0; i < 3; ++i)
            QTest::sendKeyEvent(QTest::Click, page->Edit, Qt::Key_unknown, text, Qt::NoModifier);
        // Repaints asked for with update() are only posted, so the events have to run while the
        // filter is still installed or the counts would miss them.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);

        EXPECT_EQ(page->Edit->text(), before + text + text + text);
        EXPECT_EQ(paper->VertScrollPosition(), position);
        EXPECT_GT(counter.Paints.value(page->Edit), 0); // the field shows what was typed
        QStringList repainted;
        for (auto it = counter.Paints.cbegin(); it != counter.Paints.cend(); ++it) {
            QWidget *widget = it.key();
            if (!paper->viewport()->isAncestorOf(widget))
                continue;
            const QRect at(widget->mapTo(paper->viewport(), QPoint()), widget->size());
            if (!at.intersects(field))
                repainted << QString::fromLatin1(widget->metaObject()->className());
        }
        EXPECT_TRUE(repainted.isEmpty())
            << repainted.size() << " of " << shownAround
            << " controls clear of the field: " << repainted.join(u", "_s).left(300).toStdString();
    }
}

TEST_F(RequestView, ImportingARegistryExtract)
{
    FakeConversion conversion;
    // What the fake conversion works from is a real change request, so the view has a complete
    // request to load once the picker is accepted.
    conversion.Source = SavedRequest(u"forras.xml"_s, false, 3);
    workspace.Conversion = &conversion;
    const QString extract = dir.filePath(u"kivonat.xml"_s);
    {
        QFile file(extract);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék/>");
    }
    struct Case
    {
        const char *name;
        QString file;
        bool converts;
        int pick;
        bool imported;
        QStringList texts;
    };
    // The cases stop at different points: at the picker, at the converter, or before either
    // because the file is no extract. For the last one the change request itself serves as input,
    // a readable file of the wrong kind.
    const Case cases[] = {
        {"OK", extract, true, QDialog::Accepted, true, {}},
        {"Cancel", extract, true, QDialog::Rejected, false, {}},
        {"the converter fails",
         extract,
         false,
         QDialog::Accepted,
         false,
         {textOf(ShowImportFailed)}},
        {"not an extract",
         conversion.Source,
         true,
         QDialog::Accepted,
         false,
         {textOf(ShowFileNotImportable)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        conversion.Converts = c.converts;
        conversion.PickResult = c.pick;
        messages.shown.clear();
        EXPECT_EQ(workspace.Import(c.file), c.imported);
        EXPECT_EQ(messages.texts(), c.texts);
        if (c.imported) {
            ASSERT_TRUE(workspace.View);
            EXPECT_EQ(View()->DocumentMode(), request::dmChange);
            // An import has no file of its own: the name stays empty and the title is that of a
            // new change request, so the extract cannot be overwritten by a plain save.
            EXPECT_TRUE(View()->Filename().isEmpty());
            EXPECT_EQ(View()->Title(), u"Új változásbejegyzési kérelem"_s);
            EXPECT_TRUE(View()->kyDocument()->IsDocumentModified());
            ASSERT_FALSE(View()->Request().History().isEmpty());
            EXPECT_TRUE(View()->Request().History().last().contains(
                u" Dokumentum létrehozva Online-ból: "_s));
            EXPECT_EQ(List()->Count(), 10);
            EXPECT_TRUE(View()->HandlingEvents()); // hooked again after the picker
            EXPECT_TRUE(Paper()->UpdateEnabled());
            // The imported request is modified from the start, so Close asks whether to save it.
            // No lets it go, and the next case starts without a view.
            messages.queueAnswer(idNo);
            EXPECT_TRUE(workspace.Close());
        } else {
            EXPECT_FALSE(workspace.View);
        }
    }
    // The picker was offered the converted change request in the two cases that convert an
    // extract.
    EXPECT_EQ(conversion.PickedRequests, QStringList(2, u"VáltozásbejegyzésiKérelem"_s));
}

} // namespace request_view_visualfirmdoc_test
} // namespace
