/*
 * Drives the application's main window through its real menus, actions, key presses and file
 * commands, then reads back the workspace, the recent files, the settings on disk and the messages
 * shown. The MainWindow fixture builds the window's services with callbacks that point into its
 * own members, so a test scripts an answer (a save name, a chosen file, a queued message answer)
 * before the command that needs it and checks the records afterwards. Its view factory gives each
 * companion kind a real view or the logging FakeCompanion. Global settings, the dual-picker holder
 * and FakeCompanion's static members are process-wide, so set-up puts them into a known state
 * before each test.
 */
#include "shell/ui/mainwindow.h"

#include "../../request/view/popupsweep.h"
#include "../services/storetesting.h"
#include "onlinetesting.h"
#include "support/gui/fakeconversion.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"
#include "support/shellscripts.h"

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/ui/visualszmdoc.h"
#include "founding/model/letesitookirat.h"
#include "founding/ui/visuallodoc.h"
#include "framework/controls/ky4flasher.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/documentkinds.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/model/clientbaseholder.h"
#include "request/model/requestdocument.h"
#include "request/pages/kymelleklet.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "requestviews.h"
#include "shell/services/instancelock.h"
#include "shell/services/mrufiles.h"
#include "shell/services/startupinstallcheck.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/visualdocument.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <map>

namespace {
namespace shell_ui_mainwindow_test {

using namespace Qt::StringLiterals;
using shell::TForm1;
using shell::TkyVisualDocument;

namespace {

// A founding document's view that holds its file's DOM; every command that reaches it is logged
// with its kind. (The contract template has its real view.)
class FakeCompanion : public IDocumentView
{
public:
    // The widget is a child of the window's widget, yet the view deletes it itself. A QWidget
    // leaves its parent's child list when it is deleted, so the parent does not delete it a second
    // time. The view therefore has to be destroyed before that parent.
    FakeCompanion(TDocumentKind kind, QWidget *parent)
        : FKind(kind)
        , FWidget(new QWidget(parent))
    {}
    ~FakeCompanion() override { delete FWidget; }
    QWidget *Widget() override { return FWidget; }
    // Logs first, so a failed open still appears in Log. The name and the stored bytes are set
    // only after a successful parse, which means a failed open leaves the earlier document, name
    // and modified state as they were.
    bool OpenFile(const QString &fileName) override
    {
        Log << Entry(u"open"_s);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Whatever the parser throws becomes a plain false, the interface's way to report a file
        // that did not open. FDocument is assigned only when parse returns, so it keeps its old
        // value after an exception.
        try {
            FDocument = xml::Document::parse(file.readAll(), DocumentReadOptions());
        } catch (...) {
            return false;
        }
        FFileName = fileName;
        // Takes the freshly read DOM as the comparison base; without it the document would count
        // as modified right after opening.
        StoreCurrentXML();
        return true;
    }
    // Makes no DOM and writes no log entry: it only accepts a known founding type. XMLDocument()
    // stays null after it, so a test that needs content opens a file instead.
    bool NewDocument(const TNewDocument &what) override { return what.FoundingType != tlotUnknown; }
    // The answer comes from the shared CloseAnswer and the DOM is kept, so the view stays readable
    // until the workspace destroys it.
    bool CloseDocument() override
    {
        Log << Entry(u"close"_s);
        return CloseAnswer;
    }
    bool SaveFile() override
    {
        Log << Entry(u"save"_s);
        return Write();
    }
    // Takes the name from SaveAsName instead of asking for one. The new name is set before the
    // write, so it stays the view's name even if the write fails.
    bool SaveFileAs() override
    {
        Log << Entry(u"saveas"_s);
        FFileName = SaveAsName;
        return Write();
    }
    void Print() override
    {
        Log << Entry(u"print"_s);
        ++Prints;
    }
    // Remembers the document as serialised bytes; no DOM gives an empty array. IsModified compares
    // against exactly these bytes.
    void StoreCurrentXML() override { FStored = FDocument ? FDocument->toBytes() : QByteArray(); }
    // Compares the whole serialisation instead of keeping a flag, so any route into the DOM
    // counts, including a test's direct setAttribute on the root. An edit that is taken back reads
    // as unmodified again, and a view without a document is never modified.
    bool IsModified() const override { return FDocument && FDocument->toBytes() != FStored; }
    void HandleEvents(bool enabled) override { Handling = enabled; }
    xml::Document *XMLDocument() override { return FDocument.get(); }
    // Reads the kind and type from the DOM on each call, so it follows changes in the document;
    // without a DOM it returns a default-made value.
    TDocumentInformation DocumentInformation() override
    {
        return FDocument ? GetDocumentInformationFromXML(*FDocument) : TDocumentInformation{};
    }
    QString Filename() const override { return FFileName; }
    TViewCommands EnabledCommands() const override { return Commands; }
    // Commands can be changed without the window noticing. The window looks again only when this
    // call raises the interface's announcement, and one test relies on that gap.
    void AnnounceCommands() const { AnnounceCommandsChanged(); }

    inline static TViewCommands Commands;
    inline static bool CloseAnswer = true;
    inline static QStringList Log;
    inline static QString SaveAsName;
    bool Handling = false;
    int Prints = 0;

private:
    // An entry is the kind's number, a colon and the command, so a founding view's save reads as
    // the number of dkLétesítőOkirat followed by ":save". Tests build the same text for
    // comparison, so both sides must change together.
    QString Entry(const QString &command) const { return QString::number(FKind) + u':' + command; }
    // The document is checked before the file is opened, because opening with WriteOnly empties an
    // existing file: a view without a DOM must not wipe its target. After the write the stored
    // bytes are renewed, which turns IsModified false.
    bool Write()
    {
        QFile file(FFileName);
        if (!FDocument || !file.open(QIODevice::WriteOnly))
            return false;
        file.write(FDocument->toBytes());
        StoreCurrentXML();
        return true;
    }

    TDocumentKind FKind;
    QWidget *FWidget;
    std::unique_ptr<xml::Document> FDocument;
    QString FFileName;
    QByteArray FStored;
};

// googletest makes a new fixture object for each test, so counters, queued answers and folders
// start fresh; only the process-wide state needs resetting by hand. The service callbacks capture
// this object, so windows must not outlive the test body, which holds here because each one is a
// local.
class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        FakeCompanion::CloseAnswer = true;
        FakeCompanion::Log.clear();
        FakeCompanion::Commands = {};
        // The holder gives out pointers to DOMs that belong to views. Clearing it here and in
        // TearDown keeps one test from seeing a document that went away with another test's
        // window.
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }
    void TearDown() override
    {
        shell::ResetGlobalSettings();
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }

    // An empty argument list is a plain start, for which the welcome window and the privacy notice
    // are due. Tests that do not want them pass a file name or just "-".
    shell::TMainWindowServices Services(QStringList arguments = {})
    {
        shell::TMainWindowServices services;
        services.Arguments = std::move(arguments);
        services.ShellOpen = &shellOpen;
        services.FileChooser = &chooser;
        // Stands in for running a dialog: it records the object name, sets the tick box and
        // answers Accepted at once, so nothing blocks. With keepShowing false the box is cleared,
        // which is what makes the window store its "hide this" flag. A dialog without CheckBox1 is
        // only recorded.
        services.ExecModal = [this](QDialog *dialog) {
            modals << dialog->objectName();
            if (auto *box = dialog->findChild<QCheckBox *>(u"CheckBox1"_s))
                box->setChecked(keepShowing);
            return int(QDialog::Accepted);
        };
        // Chooses the view when a document is opened, not when the window is made, so realFounding
        // is read at that moment. The lambda covers the two companion kinds and returns null for
        // others; the request's view comes from the WithRequestView wrapper around it.
        services.ViewFactory = WithRequestView([this](TDocumentKind kind, QWidget *parent) {
            std::unique_ptr<IDocumentView> view;
            if (kind == dkSzerződésminta) {
                auto contract = std::make_unique<contract::TkyVisualSZMDoc>(parent);
                contract->AskFileName = [this](QWidget *) { return saveName; };
                // Counting and then answering false shows that the print command reached the view
                // while keeping an actual print from starting.
                contract->ExecPrintDialog = [this](contract::TSZMPrintRange &) {
                    ++printDialogs;
                    return false;
                };
                view = std::move(contract);
            } else if (kind == dkLétesítőOkirat && realFounding) {
                auto founding = std::make_unique<founding::TkyVisualLODoc>(parent);
                founding->AskFileName = [this](QWidget *) {
                    ++foundingNameAsked;
                    return saveName;
                };
                // failFoundingBuild is read as the view is created, so a test has to set it before
                // the founding document is made or opened. Left empty, it changes nothing.
                founding->OnStripeAdded = failFoundingBuild;
                view = std::move(founding);
            } else if (kind == dkLétesítőOkirat) {
                view = std::make_unique<FakeCompanion>(kind, parent);
            }
            return view;
        });
        services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
            context.System = fixedUpdateSystem();
        };
        // Runs on each request view as it appears and replaces its outside contacts: the extract
        // conversion, the file name question and the print dialog. The dialog is counted and
        // rejected as soon as it shows, since waiting for a user would hang the test. The cast
        // skips a widget that is not a QDialog.
        services.OnViewCreated = OnRequestView([this](TkyVisualFirmDoc *view) {
            view->SetExtractConversion(&conversion);
            view->AskFileName = [this](QWidget *) { return saveName; };
            view->OnPrintDialogShown = [this](QWidget *dialog) {
                ++printDialogs;
                if (auto *d = qobject_cast<QDialog *>(dialog))
                    d->reject();
            };
        });
        return services;
    }

