// The main window's menus, toolbar and status bar, and the rules that enable its actions.

#include "shell/ui/mainwindow.h"

#include "framework/controls/ky4flasher.h"
#include "framework/documentkinds.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/view/requestview.h"
#include "shell/services/clientbase.h"
#include "shell/services/httptransport.h"
#include "shell/services/mrufiles.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/shellopener.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/clientbasedialogs.h"
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/fmewizard.h"
#include "shell/ui/frmclientbasewarning.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/generatepdf.h"
#include "shell/ui/kytranspanel.h"
#include "shell/ui/mrumenu.h"
#include "shell/ui/visualdocument.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Both ActFileOpen and ActFileImport offer this filter; they differ in the dialog kind they pass
// and in the method that takes the name.
const QString xmlFilter = u"XML dokumentum (*.xml)"_s;

// One row of the New submenus. Caption points to a string literal, so it lives as long as the
// program, and QString::fromUtf16 turns it into a menu text.
struct TFormName
{
    // Its meaning depends on the table: a firm type in the two request tables, but a TLOType in
    // foundingTypes. The same number may therefore name different things.
    TFirmTypeID Code;
    const char16_t *Caption;
};

// The rows' order is the order of the registration submenu. Rows with code 14 or above also go
// into the change submenu, so a new row there shows up in both; one below 14 shows up only here
// unless changeOnlyForms has it too.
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

// Despite the name, most of these forms can also be registered; only 1, 6, 9 and 13 have no row in
// registrationForms. The change submenu shows these twelve first, then the nine registration rows
// from code 14 up. A code of 14 or above repeated here would appear twice.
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

// The order is that of the menu, not of the codes. The codes are cast to TLOType without a check,
// so each must be a value of that enum. The letters after the & are all different, so each item
// keeps a keyboard key of its own.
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

// Makes an action as a direct child of the window, which is what lets Action find it later by its
// name. The caller connects it and puts it in a menu or on the toolbar. The name must be unique
// among the window's actions, as a lookup gives back just one.
QAction *TForm1::NewAction(const QString &name, const QString &caption, const QString &hint,
                           const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!hint.isEmpty())
        action->setStatusTip(hint);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The shortcut works while any window of the application is active, not just when the
        // focus is in this one.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    addAction(action); // shortcuts work also for toolbar-only actions
    return action;
}

