/*
 * Drives the lawyer dialog through its add, apply, edit and delete modes with simulated typing and
 * clicks, and checks what reaches the settings, requests and contract templates. ShowModalInMode
 * prepares the dialog and then runs the test's ExecModal in place of a modal loop, so the steps
 * and checks on the open dialog live inside that lambda and its return value becomes the dialog's
 * result. The dialog works on the process-wide settings, which the fixture resets around each
 * test, while Saved reads the stored file afresh. Message answers have to be queued before the
 * click that raises the question, because the click returns only after the answer was taken.
 */
#include "shell/ui/frmlawyerhandling.h"

#include "../services/storetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/ui/visualszmdoc.h"
#include "framework/clock.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/requestdocument.h"
#include "request/model/tagoltcim.h"
#include "requestviews.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/visualdocument.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace shell_ui_frmlawyerhandling_test {

using namespace Qt::StringLiterals;
using shell::TFrmLawyerHandling;

namespace {

// The texts typed into the dialog, one per field that Fill serves. The members are filled by
// position, so their order must match the initializer of anna, and a test copies anna and changes
// the one member it is about.
struct LawyerData
{
    QString name, email, phone, employer, kasz, zip, city, street, house;
};

// Gives each test an empty store, recorded messages and one complete lawyer. The helpers are
// static where they need only the dialog or the shared settings, which lets the lambdas use them
// without capturing the fixture.
class LawyerDialog : public ::testing::Test
{
protected:
    // The reset comes first so that Load starts from a new settings object and nothing a former
    // test left in memory is seen. GoogleTest constructs the members before SetUp, so folders
    // already exists when the settings are loaded.
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        settings().Load();
    }
    void TearDown() override { shell::ResetGlobalSettings(); }
    // Fetches the global object anew at each call. A reference or a node taken from it must not be
    // used after ResetGlobalSettings, which is why the tests close their dialogs' scopes before
    // they reset.
    static shell::StoredSettings &settings() { return shell::GlobalSettings(); }

    // Types every text of the data into its field, replacing what stood there. Typing goes through
    // key input rather than setText, so input masks, length limits and completion take part as
    // they do for a user.
    static void Fill(TFrmLawyerHandling &dialog, const LawyerData &data)
    {
        const std::pair<QLineEdit *, QString> fields[] = {
            {dialog.EdtName, data.name},     {dialog.EdtEmail, data.email},
            {dialog.EdtTelefon, data.phone}, {dialog.EdtMunkáltató, data.employer},
            {dialog.EdtKASZ, data.kasz},     {dialog.EdtIrsz, data.zip},
            {dialog.EdtWLVaros, data.city},  {dialog.EdtUtca, data.street},
            {dialog.EdtHsz, data.house},
        };
        for (const auto &[edit, text] : fields) {
            // A locked field takes no input and keeps its text, so its value in the data is passed
            // over.
            if (!edit->isEnabled())
                continue;
            // Removing the selection works for plain and masked fields alike. It also matters when
            // the same dialog is filled twice, as the cases of one test do: otherwise the new text
            // would be appended to the old one.
            edit->selectAll();
            edit->del();
            // The postal code has an input mask whose blanks count as positions. The caret is set
            // to the first one so that the four digits of 1051 fill the mask from its start.
            if (edit == dialog.EdtIrsz)
                edit->setCursorPosition(0);
            typeText(edit, text);
        }
    }
    // Adds a lawyer through the dialog as the user does; returns the dialog's result.
    static int Add(TFrmLawyerHandling &dialog, const LawyerData &data)
    {
        // The lambda may hold data by reference because it runs inside the ShowModalInMode call
        // below. It stays installed afterwards, so a later ShowModalInMode on the same dialog
        // needs its own ExecModal first.
        dialog.ExecModal = [&data](TFrmLawyerHandling *d) {
            Fill(*d, data);
            QTest::mouseClick(d->BtnOK, Qt::LeftButton);
            // OK with refused data leaves the dialog open and its result not Accepted. Rejecting
            // ends it, as Cancel would, so that the caller gets Rejected and can show the dialog
            // again.
            if (d->result() != QDialog::Accepted)
                d->reject();
            return d->result();
        };
        return dialog.ShowModalInMode(TFrmLawyerHandling::fmAdd);
    }
    // Shows the dialog with every field as narrow as the narrowest on the lawyer's screen, 124
    // pixels, so that the settlements run past their fields too.
    static void ShowNarrow(TFrmLawyerHandling &d)
    {
        // The dialog is shown before the widths are fixed, and the events are processed afterwards
        // so that the layout has taken the new widths when a test measures text against them.
        EXPECT_NO_FATAL_FAILURE(showActive(d));
        for (QLineEdit *edit : d.findChildren<QLineEdit *>())
            edit->setFixedWidth(124);
        QApplication::processEvents();
    }
    // The combo's texts in their displayed order, so a comparison checks sorting and numbering
    // together.
    static QStringList Items(const QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Reads the text at a slash-separated path below the lawyers' node. A step that is a number
    // picks the child element at that zero-based position, any other step picks a child by name:
    // "0/IrodaCíme/Város" is the first lawyer, then the office address, then its settlement. A
    // path that leads nowhere gives "<missing>", which differs from the empty text of an element
    // that is there.
    static QString Saved(const QString &path)
    {
        // A second settings object loads the store again, so the result shows what was written out
        // and not what the dialog's own settings hold in memory.
        shell::StoredSettings reread;
        reread.Load();
        xml::Node node = reread.Ügyvédek();
        for (const QString &step : path.split(u'/')) {
            bool isIndex = false;
            const int index = step.toInt(&isIndex);
            if (isIndex) {
                int seen = 0;
                xml::Node found;
                // Only elements are counted; text and other nodes between them do not shift the
                // index. With index 1 and two lawyers, seen is 0 at the first and 1 at the second,
                // which is taken. If there are fewer elements, found stays null.
                for (xml::Node c = node.firstChild(); c; c = c.nextSibling())
                    if (c.isElement() && seen++ == index)
                        found = c;
                node = found;
            } else {
                node = FindChildElement(node, step);
            }
        }
        return node ? node.peekText() : u"<missing>"_s;
    }

    StoreFolders folders;
    RecordingMessages messages;
    // The name and settlement carry blanks on both sides on purpose: the tests expect them stored
    // trimmed. The employer is empty, and an add with it succeeds, so it is not required data.
    const LawyerData anna{u" Kiss Anna "_s, u"anna@iroda.hu"_s, u"+36 1 234 5678"_s, u""_s,
                          u"KASZ-1"_s,      u"1051"_s,          u" Budapest "_s,     u"Fő utca"_s,
                          u"12."_s};
};

} // namespace