    // A request file of the kind and form, saved outside any window.
    QString SavedRequest(const QString &name, TFirmTypeID code, bool registration = true)
    {
        request::TRequestDocument document;
        if (registration)
            document.OpenEmptyRegDocument(code);
        else
            document.OpenEmptyChangeDocument(code);
        // Saving an unfinished request asks about its errors first, so an OK is queued before the
        // save. The record is cleared afterwards, so that a test counting messages sees only those
        // its own steps cause.
        messages.queueAnswer(idOK);
        const QString file = folders.work() + name;
        EXPECT_TRUE(document.SaveFileAs(file));
        messages.shown.clear();
        return file;
    }
    // Overwrites a file of the same name in the work folder. The QFile closes as it leaves scope,
    // so the content is on disk by the time the caller uses the returned path.
    QString WriteFile(const QString &name, const QByteArray &content)
    {
        const QString file = folders.work() + name;
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }
    // A new contract template of the form, saved outside any window.
    QString ContractTemplate(const QString &name, TkySZMType type)
    {
        contract::TContractDocument document;
        document.NewEmptyDocument(type);
        const QString file = folders.work() + name;
        EXPECT_TRUE(document.SaveFileAs(file));
        return file;
    }
    // Gets the expected text by calling the program's own routine, so the tests do not repeat its
    // wording. The probe is the newer recorder and receives the message, which keeps it out of the
    // fixture's own record.
    static QString OldFormatNotice()
    {
        RecordingMessages probe;
        ShowOldOwnFormatNotice();
        return probe.last().text;
    }
    // The marker becomes the root's only child element, and its name tells which founding type the
    // file is. For example "VégrehajtóiIrodaAlapítóOkirat" gives a document that fits a
    // bailiff-office request. The rest is left out, which is enough for FakeCompanion.
    QString FoundingDocument(const QString &name, const QByteArray &marker)
    {
        return WriteFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LétesítőOkirat><" +
                                   marker + "/></LétesítőOkirat>");
    }
    // Compares the full text with its '&' mnemonics, so "Ú&j" is found and "Új" is not. Returns
    // null when no item matches; the menu passed in must not be null.
    static QAction *MenuItem(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Null covers two cases: no item has this text, or the item opens no submenu.
    static QMenu *SubMenu(QMenu *menu, const QString &text)
    {
        QAction *item = MenuItem(menu, text);
        return item ? item->menu() : nullptr;
    }
    // ASSERT leaves only the function it stands in, so a missing menu ends this helper but not the
    // calling test. Callers therefore check RequestView(form) right after it before using the
    // view.
    static void NewRegistration(TForm1 &form, const QString &caption)
    {
        QMenu *registration =
            SubMenu(SubMenu(form.FileMenu(), u"Ú&j"_s), u"&Cégbejegyzési kérelem"_s);
        ASSERT_TRUE(registration);
        QAction *item = MenuItem(registration, caption);
        ASSERT_TRUE(item);
        item->trigger();
    }

    // The founding documents' submenu, its items in the menu's order.
    static QMenu *FoundingMenu(TForm1 &form)
    {
        return SubMenu(SubMenu(form.FileMenu(), u"Ú&j"_s), u"&Szerződésminta"_s);
    }
    static founding::TkyVisualLODoc *FoundingView(TForm1 &form)
    {
        return form.Workspace() ? dynamic_cast<founding::TkyVisualLODoc *>(
                                      form.Workspace()->View(dkLétesítőOkirat))
                                : nullptr;
    }

    // Declared first, so the folders exist before the other members are made and go after them.
    StoreFolders folders;
    // Receives the program's messages unless a test makes a newer RecordingMessages, which then
    // takes both the messages and the queued answers. Answers must be queued on the recorder that
    // is active at that time.
    RecordingMessages messages;
    // The founding document opens in its real view.
    bool realFounding = false;
    // Counts the founding view's name questions, which lets a test show that a second save reuses
    // the first name.
    int foundingNameAsked = 0;
    // Handed to a new real founding view as its OnStripeAdded hook; a function that throws makes
    // the building of the document fail halfway.
    std::function<void(TkyStripe *)> failFoundingBuild;
    RecordingShellOpen shellOpen;
    // Plays the window's file choosers: Next is the file it returns, an empty Next means
    // cancelled, and Kinds lists the kinds of dialog asked for.
    ScriptedChooser chooser;
    QStringList modals;
    // The state given to CheckBox1 of a start-up window. The default false means "do not show
    // again", so the hide flag gets stored; true leaves the flag unset.
    bool keepShowing = false;
    // Answers the name question of the real views. Empty stands for a cancelled dialog.
    QString saveName;
    // Counts the print dialogs of the request's view and of the contract template's view together.
    int printDialogs = 0;
    FakeConversion conversion;
};

} // namespace

// The first window is shown, closed and destroyed in its own scope, so the second start depends on
// nothing but the settings file.
TEST_F(MainWindow, StartWithoutParameterShowsWelcomeThenPrivacyNoticeOnce)
{
    {
        TForm1 form(Services());
        form.show();
        form.activateWindow();
        // The start-up windows wait while the main window is not active, so activation is a
        // precondition of the wait that follows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_TRUE(QTest::qWaitFor([this] { return modals.size() >= 2; }, 4000));
        EXPECT_EQ(modals, (QStringList{u"frmFirstRunAbout"_s, u"frmClientBaseWarning"_s}));
        EXPECT_TRUE(form.StartPage()->isVisible());
        form.close();
    }
    // The cleared boxes were saved: a later start shows neither.
    shell::StoredSettings reread;
    reread.Load();
    EXPECT_TRUE(reread.HasFlag(u"ÜdvözlőAblakRejtése"_s));
    EXPECT_TRUE(reread.HasFlag(u"AdatvédelmiFigyelmeztetésRejtése"_s));
    // Drops the settings held in memory. Without this the second window could pass on the values
    // the first one left there, and the saved file would not be tested.
    shell::ResetGlobalSettings();
    modals.clear();
    TForm1 second(Services());
    showActive(second);
    // Nothing is expected to happen, so there is no event to wait for and a fixed time has to
    // pass. The empty queue checked after it shows that the windows are not merely postponed.
    QTest::qWait(1500);
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_EQ(second.DelayedPoster().QueuedCount(), 0);
}

TEST_F(MainWindow, PrivacyNoticeWaitsWhileAnotherWindowIsActive)
{
    // Leaves the tick box on, so the notice may be shown without storing its flag; the last check
    // of the test reads that flag.
    keepShowing = true;
    TForm1 form(Services());
    QWidget other;
    other.resize(200, 100);
    form.show();
    showActive(other);
    QTest::qWait(1500);
    EXPECT_TRUE(modals.isEmpty()); // the welcome window was dropped, the notice waits
    EXPECT_EQ(form.DelayedPoster().QueuedCount(), 1);
    // Delivers the notice by hand while the other window is active. The answer tells the poster to
    // keep it queued, so the count of 1 is a postponed message and not a lost one.
    EXPECT_EQ(form.DeliverDelayed(TForm1::WM_PRIVACY_WARNING, 0, 0), TForm1::NotActiveAnswer);
    showActive(form);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !modals.isEmpty(); }, 2500));
    EXPECT_EQ(modals, QStringList{u"frmClientBaseWarning"_s});
    EXPECT_EQ(form.DelayedPoster().QueuedCount(), 0);
    EXPECT_FALSE(shell::GlobalSettings().HasFlag(u"AdatvédelmiFigyelmeztetésRejtése"_s));
}

// Code 7 is the limited liability company (Kft). The open happens from the event loop after the
// window is up, which is why the test waits for the view instead of checking at once.
TEST_F(MainWindow, StartWithAFileOpensItAndShowsNoStartUpWindow)
{
    const QString file = SavedRequest(u"kft.xml"_s, 7);
    TForm1 form(Services({file}));
    showActive(form);
    ASSERT_TRUE(QTest::qWaitFor([&form] { return RequestView(form) != nullptr; }, 3000));
    EXPECT_EQ(RequestView(form)->Filename(), file);
    // Leaves time for start-up windows that must not come; the empty queue confirms that none is
    // waiting.
    QTest::qWait(1300);
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_EQ(form.DelayedPoster().QueuedCount(), 0);
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{file});
    EXPECT_FALSE(form.StartPage()->isVisible());
}

TEST_F(MainWindow, OptionTogglesWriteSaveAndApply)
{
    struct Case
    {
        const char *caption;
        const char *option;
        bool initially;
    };
    // The expected states before the first click: automatic update is on by default and the other
    // two are off. After one click each stored option must hold the opposite word, so update reads
    // "Kikapcsolva" and the others "Bekapcsolva".
    const Case cases[] = {
        {"&Automatikus programfrissítés", "AutomatikusFrissítés", true},
        {"&TEÁOR nyomtatása szerződésmintára", "TEÁORNyomtatásaSzerződésmintára", false},
        {"&Villogó hibajelzés", "VillogóHibajelzés", false},
    };
    TForm1 form(Services());
    // An empty element reads off.
    shell::GlobalSettings().SetOption(u"VillogóHibajelzés"_s, QString());
    QMenu *other = nullptr;
    for (QAction *menu : form.menuBar()->actions())
        if (menu->text() == u"&Egyéb..."_s)
            other = menu->menu();
    ASSERT_TRUE(other);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        QAction *item = MenuItem(other, QString::fromUtf8(c.caption));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->isChecked(), c.initially);
        item->trigger();
        EXPECT_EQ(item->isChecked(), !c.initially);
        // A separate StoredSettings object reads the file, so the check proves that the click
        // saved the option and did not just change it in memory.
        shell::StoredSettings reread;
        reread.Load();
        EXPECT_EQ(reread.Option(QString::fromUtf8(c.option)),
                  c.initially ? u"Kikapcsolva"_s : u"Bekapcsolva"_s);
    }
    // The loop's last case switched flashing on, so the flasher must be on here without a restart;
    // a second click on the same item must switch it off again.
    EXPECT_TRUE(Tky4Flasher::Instance().FlashingEnabled());
    MenuItem(other, u"&Villogó hibajelzés"_s)->trigger();
    EXPECT_FALSE(Tky4Flasher::Instance().FlashingEnabled());
}