// Looks among the window's direct children only, so items that a menu made for itself are not
// found. An unknown name gives null, and the callers here use the result without a test: a name
// must match the one given to NewAction letter by letter, case included.
QAction *TForm1::Action(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Must run before BuildToolBar, UpdateActionStates and StartPageClicked, which fetch by name the
// actions made here. The handlers reach the file chooser, the lawyer dialog and the client base
// only when an item is chosen.
void TForm1::BuildMenus()
{
    FFileMenu = menuBar()->addMenu(u"&Fájl"_s);
    FNewMenu = FFileMenu->addMenu(u"Ú&j"_s);
    FNewMenu->menuAction()->setStatusTip(u"Új dokumentum"_s);

    // This action is not itself a menu item and has no handler. It lends its text to the submenu
    // and carries the enabled state, which can then be set by name like that of the plain
    // commands. The change and founding submenus are made the same way.
    auto *actNewReg = NewAction(u"ActFileNewCégbejegyzés"_s, u"&Cégbejegyzési kérelem"_s);
    FRegMenu = FNewMenu->addMenu(actNewReg->text());
    for (const TFormName &form : registrationForms) {
        QAction *item = FRegMenu->addAction(QString::fromUtf16(form.Caption));
        const TFirmTypeID code = form.Code;
        // StartPageClicked finds the item by this number: 7 leads to the limited company's row.
        item->setData(code);
        connect(item, &QAction::triggered, this, [this, code] { ÚjBejegyzés(code); });
    }
    // The signal comes on a change of the action, so nothing is copied at the start; both begin
    // enabled and agree. From then on, disabling the action greys out the whole submenu.
    connect(actNewReg, &QAction::changed, this,
            [this, actNewReg] { FRegMenu->menuAction()->setEnabled(actNewReg->isEnabled()); });

    auto *actNewChange =
        NewAction(u"ActFileNewVáltozásbejegyzés"_s, u"&Változásbejegyzési kérelem"_s);
    FChangeMenu = FNewMenu->addMenu(actNewChange->text());
    auto addChange = [this](const TFormName &form) {
        QAction *item = FChangeMenu->addAction(QString::fromUtf16(form.Caption));
        const TFirmTypeID code = form.Code;
        item->setData(code);
        connect(item, &QAction::triggered, this, [this, code] { ÚjVáltozás(code); });
    };
    for (const TFormName &form : changeOnlyForms)
        addChange(form);
    // The lower codes are already in from changeOnlyForms and would otherwise be doubled: code 11
    // is skipped here, code 22 is added.
    for (const TFormName &form : registrationForms)
        if (form.Code >= 14)
            addChange(form);
    connect(actNewChange, &QAction::changed, this, [this, actNewChange] {
        FChangeMenu->menuAction()->setEnabled(actNewChange->isEnabled());
    });

    auto *actNewRes = NewAction(u"ActFileNewCégnévfoglalás"_s, u"Cégnév&foglalási kérelem"_s);
    connect(actNewRes, &QAction::triggered, this, [this] { ÚjCégnévfoglalás(); });
    FNewMenu->addAction(actNewRes);

    // The founding documents of the nine types; the submenu follows its action's enabled state.
    auto *actNewFounding = NewAction(u"ActFileNewSzerződésminta"_s, u"&Szerződésminta"_s);
    FFoundingMenu = FNewMenu->addMenu(actNewFounding->text());
    for (const TFormName &type : foundingTypes) {
        QAction *item = FFoundingMenu->addAction(QString::fromUtf16(type.Caption));
        // The table's plain number becomes a TLOType here, so 2 means a founding document type and
        // not the cooperative, which has firm code 2.
        const auto lotype = TLOType(type.Code);
        item->setData(int(lotype));
        connect(item, &QAction::triggered, this, [this, lotype] { ÚjLétesítőOkirat(lotype); });
    }
    connect(actNewFounding, &QAction::changed, this, [this, actNewFounding] {
        FFoundingMenu->menuAction()->setEnabled(actNewFounding->isEnabled());
    });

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
        const QString name = FServices.FileChooser->OpenFileName(this, xmlFilter, fdkMegnyitás);
        // A cancelled dialog gives an empty name, and then nothing is opened.
        if (!name.isEmpty())
            ActFileOpenAccept(name);
    });
    FFileMenu->addAction(actOpen);
    FRecentMenu = FFileMenu->addMenu(u"Újranyitás..."_s);
    // The menu owns its menuAction, so Action does not find this name; UpdateActionStates reaches
    // the entry through FRecentMenu instead.
    FRecentMenu->menuAction()->setObjectName(u"miÚjranyitás"_s);
    FRecentMenu->menuAction()->setStatusTip(u"Korábban szerkesztett dokumentum újranyitása"_s);
    FRecentMenu->addSeparator()->setObjectName(u"N7"_s);
    auto *actImport =
        NewAction(u"ActFileImport"_s, u"&Importálás"_s, u"Letöltött cégadatok importálása"_s);
    connect(actImport, &QAction::triggered, this, [this] {
        const QString name = FServices.FileChooser->OpenFileName(this, xmlFilter, fdkCégkivonat);
        // Import also wants the file to exist; a name without a file ends the command with no
        // message.
        if (!name.isEmpty() && QFileInfo::exists(name))
            ActFileDoImport(name);
    });
    FFileMenu->addAction(actImport);
    auto *actPrint = NewAction(u"ActFileBeforePrint"_s, u"Nyomt&atás"_s, u"Nyomtatás"_s,
                               QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(actPrint, &QAction::triggered, this, [this] { ActFileBeforePrintExecute(); });
    FFileMenu->addAction(actPrint);
    // Not added to the File menu; BuildToolBar gives it its button.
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
    // Leaving goes through close(), so closeEvent decides about it just as when the window's own
    // close button is used.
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
            // Returns only when the dialog is closed. The combo and the action states are then
            // brought up to date whatever the user did, since adding, editing or deleting may
            // change the selected lawyer, on which the lawyer and online commands depend.
            FLawyerDialog->ShowModalInMode(mode);
            RefreshLawyerCombo();
            EnableActions();
        });
    }

    auto *actOnlineDownload = NewAction(u"ActOnlineDownload"_s, u"&Cégbizonyítvány letöltése"_s,
                                        u"Cégbizonyítvány letöltése és mentése"_s);
    connect(actOnlineDownload, &QAction::triggered, this, [this] { ActOnlineDownloadExecute(); });
    auto *actOnlineNew = NewAction(u"ActOnlineNew"_s, u"Ú&j változásbejegyzés..."_s,
                                   u"Új változásbejegyzés online dokumentumból"_s);
    connect(actOnlineNew, &QAction::triggered, this, [this] { ActOnlineNewExecute(); });
    // Short toolbar captions keep the lawyer panel in view; the menu shows the full ones.
    actOnlineNew->setIconText(u"Új változás"_s);
    actOnlineDownload->setIconText(u"Cégbizonyítvány"_s);

    // A new QAction starts enabled. These need a document or a lawyer, so they stay off until
    // UpdateActionStates first works out their state. The loop has to come after all six are made.
    for (const char *name : {"ActFileBeforePrint", "ActFilePrintAPEH", "ActFileWebPreview",
                             "ActLawyerLoad", "ActOnlineDownload", "ActOnlineNew"})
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
    // The firm flag both picks the submenu and goes to RunClientBaseDialog, so two rows with the
    // same caption differ only by it. The spelling of the names is uneven (TSz, Tsz), and a lookup
    // by name must follow it exactly.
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
        // The table holds the mode as an int; it is cast back to the enum once and captured by
        // value.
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
        const QString name =
            FServices.FileChooser->OpenFileName(this, u"dat file-ok (*.dat)"_s, fdkÜgyféladatbázis);
        if (!name.isEmpty())
            FClientBase->Import(name);
    });
    clients->addAction(actClientsLoad);

    BuildExportMenu();
    QMenu *online = menuBar()->addMenu(u"&Online"_s);
    online->addAction(actOnlineDownload);
    online->addAction(actOnlineNew);

    QMenu *other = menuBar()->addMenu(u"&Egyéb..."_s);
    FAutoUpdate = other->addAction(u"&Automatikus programfrissítés"_s);
    FAutoUpdate->setCheckable(true);
    FAutoUpdate->setChecked(true);
    // The signal is triggered and not toggled: it comes when the user picks the item, not from
    // setChecked. Setting the check mark from code, as just above, therefore does not write the
    // option back to the settings.
    connect(FAutoUpdate, &QAction::triggered, this,
            [this](bool checked) { ToggleChanged(u"AutomatikusFrissítés"_s, checked); });
    FPrintTEAOR = other->addAction(u"&TEÁOR nyomtatása szerződésmintára"_s);
    FPrintTEAOR->setCheckable(true);
    connect(FPrintTEAOR, &QAction::triggered, this, [this](bool checked) {
        ToggleChanged(u"TEÁORNyomtatásaSzerződésmintára"_s, checked);
        // Without a workspace only the stored option changes. An open one must be told as well for
        // the new value to reach it.
        if (FkyVisualDocument)
            FkyVisualDocument->SetPrintTEAOR(checked);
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
    connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
}

// Needs BuildMenus done first, as named uses the found actions without a null test. The order of
// the calls is the order on the bar from left to right.
void TForm1::BuildToolBar()
{
    FToolBar = addToolBar(u"ToolBar1"_s);
    FToolBar->setObjectName(u"ToolBar1"_s);
    FToolBar->setMovable(false);
    FToolBar->setFloatable(false);
    FToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The buttons' hot-track colour; otherwise the Qt style draws the toolbar, its background
    // included (no custom painting of the toolbar).
    FToolBar->setStyleSheet(u"QToolButton:hover { background-color: rgb(255, 239, 213); }"_s);
    // The buttons show the style's pictures; their captions are their hints.
    auto named = [this](QAction *action, const char16_t *name, QStyle::StandardPixmap picture) {
        // The icon is set on the action, not on the button, so a menu entry of the same action has
        // it too.
        action->setIcon(style()->standardIcon(picture));
        FToolBar->addAction(action);
        // The button exists only once the action has been added, so this cannot come earlier.
        QWidget *button = FToolBar->widgetForAction(action);
        button->setObjectName(QString::fromUtf16(name));
        // An action without a hint, such as ActLawyerLoad, gives its icon text, which Qt derives
        // from the caption without the & when none was set.
        button->setToolTip(action->statusTip().isEmpty() ? action->iconText()
                                                         : action->statusTip());
    };
    FToolBar->addSeparator()->setObjectName(u"TbSeparator2"_s);
    named(Action(u"ActFileOpen"_s), u"TbOpen", QStyle::SP_DialogOpenButton);
    named(Action(u"ActFileImport"_s), u"TbImport", QStyle::SP_ArrowDown);
    named(Action(u"ActFileSave"_s), u"TbSave", QStyle::SP_DialogSaveButton);
    named(Action(u"ActFileBeforePrint"_s), u"TbPrint", QStyle::SP_FileDialogDetailedView);
    named(Action(u"ActFilePrintAPEH"_s), u"TbPrintAPEH", QStyle::SP_FileDialogContentsView);
    FToolBar->addSeparator()->setObjectName(u"TbSeparator1"_s);
    named(Action(u"ActOnlineNew"_s), u"TbOnlineNew", QStyle::SP_FileDialogNewFolder);
    named(Action(u"ActOnlineDownload"_s), u"TbOnlineDownload", QStyle::SP_DriveNetIcon);

    auto *lawyerPanel = new TkyTransPanel(FToolBar);
    lawyerPanel->setObjectName(u"PnlLawyer"_s);
    lawyerPanel->setFixedWidth(420);
    auto *lawyerLayout = new QHBoxLayout(lawyerPanel);
    lawyerLayout->setContentsMargins(6, 0, 6, 0);
    auto *lawyerLabel = new QLabel(u"Kiválasztott jogi képviselő:"_s, lawyerPanel);
    lawyerLabel->setObjectName(u"LblLawyer"_s);
    lawyerLayout->addWidget(lawyerLabel);
    FLawyerCombo = new QComboBox(lawyerPanel);
    FLawyerCombo->setObjectName(u"CbLawyers"_s);
    FLawyerCombo->setToolTip(u"Jogi képviselő választása a helyi adatbázisból"_s);
    // With stretch 1 the combo takes all of the panel's fixed 420 pixels that the label leaves.
    lawyerLayout->addWidget(FLawyerCombo, 1);
    FToolBar->addWidget(lawyerPanel);
    // activated comes only from the user's choice, so filling the list or setting its index from
    // code does not call CbLawyersChange. It also comes when the user picks the current entry
    // again.
    connect(FLawyerCombo, &QComboBox::activated, this,
            [this](int index) { CbLawyersChange(index); });
    named(Action(u"ActLawyerLoad"_s), u"TbLawyerLoad", QStyle::SP_ArrowRight);

    // The explanation of the state icons, dropped down under its button.
    auto *explain = new QPushButton(u"Ikonok jelentése"_s, FToolBar);
    explain->setObjectName(u"BitBtn1"_s);
    explain->setFixedSize(162, 22);
    // A click leaves the keyboard focus in the field being edited.
    explain->setFocusPolicy(Qt::NoFocus);
    explain->setIcon(QIcon(u":/ui/KY_INFO_77B66A70B1E00ED73C58E6D461BD48BA.svg"_s));
    auto *popup = new QMenu(explain);
    popup->setObjectName(u"PopupMenu1"_s);
    auto *picture = new QLabel(popup);
    picture->setObjectName(u"miIconExplanation"_s);
    picture->setPixmap(QIcon(u":/ui/iconexplanation.svg"_s).pixmap(QSize(340, 124)));
    // A label normally lets its parent's background through. Filling it with its own Window
    // colour, set to white below, keeps the picture readable under any colour scheme.
    picture->setAutoFillBackground(true);
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture->setPalette(white);
    // A menu holds actions, not widgets, so the picture is wrapped in one; the wrapper takes
    // ownership of the label.
    auto *item = new QWidgetAction(popup);
    item->setDefaultWidget(picture);
    popup->addAction(item);
    // popup() returns at once and does not wait for the menu to close. The menu is the button's
    // child, so the two captured pointers live and die together.
    connect(explain, &QPushButton::clicked, this,
            [explain, popup] { popup->popup(explain->mapToGlobal(explain->rect().bottomLeft())); });
    FToolBar->addWidget(explain);

    // Takes what the toolbar has left, so the close button stays at its right end.
    auto *spacer = new TkyTransPanel(FToolBar);
    spacer->setObjectName(u"PnlSpacer"_s);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    named(Action(u"ActFileClose"_s), u"TbClose", QStyle::SP_DialogCloseButton);
}

// Turns the number of the clicked area into an existing action and triggers it, so a click does
// the same as the menu item. Triggering a disabled action does nothing. Numbers outside 1 to 10
// are ignored.
void TForm1::StartPageClicked(int area)
{
    // The start page lies under the workspace: its areas act only while nothing is open.
    if (FkyVisualDocument && FkyVisualDocument->isVisible())
        return;
    // Gives the first item with the code, or null. An item without data reads as 0, so 0 must not
    // be used as a code; the tables start at 1.
    auto itemOf = [](QMenu *menu, int code) -> QAction * {
        for (QAction *action : menu->actions())
            if (action->data().toInt() == code)
                return action;
        return nullptr;
    };
    QAction *target = nullptr;
    switch (area) {
    case 1:
        target = Action(u"ActFileOpen"_s);
        break;
    case 2:
        // A disabled action would swallow the click silently, so the reason is told instead. With
        // no workspace, UpdateActionStates disables this command only for want of a lawyer, which
        // is why the message can name that cause.
        if (!Action(u"ActOnlineNew"_s)->isEnabled()) {
            ShowError(u"A letöltéshez kérjük válasszon jogi képviselőt!"_s);
            return;
        }
        target = Action(u"ActOnlineNew"_s);
        break;
    case 3:
        // Code 7 is the limited company and code 4 the limited partnership, in the registration
        // and the change submenu alike; this area ends in ÚjBejegyzés(7).
        target = itemOf(FRegMenu, 7);
        break;
    case 4:
        target = itemOf(FChangeMenu, 7);
        break;
    case 5:
        target = itemOf(FRegMenu, 4);
        break;
    case 6:
        target = itemOf(FChangeMenu, 4);
        break;
    case 7:
        target = Action(u"ActFileImport"_s);
        break;
    case 8:
        // The founding submenu's items carry TLOType values, not firm codes. The 7 used above
        // would find the sole proprietor's firm here, hence the enum constant.
        target = itemOf(FFoundingMenu, tlotKftTársaságiSzerződés);
        break;
    case 9:
        target = itemOf(FFoundingMenu, tlotBtTársaságiSzerződés);
        break;
    case 10:
        // No action stands behind this area: the address is put together at the click and handed
        // to the shell-open service, so the method returns without a target.
        FServices.ShellOpen->Open(
            QUrl(u"https://"_s + UKYHost::GetHost() + QString::fromUtf16(StartPageWebPath)));
        return;
    default:
        return;
    }
    // Stays null when a submenu has no item with the code; the click then has no effect.
    if (target)
        target->trigger();
}

void TForm1::BuildStatusBar()
{
    FStatus0 = new QLabel(this);
    FStatus1 = new QLabel(this);
    FStatus1->setAlignment(Qt::AlignCenter);
    FStatus1->setFixedWidth(300);
    statusBar()->addWidget(FStatus0);
    // A permanent widget is not covered by temporary messages, so the version stays in sight while
    // hints are shown.
    statusBar()->addPermanentWidget(FStatus1);
    FStatus1->setText(u"Verzió: "_s + GetProgramVersion());
    // The text is empty when a hint goes away, which brings the panel back.
    connect(statusBar(), &QStatusBar::messageChanged, FStatus0, [this](const QString &text) {
        FStatus0->setVisible(text.isEmpty()); // hints take panel 0's place while they show
    });
}

// Stores the option as one of two words, not as a boolean. The words are stored data rather than
// display text, so a change to them would no longer match settings already saved.
void TForm1::ToggleChanged(const QString &option, bool checked)
{
    StoredSettings &settings = GlobalSettings();
    settings.SetOption(option, checked ? u"Bekapcsolva"_s : u"Kikapcsolva"_s);
    try {
        // The new value is set before the save is tried. A failed save is reported and goes no
        // further, so the caller's next steps, such as passing the value to the workspace, still
        // run.
        settings.SaveIfChanged();
    } catch (const Exception &error) {
        ShowError(error.Message()); // the option holds for this session
    }
}

// To be called after anything that may change the open documents or the selected lawyer; it works
// out the states afresh and needs no hint of what changed.
void TForm1::EnableActions()
{
    // A count rather than a flag, so that suspensions can be nested. A call made meanwhile is
    // dropped, not remembered: once the count is back at zero another call is needed to bring the
    // states up to date.
    if (FActionsSuspended > 0)
        return;
    RefreshSaveWarningBanner();
    UpdateActionStates();
}

void TForm1::UpdateActionStates()
{
    // What depends on the open documents the workspace answers from its kinds and their views;
    // the window never asks which kind is open.
    const TkyVisualDocument *W = FkyVisualDocument;
    const bool L = !LawyerNode().isNull();
    // Without a workspace nothing is open, so every making command is free. Otherwise a command is
    // refused while a document of the kind it makes is open.
    const auto free = [W](const QString &name) { return !W || !W->MakesAnOpenKind(name); };
    // The opposite default to free: without a workspace there is no view to run on, so the answer
    // is false.
    const auto viewEnables = [W](TViewCommand command) { return W && W->CommandEnabled(command); };
    for (const TDocumentKindRules &rules : DocumentKinds())
        for (const QString &name : rules.MakingCommands)
            Action(name)->setEnabled(free(name));
    // Opening by dialog and reopening a recent file share one condition, so they are always
    // switched together.
    const bool anotherOpens = !W || W->CanOpenAnother();
    Action(u"ActFileOpen"_s)->setEnabled(anotherOpens);
    FRecentMenu->menuAction()->setEnabled(anotherOpens);
    for (const char16_t *name :
         {u"ActFileSave", u"ActFileSaveAs", u"ActFileBeforePrint", u"ActFileClose"})
        Action(QString::fromUtf16(name))->setEnabled(W != nullptr);
    Action(u"ActFilePrintAPEH"_s)->setEnabled(viewEnables(TViewCommand::PrintTaxDeclaration));
    // Needs both a view that can take the data and a lawyer to take it from: with a fitting
    // document open but no lawyer selected it stays disabled.
    Action(u"ActLawyerLoad"_s)->setEnabled(viewEnables(TViewCommand::LoadLawyer) && L);
    // Asks for a lawyer alone, so it works with no document open and whatever is open.
    Action(u"ActOnlineDownload"_s)->setEnabled(L);
    // Has to stay after the loop over the kinds: should a kind list this command among its making
    // ones, the loop sets it without asking for a lawyer, and this line has the last word.
    Action(u"ActOnlineNew"_s)->setEnabled(free(u"ActOnlineNew"_s) && L);
    UpdateExportActionStates();
    PrepareHelpFile();
    UpdateWebPreviewAction();
}

// The action is on only if the workspace exists, its view allows the preview and the launcher is
// there and available. The tests run in this order, so a call before the workspace or the launcher
// is made is harmless and leaves the action disabled.
void TForm1::UpdateWebPreviewAction()
{
    const bool previewed =
        FkyVisualDocument && FkyVisualDocument->CommandEnabled(TViewCommand::WebPreview);
    Action(u"ActFileWebPreview"_s)
        ->setEnabled(previewed && FPreviewLauncher && FPreviewLauncher->Available());
}

} // namespace shell
