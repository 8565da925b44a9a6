/*
 * Drives the person and firm client dialogs with simulated keys and clicks, then checks the
 * messages shown, the client base in memory and the file behind it. A dialog's ExecModal hook
 * stands in for the modal loop: ShowModal sets the dialog up and calls the hook, which types,
 * clicks and returns the result. The fixture holds the store folders, a message recorder and one
 * loaded base that its dialogs edit. What reached the disk is checked by loading a second
 * ClientBase, or by comparing the file's bytes, so an edit that stays in memory does not pass for
 * a saved one.
 */
#include "shell/ui/clientbasedialogs.h"

#include "../services/storetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"

#include "framework/childorcreate.h"
#include "framework/controls/framedboxes.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "shell/services/clientbase.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/mainwindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace shell_ui_clientbasedialogs_test {

using namespace Qt::StringLiterals;
using shell::TkyClientBaseForm;
using shell::TkyClientBaseNTForm;

namespace {

// OK pressed in a dialog run by its ExecModal hook: the dialog's result, rejected when OK did not
// close it (a refused OK leaves it open).
template<class Dialog>
int pressOK(Dialog &dialog)
{
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    // The hook has to hand back a finished result, as a modal loop would. Rejecting here also
    // closes a dialog that its own OK left open.
    if (dialog.result() != QDialog::Accepted)
        dialog.reject();
    return dialog.result();
}

// Takes the expected wording from the message routine itself by running it under a recorder that
// lives just for this call. Tests that compare with it follow a change of wording without being
// edited.
QString textOf(void (*routine)())
{
    RecordingMessages messages;
    routine();
    return messages.last().text;
}

// Filled by position in the tests, so the order of the fields matters: name, mother's name,
// domestic place, foreign place. An empty place means that its field is not touched at all.
struct Person
{
    QString name, mother, place, foreignPlace;
};

class ClientBaseDialogs : public ::testing::Test
{
protected:
    // Loading waits until SetUp, when every member has been constructed, the folders among them.
    void SetUp() override { base.Load(); }

