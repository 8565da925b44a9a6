// The main window's export commands, their enabling, the start page, the toolbar and the about and
// welcome windows, on the real main window. The contract-template and founding-document views
// stand in as ModelView: a view that holds the real model opened from a file, so the commands
// reach real models through the document seam.

#include "shell/ui/mainwindow.h"

#include "export/exporttesting.h"
#include "export/minutestesting.h"
#include "export/recordingsink.h"
#include "export/ui/dialogscript.h"
#include "onlinetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/shellscripts.h"

#include "contract/model/contractdocument.h"
#include "contract/ui/contracttemplateview.h"
#include "export/placeholders.h"
#include "export/rtftext.h"
#include "export/ui/foundingdialogs.h"
#include "export/ui/kypersonchecklist.h"
#include "export/ui/kysubscriberpicker.h"
#include "export/ui/qtrtfdocumentsink.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/tagok.h"
#include "founding/ui/foundingdocumentview.h"
#include "framework/clock.h"
#include "framework/codepage.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/printable.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/requestdocument.h"
#include "requestviews.h"
#include "shell/services/httptransport.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/aboutwindows.h"
#include "shell/ui/fmewizard.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/kytranspanel.h"
#include "shell/ui/visualdocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_mainwindowexports_test {

using namespace Qt::StringLiterals;
using shell::TExportCommand;
using shell::TForm1;

namespace {

// A contract-template or founding-document view without a frame of its own that holds the real
// model of its file: the stand-in of the editors for the commands that read their models, which
// they find through the kinds' capability interfaces.
class ModelView : public IDocumentView,
                  public contract::IContractTemplateView,
                  public founding::IFoundingDocumentView
{
public:
    // Makes exactly one of the two models: a contract model for dkSzerződésminta, a founding model
    // for whatever else comes in. The factories below pass only those two kinds, so the else
    // branch means the founding document. The bare widget satisfies the window, which needs
    // something to place in its workspace.
    ModelView(TDocumentKind kind, QWidget *parent)
        : FWidget(new QWidget(parent))
    {
        if (kind == dkSzerződésminta)
            FContract = std::make_unique<contract::TContractDocument>();
        else
            FFounding = std::make_unique<founding::TFoundingDocument>();
    }
    // The view owns its widget even though the widget also has a Qt parent. Deleting it here takes
    // it out of the parent's children, so a view has to go before its parent; the other way round
    // the widget would be deleted twice.
    ~ModelView() override { delete FWidget; }
    QWidget *Widget() override { return FWidget; }
    founding::TFoundingDocument *Founding() const { return FFounding.get(); }
    // Gives both models through their common base, so the methods below need no case for the kind.
    // The cast is needed because the two branches of the conditional must have one type. It relies
    // on the constructor having made one of the models.
    TkyDocumentService &Service() const
    {
        return FContract ? static_cast<TkyDocumentService &>(*FContract) : *FFounding;
    }
    // When the model refuses the file, false goes back before the XML is stored. After a
    // successful open, storing it is what makes IsModified start out false, which the export tests
    // assert before they run a command.
    bool OpenFile(const QString &fileName) override
    {
        if (!Service().OpenFile(fileName))
            return false;
        Service().StoreCurrentXML(); // an upgraded file counts as saved here
        return true;
    }
    bool CloseDocument() override { return Service().CloseDocument(); }
    // Saving reports failure and writes nothing. The tests put their files on disk before they
    // open them and never save through this view.
    bool SaveFile() override { return false; }
    bool SaveFileAs() override { return false; }
    void Print() override {}
    void StoreCurrentXML() override { Service().StoreCurrentXML(); }
    // Null as long as the model holds no document, so callers have to test the result, as
    // DocumentInformation does.
    xml::Document *XMLDocument() override
    {
        return Service().kyDocument() ? Service().kyDocument()->XMLDocument() : nullptr;
    }
    // Read afresh from the current DOM at every call, so a change in the model shows at once.
    // Without a document the caller gets a default record instead of a failure.
    TDocumentInformation DocumentInformation() override
    {
        xml::Document *dom = XMLDocument();
        return dom ? GetDocumentInformationFromXML(*dom) : TDocumentInformation{};
    }
    QString Filename() const override { return Service().Filename(); }
    bool IsModified() const override { return Service().IsDocumentModified(); }
    void HandleEvents(bool) override {}
    void FillCounterSigner(const TCounterSigner &) override {}
    void SetPrintTEAOR(bool) override {}
    // The class implements both capability interfaces whatever its kind, so finding the interface
    // proves nothing yet. The null returned here, and by its twin below, tells the caller that
    // this view holds the other kind.
    const contract::TSzerződésminta *Szerződésminta() const override
    {
        return FContract ? FContract->Szerződésminta() : nullptr;
    }
    const founding::TLétesítőOkirat *LétesítőOkirat() const override
    {
        return FFounding ? FFounding->LétesítőOkirat() : nullptr;
    }

private:
    // A plain pointer that the destructor deletes.
    QWidget *FWidget;
    // One of these two is set in the constructor and stays set for the life of the view; the other
    // stays null.
    std::unique_ptr<contract::TContractDocument> FContract;
    std::unique_ptr<founding::TFoundingDocument> FFounding;
};

// A fresh configuration folder and working folder per test, put back when it goes.
class ConfigFolders
{
public:
    // The old values are read in the initializers, before the body points the variable and the
    // process at the new folder. Both are process-wide, so two of these objects alive at once must
    // go in reverse order.
    ConfigFolders()
        : FOldConfig(qgetenv("QUINTARO_CONFIG_DIR"))
        , FOldWorking(QDir::currentPath())
    {
        qputenv("QUINTARO_CONFIG_DIR", QFile::encodeName(FRoot.path() + u"/"_s));
        QDir::setCurrent(FRoot.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time FRoot removes it. Some systems refuse to delete the current folder.
    ~ConfigFolders()
    {
        QDir::setCurrent(FOldWorking);
        qputenv("QUINTARO_CONFIG_DIR", FOldConfig);
    }

private:
    // Declared first, so the folder exists before the constructor's body uses its path, and it is
    // removed last.
    QTemporaryDir FRoot;
    QByteArray FOldConfig;
    QString FOldWorking;
};

// The exports write the lawyer as the lawyer dialog shows it; an ASCII name reads back from the
// RTF as written.
const QString lawyerName = u"Dr. Proba Pal"_s;

// The test framework makes a new object of this class for each test, so folders, recorders and
// lists start empty. Main windows get pointers to these members through Services, so a window must
// not outlive the test body that made it.
class MainWindowExports : public ::testing::Test
{
protected:
    // The members are built before this runs, so the settings are reset with the configuration
    // folder already pointing at the fresh one. The Hungarian locale is process-wide and set
    // before any window is built.
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    }
    // Runs before the members go, so the settings are dropped while the temporary folder still
    // exists. Without this a flag set by one test, such as the one hiding the welcome window,
    // would reach the next.
    void TearDown() override
    {
        shell::ResetGlobalSettings();
        QLocale::setDefault(QLocale::c());
    }

    // Builds the services a window runs with in these tests: the outside world is replaced by the
    // fixture's recorders, handed over by address. A test can therefore change a recorder later
    // and the window sees it. Tests that need other behaviour change single fields of the returned
    // copy.
    shell::TMainWindowServices Services()
    {
        shell::TMainWindowServices services;
        services.Arguments = {u"-"_s}; // no welcome window, no privacy notice
        services.ShellOpen = &shellOpen;
        services.FileChooser = &chooser;
        services.ExportSink = &sink;
        // Stands in for running a dialog: it notes the object name and accepts at once, without
        // showing anything, so no modal loop can hold up the test. The lawyer dialog has its own
        // hook, set in AddLawyer.
        services.ExecModal = [this](QDialog *dialog) {
            modals << dialog->objectName();
            return int(QDialog::Accepted);
        };
        // Answers for the two kinds that ModelView covers and returns an empty pointer for the
        // others. The request kind is left to WithRequestView, which wraps this function.
        services.ViewFactory = WithRequestView([](TDocumentKind kind, QWidget *parent) {
            std::unique_ptr<IDocumentView> view;
            if (kind == dkSzerződésminta || kind == dkLétesítőOkirat)
                view = std::make_unique<ModelView>(kind, parent);
            return view;
        });
        services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
            context.System = fixedUpdateSystem();
        };
        return services;
    }