// The program reads its settings file once at its start: the start-up check reads the global
// settings and leaves them loaded, and the window takes them as they are. What another hand
// writes into the file after the check does not reach a window that was told so; a window told
// nothing reads the file itself.
TEST_F(MainWindow, TheWindowTakesTheSettingsTheStartUpCheckRead)
{
    // Works through a settings object of its own, so the file changes while the global settings in
    // memory keep what they had. That difference is what the test measures.
    const auto storeFlashing = [](const QString &value) {
        shell::StoredSettings settings;
        settings.Load();
        settings.SetOption(u"VillogóHibajelzés"_s, value);
        settings.SaveIfChanged();
    };
    const auto flashingShown = [](TForm1 &form) {
        for (QAction *menu : form.menuBar()->actions())
            if (menu->text() == u"&Egyéb..."_s)
                return MenuItem(menu->menu(), u"&Villogó hibajelzés"_s)->isChecked();
        ADD_FAILURE() << "no Egyéb menu";
        return false;
    };
    // Claims to be the first running instance, so the start-up check does not depend on another
    // copy of the program running on the machine.
    class FirstInstance : public shell::IInstanceLock
    {
    public:
        bool AcquireFirst() override { return true; }
        void Release() override {}
    } lock;
    storeFlashing(u"Bekapcsolva"_s);
    shell::TStartupInstallContext context;
    context.InstanceLock = &lock;
    context.Settings = &shell::GlobalSettings();
    // False means no installer was started. What the test needs is the side effect: the check
    // loads the global settings, which at this point say that flashing is on.
    EXPECT_FALSE(shell::StartPendingInstaller(context));
    ASSERT_TRUE(shell::GlobalSettings().IsLoaded());
    // From here file and memory differ: the file says off, the global settings say on. The window
    // told that the settings were read must show on; the later one, told nothing, reads the file
    // and must show off.
    storeFlashing(u"Kikapcsolva"_s);
    shell::TMainWindowServices services = Services();
    services.SettingsReadAtStart = true;
    {
        TForm1 form(services);
        EXPECT_TRUE(flashingShown(form));
    }
    TForm1 form(Services());
    EXPECT_FALSE(flashingShown(form));
}

TEST_F(MainWindow, StatusBarVersionAndTheManual)
{
    TForm1 form(Services());
    showActive(form);
    EXPECT_EQ(form.StatusPanel(1)->text(), u"Verzió: "_s + GetProgramVersion());
    form.resize(1300, 900);
    // The panels get their widths from the layout, which runs in the event loop after the resize.
    // The version panel keeps 300 pixels and the first panel takes the rest.
    QTest::qWait(50);
    EXPECT_EQ(form.StatusPanel(0)->width(), form.statusBar()->contentsRect().width() - 300);
    EXPECT_EQ(form.StatusPanel(1)->width(), 300);

    const QString help = form.HelpFileName();
    QFile written(help);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    written.close();
    // The written manual must contain the list of public place kinds as list items, and the word
    // KOZTERULET must no longer stand in the text.
    EXPECT_TRUE(content.contains("A Quintaro használata"));
    EXPECT_TRUE(content.contains("<li>utca</li>"));
    EXPECT_TRUE(content.contains("<li>alagút</li>"));
    EXPECT_FALSE(content.contains("KOZTERULET"));
    // An old manual goes; the manual is written only when missing.
    const QString old = shell::StoredSettings::ConfigFolder() + u"Help.doc"_s;
    WriteFile(u"x"_s, {});
    QFile::copy(folders.work() + u"x"_s, old);
    // QFile::copy does not overwrite an existing file, so the manual written at the start has to
    // go before the test's own copy can take its place.
    QFile::remove(help);
    WriteFile(u"own.html"_s, "own");
    QFile::copy(folders.work() + u"own.html"_s, help);
    // Runs the step that looks after the manual. It must delete the old Help.doc but leave the
    // replaced manual alone, which the content "own" proves.
    form.EnableActions();
    EXPECT_FALSE(QFile::exists(old));
    QFile again(help);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("own"));
    QMenu *other = nullptr;
    for (QAction *menu : form.menuBar()->actions())
        if (menu->text() == u"&Egyéb..."_s)
            other = menu->menu();
    QAction *manual = MenuItem(other, u"&Felhasználói kézikönyv..."_s);
    ASSERT_TRUE(manual);
    EXPECT_TRUE(manual->isVisible());
    manual->trigger();
    // The recorder takes the request to open the file, so no browser starts; the address must be
    // the local file that HelpFileName() names.
    EXPECT_EQ(shellOpen.Opened, QList<QUrl>{QUrl::fromLocalFile(help)});
}

// The main menu in its order, and a toolbar that shows every command and the lawyer panel
// without its overflow chevron on a wide window.
TEST_F(MainWindow, TheMenusInOrderAndTheWholeToolbar)
{
    TForm1 form(Services());
    showActive(form);
    QStringList menus;
    for (QAction *menu : form.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{u"&Fájl"_s, u"&Jogi képviselő"_s, u"Ü&gyfelek"_s,
                                  u"E&xportálás"_s, u"&Online"_s, u"&Egyéb..."_s}));

    QToolBar *toolBar = form.findChild<QToolBar *>();
    ASSERT_TRUE(toolBar);
    // The first width leaves plenty of room and the second is a narrow one, where the last buttons
    // are the first to drop out.
    for (const int width : {1400, 1024}) {
        SCOPED_TRACE(width);
        form.resize(width, 768);
        QTest::qWait(50);
        // A window may refuse to shrink below its minimum size. Without this check the narrow case
        // could pass at a larger width.
        ASSERT_EQ(form.width(), width);
        // Qt gives the overflow button of a toolbar this object name. The button may exist while
        // hidden, so its visibility is checked and not its presence.
        for (QToolButton *button : toolBar->findChildren<QToolButton *>())
            if (button->objectName() == u"qt_toolbar_ext_button"_s) {
                EXPECT_FALSE(button->isVisible()) << "the overflow chevron shows";
            }
        for (QAction *action : toolBar->actions()) {
            if (action->isSeparator())
                continue;
            QWidget *shown = toolBar->widgetForAction(action);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->isVisible()) << action->text().toStdString();
            // A visible widget can still be cut off by the toolbar's edge, so its whole rectangle
            // must lie inside.
            EXPECT_TRUE(toolBar->rect().contains(shown->geometry()))
                << action->text().toStdString();
        }
    }
}

TEST_F(MainWindow, NewKftRegistrationAndTheActionStates)
{
    keepShowing = true;
    TForm1 form(Services({u"-"_s})); // a parameter: no start-up windows
    showActive(form);
    // Drops whatever the start has shown, so the later check for an empty record covers only the
    // commands of this test.
    messages.shown.clear();
    auto enabled = [&form](const char *name) {
        return form.Action(QString::fromUtf8(name))->isEnabled();
    };
    EXPECT_TRUE(enabled("ActFileNewCégbejegyzés"));
    EXPECT_FALSE(enabled("ActFileSave"));
    EXPECT_FALSE(enabled("ActFileClose"));
    EXPECT_FALSE(enabled("ActFileBeforePrint"));

    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsRegRequest());
    EXPECT_FALSE(RequestView(form)->kyDocument()->IsDocumentModified());
    EXPECT_TRUE(RequestView(form)->SaveTimer().OnTimer != nullptr);
    struct State
    {
        const char *action;
        bool enabled;
    };
    // With one registration open its own slot is taken, so making another request or importing one
    // is off. Opening stays on, because a companion document can still join it.
    const State registration[] = {
        {"ActFileNewCégbejegyzés", false},
        {"ActFileNewVáltozásbejegyzés", false},
        {"ActFileNewCégnévfoglalás", false},
        {"ActFileImport", false},
        {"ActFileSave", true},
        {"ActFileSaveAs", true},
        {"ActFileOpen", true},
        {"ActFileBeforePrint", true},
        {"ActFilePrintAPEH", true},
        {"ActFileClose", true},
        {"ActLawyerLoad", false},
        {"ActFileWebPreview", true},  // the request's sheet, the launcher free
        {"ActOnlineDownload", false}, // no lawyer
        {"ActOnlineNew", false},
        {"ActExportGeneratePDF", false},
    };
    for (const State &s : registration) {
        SCOPED_TRACE(s.action);
        EXPECT_EQ(enabled(s.action), s.enabled);
    }

    // Ctrl+P reaches the section choice.
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs, 1);

    // Ctrl+F4 frees the workspace (unmodified: no question).
    QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form.Workspace());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(form.StartPage()->isVisible());
    EXPECT_TRUE(enabled("ActFileNewCégbejegyzés"));

    // A change request: no NAV print.
    QMenu *change = SubMenu(SubMenu(form.FileMenu(), u"Ú&j"_s), u"&Változásbejegyzési kérelem"_s);
    ASSERT_TRUE(change);
    MenuItem(change, u"Betéti társaság"_s)->trigger();
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    EXPECT_FALSE(enabled("ActFilePrintAPEH"));
    EXPECT_TRUE(enabled("ActFileSave"));
}

// The expected text comes from ShowFileDamaged itself. A missing file must be reported in the same
// words as a damaged one.
TEST_F(MainWindow, OpenDispatchesByKindAndFillsRecentFilesOnlyWhenOpened)
{
    const QString request = SavedRequest(u"kerelem.xml"_s, 7);
    const QString damaged = WriteFile(u"serult.xml"_s, "<?xml version=\"1.0\"?><Nyomtatv");
    const QString missing = folders.work() + u"nincs.xml"_s;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    messages.shown.clear();

    struct Case
    {
        const char *name;
        QString file;
        bool opens;
        QStringList texts;
    };
    RecordingMessages probe;
    ShowFileDamaged();
    const QString damagedText = probe.last().text;
    // The order matters: the two failing files come first, while the workspace is still empty.
    // After the request has opened, Workspace() is no longer null and the check against opens
    // would not hold for a failing file.
    const Case cases[] = {
        {"damaged", damaged, false, {damagedText}},
        {"missing", missing, false, {damagedText}},
        {"request", request, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The probe keeps every message it receives, including the one that supplied damagedText,
        // so it is emptied before each open.
        probe.shown.clear();
        form.ActFileOpenAccept(c.file);
        EXPECT_EQ(probe.texts(), c.texts);
        EXPECT_EQ(RequestView(form) != nullptr, c.opens);
        EXPECT_EQ(form.Workspace() != nullptr, c.opens);
    }
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{request});
    // A missing recent file beside an open request: the list stays, the request too.
    probe.shown.clear();
    form.ActFileOpenAccept(missing);
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{request});
    ASSERT_TRUE(RequestView(form));
    EXPECT_EQ(RequestView(form)->Filename(), request);
}

