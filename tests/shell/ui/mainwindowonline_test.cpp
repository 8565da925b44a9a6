// The main window's online side: the update check it starts and the notice it gives, the save
// reminder's banner on the request view's timer, the web preview command and the online and PDF
// commands. Every server is a fake on 127.0.0.1.

#include "shell/ui/mainwindow.h"

#include "../services/fakehttpserver.h"
#include "../services/storetesting.h"
#include "modalscript.h"
#include "onlinetesting.h"
#include "support/gui/fakeconversion.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/hangguard.h"
#include "support/recordingmessages.h"
#include "support/shellscripts.h"

#include "founding/model/letesitookirat.h"
#include "founding/ui/visuallodoc.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/model/clientbaseholder.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/requestdocument.h"
#include "requestviews.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/visualdocument.h"
#include "upgrade/ui/frmconvertgui.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_mainwindowonline_test {

using namespace Qt::StringLiterals;
using shell::TForm1;

namespace {

// Gives the text a notice would show by letting the program's own function show it to a recorder
// that lives only for this call. Tests therefore compare against the program's wording instead of
// a copy of it, and the fixture's own list of messages gains no entry. The Confirm functions can
// be passed too, because what they return is dropped.
QString expectedText(const std::function<void()> &show)
{
    RecordingMessages recording;
    show();
    return recording.last().text;
}

// Answers the file dialogs in turn: "" (cancel) once the answers are used up.
class QueuedChooser : public shell::IFileChooser
{
public:
    QString OpenFileName(QWidget *, const QString &, TFileDialogKind) override { return next(); }
    QString SaveFileName(QWidget *, const QString &filter, const QString &proposed, TFileDialogKind,
                         const QString &) override
    {
        // Logged before the answer is taken, so a dialog that ends in a cancel is counted as well.
        // The entry joins the filter and the proposed name, for example "XML dokumentumok
        // (*.xml)|.xml". OpenFileName logs nothing.
        Asked << filter + u'|' + proposed;
        return next();
    }
    QStringList Answers;
    QStringList Asked;

private:
    QString next() { return Answers.isEmpty() ? QString() : Answers.takeFirst(); }
};

// A founding document's view whose saved state and enabled commands the test sets; the
// view-bound commands that reach it are logged.
class FakeFounding : public IDocumentView
{
public:
    // The widget is made under the window's parent but belongs to this view, whose destructor
    // deletes it. Deleting a child widget also takes it out of its parent, so the parent does not
    // delete it again.
    explicit FakeFounding(QWidget *parent)
        : FWidget(new QWidget(parent))
    {}
    ~FakeFounding() override { delete FWidget; }
    QWidget *Widget() override { return FWidget; }
    // Always reports success. The name is kept because the PDF command's proposed target is
    // checked against the document's own folder and base name.
    bool OpenFile(const QString &fileName) override
    {
        FFileName = fileName;
        FDocument = LoadXmlFile(fileName);
        return true;
    }
    // Only answers whether a founding type was given. No document is made, so XMLDocument() stays
    // null until OpenFile has run.
    bool NewDocument(const TNewDocument &what) override { return what.FoundingType != tlotUnknown; }
    bool CloseDocument() override { return true; }
    bool SaveFile() override { return true; }
    bool SaveFileAs() override { return true; }
    void Print() override {}
    void StoreCurrentXML() override {}
    void HandleEvents(bool) override {}
    xml::Document *XMLDocument() override { return FDocument.get(); }
    TDocumentInformation DocumentInformation() override
    {
        return FDocument ? GetDocumentInformationFromXML(*FDocument) : TDocumentInformation{};
    }
    QString Filename() const override { return FFileName; }
    bool DocumentSaved() const override { return Saved; }
    TkyState StoredState() const override { return State; }
    TViewCommands EnabledCommands() const override { return Commands; }
    // Commands is a plain static, so assigning it notifies nobody. A test has to call this after
    // changing it, or the window's actions keep their earlier enabled state.
    void AnnounceCommands() const { AnnounceCommandsChanged(); }
    void PrintTaxDeclaration() override { Ran << u"tax"_s; }
    // Logs the call, then hands out a separate document parsed from the serialized bytes, so the
    // caller owns its copy and can change it without touching FDocument. Null when nothing was
    // opened. The log can be written from a const method because it is static.
    std::unique_ptr<xml::Document> WebPreviewDocument() const override
    {
        Ran << u"preview"_s;
        return FDocument ? xml::Document::parse(FDocument->toBytes(), DocumentReadOptions())
                         : nullptr;
    }
    void WriteLawyer(const TDocumentLawyer &lawyer) override { Ran << u"lawyer "_s + lawyer.Name; }