    // Adds a lawyer through the lawyer dialog and chooses it in the toolbar's combo box.
    void AddLawyer(TForm1 &form)
    {
        // The dialog belongs to the window, so the same object that is scripted here is the one
        // the menu action runs below.
        shell::TFrmLawyerHandling *dialog = form.LawyerDialog();
        // The hook must be in place before the action is triggered, because the action runs it
        // synchronously in place of the modal loop. It types the fields as a user would, key by
        // key, so the edits' own input handling takes part.
        dialog->ExecModal = [](shell::TFrmLawyerHandling *d) {
            const std::pair<QLineEdit *, QString> fields[] = {
                {d->EdtName, lawyerName},       {d->EdtKASZ, u"36061234"_s},
                {d->EdtIrsz, u"1055"_s},        {d->EdtWLVaros, u"Budapest"_s},
                {d->EdtUtca, u"Kossuth tér"_s}, {d->EdtHsz, u"4."_s},
                {d->EdtÉpület, u"B"_s},         {d->EdtEmelet, u"2"_s},
                {d->EdtAjtó, u"7"_s},
            };
            for (const auto &[edit, text] : fields) {
                edit->setFocus();
                // Typed keys go in at the caret, so for the postcode it is first put at the very
                // start of the field.
                if (edit == d->EdtIrsz)
                    edit->setCursorPosition(0);
                typeText(edit, text);
            }
            // Going through the button lets the dialog run its own acceptance, and the result it
            // sets is handed back as the modal loop would do.
            QTest::mouseClick(d->BtnOK, Qt::LeftButton);
            return d->result();
        };
        form.Action(u"ActLawyerNew"_s)->trigger();
        // Matched by its beginning, since an entry may carry more than the name. No match gives
        // -1, which the next line catches.
        const int index = form.LawyerCombo()->findText(lawyerName, Qt::MatchStartsWith);
        // A failed assertion leaves only this helper and not the calling test, so the test goes on
        // without a lawyer and its later checks may fail as a consequence.
        ASSERT_GE(index, 0);
        form.LawyerCombo()->setCurrentIndex(index);
        // Qt sends this signal only for a choice made by the user, not for setCurrentIndex, so it
        // is emitted by hand. Without it, code that listens for the user's choice would not run.
        emit form.LawyerCombo()->activated(index);
        ASSERT_FALSE(form.LawyerNode().isNull());
    }

    // A request built through its model and saved to a file.
    QString SaveRequest(RequestFixture &r, const QString &name)
    {
        // The file lies in the fixture's own folder and the recorder below lives only inside this
        // helper, so questions asked while saving do not show up in the messages a test counts
        // later.
        const QString file = dir.filePath(name);
        RecordingMessages questions;
        questions.queueAnswer(idOK); // a request with errors asks before it is saved
        EXPECT_TRUE(r.request.SaveFileAs(file));
        return file;
    }
    QString SaveContract(const ContractData &data, const QString &name)
    {
        // Written straight from the XML text, with no model involved; the contract model first
        // meets the data when the window opens the file.
        const QString file = dir.filePath(name);
        // No explicit close is needed: the file object is destroyed as the helper returns, which
        // flushes the text before the caller opens the path. An existing file of the same name is
        // emptied first.
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ContractXml(data).toUtf8());
        return file;
    }
    QString FoundingFixture(const QString &name)
    {
        // Copies a fixture into the test's folder with its placeholders filled, so the original is
        // never written to and the window opens a path of its own.
        QFile source(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/"_s + name);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(source.readAll());
        // Each occurrence of the placeholder words is replaced, case-sensitively, so a fixture
        // must not use VERSION or TIME in capitals for anything else. The time is fixed to keep
        // runs alike.
        text.replace(u"VERSION"_s, GetProgramVersion());
        text.replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
        const QString file = dir.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        return file;
    }
    static bool AnyModified(const TForm1 &form)
    {
        // A missing workspace and a missing view both count as unmodified, so this can be asked of
        // a window with nothing open.
        for (TDocumentKind kind : {dkKérelem, dkSzerződésminta, dkLétesítőOkirat})
            if (IDocumentView *view = form.Workspace() ? form.Workspace()->View(kind) : nullptr)
                if (view->IsModified())
                    return true;
        return false;
    }
    // The written document with its letters decoded.
    static QString Written(const QString &fileName)
    {
        // An unreadable file gives an empty string, so a search for a text in it fails as a normal
        // check.
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? FromCP1250(file.readAll()) : QString();
    }
    static QStringList Enabled(TForm1 &form)
    {
        // Only the window's direct children whose name begins with ActExport are looked at. The
        // result is sorted, so it does not depend on the order in which the actions were made, and
        // an expected list has to be sorted too.
        QStringList names;
        for (QAction *action : form.findChildren<QAction *>(Qt::FindDirectChildrenOnly))
            if (action->objectName().startsWith(u"ActExport"_s) && action->isEnabled())
                names << action->objectName();
        names.sort();
        return names;
    }

    // Holds the test documents and the exported files, apart from the configuration folder that
    // ConfigFolders makes.
    QTemporaryDir dir;
    ConfigFolders folders;
    // Also serves for failures: setting Opens to false makes it report that nothing opened the
    // document.
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    // The window keeps this object's address, so a test gives it a new target by assigning to it,
    // not by making another one.
    RecordingSink sink;
    QStringList modals;
};

// The name is the only thing that varies, so two representatives in these tests differ in nothing
// else unless a test sets a field itself.
PersonData Representative(const QString &name)
{
    PersonData p{name, u"Nagy Éva"_s,
                 AddressParts{{}, u"1011"_s, u"Budapest"_s, {}, u"Fő"_s, u"utca"_s, u"1."_s}};
    p.VezetőTisztségviselő = u"ügyvezető"_s;
    return p;
}

} // namespace