TEST_F(MainWindow, SaveAndSaveAsFillTheRecentFilesAFailedSaveAsDoesNot)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Betéti társaság"_s);
    ASSERT_TRUE(RequestView(form));
    messages.shown.clear();

    // Cancelled file name: nothing saved, nothing listed.
    saveName.clear();
    // The OK is for the question about the request's errors; the file name question after it is
    // answered by the empty saveName, which cancels the save. Each later save in this test needs
    // an OK of its own for the same reason.
    messages.queueAnswer(idOK);
    form.Action(u"ActFileSaveAs"_s)->trigger();
    EXPECT_TRUE(form.MRUFiles().Files().isEmpty());

    // A folder that does not exist: the write fails.
    saveName = folders.work() + u"nincs/bt.xml"_s;
    messages.queueAnswer(idOK);
    form.Action(u"ActFileSaveAs"_s)->trigger();
    EXPECT_TRUE(form.MRUFiles().Files().isEmpty());

    saveName = folders.work() + u"bt.xml"_s;
    messages.queueAnswer(idOK);
    form.Action(u"ActFileSaveAs"_s)->trigger();
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{saveName});
    EXPECT_TRUE(QFile::exists(saveName));
    // The list is on disk.
    shell::TMRUFiles reread;
    // A new list object reads the file, so the entry is proved to be stored and not only held by
    // the window.
    reread.LoadFromIni(shell::StoredSettings::MRUFileName(), u"MRU"_s);
    EXPECT_EQ(reread.Files(), QStringList{saveName});

    const QString second = folders.work() + u"bt2.xml"_s;
    QFile::copy(saveName, second);
    form.ActFileOpenAccept(second); // unmodified: replaces the request without asking
    ASSERT_TRUE(RequestView(form));
    messages.queueAnswer(idOK);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // The newest file comes first. The second file was listed by the open and again by Ctrl+S, yet
    // it stands in the list once.
    EXPECT_EQ(form.MRUFiles().Files(), (QStringList{second, saveName}));
}

TEST_F(MainWindow, ClosingTheWindowWithAModifiedRequestAndCancelKeepsItRunning)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    ASSERT_TRUE(RequestView(form));
    xml::Document *dom = RequestView(form)->kyDocument()->XMLDocument();
    // Writing to the DOM directly is enough, because the document detects the change itself; no
    // page of the form has to be operated.
    dom->documentElement().setAttribute(u"próba"_s, u"1"_s);
    ASSERT_TRUE(RequestView(form)->kyDocument()->IsDocumentModified());
    messages.shown.clear();
    messages.queueAnswer(idCancel);
    // QWidget::close() returns false when the window refuses its close event. After the refusal
    // the window must be fully usable: visible, not marked as exiting, its request open and its
    // settings still loaded.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Exiting());
    ASSERT_TRUE(RequestView(form));
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(shell::GlobalSettings().SettingsDocument() == nullptr);

    // A second open of a request asks too, and Cancel keeps the modified one.
    const QString other = SavedRequest(u"masik.xml"_s, 4);
    messages.shown.clear();
    messages.queueAnswer(idCancel);
    form.ActFileOpenAccept(other);
    ASSERT_TRUE(RequestView(form));
    // The modified request was never saved, so an empty file name shows that it is still the open
    // document and the other file did not replace it.
    EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(form.MRUFiles().Files().isEmpty());

    // No discards the changes, so this close goes through and takes the workspace with it.
    messages.queueAnswer(idNo);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.Workspace());
}

TEST_F(MainWindow, CompanionDocumentsTabsGlobalsAndTheMismatchWarning)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    // The probe lives to the end of the test, so from here on both messages and answers go through
    // it and not through the fixture's recorder.
    RecordingMessages probe;
    ShowCompanyFormMismatch();
    const QString mismatch = probe.last().text;

    struct Case
    {
        TFirmTypeID code;
        bool matchesKftTemplate;
    };
    // A registration of each company form is paired with the same Kft template. Only code 7 fits
    // it; the others must bring the mismatch warning.
    const Case cases[] = {{2, false}, {3, false},  {4, false}, {7, true},
                          {8, false}, {10, false}, {17, false}};
    const QString kftTemplate = ContractTemplate(u"szm.xml"_s, kySZMKft);
    const std::map<int, QString> names = {{2, u"Szövetkezet"_s},
                                          {3, u"Közkereseti társaság"_s},
                                          {4, u"Betéti társaság"_s},
                                          {7, u"Korlátolt felelősségű társaság"_s},
                                          {8, u"Zártkörűen működő részvénytársaság"_s},
                                          {10, u"Egyéni cég"_s},
                                          {17, u"Végrehajtói iroda"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        NewRegistration(form, names.at(c.code));
        ASSERT_TRUE(RequestView(form));
        // The pointer stays usable after the request is closed below, because the workspace is
        // kept as long as a document is open in it; the template remains.
        TkyVisualDocument *workspace = form.Workspace();
        EXPECT_FALSE(workspace->TabStripVisible()); // one document: no tabs
        probe.shown.clear();
        form.ActFileOpenAccept(kftTemplate);
        ASSERT_TRUE(workspace->IsOpen(dkSzerződésminta));
        // The template's old-format notice, then the mismatch.
        QStringList expected{OldFormatNotice()};
        if (!c.matchesKftTemplate)
            expected << mismatch;
        EXPECT_EQ(probe.texts(), expected);
        EXPECT_TRUE(workspace->TabVisible(TkyVisualDocument::SheetOf(dkKérelem)));
        EXPECT_TRUE(workspace->TabVisible(TkyVisualDocument::SheetOf(dkSzerződésminta)));
        EXPECT_FALSE(workspace->TabVisible(TkyVisualDocument::SheetOf(dkLétesítőOkirat)));
        EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkSzerződésminta));
        // The request's dual pickers draw on the open companion, so the holder must point at the
        // template's own DOM and not at a copy. The loop reads a different accessor at each stage:
        // person after the open, firm after the refused close, address after the real one.
        EXPECT_EQ(request::ClientBaseHolder::Instance().PersonDualPickerXML(),
                  workspace->View(dkSzerződésminta)->XMLDocument());
        EXPECT_FALSE(form.Action(u"ActFileOpen"_s)->isEnabled());
        EXPECT_FALSE(form.Action(u"ActFilePrintAPEH"_s)->isEnabled()); // not on its sheet

        // The user switches to the request: the NAV print comes back.
        QTest::mouseClick(workspace->PageControl(), Qt::LeftButton, {},
                          workspace->PageControl()->tabRect(0).center());
        EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkKérelem));
        EXPECT_EQ(form.Action(u"ActFilePrintAPEH"_s)->isEnabled(), true);

        // Closing the request leaves the template alone, without tabs.
        form.ActFileCloseExecute();
        ASSERT_TRUE(form.Workspace());
        EXPECT_FALSE(workspace->IsOpen(dkKérelem));
        EXPECT_FALSE(workspace->TabStripVisible());
        EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkSzerződésminta));
        // A failed close keeps the globals; a closed template clears them.
        auto *szm = dynamic_cast<contract::TkyVisualSZMDoc *>(workspace->View(dkSzerződésminta));
        ASSERT_TRUE(szm);
        TkyNodeHandler *name = szm->Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév;
        (void)name->NodeText();
        // Changes the template through its own model so that closing it asks a question; an
        // unmodified one would close at once and the refused close could not be tested.
        name->SetXMLNodeText(u"Más Kft."_s);
        // Cancel keeps the template open, so the holder must keep its pointer. No in the next
        // round closes the template, and the pointer must go with the DOM it refers to.
        probe.queueAnswer(idCancel);
        form.ActFileCloseExecute();
        EXPECT_TRUE(request::ClientBaseHolder::Instance().FirmDualPickerXML());
        probe.queueAnswer(idNo);
        form.ActFileCloseExecute();
        EXPECT_FALSE(form.Workspace());
        EXPECT_FALSE(request::ClientBaseHolder::Instance().AddressDualPickerXML());
    }
    // A founding document next to a bailiff-office request matches.
    NewRegistration(form, u"Végrehajtói iroda"_s);
    probe.shown.clear();
    // This document opens in FakeCompanion, since realFounding is false. Its marker fits the
    // bailiff office, so no message at all is expected.
    form.ActFileOpenAccept(FoundingDocument(u"lo.xml"_s, "VégrehajtóiIrodaAlapítóOkirat"));
    ASSERT_TRUE(form.Workspace()->IsOpen(dkLétesítőOkirat));
    EXPECT_TRUE(probe.shown.isEmpty());
    EXPECT_TRUE(form.Workspace()->TabVisible(TkyVisualDocument::SheetOf(dkLétesítőOkirat)));
    EXPECT_EQ(request::ClientBaseHolder::Instance().PersonDualPickerXML(),
              form.Workspace()->View(dkLétesítőOkirat)->XMLDocument());
}