    // Static because the window creates the view through its factory: a test can set the state
    // before an instance exists and without having a pointer to it. The values are shared by all
    // instances and outlive them, hence the reset in SetUp.
    inline static bool Saved = true;
    inline static TkyState State = kysOK;
    inline static TViewCommands Commands;
    inline static QStringList Ran;

private:
    QWidget *FWidget;
    std::unique_ptr<xml::Document> FDocument;
    QString FFileName;
};

const QByteArray installerBody = "MZ installer 2.0.0.0";

// Runs a real TForm1 whose ways out to the user and the system are replaced through Services():
// dialogs, file choosers, the shell and the print dialog all end in members of this fixture. A
// test sets the members first, drives the window, then reads what they recorded.
class MainWindowOnline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
        FakeFounding::Saved = true;
        FakeFounding::State = kysOK;
        FakeFounding::Commands = {};
        FakeFounding::Ran.clear();
    }
    void TearDown() override
    {
        shell::ResetGlobalSettings();
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }

    // The returned services hold pointers to the fixture's members and lambdas that capture this,
    // so a window built from them must be gone before the fixture is. The tests ensure it by
    // keeping the window local to the test body.
    shell::TMainWindowServices Services()
    {
        shell::TMainWindowServices services;
        services.ShellOpen = &shellOpen;
        services.FileChooser = &chooser;
        // Modal windows are not run: the object name is logged and Accepted returned at once,
        // unless onModal is set to work on the dialog and give its result.
        services.ExecModal = [this](QDialog *dialog) {
            modals << dialog->objectName();
            if (onModal)
                return onModal(dialog);
            return int(QDialog::Accepted);
        };
        services.ViewFactory = WithRequestView([this](TDocumentKind kind, QWidget *parent) {
            std::unique_ptr<IDocumentView> view;
            if (kind == dkLétesítőOkirat && realFounding) {
                auto founding = std::make_unique<founding::TkyVisualLODoc>(parent);
                founding->AskFileName = [this](QWidget *) { return saveName; };
                view = std::move(founding);
            } else if (kind == dkLétesítőOkirat) {
                view = std::make_unique<FakeFounding>(parent);
            }
            return view;
        });
        // Runs on the request view once it exists. realConversion is read at that moment, while
        // saveName is read later, each time a name is asked for, so a test can set the name just
        // before it saves.
        services.OnViewCreated = OnRequestView([this](TkyVisualFirmDoc *view) {
            if (!realConversion)
                view->SetExtractConversion(&conversion);
            view->AskFileName = [this](QWidget *) { return saveName; };
            // Counts the dialog and returns false as for a cancel, so a print command can be
            // recognised without a printer.
            view->ExecPrintDialog = [this](QPrinter *) {
                ++printDialogs;
                return false;
            };
        });
        services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
            context.System = fixedUpdateSystem();
            context.RunningVersion = u"1.0.0.0"_s;
        };
        return services;
    }

    // Compares the whole text with its ampersand, so "Ú&j" matches and "Új" does not. Returns null
    // when nothing matches. Callers that go straight on to menu() rely on the item being there.
    static QAction *MenuItem(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    static void NewKftRegistration(TForm1 &form)
    {
        QMenu *registration =
            MenuItem(MenuItem(form.FileMenu(), u"Ú&j"_s)->menu(), u"&Cégbejegyzési kérelem"_s)
                ->menu();
        MenuItem(registration, u"Korlátolt felelősségű társaság"_s)->trigger();
    }
    QString WriteFile(const QString &name, const QByteArray &content)
    {
        const QString file = folders.work() + name;
        writeBytes(file, content);
        return file;
    }
    // A lawyer in the stored settings: the window chooses the only one at start.
    void StoreOneLawyer()
    {
        // The settings are loaded before the dialog edits them and dropped from memory after it,
        // so the window built next has to take the lawyer from the store. Call this before
        // constructing the TForm1 that should have a lawyer.
        shell::GlobalSettings().Load();
        {
            shell::TFrmLawyerHandling dialog(shell::GlobalSettings());
            // Stands in for the dialog's modal run: it fills the fields by keystrokes and clicks
            // OK, so the lawyer passes through the dialog's own input handling instead of being
            // written into the settings directly.
            dialog.ExecModal = [](shell::TFrmLawyerHandling *d) {
                const std::pair<QLineEdit *, QString> fields[] = {
                    {d->EdtName, u"Kiss Anna"_s},
                    {d->EdtEmail, u"anna@iroda.hu"_s},
                    {d->EdtTelefon, u"+36 1 234 5678"_s},
                    {d->EdtKASZ, u"KA_1"_s},
                    {d->EdtIrsz, u"1051"_s},
                    {d->EdtWLVaros, u"Budapest"_s},
                    {d->EdtUtca, u"Fő utca"_s},
                    {d->EdtHsz, u"12."_s},
                };
                for (const auto &[edit, text] : fields) {
                    // Whatever the field holds is cleared first, so that the typed text does not
                    // join it. The postcode's cursor is then put at the start, which makes "1051"
                    // begin at the first position.
                    edit->selectAll();
                    edit->del();
                    if (edit == d->EdtIrsz)
                        edit->setCursorPosition(0);
                    typeText(edit, text);
                }
                QTest::mouseClick(d->BtnOK, Qt::LeftButton);
                return d->result();
            };
            // A failed ASSERT leaves only this helper, not the test that called it. The test would
            // then go on without a stored lawyer, so this failure is the one to look at first.
            ASSERT_EQ(dialog.ShowModalInMode(shell::TFrmLawyerHandling::fmAdd), QDialog::Accepted);
        }
        shell::ResetGlobalSettings();
    }

    // Declared first and so destroyed last: members go in reverse order, and the folders are still
    // there while the others are torn down.
    StoreFolders folders;
    RecordingMessages messages;
    RecordingShellOpen shellOpen;
    QueuedChooser chooser;
    // Object names of the modal windows in the order they came up. Tests wait on it for the
    // start-up warning and clear it before checking what a command itself shows.
    QStringList modals;
    QString saveName;
    FakeConversion conversion;
    int printDialogs = 0;                        // the request view's system print dialogs
    bool realFounding = false;                   // the founding document in its real view
    bool realConversion = false;                 // the program's own conversion and picker
    std::function<int(QDialog *dialog)> onModal; // answers the modal windows when set
};

// Looks through the top level of the menu bar only, by exact text including the ampersand. Null
// when there is no such menu.
QMenu *menuNamed(TForm1 &form, const QString &text)
{
    for (QAction *menu : form.menuBar()->actions())
        if (menu->text() == text)
            return menu->menu();
    return nullptr;
}

} // namespace