    QByteArray FileBytes() const
    {
        QFile file(folders.clientBaseFile());
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns one. If opening fails, the failure is recorded and the
        // result is an empty array.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void Type(QWidget *edit, const QString &text)
    {
        // Only a QLineEdit is emptied first, which matters when the field already shows a stored
        // client. Any other widget goes to typeText as it stands.
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->clear();
        typeText(edit, text);
    }
    // Name and mother's name are typed even when empty, which clears what the fields held; an
    // empty place is skipped and leaves its field alone. The domestic place goes into kyAddress1,
    // the foreign one into kyAddress2.
    static void FillPerson(TkyClientBaseForm &dialog, const Person &p)
    {
        request::TkyTermSzemelyXSzuletesiIdoAdo *block = dialog.kyTermSzemelyXSzuletesiIdoAdo1;
        Type(block->kyEdit1, p.name);
        Type(block->kyEdit2, p.mother);
        if (!p.place.isEmpty())
            Type(block->kyAddress1->kyEditWithList2, p.place);
        if (!p.foreignPlace.isEmpty())
            Type(block->kyAddress2->kyEditWithList2, p.foreignPlace);
    }
    // Adds a person through the dialog; returns the messages it showed.
    QStringList AddPerson(const Person &p)
    {
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        // The hook captures the local dialog and p by reference. That holds because ShowModal
        // calls it before AddPerson returns.
        dialog.ExecModal = [&](QDialog *) {
            FillPerson(dialog, p);
            return pressOK(dialog);
        };
        // Cleared right before showing, so the returned list belongs to this dialog alone. Callers
        // use an empty list as the sign that the person was added without complaint.
        messages.shown.clear();
        dialog.ShowModal();
        return messages.texts();
    }
    // Counts in the base in memory, not in the file. Only direct children of the root that are
    // elements with this local name count, so text between the entries is passed over.
    int Count(const QString &kind) const
    {
        int count = 0;
        for (xml::Node e = base.ClientBaseDocumentElement().firstChild(); e; e = e.nextSibling())
            if (e.isElement() && e.localName() == kind)
                ++count;
        return count;
    }

    // Members are constructed in the order of declaration and destroyed in reverse, so the folders
    // are there before the base and outlast it.
    StoreFolders folders;
    RecordingMessages messages;
    shell::ClientBase base;
};

} // namespace

TEST_F(ClientBaseDialogs, AddingAPersonNeedsNameMotherAndAPlace)
{
    struct Case
    {
        const char *name;
        Person person;
        QStringList texts;
        int persons;
    };
    // The cases share one base and build on each other, so their order matters: the third repeats
    // the second and must leave the count at 1, and the fourth raises it to 2.
    const Case cases[] = {
        {"only the name", {u"Kiss Anna"_s, {}, {}, {}}, {textOf(ShowPersonDataRequired)}, 0},
        {"mother and a foreign place", {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s}, {}, 1},
        {"the same again",
         {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s},
         {textOf(ShowPersonAlreadyInClientBase)},
         1},
        {"another with a domestic place",
         {u"Kovács Péter"_s, u"Tóth Ilona"_s, u"Szeged"_s, {}},
         {},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPerson(c.person), c.texts);
        EXPECT_EQ(Count(u"Személymutató"_s), c.persons);
        // What the file holds is what the memory holds: a refused entry is gone from both.
        shell::ClientBase reread;
        // A separate base loaded from the file shows what was written, whatever the fixture's base
        // holds in memory.
        reread.Load();
        int persons = 0;
        for (xml::Node e = reread.ClientBaseDocumentElement().firstChild(); e; e = e.nextSibling())
            persons += e.isElement() && e.localName() == u"Személymutató"_s;
        EXPECT_EQ(persons, c.persons);
        // The next case starts from what the file holds, not from leftovers of this dialog in
        // memory.
        base.Reload();
    }
}

namespace {

// An address block shows whole in its dialog: as tall as its rows, inside the dialog and clear
// of the other fields, and a click into its settlement types there.
void expectShownWhole(QDialog &dialog, request::TkyAddress *block)
{
    SCOPED_TRACE(block->Caption().toStdString());
    ASSERT_TRUE(block->isVisible());
    for (QWidget *child : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) {
            // A child's geometry is given in its parent's coordinates, so it compares directly
            // with the block's own rect. That is why only direct children are looked up.
            EXPECT_TRUE(block->rect().contains(child->geometry()))
                << child->objectName().toStdString() << " cut: block " << block->height()
                << " high, child bottom " << child->geometry().bottom();
        }
    // Block and fields may have different parents, so both are mapped into the dialog's
    // coordinates before they are compared.
    const QRect place(block->mapTo(&dialog, QPoint()), block->size());
    EXPECT_TRUE(dialog.rect().contains(place));
    QList<QWidget *> fields;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        fields.append(edit);
    for (QCheckBox *check : dialog.findChildren<QCheckBox *>())
        fields.append(check);
    for (QWidget *field : std::as_const(fields)) {
        // The block's own edits lie inside its rectangle by design and would be reported as
        // overlaps, so they are left out, as are fields not visible now.
        if (!field->isVisible() || block->isAncestorOf(field))
            continue;
        const QRect other(field->mapTo(&dialog, QPoint()), field->size());
        EXPECT_FALSE(place.intersects(other)) << field->objectName().toStdString();
    }
    QWidget *settlement = block->kyEditWithList2;
    QTest::mouseClick(settlement, Qt::LeftButton);
    EXPECT_TRUE(settlement->hasFocus());
}

} // namespace

TEST_F(ClientBaseDialogs, TheAddressBlocksShowWholeInEveryMode)
{
    // Stored for the third part, which needs one person to choose from the list; the first two
    // parts open empty dialogs.
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    {
        SCOPED_TRACE("a new person");
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        // These parts show the dialog directly instead of running ShowModal, so no hook is set and
        // each part closes its dialog with reject.
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        expectShownWhole(dialog, dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1);
        expectShownWhole(dialog, dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyAddress2);
        dialog.reject();
    }
    {
        SCOPED_TRACE("a new firm");
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        expectShownWhole(dialog, dialog.kyNemTermSzemelyXAdo1->kyAddress1);
        dialog.reject();
    }
    {
        SCOPED_TRACE("a stored person edited");
        TkyClientBaseForm dialog(base);
        dialog.SetEditModeChoice();
        // Without ShowModal the list has to be filled by hand before a line can be chosen. Tests
        // that go through ShowModal find it filled.
        dialog.FillEditList();
        ASSERT_EQ(dialog.kyEditWithList1->count(), 1);
        dialog.ChooseLine(0);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        request::TkyAddress *address = dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1;
        EXPECT_EQ(address->kyEditWithList2->text(), u"Pécs"_s);
        expectShownWhole(dialog, address);
        dialog.reject();
    }
}

TEST_F(ClientBaseDialogs, EditUnlocksThenRefusesADuplicateAndCancelLeavesTheFile)
{
    // Two persons are needed: the second is chosen and then typed over with the data of the first,
    // which makes the duplicate.
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    ASSERT_TRUE(AddPerson({u"Kovács Péter"_s, u"Tóth Ilona"_s, u"Szeged"_s, {}}).isEmpty());
    // Taken after both additions, so that any later difference comes from the edit alone.
    const QByteArray before = FileBytes();

    TkyClientBaseForm dialog(base);
    dialog.SetEditModeChoice();
    dialog.ExecModal = [&](QDialog *) {
        EXPECT_EQ(dialog.kyEditWithList1->count(), 2);
        // With nothing chosen yet the button has nothing to act on. Choosing a line enables it,
        // the first click unlocks the block and turns its text into OK, and the second click tries
        // to save.
        EXPECT_FALSE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Button1->text(), u"Szerkesztés"_s);
        // Looked up by the start of the line, so the test depends neither on the order of the list
        // nor on what follows the name in a line.
        const int kovács = dialog.kyEditWithList1->findText(u"Kovács Péter"_s, Qt::MatchStartsWith);
        dialog.ChooseLine(kovács);
        EXPECT_EQ(dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyEdit1->text(), u"Kovács Péter"_s);
        // Choosing only displays the person; the block stays locked until the button is pressed.
        EXPECT_FALSE(dialog.Block->isEnabled());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        EXPECT_EQ(dialog.Mode(), shell::bfmEditEdit);
        EXPECT_EQ(dialog.Button1->text(), u"OK"_s);
        EXPECT_TRUE(dialog.Block->isEnabled());
        // Once editing has begun, the choice is locked so that the typed data cannot end up with
        // another client.
        EXPECT_FALSE(dialog.kyEditWithList1->isEnabled());
        // The places are left empty here so that FillPerson skips them; the domestic one is typed
        // on the next line.
        FillPerson(dialog, {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, {}});
        Type(dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1->kyEditWithList2, u"Pécs"_s);
        messages.shown.clear();
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{textOf(ShowPersonAlreadyInClientBase)});
        // A refused OK must leave the dialog unaccepted, so that the following click on Button2 is
        // what ends it.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        return dialog.result();
    };
    EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(FileBytes(), before);
    shell::ClientBase reread;
    reread.Load();
    // The cancel must also undo the edit in memory: the fixture's base has to give the same XML as
    // one freshly read from the file.
    EXPECT_EQ(base.ClientBaseDocumentElement().xml(), reread.ClientBaseDocumentElement().xml());
}

TEST_F(ClientBaseDialogs, AFirmNeedsATaxNumberOrAForeignOneWithItsCountry)
{
    struct Case
    {
        const char *name;
        QString country;
        QString foreignTax;
        QStringList texts;
    };
    // The first case gives a foreign tax number without its country and must be refused; the
    // second adds the country and must pass without a message. The expected text is taken here,
    // before the loop clears the recorder.
    const Case cases[] = {
        {"country missing", {}, u"ATU123"_s, {textOf(ShowFirmDataRequired)}},
        {"country and foreign tax number", u"AT"_s, u"ATU123"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            request::TkyNemTermSzemelyXAdo *block = dialog.kyNemTermSzemelyXAdo1;
            typeText(block->kyMemo2, u"Alpha GmbH"_s);
            typeText(block->kyAddress1->kyEditWithList2, u"Győr"_s);
            typeText(block->kyEditWithList1, c.country);
            typeText(block->kyEdit4, c.foreignTax);
            return pressOK(dialog);
        };
        messages.shown.clear();
        dialog.ShowModal();
        EXPECT_EQ(messages.texts(), c.texts);
    }
    // Two dialogs were confirmed but only one was accepted, so the refused firm must not have
    // stayed in memory.
    EXPECT_EQ(Count(u"Cégmutató"_s), 1);
}

