// The main window: its frame, start-up, the messages it sends itself, the help file, closing.
// The commands live beside it by job: mainwindowactions.cpp (menus, toolbar, action states),
// mainwindowfiles.cpp (document commands), mainwindowlawyers.cpp (lawyer and client base),
// mainwindowonline.cpp (update check, reminder, preview, export and online commands).

#include "shell/ui/mainwindow.h"

#include "shell/ui/aboutwindows.h"
#include "shell/ui/extractimport.h"
#include "shell/ui/fmewizard.h"

#include "framework/controls/ky4flasher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/view/requestview.h"
#include "shell/services/clientbase.h"
#include "shell/services/mrufiles.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/shellopener.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/clientbasedialogs.h"
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/frmclientbasewarning.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/generatepdf.h"
#include "shell/ui/mrumenu.h"
#include "shell/ui/visualdocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMetaObject>
#include <QSaveFile>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

// The manual with the public-space types the address checks accept, listed from their table.
static QByteArray HelpText(QByteArray manual)
{
    QFile table(u":/tables/KOZTERULET.txt"_s);
    QString items;
    if (table.open(QIODevice::ReadOnly)) {
        QString text = QString::fromUtf8(table.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        for (const QString &line : text.split(u'\n')) {
            const QString type = line.trimmed();
            if (!type.isEmpty())
                items += u"<li>"_s + type.toHtmlEscaped() + u"</li>\n"_s;
        }
    }
    return manual.replace("<!--KOZTERULET-->", items.toUtf8());
}

// The open request's view as the save reminder's banner sees it.
class TForm1::TRequestSaveWarning : public ISaveWarningSource
{
public:
    IRequestView *View = nullptr; // Not owned; set for each use
    bool ShouldShowSaveWarning() const override { return View->ShouldShowSaveWarning(); }
    void StepSaveWarningState() override { View->StepSaveWarningState(); }
    void SaveWarningClicked() override { View->SaveWarningClicked(); }
};

TForm1::TForm1(TMainWindowServices services, QWidget *parent)
    : QMainWindow(parent)
    , FServices(std::move(services))
    , FMRUFiles(std::make_unique<TMRUFiles>())
    , FSaveWarningSource(std::make_unique<TRequestSaveWarning>())
{
    if (!FServices.ShellOpen)
        FServices.ShellOpen = &FDesktopShellOpen;
    FShellOpener = std::make_unique<TShellOpenerAdapter>(FServices.ShellOpen);
    // An opener that gives up only after its wait: a file (an exported document) is told as one
    // that gave up at once is; an address goes to the service that opened it (the preview).
    FServices.ShellOpen->SetOnLateFailure([this](const QUrl &url) {
        if (url.isLocalFile())
            ShowFileOpenFailed(url.toLocalFile());
        else
            FShellOpener->TellLateFailure(url);
    });
    // An exported document opens through the window's opener, which tells when nothing opened it.
    FPreviousDesktopOpen = SetDesktopOpen([open = FServices.ShellOpen](const QString &fileName) {
        return open->Open(QUrl::fromLocalFile(fileName));
    });
    if (!FServices.FileChooser)
        FServices.FileChooser = &FDialogFileChooser;
    setMinimumSize(1024, 768);
    setWindowTitle(ApplicationTitle());

    FPanel1 = new QWidget(this);
    FPanel1->setObjectName(u"Panel1"_s);
    FPanel1->setBackgroundRole(QPalette::Dark);
    FPanel1->setAutoFillBackground(true);
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    FTopInfoPanel = new TSaveWarningBanner(central); // hidden until the reminder is due
    FTopInfoPanel->CurrentRequestView = [this]() -> ISaveWarningSource * {
        FSaveWarningSource->View = RequestView();
        return FSaveWarningSource->View ? FSaveWarningSource.get() : nullptr;
    };
    FTopInfoPanel->Exiting = [this] { return FExiting; };
    centralLayout->addWidget(FTopInfoPanel);
    centralLayout->addWidget(FPanel1, 1);
    setCentralWidget(central);

    auto *panelLayout = new QVBoxLayout(FPanel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FStartPage = new TfmeWizard(FPanel1);
    connect(FStartPage, &TfmeWizard::AreaClicked, this,
            [this](int area) { StartPageClicked(area); });
    panelLayout->addWidget(FStartPage, 0, Qt::AlignCenter);
    FStartPage->hide();

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    FMRUMenu = std::make_unique<TMRUMenu>(FMRUFiles.get());
    FMRUMenu->SetMenuItem(FRecentMenu, FRecentMenu->actions().value(0));
    connect(FMRUMenu.get(), &TMRUMenu::Clicked, this,
            [this](const QString &fileName) { ActFileOpenAccept(fileName); });
    FormCreate();
}

TForm1::~TForm1()
{
    FServices.ShellOpen->SetOnLateFailure({});
    SetDesktopOpen(std::move(FPreviousDesktopOpen));
    // A check still running is given up first: its end would reach a window that is gone.
    if (FUpdateCheck)
        FUpdateCheck->Shutdown();
    FPreviewLauncher.reset();
    // FormDestroy: the workspace's views go before the stores they may read.
    delete FkyVisualDocument;
    FkyVisualDocument = nullptr;
    delete FLawyerDialog;
    FLawyerDialog = nullptr;
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FStatus0->setFixedWidth(qMax(0, statusBar()->contentsRect().width() - 300));
    FStatus1->setText(u"Verzió: "_s + GetProgramVersion());
}

void TForm1::FormCreate()
{
    StoredSettings &settings = GlobalSettings();
    if (!FServices.SettingsReadAtStart || !settings.IsLoaded())
        settings.Load();
    FClientBase = std::make_unique<ClientBase>();
    try {
        FClientBase->Load();
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
    // FDelayedPoster is created disabled.
    FLawyerDialog = new TFrmLawyerHandling(settings, this);
    RefreshLawyerCombo();
    EnableActions();
    FAutoUpdate->setChecked(settings.AutomatikusFrissítés());
    FPrintTEAOR->setChecked(settings.TEÁORNyomtatásaSzerződésmintára());
    const bool flashing = settings.VillogóHibajelzés();
    FErrorFlashing->setChecked(flashing);
    SetErrorFlashingEnabled(flashing);
    setWindowTitle(ApplicationTitle());
    FStartPage->Label1->setText(ApplicationTitle() + u' ' + GetProgramVersion2());
    try {
        // A damaged list is set aside with a message; the list then starts empty.
        FMRUFiles->LoadStore(StoredSettings::MRUFileName(), u"MRU"_s);
    } catch (...) {
        // no configuration folder: the list stays as it was
    }
    CreateOnlineServices();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FEverActive = true;
}

void TForm1::FormShow()
{
    FShownAt.start();
    EnableActions();
    QPointer<TForm1> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->WMCheckForUpdate();
        },
        Qt::QueuedConnection);
    if (FServices.Arguments.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->WMShowWelcome();
            },
            Qt::QueuedConnection);
        FDelayedPoster.PostMessage(this, WM_PRIVACY_WARNING, 0, 0);
    } else {
        FStartPage->setVisible(!FkyVisualDocument || !FkyVisualDocument->isVisible());
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->WMOpenParamFile();
            },
            Qt::QueuedConnection);
    }
    FDelayedPoster.SetEnabled(true);
    FStartPage->setVisible(!FkyVisualDocument || !FkyVisualDocument->isVisible());
}