TEST_F(MainWindowOnline, OneCheckAtShowItsFindingStoredAndTheNoticeOnceTheWindowIsActive)
{
    // The reply carries the installer's MD5 as upper-case hex, computed from the same bytes the
    // server hands out, so the downloaded file matches its hash.
    const QByteArray hash =
        QCryptographicHash::hash(installerBody, QCryptographicHash::Md5).toHex().toUpper();
    const struct
    {
        const char *name;
        bool autoUpdate;
        bool installerKept;
    } cases[] = {{"automatic update on", true, true}, {"automatic update off", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shell::ResetGlobalSettings();
        messages.shown.clear();
        // The handler needs the server's own address for the download link, but it is written
        // before the server exists. It goes through this pointer, which is set right after
        // construction and before the window that sends the first request is made.
        FakeHttpServer *self = nullptr;
        FakeHttpServer server([&](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            if (request.path == "/download/chkdandgtvrsn.php")
                reply.body = "[CurrentVersions]\nQuintaro=2.0.0.0\n[DownloadURL]\nQuintaro=" +
                             self->base().toLatin1() +
                             "/setup-2.exe\n[FileHash]\nQuintaro=" + hash + "\n";
            else
                reply.body = installerBody;
            return reply;
        });
        self = &server;
        shell::SetProductServerEndpoint({u"http"_s, server.authority(), {}});
        // The folder is emptied for each case. Otherwise the setup-2.exe kept by the first case
        // would still be there in the second, which expects it missing.
        QDir(shell::StoredSettings::UpdateFolder()).removeRecursively();
        const QString updateFolder = shell::StoredSettings::UpdateFolder();
        // An installer left from an earlier update. With automatic update on it has to give way to
        // setup-2.exe. With it off nothing is downloaded and the old file stays.
        writeBytes(updateFolder + u"setup-1.exe"_s, "old");

        TForm1 form(Services());
        QAction *toggle =
            MenuItem(menuNamed(form, u"&Egyéb..."_s), u"&Automatikus programfrissítés"_s);
        ASSERT_TRUE(toggle);
        // The option starts switched on, so one trigger turns it off and the other case needs
        // none.
        if (!c.autoUpdate)
            toggle->trigger();
        // Attached before the window is shown, because the check is started by the show and its
        // signal could otherwise be missed.
        QSignalSpy processed(&form.UpdateCheck(), &shell::TUpdateCheckCycle::CheckProcessed);
        QWidget other;
        other.resize(200, 100);
        form.show();
        EXPECT_FALSE(form.UpdateCheck().Checking()); // queued, not run inside the show
        // Another window takes the activation while the check runs. The finding is then stored at
        // once, but the notice has to wait until the main window is active again.
        showActive(other);
        ASSERT_TRUE(processed.wait(10000));

        EXPECT_EQ(shell::GlobalSettings().Option(u"FrissítettVerzió"_s), u"2.0.0.0"_s);
        EXPECT_EQ(QFileInfo::exists(updateFolder + u"setup-2.exe"_s), c.installerKept);
        EXPECT_EQ(QFileInfo::exists(updateFolder + u"setup-1.exe"_s), !c.installerKept);
        QTest::qWait(1300); // the poster offers the notice; the window is not active
        EXPECT_TRUE(messages.shown.isEmpty());

        showActive(form);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.shown.isEmpty(); }, 5000));
        // Time for a second notice to turn up, if one were going to. Without this wait the count
        // of one below would prove nothing.
        QTest::qWait(1200);
        ASSERT_EQ(messages.shown.size(), 1); // once
        EXPECT_EQ(messages.last().text, expectedText([&] {
                      if (c.autoUpdate)
                          ShowUpdateReadyToInstall(u"2.0.0.0"_s);
                      else
                          ShowUpdateNotInstallable(u"2.0.0.0"_s);
                  }));

        int queries = 0;
        for (const FakeHttpServer::Request &request : server.requests()) {
            if (request.path != "/download/chkdandgtvrsn.php")
                continue;
            // Only the value after "szd=" is Base64: toBase64() applies to the inner byte array
            // before the prefix is put in front.
            ++queries;
            EXPECT_EQ(request.query,
                      "szd=" + QByteArray("ky=10.1.2.3&svi=AB12&os=6.1.0 &ver=1.0.0.0").toBase64());
        }
        EXPECT_EQ(queries, 1);
        EXPECT_FALSE(form.UpdateCheck().UpdateTimer().isActive()); // found: no further check
        form.close();
    }
}

// A server that accepts the request and never finishes its reply keeps the check running for as
// long as the test needs. The window is held by a pointer so that it can be destroyed in the
// middle of the test.
TEST_F(MainWindowOnline, ClosingDuringARunningCheckNeitherWaitsLongNorReportsLater)
{
    FakeHttpServer stalled([](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    shell::SetProductServerEndpoint({u"http"_s, stalled.authority(), {}});
    auto form = std::make_unique<TForm1>(Services());
    showActive(*form);
    // Waits until the request has reached the server. Closing earlier would test a check that had
    // not yet gone out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stalled.requests().isEmpty(); }, 5000));
    ASSERT_TRUE(form->UpdateCheck().Checking());

    // Closed at once, not after the stalled transfer's time-out.
    const THangGuard guard(250);
    // The guard was started just before, so the time measured is that of the close alone, with its
    // limit of 250 milliseconds far below a transfer's time-out.
    EXPECT_TRUE(form->close());
    EXPECT_NO_HANG(guard);
    EXPECT_FALSE(form->UpdateCheck().Checking());
    form.reset();
    QTest::qWait(300); // nothing arrives for the window that is gone
    EXPECT_TRUE(messages.shown.isEmpty());
    // The updating lock is free again: the next instance may check.
    QLockFile lock(shell::StoredSettings::CommonDataFolder() +
                   u"Quintaro_Mutex_to_see_if_updating.lock"_s);
    // A timeout of 0 makes tryLock give up immediately, so it succeeds only if the closed window
    // has already released the lock.
    EXPECT_TRUE(lock.tryLock(0));
}

// Drives the reminder by calling the timer's handler directly, so neither interval is waited out.
// The handler alternates between two states, a long wait and a short showing, and each tick moves
// it to the other one.
TEST_F(MainWindowOnline, TheBannerFollowsTheRequestViewsSaveTimer)
{
    TForm1 form(Services());
    showActive(form);
    QTest::qWait(100);
    shell::TSaveWarningBanner *banner = form.TopInfoPanel();
    QWidget *workArea = form.findChild<QWidget *>(u"Panel1"_s);
    ASSERT_TRUE(workArea);
    EXPECT_FALSE(banner->isVisible());

    NewKftRegistration(form);
    TkyVisualFirmDoc *view = RequestView(form);
    ASSERT_TRUE(view);
    auto tick = [view] { view->SaveTimer().OnTimer(); };
    tick(); // unmodified: the reminder's showing state shows nothing
    EXPECT_FALSE(banner->isVisible());
    // The first tick went to the showing state, with nothing to show for an unmodified document.
    // This one brings it back to waiting, so the first tick after the edit is again the one that
    // shows the banner.
    tick();
    // Setting an attribute on the root is enough to make the document count as modified, whatever
    // the attribute is. The next line confirms it.
    view->kyDocument()->XMLDocument()->documentElement().setAttribute(u"proba"_s, u"1"_s);
    ASSERT_TRUE(view->kyDocument()->IsDocumentModified());

    tick(); // 15 minutes passed
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->Caption()->text(), u"Javasolt a készülő dokumentum rendszeres mentése."_s);
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(255, 251, 211));
    // At the top of the client area, as wide as the work area below it.
    QCoreApplication::processEvents();
    // The two position checks belong together: the banner is 22 pixels high, and its top plus 22
    // must be the top of the work area, so there is neither a gap nor an overlap.
    EXPECT_EQ(banner->height(), 22);
    EXPECT_EQ(banner->mapTo(&form, QPoint()).y() + 22, workArea->mapTo(&form, QPoint()).y());
    EXPECT_EQ(banner->width(), workArea->width());
    // Intervals are in milliseconds: 7000 while the banner shows, then 900000, which is 15 × 60 ×
    // 1000, until the next reminder.
    EXPECT_EQ(view->SaveTimer().Interval(), 7000);
    tick(); // 7 seconds later
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(view->SaveTimer().Interval(), 900000);

    tick();
    ASSERT_TRUE(banner->isVisible());
    // A click ends the showing early and has the same effect as the 7-second tick: the banner goes
    // and the timer is back on the long interval.
    QTest::mouseClick(banner, Qt::LeftButton);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(view->SaveTimer().Interval(), 900000);

    tick();
    ASSERT_TRUE(banner->isVisible());
    // Read by the view's AskFileName hook when the save command asks where to write. The document
    // has no name yet, so the command needs one.
    saveName = folders.work() + u"kft.xml"_s;
    messages.queueAnswer(idOK); // the request has errors: saved all the same
    form.Action(u"ActFileSave"_s)->trigger();
    ASSERT_TRUE(QFileInfo::exists(saveName));
    EXPECT_FALSE(banner->isVisible());
    tick(); // saved: nothing to remind of
    EXPECT_FALSE(banner->isVisible());

    // A click on the hidden banner does nothing; closing the request keeps it hidden.
    QTest::mouseClick(banner, Qt::LeftButton);
    form.Action(u"ActFileClose"_s)->trigger();
    EXPECT_FALSE(RequestView(form));
    EXPECT_FALSE(banner->isVisible());
}