TEST_F(ClientBaseDialogs, DeleteAsksAndOnlyYesRemovesTheEntryFromTheFile)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    for (int answer : {idNo, idYes}) {
        SCOPED_TRACE(answer);
        TkyClientBaseForm dialog(base);
        dialog.SetDeleteMode();
        dialog.ExecModal = [&](QDialog *) {
            dialog.ChooseLine(0);
            messages.shown.clear();
            // The answer must be queued before the click, because the question is asked while the
            // click is being handled.
            messages.queueAnswer(answer);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            // textOf takes a plain function that returns nothing; a lambda without captures
            // converts to one and lets the result of ConfirmDeleteClient be dropped.
            EXPECT_EQ(messages.texts(), QStringList{textOf([] { ConfirmDeleteClient(); })});
            // After No the dialog is still open and has to be closed here; after Yes it has
            // already been accepted.
            if (dialog.result() != QDialog::Accepted)
                dialog.reject();
            return dialog.result();
        };
        // One check covers both rounds: idNo must end in a rejected dialog, idYes in an accepted
        // one.
        EXPECT_EQ(dialog.ShowModal() == QDialog::Accepted, answer == idYes);
    }
    shell::ClientBase reread;
    reread.Load();
    EXPECT_FALSE(reread.ClientBaseDocumentElement().firstChild().isElement());
}

TEST_F(ClientBaseDialogs, ACancelledAddThroughTheMenuLeavesTheFileByteIdentical)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    const QByteArray before = FileBytes();
    // Called before the window is built and again after it is destroyed. The window lives in an
    // inner block so that it is gone by the second call.
    shell::ResetGlobalSettings();
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    int shown = 0;
    // The window creates its dialogs itself, so the hook is handed over through the services and
    // finds out the dialog's type with a cast.
    services.ExecModal = [&shown](QDialog *dialog) {
        ++shown;
        auto *form = qobject_cast<TkyClientBaseForm *>(dialog);
        EXPECT_TRUE(form);
        // An ASSERT cannot be used in a hook that returns a value, so the failed cast is recorded
        // above and the use of the pointer is guarded here.
        if (form) {
            // Only the name is typed, so OK is refused. The cancel therefore has to drop an entry
            // that the dialog has already tried to save.
            typeText(form->kyTermSzemelyXSzuletesiIdoAdo1->kyEdit1, u"Új Ügyfél"_s);
            QTest::mouseClick(form->Button1, Qt::LeftButton); // refused: data missing
            QTest::mouseClick(form->Button2, Qt::LeftButton);
        }
        return dialog->result();
    };
    {
        shell::TForm1 form(services);
        form.Action(u"ActClientsNewTSz"_s)->trigger();
        // trigger() runs the action's slots before it returns, so the dialog has come and gone by
        // this line.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(FileBytes(), before);
        int persons = 0;
        // The window has a base of its own, separate from the fixture's, and it is that one the
        // cancelled dialog worked on.
        for (xml::Node e = form.Clients().ClientBaseDocumentElement().firstChild(); e;
             e = e.nextSibling())
            persons += e.isElement();
        EXPECT_EQ(persons, 1);
    }
    shell::ResetGlobalSettings();
}

// The main window's start reads the client base without building its tree (the start uses no
// client); the first dialog of the base builds it, once, and sees the clients of the file.
TEST_F(ClientBaseDialogs, TheWindowsStartBuildsNoTreeOfTheBaseAndItsFirstDialogOne)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    shell::ResetGlobalSettings();
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    int shown = 0;
    services.ExecModal = [&shown](QDialog *dialog) {
        // Adds 1 only for a person dialog, so any other dialog the window opened would leave the
        // count too low.
        shown += qobject_cast<TkyClientBaseForm *>(dialog) != nullptr;
        dialog->reject();
        return dialog->result();
    };
    {
        // The counter is shared by all bases and the fixture's own base may already have raised
        // it, so the test compares with this starting value instead of with 0.
        const qint64 before = shell::ClientBase::TreesBuiltAtFirstUse();
        shell::TForm1 form(services);
        form.show();
        // Runs the event loop for a moment, so that work the window put off until after its start
        // is counted too.
        QTest::qWait(20);
        EXPECT_EQ(shell::ClientBase::TreesBuiltAtFirstUse(), before);
        // Loaded, yet no tree has been built: the content was read and its parsing is still to
        // come.
        EXPECT_TRUE(form.Clients().IsLoaded());
        form.Action(u"ActClientsNewTSz"_s)->trigger();
        EXPECT_EQ(shown, 1);
        // The dialog's tree, and that of the base read again as the cancel drops its edits.
        EXPECT_EQ(shell::ClientBase::TreesBuiltAtFirstUse(), before + 2);
        // Walking the base uses the tree that is there already; the check after the loop makes
        // sure that it did not cause a third one.
        int held = 0;
        for (xml::Node e = form.Clients().ClientBaseDocumentElement().firstChild(); e;
             e = e.nextSibling())
            held += e.isElement();
        EXPECT_EQ(held, 1);
        EXPECT_EQ(shell::ClientBase::TreesBuiltAtFirstUse(), before + 2);
    }
    // (The argument "-" is told as a file that does not open.)
    for (const QString &text : messages.texts())
        EXPECT_FALSE(text.contains(u"Cb.dat"_s)) << text.toStdString();
    shell::ResetGlobalSettings();
}