TEST_F(MainWindowExports, TheMenusStandInTheirOrderWithTheExportItems)
{
    // The window is not shown here: the menus have to stand as soon as it is built.
    TForm1 form(Services());
    QStringList menus;
    for (QAction *action : form.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{u"&Fájl"_s, u"&Jogi képviselő"_s, u"Ü&gyfelek"_s,
                                  u"E&xportálás"_s, u"&Online"_s, u"&Egyéb..."_s}));
    // Separators are turned into a dash so that their places are compared along with the texts.
    auto texts = [](QMenu *menu) {
        QStringList items;
        for (QAction *action : menu->actions())
            items << (action->isSeparator() ? u"-"_s : action->text());
        return items;
    };
    QMenu *exports = form.ExportMenu();
    EXPECT_EQ(texts(exports), (QStringList{u"&Kérelemből"_s, u"&Szerződésmintából"_s, u"-"_s,
                                           u"Sz&erkeszthető szerződésminta"_s, u"-"_s,
                                           u"&PDF dokumentum generálása"_s}));
    // The positions matter beyond this test: others reach the request submenu as entry 0 and the
    // contract submenu as entry 1 of the export menu, so an entry inserted before them breaks
    // those tests as well.
    EXPECT_EQ(texts(exports->actions().at(0)->menu()),
              (QStringList{u"&Aláírás-minta generálása"_s, u"&Nyilatkozat eltiltásról"_s,
                           u"&Megválasztást elfogadó nyilatkozatok"_s,
                           u"&Felügyelőbizottsági tag nyilatkozata"_s,
                           u"&Ingatlanhasználati nyilatkozat"_s}));
    EXPECT_EQ(texts(exports->actions().at(1)->menu()),
              (QStringList{u"A&lapításkori határozatok"_s, u"&Befizetési nyilatkozat"_s,
                           u"&Tagjegyzék"_s, u"M&eghatalmazás"_s, u"A&pport nyilatkozat"_s}));
}

TEST_F(MainWindowExports, TheLawyerRecordIsTheLawyerDialogsFields)
{
    TForm1 form(Services());
    showActive(form);
    // Asked before any lawyer is chosen, the window still answers with a record, whose fields are
    // empty; exports can read it without a test for null.
    const TLawyer none = form.ExportLawyer();
    EXPECT_TRUE(none.Name.isEmpty());
    EXPECT_TRUE(none.Address.City.isEmpty());
    AddLawyer(form);
    const TLawyer lawyer = form.ExportLawyer();
    EXPECT_EQ(lawyer.Name, lawyerName);
    EXPECT_EQ(lawyer.KASZ, u"36061234"_s);
    EXPECT_EQ(lawyer.Address.Country, QString());
    EXPECT_EQ(lawyer.Address.ZipNo, u"1055"_s);
    EXPECT_EQ(lawyer.Address.City, u"Budapest"_s);
    EXPECT_EQ(lawyer.Address.PublicPlaceName, u"Kossuth tér"_s); // name and type as typed
    EXPECT_EQ(lawyer.Address.PublicPlaceType, QString());
    EXPECT_EQ(lawyer.Address.HouseNo, u"4."_s);
    EXPECT_EQ(lawyer.Address.Building, u"B"_s);
    EXPECT_EQ(lawyer.Address.Level, u"2"_s);
    EXPECT_EQ(lawyer.Address.Door, u"7"_s);
}

// Each row takes the full path: file, open command, model behind a view, export command, scripted
// dialog, sink. Afterwards the test checks which dialog showed, what was written and opened, which
// message came, and that the document is still unmodified.
TEST_F(MainWindowExports, EachCommandRunsItsDialogAndGeneratorOnTheOpenDocument)
{
    // The documents, each saved to a file and opened through File › Open.
    RequestFixture complete(7);
    complete.AddRepresentative(Representative(u"Kiss Péter"_s));
    complete.AddSeat(u"Budapest"_s);
    const QString kft = SaveRequest(complete, u"kft.xml"_s);
    RequestFixture nobody(7);
    PersonData deleted = Representative(u"Törölt Tamás"_s);
    // The person stays in the request but is marked deleted. The acceptance command then finds
    // nobody to offer and gives its message, which an entirely empty list would not prove.
    deleted.Törölve = true;
    nobody.AddRepresentative(deleted);
    const QString noRepresentative = SaveRequest(nobody, u"torolt.xml"_s);
    RequestFixture change(7, true);
    change.AddSeat(u"Szeged"_s);
    const QString changeWithSeat = SaveRequest(change, u"valtozas.xml"_s);
    // The fixture's document is replaced by an empty name reservation before it is saved.
    RequestFixture reservation(0);
    reservation.request.OpenEmptyNameResDocument();
    const QString nameReservation = SaveRequest(reservation, u"nevfoglalas.xml"_s);
    ContractData kktData;
    kktData.SzavazatMegosztás = u"minden tagnak azonos mértékű szavazata van."_s;
    kktData.Tagok = {PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s)};
    kktData.Törzsbetétek = {{u"Kiss Anna"_s, u"300000"_s}, {u"Nagy Béla"_s, u"300000"_s}};
    const QString kkt = SaveContract(kktData, u"kkt.xml"_s);
    // Starts as a copy of the Kkt data with two members and then splits them: Kiss Anna stays in
    // Tagok, Nagy Béla moves to Kültagok. That leaves a single general partner, so the warrant has
    // nothing to choose. The contributions copied along still name both.
    ContractData btData = kktData;
    btData.CégTípus = u"Betéti társaság"_s;
    btData.Tagok = {PersonMember(u"Kiss Anna"_s)};
    btData.Kültagok = {PersonMember(u"Nagy Béla"_s)};
    const QString bt = SaveContract(btData, u"bt.xml"_s);
    const QString foundingKft = FoundingFixture(u"kft-filled.xml"_s);
    const QString foundingOneMember = FoundingFixture(u"eszkft-company.xml"_s);

    struct Case
    {
        const char *name;
        QString file;
        TExportCommand command;
        const char *dialog; // the dialog's class when it shows, "" for none
        bool written;       // a document was written and opened
        QString text;       // a text of the written document
        bool message;       // the command's own message instead of a dialog
    };
    // Two rows write nothing, for different reasons: acceptance without a usable representative
    // gives a message, while property use on a name reservation ends silently. Rows with an empty
    // dialog name but a written document are commands that need no answer from the user.
    const Case cases[] = {
        {"GT23 of a complete representative", kft, TExportCommand::Gt23, "TkyPersonCheckList", true,
         u"Kiss P"_s, false},
        {"signature sample", kft, TExportCommand::SignatureTemplate, "TkySubscriberPicker", true,
         u"Kiss P"_s, false},
        {"acceptance, every representative deleted",
         noRepresentative,
         TExportCommand::Acceptance,
         "",
         false,
         {},
         true},
        {"property use of a change request without a representative", changeWithSeat,
         TExportCommand::PropertyUsage, "TkyPropertyUsage", true, u"Kovacs Peter"_s, false},
        {"property use of a name reservation",
         nameReservation,
         TExportCommand::PropertyUsage,
         "",
         false,
         {},
         false},
        {"founding decision of a Kkt template", kkt, TExportCommand::FoundingDecision,
         "TkyFoundingDecisions_KKT", true, u"Nagy B"_s, false},
        {"warrant of a Bt template: one general partner, nothing to choose", bt,
         TExportCommand::Authorization, "", true, lawyerName, false},
        {"editable deed of a Bt template", bt, TExportCommand::SZMRtf, "", true, u"Kiss Anna"_s,
         false},
        // One director: nothing to choose, so the dialog generates unshown.
        {"founder's decision of a one-member Kft", foundingOneMember,
         TExportCommand::FoundingDecision, "", true, u"Egyedül Kft."_s, false},
        {"members list of a Kft founding document", foundingKft, TExportCommand::MembersList, "",
         true, u"Budapest"_s, false},
        {"editable deed of a Kft founding document", foundingKft, TExportCommand::SZMRtf, "", true,
         u"1052 Budapest"_s, false},
    };
    // Numbers the output files export1.rtf, export2.rtf and so on, so a file left by an earlier
    // row cannot pass for the result of a later one.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 form(Services());
        showActive(form);
        AddLawyer(form);
        form.ActFileOpenAccept(c.file);
        ASSERT_TRUE(form.Workspace());
        // The starting point for the last check of the loop: only if the document is unmodified
        // now does an unmodified document afterwards prove that the export left it alone.
        ASSERT_FALSE(AnyModified(form));
        // Assigned into the object whose address the window already has, so the window writes to
        // the new path. The assignment also clears what the row before recorded in Opened and
        // Asked.
        sink = RecordingSink(dir.filePath(u"export%1.rtf"_s.arg(++n)));
        QStringList shown;
        // Made after the lawyer is added and the file is opened, so only messages of the export
        // command itself are counted.
        RecordingMessages messages;
        {
            // Must be alive while the command runs, since the dialogs open and close inside that
            // call, and ends with the block before the checks. It notes the class of each dialog
            // before answering it.
            DialogScript script([&shown](QDialog &dialog) {
                shown << QString::fromLatin1(dialog.metaObject()->className());
                // What the user types where the dialog asks for it.
                if (auto *picker = qobject_cast<TkySubscriberPicker *>(&dialog)) {
                    typeText(picker->kyEdit1, u"AB123456"_s);
                    typeText(picker->kyEdit3, u"123456XY"_s);
                }
                if (auto *usage = qobject_cast<TkyPropertyUsage *>(&dialog)) {
                    // The name is typed into the combo box's edit, as free text and not as a
                    // choice from its list.
                    usage->ComboBox1->lineEdit()->setFocus();
                    typeText(usage->ComboBox1->lineEdit(), u"Kovacs Peter"_s);
                }
            });
            form.ActExportExecute(c.command);
        }
        // The whole list is compared, so a second dialog fails the row just as a missing or wrong
        // one does.
        EXPECT_EQ(shown, *c.dialog ? QStringList{QString::fromLatin1(c.dialog)} : QStringList{});
        if (c.written) {
            // Exactly one opening, of exactly the file that was written.
            EXPECT_EQ(sink.Opened, QStringList{sink.FileName});
            if (!c.text.isEmpty()) {
                // The searched text goes through TextToRTF like the document's own text, so
                // letters that RTF writes in another form still match. On failure the first 400
                // characters of the document are printed.
                const QString text = Written(sink.FileName);
                EXPECT_TRUE(text.contains(TextToRTF(c.text))) << text.left(400).toStdString();
            }
        } else {
            EXPECT_TRUE(sink.Opened.isEmpty());
            // The command has to give up before it asks for a file name, not merely fail to write
            // afterwards.
            EXPECT_EQ(sink.Asked, 0);
        }
        if (c.message) {
            // Asserted, not just expected, because last() below needs a message to exist.
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(messages.last().text.startsWith(
                u"A képviseletre jogosultak között nincs megfelelő"_s));
        } else {
            EXPECT_TRUE(messages.shown.isEmpty())
                << (messages.shown.isEmpty() ? "" : messages.last().text.toStdString());
        }
        EXPECT_FALSE(AnyModified(form));
    }
}