// Follows one preview through its life: the command starts a local server and opens its address,
// stays disabled while the page is on offer, and comes back once the page was fetched or the offer
// has ended.
TEST_F(MainWindowOnline, TheWebPreviewServesACleanCopyAndIsDisabledWhileItRuns)
{
    TForm1 form(Services());
    showActive(form);
    QAction *preview = form.Action(u"ActFileWebPreview"_s);
    EXPECT_FALSE(preview->isEnabled()); // no request
    NewKftRegistration(form);
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(preview->isEnabled());

    QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(shellOpen.Opened.size(), 1);
    // The address went to the recording shell instead of a browser, so the test plays the browser
    // itself and fetches from it.
    const QUrl url = shellOpen.Opened[0];
    EXPECT_EQ(url.host(), u"127.0.0.1"_s);
    EXPECT_FALSE(form.PreviewLauncher().Available());
    EXPECT_FALSE(preview->isEnabled());
    QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier); // disabled: nothing more opens
    EXPECT_EQ(shellOpen.Opened.size(), 1);

    QNetworkAccessManager network;
    // Performs one GET and returns its body. It keeps the event loop running while it waits, which
    // a server living in this same thread needs in order to answer. The reply is freed later by
    // the event loop, after its body was read.
    auto fetch = [&network](const QUrl &address) {
        QNetworkReply *reply = network.get(QNetworkRequest(address));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    };
    // The stylesheet is there for a browser that asks; the page is the request made HTML.
    EXPECT_TRUE(fetch(url.resolved(QUrl(u"Stylesheet"_s))).contains("xsl:stylesheet"));
    const QString page = QString::fromUtf8(fetch(url));
    EXPECT_TRUE(page.contains(u"<h1>Nyomtatvány</h1>"_s)) << page.left(300).toStdString();
    EXPECT_TRUE(page.contains(u"Korlátolt felelősségű társaság"_s));
    // The page is plain HTML, so the instruction that would link a stylesheet to the XML must not
    // have come along with it.
    EXPECT_FALSE(page.contains(u"xml-stylesheet"_s));
    // The page fetched: the server goes and the command comes back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->isEnabled(); }, 3000));
    EXPECT_TRUE(form.PreviewLauncher().Available());

    // The 30-second end of a preview nobody fetched enables it as well.
    preview->trigger();
    ASSERT_FALSE(preview->isEnabled());
    // Calls the launcher's timer handler instead of waiting out the 30 seconds.
    form.PreviewLauncher().TimerTick();
    EXPECT_TRUE(preview->isEnabled());
}

