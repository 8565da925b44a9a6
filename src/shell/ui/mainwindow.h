#pragma once

#include "framework/controls/desktopopen.h"
#include "framework/countersigner.h"
#include "framework/xml/dom.h"
#include "shell/services/delayedposter.h"
#include "shell/services/settingsfiledialogfolders.h"
#include "shell/services/shellopener.h"
#include "shell/services/updatecheckcycle.h"
#include "shell/ui/clientbasedialogs.h"
#include "shell/ui/documentviewfactory.h"
#include "shell/ui/fmewizard.h"
#include "shell/ui/savewarningbanner.h"
#include "shell/ui/shellopen.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class IRTFDocumentSink;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QToolBar;
class IExtractConversion;
class IRequestView;
struct TLawyer;

namespace shell {

class ClientBase;
class TFrmLawyerHandling;
class TMRUFiles;
class TMRUMenu;
class TPreviewLauncher;
class TkyTransPanel;
class TkyVisualDocument;

// The export commands of the "E&xportálás" menu.
enum class TExportCommand {
    SignatureTemplate,
    Gt23,
    Acceptance,
    Supervisor,
    PropertyUsage,
    FoundingDecision,
    DepositPayment,
    MembersList,
    Authorization,
    ApportPayment,
    SZMRtf,
};

// What the main window works with from outside; every member may stay empty, then the real one
// of the desktop is used.
struct TMainWindowServices
{
    QStringList Arguments;               // the command-line parameters, the program's name left out
    IShellOpen *ShellOpen = nullptr;     // not owned
    IFileChooser *FileChooser = nullptr; // not owned
    // Makes the editors' views; without it no document opens.
    TDocumentViewFactory ViewFactory;
    // Reads a document file the user opens; by default a regular file of a bounded size.
    std::function<QByteArray(const QString &fileName)> ReadFile;
    // Shows a modal window (welcome, privacy notice) and returns its result; tests answer it.
    std::function<int(QDialog *dialog)> ExecModal;
    // Called for each view as it is made, after the window set it up and before it shows a
    // document (tests set seams).
    std::function<void(IDocumentView *view)> OnViewCreated;
    // Adjusts the update check before the window makes it (tests: lock file, folder, machine data).
    std::function<void(TUpdateCheckCycle::TContext &context)> UpdateCheckSetup;
    // Where the exported RTF documents go: the save dialog and the desktop's "open" unless set
    // (not owned).
    IRTFDocumentSink *ExportSink = nullptr;
    // Where the contract-template deeds take their templates from; the program's own unless set.
    std::function<QString(const QString &name)> DeedTemplates;
    // The global settings were read at the start (the start-up install check reads them): the
    // window takes them as they are loaded and reads the file only when they are not.
    bool SettingsReadAtStart = false;
};

// The program's one main window: the menus, the toolbar, the work area with the start page and
// the document workspace, the status bar; the start-up messages it sends itself and the commands
// on documents.
class TForm1 : public QMainWindow, public IDelayedReceiver
{
    Q_OBJECT
public:
    // Private messages (values as the window messages they stand for).
    static constexpr std::uint32_t WM_SHOW_WELCOME = 33628;
    static constexpr std::uint32_t WM_CHECK_FOR_UPDATE = 33629;
    static constexpr std::uint32_t WM_OPEN_PARAM_FILE = 33631;
    static constexpr std::uint32_t WM_NEW_VERSION_NOTICE = 33636;
    static constexpr std::uint32_t WM_PRIVACY_WARNING = 33637;
    static constexpr std::intptr_t NotActiveAnswer = 170;