TEST_F(LawyerDialog, RequiredDataAndEmailAreCheckedBeforeAnAdd)
{
    // One dialog serves all three cases in turn, which also covers adding after a refused attempt.
    TFrmLawyerHandling dialog(settings());
    struct Case
    {
        const char *name;
        LawyerData data;
        QString error;
        bool added;
    };
    LawyerData noHouse = anna;
    // Two blanks, not an empty text: a field of blanks alone counts as missing.
    noHouse.house = u"  "_s;
    LawyerData badEmail = anna;
    badEmail.email = u"anna@"_s;
    LawyerData noEmail = anna;
    // An empty e-mail is accepted although a malformed one is refused; the address is checked only
    // when there is one.
    noEmail.email.clear();
    const Case cases[] = {
        {"house number missing", noHouse, u"Az adatok mentéséhez töltse ki a hiányzó adatokat!"_s,
         false},
        {"e-mail without domain", badEmail, u"Hibás e-mail címet adott meg!"_s, false},
        {"no e-mail", noEmail, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EXPECT_EQ(Add(dialog, c.data) == QDialog::Accepted, c.added);
        // The whole list of messages is compared, so a second message or one shown with a
        // successful add fails the case too.
        EXPECT_EQ(messages.texts(), c.error.isEmpty() ? QStringList{} : QStringList{c.error});
    }
    // Written trimmed, in the layout of a lawyer, and saved at once.
    EXPECT_EQ(Saved(u"0/Neve"_s), u"Kiss Anna"_s);
    EXPECT_EQ(Saved(u"0/IrodaCíme/Város"_s), u"Budapest"_s);
    EXPECT_EQ(Saved(u"0/Kapcsolat/Email"_s), u""_s);
    EXPECT_EQ(Saved(u"0/KamaraiAzonosítóSzám"_s), u"KASZ-1"_s);
    // Only the third case may leave a lawyer. A second element here would mean that one of the
    // refused attempts had been stored.
    EXPECT_EQ(Saved(u"1/Neve"_s), u"<missing>"_s);
    // The only lawyer became the current one.
    EXPECT_FALSE(dialog.XMLNode().isNull());
    EXPECT_EQ(dialog.Address(), u"1051 Budapest Fő utca 12."_s);
}

TEST_F(LawyerDialog, NamesSakesAreNumberedAndTheOnlyLawyerIsChosenAtStart)
{
    {
        TFrmLawyerHandling dialog(settings());
        // Same name as anna but another chamber number, which makes it a lawyer of its own and
        // later tells which of the two was chosen.
        LawyerData second = anna;
        second.kasz = u"KASZ-2"_s;
        LawyerData béla = anna;
        béla.name = u"Ács Béla"_s;
        ASSERT_EQ(Add(dialog, anna), QDialog::Accepted);
        ASSERT_EQ(Add(dialog, béla), QDialog::Accepted);
        ASSERT_EQ(Add(dialog, second), QDialog::Accepted);
        // The list is sorted by name and not by the order of adding: béla was added second and
        // comes first. The two equal names are numbered in the order they were added.
        EXPECT_EQ(Items(dialog.CbLawyers),
                  (QStringList{u"Ács Béla"_s, u"Kiss Anna (1)"_s, u"Kiss Anna (2)"_s}));
        // Choosing "Kiss Anna (2)" gives the second of that name.
        dialog.ExecModal = [](TFrmLawyerHandling *d) {
            // Setting the index from code is not a user's choice for a QComboBox and does not emit
            // activated, so the handler is called directly. Without it the test would depend on
            // which signal the dialog listens to.
            d->CbLawyers->setCurrentIndex(2);
            d->CbLawyersChange();
            d->OkClicked();
            return d->result();
        };
        ASSERT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmApply), QDialog::Accepted);
        EXPECT_EQ(dialog.KASZ(), u"KASZ-2"_s);
        // Deleting the current lawyer leaves none current.
        dialog.ExecModal = [this](TFrmLawyerHandling *d) {
            // The lawyer to delete is the one chosen in the step before, so no index is set here.
            // The answer is queued first because OkClicked asks for confirmation before it
            // returns.
            messages.queueAnswer(idYes);
            d->OkClicked();
            return d->result();
        };
        ASSERT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmDelete), QDialog::Accepted);
        EXPECT_TRUE(dialog.XMLNode().isNull());
        // With one of the two gone, the remaining name is unique again and loses its number.
        EXPECT_EQ(Items(dialog.CbLawyers), (QStringList{u"Ács Béla"_s, u"Kiss Anna"_s}));
        // Delete answered No keeps the dialog open and the lawyer.
        dialog.ExecModal = [this](TFrmLawyerHandling *d) {
            d->CbLawyers->setCurrentIndex(0);
            d->CbLawyersChange();
            messages.queueAnswer(idNo);
            d->OkClicked();
            // After No the dialog has not ended with acceptance, so the lambda has to reject it
            // for ShowModalInMode to return.
            EXPECT_TRUE(d->result() != QDialog::Accepted);
            d->reject();
            return d->result();
        };
        EXPECT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmDelete), QDialog::Rejected);
        EXPECT_EQ(dialog.CbLawyers->count(), 2);
        // Deleting one of two leaves exactly one, which becomes current.
        dialog.ExecModal = [this](TFrmLawyerHandling *d) {
            // Index 0 is béla, the first by name; anna is the one left and is expected as current
            // without having been chosen.
            d->CbLawyers->setCurrentIndex(0);
            d->CbLawyersChange();
            messages.queueAnswer(idYes);
            d->OkClicked();
            return d->result();
        };
        ASSERT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmDelete), QDialog::Accepted);
        EXPECT_EQ(dialog.LawyerName(), u"Kiss Anna"_s);
        EXPECT_FALSE(dialog.XMLNode().isNull());
    }
    // A program start with one lawyer in the settings selects it without a choice.
    shell::ResetGlobalSettings();
    // The settings were reset after the dialog's scope had ended, so the main window has to find
    // the lawyer in the stored file and can't profit from what the dialog left in memory.
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    shell::TForm1 form(services);
    EXPECT_FALSE(form.LawyerNode().isNull());
    EXPECT_EQ(form.LawyerCombo()->currentText(), u"Kiss Anna"_s);
}