namespace {

// A companion view that only parses its file: what the enabling rules read is the document
// information the seam reports.
class InfoView : public ModelView
{
public:
    InfoView(TDocumentKind kind, QWidget *parent)
        : ModelView(kind, parent)
    {}
    // Hides the model's opening: the file is parsed into a DOM held here and the model inherited
    // from ModelView stays unopened. Tests that need the model's values, such as the one on
    // non-cash contributions, have to use ModelView instead.
    bool OpenFile(const QString &fileName) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        FDom = xml::Document::parse(file.readAll(), DocumentReadOptions());
        FName = fileName;
        return true;
    }
    bool CloseDocument() override { return true; }
    // The inherited DocumentInformation calls this method, so it reports on the parsed file
    // without being overridden itself.
    xml::Document *XMLDocument() override { return FDom.get(); }
    QString Filename() const override { return FName; }
    // Nothing edits the DOM, so the view never counts as changed, and CloseDocument can agree
    // without asking.
    bool IsModified() const override { return false; }

private:
    std::unique_ptr<xml::Document> FDom;
    QString FName;
};

} // namespace

TEST_F(MainWindowExports, EnablingFollowsTheOpenDocuments)
{
    shell::TMainWindowServices services = Services();
    services.ViewFactory = WithRequestView([](TDocumentKind kind, QWidget *parent) {
        std::unique_ptr<IDocumentView> view;
        if (kind == dkSzerződésminta || kind == dkLétesítőOkirat)
            view = std::make_unique<InfoView>(kind, parent);
        return view;
    });
    // Writes a minimal document, just the elements given after the XML declaration. The file
    // closes as the function returns, before a window opens it.
    auto write = [this](const QString &name, const QByteArray &xml) {
        const QString file = dir.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml);
        return file;
    };
    // What every request but a name reservation enables. Property use is not in it because it
    // depends on the seat and is added to the rows that have one.
    const QStringList request = {u"ActExportAcceptance"_s, u"ActExportGenerateGt23"_s,
                                 u"ActExportGenerateSignatureTemplate"_s, u"ActExportSupervisor"_s};
    // The two commands of the Bt and Kkt templates. The deed is a separate list because the Bt has
    // it and the Kkt has not.
    const QStringList partnership = {u"ActExportAuthorization"_s, u"ActExportFoundingDecision"_s};
    const QStringList deed = {u"ActExportSZMRtf"_s};
    // A bare Kft founding document names no non-cash contribution: no declaration of one.
    const QStringList kftFounding = {u"ActExportAuthorization"_s,    u"ActExportDepositPayment"_s,
                                     u"ActExportFoundingDecision"_s, u"ActExportGeneratePDF"_s,
                                     u"ActExportMembersList"_s,      u"ActExportSZMRtf"_s};
    // Seven of the nine founding-document types enable this command alone; the two Kft types get
    // the longer list above.
    const QStringList pdf = {u"ActExportGeneratePDF"_s};

    // Requests, each kind, as saved files.
    RequestFixture registration(7);
    RequestFixture withSeat(7);
    withSeat.AddRepresentative(Representative(u"Kiss Péter"_s));
    withSeat.AddSeat(u"Budapest"_s);
    // A change request with a seat but nobody to represent the firm: property use is enabled by
    // the seat, whether or not there is a representative.
    RequestFixture changeSeat(4, true);
    changeSeat.AddSeat(u"Pécs"_s);
    RequestFixture reservation(0);
    reservation.request.OpenEmptyNameResDocument();
    struct Case
    {
        QString name;
        QString file;
        QStringList enabled;
    };
    // The first row has no file and so tests the window before anything is opened. The rows for
    // templates and founding documents are appended below.
    QList<Case> cases = {
        {u"nothing open"_s, {}, {}},
        {u"registration, no seat"_s, SaveRequest(registration, u"r1.xml"_s), request},
        {u"registration, seat and representative"_s, SaveRequest(withSeat, u"r2.xml"_s),
         request + QStringList{u"ActExportPropertyUsage"_s}},
        {u"change, seat, no representative"_s, SaveRequest(changeSeat, u"r3.xml"_s),
         request + QStringList{u"ActExportPropertyUsage"_s}},
        {u"name reservation"_s, SaveRequest(reservation, u"r4.xml"_s), {}},
    };
    // Enabled gives sorted names, while these lists have property use tacked on at the end.
    // Sorted, ActExportPropertyUsage comes before ActExportSupervisor, so without this step the
    // comparison would fail on order alone.
    for (auto &c : cases)
        std::sort(c.enabled.begin(), c.enabled.end());
    // The seven template types.
    const std::pair<TkySZMType, QStringList> templates[] = {
        {kySZMKft, deed},        {kySZM1szKft, deed}, {kySZMBt, partnership + deed},
        {kySZMKkt, partnership}, {kySZMEc, {}},       {kySZMZrt, deed},
        {kySZM1szZrt, {}},
    };
    // The type's own text is written into the CégTípus element, so the window has to recognise the
    // type from the file. The expected list is copied because the bound one is const and cannot be
    // sorted in place.
    for (const auto &[type, enabled] : templates) {
        QStringList sorted = enabled;
        sorted.sort();
        cases.append(
            {u"template "_s + GetSZMTypeText(type),
             write(u"szm%1.xml"_s.arg(int(type)),
                   "<SzerződésMinta><ÁltalánosAdatok><CégTípus>" + GetSZMTypeText(type).toUtf8() +
                       "</CégTípus></ÁltalánosAdatok></SzerződésMinta>"),
             sorted});
    }
    // The nine founding-document types.
    const std::pair<const char *, TLOType> foundings[] = {
        {"BtTársaságiSzerződés", tlotBtTársaságiSzerződés},
        {"KftTársaságiSzerződés", tlotKftTársaságiSzerződés},
        {"EgyszemélyesKftAlapítóOkirat", tlotEgyszemélyesKftAlapítóOkirat},
        {"ZrtAlapszabály", tlotZrtAlapszabály},
        {"EszZrtAlapszabály", tlotEgyszemélyesZrtAlapszabály},
        {"KKTTársaságiSzerződés", tlotKKTTársaságiSzerződés},
        {"EgyéniCégAlapítóOkirat", tlotEgyéniCégAlapítóOkirat},
        {"VégrehajtóiIrodaAlapítóOkirat", tlotVégrehajtóiIrodaAlapítóOkirat},
        {"EszVégrehajtóiIrodaAlapítóOkirat", tlotEszVégrehajtóiIrodaAlapítóOkirat},
    };
    // The root holds one empty element whose name alone tells the type. The file name takes the
    // enum's number, which keeps the nine files apart.
    for (const auto &[marker, type] : foundings) {
        const bool kft =
            type == tlotKftTársaságiSzerződés || type == tlotEgyszemélyesKftAlapítóOkirat;
        cases.append({u"founding "_s + QString::fromUtf8(marker),
                      write(u"lo%1.xml"_s.arg(int(type)),
                            "<LétesítőOkirat><" + QByteArray(marker) + "/></LétesítőOkirat>"),
                      kft ? kftFounding : pdf});
    }

    // Runs the whole table twice with the same expectations, which shows that a chosen lawyer
    // neither enables nor disables an export. With 5 requests, 7 templates and 9 founding
    // documents that makes 21 rows and 42 windows.
    for (const bool lawyer : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE((c.name + (lawyer ? u", lawyer"_s : u""_s)).toStdString());
            // A new window for each row, so no enabling is left over from the document before.
            TForm1 form(services);
            showActive(form);
            if (lawyer)
                AddLawyer(form);
            if (!c.file.isEmpty())
                form.ActFileOpenAccept(c.file);
            // A workspace comes into being with the first opened document. In the row without a
            // file there must be none, and the exports are all disabled.
            ASSERT_EQ(form.Workspace() != nullptr, !c.file.isEmpty());
            EXPECT_EQ(Enabled(form), c.enabled);
            // Dropping the request's submenu tests its rules again.
            emit form.ExportMenu()->actions().at(0)->menu()->aboutToShow();
            // Unchanged on purpose: testing the rules again on the same document must give the
            // same answer.
            EXPECT_EQ(Enabled(form), c.enabled);
        }
    }
}