// A control character pasted into a field is dropped at once, as the bound controls drop it:
// the entry is saved without it and the dialog goes on.
TEST_F(ClientBaseDialogs, APastedControlCharacterIsDroppedFromTheField)
{
    TkyClientBaseForm dialog(base);
    dialog.SetAddMode();
    dialog.ExecModal = [&](QDialog *) {
        // The name "x" is only a filler; the paste replaces it because the whole text is selected
        // first.
        FillPerson(dialog, {u"x"_s, u"Nagy Éva"_s, {}, u"Wien"_s});
        // Neither U+000B nor U+001F may occur in an XML 1.0 document, so a name stored with them
        // would make the file unreadable for a conforming parser.
        QGuiApplication::clipboard()->setText(u"Kiss\vAnna\u001F"_s);
        TkyEdit *name = dialog.kyTermSzemelyXSzuletesiIdoAdo1->kyEdit1;
        name->selectAll();
        name->setFocus();
        // Goes through the paste shortcut because pasted text reaches the field as a whole, not
        // key by key.
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        // The characters are removed, not replaced by a blank, so the two parts of the name run
        // together.
        EXPECT_EQ(name->text(), u"KissAnna"_s);
        return pressOK(dialog);
    };
    dialog.ShowModal();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    shell::ClientBase reread;
    reread.Load();
    // The angle brackets make this match the whole text of an element, so a remnant before or
    // after the name would fail.
    EXPECT_TRUE(reread.ClientBaseDocumentElement().xml().contains(u">KissAnna<"_s))
        << reread.ClientBaseDocumentElement().xml().toStdString();
}

// With the configuration folder read-only an add says why it cannot be saved, and memory stays
// equal to the file.
TEST_F(ClientBaseDialogs, AReadOnlyConfigurationFolderShowsTheStoresMessage)
{
    const QByteArray before = FileBytes();
    // Declared in the test, so it is destroyed before the fixture's folders are.
    ReadOnlyFolder readOnly(folders.config());
    // Some systems or accounts can write to the folder regardless; there the test has no basis and
    // is skipped rather than failed.
    if (!readOnly.Active())
        GTEST_SKIP() << "the folder cannot be made read-only: " << readOnly.Error().toStdString();
    const QStringList texts = AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s});
    // The text is written out here instead of being taken from a routine, so this test also fixes
    // its wording, with the path in the platform's own separators.
    EXPECT_EQ(texts,
              QStringList{u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni (csak "
                          u"olvasható, betelt vagy elérhetetlen)."_s.arg(
                              QDir::toNativeSeparators(folders.clientBaseFile()))});
    // The person had been typed and confirmed, so this shows that the failed save also took the
    // entry back out of memory.
    EXPECT_EQ(Count(u"Személymutató"_s), 0);
    EXPECT_EQ(FileBytes(), before);
}