TEST_F(LawyerDialog, EditUnlocksAllButNameAndChamberIdThenSavesTrimmed)
{
    TFrmLawyerHandling dialog(settings());
    ASSERT_EQ(Add(dialog, anna), QDialog::Accepted);
    // The same button has two roles: the first click turns the locked view into an editable one
    // and changes its caption, the second saves and closes. One click alone would leave the dialog
    // open.
    dialog.ExecModal = [](TFrmLawyerHandling *d) {
        EXPECT_EQ(d->BtnOK->text(), u"Szerkesztés"_s);
        EXPECT_FALSE(d->EdtUtca->isEnabled());
        QTest::mouseClick(d->BtnOK, Qt::LeftButton); // unlocks
        EXPECT_EQ(d->BtnOK->text(), u"Mentés"_s);
        EXPECT_FALSE(d->CbLawyers->isEnabled());
        // The name and the chamber number stay locked while editing, and so does the list, so the
        // fields can't change to another lawyer between unlocking and saving.
        EXPECT_FALSE(d->EdtName->isEnabled());
        EXPECT_FALSE(d->EdtKASZ->isEnabled());
        EXPECT_TRUE(d->EdtUtca->isEnabled());
        d->EdtUtca->clear();
        d->EdtWLVaros->clear();
        typeText(d->EdtUtca, u"  Új tér "_s);
        typeText(d->EdtWLVaros, u"Győr"_s);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
        return d->result();
    };
    ASSERT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmEdit), QDialog::Accepted);
    EXPECT_EQ(Saved(u"0/IrodaCíme/Utca"_s), u"Új tér"_s);
    EXPECT_EQ(Saved(u"0/Neve"_s), u"Kiss Anna"_s);
    // The one-line address skips an empty place name without a double blank.
    dialog.EdtWLVaros->clear();
    EXPECT_EQ(dialog.Address(), u"1051 Új tér 12."_s);
}