// The non-cash contribution declaration is offered only while the open Kft or one-member Kft
// founding document names a contribution with its value; the menu tells as it drops down.
TEST_F(MainWindowExports, TheNonCashDeclarationIsOfferedOnlyForANonCashContribution)
{
    // Uses the default factory with ModelView, since this rule reads the contributions and their
    // values from the model and the document information would not be enough.
    shell::TMainWindowServices services = Services();
    struct Case
    {
        const char *name;
        QString fixture;
        bool offered;
    };
    const Case cases[] = {
        {"one-member Kft with a car", u"eszkft-company.xml"_s, true},
        {"one-member Kft without a contribution", u"eszkft-nameless.xml"_s, false},
        {"Kft with contributions", u"kft-filled.xml"_s, true},
        {"new Kft", u"newkft.xml"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 form(services);
        showActive(form);
        form.ActFileOpenAccept(FoundingFixture(c.fixture));
        ASSERT_NE(form.Workspace(), nullptr);
        QAction *apport = form.Action(u"ActExportApportPayment"_s);
        // Checked straight after opening, before any menu drops down, because the action's state
        // has to be right from the start.
        EXPECT_EQ(apport->isEnabled(), c.offered);
        // The other declarations stand for every Kft.
        EXPECT_TRUE(form.Action(u"ActExportDepositPayment"_s)->isEnabled());
        EXPECT_TRUE(form.Action(u"ActExportMembersList"_s)->isEnabled());
        // Emitting the signal stands for dropping the menu down, without a popup on the screen.
        // The answer must not change, as the document has not.
        QMenu *contractMenu = form.ExportMenu()->actions().at(1)->menu();
        emit contractMenu->aboutToShow();
        EXPECT_EQ(apport->isEnabled(), c.offered);
    }

    // The value of the one-member Kft's car taken away while the document is open: the menu no
    // longer offers the declaration when it drops down.
    TForm1 form(services);
    showActive(form);
    form.ActFileOpenAccept(FoundingFixture(u"eszkft-company.xml"_s));
    // The workspace hands out the interface. The cast back works because the factory of these
    // services built the view, and it gives access to the model that the view owns.
    auto *view = dynamic_cast<ModelView *>(form.Workspace()->View(dkLétesítőOkirat));
    ASSERT_NE(view, nullptr);
    QAction *apport = form.Action(u"ActExportApportPayment"_s);
    ASSERT_TRUE(apport->isEnabled());
    // A borrowed pointer into the open model, valid only while the document stays open.
    auto *contributions =
        view->Founding()
            ->LétesítőOkirat()
            ->ESzKftAlapítóOkirat->Alapító->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get();
    // Changes the model directly, with no editor to tell the window about it. The contribution
    // itself remains and only its value in figures is emptied, so the test shows that an entry
    // without a value does not count.
    static_cast<founding::TNemPénzbeliVagyoniHozzájárulás *>(contributions->Item(0))
        ->Érték->Számmal->Clear();
    // Nothing has updated the action since the change; dropping the menu is the moment when the
    // rules are tested again.
    emit form.ExportMenu()->actions().at(1)->menu()->aboutToShow();
    EXPECT_FALSE(apport->isEnabled());
}

TEST_F(MainWindowExports, AFailedWriteAndAMissingTemplateGiveOneErrorEach)
{
    ContractData btData;
    btData.CégTípus = u"Betéti társaság"_s;
    btData.Tagok = {PersonMember(u"Kiss Anna"_s)};
    btData.Kültagok = {PersonMember(u"Nagy Béla"_s)};
    btData.Törzsbetétek = {{u"Kiss Anna"_s, u"300000"_s}, {u"Nagy Béla"_s, u"300000"_s}};
    const QString bt = SaveContract(btData, u"bt.xml"_s);
    RequestFixture complete(7);
    complete.AddRepresentative(Representative(u"Kiss Péter"_s));
    const QString kft = SaveRequest(complete, u"kft.xml"_s);

    struct Case
    {
        const char *name;
        QString file;
        TExportCommand command;
        bool templateMissing;
    };
    // The first two rows fail at writing, once for a declaration and once for a deed; the third
    // fails earlier, when the deed's template is fetched.
    const Case cases[] = {
        {"declaration into a missing folder", kft, TExportCommand::Gt23, false},
        {"deed into a missing folder", bt, TExportCommand::SZMRtf, false},
        {"deed without its template", bt, TExportCommand::SZMRtf, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shell::TMainWindowServices services = Services();
        // The failure is an exception thrown from inside the command, so the test shows that it
        // ends as a message and does not escape. In the other rows the field keeps what Services
        // gave it.
        if (c.templateMissing)
            services.DeedTemplates = [](const QString &name) -> QString {
                throw Exception(u"Hiányzó sablon: "_s + name);
            };
        TForm1 form(services);
        showActive(form);
        form.ActFileOpenAccept(c.file);
        ASSERT_TRUE(form.Workspace());
        // The folder nincs is never made, so writing into it must fail. The row without a template
        // gets a path that could be written, which leaves the template as the only cause of its
        // error.
        sink = RecordingSink(c.templateMissing ? dir.filePath(u"ok.rtf"_s)
                                               : dir.filePath(u"nincs/ilyen.rtf"_s));
        RecordingMessages messages;
        {
            // No typing step is given: the declaration's dialog needs no entry here, and the deed
            // shows none.
            DialogScript script;
            form.ActExportExecute(c.command);
        }
        // Exactly one message, so an error passed up through several steps is not reported at each
        // of them.
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(sink.Opened.isEmpty());
        // No file may be left behind, neither a half-written one nor, in the template row, an
        // empty one at the path that could be written.
        EXPECT_FALSE(QFile::exists(sink.FileName));
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(AnyModified(form));
    }
}

TEST_F(MainWindowExports, StartPageAreasRunTheirTasks)
{
    TForm1 form(Services());
    showActive(form);
    // Larger than the page in both directions; the page keeps its fixed size of 627 by 458 all the
    // same.
    form.resize(1280, 900);
    shell::TfmeWizard *page = form.StartPage();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->size(), QSize(627, 458));
    EXPECT_EQ(page->Label1->geometry(), QRect(161, 44, 440, 22));
    EXPECT_EQ(page->Label1->text(), u"Quintaro "_s + GetProgramVersion2());
    EXPECT_TRUE(page->Label1->alignment() & Qt::AlignRight);
    const QRect areas[] = {{61, 79, 99, 121},   {177, 79, 145, 121}, {70, 229, 85, 96},
                           {173, 229, 114, 96}, {369, 229, 82, 96},  {474, 229, 106, 96},
                           {338, 79, 142, 121}, {61, 328, 99, 96},   {359, 328, 99, 96},
                           {489, 79, 99, 121}};
    // Shapes are numbered from 1 and the array from 0, so areas[0] at (61, 79) belongs to
    // Shape(1). The failure text gives the shape's number.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(page->Shape(i + 1)->geometry(), areas[i]) << i + 1;
        EXPECT_EQ(page->Shape(i + 1)->cursor().shape(), Qt::PointingHandCursor);
    }
    saveShot(page, u"startpage"_s);
    // The page shows the start page's drawing, also when it is painted again from what it kept.
    {
        // The picture to compare with: the drawing rendered directly at the page's size, in the
        // same pixel format and on the same white ground, so that the two images can be compared
        // pixel by pixel.
        QImage drawing(page->size(), QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::white);
        QPainter onDrawing(&drawing);
        QSvgRenderer(u":/ui/startpage.svg"_s).render(&onDrawing, QRectF(page->rect()));
        onDrawing.end();
        // The first pass may have to build the kept picture, while the second paints from it; both
        // must look like the drawing.
        for (int pass = 0; pass < 2; ++pass) {
            QImage shown(page->size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::white);
            // Empty flags leave out the child widgets and the window background, which Qt paints
            // by default. Without that the labels and areas lying on the page would show up as
            // differences.
            page->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
            // Text drawn through the kept picture may round its edges a few levels apart.
            int most = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = drawing.pixel(x, y);
                    // Keeps the largest difference found in any one colour channel. A channel of
                    // 128 against 133 counts as 5 and passes the limit of 8; a single pixel 9
                    // apart fails the pass.
                    most =
                        std::max({most, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            EXPECT_LE(most, 8) << "pass " << pass;
        }
    }

    // The mouse over an area turns its outline silver, and white again when it leaves.
    shell::TWizardShape *kft = page->Shape(3);
    // Sent straight to the shape, so the test does not depend on where the real mouse pointer is.
    // sendEvent returns only after the event is handled, and the colour can be read at once.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(kft, &enter);
    EXPECT_EQ(kft->PenColor(), QColor(192, 192, 192));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(kft, &leave);
    EXPECT_EQ(kft->PenColor(), QColor(Qt::white));

    // The download area without a lawyer: the message, nothing started.
    {
        RecordingMessages messages;
        QTest::mouseClick(page->Shape(2), Qt::LeftButton);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().text, u"A letöltéshez kérjük válasszon jogi képviselőt!"_s);
        // The message comes in place of the download, so no dialog may have been run.
        EXPECT_TRUE(modals.isEmpty());
    }
    // The web page through the shell.
    QTest::mouseClick(page->Shape(10), Qt::RightButton);
    // The click was made with the right button, and the Kft area is clicked with the middle one
    // further down: the areas answer to other buttons than the left too.
    ASSERT_EQ(shellOpen.Opened.size(), 1);
    EXPECT_EQ(shellOpen.Opened.first().toString(), u"https://"_s + shell::UKYHost::GetHost() +
                                                       QString::fromUtf16(shell::StartPageWebPath));
    // The founding Kft area clicks the founding Kft item of the menu.
    QAction *foundingKft = nullptr;
    // Found by its text among all the window's actions, including those inside submenus. The type
    // number it carries is checked next, so a namesake belonging to another menu would be noticed.
    for (QAction *action : form.findChildren<QAction *>())
        if (action->text() == u"&Korlátolt felelősségű társaság"_s)
            foundingKft = action;
    ASSERT_TRUE(foundingKft);
    EXPECT_EQ(foundingKft->data().toInt(), int(tlotKftTársaságiSzerződés));
    // Set up before the click, since it counts only what happens after it is made.
    QSignalSpy founding(foundingKft, &QAction::triggered);
    QTest::mouseClick(page->Shape(8), Qt::LeftButton);
    EXPECT_EQ(founding.count(), 1);

    // The Kft registration area with a lawyer: a code-7 registration with the lawyer's data,
    // not modified; the page then lies under the workspace and its areas do nothing.
    AddLawyer(form);
    QTest::mouseClick(page->Shape(3), Qt::MiddleButton);
    ASSERT_TRUE(RequestView(form));
    const TDocumentInformation info = RequestView(form)->DocumentInformation();
    EXPECT_EQ(info.KYDocumentType, dtRegistration);
    EXPECT_EQ(info.FirmTypeID, 7);
    EXPECT_EQ(RequestView(form)->Request().JogiKépviselőAdatai()->Név->XMLNode().text(),
              lawyerName);
    EXPECT_FALSE(RequestView(form)->IsModified());
    EXPECT_FALSE(page->isVisible());
    // The page is hidden now, so its signal is emitted directly. The document must remain the
    // registration opened before.
    emit page->AreaClicked(4);
    EXPECT_EQ(RequestView(form)->DocumentInformation().KYDocumentType, dtRegistration);
    // This area opened the web page earlier in the test. The count staying at 1 shows that the
    // window ignores the areas while a workspace is open.
    emit page->AreaClicked(10);
    EXPECT_EQ(shellOpen.Opened.size(), 1);
}

TEST_F(MainWindowExports, TheToolbarKeepsItsCloseButtonRightAndItsPanelsPrint)
{
    TForm1 form(Services());
    showActive(form);
    QToolBar *bar = form.ToolBar();
    QStringList order;
    for (QAction *action : bar->actions()) {
        // Entries without a named widget, such as separators, go into the list as empty strings,
        // so their places are compared too.
        QWidget *widget = bar->widgetForAction(action);
        order << (widget ? widget->objectName() : QString());
    }
    EXPECT_EQ(order, (QStringList{u""_s, u"TbOpen"_s, u"TbImport"_s, u"TbSave"_s, u"TbPrint"_s,
                                  u"TbPrintAPEH"_s, u""_s, u"TbOnlineNew"_s, u"TbOnlineDownload"_s,
                                  u"PnlLawyer"_s, u"TbLawyerLoad"_s, u"BitBtn1"_s, u"PnlSpacer"_s,
                                  u"TbClose"_s}));
    auto *lawyerPanel = bar->findChild<shell::TkyTransPanel *>(u"PnlLawyer"_s);
    ASSERT_TRUE(lawyerPanel);
    EXPECT_EQ(lawyerPanel->width(), 420);
    EXPECT_EQ(form.LawyerCombo()->parentWidget(), lawyerPanel);
    auto *explain = bar->findChild<QPushButton *>(u"BitBtn1"_s);
    ASSERT_TRUE(explain);
    EXPECT_EQ(explain->size(), QSize(162, 22));
    EXPECT_EQ(explain->focusPolicy(), Qt::NoFocus);

    // The spacer has to take up the rest of the bar at each width, so that the close button stays
    // at the right edge.
    for (const int width : {1024, 1400, 1900}) {
        SCOPED_TRACE(width);
        form.resize(width, 800);
        // Lets the resize and the layout that follows be processed before positions are read.
        QTest::qWait(20);
        QWidget *close = bar->findChild<QWidget *>(u"TbClose"_s);
        ASSERT_TRUE(close);
        // The button's right edge in the bar's own coordinates. At a bar width of 1400 it has to
        // be at 1384 or further right.
        const int right = close->mapTo(bar, QPoint(close->width(), 0)).x();
        EXPECT_GE(right, bar->width() - 16);
        if (width == 1400)
            saveShot(bar, u"toolbar"_s);
    }

    // The popup drops down at the button's bottom-left with the icons' picture.
    QMenu *popup = explain->findChild<QMenu *>(u"PopupMenu1"_s);
    ASSERT_TRUE(popup);
    // Waited for below, because the popup need not be visible by the time the click returns.
    QTest::mouseClick(explain, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000));
    // At the button's bottom-left, moved left only as far as the screen asks.
    const QPoint corner = explain->mapToGlobal(explain->rect().bottomLeft());
    EXPECT_EQ(popup->pos().y(), corner.y());
    // Either the left edges agree or the popup touches the right edge of its screen, which happens
    // when it would not fit otherwise. This keeps the test independent of the screen's size.
    EXPECT_TRUE(popup->pos().x() == corner.x() ||
                popup->geometry().right() == popup->screen()->geometry().right())
        << popup->pos().x() << " " << corner.x();
    auto *picture = popup->findChild<QLabel *>(u"miIconExplanation"_s);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->pixmap().isNull());
    saveShot(popup, u"toolbar-popup"_s);
    popup->close();

    // The panel prints its children at their offsets, and nothing while hidden.
    shell::TkyTransPanel panel;
    // A panel by itself, outside the window, so the expected positions follow only from the
    // numbers used here.
    panel.resize(200, 40);
    QStringList printed;
    for (const QPoint at : {QPoint(3, 4), QPoint(50, 10)}) {
        auto *child = new QWidget(&panel);
        child->move(at);
        // Records where the child would really draw, by mapping the point through the painter's
        // transform. The check therefore holds whether the panel moves the painter or passes on
        // shifted coordinates. The printable belongs to the child and goes with it.
        new TPrintable(child, [&printed](QPainter *painter, int x, int y) {
            const QPointF origin = painter->transform().map(QPointF(x, y));
            printed << u"%1,%2"_s.arg(origin.x()).arg(origin.y());
        });
    }
    QImage image(300, 100, QImage::Format_RGB32);
    {
        // The painter lives in a block of its own because an image can have only one active
        // painter, and a second one is made for it below.
        QPainter painter(&image);
        PrintableOf(&panel)->PrintTo(&painter, 100, 20);
    }
    // The panel is printed at (100, 20): the child at (3, 4) lands at 103,24 and the one at (50,
    // 10) at 150,30, in the order they were added.
    EXPECT_EQ(printed, (QStringList{u"103,24"_s, u"150,30"_s}));
    printed.clear();
    // The panel was never shown and still printed above, so being off the screen is not what
    // counts; it is the explicit hiding that stops it.
    panel.hide();
    {
        QPainter painter(&image);
        PrintableOf(&panel)->PrintTo(&painter, 100, 20);
    }
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(MainWindowExports, TheAboutBoxAndTheWelcomeWindow)
{
    // A year far from the real one, so that finding 2031 in the about box proves it comes from the
    // program's clock. The old clock is kept because the setting is process-wide.
    const TClockFunction previous =
        SetClock([] { return QDateTime(QDate(2031, 6, 1), QTime(12, 0)); });
    {
        TForm1 form(Services());
        showActive(form);
        // The about box through its menu item, as the main window fills it.
        QAction *about = nullptr;
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == u"&Névjegy"_s)
                about = action;
        ASSERT_TRUE(about);
        about->trigger();
        EXPECT_EQ(modals, QStringList{u"frmIlmoAbout"_s});
    }
    RecordingShellOpen open;
    shell::TfrmIlmoAbout about(&open);
    // The version text is set from outside, by the window that opens the box, so the test has to
    // fill it in itself.
    about.Label1->setText(u" v"_s + GetProgramVersion());
    about.show();
    // The version is spelled out here, so this line has to change with the program's version.
    EXPECT_EQ(about.Label1->text(), u" v4.25.2.0"_s);
    EXPECT_EQ(about.windowTitle(), u"Quintaro"_s);
    EXPECT_TRUE(about.Label2->text().contains(u"2031"_s));
    // The build stamp stays out of sight until the version label is double-clicked; both the flag
    // and the tooltip are checked before and after.
    EXPECT_TRUE(about.Label1->toolTip().isEmpty());
    EXPECT_FALSE(about.BuildHintShown());
    QTest::mouseDClick(about.Label1, Qt::LeftButton);
    EXPECT_TRUE(about.BuildHintShown());
    EXPECT_TRUE(about.Label1->toolTip().startsWith(u"Build "_s));
    EXPECT_TRUE(QRegularExpression(u"^Build \\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s)
                    .match(about.Label1->toolTip())
                    .hasMatch());
    saveShot(&about, u"about"_s);
    // Emitted directly, since hitting a link inside a label's text would depend on fonts and
    // layout.
    emit about.Label3->linkActivated(u"https://"_s + shell::UKYHost::GetHost());
    emit about.Label5->linkActivated(u"https://"_s + shell::UKYHost::GetHost() +
                                     u"/hibabejelentes"_s);
    // Both links went to the box's own opener and not to the fixture's, which the main window
    // uses.
    ASSERT_EQ(open.Opened.size(), 2);
    EXPECT_EQ(open.Opened.at(1).path(), u"/hibabejelentes"_s);
    EXPECT_TRUE(about.Label5->text().contains(shell::UKYHost::GetHost() + u"/hibabejelentes"_s));

    shell::TfrmFirstRunAbout welcome(&open);
    welcome.show();
    EXPECT_EQ(welcome.windowTitle(), u"Quintaro"_s);
    EXPECT_EQ(welcome.palette().color(QPalette::Window), QColor(155, 27, 21));
    EXPECT_EQ(welcome.Label1->text(), u"Quintaro "_s + GetProgramVersion2());
    // The welcome window gets the same opener, so its link below is counted as the third.
    EXPECT_TRUE(welcome.Label2->text().startsWith(welcome.Label1->text()));
    EXPECT_TRUE(welcome.CheckBox1->isChecked());
    saveShot(&welcome, u"welcome"_s);
    QTest::mouseClick(welcome.Label4, Qt::LeftButton);
    ASSERT_EQ(open.Opened.size(), 3);
    EXPECT_EQ(open.Opened.last().toString(), u"https://"_s + shell::UKYHost::GetHost());
    // The picture serves as a close button. The window is then shown again to try the second way
    // out, the Escape key.
    QTest::mouseClick(welcome.Image2, Qt::LeftButton);
    EXPECT_FALSE(welcome.isVisible());
    welcome.show();
    QTest::keyClick(&welcome, Qt::Key_Escape);
    EXPECT_FALSE(welcome.isVisible());
    // Put back after the about and welcome windows have been tested, so later tests read the clock
    // that was set before.
    SetClock(previous);
}