bool TForm1::IsActive() const
{
    return QApplication::activeWindow() == this && !QApplication::activeModalWidget();
}

int TForm1::ExecModal(QDialog *dialog)
{
    if (FServices.ExecModal)
        return FServices.ExecModal(dialog);
    return dialog->exec();
}

std::intptr_t TForm1::DeliverDelayed(std::uint32_t msg, std::uintptr_t, std::intptr_t)
{
    switch (msg) {
    case WM_PRIVACY_WARNING:
        return WMPrivacyWarning();
    case WM_NEW_VERSION_NOTICE:
        return FUpdateCheck ? FUpdateCheck->NewVersionNotice(IsActive()) : 0;
    default:
        return 0;
    }
}

void TForm1::WMShowWelcome()
{
    if (!IsActive()) {
        // The window system activates a new window a little after it shows; until the window
        // was active once, the message waits for that briefly instead of being dropped at once.
        if (!FEverActive && FShownAt.isValid() && FShownAt.elapsed() < FirstActivationGraceMs) {
            QPointer<TForm1> self(this);
            QTimer::singleShot(50, this, [self] {
                if (self)
                    self->WMShowWelcome();
            });
        }
        return; // dropped
    }
    StoredSettings &settings = GlobalSettings();
    if (settings.HasFlag(u"ÜdvözlőAblakRejtése"_s))
        return;
    const bool startVisible = FStartPage->isVisible();
    {
        auto dialog = std::make_unique<TfrmFirstRunAbout>(FServices.ShellOpen, this);
        ExecModal(dialog.get());
        if (!dialog->CheckBox1->isChecked())
            settings.SetFlag(u"ÜdvözlőAblakRejtése"_s);
        try {
            settings.SaveIfChanged();
        } catch (const Exception &error) {
            ShowError(error.Message()); // the flag holds for this session
        }
    }
    FStartPage->setVisible(startVisible);
}