namespace {

// The text of the first entry of a kind in the base as the file holds it, at a path below it.
QString storedText(const QString &kind, const QString &path)
{
    shell::ClientBase reread;
    reread.Load();
    xml::Node node = FindChildElement(reread.ClientBaseDocumentElement(), kind);
    for (const QString &step : path.split(u'/'))
        node = node.isNull() ? node : FindChildElement(node, step);
    return node.isNull() ? u"<missing>"_s : node.peekText();
}

// Types a postal code as the user does: into the focused boxes of a shown dialog, so that the
// boxes fill the settlement.
void typePostalCode(QDialog &dialog, request::TkyAddress *address, const QString &code)
{
    // The hook runs in place of the modal loop, so the dialog may not be on screen yet; it has to
    // be shown and active before a box can take the focus. With an empty code this still happens,
    // but nothing is typed.
    EXPECT_NO_FATAL_FAILURE(showActive(dialog));
    address->kyZipNoHandler1->setFocus();
    typeText(address->kyZipNoHandler1, code);
}

// The block ends with its last shown row: the rows it hides leave no empty band.
void expectNoEmptyBand(const QWidget *block)
{
    int bottom = 0;
    // Asks isHidden and not isVisible because the callers check a dialog that has not been shown,
    // where isVisible is false for every child. QRect::bottom() is the last row inside, hence the
    // 1: a row at 100 with a height of 24 gives 123 + 1 = 124, and the block may then be up to 132
    // high.
    for (const QWidget *w : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            bottom = std::max(bottom, w->geometry().bottom() + 1);
    EXPECT_LE(block->height() - bottom, 8) << "block " << block->height() << ", rows " << bottom;
}

// One expected text and its path below the entry, the steps separated by slashes. The path is
// plain UTF-8 and is converted when it is looked up.
struct Stored
{
    const char *path;
    QString text;
};

void expectStored(const QString &kind, std::initializer_list<Stored> expected)
{
    for (const Stored &e : expected)
        EXPECT_EQ(storedText(kind, QString::fromUtf8(e.path)), e.text) << e.path;
}

} // namespace

// The person dialog is the request editor's person block: typing into each of its fields, the
// postal-code boxes filling the settlement, reaches the stored record; edited again, the block
// shows the stored person, address included, and writes the change back.
TEST_F(ClientBaseDialogs, APersonTypedIntoTheRequestBlockIsStoredWhole)
{
    {
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        request::TkyTermSzemelyXSzuletesiIdoAdo *block = dialog.kyTermSzemelyXSzuletesiIdoAdo1;
        // isVisibleTo answers whether the widget would be visible if the dialog were shown, so the
        // layout can be checked before ShowModal.
        EXPECT_TRUE(block->kyEdit5->isVisibleTo(&dialog));
        EXPECT_FALSE(block->kyCheckBox1->isVisibleTo(&dialog));
        EXPECT_FALSE(block->Button1->isVisibleTo(&dialog));
        EXPECT_FALSE(block->kyAddress1->Button1->isVisibleTo(&dialog));
        EXPECT_FALSE(block->kyAddress2->Button1->isVisibleTo(&dialog));
        expectNoEmptyBand(block);
        dialog.ExecModal = [&](QDialog *) {
            typeText(block->kyEdit1, u"Kiss Anna"_s);
            typeText(block->kyEdit2, u"Nagy Éva"_s);
            // Typed without separators; the stored form checked below is 1980-05-12. The tax
            // number goes the other way: it is typed as 8123-456786 and stored without the hyphen.
            typeText(block->kyDateSimple1, u"19800512"_s);
            typeText(block->kyEdit5, u"Debrecen"_s);
            typeText(block->kyEdit3, u"8123-456786"_s);
            typePostalCode(dialog, block->kyAddress1, u"7621"_s);
            typeText(block->kyAddress1->kyEdit3, u"Király"_s);
            typeText(block->kyAddress1->kyEdit4, u"utca"_s);
            typeText(block->kyAddress1->kyEdit5, u"12"_s);
            typeText(block->kyAddress1->kyEdit9, u"3"_s);
            // Nobody typed the settlement: it came from the postal code 7621.
            EXPECT_EQ(block->kyAddress1->kyEditWithList2->text(), u"Pécs"_s);
            saveShot(&dialog, u"clientbase_person"_s);
            return pressOK(dialog);
        };
        EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
    const QString person = u"Személymutató"_s;
    // The last line expects an empty text, not "<missing>": a foreign address that was not filled
    // in still has its element in the file.
    expectStored(person, {{"Név", u"Kiss Anna"_s},
                          {"AnyjaNeve", u"Nagy Éva"_s},
                          {"SzületésiIdő", u"1980-05-12"_s},
                          {"SzületésiHely", u"Debrecen"_s},
                          {"AdóazonosítóJel", u"8123456786"_s},
                          {"Lakóhely/TagoltCím/Irsz", u"7621"_s},
                          {"Lakóhely/TagoltCím/Hely", u"Pécs"_s},
                          {"Lakóhely/TagoltCím/Terület", u"Király"_s},
                          {"Lakóhely/TagoltCím/Jelleg", u"utca"_s},
                          {"Lakóhely/TagoltCím/Hsz", u"12"_s},
                          {"Lakóhely/TagoltCím/Ajtó", u"3"_s},
                          {"KülföldiLakóhely/TagoltCím/Hely", u""_s}});

    // The second half starts from the stored file, so the values shown in the dialog have made the
    // whole way through saving and loading.
    base.Reload();
    TkyClientBaseForm dialog(base);
    dialog.SetEditModeChoice();
    request::TkyTermSzemelyXSzuletesiIdoAdo *block = dialog.kyTermSzemelyXSzuletesiIdoAdo1;
    dialog.ExecModal = [&](QDialog *) {
        dialog.ChooseLine(0);
        EXPECT_EQ(block->kyEdit1->text(), u"Kiss Anna"_s);
        // The date and the postal code sit in boxes, so they are compared by their XML value and
        // not by a text property.
        EXPECT_EQ(block->kyDateSimple1->GetXMLValue(), u"1980-05-12"_s);
        EXPECT_EQ(block->kyEdit5->text(), u"Debrecen"_s);
        EXPECT_EQ(block->kyAddress1->kyZipNoHandler1->GetXMLValue(), u"7621"_s);
        EXPECT_EQ(block->kyAddress1->kyEditWithList2->text(), u"Pécs"_s);
        EXPECT_EQ(block->kyAddress1->kyEdit3->text(), u"Király"_s);
        EXPECT_EQ(block->kyAddress1->kyEdit9->text(), u"3"_s);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        EXPECT_NO_FATAL_FAILURE(showActive(dialog));
        saveShot(&dialog, u"clientbase_person_edit"_s);
        // Type empties the edit first, so the new street replaces Király instead of being added to
        // it.
        Type(block->kyAddress1->kyEdit3, u"Rákóczi"_s);
        // Typed in lower case; the check below expects the country code stored as AT.
        typeText(block->kyAddress2->kyEditWithList1, u"at"_s);
        typeText(block->kyAddress2->kyEditWithList2, u"Wien"_s);
        return pressOK(dialog);
    };
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    // Checks the changed fields together with untouched ones, because the save must not lose what
    // the user left alone.
    expectStored(person, {{"Lakóhely/TagoltCím/Terület", u"Rákóczi"_s},
                          {"Lakóhely/TagoltCím/Hely", u"Pécs"_s},
                          {"KülföldiLakóhely/TagoltCím/Ország", u"AT"_s},
                          {"KülföldiLakóhely/TagoltCím/Hely", u"Wien"_s},
                          {"SzületésiHely", u"Debrecen"_s}});
    // The edit must replace the entry; had it been stored as a new one, the count would be 2.
    EXPECT_EQ(Count(person), 1);
}

// The data-required message shows only when the name, the mother's name or every place is
// really missing: a settlement the postal-code boxes filled counts.
TEST_F(ClientBaseDialogs, TheRequiredDataMessageShowsOnlyWhenSomethingIsMissing)
{
    struct Case
    {
        const char *name;
        QString personName, mother, postalCode;
        bool refused;
    };
    // Each case lacks at most one thing and has a name of its own, so a refusal cannot come from a
    // duplicate. In the last one three blanks are typed, which must count as no name.
    const Case cases[] = {
        {"a postal code fills the place", u"Kiss Anna"_s, u"Nagy Éva"_s, u"7621"_s, false},
        {"no place", u"Kovács Péter"_s, u"Tóth Ilona"_s, {}, true},
        {"no mother", u"Szabó Béla"_s, {}, u"7621"_s, true},
        {"blanks for a name", u"   "_s, u"Tóth Ilona"_s, u"7621"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            request::TkyTermSzemelyXSzuletesiIdoAdo *block = dialog.kyTermSzemelyXSzuletesiIdoAdo1;
            typeText(block->kyEdit1, c.personName);
            typeText(block->kyEdit2, c.mother);
            typePostalCode(dialog, block->kyAddress1, c.postalCode);
            return pressOK(dialog);
        };
        messages.shown.clear();
        EXPECT_EQ(dialog.ShowModal() == QDialog::Accepted, !c.refused);
        EXPECT_EQ(messages.texts(),
                  c.refused ? QStringList{u"A személy nevének, anyja nevének és címének kitöltése "
                                          u"kötelező."_s}
                            : QStringList{});
    }
    // Only the first of the four cases is accepted, so the refused ones must have left nothing in
    // the base.
    EXPECT_EQ(Count(u"Személymutató"_s), 1);
}

// The firm dialog is the request editor's firm block with tax numbers and a Hungarian seat;
// what is typed into it is stored, and an edit shows it again.
TEST_F(ClientBaseDialogs, AFirmTypedIntoTheRequestBlockIsStoredWhole)
{
    {
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        request::TkyNemTermSzemelyXAdo *block = dialog.kyNemTermSzemelyXAdo1;
        EXPECT_TRUE(block->kyAddress1->BoxesShown());
        EXPECT_FALSE(block->kyAddress1->CountryShown());
        EXPECT_FALSE(block->kyAddress1->Button1->isVisibleTo(&dialog));
        EXPECT_FALSE(block->kyCheckBox1->isVisibleTo(&dialog));
        expectNoEmptyBand(block);
        dialog.ExecModal = [&](QDialog *) {
            // Several values change on their way to the file: hu0109123456 is stored as
            // HU0109123456, 12345678-2-08 as 12345678208, and the postal code 9021 brings in Győr.
            typeText(block->kyFirmRegNo1, u"0109123456"_s);
            typeText(block->kyMemo2, u"Alfa Kereskedelmi Kft."_s);
            typePostalCode(dialog, block->kyAddress1, u"9021"_s);
            typeText(block->kyAddress1->kyEdit3, u"Baross"_s);
            typeText(block->kyAddress1->kyEdit4, u"út"_s);
            typeText(block->kyAddress1->kyEdit5, u"1"_s);
            typeText(block->kyEdit5, u"hu0109123456"_s);
            typeText(block->kyEdit3, u"12345678-2-08"_s);
            saveShot(&dialog, u"clientbase_firm"_s);
            return pressOK(dialog);
        };
        EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
    const QString firm = u"Cégmutató"_s;
    expectStored(firm, {{"CégAzonosító/Cégjegyzékszám", u"0109123456"_s},
                        {"CégAzonosító/Név", u"Alfa Kereskedelmi Kft."_s},
                        {"CégAzonosító/EUID", u"HU0109123456"_s},
                        {"CégAzonosító/TagoltCím/Irsz", u"9021"_s},
                        {"CégAzonosító/TagoltCím/Hely", u"Győr"_s},
                        {"CégAzonosító/TagoltCím/Terület", u"Baross"_s},
                        {"CégAzonosító/Adószám", u"12345678208"_s}});

    base.Reload();
    TkyClientBaseNTForm dialog(base);
    dialog.SetEditModeChoice();
    // Only looks at the chosen firm: the block is never unlocked and the dialog is rejected, so
    // nothing is written.
    dialog.ExecModal = [&](QDialog *) {
        dialog.ChooseLine(0);
        request::TkyNemTermSzemelyXAdo *block = dialog.kyNemTermSzemelyXAdo1;
        EXPECT_EQ(block->kyFirmRegNo1->GetXMLValue(), u"0109123456"_s);
        EXPECT_EQ(block->kyMemo2->toPlainText(), u"Alfa Kereskedelmi Kft."_s);
        EXPECT_EQ(block->kyAddress1->kyEditWithList2->text(), u"Győr"_s);
        EXPECT_EQ(block->kyAddress1->kyEdit3->text(), u"Baross"_s);
        EXPECT_EQ(block->kyEdit3->text(), u"12345678208"_s);
        dialog.reject();
        return dialog.result();
    };
    dialog.ShowModal();
}

namespace {

// The texts of the first entry of a kind, by path below it (siblings of one name numbered).
QMap<QString, QString> entryTexts(const xml::Node &root, const QString &kind)
{
    QMap<QString, QString> texts;
    // Held in a std::function because the lambda calls itself, which a lambda stored in auto
    // cannot do by name.
    std::function<void(const xml::Node &, const QString &)> walk = [&](const xml::Node &element,
                                                                       const QString &path) {
        bool leaf = true;
        QHash<QString, int> seen;
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement()) {
                leaf = false;
                // The postfix increment gives the number before raising it, and a name not seen
                // yet starts at 0 in the hash.
                walk(child, path + u"/"_s + child.localName() + u"["_s +
                                QString::number(seen[child.localName()]++) + u"]"_s);
            }
        if (leaf)
            texts.insert(path, element.peekText());
    };
    walk(FindChildElement(root, kind), kind);
    return texts;
}

} // namespace

// A stored person and firm each of whose texts is longer than its field takes by typing (a tax
// number of 300 digits, say): edited in one field and saved, the entry keeps every other text as
// it was.
TEST_F(ClientBaseDialogs, StoredTextsLongerThanTheFieldsTakeAreSavedWhole)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    {
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            typeText(dialog.kyNemTermSzemelyXAdo1->kyMemo2, u"Alfa Kft."_s);
            // The tax number and the place are filled in so that the new firm is accepted and has
            // those texts to lengthen.
            typeText(dialog.kyNemTermSzemelyXAdo1->kyEdit3, u"12345678-2-08"_s);
            typePostalCode(dialog, dialog.kyNemTermSzemelyXAdo1->kyAddress1, u"9021"_s);
            return pressOK(dialog);
        };
        ASSERT_EQ(dialog.ShowModal(), QDialog::Accepted)
            << messages.texts().join(u'|').toStdString();
    }
    // Every text the entries hold becomes a long one of digits, each its own: the postal code,
    // the birth date and the registration number among them, shown in boxes.
    const QString kinds[] = {u"Személymutató"_s, u"Cégmutató"_s};
    QMap<QString, QString> stored[2];
    for (int k = 0; k < 2; ++k) {
        xml::Node entry = FindChildElement(base.ClientBaseDocumentElement(), kinds[k]);
        int index = 0;
        // Works on the base in memory and does not save it. The long texts first reach the file
        // when the OK of an edit dialog writes the base, which is part of what is tested. Each
        // leaf gets a four-digit number and then 300 digits, 304 in all: the first one begins with
        // 0001.
        std::function<void(xml::Node)> fill = [&](xml::Node element) {
            bool leaf = true;
            for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
                if (child.isElement()) {
                    leaf = false;
                    fill(child);
                }
            // The "has none" marks are ticks, not texts.
            if (leaf && !element.localName().startsWith(u"Nincs"_s))
                element.setText(QString::number(++index).rightJustified(4, u'0') +
                                QString(u"1234567890"_s).repeated(30));
        };
        fill(entry);
        // Taken after the filling and before any dialog opens, so it is the state the edits must
        // preserve.
        stored[k] = entryTexts(base.ClientBaseDocumentElement(), kinds[k]);
        // Guards the comparison at the end, which would prove little if the walk had found only a
        // few texts.
        ASSERT_GT(stored[k].size(), 10);
    }