TEST_F(LawyerDialog, MainWindowWritesTheLawyerIntoRequests)
{
    {
        TFrmLawyerHandling dialog(settings());
        ASSERT_EQ(Add(dialog, anna), QDialog::Accepted);
        LawyerData béla = anna;
        béla.name = u"Ács Béla"_s;
        // The blanks around the number must be gone by the time it is written into the request,
        // where KB-9 is expected.
        béla.kasz = u" KB-9 "_s;
        ASSERT_EQ(Add(dialog, béla), QDialog::Accepted);
    }
    shell::ResetGlobalSettings();
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    services.ViewFactory = WithRequestView();
    shell::TForm1 form(services);
    showActive(form);
    EXPECT_TRUE(form.LawyerNode().isNull()); // two lawyers: none chosen
    int shown = 0;
    // Replaces the main window's own dialog with one that counts its showings and is cancelled at
    // once. The count tells whether a step asked the user for a lawyer or used the one already
    // selected.
    form.LawyerDialog()->ExecModal = [&shown](TFrmLawyerHandling *d) {
        ++shown;
        d->reject();
        return d->result();
    };

    // Opens a new request through the menus, as the user does: File, then New, then registration,
    // then the company form. The entries are found by their exact captions, mnemonic ampersands
    // included, so a changed caption must be changed here too.
    auto newKft = [&form] {
        QMenu *fileNew = nullptr;
        for (QAction *a : form.FileMenu()->actions())
            if (a->text() == u"Ú&j"_s)
                fileNew = a->menu();
        QMenu *registration = nullptr;
        for (QAction *a : fileNew->actions())
            if (a->text() == u"&Cégbejegyzési kérelem"_s)
                registration = a->menu();
        for (QAction *a : registration->actions())
            if (a->text() == u"Korlátolt felelősségű társaság"_s)
                a->trigger();
    };
    newKft();
    ASSERT_TRUE(RequestView(form));
    request::TJogiKépviselőAdatai *lawyer = RequestView(form)->Request().JogiKépviselőAdatai();
    ASSERT_TRUE(lawyer);
    // The request was created with no lawyer selected, so its lawyer block exists but is empty.
    EXPECT_EQ(lawyer->Név->XMLNode().text(), u""_s);
    EXPECT_FALSE(form.Action(u"ActLawyerLoad"_s)->isEnabled());

    // Writing with none selected asks for a choice first; cancelled, nothing is written.
    form.ActLawyerLoadExecute();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(lawyer->Név->XMLNode().text(), u""_s);

    // The toolbar combo chooses without showing the dialog.
    const int béla = form.LawyerCombo()->findText(u"Ács Béla"_s);
    ASSERT_GE(béla, 0);
    form.LawyerCombo()->setCurrentIndex(béla);
    // Called by hand for the same reason as in the dialog: setCurrentIndex alone is not a user's
    // choice.
    form.CbLawyersChange(béla);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(form.LawyerNode().isNull());
    EXPECT_TRUE(form.Action(u"ActLawyerLoad"_s)->isEnabled());
    form.Action(u"ActLawyerLoad"_s)->trigger();
    EXPECT_EQ(lawyer->Név->XMLNode().text(), u"Ács Béla"_s);
    EXPECT_EQ(lawyer->KamaraiAzonosítóSzám->XMLNode().text(), u"KB-9"_s);
    // Loading a lawyer into an open request is a change by the user, so it marks the document
    // modified. The same data put into a newly created request does not, as checked further down.
    EXPECT_TRUE(RequestView(form)->kyDocument()->IsDocumentModified());

    // A new request with a lawyer selected holds the data and is not modified.
    messages.queueAnswer(idNo); // the modified one is dropped
    form.ActFileCloseExecute();
    ASSERT_FALSE(form.Workspace());
    newKft();
    ASSERT_TRUE(RequestView(form));
    // The former pointer belonged to the closed request, so it is fetched again from the new one
    // before it is used.
    lawyer = RequestView(form)->Request().JogiKépviselőAdatai();
    EXPECT_EQ(lawyer->Név->XMLNode().text(), u"Ács Béla"_s);
    EXPECT_EQ(lawyer->TagoltCím->Hely->XMLNode().text(), u"Budapest"_s);
    EXPECT_FALSE(RequestView(form)->kyDocument()->IsDocumentModified());
    EXPECT_EQ(shown, 1);

    // Closing the window frees the settings; the dialog no longer holds their nodes.
    messages.queueAnswer(idNo);
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.LawyerNode().isNull());
}

// An opened contract template takes the chosen lawyer into its empty countersignature: a Kft's as
// five lines in base64, a Bt's in plain fields. The template stays modified, so closing it asks.
TEST_F(LawyerDialog, AnOpenedContractTemplateTakesTheLawyerAsItsCountersigner)
{
    {
        // Two lawyers are stored so that none is preselected and the choice in the combo decides.
        // The second is a copy with another name only, which is why KASZ-1 is expected below for
        // béla.
        TFrmLawyerHandling dialog(settings());
        ASSERT_EQ(Add(dialog, anna), QDialog::Accepted);
        LawyerData béla = anna;
        béla.name = u"Ács Béla"_s;
        ASSERT_EQ(Add(dialog, béla), QDialog::Accepted);
    }
    shell::ResetGlobalSettings();
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 30));
    // The countersignature contains the current date and time. A fixed clock makes the written
    // text equal to the date formatted in this test, whatever minute the test runs in. The lambda
    // holds its own copy of the time.
    SetClock([now] { return now; });
    struct Case
    {
        TkySZMType form;
        QString file;
    };
    // Writes an empty template of the given form to the work folder and returns its path. Its
    // countersignature is still empty, which is the condition for the lawyer to be filled in on
    // opening.
    const auto saved = [this](TkySZMType form, const QString &name) {
        contract::TContractDocument document;
        document.NewEmptyDocument(form);
        const QString file = folders.work() + name;
        EXPECT_TRUE(document.SaveFileAs(file));
        return file;
    };
    const Case cases[] = {{kySZMKft, saved(kySZMKft, u"kft.xml"_s)},
                          {kySZMBt, saved(kySZMBt, u"bt.xml"_s)}};
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    // Supplies the contract view for templates and a null pointer for any other document kind.
    services.ViewFactory = WithRequestView([](TDocumentKind kind, QWidget *parent) {
        std::unique_ptr<IDocumentView> view;
        if (kind == dkSzerződésminta)
            view = std::make_unique<contract::TkyVisualSZMDoc>(parent);
        return view;
    });
    shell::TForm1 form(services);
    showActive(form);
    const int béla = form.LawyerCombo()->findText(u"Ács Béla"_s);
    ASSERT_GE(béla, 0);
    form.LawyerCombo()->setCurrentIndex(béla);
    form.CbLawyersChange(béla);
    ASSERT_FALSE(form.LawyerNode().isNull());

    // Formatted with the system locale's short format, as the expected text needs it; a literal
    // date would hold on some machines only.
    const QString date = QLocale::system().toString(now, QLocale::ShortFormat);
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.form));
        messages.shown.clear();
        form.ActFileOpenAccept(c.file);
        ASSERT_TRUE(form.Workspace());
        auto *view =
            dynamic_cast<contract::TkyVisualSZMDoc *>(form.Workspace()->View(dkSzerződésminta));
        ASSERT_TRUE(view);
        const contract::TZáróRendelkezések *closing =
            view->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések;
        const QString stored = closing->Ellenjegyezte->XMLNode().text();
        if (c.form == kySZMKft) {
            // The stored text is decoded before the comparison, so a failure shows readable lines.
            // They are separated by carriage return and line feed and follow a fixed order: name,
            // seat, place, date, chamber number.
            EXPECT_EQ(Base64DecodeString(stored, false),
                      u"Ellenjegyezte: Ács Béla\r\nSzékhelye: "_s + form.LawyerDialog()->Address() +
                          u"\r\nEllenjegyzés helye: Budapest\r\nEllenjegyzés dátuma: "_s + date +
                          u"\r\nKASZ: KASZ-1"_s);
        } else {
            EXPECT_EQ(stored, u"Ács Béla"_s);
            EXPECT_EQ(closing->KASZ->XMLNode().text(), u"KASZ-1"_s);
        }
        // Filling in the lawyer happened during opening, yet it counts as a change; the single
        // question on closing below rests on this.
        EXPECT_TRUE(view->IsModified());
        messages.shown.clear();
        messages.queueAnswer(idNo);
        form.ActFileCloseExecute();
        EXPECT_EQ(messages.shown.size(), 1); // the save question
        EXPECT_FALSE(form.Workspace());
    }
    // The clock is global to the process and has to run normally again for the tests that follow.
    ResetClock();
    messages.queueAnswer(idNo);
    form.close();
}