std::intptr_t TForm1::WMPrivacyWarning()
{
    if (!IsActive())
        return NotActiveAnswer;
    StoredSettings &settings = GlobalSettings();
    if (settings.HasFlag(u"AdatvédelmiFigyelmeztetésRejtése"_s))
        return 0;
    const bool startVisible = FStartPage->isVisible();
    {
        auto dialog = std::make_unique<TfrmClientBaseWarning>(this);
        FStartPage->hide();
        ExecModal(dialog.get());
        if (!dialog->findChild<QCheckBox *>(u"CheckBox1"_s)->isChecked())
            settings.SetFlag(u"AdatvédelmiFigyelmeztetésRejtése"_s);
        try {
            settings.SaveIfChanged();
        } catch (const Exception &error) {
            ShowError(error.Message()); // the flag holds for this session
        }
    }
    FStartPage->setVisible(startVisible);
    return 0;
}

void TForm1::ShowAbout()
{
    auto about = std::make_unique<TfrmIlmoAbout>(FServices.ShellOpen, this);
    about->Label1->setText(u" v"_s + GetProgramVersion());
    ExecModal(about.get());
}

void TForm1::WMOpenParamFile()
{
    if (!FServices.Arguments.isEmpty())
        ActFileOpenAccept(FServices.Arguments.first());
}

QString TForm1::HelpFileName() const
{
    return StoredSettings::ConfigFolder() + u"Quintaro.html"_s;
}

void TForm1::PrepareHelpFile()
{
    try {
        const QString folder = StoredSettings::ConfigFolder();
        const QString oldManual = folder + u"Help.doc"_s;
        if (QFileInfo::exists(oldManual)) {
            QFile::remove(oldManual);
            FHelpItem->setVisible(false);
            FHelpSeparator->setVisible(false);
        }
        const QString help = HelpFileName();
        if (!QFileInfo::exists(help)) {
            QFile source(u":/help/Quintaro.html"_s);
            if (!source.open(QIODevice::ReadOnly))
                return;
            const QByteArray content = HelpText(source.readAll());
            QSaveFile target(help);
            if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size() ||
                !target.flush() || !target.commit())
                return;
        }
        FHelpItem->setVisible(true);
        FHelpSeparator->setVisible(true);
    } catch (...) {
        // the items stay as they are
    }
}

void TForm1::OpenHelpFile()
{
    FServices.ShellOpen->Open(QUrl::fromLocalFile(HelpFileName()));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FExiting = true;
    if (FkyVisualDocument) {
        FkyVisualDocument->CloseAllDocuments();
        if (FkyVisualDocument->IsDocumentOpen()) {
            FExiting = false;
            event->ignore();
            return;
        }
        delete FkyVisualDocument;
        FkyVisualDocument = nullptr;
    }
    if (FExiting) {
        // A running update check would store into the settings: it is given up before they go.
        FUpdateCheck->Shutdown();
        // The lawyer dialog holds nodes of the settings: it lets go of them first.
        FLawyerDialog->ForgetSettings();
        FLawyerCombo->clear();
        GlobalSettings().Clear();
    }
    event->accept();
}

} // namespace shell

#include "moc_mainwindow.cpp"