    // Edited: the entry chosen and unlocked, its tax number shown whole, the last digit of one
    // field typed over.
    const auto edit = [this](auto &dialog, TkyEdit *tax, TkyEdit *typedOver) {
        dialog.SetEditModeChoice();
        dialog.ExecModal = [&](QDialog *) {
            dialog.ChooseLine(0);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
            EXPECT_EQ(tax->text().size(), 304);
            // Moves the cursor to the end without selecting, so that Backspace removes one digit
            // and not the whole text.
            typedOver->end(false);
            QTest::keyClick(typedOver, Qt::Key_Backspace);
            // The filled texts end in 0, so a 7 is a real change. It also shows that a text far
            // over the limit can still be edited at its end.
            QTest::keyClick(typedOver, Qt::Key_7);
            return pressOK(dialog);
        };
        EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted)
            << messages.texts().join(u'|').toStdString();
    };
    {
        TkyClientBaseForm dialog(base);
        request::TkyTermSzemelyXSzuletesiIdoAdo *block = dialog.kyTermSzemelyXSzuletesiIdoAdo1;
        edit(dialog, block->kyEdit3, block->kyEdit2); // the mother's name
    }
    {
        TkyClientBaseNTForm dialog(base);
        request::TkyNemTermSzemelyXAdo *block = dialog.kyNemTermSzemelyXAdo1;
        edit(dialog, block->kyEdit3, block->kyAddress1->kyEdit3); // the street
    }
    shell::ClientBase reread;
    reread.Load();
    const QString edited[] = {u"Személymutató/AnyjaNeve[0]"_s,
                              u"Cégmutató/CégAzonosító[0]/TagoltCím[0]/Terület[0]"_s};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(kinds[k].toStdString());
        QMap<QString, QString> expected = stored[k];
        // The subscript of a QMap inserts an empty text for an unknown key, so a wrong path is
        // caught here first.
        ASSERT_TRUE(expected.contains(edited[k]));
        // Repeats the typing on the expected text: the last digit is cut off and a 7 put in its
        // place.
        expected[edited[k]] = expected[edited[k]].chopped(1) + u"7"_s;
        const QMap<QString, QString> saved =
            entryTexts(reread.ClientBaseDocumentElement(), kinds[k]);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(saved.value(it.key()), it.value()) << it.key().toStdString();
    }
}