    explicit TForm1(TMainWindowServices services = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // IDelayedReceiver
    std::intptr_t DeliverDelayed(std::uint32_t msg, std::uintptr_t wParam,
                                 std::intptr_t lParam) override;

    // ---- state --------------------------------------------------------------------------------
    TkyVisualDocument *Workspace() const { return FkyVisualDocument; }
    // The request view's own commands; null while no request view stands.
    IRequestView *RequestView() const;
    // The view a view-bound command runs on: the one that enables it; null when none does.
    IDocumentView *CommandView(TViewCommand command) const;
    xml::Node LawyerNode() const; // the selected lawyer, null when none
    TFrmLawyerHandling *LawyerDialog() const { return FLawyerDialog; }
    QComboBox *LawyerCombo() const { return FLawyerCombo; }
    void RefreshLawyerCombo();
    void CbLawyersChange(int index);
    void ActLawyerSelectExecute();
    void RunClientBaseDialog(bool firm, TkyClientBaseFormMode mode);
    void ActClientsSaveExecute();
    ClientBase &Clients() const { return *FClientBase; }
    void ActLawyerLoadExecute();
    bool Exiting() const { return FExiting; }
    TMRUFiles &MRUFiles() const { return *FMRUFiles; }
    TDelayedPoster &DelayedPoster() { return FDelayedPoster; }
    QLabel *StatusPanel(int index) const { return index == 0 ? FStatus0 : FStatus1; }
    TfmeWizard *StartPage() const { return FStartPage; }
    QToolBar *ToolBar() const { return FToolBar; }
    QMenu *ExportMenu() const { return FExportMenu; }
    TSaveWarningBanner *TopInfoPanel() const { return FTopInfoPanel; }
    TUpdateCheckCycle &UpdateCheck() const { return *FUpdateCheck; }
    TPreviewLauncher &PreviewLauncher() const { return *FPreviewLauncher; }
    QMenu *FileMenu() const { return FFileMenu; }
    QMenu *RecentMenu() const { return FRecentMenu; }
    QAction *Action(const QString &name) const; // by object name, e.g. "ActFileSave"
    QString HelpFileName() const;

    // ---- commands -----------------------------------------------------------------------------
    void EnableActions();
    void ÚjBejegyzés(TFirmTypeID code);
    void ÚjVáltozás(TFirmTypeID code);
    void ÚjCégnévfoglalás();
    // A new founding document of the type (the Tag of its item in the "Szerződésminta" submenu).
    void ÚjLétesítőOkirat(TLOType type);
    QMenu *FoundingMenu() const { return FFoundingMenu; }
    void ActFileOpenAccept(const QString &fileName);
    // True when imported. With the extract already parsed from the file, it is not read again.
    bool ActFileDoImport(const QString &fileName, std::shared_ptr<xml::Document> extract = {});
    void ActFileSaveExecute();
    void ActFileSaveAsExecute();
    void ActFileBeforePrintExecute();
    void ActFilePrintAPEHExecute();
    void ActFileCloseExecute();
    void WMShowWelcome();
    std::intptr_t WMPrivacyWarning();
    void WMOpenParamFile();
    void ActFileWebPreviewExecute();
    void ActExportGeneratePDFExecute();
    void ActOnlineDownloadExecute();
    void ActOnlineNewExecute();
    // Runs an export command on the open documents: the command's own test with its message,
    // its dialog and the document written through the sink.
    void ActExportExecute(TExportCommand command);
    // The lawyer the exports write, from the lawyer dialog's fields (empty without a lawyer).
    TLawyer ExportLawyer() const;
    void ShowAbout();
    QString OnlineSaveName() const { return FOnlineSaveName; } // the last download's file

    // The update check and the save reminder.
    void WMCheckForUpdate();
    void SaveTimerTick();
    void RefreshSaveWarningBanner();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A saved document joins the recent files; a saved request hides the save reminder.
    void AfterSave();
    class TSuspendActions;
    class TRequestSaveWarning;
    class TShellOpenerAdapter;

    void FormCreate();
    void FormShow();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildExportMenu();
    void StartPageClicked(int area);
    QAction *NewAction(const QString &name, const QString &caption, const QString &hint = {},
                       const QKeySequence &shortcut = {});
    void UpdateActionStates();
    void UpdateExportActionStates();
    void PrepareHelpFile();
    void OpenHelpFile();
    bool IsActive() const;
    int ExecModal(QDialog *dialog);

    bool CreateVisualDocument();
    void FreeWorkspaceIfEmpty();
    bool PrepareSlot(TDocumentKind kind);
    void AddRecentFile(const QString &fileName);
    void NewRequest(TDocumentType type, TFirmTypeID code);
    void ConnectSaveTimer();
    void WorkspaceTabChanged();
    bool OpenDocumentFile(TDocumentKind kind, const QString &fileName,
                          std::shared_ptr<xml::Document> dom);
    // The selected lawyer as a contract template's countersigner (a lawyer must be selected).
    TCounterSigner CounterSigner() const;
    bool ImportExtractFile(const QString &fileName, std::shared_ptr<xml::Document> extract);
    void ToggleChanged(const QString &option, bool checked);
    void UpdateWebPreviewAction();
    void CreateOnlineServices();
    bool ActOnlineSaveAsExecute();

    TMainWindowServices FServices;
    TDesktopShellOpen FDesktopShellOpen;
    TDialogFileChooser FDialogFileChooser;
    // The file dialogs' folders, kept in the settings while the window lives.
    TSettingsFileDialogFolders FDialogFolders;
    TFileDialogFoldersScope FDialogFoldersScope{&FDialogFolders};
    std::unique_ptr<ClientBase> FClientBase;
    TDelayedPoster FDelayedPoster;
    std::unique_ptr<TMRUFiles> FMRUFiles;
    std::unique_ptr<TMRUMenu> FMRUMenu;
    TkyVisualDocument *FkyVisualDocument = nullptr; // owned (a Qt child of the work area)
    TFrmLawyerHandling *FLawyerDialog = nullptr;    // owned (a Qt child), freed first
    std::unique_ptr<TShellOpenerAdapter> FShellOpener;
    TDesktopOpen FPreviousDesktopOpen; // the exports' opener before this window's
    std::unique_ptr<TRequestSaveWarning> FSaveWarningSource;
    std::unique_ptr<TUpdateCheckCycle> FUpdateCheck;
    std::unique_ptr<TPreviewLauncher> FPreviewLauncher;
    std::unique_ptr<IExtractConversion> FExtractConversion; // set on every request view
    QString FOnlineSaveName; // the file name of the download's save dialog
    bool FExiting = false;
    bool FShown = false;
    bool FEverActive = false;
    QElapsedTimer FShownAt;
    static constexpr int FirstActivationGraceMs = 1000;
    int FActionsSuspended = 0;

    QWidget *FPanel1 = nullptr;
    TfmeWizard *FStartPage = nullptr;
    TSaveWarningBanner *FTopInfoPanel = nullptr;
    QLabel *FStatus0 = nullptr;
    QLabel *FStatus1 = nullptr;
    QToolBar *FToolBar = nullptr;
    QComboBox *FLawyerCombo = nullptr;
    QMenu *FFileMenu = nullptr;
    QMenu *FExportMenu = nullptr;
    QMenu *FRequestExportMenu = nullptr;
    QMenu *FRecentMenu = nullptr;
    QMenu *FNewMenu = nullptr;
    QMenu *FRegMenu = nullptr;
    QMenu *FChangeMenu = nullptr;
    QMenu *FFoundingMenu = nullptr;
    QAction *FHelpItem = nullptr;
    QAction *FHelpSeparator = nullptr;
    QAction *FAutoUpdate = nullptr;
    QAction *FPrintTEAOR = nullptr;
    QAction *FErrorFlashing = nullptr;
};

// The services' "open" (preview, guide link) through the window's shell-open seam. The window
// hears the seam's late failures and hands those of an address on (TellLateFailure) to the
// service's handler, kept here.
class TForm1::TShellOpenerAdapter : public IShellOpener
{
public:
    explicit TShellOpenerAdapter(IShellOpen *open)
        : FOpen(open)
    {}
    bool OpenURL(const QUrl &url) override { return FOpen->Open(url); }
    void TellLateFailure(const QUrl &url)
    {
        if (FOnLateFailure)
            FOnLateFailure(url);
    }

private:
    IShellOpen *FOpen; // Not owned
};

} // namespace shell