// A view-bound command runs on the view that enables it: a founding document's stand-in that
// enables it on its sheet takes it there, beside a registration that enables it too, and the
// registration runs it on its own sheet.
TEST_F(MainWindowOnline, AViewBoundCommandRunsOnTheViewThatEnablesIt)
{
    StoreOneLawyer();
    TForm1 form(Services());
    showActive(form);
    NewKftRegistration(form);
    ASSERT_TRUE(RequestView(form));
    // Points into the open request's model and is used to clear the name and later to see whether
    // the command wrote it. It is valid only as long as this request stays open.
    TkyNodeHandler *lawyerName = RequestView(form)->Request().JogiKépviselőAdatai()->Név;
    form.ActFileOpenAccept(WriteFile(u"lo.xml"_s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                  "<LétesítőOkirat><KftTársaságiSzerződés/>"
                                                  "</LétesítőOkirat>"));
    shell::TkyVisualDocument *workspace = form.Workspace();
    ASSERT_TRUE(workspace && workspace->IsOpen(dkLétesítőOkirat));
    auto *founding = dynamic_cast<FakeFounding *>(workspace->View(dkLétesítőOkirat));
    ASSERT_TRUE(founding);
    QByteArray previewed;
    // Replaces the transformation to catch the XML it is given. Which view supplied the document
    // can then be read from its content, while the launcher goes on with a trivial page.
    form.PreviewLauncher().PreviewTransform = [&previewed](const QByteArray &document,
                                                           const QByteArray &) {
        previewed = document;
        return QByteArray("<html/>");
    };
    // Switches sheets by clicking the middle of the tab, as a user would. The ASSERT inside
    // returns from the lambda only, so after a failure the test goes on with the wrong sheet.
    const auto activate = [workspace](TDocumentKind kind) {
        const int tab = shell::TkyVisualDocument::SheetOf(kind);
        QTest::mouseClick(workspace->PageControl(), Qt::LeftButton, {},
                          workspace->PageControl()->tabRect(tab).center());
        ASSERT_EQ(workspace->ActiveSheet(), tab);
    };

    const struct
    {
        const char *action;
        TViewCommand command;
        QString ran;                        // the stand-in's log of it
        std::function<bool()> requestRanIt; // what shows that the registration ran it
    } cases[] = {
        {"ActFilePrintAPEH", TViewCommand::PrintTaxDeclaration, u"tax"_s,
         [this] { return printDialogs > 0; }},
        {"ActFileWebPreview", TViewCommand::WebPreview, u"preview"_s,
         [&previewed] { return previewed.contains("Nyomtatvány"); }},
        {"ActLawyerLoad", TViewCommand::LoadLawyer, u"lawyer Kiss Anna"_s,
         [lawyerName] { return lawyerName->XMLNode().text() == u"Kiss Anna"_s; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        QAction *action = form.Action(QString::fromLatin1(c.action));
        // The node is emptied and the other traces are cleared, so that a positive requestRanIt()
        // can come only from this round's command.
        lawyerName->SetXMLNodeText(QString()); // the new registration took the lawyer
        printDialogs = 0;
        previewed.clear();
        FakeFounding::Ran.clear();
        FakeFounding::Commands.WhileActive = {c.command};
        founding->AnnounceCommands();

        activate(dkLétesítőOkirat);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(FakeFounding::Ran, QStringList{c.ran});
        EXPECT_FALSE(c.requestRanIt());
        if (c.command == TViewCommand::WebPreview) {
            EXPECT_TRUE(previewed.contains("KftTársaságiSzerződés"));
            form.PreviewLauncher().TimerTick(); // nobody fetched it: the command comes back
        }

        activate(dkKérelem);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_TRUE(c.requestRanIt());
        EXPECT_EQ(FakeFounding::Ran, QStringList{c.ran}); // nothing more on the stand-in
        if (c.command == TViewCommand::WebPreview)
            form.PreviewLauncher().TimerTick();
    }
    // No to the save question: the modified registration is given up and the close can go through.
    messages.queueAnswer(idNo);
    EXPECT_TRUE(workspace->CloseAllDocuments());
}

namespace {

const QByteArray sectionList = R"(<Valasz><Alapadatok><Cegnev>Példa Kft.</Cegnev></Alapadatok>
<RovatCsoport><CsoportNev>Általános</CsoportNev>
<Rovat><RovatId>1</RovatId><RovatNev>Cégnév</RovatNev></Rovat></RovatCsoport></Valasz>)";
const QByteArray extractXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Cég/></Cégjegyzék>";

// The product server of a download: the section list, the price offer, the extract; nothing else.
FakeHttpServer::Reply downloadReply(const FakeHttpServer::Request &request,
                                    const QByteArray &extract)
{
    FakeHttpServer::Reply reply;
    // Chosen by path alone, so each step of the download gets its fixed reply whatever the
    // request's body holds. The bodies are checked afterwards from the server's log.
    if (request.path == "/quintaro/getRovat.php")
        reply.body = sectionList;
    else if (request.path == "/quintaro/getArajanlat.php")
        reply.body = "<Valasz><Azonosito>A7</Azonosito><Arajanlat>2000 Ft</Arajanlat></Valasz>";
    else if (request.path == "/quintaro/getextract.php")
        reply.body = extract;
    else
        reply.status = 404; // the update check
    return reply;
}

// One round of the download's own dialogs, as the user answers them.
void answerDownloadDialogs(ModalScript &script)
{
    // Queued in the order the dialogs appear: first the registration number, then the sections.
    // The lambda runs inside the dialog's modal loop, so it must end the dialog, by OK or, failing
    // that, by reject().
    script.then<shell::TFrmCszRequest>([](shell::TFrmCszRequest *d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        d->Edit(0)->setFocus();
        // The three fields together make up the company number: 01, 09 and 123456 arrive at the
        // server as cg=0109123456.
        typeText(d->Edit(0), u"01"_s);
        typeText(d->Edit(1), u"09"_s);
        typeText(d->Edit(2), u"123456"_s);
        EXPECT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
        if (d->isVisible())
            d->reject(); // never hangs the test
    });
    // Accepts the selection the dialog opens with.
    script.then<shell::TfrmSectionSelector>(
        [](shell::TfrmSectionSelector *d) { QTest::mouseClick(d->OKButton(), Qt::LeftButton); });
}

} // namespace

// Takes the download through its outcomes: not available without a lawyer, cancelled at the save,
// and saved at the second try and opened as a change request. The server's log is checked over all
// of it at the end.
TEST_F(MainWindowOnline, TheOnlineCommandsDownloadSaveAndImportANewChangeRequest)
{
    {
        // Writes a change request to disk for the fake conversion to use as its source, so the
        // import has a document to open without converting the served extract. The queued OK
        // answers the save's message, which is then cleared from the record.
        request::TRequestDocument source;
        source.OpenEmptyChangeDocument(3);
        messages.queueAnswer(idOK);
        conversion.Source = folders.work() + u"forras.xml"_s;
        ASSERT_TRUE(source.SaveFileAs(conversion.Source));
        messages.shown.clear();
    }
    FakeHttpServer server(
        [](const FakeHttpServer::Request &request) { return downloadReply(request, extractXML); });
    shell::SetProductServerEndpoint({u"http"_s, server.authority(), {}});

    // Without a lawyer the online commands are off.
    {
        TForm1 bare(Services());
        EXPECT_FALSE(bare.Action(u"ActOnlineDownload"_s)->isEnabled());
        EXPECT_FALSE(bare.Action(u"ActOnlineNew"_s)->isEnabled());
    }
    shell::ResetGlobalSettings();
    StoreOneLawyer();
    TForm1 form(Services());
    showActive(form);
    // The client base warning appears some time after the window is shown. Waiting for it and
    // clearing the list keeps it out of the later comparison with the download's own notice.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return modals.contains(u"frmClientBaseWarning"_s); }, 4000));
    modals.clear();

    QStringList menus;
    for (QAction *menu : form.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{u"&Fájl"_s, u"&Jogi képviselő"_s, u"Ü&gyfelek"_s,
                                  u"E&xportálás"_s, u"&Online"_s, u"&Egyéb..."_s}));
    QMenu *online = menuNamed(form, u"&Online"_s);
    ASSERT_EQ(online->actions().size(), 2);
    EXPECT_EQ(online->actions()[0]->text(), u"&Cégbizonyítvány letöltése"_s);
    EXPECT_EQ(online->actions()[0]->statusTip(), u"Cégbizonyítvány letöltése és mentése"_s);
    EXPECT_EQ(online->actions()[1]->text(), u"Ú&j változásbejegyzés..."_s);
    EXPECT_EQ(online->actions()[1]->statusTip(), u"Új változásbejegyzés online dokumentumból"_s);
    EXPECT_TRUE(form.Action(u"ActOnlineDownload"_s)->isEnabled());
    EXPECT_TRUE(form.Action(u"ActOnlineNew"_s)->isEnabled());

    // A download the user does not save imports nothing.
    {
        ModalScript script;
        answerDownloadDialogs(script);
        messages.queueAnswer(idYes); // the price offer
        // No answers are queued for the chooser, so its save dialog returns an empty name, which
        // stands for a cancel.
        online->actions()[1]->trigger();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(modals, QStringList{u"frmDownloadSaveWarning"_s}); // the notice came first
        EXPECT_FALSE(form.Workspace());
        ASSERT_EQ(messages.shown.size(), 1); // only the offer
    }

    // A failed write brings the save dialog back; the saved extract becomes a change request.
    messages.shown.clear();
    const QString target = folders.work() + u"kivonat.xml"_s;
    // The first path lies in a folder that was never created, so writing there fails. The second
    // one can be written, and the dialog has to be asked twice to reach it.
    chooser.Answers = {folders.work() + u"hianyzo/kivonat.xml"_s, target};
    chooser.Asked.clear();
    {
        ModalScript script;
        answerDownloadDialogs(script);
        messages.queueAnswer(idYes);
        online->actions()[1]->trigger();
        EXPECT_TRUE(script.done());
    }
    // The first message is the price offer, the second the failed write. A successful save adds
    // none.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, expectedText([] { ShowFileNotSaved(); }));
    // Both dialogs were asked with the same filter and proposal, so the failed name is not carried
    // into the second one.
    EXPECT_EQ(chooser.Asked, QStringList(2, u"XML dokumentumok (*.xml)|.xml"_s));
    // The extract is saved byte for byte as the server sent it.
    EXPECT_EQ(fileBytes(target), extractXML);
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    // The new request has no file name: the saved file is the extract, not the request, and a
    // later save must not overwrite it.
    EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
    // A request that comes in through the download must have its save timer connected just like
    // one started from the menu.
    EXPECT_TRUE(RequestView(form)->SaveTimer().OnTimer != nullptr);
    // A request is open: no second new one, but downloading stays.
    EXPECT_FALSE(form.Action(u"ActOnlineNew"_s)->isEnabled());
    EXPECT_TRUE(form.Action(u"ActOnlineDownload"_s)->isEnabled());

    // The lawyer's name and chamber id went with every request, code page 1250 encoded.
    int downloads = 0;
    for (const FakeHttpServer::Request &request : server.requests()) {
        if (!request.path.startsWith("/quintaro/"))
            continue;
        ++downloads;
        // The space is sent as %20 and the underscore of KA_1 as %5F, so the underscore is escaped
        // too. Only the start of the body is compared, because what follows it differs from step
        // to step.
        EXPECT_TRUE(request.body.startsWith("cg=0109123456&nev=Kiss%20Anna&ka=KA%5F1"))
            << request.body.toStdString();
    }
    // Two rounds of three requests each: section list, offer and extract. The failed write in the
    // second round did not fetch the extract again.
    EXPECT_EQ(downloads, 6);
}