TEST_F(MainWindowExports, TheWelcomeWindowsClearedBoxHidesItLater)
{
    shell::TMainWindowServices services = Services();
    // Without the dash argument the window starts as it would for a user, and the welcome window
    // comes up.
    services.Arguments.clear();
    QStringList shown;
    // Does what a user would: clears the box in the welcome window and accepts. Other dialogs are
    // just accepted and noted. The list is declared before the window, since the window may run
    // this for as long as it lives.
    services.ExecModal = [&shown](QDialog *dialog) {
        shown << dialog->objectName();
        if (auto *welcome = qobject_cast<shell::TfrmFirstRunAbout *>(dialog))
            welcome->CheckBox1->setChecked(false);
        return int(QDialog::Accepted);
    };
    TForm1 form(services);
    showActive(form);
    // The welcome window comes through the event loop after the main window is shown, so the test
    // has to wait for it, at most three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 3000));
    EXPECT_EQ(shown.first(), u"frmFirstRunAbout"_s);
    // The choice is read from the global settings, which TearDown resets.
    EXPECT_TRUE(shell::GlobalSettings().HasFlag(u"ÜdvözlőAblakRejtése"_s));
}

// An exported document is opened through the window's opener, which hears from the desktop's
// opener whether anything opened it: the export's own step learns when nothing did.
TEST_F(MainWindowExports, AnExportedDocumentOpensThroughTheWindowsOpener)
{
    TForm1 form(Services());
    const QString file = dir.filePath(u"nyilatkozat.rtf"_s);
    // Given the window as its parent, which is how this sink comes to use the opener set in the
    // window's services.
    TQtRTFDocumentSink exported(&form);
    shellOpen.Opens = false;
    EXPECT_FALSE(exported.OpenDocument(file));
    shellOpen.Opens = true;
    EXPECT_TRUE(exported.OpenDocument(file));
    // The refused attempt is recorded like the successful one, so the same file stands in the list
    // twice.
    EXPECT_EQ(shellOpen.Opened,
              (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)}));
}