namespace {

// The relative luminance of WCAG: each sRGB channel is made linear and then weighted by how bright
// the eye sees it. Black gives 0 and white gives 1.
double luminance(QColor colour)
{
    const auto channel = [](double c) {
        // The sRGB curve is a straight line for very dark values and a power curve above them. For
        // example 0 stays 0, and 1 gives (1.055 / 1.055) to the power of 2.4, which is 1.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    colour = colour.toRgb();
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 +
// 0.05). Taking the larger value on top makes the order of the arguments irrelevant.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The face of a tab as drawn (its commonest colour inside the frame) and the contrast of its
// strongest other pixel there, the caption's.
std::pair<QColor, double> tabFaceAndTextContrast(const QImage &image, const QRect &area)
{
    // Counts each colour inside the area. The background covers more pixels than any single colour
    // of the letters, so the most frequent colour is the face. The area must not be empty, because
    // the result of max_element is read without a check; the caller asserts that.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb face =
        std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first;
    // Starts at 1, the contrast of a colour with itself. Smoothed letter edges lie between face
    // and text colour and give lower values, so the maximum comes from the full strokes of the
    // caption.
    double best = 1;
    for (const auto &[rgb, count] : counts)
        best = std::max(best, contrast(QColor(face), QColor(rgb)));
    return {QColor(face), best};
}

} // namespace

// The request's and the template's tabs sit on the dark workspace panel: their captions must
// stand out from the tabs' own face, the chosen one and the other, drawn as the user sees them.
TEST_F(MainWindow, TheWorkspaceTabCaptionsContrastWithTheirTabs)
{
    TForm1 form(Services({u"-"_s}));
    form.resize(1024, 768);
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    ASSERT_TRUE(RequestView(form));
    form.ActFileOpenAccept(ContractTemplate(u"szm.xml"_s, kySZMKft));
    TkyVisualDocument *workspace = form.Workspace();
    ASSERT_TRUE(workspace->TabStripVisible());
    QTabBar *tabs = workspace->PageControl();
    const QPalette &palette = tabs->palette();
    // Checks the palette before any drawing: the text colour against the panel behind the tabs.
    // 4.5 is the WCAG minimum for normal-sized text. The pixels are measured below, because a
    // style may draw a tab in other colours than the palette names.
    EXPECT_GE(contrast(palette.color(tabs->foregroundRole()), palette.color(QPalette::Window)),
              4.5);
    for (int chosen :
         {TkyVisualDocument::SheetOf(dkKérelem), TkyVisualDocument::SheetOf(dkSzerződésminta)}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(chosen).center());
        ASSERT_EQ(tabs->currentIndex(), chosen);
        const QImage image = tabs->grab().toImage();
        // Only when this environment variable names a folder are the pictures saved, one for each
        // chosen tab, for looking at a failure by eye.
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty())
            image.save(shots + u"/workspacetabs_"_s + QString::number(chosen) + u".png"_s);
        for (int i : {TkyVisualDocument::SheetOf(dkKérelem),
                      TkyVisualDocument::SheetOf(dkSzerződésminta)}) {
            SCOPED_TRACE(tabs->tabText(i).toStdString() + (i == chosen ? " chosen" : " other"));
            // Cuts off the tab's border, 5 pixels on three sides and 6 at the top, so that frame
            // lines are not taken for the caption's colour.
            const QRect face = tabs->tabRect(i).adjusted(5, 6, -5, -5);
            ASSERT_FALSE(face.isEmpty());
            const auto [colour, textContrast] = tabFaceAndTextContrast(image, face);
            EXPECT_GE(textContrast, 4.5) << colour.name().toStdString();
        }
    }
}

// A damaged contract template says so and leaves no view: the request stays alone, without tabs,
// and its dual pickers keep no companion document.
TEST_F(MainWindow, ADamagedContractTemplateLeavesNoViewBesideTheRequest)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    ASSERT_TRUE(RequestView(form));
    // The text is well-formed XML with the template's root, so it is recognised as a contract
    // template and fails only when the template itself is loaded.
    const QString damaged =
        WriteFile(u"hibas.xml"_s,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SzerződésMinta><ÁltalánosAdatok>"
                  "<CégTípus>Betéti társaság</CégTípus><Idegen/></ÁltalánosAdatok>"
                  "</SzerződésMinta>");
    RecordingMessages probe;
    form.ActFileOpenAccept(damaged);
    // Shows the expected text after the open has run. Two records in all prove that the open
    // showed a single message, and their equality proves which one.
    ShowFileDamaged();
    ASSERT_EQ(probe.shown.size(), 2);
    EXPECT_EQ(probe.shown[0].text, probe.shown[1].text);
    ASSERT_TRUE(form.Workspace());
    EXPECT_FALSE(form.Workspace()->IsOpen(dkSzerződésminta));
    EXPECT_FALSE(form.Workspace()->TabStripVisible());
    EXPECT_EQ(form.Workspace()->ActiveSheet(), TkyVisualDocument::SheetOf(dkKérelem));
    // Opening a companion sets the holder, so a failed open must not leave it pointing at a
    // document that has no view.
    EXPECT_FALSE(request::ClientBaseHolder::Instance().PersonDualPickerXML());
    EXPECT_FALSE(form.MRUFiles().Files().contains(damaged));
    messages.queueAnswer(idNo);
    form.close();
}

TEST_F(MainWindow, AnExtractOpensAsAnImportAndAContractTemplateWithoutItsViewFails)
{
    // The fake conversion is given a saved change request as its source. The extract file can
    // therefore be a bare root element, which is enough to recognise its kind.
    conversion.Source = SavedRequest(u"forras.xml"_s, 3, false);
    const QString extract =
        WriteFile(u"kivonat.xml"_s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék/>");
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    RecordingMessages probe;
    form.ActFileOpenAccept(extract);
    ShowExtractOpenedAsImport();
    ASSERT_EQ(probe.shown.size(), 2);
    EXPECT_EQ(probe.shown[0].text, probe.shown[1].text); // the import notice came first
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    // An import is a new document made from the extract. It has no file name and counts as
    // modified, unlike a request opened from its own file, so that the extract is not overwritten
    // and closing asks first.
    EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
    EXPECT_TRUE(RequestView(form)->kyDocument()->IsDocumentModified());
    EXPECT_TRUE(RequestView(form)->SaveTimer().OnTimer != nullptr);
    // An imported extract enters the recent files, as any file that opened.
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{extract});
    EXPECT_FALSE(form.Action(u"ActFileImport"_s)->isEnabled());

    // This build has no contract-template view: the file cannot be opened, the request stays.
    shell::TMainWindowServices bare = Services({u"-"_s});
    // Replaces the fixture's factory with one that knows the request's view alone, so no view can
    // be made for a contract template.
    bare.ViewFactory = WithRequestView();
    TForm1 plain(bare);
    const QString szm = ContractTemplate(u"szm.xml"_s, kySZMKft);
    probe.shown.clear();
    plain.ActFileOpenAccept(szm);
    // Called after the open to supply the text for comparison, with the same file name that the
    // window should have put into it.
    ShowFileOpenFailed(szm);
    ASSERT_EQ(probe.shown.size(), 2);
    EXPECT_EQ(probe.shown[0].text, probe.shown[1].text);
    EXPECT_FALSE(plain.Workspace());
    EXPECT_FALSE(plain.MRUFiles().Files().contains(szm));
    EXPECT_FALSE(request::ClientBaseHolder::Instance().PersonDualPickerXML());
}