// The same download with the program's own conversion and picker, on a complete extract. What is
// ticked in the picker must reach the new request and what is left unticked must not.
TEST_F(MainWindowOnline, ANewChangeRequestFromTheServersExtractKeepsWhatIsTicked)
{
    QFile fixture(QStringLiteral(QUINTARO_FIXTURES_DIR "/extract/kft.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray extract = fixture.readAll();
    FakeHttpServer server([&extract](const FakeHttpServer::Request &request) {
        return downloadReply(request, extract);
    });
    shell::SetProductServerEndpoint({u"http"_s, server.authority(), {}});
    // Has to be set before the download, as the request view gets its fake conversion at creation
    // when this is false.
    realConversion = true;
    int pickers = 0;
    // Recognises the picker by its type and accepts the other modal windows unseen. The counter
    // shows afterwards that the picker really came up, and only once.
    onModal = [&pickers](QDialog *dialog) {
        auto *picker = qobject_cast<TFrmConvertGUI *>(dialog);
        if (!picker)
            return int(QDialog::Accepted);
        ++pickers;
        // The general group's first two sections, their first items.
        for (int s = 0; s < 2; ++s) {
            // Makes the section the current item and presses Space on the tree, which ticks it as
            // a keyboard user would.
            picker->TVDoc->setCurrentItem(picker->TVDoc->topLevelItem(0)->child(s));
            QTest::keyClick(picker->TVDoc, Qt::Key_Space);
        }
        QTest::mouseClick(picker->BtnOK, Qt::LeftButton);
        // The click on OK has already set the dialog's result, and it is handed on as if the
        // dialog had run modally.
        return picker->result();
    };
    StoreOneLawyer();
    TForm1 form(Services());
    showActive(form);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return modals.contains(u"frmClientBaseWarning"_s); }, 4000));
    messages.shown.clear();
    chooser.Answers = {folders.work() + u"kivonat.xml"_s};
    {
        ModalScript script;
        answerDownloadDialogs(script);
        messages.queueAnswer(idYes); // the price offer
        menuNamed(form, u"&Online"_s)->actions()[1]->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(messages.shown.size(), 1); // only the offer
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
    const QString text = RequestView(form)->kyDocument()->XMLDocument()->toString();
    // One name from the ticked sections and one from the unticked, both looked for in the
    // document's whole text. The pair shows that the picker's choice was followed, not that
    // everything or nothing was taken over.
    EXPECT_TRUE(text.contains(u"Példa Kft."_s));
    EXPECT_FALSE(text.contains(u"Revízor"_s)); // an auditor left unticked
}