// A control character pasted into a field never reaches the list: the field drops it at once,
// as the bound controls do, and the lawyer is added without it.
TEST_F(LawyerDialog, APastedControlCharacterIsDroppedFromTheField)
{
    TFrmLawyerHandling dialog(settings());
    LawyerData pasted = anna;
    // Fill leaves the name empty, so the pasted text is the only source of the name and the add
    // would be refused if nothing arrived.
    pasted.name.clear();
    dialog.ExecModal = [&pasted](TFrmLawyerHandling *d) {
        Fill(*d, pasted);
        // Holds a vertical tab in the middle and U+0001 at the end. Both are removed without a
        // blank in their place, hence KissAnna in one word.
        QGuiApplication::clipboard()->setText(u"Kiss\vAnna\u0001"_s);
        d->EdtName->setFocus();
        QTest::keyClick(d->EdtName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d->EdtName->text(), u"KissAnna"_s);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
        if (d->result() != QDialog::Accepted)
            d->reject();
        return d->result();
    };
    EXPECT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmAdd), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(Saved(u"0/Neve"_s), u"KissAnna"_s);
}

// With the configuration folder read-only, adding, editing and deleting a lawyer each show the
// store's message; the list keeps the change for the session and the program goes on.
TEST_F(LawyerDialog, AReadOnlyConfigurationFolderShowsTheStoresMessage)
{
    TFrmLawyerHandling dialog(settings());
    ASSERT_EQ(Add(dialog, anna), QDialog::Accepted);
    // The folder is locked only after the first lawyer was saved, so there is one to edit and
    // delete later. The guard is a local object and therefore ends before the fixture's folders
    // do.
    ReadOnlyFolder readOnly(folders.config());
    if (!readOnly.Active())
        GTEST_SKIP() << "the folder cannot be made read-only: " << readOnly.Error().toStdString();
    const QStringList storeMessage{
        u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni (csak olvasható, betelt "
        u"vagy elérhetetlen)."_s.arg(QDir::toNativeSeparators(folders.settingsFile()))};

    LawyerData béla = anna;
    béla.name = u"Nagy Béla"_s;
    EXPECT_EQ(Add(dialog, béla), QDialog::Accepted);
    // Exactly one message for the failed save, and the add still counts as accepted: a store that
    // can't be written does not undo the change in the list.
    EXPECT_EQ(messages.texts(), storeMessage);
    EXPECT_EQ(Items(dialog.CbLawyers).size(), 2);

    messages.shown.clear();
    dialog.ExecModal = [](TFrmLawyerHandling *d) {
        d->CbLawyers->setCurrentIndex(0);
        d->CbLawyersChange();
        QTest::mouseClick(d->BtnOK, Qt::LeftButton); // unlocks the fields
        // Any changed field would do; setText suffices because this case is about the save and not
        // about typing.
        d->EdtTelefon->setText(u"+36 1 111 1111"_s);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
        return d->result();
    };
    EXPECT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmEdit), QDialog::Accepted);
    EXPECT_EQ(messages.texts(), storeMessage);

    messages.shown.clear();
    dialog.ExecModal = [this](TFrmLawyerHandling *d) {
        d->CbLawyers->setCurrentIndex(0);
        d->CbLawyersChange();
        messages.queueAnswer(idYes);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
        return d->result();
    };
    EXPECT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmDelete), QDialog::Accepted);
    ASSERT_FALSE(messages.shown.isEmpty());
    // Deleting first asks for confirmation and then fails to save, so the recorded list holds more
    // than the store's message. That is why the last one is compared here and not the whole list
    // as before.
    EXPECT_EQ(messages.last().text, storeMessage.first());
    EXPECT_EQ(Items(dialog.CbLawyers).size(), 1);
}