TEST_F(MainWindow, TheClientBaseIsExportedWholeAndImportedBack)
{
    TForm1 form(Services({u"-"_s}));
    const QString store = shell::StoredSettings::ConfigFolder() + u"Cb.dat"_s;
    auto bytesOf = [](const QString &fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Read after the window was made, because making it writes the first, empty base.
    const QByteArray stored = bytesOf(store);
    ASSERT_FALSE(stored.isEmpty()); // the first start writes an empty base

    // "Adatbázis kimentése": a copy of the file as stored, still enciphered.
    const QString exported = folders.work() + u"ugyfelek.dat"_s;
    chooser.Next = exported;
    form.Action(u"ActClientsSave"_s)->trigger();
    EXPECT_EQ(bytesOf(exported), stored);

    // A folder that does not exist: the user is told, nothing is written.
    messages.shown.clear();
    // The work folder has no "nincs" subfolder, so the copy cannot be created.
    chooser.Next = folders.work() + u"nincs/ugyfelek.dat"_s;
    form.Action(u"ActClientsSave"_s)->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    {
        RecordingMessages probe; // the text the routine shows
        ShowClientBaseNotSaved();
        EXPECT_EQ(messages.last().text, probe.last().text);
    }
    EXPECT_FALSE(QFile::exists(chooser.Next));

    // No file chosen: nothing happens.
    messages.shown.clear();
    // An empty Next stands for a cancelled chooser; both commands must then end without a message.
    chooser.Next.clear();
    form.Action(u"ActClientsSave"_s)->trigger();
    form.Action(u"ActClientsLoad"_s)->trigger();
    EXPECT_TRUE(messages.shown.isEmpty());

    // "Adatbázis betöltése" of the exported copy: the same base, read back whole.
    chooser.Next = exported;
    form.Action(u"ActClientsLoad"_s)->trigger();
    // std::as_const keeps the loop from detaching the shared Qt container. Other kinds of message
    // may appear while loading, but none of the kind Error.
    for (const auto &shown : std::as_const(messages.shown))
        EXPECT_NE(shown.kind, TMessageKind::Error) << shown.text.toStdString();
    EXPECT_FALSE(bytesOf(store).isEmpty());
}

// Each file dialog of the window is of a kind and opens where a file of its kind was last chosen,
// in this run or an earlier one: the folder is kept in the settings.
TEST_F(MainWindow, EachFileDialogOpensWhereItsKindWasLastChosen)
{
    {
        TForm1 form(Services({u"-"_s}));
        // The scripted chooser notes the kind and, with Next empty, cancels, so the commands
        // change nothing. Saving and loading the client base ask for the same kind and hence share
        // one remembered folder.
        for (const char *command :
             {"ActFileOpen", "ActFileImport", "ActClientsSave", "ActClientsLoad"})
            form.Action(QString::fromLatin1(command))->trigger();
        EXPECT_EQ(chooser.Kinds, (QList<TFileDialogKind>{fdkMegnyitás, fdkCégkivonat,
                                                         fdkÜgyféladatbázis, fdkÜgyféladatbázis}));
    }

    const QString saved = folders.root() + u"mentések"_s;
    ASSERT_TRUE(QDir().mkpath(saved));
    QStringList starts;
    QString choose; // empty: cancelled
    // Receives the real file dialog in place of running it. It notes the folder the dialog starts
    // in, then accepts the wanted file or rejects. The captures are references, so changing choose
    // between two commands changes the answer.
    shell::TDialogFileChooser dialogs([&](QDialog &d) {
        auto &dialog = static_cast<QFileDialog &>(d);
        // Cleaned paths are compared, because a trailing slash or a doubled separator would make
        // equal folders look different.
        starts << QDir::cleanPath(dialog.directory().absolutePath());
        if (choose.isEmpty()) {
            d.reject();
        } else {
            dialog.selectFile(choose);
            d.accept();
        }
        return d.result();
    });
    const QString work = QDir::cleanPath(folders.work());
    {
        shell::ResetGlobalSettings();
        shell::TMainWindowServices services = Services({u"-"_s});
        services.FileChooser = &dialogs;
        TForm1 form(services);
        choose = saved + u"/ügyfelek.dat"_s;
        form.Action(u"ActClientsSave"_s)->trigger();
        ASSERT_TRUE(QFile::exists(choose));
        choose.clear();
        form.Action(u"ActFileOpen"_s)->trigger();    // another kind: where it was
        form.Action(u"ActClientsLoad"_s)->trigger(); // the same kind
        // Nothing is remembered at first, so the save starts in the work folder and then picks the
        // other one. Opening a request is another kind and still starts in the work folder;
        // loading the client base shares the kind of the save and starts in the folder just
        // chosen.
        EXPECT_EQ(starts, (QStringList{work, work, saved}));
    }
    // The next run of the program.
    starts.clear();
    // Forgets the settings in memory, so the folder expected below can only come from the settings
    // file, as it would in a new run.
    shell::ResetGlobalSettings();
    shell::TMainWindowServices services = Services({u"-"_s});
    services.FileChooser = &dialogs;
    TForm1 form(services);
    form.Action(u"ActClientsLoad"_s)->trigger();
    form.Action(u"ActFileImport"_s)->trigger();
    EXPECT_EQ(starts, (QStringList{saved, work}));
}

// Every store write of the window with the configuration folder read-only: each shows the store's
// message, none ends the program, the option holds for the session, and an open modified request
// stays modified and saves elsewhere.
TEST_F(MainWindow, AReadOnlyConfigurationFolderFailsEveryStoreWriteWithItsMessage)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    ASSERT_TRUE(RequestView(form));
    TkyDocument *request = RequestView(form)->kyDocument();
    // The request is modified before the failures begin, so that each case can check that a failed
    // write neither saves nor drops its changes.
    request->XMLDocument()->documentElement().setAttribute(u"próba"_s, u"1"_s);
    ASSERT_TRUE(request->IsDocumentModified());
    QMenu *other = nullptr;
    for (QAction *menu : form.menuBar()->actions())
        if (menu->text() == u"&Egyéb..."_s)
            other = menu->menu();
    ASSERT_TRUE(other);
    const QByteArray settingsBefore = fileBytes(folders.settingsFile());
    ASSERT_FALSE(settingsBefore.isEmpty());

    // Made only now, because the window writes its files at the start. The object holds the folder
    // read-only while it lives. Where that cannot be done, the test is skipped, since the writes
    // would succeed.
    ReadOnlyFolder readOnly(folders.config());
    if (!readOnly.Active())
        GTEST_SKIP() << "the folder cannot be made read-only: " << readOnly.Error().toStdString();
    const QString storeMessage =
        u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni (csak olvasható, betelt "
        u"vagy elérhetetlen)."_s.arg(QDir::toNativeSeparators(folders.settingsFile()));
    // act performs one store write and holds tells whether its effect is in force in memory,
    // although the file could not be written.
    struct Case
    {
        const char *name;
        std::function<void()> act;
        QString message; // a prefix of the one message shown
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"automatic update off",
         [&] { MenuItem(other, u"&Automatikus programfrissítés"_s)->trigger(); }, storeMessage,
         [&] { return !MenuItem(other, u"&Automatikus programfrissítés"_s)->isChecked(); }},
        {"activity codes printed",
         [&] { MenuItem(other, u"&TEÁOR nyomtatása szerződésmintára"_s)->trigger(); }, storeMessage,
         [&] { return MenuItem(other, u"&TEÁOR nyomtatása szerződésmintára"_s)->isChecked(); }},
        {"error flashing on", [&] { MenuItem(other, u"&Villogó hibajelzés"_s)->trigger(); },
         storeMessage, [] { return Tky4Flasher::Instance().FlashingEnabled(); }},
        {"welcome window hidden",
         [&] {
             showActive(form); // they wait while another window is active
             form.WMShowWelcome();
         },
         storeMessage, [] { return shell::GlobalSettings().HasFlag(u"ÜdvözlőAblakRejtése"_s); }},
        {"privacy notice hidden",
         [&] {
             showActive(form); // they wait while another window is active
             form.DeliverDelayed(TForm1::WM_PRIVACY_WARNING, 0, 0);
         },
         storeMessage,
         [] { return shell::GlobalSettings().HasFlag(u"AdatvédelmiFigyelmeztetésRejtése"_s); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        c.act();
        const QStringList texts = messages.texts();
        ASSERT_FALSE(texts.isEmpty());
        // Compares the beginning of the last message only, so text that follows the expected
        // sentence is accepted.
        EXPECT_TRUE(texts.last().startsWith(c.message)) << texts.last().toStdString();
        EXPECT_TRUE(c.holds());
        ASSERT_TRUE(RequestView(form));
        EXPECT_EQ(RequestView(form)->kyDocument(), request);
        EXPECT_TRUE(request->IsDocumentModified());
    }
    // The five failed writes must leave the settings file byte for byte as it was, neither emptied
    // nor half written.
    EXPECT_EQ(fileBytes(folders.settingsFile()), settingsBefore);

    // The request saves elsewhere; the recent-files list, written after it, says it cannot be.
    saveName = folders.work() + u"kft.xml"_s;
    messages.shown.clear();
    // Two writes follow: the request goes to the work folder and succeeds, then the recent-files
    // list goes to the read-only folder and fails. That message comes last, and the list in memory
    // must still have the new file.
    messages.queueAnswer(idOK);
    form.Action(u"ActFileSaveAs"_s)->trigger();
    EXPECT_TRUE(QFile::exists(saveName));
    EXPECT_FALSE(request->IsDocumentModified());
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_TRUE(messages.last().text.startsWith(
        u"A fájl nem írható: "_s + QDir::toNativeSeparators(shell::StoredSettings::MRUFileName())))
        << messages.last().text.toStdString();
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{saveName});
}

// Every file command of the window reaches the view of the active document through the one
// document interface, whatever its kind: the request's own view, and stand-ins for the contract
// template's and the founding document's. A founding document is not printed from the window.
TEST_F(MainWindow, FileCommandsReachTheViewOfEachKind)
{
    struct Case
    {
        TDocumentKind kind;
        QString file;
        bool printed;
    };
    // With realFounding false, only the founding document runs on FakeCompanion. The request and
    // the contract template have their real views, whose print dialogs are counted in
    // printDialogs.
    const Case cases[] = {
        {dkKérelem, SavedRequest(u"kerelem.xml"_s, 7), true},
        {dkSzerződésminta, ContractTemplate(u"szm.xml"_s, kySZMKft), true},
        {dkLétesítőOkirat, FoundingDocument(u"lo.xml"_s, "VégrehajtóiIrodaAlapítóOkirat"), false},
    };
    const auto readAll = [](const QString &fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        FakeCompanion::Log.clear();
        printDialogs = 0;
        TForm1 form(Services());
        form.ActFileOpenAccept(c.file);
        TkyVisualDocument *workspace = form.Workspace();
        ASSERT_TRUE(workspace);
        IDocumentView *view = workspace->View(c.kind);
        ASSERT_TRUE(view);
        EXPECT_EQ(workspace->ActiveView(), view);
        EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(c.kind));
        // Only the slot of the opened kind may be filled; a file sent to the wrong view would show
        // up here.
        for (TDocumentKind other : {dkKérelem, dkSzerződésminta, dkLétesítőOkirat}) {
            if (other != c.kind) {
                EXPECT_FALSE(workspace->View(other));
            }
        }
        EXPECT_EQ(view->Filename(), c.file);

        // Modified: a change of the DOM shows through the interface, a save clears it.
        EXPECT_FALSE(view->IsModified());
        view->XMLDocument()->documentElement().setAttribute(u"próba"_s, u"1"_s);
        EXPECT_TRUE(view->IsModified());
        const QByteArray before = readAll(c.file);
        if (c.kind == dkKérelem)
            messages.queueAnswer(idOK); // the request's save asks about its errors
        form.ActFileSaveExecute();
        EXPECT_FALSE(view->IsModified());
        EXPECT_NE(readAll(c.file), before);

        // Save As writes the new file and makes it the view's and a recent one.
        saveName = FakeCompanion::SaveAsName = folders.work() + u"masolat.xml"_s;
        QFile::remove(saveName);
        if (c.kind == dkKérelem)
            messages.queueAnswer(idOK);
        form.ActFileSaveAsExecute();
        EXPECT_EQ(view->Filename(), saveName);
        EXPECT_TRUE(QFile::exists(saveName));
        EXPECT_TRUE(form.MRUFiles().Files().contains(saveName));

        form.ActFileBeforePrintExecute();
        const int prints =
            c.kind != dkLétesítőOkirat
                ? printDialogs
                : int(FakeCompanion::Log.count(QString::number(c.kind) + u":print"_s));
        EXPECT_EQ(prints, c.printed ? 1 : 0);

        form.ActFileCloseExecute();
        EXPECT_FALSE(form.Workspace()); // the only document closed: the workspace goes

        // The stand-ins saw exactly their own commands; the request's view none of theirs.
        QStringList expected;
        if (c.kind == dkLétesítőOkirat) {
            const QString k = QString::number(c.kind) + u':';
            expected = {k + u"open"_s, k + u"save"_s, k + u"saveas"_s};
            if (c.printed)
                expected << k + u"print"_s;
            expected << k + u"close"_s;
        }
        EXPECT_EQ(FakeCompanion::Log, expected);
        form.close();
    }
}

// Opening a request reads its file once: the kind is told from the DOM that the request's view
// then loads. The file vanishes right after that read, and the request still opens.
TEST_F(MainWindow, OpeningARequestReadsItsFileOnce)
{
    const QString file = SavedRequest(u"egyszer.xml"_s, 7);
    int reads = 0;
    shell::TMainWindowServices services = Services();
    // Replaces the window's file reading: it counts the call, returns the bytes and deletes the
    // file. Any later attempt to read the file again would find nothing and the open would fail.
    services.ReadFile = [&reads](const QString &fileName) {
        ++reads;
        QFile in(fileName);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        in.close();
        QFile::remove(fileName);
        return bytes;
    };
    TForm1 form(services);
    form.ActFileOpenAccept(file);
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(RequestView(form));
    EXPECT_EQ(RequestView(form)->Filename(), file);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(form.MRUFiles().Files().contains(file));
    form.close();
}

// ---- founding documents in their real view
// -------------------------------------------------------