TEST_F(MainWindowOnline, ThePDFCommandUploadsOnlyASavedFoundingDocument)
{
    const QByteArray pdf = "%PDF-1.4\nbody\n%%EOF";
    FakeHttpServer server([&pdf](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.body = pdf;
        reply.contentType = "application/pdf";
        return reply;
    });
    shell::SetCreationDocumentEndpoint({u"http"_s, server.authority(), {}});
    TForm1 form(Services());
    QAction *command = form.Action(u"ActExportGeneratePDF"_s);
    // The menu has to hold the very same action object, so triggering the action below is the same
    // as choosing the menu item.
    ASSERT_EQ(MenuItem(menuNamed(form, u"E&xportálás"_s), u"&PDF dokumentum generálása"_s),
              command);
    EXPECT_FALSE(command->isEnabled());
    const QString source =
        WriteFile(u"alapito.xml"_s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LétesítőOkirat>"
                                    "<VégrehajtóiIrodaAlapítóOkirat/></LétesítőOkirat>");
    form.ActFileOpenAccept(source);
    ASSERT_TRUE(form.Workspace() && form.Workspace()->IsOpen(dkLétesítőOkirat));
    EXPECT_TRUE(command->isEnabled());

    // The expected texts are collected before the cases run. The two questions are asked with no
    // answer queued, and their results are not used.
    const QString saveFirst = expectedText([] { ShowSaveBeforePDF(); });
    const QString warnings = expectedText([] { ConfirmGenerateWithWarnings(); });
    const QString errors = expectedText([] { ConfirmGenerateWithErrors(); });
    // An unsaved document is refused with a notice. A saved one with warnings or errors leads to a
    // question, and the answer decides about the upload. A valid one goes up without a message.
    const struct
    {
        const char *name;
        bool saved;
        TkyState state;
        int answer; // to the question, 0 for none
        QString message;
        bool uploaded;
    } cases[] = {
        {"not saved", false, kysOK, 0, saveFirst, false},
        {"saved with warnings, declined", true, kysWarning, idNo, warnings, false},
        {"saved with errors, accepted", true, kysError, idYes, errors, true},
        {"saved, valid", true, kysOK, 0, {}, true},
    };
    const QString target = folders.work() + u"alapito.pdf"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFounding::Saved = c.saved;
        FakeFounding::State = c.state;
        // The target is removed and the chooser's answers are replaced, not added to, since a
        // declined case uses neither. Without this, a file or an answer left over could make a
        // later case pass or fail wrongly.
        QFile::remove(target);
        messages.shown.clear();
        chooser.Asked.clear();
        chooser.Answers = {target};
        // The server serves all four cases, so each compares the number of requests before and
        // after its own command.
        const qsizetype before = server.requests().size();
        // Queued only where a question is expected. An answer nobody takes would be waiting for
        // the next case's question.
        if (c.answer)
            messages.queueAnswer(c.answer);
        command->trigger();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.last().text, c.message);
        }
        EXPECT_EQ(server.requests().size() - before, c.uploaded ? 1 : 0);
        // Where nothing was uploaded the file must be missing or empty, so a refused or declined
        // command leaves nothing behind at the target.
        EXPECT_EQ(fileBytes(target), c.uploaded ? pdf : QByteArray());
        if (c.uploaded) {
            // The proposal is the document's own path with the extension changed: alapito.xml in
            // the work folder gives alapito.pdf beside it.
            EXPECT_EQ(chooser.Asked, QStringList{u"PDF dokumentum (*.pdf)|"_s + target});
        }
    }
}

// End to end with the real founding view: only a saved file goes up, as it stands on disk.
TEST_F(MainWindowOnline, ThePDFOfANewKftNeedsItSavedAndUploadsTheSavedFile)
{
    const QByteArray pdf = "%PDF-1.4\nbody\n%%EOF";
    FakeHttpServer server([&pdf](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.body = pdf;
        reply.contentType = "application/pdf";
        return reply;
    });
    shell::SetCreationDocumentEndpoint({u"http"_s, server.authority(), {}});
    realFounding = true;
    TForm1 form(Services());
    QAction *command = form.Action(u"ActExportGeneratePDF"_s);
    QMenu *foundingMenu =
        MenuItem(MenuItem(form.FileMenu(), u"Ú&j"_s)->menu(), u"&Szerződésminta"_s)->menu();
    MenuItem(foundingMenu, u"&Korlátolt felelősségű társaság"_s)->trigger();
    auto *view = dynamic_cast<founding::TkyVisualLODoc *>(form.Workspace()->View(dkLétesítőOkirat));
    ASSERT_TRUE(view);
    // Enabled although nothing has been saved yet. Whether the document is saved is checked when
    // the command runs, and the user is told then.
    EXPECT_TRUE(command->isEnabled());
    const QString saveFirst = expectedText([] { ShowSaveBeforePDF(); });
    const QString errors = expectedText([] { ConfirmGenerateWithErrors(); });
    const QString target = folders.work() + u"alapito.pdf"_s;

    // New: save it first; nothing goes up.
    messages.shown.clear();
    command->trigger();
    EXPECT_EQ(messages.texts(), QStringList{saveFirst});
    EXPECT_TRUE(server.requests().isEmpty());

    // Saved, still in error: Yes to the question uploads the saved file's content.
    view->Model()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Tatabánya"_s);
    saveName = folders.work() + u"alapito.xml"_s;
    form.ActFileSaveExecute();
    // Both states are needed for the case: saved, so that the command gets past the first notice,
    // and in error, so that it asks its question.
    ASSERT_TRUE(view->DocumentSaved());
    EXPECT_EQ(view->StoredState(), kysError);
    messages.shown.clear();
    messages.queueAnswer(idYes);
    chooser.Answers = {target};
    command->trigger();
    EXPECT_EQ(messages.texts(), QStringList{errors});
    ASSERT_EQ(server.requests().size(), 1);
    QFile saved(saveName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The upload is compared with the file's bytes, so it has to be the content on disk and not a
    // new serialization of the model.
    EXPECT_EQ(server.requests().first().body, saved.readAll());
    EXPECT_TRUE(server.requests().first().body.contains("Tatabánya"));
    EXPECT_EQ(fileBytes(target), pdf);

    // An edit: saved first again.
    view->Model()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Győr"_s);
    messages.shown.clear();
    command->trigger();
    EXPECT_EQ(messages.texts(), QStringList{saveFirst});
    // Still the one upload from before: after the edit the file no longer matches the document,
    // and the command stops at the notice.
    EXPECT_EQ(server.requests().size(), 1);
}

// The save dialogs of the PDF and of a downloaded extract as the lawyer meets them: the PDF's
// under its own title, and a folder that could not be written into is not where the next dialog
// of the kind opens.
TEST_F(MainWindowOnline, TheSaveDialogsHaveTheirTitleAndRememberOnlyAFolderWrittenInto)
{
    const QByteArray pdf = "%PDF-1.4\nbody\n%%EOF";
    // One server plays both services and tells them apart by the path: the creation path gets the
    // PDF, the others go to the download's replies.
    FakeHttpServer server([&pdf](const FakeHttpServer::Request &request) {
        if (request.path != "/api/creationDocument")
            return downloadReply(request, extractXML);
        FakeHttpServer::Reply reply;
        reply.body = pdf;
        return reply;
    });
    shell::SetCreationDocumentEndpoint({u"http"_s, server.authority(), {}});
    shell::SetProductServerEndpoint({u"http"_s, server.authority(), {}});
    QStringList titles, starts, answers;
    // The chooser keeps its real file dialogs, and only their modal run is replaced. Title and
    // starting folder are noted before the dialog is answered, so they show how it opened. When
    // the answers are used up the dialog is cancelled.
    shell::TDialogFileChooser dialogs([&](QDialog &d) {
        auto &dialog = static_cast<QFileDialog &>(d);
        titles << dialog.windowTitle();
        // Cleaned in the same way as the work path below, so a trailing or doubled slash makes no
        // difference in the comparison.
        starts << QDir::cleanPath(dialog.directory().absolutePath());
        if (answers.isEmpty()) {
            d.reject();
        } else {
            dialog.selectFile(answers.takeFirst());
            d.accept();
        }
        return d.result();
    });
    StoreOneLawyer();
    shell::TMainWindowServices services = Services();
    services.FileChooser = &dialogs;
    TForm1 form(services);
    showActive(form);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return modals.contains(u"frmClientBaseWarning"_s); }, 4000));
    const QString work = QDir::cleanPath(folders.work());
    const QString notSaved = expectedText([] { ShowFileNotSaved(); });
    // No file can be made in /proc, whoever runs the test.
    const QString unwritable = u"/proc"_s;

    // The PDF: proposed beside its document, not where the last export went; a folder typed by
    // hand fails, the next dialog opens where the first did.
    const QString exports = work + u"/exportok"_s;
    ASSERT_TRUE(QDir().mkpath(exports));
    // Makes the exports folder the last one used for this kind of dialog. If the PDF's dialog
    // followed that memory, it would open there and not beside the document.
    RememberFileDialogChoice(fdkExport, exports + u"/nyilatkozat.rtf"_s);
    form.ActFileOpenAccept(WriteFile(u"alapito.xml"_s, "<?xml version=\"1.0\"?><LétesítőOkirat>"
                                                       "<VégrehajtóiIrodaAlapítóOkirat/>"
                                                       "</LétesítőOkirat>"));
    ASSERT_TRUE(form.Workspace() && form.Workspace()->IsOpen(dkLétesítőOkirat));
    messages.shown.clear();
    // The first name cannot be written and the second can, so the command opens two dialogs and
    // gives one notice between them.
    answers = {unwritable + u"/alapito.pdf"_s, work + u"/alapito.pdf"_s};
    form.Action(u"ActExportGeneratePDF"_s)->trigger();
    EXPECT_EQ(titles, QStringList(2, u"Generált dokumentum mentése..."_s));
    // Both dialogs open in the work folder: the first because the document lies there, the second
    // because the failed choice of /proc was not remembered.
    EXPECT_EQ(starts, QStringList(2, work));
    EXPECT_EQ(messages.texts(), QStringList{notSaved});
    EXPECT_EQ(fileBytes(work + u"/alapito.pdf"_s), pdf);
    EXPECT_EQ(LastFileDialogFolder(fdkExport), work); // the folder written into

    // The extract: the folder used before stays the extracts' after a failed save.
    const QString extracts = work + u"/kivonatok"_s;
    ASSERT_TRUE(QDir().mkpath(extracts));
    RememberFileDialogChoice(fdkCégkivonat, extracts + u"/regi.xml"_s);
    titles.clear();
    starts.clear();
    messages.shown.clear();
    // A single answer, which fails. The dialog that follows finds none left and is cancelled, so
    // no successful write can change the remembered folder.
    answers = {unwritable + u"/kivonat.xml"_s};
    {
        ModalScript script;
        answerDownloadDialogs(script);
        messages.queueAnswer(idYes); // the price offer
        menuNamed(form, u"&Online"_s)->actions()[0]->trigger();
        EXPECT_TRUE(script.done());
    }
    // The second entry is the one that matters: had the failed choice been stored, that dialog
    // would have opened in /proc.
    EXPECT_EQ(starts, QStringList(2, extracts)); // the second dialog was cancelled
    EXPECT_EQ(messages.texts().last(), notSaved);
    EXPECT_EQ(LastFileDialogFolder(fdkCégkivonat), extracts);
}