// The office's postal code fills its settlement as the request pages' address blocks do: the
// only settlement of a code is filled in, the several of another are offered in its list.
TEST_F(LawyerDialog, ATypedPostalCodeFillsTheSettlement)
{
    struct Case
    {
        const char *code;
        QString city;
        QStringList offered;
    };
    // 7621 has one settlement, which is filled in. 2655 has three, so the field stays empty and
    // the list offers them. 0000 has none, and both stay empty.
    const Case cases[] = {
        {"7621", u"Pécs"_s, {u"Pécs"_s}},
        {"2655", {}, {u"Kétbodony"_s, u"Kisecset"_s, u"Szente"_s}},
        {"0000", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        TFrmLawyerHandling dialog(settings());
        dialog.ExecModal = [&c](TFrmLawyerHandling *d) {
            // The dialog must be the active window, or the focus set and checked below would not
            // hold.
            EXPECT_NO_FATAL_FAILURE(showActive(*d));
            d->EdtIrsz->setFocus();
            d->EdtIrsz->setCursorPosition(0);
            typeText(d->EdtIrsz, QString::fromUtf8(c.code));
            EXPECT_EQ(d->EdtWLVaros->text(), c.city);
            EXPECT_EQ(d->EdtWLVaros->Lines(), c.offered);
            EXPECT_TRUE(d->EdtIrsz->hasFocus()); // Tab goes on field by field
            // The list's button appears only if there is something to choose: with one settlement
            // it stays hidden although Lines holds that one.
            EXPECT_EQ(d->EdtWLVaros->ButtonVisible(), c.offered.size() > 1);
            // Typed over, the filled settlement gives way.
            typeText(d->EdtWLVaros, u"Kozármisleny"_s);
            EXPECT_EQ(d->EdtWLVaros->text(), u"Kozármisleny"_s);
            d->reject();
            return d->result();
        };
        dialog.ShowModalInMode(TFrmLawyerHandling::fmAdd);
    }
}

// A click anywhere on the empty postal-code mask, or right of the digits typed so far, puts the
// caret where the next digit goes: no typed digit is lost.
TEST_F(LawyerDialog, AClickRightOfThePostalCodeMaskKeepsTheTypedDigits)
{
    TFrmLawyerHandling dialog(settings());
    dialog.ExecModal = [](TFrmLawyerHandling *d) {
        EXPECT_NO_FATAL_FAILURE(showActive(*d));
        QLineEdit *zip = d->EdtIrsz;
        // Four pixels inside the right edge, halfway down: far from the digits and still within
        // the field.
        const QPoint rightEnd(zip->width() - 4, zip->height() / 2);
        QTest::mouseClick(zip, Qt::LeftButton, {}, rightEnd);
        EXPECT_TRUE(zip->hasFocus());
        typeText(zip, u"76"_s);
        // displayText includes the mask's blanks and text leaves them out, so the two open
        // positions can be seen only here. Without the caret moving back after the next click, 21
        // would not join 76 to 7621.
        EXPECT_EQ(zip->displayText(), u"76__"_s);
        QTest::mouseClick(zip, Qt::LeftButton, {}, rightEnd);
        typeText(zip, u"21"_s);
        EXPECT_EQ(zip->text(), u"7621"_s);
        EXPECT_EQ(d->EdtWLVaros->text(), u"Pécs"_s);
        d->reject();
        return d->result();
    };
    dialog.ShowModalInMode(TFrmLawyerHandling::fmAdd);
}

// The dialog's fields are narrow: a text longer than its field shows its start, whether the field
// was filled from the chosen lawyer, from a typed postal code or from the settlements' list. The
// settlement is written in the font of the other fields.
TEST_F(LawyerDialog, LongTextsShowTheirStartInTheFieldsFont)
{
    LawyerData longer = anna;
    longer.name = u"Dr. Szentgyörgyváry-Kisfaludy Annamária"_s;
    longer.email = u"szentgyorgyvary-kisfaludy.annamaria@ugyvediiroda.hu"_s;
    longer.employer = u"Szentgyörgyváry és Társai Ügyvédi Iroda"_s;
    longer.zip = u"5111"_s;
    longer.city = u"Jászfelsőszentgyörgy"_s;
    longer.street = u"Hosszú Nevű Szent Erzsébet királyné útja"_s;
    longer.house = u"123/B. hrsz. 4567/8"_s;
    {
        TFrmLawyerHandling adding(settings());
        ASSERT_EQ(Add(adding, longer), QDialog::Accepted);
    }
    const auto showsItsStart = [](QLineEdit *field) {
        SCOPED_TRACE(field->text().toStdString());
        // Guards the case itself: a text that fits would show its start in any event. The failed
        // assertion leaves this lambda only, and the dialog is still closed by the caller.
        ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width())
            << "the text fits; the case shows nothing";
        EXPECT_EQ(field->cursorPosition(), 0);
        // The caret stands at the text's start, so its rectangle near the left edge proves that
        // the field is scrolled there. Less than two average characters leaves room for margins.
        EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  field->fontMetrics().averageCharWidth() * 2);
    };
    const auto inTheFieldsFont = [](const TFrmLawyerHandling &d) {
        // Equal QFont objects are not enough by themselves; QFontInfo tells the size really used
        // for drawing, so both are compared.
        EXPECT_EQ(d.EdtWLVaros->font(), d.EdtUtca->font());
        EXPECT_EQ(QFontInfo(d.EdtWLVaros->font()).pixelSize(),
                  QFontInfo(d.EdtUtca->font()).pixelSize());
    };

    const struct
    {
        const char *name;
        // Brings the dialog to the state under test and returns the field to examine. The first
        // five need no action because the only stored lawyer fills the fields when the dialog
        // opens.
        std::function<QLineEdit *(TFrmLawyerHandling &d)> fill;
        bool selected; // typing replaces the whole settlement
    } cases[] = {
        {"the chosen lawyer's name", [](TFrmLawyerHandling &d) { return d.EdtName; }, false},
        {"the chosen lawyer's e-mail", [](TFrmLawyerHandling &d) { return d.EdtEmail; }, false},
        {"the chosen lawyer's employer", [](TFrmLawyerHandling &d) { return d.EdtMunkáltató; },
         false},
        {"the chosen lawyer's street", [](TFrmLawyerHandling &d) { return d.EdtUtca; }, false},
        {"the chosen lawyer's settlement", [](TFrmLawyerHandling &d) { return d.EdtWLVaros; },
         false},
        {"the only settlement of a typed postal code",
         [](TFrmLawyerHandling &d) {
             QTest::mouseClick(d.BtnOK, Qt::LeftButton); // unlocks the fields
             d.EdtIrsz->setFocus();
             d.EdtIrsz->selectAll();
             d.EdtIrsz->del();
             d.EdtIrsz->setCursorPosition(0);
             typeText(d.EdtIrsz, u"5111"_s);
             return d.EdtWLVaros;
         },
         true},
        {"a settlement picked from the list",
         [](TFrmLawyerHandling &d) {
             QTest::mouseClick(d.BtnOK, Qt::LeftButton);
             d.EdtIrsz->setFocus();
             d.EdtIrsz->selectAll();
             d.EdtIrsz->del();
             d.EdtIrsz->setCursorPosition(0);
             typeText(d.EdtIrsz, u"7912"_s);
             // The row is looked up by its text, so the click below does not depend on the order
             // in which the code's settlements are listed.
             const int longest = int(d.EdtWLVaros->Lines().indexOf(u"Nyugotszenterzsébet"_s));
             EXPECT_GE(longest, 0);
             d.EdtWLVaros->setFocus();
             d.EdtWLVaros->DropListDown();
             EXPECT_TRUE(d.EdtWLVaros->DropList());
             if (QComboBox *list = d.EdtWLVaros->DropList()) {
                 // The list is as narrow as the field: the line is clicked near its start.
                 QAbstractItemView *view = list->view();
                 const QRect line = view->visualRect(view->model()->index(longest, 0));
                 QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                   QPoint(4, line.center().y()));
                 settleDropList(*d.EdtWLVaros);
             }
             EXPECT_EQ(d.EdtWLVaros->text(), u"Nyugotszenterzsébet"_s);
             return d.EdtWLVaros;
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TFrmLawyerHandling dialog(settings());
        dialog.ExecModal = [&](TFrmLawyerHandling *d) {
            ShowNarrow(*d);
            QLineEdit *field = c.fill(*d);
            // Pending layout and scrolling work is done first, so the field is measured in its
            // final state.
            QApplication::processEvents();
            showsItsStart(field);
            // The texts are long and never empty here, so equality means that the whole text is
            // selected, and an empty selection gives false.
            EXPECT_EQ(field->selectedText() == field->text(), c.selected);
            inTheFieldsFont(*d);
            saveShot(d, u"lawyer-dialog-"_s + QString::fromLatin1(c.name).replace(u' ', u'-'));
            d->reject();
            return d->result();
        };
        dialog.ShowModalInMode(TFrmLawyerHandling::fmEdit);
    }
}