TEST_F(MainWindow, TheFoundingSubmenuMakesEachTypeUnmodifiedAndClosesWithoutAQuestion)
{
    realFounding = true;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    messages.shown.clear();
    QMenu *menu = FoundingMenu(form);
    ASSERT_TRUE(menu);
    const QStringList captions = {u"&Korlátolt felelősségű társaság"_s,
                                  u"&Egyszemélyes korlátolt felelősségű társaság"_s,
                                  u"&Betéti társaság"_s,
                                  u"Kö&zkereseti társaság"_s,
                                  u"E&gyéni cég"_s,
                                  u"Zá&rtkörűen működő részvénytársaság"_s,
                                  u"Eg&yszemélyes zártkörűen működő részvénytársaság"_s,
                                  u"&Végrehajtói iroda"_s,
                                  u"Egy&személyes végrehajtói iroda"_s};
    // The founding type behind each item, in the menu's order: the first item is type 2, the third
    // is type 1. The numbers are converted to TLOType below, so they must follow that enumeration.
    const QList<int> tags = {2, 3, 1, 6, 7, 4, 5, 8, 9};
    ASSERT_EQ(menu->actions().size(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QAction *item = menu->actions().at(i);
        SCOPED_TRACE(captions.at(i).toStdString());
        EXPECT_EQ(item->text(), captions.at(i));
        EXPECT_EQ(item->data().toInt(), tags.at(i));
        // True in each round only because the round before closed its document and freed the slot.
        EXPECT_TRUE(menu->menuAction()->isEnabled());
        item->trigger();
        founding::TkyVisualLODoc *view = FoundingView(form);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->DocumentInformation().LODocumentType, TLOType(tags.at(i)));
        EXPECT_EQ(view->Model()->LOType(), TLOType(tags.at(i)));
        // A document just made counts as unmodified, which is why it can be closed below without a
        // question; the check after the loop confirms that no message came.
        EXPECT_FALSE(view->IsModified());
        EXPECT_TRUE(view->isVisible());
        EXPECT_TRUE(view->HandlingEvents());
        EXPECT_FALSE(form.StartPage()->isVisible());
        // No second founding document or contract template beside it.
        EXPECT_FALSE(menu->menuAction()->isEnabled());
        EXPECT_FALSE(form.Action(u"ActFileNewSzerződésminta"_s)->isEnabled());
        EXPECT_TRUE(form.Action(u"ActExportGeneratePDF"_s)->isEnabled());
        // The Kft exports read the type the view reports.
        const bool kft = tags.at(i) == 2 || tags.at(i) == 3;
        EXPECT_EQ(form.Action(u"ActExportSZMRtf"_s)->isEnabled(), kft);
        EXPECT_EQ(form.Action(u"ActExportMembersList"_s)->isEnabled(), kft);
        // No print of its own: the command stays and does nothing.
        EXPECT_TRUE(form.Action(u"ActFileBeforePrint"_s)->isEnabled());
        form.Action(u"ActFileBeforePrint"_s)->trigger();
        form.ActFileCloseExecute();
        EXPECT_FALSE(form.Workspace());
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(menu->menuAction()->isEnabled());

    // A contract template keeps the submenu disabled too.
    form.ActFileOpenAccept(ContractTemplate(u"szm.xml"_s, kySZMKft));
    ASSERT_TRUE(form.Workspace() && form.Workspace()->IsOpen(dkSzerződésminta));
    EXPECT_FALSE(menu->menuAction()->isEnabled());
}

TEST_F(MainWindow, AFoundingDocumentThatCannotBeMadeLeavesNothing)
{
    realFounding = true;
    // Breaks the building of the view with an exception whose text the window must show. The hook
    // stays in place for the second attempt beside the request.
    failFoundingBuild = [](TkyStripe *) { throw Exception(u"a sáv nem épült fel"_s); };
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    messages.shown.clear();
    FoundingMenu(form)->actions().at(0)->trigger();
    EXPECT_EQ(messages.texts(), QStringList{u"a sáv nem épült fel"_s});
    EXPECT_FALSE(form.Workspace());
    EXPECT_TRUE(form.StartPage()->isVisible());
    // The half-made document must not keep the slot taken, so the submenu has to be available
    // again.
    EXPECT_TRUE(FoundingMenu(form)->menuAction()->isEnabled());

    // Beside a request: the request stays alone.
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    messages.shown.clear();
    FoundingMenu(form)->actions().at(0)->trigger();
    ASSERT_TRUE(form.Workspace());
    EXPECT_FALSE(form.Workspace()->IsOpen(dkLétesítőOkirat));
    EXPECT_FALSE(form.Workspace()->TabStripVisible());
    EXPECT_EQ(form.Workspace()->ActiveSheet(), TkyVisualDocument::SheetOf(dkKérelem));
}

TEST_F(MainWindow, AFoundingDocumentSavesClosesAndReopensFromTheRecentFiles)
{
    realFounding = true;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    messages.shown.clear();
    FoundingMenu(form)->actions().at(0)->trigger(); // Kft
    founding::TkyVisualLODoc *view = FoundingView(form);
    ASSERT_TRUE(view);
    // Sets the place of signing through the model, which marks the document as modified and gives
    // a value to look for after reopening.
    view->Model()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Budapest"_s);
    EXPECT_TRUE(view->IsModified());
    saveName = folders.work() + u"alapito.xml"_s;
    // The first save has no file name and asks for one; the second must use it again, so the count
    // stays at 1.
    form.ActFileSaveExecute();
    form.ActFileSaveExecute();
    EXPECT_EQ(foundingNameAsked, 1);
    EXPECT_TRUE(view->DocumentSaved());
    EXPECT_EQ(form.MRUFiles().Files(), QStringList{saveName});
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();

    // Ctrl+F4 closes it without a question; the recent files open it again.
    QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form.Workspace());
    EXPECT_TRUE(messages.shown.isEmpty());
    QAction *recent = nullptr;
    // The caption may hold more than the file name, such as a folder or a number, so the item is
    // found by the part it must contain.
    for (QAction *item : form.RecentMenu()->actions())
        if (item->text().contains(u"alapito.xml"_s))
            recent = item;
    ASSERT_TRUE(recent);
    recent->trigger();
    // Closing destroyed the earlier view, so the pointer has to be fetched again before it is
    // used.
    view = FoundingView(form);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Filename(), saveName);
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->Model()->KftTársaságiSzerződés->Kelt->Hely->NodeText(), u"Budapest"_s);
    // Opened alone, it handles the keyboard and the wheel at once.
    EXPECT_TRUE(view->HandlingEvents());
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(MainWindow, OpeningBesideAModifiedFoundingDocumentAsksAndCancelKeepsIt)
{
    realFounding = true;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    const QString kftTemplate = ContractTemplate(u"szm.xml"_s, kySZMKft);
    // A founding document of another type, made and saved by the model alone, gives a file to open
    // beside the modified one.
    founding::TFoundingDocument other;
    ASSERT_TRUE(other.NewEmptyDocument(tlotBtTársaságiSzerződés));
    const QString btFile = folders.work() + u"bt.xml"_s;
    ASSERT_TRUE(other.SaveFileAs(btFile));
    for (const QString &file : {btFile, kftTemplate}) {
        SCOPED_TRACE(file.toStdString());
        FoundingMenu(form)->actions().at(0)->trigger();
        founding::TkyVisualLODoc *view = FoundingView(form);
        ASSERT_TRUE(view);
        view->Model()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Pécs"_s);
        messages.shown.clear();
        // The file is opened before the question: a template tells of its older format first.
        const bool notice = file == kftTemplate;
        // Queued answers are used in the order they were added, so the OK for the notice must come
        // before the Cancel for the save question. With the order reversed the save question would
        // get the OK.
        if (notice)
            messages.queueAnswer(idOK);
        messages.queueAnswer(idCancel);
        form.ActFileOpenAccept(file);
        ASSERT_EQ(messages.shown.size(), notice ? 2 : 1);
        EXPECT_TRUE(messages.last().text.startsWith(u"Kívánja menteni"_s));
        // The same pointer and the same type show that the modified document itself was kept, and
        // not closed and made again.
        EXPECT_EQ(FoundingView(form), view);
        EXPECT_EQ(view->Model()->LOType(), tlotKftTársaságiSzerződés);
        EXPECT_FALSE(form.Workspace()->IsOpen(dkSzerződésminta));
        EXPECT_TRUE(form.MRUFiles().Files().isEmpty());
        // No drops the changes, so the next round starts with an empty workspace.
        messages.queueAnswer(idNo);
        form.ActFileCloseExecute();
        ASSERT_FALSE(form.Workspace());
    }
}

// The window enables a view-bound command from what the open views report, whatever their kind,
// and looks again when a view announces a change; closing all closes every open view.
TEST_F(MainWindow, ViewBoundCommandsFollowTheViewsAndCloseAllClosesEveryView)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    form.ActFileOpenAccept(FoundingDocument(u"lo.xml"_s, "KftTársaságiSzerződés"));
    TkyVisualDocument *workspace = form.Workspace();
    ASSERT_TRUE(workspace && workspace->IsOpen(dkLétesítőOkirat));
    auto *founding = dynamic_cast<FakeCompanion *>(workspace->View(dkLétesítőOkirat));
    ASSERT_TRUE(founding);
    ASSERT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkLétesítőOkirat));
    QAction *apeh = form.Action(u"ActFilePrintAPEH"_s);
    EXPECT_FALSE(apeh->isEnabled()); // the request's, and its sheet is not the active one

    FakeCompanion::Commands.WhileActive = {TViewCommand::PrintTaxDeclaration};
    EXPECT_FALSE(apeh->isEnabled()); // nothing announced yet
    founding->AnnounceCommands();
    EXPECT_TRUE(apeh->isEnabled());
    QTest::mouseClick(workspace->PageControl(), Qt::LeftButton, {},
                      workspace->PageControl()->tabRect(0).center());
    EXPECT_TRUE(apeh->isEnabled()); // now the registration's own, on its sheet
    EXPECT_FALSE(form.Action(u"ActFileOpen"_s)->isEnabled()); // every slot taken
    EXPECT_FALSE(form.Action(u"ActFileNewCégbejegyzés"_s)->isEnabled());
    EXPECT_FALSE(form.Action(u"ActFileNewSzerződésminta"_s)->isEnabled());

    // Each view is asked to close, and CloseAnswer is true, so none refuses. The workspace object
    // itself remains after this direct call, which allows the check that follows.
    EXPECT_TRUE(workspace->CloseAllDocuments());
    EXPECT_FALSE(workspace->IsDocumentOpen());
    EXPECT_TRUE(FakeCompanion::Log.contains(QString::number(dkLétesítőOkirat) + u":close"_s));
}

