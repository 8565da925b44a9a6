// The main window's menus, toolbar and status bar, and the rules that enable its actions.

#include "shell/ui/mainwindow.h"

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

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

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

} // namespace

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
    // It stands after the lawyer and client menus on the menu bar.
    auto *exports = new QMenu(u"E&xportálás"_s, this);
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

    menuBar()->addMenu(exports);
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

void TForm1::EnableActions()
{
    if (FActionsSuspended > 0)
        return;
    RefreshSaveWarningBanner();
    UpdateActionStates();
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

} // namespace shell