namespace {

// A stored text is shown whole: in its edit, or, where boxes cannot hold it, in the tooltip of
// the marked boxes.
void expectShownWholeAndMarked(QWidget *field, const QString &stored)
{
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    // Boxes and edits show an overlong text differently. Boxes have a fixed number of places, so
    // the full text is looked for between quotation marks in the tooltip, while GetXMLValue must
    // still return it unshortened. An edit has to hold the text itself, and its tooltip only has
    // to say something.
    if (auto *boxes = dynamic_cast<TFramedBoxes *>(field)) {
        EXPECT_TRUE(boxes->XMLError());
        EXPECT_TRUE(boxes->toolTip().contains(u"„"_s + stored + u"”"_s))
            << boxes->toolTip().toStdString();
        EXPECT_EQ(boxes->GetXMLValue(), stored);
        return;
    }
    auto *edit = dynamic_cast<TkyEdit *>(field);
    ASSERT_NE(edit, nullptr) << field->metaObject()->className();
    EXPECT_EQ(edit->text(), stored);
    EXPECT_TRUE(edit->XMLError());
    EXPECT_FALSE(edit->toolTip().isEmpty());
}

// The field is given as a function of the dialog because the dialog is created later, inside the
// check that uses it.
struct LongField
{
    const char *path; // below the entry
    QString stored;   // longer than the field takes
    std::function<QWidget *(QDialog &)> field;
};

// Puts the long texts into the stored entry, opens it in a dialog, checks each field, presses OK
// without an edit and reads the file again. An entry of the kind must exist already. Dialog is a
// template parameter because the person and firm dialogs are separate types.
template<class Dialog>
void expectLongFieldsShownAndKept(shell::ClientBase &base, RecordingMessages &messages,
                                  const QString &kind, const std::vector<LongField> &fields)
{
    const xml::Node entry = FindChildElement(base.ClientBaseDocumentElement(), kind);
    ASSERT_FALSE(entry.isNull());
    for (const LongField &f : fields) {
        xml::Node node = entry;
        for (const QString &step : QString::fromUtf8(f.path).split(u'/'))
            node = ChildOrCreate(node, step);
        node.setText(f.stored);
    }
    // Saved before the dialog opens, so file and memory both hold the long texts from the start.
    base.Save();
    Dialog dialog(base);
    dialog.SetEditModeChoice();
    dialog.ExecModal = [&](QDialog *) {
        dialog.ChooseLine(0);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        EXPECT_NO_FATAL_FAILURE(showActive(dialog));
        for (const LongField &f : fields) {
            // Names the field in every failure below it. A fatal failure in the check ends only
            // that check, so the remaining fields are still looked at.
            SCOPED_TRACE(f.path);
            expectShownWholeAndMarked(f.field(dialog), f.stored);
        }
        saveShot(&dialog, u"clientbase-long-"_s + kind);
        return pressOK(dialog);
    };
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted) << messages.texts().join(u'|').toStdString();
    shell::ClientBase reread;
    reread.Load();
    const xml::Node saved = FindChildElement(reread.ClientBaseDocumentElement(), kind);
    for (const LongField &f : fields)
        EXPECT_EQ(ChildAtPath(saved, QString::fromUtf8(f.path)).peekText(), f.stored) << f.path;
}

} // namespace