// A stored text longer than its field takes by typing (a chamber number over 20 characters, a
// postal code over four digits or not of digits) is shown whole and saved whole when another
// field is edited.
TEST_F(LawyerDialog, StoredTextsLongerThanTheFieldsTakeAreShownAndSavedWhole)
{
    const struct
    {
        const char *name;
        QString kasz;
        QString zip;
        bool masked; // the postal code keeps its mask of four digits
    } cases[] = {
        {"fitting", u"KASZ-1"_s, u"1051"_s, true},
        {"chamber number of 26, postal code of 6 digits", u"BÜK-2019-00012345-ABCDEFG"_s,
         u"105112"_s, false},
        {"postal code with a country mark", u"KASZ-1"_s, u"H-1051"_s, false},
    };
    {
        TFrmLawyerHandling adding(settings());
        ASSERT_EQ(Add(adding, anna), QDialog::Accepted);
    }
    // A node of the live settings, through which each case writes its texts straight into the
    // stored lawyer. Typing could not produce them, since the fields limit what they take.
    const xml::Node lawyer = FindChildElement(settings().Ügyvédek(), u"Ügyvéd"_s);
    ASSERT_FALSE(lawyer.isNull());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FindChildElement(lawyer, u"KamaraiAzonosítóSzám"_s).setText(c.kasz);
        FindChildElement(FindChildElement(lawyer, u"IrodaCíme"_s), u"Irányítószám"_s)
            .setText(c.zip);
        // Created after the node was changed, so that the dialog reads this case's texts when it
        // fills its fields.
        TFrmLawyerHandling dialog(settings());
        dialog.ExecModal = [&c](TFrmLawyerHandling *d) {
            EXPECT_NO_FATAL_FAILURE(showActive(*d));
            EXPECT_EQ(d->EdtKASZ->text(), c.kasz);
            EXPECT_EQ(d->EdtIrsz->text(), c.zip);
            // The mask takes four digits, so it has to go for 105112 and for H-1051: with it the
            // text would be cut or altered on display and then saved that way.
            EXPECT_EQ(!d->EdtIrsz->inputMask().isEmpty(), c.masked);
            // One letter more in the street, and saved.
            QTest::mouseClick(d->BtnOK, Qt::LeftButton); // unlocks
            d->EdtUtca->setFocus();
            d->EdtUtca->end(false);
            typeText(d->EdtUtca, u"x"_s);
            // Typing in the postal code never makes it longer than it was, nor than four
            // digits when it was shorter.
            d->EdtIrsz->setFocus();
            d->EdtIrsz->end(false);
            typeText(d->EdtIrsz, u"9"_s);
            // The extra 9 finds no room in any case: 1051 fills its mask, and the two longer codes
            // are already at their own length of six characters.
            EXPECT_EQ(d->EdtIrsz->text(), c.zip);
            QTest::mouseClick(d->BtnOK, Qt::LeftButton);
            return d->result();
        };
        ASSERT_EQ(dialog.ShowModalInMode(TFrmLawyerHandling::fmEdit), QDialog::Accepted);
        EXPECT_EQ(Saved(u"0/KamaraiAzonosítóSzám"_s), c.kasz);
        EXPECT_EQ(Saved(u"0/IrodaCíme/Irányítószám"_s), c.zip);
        EXPECT_EQ(Saved(u"0/IrodaCíme/Utca"_s), u"Fő utcax"_s);
        // The save put the added x into this same node. The street is set back so that the next
        // case again starts from "Fő utca" and ends at "Fő utcax", not with two x.
        FindChildElement(FindChildElement(lawyer, u"IrodaCíme"_s), u"Utca"_s).setText(u"Fő utca"_s);
    }
}