// The commands of the kinds' table that make a document of a kind are the window's own: each is
// enabled while no document of its kind is open, and off while one is.
TEST_F(MainWindow, EveryKindsMakingCommandsAreTheWindowsAndFollowItsSlot)
{
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    // Walks the program's own table of kinds, so a new kind with a command the window does not
    // have fails here without a change to the test.
    for (const TDocumentKindRules &rules : DocumentKinds())
        for (const QString &name : rules.MakingCommands) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(form.Action(name));
            EXPECT_TRUE(form.Action(name)->isEnabled() || name == u"ActOnlineNew"_s); // a lawyer
        }
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    for (const TDocumentKindRules &rules : DocumentKinds())
        for (const QString &name : rules.MakingCommands) {
            SCOPED_TRACE(name.toStdString());
            // With a request open, the commands that make a request must be off and those of the
            // other kinds on. ActOnlineNew is expected off in both cases, because no lawyer is
            // loaded.
            EXPECT_EQ(form.Action(name)->isEnabled(),
                      !DocumentKindRules(dkKérelem)->MakingCommands.contains(name) &&
                          name != u"ActOnlineNew"_s);
        }
}

TEST_F(MainWindow, BesideARequestOnlyTheActiveSheetHandlesTheKeyboard)
{
    realFounding = true;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
    RecordingMessages probe;
    FoundingMenu(form)->actions().at(0)->trigger();
    TkyVisualDocument *workspace = form.Workspace();
    ASSERT_TRUE(workspace);
    founding::TkyVisualLODoc *view = FoundingView(form);
    ASSERT_TRUE(view);
    EXPECT_TRUE(probe.shown.isEmpty()) << probe.texts().join(u'|').toStdString();
    EXPECT_TRUE(workspace->TabVisible(TkyVisualDocument::SheetOf(dkKérelem)));
    EXPECT_TRUE(workspace->TabVisible(TkyVisualDocument::SheetOf(dkLétesítőOkirat)));
    // Tab positions are fixed by kind: the hidden contract template keeps its place, so the
    // founding document is tab 2 although only two tabs are visible.
    EXPECT_EQ(workspace->PageControl()->tabText(0), u"Kérelem"_s);
    EXPECT_EQ(workspace->PageControl()->tabText(2), u"Alapító okirat"_s);
    EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkLétesítőOkirat));
    EXPECT_TRUE(view->HandlingEvents());
    EXPECT_EQ(request::ClientBaseHolder::Instance().PersonDualPickerXML(), view->XMLDocument());

    QTest::mouseClick(workspace->PageControl(), Qt::LeftButton, {},
                      workspace->PageControl()->tabRect(0).center());
    EXPECT_EQ(workspace->ActiveSheet(), TkyVisualDocument::SheetOf(dkKérelem));
    // Both views exist at the same time, so the one behind must stop handling events; otherwise
    // keys meant for the request would reach it as well.
    EXPECT_FALSE(view->HandlingEvents());
    QTest::mouseClick(workspace->PageControl(), Qt::LeftButton, {},
                      workspace->PageControl()->tabRect(2).center());
    EXPECT_TRUE(view->HandlingEvents());

    // Ctrl+F4 closes the document of the active tab only.
    form.ActFileCloseExecute();
    ASSERT_TRUE(form.Workspace());
    EXPECT_FALSE(workspace->IsOpen(dkLétesítőOkirat));
    EXPECT_TRUE(workspace->IsOpen(dkKérelem));
}

TEST_F(MainWindow, ANewFoundingDocumentBesideARequestIsCheckedOnceAgainstItsCompanyForm)
{
    realFounding = true;
    TForm1 form(Services({u"-"_s}));
    showActive(form);
    RecordingMessages probe;
    ShowCompanyFormMismatch();
    const QString mismatch = probe.last().text;
    // The request's company form, and the founding types (menu positions) that match it.
    struct Case
    {
        QString request;
        QList<int> matching; // positions in the founding submenu
    };
    // The numbers are positions in the founding submenu, whose order another test fixes. Items 0
    // and 1 are the Kft and its one-person form, so a Kft request accepts both and the other seven
    // must warn.
    const Case cases[] = {
        {u"Korlátolt felelősségű társaság"_s, {0, 1}},
        {u"Betéti társaság"_s, {2}},
        {u"Közkereseti társaság"_s, {3}},
        {u"Egyéni cég"_s, {4}},
        {u"Zártkörűen működő részvénytársaság"_s, {5, 6}},
        {u"Végrehajtói iroda"_s, {7, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        NewRegistration(form, c.request);
        ASSERT_TRUE(RequestView(form));
        for (int item = 0; item < 9; ++item) {
            SCOPED_TRACE(item);
            probe.shown.clear();
            FoundingMenu(form)->actions().at(item)->trigger();
            ASSERT_TRUE(FoundingView(form));
            // Comparing the whole list also checks the count: a matching type gives no message,
            // any other exactly one, so a check made twice would fail.
            EXPECT_EQ(probe.texts(),
                      c.matching.contains(item) ? QStringList() : QStringList{mismatch});
            probe.shown.clear();
            form.ActFileCloseExecute(); // the founding document's tab is the active one
            EXPECT_TRUE(probe.shown.isEmpty());
            ASSERT_TRUE(form.Workspace());
            EXPECT_FALSE(form.Workspace()->IsOpen(dkLétesítőOkirat));
        }
        form.ActFileCloseExecute(); // the request, unchanged: no question
        EXPECT_TRUE(probe.shown.isEmpty());
        EXPECT_FALSE(form.Workspace());
    }
}

// A Kft registration whose first attachment is typed ("Társasági szerződés", which has no
// proposals) and whose second is chosen from its proposals, in English: saved, closed and opened
// again in the window, and opened at a start with the file on the command line, no proposal list
// shows over any page, nor after a print; the second attachment keeps its name.
TEST_F(MainWindow, AReopenedAttachmentChosenFromItsProposalsOpensNoList)
{
    // The request's pages come from the page library, as the program's start registers them.
    struct PageLibrary
    {
        PageLibrary()
        {
            // Clears first, so classes registered earlier cannot get in the way. The destructor
            // clears again even when an ASSERT ends the test early, and as the object is declared
            // before the windows it outlives them.
            request::ClearPageClassRegistry();
            request::RegisterRequestPages();
        }
        ~PageLibrary() { request::ClearPageClassRegistry(); }
    } pages;
    saveName = folders.work() + u"kft.xml"_s;
    {
        TForm1 form(Services({u"-"_s}));
        showActive(form);
        NewRegistration(form, u"Korlátolt felelősségű társaság"_s);
        TkyVisualFirmDoc *view = RequestView(form);
        ASSERT_TRUE(view);
        TkyPaper *paper = view->Paper();
        TStripeReference *attachments = nullptr;
        // Looks the attachments page up by its class name instead of its position, so added or
        // removed pages do not matter.
        for (TStripeReference *reference : paper->StripeReferenceList())
            if (request::IsPageClass(reference->StripeClass(), u"TkyAdatlap6"_s))
                attachments = reference;
        ASSERT_TRUE(attachments);
        // Brings the page into view and lets the event loop run before its stripe is used, since
        // Stripe() has to return the built page for the cast below.
        paper->ScrollToPosition(paper->PaperTopOf(attachments));
        QCoreApplication::processEvents();
        auto *page = qobject_cast<request::TkyAdatlap6 *>(attachments->Stripe());
        ASSERT_TRUE(page);
        TkyMemoWithList *first = page->Rows().at(0)->kyMemoWithList1;
        first->setFocus();
        typeText(first, u"Társasági szerződés"_s);
        request::TkyMellekletNyelv *second = page->Rows().at(1);
        second->kyMemoWithList1->setFocus();
        // Types only the beginning of the name, so the proposals open and the name can then be
        // chosen with the mouse, the path this test is about.
        typeText(second->kyMemoWithList1, u"Létesítő"_s);
        QListWidget *proposals = second->ListBox1;
        ASSERT_TRUE(proposals->isVisible());
        const QList<QListWidgetItem *> chosen =
            proposals->findItems(u"Létesítő okirat"_s, Qt::MatchExactly);
        ASSERT_EQ(chosen.size(), 1);
        QTest::mouseClick(proposals->viewport(), Qt::LeftButton, {},
                          proposals->visualItemRect(chosen.first()).center());
        EXPECT_FALSE(proposals->isVisible());
        TkyEditWithList *language = second->kyEditWithList1;
        QTest::mouseClick(language, Qt::LeftButton, {}, QPoint(10, language->height() / 2));
        ASSERT_TRUE(language->DropList());
        // Chooses the line by its text and not by a fixed number, so the order of the languages
        // does not matter.
        chooseDropListLine(*language, int(language->Lines().indexOf(u"angol"_s)));
        EXPECT_EQ(language->text(), u"angol"_s);
        messages.queueAnswer(idOK); // saved with the errors of an unfinished request
        form.Action(u"ActFileSaveAs"_s)->trigger();
        ASSERT_TRUE(QFile::exists(saveName));
        form.Action(u"ActFileClose"_s)->trigger();
        ASSERT_FALSE(RequestView(form));

        form.ActFileOpenAccept(saveName);
        ASSERT_TRUE(RequestView(form));
        expectNoPopupWhileShownAndPrinted(
            RequestView(form), [&form] { form.Action(u"ActFileBeforePrint"_s)->trigger(); });
        // The DOM of the reopened request is searched, so the name must have survived saving,
        // opening and printing; the check after it shows that none of the viewing changed the
        // document.
        const QString saved = RequestView(form)->kyDocument()->XMLDocument()->toString();
        EXPECT_TRUE(saved.contains(u"<Megnevezés>Létesítő okirat</Megnevezés>"_s))
            << saved.mid(saved.indexOf(u"Mellékletek"_s), 800).toStdString();
        EXPECT_FALSE(RequestView(form)->kyDocument()->IsDocumentModified());
    }
    TForm1 started(Services({saveName}));
    showActive(started);
    // The file given on the command line opens from the event loop, so the view has to be waited
    // for before the pages are examined.
    ASSERT_TRUE(QTest::qWaitFor([&started] { return RequestView(started) != nullptr; }, 3000));
    QCoreApplication::processEvents();
    expectNoPopupWhileShownAndPrinted(RequestView(started));
}

} // namespace shell_ui_mainwindow_test
} // namespace
