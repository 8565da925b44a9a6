#include "shell/ui/mainwindow.h"

#include "shell/ui/extractimport.h"

#include "framework/controls/ky4flasher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/model/nyomtatvany.h"
#include "request/model/requestdocument.h"
#include "request/view/visualfirmdoc.h"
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
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

const QString xmlFilter = u"XML dokumentum (*.xml)"_s;

struct TFormName
{
    TFirmTypeID Code;
    const char16_t *Caption;
};

constexpr TFormName registrationForms[] = {
    {2, u"Szövetkezet"},
    {3, u"Közkereseti társaság"},
    {4, u"Betéti társaság"},
    {5, u"Egyesülés"},
    {7, u"Korlátolt felelősségű társaság"},
    {8, u"Zártkörűen működő részvénytársaság"},
    {10, u"Egyéni cég"},
    {11, u"Külföldiek magyarországi közvetlen kereskedelmi képviselete"},
    {14, u"Erdőbirtokossági társulat"},
    {15, u"Vízgazdálkodási társulat"},
    {16, u"Külföldi vállalkozás magyarországi fióktelepe"},
    {17, u"Végrehajtói iroda"},
    {18, u"Európai gazdasági egyesülés"},
    {19, u"Európai részvénytársaság"},
    {20, u"Közjegyzői iroda"},
    {21, u"Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye"},
    {22, u"Európai szövetkezet"},
};

constexpr TFormName changeOnlyForms[] = {
    {1, u"Vállalat"},
    {2, u"Szövetkezet"},
    {3, u"Közkereseti társaság"},
    {4, u"Betéti társaság"},
    {5, u"Egyesülés"},
    {6, u"Közös vállalat"},
    {7, u"Korlátolt felelősségű társaság"},
    {8, u"Zártkörűen működő részvénytársaság"},
    {9, u"Nyilvánosan működő részvénytársaság"},
    {10, u"Egyéni cég"},
    {11, u"Külföldiek magyarországi közvetlen kereskedelmi képviselete"},
    {13, u"Közhasznú társaság"},
};

constexpr TFormName foundingTypes[] = {
    {2, u"&Korlátolt felelősségű társaság"},
    {3, u"&Egyszemélyes korlátolt felelősségű társaság"},
    {1, u"&Betéti társaság"},
    {6, u"Kö&zkereseti társaság"},
    {7, u"E&gyéni cég"},
    {4, u"Zá&rtkörűen működő részvénytársaság"},
    {5, u"Eg&yszemélyes zártkörűen működő részvénytársaság"},
    {8, u"&Végrehajtói iroda"},
    {9, u"Egy&személyes végrehajtói iroda"},
};

// A small modal window with a text, a ticked check box and an OK button.
std::unique_ptr<QDialog> noticeDialog(QWidget *parent, const QString &title, const QString &text,
                                      const QString &checkCaption)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog.get());
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setMinimumWidth(420);
    layout->addWidget(label);
    auto *check = new QCheckBox(checkCaption);
    check->setObjectName(u"CheckBox1"_s);
    check->setChecked(true);
    layout->addWidget(check);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return dialog;
}

} // namespace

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
    TkyVisualFirmDoc *View = nullptr; // Not owned; set for each use
    bool ShouldShowSaveWarning() const override { return View->ShouldShowSaveWarning(); }
    void StepSaveWarningState() override { View->StepSaveWarningState(); }
    void SaveWarningClicked() override { View->SaveWarningClicked(); }
};

// The services' "open" (preview, guide link) through the window's shell-open seam.
class TForm1::TShellOpenerAdapter : public IShellOpener
{
public:
    explicit TShellOpenerAdapter(IShellOpen *open)
        : FOpen(open)
    {}
    bool OpenURL(const QUrl &url) override { return FOpen->Open(url); }

private:
    IShellOpen *FOpen; // Not owned
};

// Suspends EnableActions while a long document operation runs; always resumes.
class TForm1::TSuspendActions
{
public:
    explicit TSuspendActions(TForm1 &form)
        : FForm(form)
    {
        ++FForm.FActionsSuspended;
    }
    ~TSuspendActions() { --FForm.FActionsSuspended; }
    TSuspendActions(const TSuspendActions &) = delete;
    TSuspendActions &operator=(const TSuspendActions &) = delete;

private:
    TForm1 &FForm;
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
    FStartPage = new QWidget(FPanel1);
    FStartPage->setObjectName(u"fmeWizard1"_s);
    FStartPage->setFixedSize(627, 458);
    auto *startLayout = new QVBoxLayout(FStartPage);
    FStartTitle = new QLabel(FStartPage);
    FStartTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = FStartTitle->font();
    titleFont.setPointSize(titleFont.pointSize() * 2);
    FStartTitle->setFont(titleFont);
    startLayout->addWidget(FStartTitle);
    auto *startHint = new QLabel(u"Új dokumentumot a Fájl › Új menüben kezdhet, meglévőt a Fájl › "
                                 u"Megnyitás paranccsal nyithat meg."_s,
                                 FStartPage);
    startHint->setWordWrap(true);
    startHint->setAlignment(Qt::AlignCenter);
    startLayout->addWidget(startHint);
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

QAction *TForm1::NewAction(const QString &name, const QString &caption, const QString &hint,
                           const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!hint.isEmpty())
        action->setStatusTip(hint);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    addAction(action); // shortcuts work also for toolbar-only actions
    return action;
}