// A long text typed into a field and left with Tab shows its start, as a filled one does; the
// field the caret is in shows where the caret is.
TEST_F(LawyerDialog, TypedLongTextsShowTheirStartOnceLeftWithTab)
{
    const QString longText = u"Szentgyörgyváry-Kisfaludy Annamária és Társai Ügyvédi Iroda"_s;
    TFrmLawyerHandling dialog(settings());
    dialog.ExecModal = [&](TFrmLawyerHandling *d) {
        ShowNarrow(*d);
        // The postal code is left out, as its mask takes no long text. The settlement's control
        // has a type of its own and is cast, because the elements of such a list must share one
        // type.
        for (QLineEdit *field : {d->EdtName, d->EdtEmail, d->EdtTelefon, d->EdtMunkáltató,
                                 d->EdtKASZ, static_cast<QLineEdit *>(d->EdtWLVaros), d->EdtUtca,
                                 d->EdtHsz, d->EdtÉpület, d->EdtEmelet, d->EdtAjtó}) {
            SCOPED_TRACE(field->toolTip().toStdString() + " " + field->objectName().toStdString());
            field->setFocus();
            typeText(field, longText);
            // A field with a length limit takes only part of the text, so what was really typed is
            // measured and compared, not longText.
            const QString typed = field->text();
            EXPECT_GT(field->fontMetrics().horizontalAdvance(typed), field->width());
            EXPECT_GT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                      field->width() / 2); // the caret at the typed end
            // Leaving the field must move the view back to the start without altering the text;
            // before Tab the caret was in the right half of the field.
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_FALSE(field->hasFocus());
            EXPECT_EQ(field->text(), typed);
            EXPECT_EQ(field->cursorPosition(), 0);
            EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                      field->fontMetrics().averageCharWidth() * 2);
        }
        saveShot(d, u"lawyer-dialog-typed-long-texts"_s);
        d->reject();
        return d->result();
    };
    dialog.ShowModalInMode(TFrmLawyerHandling::fmAdd);
}

// Read only, the settlement is drawn on the grey of the other fields, not white.
TEST_F(LawyerDialog, TheReadOnlySettlementIsGreyAsTheOtherFields)
{
    {
        TFrmLawyerHandling adding(settings());
        ASSERT_EQ(Add(adding, anna), QDialog::Accepted);
    }
    // Add mode is the counterpart: its fields take input, as Add relies on, so the settlement has
    // to match its neighbours in the editable state too.
    for (const auto mode : {TFrmLawyerHandling::fmApply, TFrmLawyerHandling::fmAdd}) {
        SCOPED_TRACE(int(mode));
        TFrmLawyerHandling dialog(settings());
        dialog.ExecModal = [](TFrmLawyerHandling *d) {
            EXPECT_NO_FATAL_FAILURE(showActive(*d));
            // The dialog is drawn once and all colours are read from that image, so they belong to
            // the same moment.
            const QImage shot = d->grab().toImage();
            // Right of the texts, inside each field.
            const auto ground = [&](QWidget *field) {
                // Eight pixels inside the right edge, halfway down, and converted to the dialog's
                // coordinates because the image shows the whole dialog.
                const QPoint at = field->mapTo(d, QPoint(field->width() - 8, field->height() / 2));
                // The image is in device pixels while the point is in logical ones. At a ratio of
                // 2 the point (100, 50) is read at (200, 100); unscaled it would hit another
                // place.
                return shot.pixelColor(at * shot.devicePixelRatio());
            };
            EXPECT_EQ(ground(d->EdtWLVaros), ground(d->EdtUtca))
                << ground(d->EdtWLVaros).name().toStdString() << " beside "
                << ground(d->EdtUtca).name().toStdString();
            EXPECT_EQ(ground(d->EdtWLVaros), ground(d->EdtHsz));
            saveShot(d, u"lawyer-dialog-read-only"_s);
            d->reject();
            return d->result();
        };
        dialog.ShowModalInMode(mode);
    }
}

} // namespace shell_ui_frmlawyerhandling_test
} // namespace