// Every field of the dialogs that takes a text of a limited length, given a stored text longer
// than that (a postal code of six digits in four boxes among them), shows it whole and marked as
// wrong; OK without an edit keeps every one of them whole.
TEST_F(ClientBaseDialogs, AStoredTextLongerThanItsFieldIsShownWholeAndMarked)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    // 14 characters taken 30 times, less the blank trimmed off the end: 419 characters.
    const QString longText = u"Hosszú szöveg "_s.repeated(30).trimmed();
    // The cast is valid because the helper is instantiated with TkyClientBaseForm and passes its
    // own dialog to these functions.
    const auto person = [](QDialog &dialog) {
        return static_cast<TkyClientBaseForm &>(dialog).kyTermSzemelyXSzuletesiIdoAdo1;
    };
    // Several of the texts are a valid value with something added: the day of the date has three
    // digits, and the tax number has 11 digits where the one typed in an earlier test has 10.
    expectLongFieldsShownAndKept<TkyClientBaseForm>(
        base, messages, u"Személymutató"_s,
        {
            {"Lakóhely/TagoltCím/Irsz", u"105112"_s,
             [&](QDialog &d) { return person(d)->kyAddress1->kyZipNoHandler1; }},
            {"SzületésiIdő", u"1980-05-123"_s,
             [&](QDialog &d) { return person(d)->kyDateSimple1; }},
            {"Lakóhely/TagoltCím/Terület", longText,
             [&](QDialog &d) { return person(d)->kyAddress1->kyEdit3; }},
            {"Lakóhely/TagoltCím/Ajtó", u"12345678901234567"_s,
             [&](QDialog &d) { return person(d)->kyAddress1->kyEdit9; }},
            {"KülföldiLakóhely/TagoltCím/Irsz", u"123456789012345678901"_s,
             [&](QDialog &d) { return person(d)->kyAddress2->kyEdit1; }},
            {"AdóazonosítóJel", u"81234567861"_s, [&](QDialog &d) { return person(d)->kyEdit3; }},
        });

    {
        // The base holds no firm yet, and the helper needs an existing entry to put the long texts
        // into.
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            typeText(dialog.kyNemTermSzemelyXAdo1->kyMemo2, u"Alfa Kft."_s);
            typeText(dialog.kyNemTermSzemelyXAdo1->kyEdit3, u"12345678-2-08"_s);
            typePostalCode(dialog, dialog.kyNemTermSzemelyXAdo1->kyAddress1, u"9021"_s);
            return pressOK(dialog);
        };
        ASSERT_EQ(dialog.ShowModal(), QDialog::Accepted)
            << messages.texts().join(u'|').toStdString();
    }
    const auto firm = [](QDialog &dialog) {
        return static_cast<TkyClientBaseNTForm &>(dialog).kyNemTermSzemelyXAdo1;
    };
    // Here the registration number has 12 digits instead of the 10 typed in an earlier test, and
    // the tax number 12 instead of 11.
    expectLongFieldsShownAndKept<TkyClientBaseNTForm>(
        base, messages, u"Cégmutató"_s,
        {
            {"CégAzonosító/TagoltCím/Irsz", u"902100"_s,
             [&](QDialog &d) { return firm(d)->kyAddress1->kyZipNoHandler1; }},
            {"CégAzonosító/Cégjegyzékszám", u"010912345678"_s,
             [&](QDialog &d) { return firm(d)->kyFirmRegNo1; }},
            {"CégAzonosító/TagoltCím/Hsz", longText,
             [&](QDialog &d) { return firm(d)->kyAddress1->kyEdit5; }},
            {"CégAzonosító/Adószám", u"123456782081"_s,
             [&](QDialog &d) { return firm(d)->kyEdit3; }},
        });
}

// A client of a very long name keeps the dialog within a screen 1,280 pixels wide, its buttons on
// it; the entry's line shows what fits and its tooltip the whole name.
TEST_F(ClientBaseDialogs, ALongNameKeepsTheDialogWithinTheScreen)
{
    // 54 characters taken 6 times without the last blank, 323 in all, which is well over the 150
    // asked for below.
    const QString name =
        u"Hosszúnevű Árvíztűrő Tükörfúrógép Kereskedelmi Kálmán "_s.repeated(6).trimmed();
    ASSERT_TRUE(AddPerson({name, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty())
        << messages.texts().join(u'|').toStdString();
    TkyClientBaseForm dialog(base);
    dialog.SetEditModeChoice();
    dialog.ExecModal = [&](QDialog *) {
        dialog.ChooseLine(0);
        // The hook replaces the modal loop, so the dialog is shown here and pending events are
        // processed to let the layout settle before anything is measured.
        dialog.show();
        QCoreApplication::processEvents();
        // The frame's width is measured, so the window's borders count towards the 1,280 pixels
        // too.
        EXPECT_LE(dialog.frameGeometry().width(), 1280);
        // Takes the right edge of each button in the dialog's coordinates; a dialog that is narrow
        // enough could still have its buttons pushed outside.
        for (QPushButton *button : {dialog.Button1, dialog.Button2})
            EXPECT_LE(button->mapTo(&dialog, QPoint(button->width(), 0)).x(), 1280);
        const QString shown = dialog.kyEditWithList1->currentText();
        EXPECT_TRUE(shown.startsWith(u"Hosszúnevű"_s));
        EXPECT_GT(shown.size(), 150); // the name as stored, however much the line shows
        EXPECT_EQ(dialog.kyEditWithList1->toolTip(), shown);
        saveShot(&dialog, u"clientbase-long-name"_s);
        dialog.reject();
        return dialog.result();
    };
    dialog.ShowModal();
}

} // namespace shell_ui_clientbasedialogs_test
} // namespace