QAction *TForm1::Action(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void TForm1::BuildMenus()
{
    FFileMenu = menuBar()->addMenu(u"&Fájl"_s);
    FNewMenu = FFileMenu->addMenu(u"Ú&j"_s);
    FNewMenu->menuAction()->setStatusTip(u"Új dokumentum"_s);

    auto *actNewReg = NewAction(u"ActFileNewCégbejegyzés"_s, u"&Cégbejegyzési kérelem"_s);
    FRegMenu = FNewMenu->addMenu(actNewReg->text());
    for (const TFormName &form : registrationForms) {
        QAction *item = FRegMenu->addAction(QString::fromUtf16(form.Caption));
        const TFirmTypeID code = form.Code;
        connect(item, &QAction::triggered, this, [this, code] { ÚjBejegyzés(code); });
    }
    connect(actNewReg, &QAction::changed, this,
            [this, actNewReg] { FRegMenu->menuAction()->setEnabled(actNewReg->isEnabled()); });

    auto *actNewChange =
        NewAction(u"ActFileNewVáltozásbejegyzés"_s, u"&Változásbejegyzési kérelem"_s);
    FChangeMenu = FNewMenu->addMenu(actNewChange->text());
    auto addChange = [this](const TFormName &form) {
        QAction *item = FChangeMenu->addAction(QString::fromUtf16(form.Caption));
        const TFirmTypeID code = form.Code;
        connect(item, &QAction::triggered, this, [this, code] { ÚjVáltozás(code); });
    };
    for (const TFormName &form : changeOnlyForms)
        addChange(form);
    for (const TFormName &form : registrationForms)
        if (form.Code >= 14)
            addChange(form);
    connect(actNewChange, &QAction::changed, this, [this, actNewChange] {
        FChangeMenu->menuAction()->setEnabled(actNewChange->isEnabled());
    });

    auto *actNewRes = NewAction(u"ActFileNewCégnévfoglalás"_s, u"Cégnév&foglalási kérelem"_s);
    connect(actNewRes, &QAction::triggered, this, [this] { ÚjCégnévfoglalás(); });
    FNewMenu->addAction(actNewRes);

    // No founding-document or contract-template view in this build: the submenu stays disabled.
    NewAction(u"ActFileNewSzerződésminta"_s, u"&Szerződésminta"_s);
    FFoundingMenu = FNewMenu->addMenu(u"&Szerződésminta"_s);
    for (const TFormName &type : foundingTypes)
        FFoundingMenu->addAction(QString::fromUtf16(type.Caption))->setData(type.Code);
    FFoundingMenu->menuAction()->setEnabled(false);

    auto *actSave =
        NewAction(u"ActFileSave"_s, u"&Mentés"_s, u"Mentés"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(actSave, &QAction::triggered, this, [this] { ActFileSaveExecute(); });
    FFileMenu->addAction(actSave);
    auto *actSaveAs = NewAction(u"ActFileSaveAs"_s, u"Mentés má&sként"_s, u"Mentés más néven"_s);
    connect(actSaveAs, &QAction::triggered, this, [this] { ActFileSaveAsExecute(); });
    FFileMenu->addAction(actSaveAs);
    auto *actOpen = NewAction(u"ActFileOpen"_s, u"Meg&nyitás"_s, u"Megnyitás"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(actOpen, &QAction::triggered, this, [this] {
        const QString name = FServices.FileChooser->OpenFileName(this, xmlFilter);
        if (!name.isEmpty())
            ActFileOpenAccept(name);
    });
    FFileMenu->addAction(actOpen);
    FRecentMenu = FFileMenu->addMenu(u"Újranyitás..."_s);
    FRecentMenu->menuAction()->setObjectName(u"miÚjranyitás"_s);
    FRecentMenu->menuAction()->setStatusTip(u"Korábban szerkesztett dokumentum újranyitása"_s);
    FRecentMenu->addSeparator()->setObjectName(u"N7"_s);
    auto *actImport =
        NewAction(u"ActFileImport"_s, u"&Importálás"_s, u"Letöltött cégadatok importálása"_s);
    connect(actImport, &QAction::triggered, this, [this] {
        const QString name = FServices.FileChooser->OpenFileName(this, xmlFilter);
        if (!name.isEmpty() && QFileInfo::exists(name))
            ActFileDoImport(name);
    });
    FFileMenu->addAction(actImport);
    auto *actPrint = NewAction(u"ActFileBeforePrint"_s, u"Nyomt&atás"_s, u"Nyomtatás"_s,
                               QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(actPrint, &QAction::triggered, this, [this] { ActFileBeforePrintExecute(); });
    FFileMenu->addAction(actPrint);
    auto *actApeh = NewAction(u"ActFilePrintAPEH"_s, u"NAV Nyilatkozat nyomtatása"_s,
                              u"Csak a NAV nyilatkozat nyomtatása"_s);
    connect(actApeh, &QAction::triggered, this, [this] { ActFilePrintAPEHExecute(); });
    auto *actPreview = NewAction(u"ActFileWebPreview"_s, u"&Webes előnézet"_s, {},
                                 QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(actPreview, &QAction::triggered, this, [this] { ActFileWebPreviewExecute(); });
    FFileMenu->addAction(actPreview);
    auto *actClose = NewAction(u"ActFileClose"_s, u"Be&zárás"_s, u"A dokumentum bezárása"_s,
                               QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(actClose, &QAction::triggered, this, [this] { ActFileCloseExecute(); });
    FFileMenu->addAction(actClose);
    FFileMenu->addSeparator();
    auto *actExit = NewAction(u"ActFileExit"_s, u"&Kilépés"_s);
    connect(actExit, &QAction::triggered, this, &QWidget::close);
    FFileMenu->addAction(actExit);
    auto *actLawyerSelect = NewAction(u"ActLawyerSelect"_s, u"Kiválasztás"_s);
    connect(actLawyerSelect, &QAction::triggered, this, [this] { ActLawyerSelectExecute(); });
    auto *actLawyerLoad = NewAction(u"ActLawyerLoad"_s, u"Adatok dokumentumba írása"_s);
    connect(actLawyerLoad, &QAction::triggered, this, [this] { ActLawyerLoadExecute(); });
    struct LawyerCommand
    {
        const char16_t *name;
        const char16_t *caption;
        TFrmLawyerHandling::TFrmMode mode;
    };
    static const LawyerCommand lawyerCommands[] = {
        {u"ActLawyerNew", u"Új jogi képviselő felvétele", TFrmLawyerHandling::fmAdd},
        {u"ActLawyerEdit", u"Adatok szerkesztése", TFrmLawyerHandling::fmEdit},
        {u"ActLawyerDelete", u"Törlés", TFrmLawyerHandling::fmDelete},
    };
    for (const LawyerCommand &command : lawyerCommands) {
        QAction *action =
            NewAction(QString::fromUtf16(command.name), QString::fromUtf16(command.caption));
        const auto mode = command.mode;
        connect(action, &QAction::triggered, this, [this, mode] {
            FLawyerDialog->ShowModalInMode(mode);
            RefreshLawyerCombo();
            EnableActions();
        });
    }

    // The export menu holds the PDF generation; the document exports have no dialogs here.
    QMenu *exports = menuBar()->addMenu(u"E&xportálás"_s);
    auto *actPdf = NewAction(u"ActExportGeneratePDF"_s, u"&PDF dokumentum generálása"_s);
    connect(actPdf, &QAction::triggered, this, [this] { ActExportGeneratePDFExecute(); });
    exports->addAction(actPdf);
    auto *actOnlineDownload = NewAction(u"ActOnlineDownload"_s, u"&Cégbizonyítvány letöltése"_s,
                                        u"Cégbizonyítvány letöltése és mentése"_s);
    connect(actOnlineDownload, &QAction::triggered, this, [this] { ActOnlineDownloadExecute(); });
    auto *actOnlineNew = NewAction(u"ActOnlineNew"_s, u"Ú&j változásbejegyzés..."_s,
                                   u"Új változásbejegyzés online dokumentumból"_s);
    connect(actOnlineNew, &QAction::triggered, this, [this] { ActOnlineNewExecute(); });
    // Short toolbar captions keep the lawyer panel in view; the menu shows the full ones.
    actOnlineNew->setIconText(u"Új változás"_s);
    actOnlineDownload->setIconText(u"Cégbizonyítvány"_s);

    for (const char *name :
         {"ActFileBeforePrint", "ActFilePrintAPEH", "ActFileWebPreview", "ActLawyerLoad",
          "ActOnlineDownload", "ActOnlineNew", "ActExportGeneratePDF"})
        Action(QString::fromLatin1(name))->setEnabled(false);

    QMenu *lawyers = menuBar()->addMenu(u"&Jogi képviselő"_s);
    lawyers->addAction(Action(u"ActLawyerSelect"_s));
    lawyers->addAction(Action(u"ActLawyerLoad"_s));
    lawyers->addSeparator();
    for (const char16_t *name : {u"ActLawyerNew", u"ActLawyerEdit", u"ActLawyerDelete"})
        lawyers->addAction(Action(QString::fromUtf16(name)));
    QMenu *clients = menuBar()->addMenu(u"Ü&gyfelek"_s);
    struct ClientCommand
    {
        const char16_t *name;
        const char16_t *caption;
        bool firm;
        int mode;
    };
    static const ClientCommand clientCommands[] = {
        {u"ActClientsNewTSz", u"Új ügyfél felvétele", false, bfmAdd},
        {u"ActClientsEditTsz", u"Adatok szerkesztése", false, bfmEditChoice},
        {u"ActClientsDeleteTSz", u"Törlés", false, bfmDelete},
        {u"ActClientsNewNTSz", u"Új ügyfél felvétele", true, bfmAdd},
        {u"ActClientsEditNTsz", u"Adatok szerkesztése", true, bfmEditChoice},
        {u"ActClientsDeleteNTSz", u"Törlés", true, bfmDelete},
    };
    QMenu *persons = clients->addMenu(u"Természetes személyek"_s);
    QMenu *firms = clients->addMenu(u"Nem természetes személyek"_s);
    for (const ClientCommand &command : clientCommands) {
        QAction *action =
            NewAction(QString::fromUtf16(command.name), QString::fromUtf16(command.caption));
        const bool firm = command.firm;
        const auto mode = TkyClientBaseFormMode(command.mode);
        connect(action, &QAction::triggered, this,
                [this, firm, mode] { RunClientBaseDialog(firm, mode); });
        (firm ? firms : persons)->addAction(action);
    }
    clients->addSeparator();
    auto *actClientsSave = NewAction(u"ActClientsSave"_s, u"Adatbázis kimentése"_s);
    connect(actClientsSave, &QAction::triggered, this, [this] { ActClientsSaveExecute(); });
    clients->addAction(actClientsSave);
    auto *actClientsLoad = NewAction(u"ActClientsLoad"_s, u"Adatbázis betöltése"_s);
    connect(actClientsLoad, &QAction::triggered, this, [this] {
        const QString name = FServices.FileChooser->OpenFileName(this, u"dat file-ok (*.dat)"_s);
        if (!name.isEmpty())
            FClientBase->Import(name);
    });
    clients->addAction(actClientsLoad);

    QMenu *online = menuBar()->addMenu(u"&Online"_s);
    online->addAction(actOnlineDownload);
    online->addAction(actOnlineNew);

    QMenu *other = menuBar()->addMenu(u"&Egyéb..."_s);
    FAutoUpdate = other->addAction(u"&Automatikus programfrissítés"_s);
    FAutoUpdate->setCheckable(true);
    FAutoUpdate->setChecked(true);
    connect(FAutoUpdate, &QAction::triggered, this,
            [this](bool checked) { ToggleChanged(u"AutomatikusFrissítés"_s, checked); });
    FPrintTEAOR = other->addAction(u"&TEÁOR nyomtatása szerződésmintára"_s);
    FPrintTEAOR->setCheckable(true);
    connect(FPrintTEAOR, &QAction::triggered, this, [this](bool checked) {
        ToggleChanged(u"TEÁORNyomtatásaSzerződésmintára"_s, checked);
        if (FkyVisualDocument)
            FkyVisualDocument->SZMSetPrintTEAOR(checked);
    });
    FErrorFlashing = other->addAction(u"&Villogó hibajelzés"_s);
    FErrorFlashing->setCheckable(true);
    connect(FErrorFlashing, &QAction::triggered, this, [this](bool checked) {
        ToggleChanged(u"VillogóHibajelzés"_s, checked);
        SetErrorFlashingEnabled(checked);
    });
    FHelpSeparator = other->addSeparator();
    FHelpItem = other->addAction(u"&Felhasználói kézikönyv..."_s);
    connect(FHelpItem, &QAction::triggered, this, [this] { OpenHelpFile(); });
    other->addSeparator();
    QAction *about = other->addAction(u"&Névjegy"_s);
    connect(about, &QAction::triggered, this,
            [this] { ShowInformation(ApplicationTitle() + u' ' + GetProgramVersion()); });
}

void TForm1::BuildToolBar()
{
    FToolBar = addToolBar(u"ToolBar1"_s);
    FToolBar->setMovable(false);
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FToolBar->addSeparator();
    for (const char *name :
         {"ActFileOpen", "ActFileImport", "ActFileSave", "ActFileBeforePrint", "ActFilePrintAPEH"})
        FToolBar->addAction(Action(QString::fromLatin1(name)));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(u"ActOnlineNew"_s));
    FToolBar->addAction(Action(u"ActOnlineDownload"_s));
    FToolBar->addWidget(new QLabel(u" Kiválasztott jogi képviselő: "_s, FToolBar));
    FLawyerCombo = new QComboBox(FToolBar);
    FLawyerCombo->setObjectName(u"CbLawyers"_s);
    FLawyerCombo->setToolTip(u"Jogi képviselő választása a helyi adatbázisból"_s);
    FLawyerCombo->setMinimumWidth(220);
    FToolBar->addWidget(FLawyerCombo);
    connect(FLawyerCombo, &QComboBox::activated, this,
            [this](int index) { CbLawyersChange(index); });
    FToolBar->addAction(Action(u"ActLawyerLoad"_s));
    auto *spacer = new QWidget(FToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    FToolBar->addAction(Action(u"ActFileClose"_s));
}

void TForm1::BuildStatusBar()
{
    FStatus0 = new QLabel(this);
    FStatus1 = new QLabel(this);
    FStatus1->setAlignment(Qt::AlignCenter);
    FStatus1->setFixedWidth(300);
    statusBar()->addWidget(FStatus0);
    statusBar()->addPermanentWidget(FStatus1);
    FStatus1->setText(u"Verzió: "_s + GetProgramVersion());
    connect(statusBar(), &QStatusBar::messageChanged, FStatus0, [this](const QString &text) {
        FStatus0->setVisible(text.isEmpty()); // hints take panel 0's place while they show
    });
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
    FStartTitle->setText(ApplicationTitle() + u' ' + GetProgramVersion2());
    try {
        FMRUFiles->LoadFromIni(StoredSettings::MRUFileName(), u"MRU"_s);
    } catch (...) {
        // the list stays as it was
    }
    CreateOnlineServices();
}

void TForm1::CreateOnlineServices()
{
    TUpdateCheckCycle::TContext context;
    context.Settings = &GlobalSettings();
    context.Poster = &FDelayedPoster;
    context.NoticeReceiver = this;
    context.AutoUpdate = [this] { return FAutoUpdate->isChecked(); };
    context.RefreshBanner = [this] { RefreshSaveWarningBanner(); };
    if (FServices.UpdateCheckSetup)
        FServices.UpdateCheckSetup(context);
    FUpdateCheck = std::make_unique<TUpdateCheckCycle>(std::move(context));

    FPreviewLauncher = std::make_unique<TPreviewLauncher>(FShellOpener.get());
    FPreviewLauncher->SetOnAvailableChanged([this] { UpdateWebPreviewAction(); });
    UpdateWebPreviewAction();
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
        auto dialog =
            noticeDialog(this, u"Üdvözöljük"_s,
                         u"Köszönjük, hogy a Quintarót választotta! A program a cégbejegyzési, "
                         u"változásbejegyzési és cégnévfoglalási kérelmek elkészítésében segít. Új "
                         u"dokumentumot a Fájl › Új menüben kezdhet."_s,
                         u"Ez az ablak minden induláskor jelenjen meg"_s);
        dialog->setObjectName(u"frmFirstRunAbout"_s);
        ExecModal(dialog.get());
        if (!dialog->findChild<QCheckBox *>(u"CheckBox1"_s)->isChecked())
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

void TForm1::WMOpenParamFile()
{
    if (!FServices.Arguments.isEmpty())
        ActFileOpenAccept(FServices.Arguments.first());
}

void TForm1::ToggleChanged(const QString &option, bool checked)
{
    StoredSettings &settings = GlobalSettings();
    settings.SetOption(option, checked ? u"Bekapcsolva"_s : u"Kikapcsolva"_s);
    try {
        settings.SaveIfChanged();
    } catch (const Exception &error) {
        ShowError(error.Message()); // the option holds for this session
    }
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

// ---- client base -------------------------------------------------------------------------------

void TForm1::RunClientBaseDialog(bool firm, TkyClientBaseFormMode mode)
{
    std::unique_ptr<TClientBaseDialog> dialog;
    if (firm)
        dialog = std::make_unique<TkyClientBaseNTForm>(*FClientBase, this);
    else
        dialog = std::make_unique<TkyClientBaseForm>(*FClientBase, this);
    switch (mode) {
    case bfmAdd:
        dialog->SetAddMode();
        break;
    case bfmEditChoice:
        dialog->SetEditModeChoice();
        break;
    case bfmDelete:
        dialog->SetDeleteMode();
        break;
    default:
        break;
    }
    if (FServices.ExecModal)
        dialog->ExecModal = FServices.ExecModal;
    try {
        dialog->ShowModal();
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
    dialog->hide();
}

void TForm1::ActClientsSaveExecute()
{
    const QString name =
        FServices.FileChooser->SaveFileName(this, u"dat file-ok (*.dat)"_s, u"Ügyfelek.dat"_s);
    if (name.isEmpty())
        return;
    // A copy of the file as stored (still enciphered), written whole or not at all.
    bool written = false;
    try {
        WriteFileAtomically(name, ReadRegularFile(FClientBase->FileName()));
        written = true;
    } catch (const std::exception &) {
        written = false;
    }
    if (!written)
        ShowClientBaseNotSaved();
}

// ---- lawyers -----------------------------------------------------------------------------------

xml::Node TForm1::LawyerNode() const
{
    return FLawyerDialog ? FLawyerDialog->XMLNode() : xml::Node();
}

void TForm1::RefreshLawyerCombo()
{
    FLawyerDialog->RefreshCbLawyers();
    const QSignalBlocker blocker(FLawyerCombo);
    FLawyerCombo->clear();
    for (int i = 0; i < FLawyerDialog->CbLawyers->count(); ++i)
        FLawyerCombo->addItem(FLawyerDialog->CbLawyers->itemText(i));
    FLawyerCombo->setCurrentIndex(FLawyerDialog->CbLawyers->currentIndex());
}

void TForm1::CbLawyersChange(int index)
{
    FLawyerDialog->SetMode(TFrmLawyerHandling::fmApply);
    FLawyerDialog->CbLawyers->setCurrentIndex(index);
    FLawyerDialog->CbLawyersChange();
    FLawyerDialog->OkClicked(); // chooses it without showing the dialog
    EnableActions();
}

void TForm1::ActLawyerSelectExecute()
{
    if (FLawyerDialog->ShowModalInMode(TFrmLawyerHandling::fmApply) == QDialog::Accepted)
        RefreshLawyerCombo();
    EnableActions();
}

void TForm1::ActLawyerLoadExecute()
{
    if (LawyerNode().isNull())
        ActLawyerSelectExecute();
    if (LawyerNode().isNull()) {
        EnableActions();
        return;
    }
    if (TkyVisualFirmDoc *view = RequestView())
        FLawyerDialog->WriteLawyerToDocumentsNode(view->Request().JogiKépviselőAdatai());
    EnableActions();
}

// ---- actions ------------------------------------------------------------------------------------

void TForm1::EnableActions()
{
    if (FActionsSuspended > 0)
        return;
    RefreshSaveWarningBanner();
    UpdateActionStates();
}

TkyVisualFirmDoc *TForm1::RequestView() const
{
    return FkyVisualDocument ? FkyVisualDocument->kyVisualFirmDoc() : nullptr;
}

void TForm1::UpdateActionStates()
{
    const bool R = FkyVisualDocument && FkyVisualDocument->IsKYDocumentOpen();
    const bool C = FkyVisualDocument && (FkyVisualDocument->IsSZMDocumentOpen() ||
                                         FkyVisualDocument->IsLODocumentOpen());
    const bool W = FkyVisualDocument != nullptr;
    const bool L = !LawyerNode().isNull();
    const bool requestSheet = W && FkyVisualDocument->ActiveSheet() == TkyVisualDocument::TabSheet1;
    Action(u"ActFileNewCégbejegyzés"_s)->setEnabled(!R);
    Action(u"ActFileNewVáltozásbejegyzés"_s)->setEnabled(!R);
    Action(u"ActFileNewCégnévfoglalás"_s)->setEnabled(!R);
    Action(u"ActFileNewSzerződésminta"_s)->setEnabled(!C);
    Action(u"ActFileSave"_s)->setEnabled(W);
    Action(u"ActFileSaveAs"_s)->setEnabled(W);
    Action(u"ActFileOpen"_s)->setEnabled(!(R && C));
    FRecentMenu->menuAction()->setEnabled(!(R && C));
    Action(u"ActFileImport"_s)->setEnabled(!R);
    Action(u"ActFileBeforePrint"_s)->setEnabled(W);
    Action(u"ActFilePrintAPEH"_s)->setEnabled(R && requestSheet && RequestView()->IsRegRequest());
    Action(u"ActFileClose"_s)->setEnabled(W);
    Action(u"ActLawyerLoad"_s)->setEnabled(R && L);
    Action(u"ActOnlineDownload"_s)->setEnabled(L);
    Action(u"ActOnlineNew"_s)->setEnabled(!R && L);
    Action(u"ActExportGeneratePDF"_s)->setEnabled(W && FkyVisualDocument->IsLODocumentOpen());
    PrepareHelpFile();
    UpdateWebPreviewAction();
}

void TForm1::UpdateWebPreviewAction()
{
    const bool requestSheet = FkyVisualDocument && RequestView() &&
                              FkyVisualDocument->ActiveSheet() == TkyVisualDocument::TabSheet1;
    Action(u"ActFileWebPreview"_s)
        ->setEnabled(requestSheet && FPreviewLauncher && FPreviewLauncher->Available());
}

bool TForm1::CreateVisualDocument()
{
    if (FkyVisualDocument)
        return false;
    FkyVisualDocument = new TkyVisualDocument(this, FServices.CompanionFactory, FPanel1);
    FkyVisualDocument->setObjectName(u"kyVisualDocument"_s);
    FPanel1->layout()->addWidget(FkyVisualDocument);
    FkyVisualDocument->OnTabChanged = [this] { WorkspaceTabChanged(); };
    // Every request view imports extracts with the program's conversion; tests may replace it.
    if (!FExtractConversion)
        FExtractConversion =
            std::make_unique<TExtractConversion>([this](QDialog *d) { return ExecModal(d); });
    FkyVisualDocument->OnRequestViewCreated = [this](TkyVisualFirmDoc *view) {
        view->SetExtractConversion(FExtractConversion.get());
        if (FServices.OnRequestViewCreated)
            FServices.OnRequestViewCreated(view);
    };
    return true;
}

void TForm1::WorkspaceTabChanged()
{
    EnableActions();
}

void TForm1::FreeWorkspaceIfEmpty()
{
    if (FkyVisualDocument && !FkyVisualDocument->IsDocumentOpen()) {
        delete FkyVisualDocument;
        FkyVisualDocument = nullptr;
        FStartPage->setVisible(FShown);
    }
}

bool TForm1::PrepareRequestSlot()
{
    if (!FkyVisualDocument)
        return CreateVisualDocument();
    if (FkyVisualDocument->IsKYDocumentOpen())
        return FkyVisualDocument->CloseKYDocument();
    return true;
}

bool TForm1::PrepareContractTemplateSlot()
{
    if (!FkyVisualDocument)
        return CreateVisualDocument();
    return FkyVisualDocument->CloseLODocument() && FkyVisualDocument->CloseSZMDocument();
}

bool TForm1::PrepareFoundingDocumentSlot()
{
    if (!FkyVisualDocument)
        return CreateVisualDocument();
    return FkyVisualDocument->CloseSZMDocument() && FkyVisualDocument->CloseLODocument();
}

void TForm1::AddRecentFile(const QString &fileName)
{
    FMRUFiles->Add(fileName);
    try {
        FMRUFiles->SaveToIni(StoredSettings::MRUFileName(), u"MRU"_s);
    } catch (const Exception &error) {
        ShowError(error.Message()); // the list holds for this session
    }
}

void TForm1::ConnectSaveTimer()
{
    if (TkyVisualFirmDoc *view = RequestView())
        view->SaveTimer().OnTimer = [this] { SaveTimerTick(); };
}

static void showWorkspace(TkyVisualDocument *workspace, QWidget *startPage)
{
    workspace->show();
    startPage->hide();
}

void TForm1::NewRequest(TDocumentType type, TFirmTypeID code)
{
    bool lawyer = false;
    {
        TSuspendActions suspend(*this);
        if (!PrepareRequestSlot()) {
            FreeWorkspaceIfEmpty();
            return;
        }
        FkyVisualDocument->OpenEmptyKYDocument(type, code);
        showWorkspace(FkyVisualDocument, FStartPage);
        lawyer = !LawyerNode().isNull();
    }
    EnableActions();
    if (lawyer)
        ActLawyerLoadExecute();
    if (TkyVisualFirmDoc *view = RequestView())
        view->StoreCurrentXML();
    ConnectSaveTimer();
}

void TForm1::ÚjBejegyzés(TFirmTypeID code)
{
    NewRequest(dtRegistration, code);
}

void TForm1::ÚjVáltozás(TFirmTypeID code)
{
    NewRequest(dtChange, code);
}

void TForm1::ÚjCégnévfoglalás()
{
    NewRequest(dtReservation, 0);
}

bool TForm1::OpenRequestFile(const QString &fileName)
{
    try {
        if (!PrepareRequestSlot())
            return false;
        if (!FkyVisualDocument->OpenKérelem(fileName))
            return false;
        showWorkspace(FkyVisualDocument, FStartPage);
        return true;
    } catch (...) {
        ShowFileDamaged();
        return false;
    }
}

bool TForm1::OpenContractTemplateFile(const QString &fileName)
{
    try {
        if (!PrepareContractTemplateSlot())
            return false;
        if (!FkyVisualDocument->OpenSZM(fileName))
            return false;
        showWorkspace(FkyVisualDocument, FStartPage);
        FkyVisualDocument->SZMSetPrintTEAOR(FPrintTEAOR->isChecked());
        return true;
    } catch (...) {
        ShowFileDamaged();
        return false;
    }
}

bool TForm1::OpenFoundingDocumentFile(const QString &fileName)
{
    try {
        if (!PrepareFoundingDocumentSlot())
            return false;
        if (!FkyVisualDocument->OpenLO(fileName))
            return false;
        showWorkspace(FkyVisualDocument, FStartPage);
        return true;
    } catch (...) {
        ShowFileDamaged();
        return false;
    }
}

bool TForm1::ImportExtractFile(const QString &fileName)
{
    ShowExtractOpenedAsImport();
    return ActFileDoImport(fileName);
}

void TForm1::ActFileOpenAccept(const QString &fileName)
{
    const TDocumentInformation info = GetDocumentInformation(fileName);
    bool opened = false;
    bool extract = false;
    {
        TSuspendActions suspend(*this);
        switch (info.DocumentKind) {
        case dkUnknown:
            ShowFileDamaged();
            break;
        case dkKérelem:
            opened = OpenRequestFile(fileName);
            break;
        case dkSzerződésminta:
            opened = OpenContractTemplateFile(fileName);
            break;
        case dkLétesítőOkirat:
            opened = OpenFoundingDocumentFile(fileName);
            break;
        case dkKiadmány:
            extract = true;
            break;
        }
    }
    if (extract)
        opened = ImportExtractFile(fileName);
    FreeWorkspaceIfEmpty();
    // Only a file that opened enters the recent files: a failed or cancelled open adds nothing.
    if (FkyVisualDocument) {
        if (opened)
            AddRecentFile(fileName);
        ConnectSaveTimer();
    }
    EnableActions();
}

bool TForm1::ActFileDoImport(const QString &fileName)
{
    bool lawyer = false;
    bool imported = false;
    FStatus0->setText(u"Dokumentum konvertálása..."_s);
    try {
        if (PrepareRequestSlot()) {
            TSuspendActions suspend(*this);
            if (FkyVisualDocument->ImportFile(fileName)) {
                imported = true;
                showWorkspace(FkyVisualDocument, FStartPage);
                lawyer = !LawyerNode().isNull();
                ConnectSaveTimer();
            }
        }
    } catch (...) {
        FStatus0->clear();
        FreeWorkspaceIfEmpty();
        EnableActions();
        throw;
    }
    FStatus0->clear();
    FreeWorkspaceIfEmpty();
    EnableActions();
    if (lawyer)
        ActLawyerLoadExecute();
    return imported;
}

void TForm1::ActFileSaveExecute()
{
    EnableActions();
    if (FkyVisualDocument && FkyVisualDocument->SaveFile())
        AfterSave();
}

void TForm1::ActFileSaveAsExecute()
{
    RefreshSaveWarningBanner();
    EnableActions();
    if (FkyVisualDocument && FkyVisualDocument->SaveFileAs())
        AfterSave();
}

void TForm1::AfterSave()
{
    const auto sheet = FkyVisualDocument->ActiveSheet();
    if (sheet == TkyVisualDocument::TabSheet1 && RequestView()) {
        AddRecentFile(RequestView()->Filename());
        RefreshSaveWarningBanner();
    } else if (sheet == TkyVisualDocument::TabSheet2 && FkyVisualDocument->kyVisualSZMDoc()) {
        AddRecentFile(FkyVisualDocument->kyVisualSZMDoc()->Filename());
    } else if (sheet == TkyVisualDocument::TabSheet3 && FkyVisualDocument->kyVisualLODoc()) {
        AddRecentFile(FkyVisualDocument->kyVisualLODoc()->Filename());
    }
}

void TForm1::ActFileBeforePrintExecute()
{
    EnableActions();
    if (!FkyVisualDocument)
        return;
    FkyVisualDocument->SZMSetPrintTEAOR(FPrintTEAOR->isChecked());
    FkyVisualDocument->PrintActiveDocument();
}

void TForm1::ActFilePrintAPEHExecute()
{
    EnableActions();
    if (TkyVisualFirmDoc *view = RequestView())
        view->PrintApeh();
}

void TForm1::ActFileCloseExecute()
{
    if (FkyVisualDocument) {
        TSuspendActions suspend(*this);
        if (FkyVisualDocument->CloseActiveDocument() && !FkyVisualDocument->IsDocumentOpen())
            FreeWorkspaceIfEmpty();
    }
    EnableActions();
    FStatus0->clear();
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

// ---- update check, save reminder, preview, online commands
// ---------------------------------------

void TForm1::WMCheckForUpdate()
{
    if (FUpdateCheck && !FExiting)
        FUpdateCheck->CheckForUpdate();
}

void TForm1::SaveTimerTick()
{
    FTopInfoPanel->SaveTimerTick();
}

void TForm1::RefreshSaveWarningBanner()
{
    FTopInfoPanel->RefreshSaveWarningBanner();
}

void TForm1::ActFileWebPreviewExecute()
{
    TkyVisualFirmDoc *view = RequestView();
    if (!view || !FPreviewLauncher->Available())
        return;
    try {
        std::unique_ptr<xml::Document> clean;
        if (!request::CloneToCleanDocument(*view->kyDocument(), clean, u"Stylesheet"_s) || !clean)
            return;
        FPreviewLauncher->PreviewDocument(*clean, u"Stylesheet"_s);
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
}

void TForm1::ActExportGeneratePDFExecute()
{
    ICompanionView *founding = FkyVisualDocument ? FkyVisualDocument->kyVisualLODoc() : nullptr;
    if (!founding || !founding->DocumentSaved()) {
        ShowSaveBeforePDF();
        return;
    }
    switch (founding->StoredState()) {
    case kysWarning:
        if (!ConfirmGenerateWithWarnings())
            return;
        break;
    case kysError:
        if (!ConfirmGenerateWithErrors())
            return;
        break;
    default:
        break;
    }
    GeneratePDFFromFoundingDocument(founding->Filename(), this,
                                    [this](QWidget *parent, const QString &proposed) {
                                        return FServices.FileChooser->SaveFileName(
                                            parent, u"PDF dokumentum (*.pdf)"_s, proposed);
                                    });
}

bool TForm1::ActOnlineSaveAsExecute()
{
    FOnlineSaveName =
        FServices.FileChooser->SaveFileName(this, u"XML dokumentumok (*.xml)"_s, u".xml"_s);
    return !FOnlineSaveName.isEmpty();
}

void TForm1::ActOnlineDownloadExecute()
{
    QByteArray stream;
    FOnlineSaveName.clear();
    if (!DownloadCompanyExtract(stream, FLawyerDialog->LawyerName(), FLawyerDialog->KASZ(), this))
        return;
    // The download is never lost to a failed write: the save dialog comes back until the user
    // cancels it.
    while (ActOnlineSaveAsExecute()) {
        try {
            WriteFileAtomically(FOnlineSaveName, stream);
            return;
        } catch (const std::exception &) {
            ShowFileNotSaved();
        }
    }
}

void TForm1::ActOnlineNewExecute()
{
    {
        QPointer<TfrmDownloadSaveWarning> notice =
            new TfrmDownloadSaveWarning(FShellOpener.get(), this);
        notice->setObjectName(u"frmDownloadSaveWarning"_s);
        ExecModal(notice);
        delete notice.data(); // when closing did not free it already
    }
    ActOnlineDownloadExecute();
    if (FOnlineSaveName.isEmpty())
        return;
    try {
        ActFileDoImport(FOnlineSaveName);
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
}

} // namespace shell