// An exported document's opener that gives up is told whenever it gives up: at once (the export
// step hears it) or after the wait, when the export step has long returned.
TEST_F(MainWindowExports, AnOpenerThatGivesUpAfterItsWaitIsToldToo)
{
    const QString file = dir.filePath(u"nyilatkozat.rtf"_s);
    // The expected text is taken from the function that shows the message, so the test does not
    // repeat its wording.
    const QString failed = messageOf([&file] { ShowFileOpenFailed(file); });
    // The program's sink with the save dialog answered.
    class ChosenFileSink : public TQtRTFDocumentSink
    {
    public:
        // Only the save dialog is replaced; writing the file and opening it are the program's own.
        ChosenFileSink(QWidget *parent, QString file)
            : TQtRTFDocumentSink(parent)
            , FFile(std::move(file))
        {}
        QString ChooseFileName() override { return FFile; }

    private:
        QString FFile;
    };
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "after the wait" : "at once");
        TForm1 form(Services());
        // The window has hooked itself onto the opener while being built. Without the hook, a
        // failure that comes after the export has returned would reach nobody.
        ASSERT_TRUE(shellOpen.LateFailure);
        RecordingMessages messages;
        // In the late run the opener first claims success and is made to fail further down; in the
        // other run it refuses at once.
        shellOpen.Opens = late;
        // A local sink that hides the fixture's member of the same name inside this loop.
        ChosenFileSink sink(&form, file);
        // True in both runs: the document was saved, and failing to open it does not turn the
        // export into a failure.
        EXPECT_TRUE(SaveAndOpenRTF(sink, u"{\\rtf1 x}"_s));
        EXPECT_EQ(messages.texts(), late ? QStringList() : QStringList{failed});
        // Called by hand in place of the wait, after the export step has returned.
        if (late)
            shellOpen.LateFailure(QUrl::fromLocalFile(file));
        // The same single message in both runs, so a failure at once is not reported a second
        // time.
        EXPECT_EQ(messages.texts(), QStringList{failed});
    }
    // Each window is destroyed at the end of its round and must clear the hook then; otherwise the
    // opener would later call into a window that no longer exists.
    EXPECT_FALSE(shellOpen.LateFailure) << "the window that went let go of the opener";
}

} // namespace shell_ui_mainwindowexports_test
} // namespace