namespace {

// Runs an action each time a message box is asked, before answering it.
class MessagesWithHook : public RecordingMessages
{
public:
    std::function<void()> OnAsked;
    // The hook runs while the question is pending and the code that asked it is still waiting.
    // What the hook does therefore happens in the middle of that operation.
    int ShowMessageBox(const QString &caption, const QString &text, TMessageKind kind,
                       TMessageButtons buttons, int defaultButton) override
    {
        if (OnAsked)
            OnAsked();
        return RecordingMessages::ShowMessageBox(caption, text, kind, buttons, defaultButton);
    }
};

} // namespace

TEST_F(MainWindowOnline, TheBannerStaysAsItIsWhileTheWindowCloses)
{
    TForm1 form(Services());
    showActive(form);
    NewKftRegistration(form);
    TkyVisualFirmDoc *view = RequestView(form);
    ASSERT_TRUE(view);
    // The edit is what makes the close ask its question, and what lets the reminder show.
    view->kyDocument()->XMLDocument()->documentElement().setAttribute(u"proba"_s, u"1"_s);
    view->SaveTimer().OnTimer(); // 15 minutes passed
    ASSERT_TRUE(form.TopInfoPanel()->isVisible());

    // The save question of the close: a tick that comes meanwhile leaves the banner alone.
    MessagesWithHook closing;
    bool visibleDuringClose = false;
    // Runs inside the close, while the save question is open. Exiting() must already be true
    // there, as it is what tells a tick from an ordinary one. The banner's state is kept in a
    // variable because it has to be read at this moment.
    closing.OnAsked = [&] {
        EXPECT_TRUE(form.Exiting());
        view->SaveTimer().OnTimer();
        visibleDuringClose = form.TopInfoPanel()->isVisible();
    };
    // Cancel gives up the close, so the window and its request stay and close() returns false.
    closing.queueAnswer(idCancel);
    EXPECT_FALSE(form.close()); // the user keeps the request
    ASSERT_EQ(closing.shown.size(), 1);
    EXPECT_TRUE(visibleDuringClose);
    // The flag has to be taken back after the cancelled close, or the banner would ignore the
    // ticks from then on.
    EXPECT_FALSE(form.Exiting());
    // The window stays: the reminder goes on from where the tick left it.
    view->SaveTimer().OnTimer();
    EXPECT_TRUE(form.TopInfoPanel()->isVisible());
    // Counting the ticks: the first showed the banner, the one during the close ended the showing
    // without hiding it, the next started a new showing, and this one ends it. Had the tick during
    // the close not counted, the one before this would have hidden the banner.
    view->SaveTimer().OnTimer();
    EXPECT_FALSE(form.TopInfoPanel()->isVisible());
}

} // namespace shell_ui_mainwindowonline_test
} // namespace
