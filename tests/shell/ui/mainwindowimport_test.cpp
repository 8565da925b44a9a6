// The real import of a registry extract in the main window: File › Importálás and File ›
// Megnyitás run the program's conversion and its change picker, which the test ticks and answers.

#include "shell/ui/mainwindow.h"

#include "../services/storetesting.h"
#include "onlinetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include "framework/controls/messageboxservice.h"
#include "framework/kydocument.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "request/model/clientbaseholder.h"
#include "request/model/requestdocument.h"
#include "requestviews.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/visualdocument.h"
#include "upgrade/changepicker.h"
#include "upgrade/extractconvert.h"
#include "upgrade/ui/frmconvertgui.h"
#include "upgrade/upgradedoccommon.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace shell_ui_mainwindowimport_test {

using namespace Qt::StringLiterals;
using shell::TForm1;

namespace {

class NoShellOpen : public shell::IShellOpen
{
public:
    bool Open(const QUrl &) override { return true; }
};

class OneFileChooser : public shell::IFileChooser
{
public:
    QString OpenFileName(QWidget *, const QString &, TFileDialogKind) override
    {
        return std::exchange(Answer, {});
    }
    QString SaveFileName(QWidget *, const QString &, const QString &, TFileDialogKind,
                         const QString &) override
    {
        return std::exchange(Answer, {});
    }
    QString Answer;
};

QString Fixture(const char *name)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR "/extract/") + QString::fromUtf8(name);
}

// The sections that hold items (the request model shows the others empty).
QStringList SectionNames(const xml::Node &group)
{
    QStringList names;
    for (xml::Node section = group.firstChild(); section; section = section.nextSibling())
        for (xml::Node item = section.firstChild(); item; item = item.nextSibling())
            if (item.isElement() && item.localName() == u"Alrovat"_s) {
                names << section.localName();
                break;
            }
    return names;
}

class MainWindowImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell::ResetGlobalSettings();
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }
    void TearDown() override
    {
        shell::ResetGlobalSettings();
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }

    shell::TMainWindowServices Services()
    {
        shell::TMainWindowServices services;
        services.Arguments = {u"-"_s};
        services.ShellOpen = &shellOpen;
        services.FileChooser = &chooser;
        services.ViewFactory = WithRequestView();
        services.ExecModal = [this](QDialog *dialog) {
            if (auto *picker = qobject_cast<TFrmConvertGUI *>(dialog)) {
                ++pickers;
                pick(picker);
                // What the picker left of the converted request, before the model is built on it.
                const xml::Node item =
                    TFrmConvertGUI::ItemOf(picker->TVDoc->topLevelItem(0)->child(0)->child(0));
                picked = item.parent().parent().parent();
                pickedGeneral = SectionNames(picked.child(1));
                pickedDependent = SectionNames(picked.child(2));
                return picker->result();
            }
            return int(QDialog::Accepted);
        };
        services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
            context.System = fixedUpdateSystem();
        };
        return services;
    }

    // The window shown with no message yet, and the extract at path imported through the File
    // menu.
    void Import(TForm1 &form, const QString &path)
    {
        showActive(form);
        messages.shown.clear();
        chooser.Answer = path;
        form.Action(u"ActFileImport"_s)->trigger();
    }

    // Ticks the first item of the first two general sections and confirms.
    static void TickTwoAndConfirm(TFrmConvertGUI *picker)
    {
        QTreeWidgetItem *general = picker->TVDoc->topLevelItem(0);
        for (int s = 0; s < 2; ++s) {
            picker->TVDoc->setCurrentItem(general->child(s)); // selects its first item
            QTest::keyClick(picker->TVDoc, Qt::Key_Space);
        }
        QTest::mouseClick(picker->BtnOK, Qt::LeftButton);
    }

    StoreFolders folders;
    RecordingMessages messages;
    NoShellOpen shellOpen;
    OneFileChooser chooser;
    std::function<void(TFrmConvertGUI *)> pick = &TickTwoAndConfirm;
    int pickers = 0;
    xml::Node picked;
    QStringList pickedGeneral;
    QStringList pickedDependent;
};

} // namespace

TEST_F(MainWindowImport, ImportKeepsTheTickedItemsInANewChangeRequest)
{
    TForm1 form(Services());
    Import(form, Fixture("kft.xml"));

    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(messages.texts(), QStringList());
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
    EXPECT_TRUE(RequestView(form)->kyDocument()->IsDocumentModified());
    const xml::Node request =
        RequestView(form)->kyDocument()->XMLDocument()->documentElement().firstChild();
    EXPECT_EQ(request.attributeValue(u"cégjegyzékszám"_s), u"0109123456"_s);
    EXPECT_EQ(picked, request);
    EXPECT_EQ(pickedGeneral, (QStringList{u"Cégnév"_s, u"CégSzékhelye"_s}));
    EXPECT_EQ(pickedDependent, QStringList());
    // The model shows the other sections empty: nothing of the unticked items is left.
    const QString text = RequestView(form)->kyDocument()->XMLDocument()->toString();
    EXPECT_TRUE(text.contains(u"Példa Kft."_s));
    EXPECT_TRUE(text.contains(u"Fő utca 1."_s));
    for (const QString &gone : {u"Kiss Anna"_s, u"Revízor"_s, u"info@pelda.hu"_s, u"angol"_s})
        EXPECT_FALSE(text.contains(gone)) << gone.toStdString();
}

TEST_F(MainWindowImport, CancelledPickerLeavesNothingAndSaysNothing)
{
    pick = [](TFrmConvertGUI *picker) {
        picker->BitBtn1->click();
        QTest::mouseClick(picker->BtnCancel, Qt::LeftButton);
    };
    TForm1 form(Services());
    Import(form, Fixture("kft.xml"));
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_FALSE(form.Workspace());
    EXPECT_TRUE(form.Action(u"ActFileImport"_s)->isEnabled());
}

TEST_F(MainWindowImport, AFailingExtractIsReportedOnceAndLeavesNoWorkspace)
{
    const QString extract = folders.work() + u"hibas.xml"_s;
    writeBytes(extract, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Kiadmány>"
                        "<CégformátólFüggetlenAdatok><ÁltalánosAdatok><Alrovat állapot=\"Törölt\"/>"
                        "</ÁltalánosAdatok></CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>");
    TForm1 form(Services());
    Import(form, extract);
    EXPECT_EQ(pickers, 0);
    const QStringList shown = messages.texts();
    RecordingMessages probe;
    ShowImportFailed();
    EXPECT_EQ(shown, probe.texts());
    EXPECT_TRUE(shown.value(0).startsWith(u"Nem sikerült az importálás."_s));
    EXPECT_FALSE(form.Workspace());
}

TEST_F(MainWindowImport, OpeningAnExtractImportsIt)
{
    TForm1 form(Services());
    showActive(form);
    messages.shown.clear();
    form.ActFileOpenAccept(Fixture("zrt.xml"));
    EXPECT_EQ(pickers, 1);
    RecordingMessages probe;
    ShowExtractOpenedAsImport();
    // The notice, then what the change request had no place for: the seat item's second address.
    ShowImportLeftOut({u"5. A cég székhelye, /1. Cím:  Irányítószám: 6720  Helységnév: Szeged: "
                       u"Cím:  Irányítószám: 6721  Helységnév: Szeged"_s});
    EXPECT_EQ(messages.texts(), probe.texts());
    ASSERT_TRUE(RequestView(form));
    const xml::Node request =
        RequestView(form)->kyDocument()->XMLDocument()->documentElement().firstChild();
    EXPECT_EQ(request.attributeValue(u"Cégforma"_s), u"10/Z"_s);
    EXPECT_EQ(pickedGeneral, (QStringList{u"Cégnév"_s, u"CégSzékhelye"_s}));
}

// An extract nested deeper than any file is read cannot be converted: opened or imported, it is
// refused with the import's own message, whatever prefix its root carries, and nothing opens. A
// request as deep is damaged, as before.
TEST_F(MainWindowImport, AnExtractNestedPastTheBoundIsNotImportable)
{
    const auto nested = [this](const QString &name, const QByteArray &root) {
        const QString path = folders.work() + name;
        writeBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- kivonat -->\r\n<" +
                             root + ">" + QByteArray("<e>").repeated(MaxDocumentDepth) +
                             QByteArray("</e>").repeated(MaxDocumentDepth) + "</" +
                             root.left(root.indexOf(' ')) + ">");
        return path;
    };
    const QString extract = nested(u"melyt.xml"_s, "Cégjegyzék xmlns=\"urn:kivonat\"");
    const QString prefixed = nested(u"melyt2.xml"_s, "k:Cégjegyzék xmlns:k=\"urn:kivonat\"");
    const QString request = nested(u"melyk.xml"_s, "Nyomtatvány xmlns=\"urn:kerelem\"");
    TForm1 form(Services());
    showActive(form);
    const auto shownFor = [&](const std::function<void()> &act) {
        messages.shown.clear();
        act();
        return messages.texts();
    };
    const QStringList opened = shownFor([&] { form.ActFileOpenAccept(extract); });
    const QStringList openedPrefixed = shownFor([&] { form.ActFileOpenAccept(prefixed); });
    const QStringList imported = shownFor([&] { Import(form, extract); });
    const QStringList openedRequest = shownFor([&] { form.ActFileOpenAccept(request); });
    EXPECT_EQ(pickers, 0);
    EXPECT_FALSE(form.Workspace());

    RecordingMessages probe;
    ShowFileNotImportable();
    const QStringList notImportable = probe.texts();
    probe.shown.clear();
    ShowFileDamaged();
    const QStringList damaged = probe.texts();
    EXPECT_EQ(opened, notImportable);
    EXPECT_EQ(openedPrefixed, notImportable);
    EXPECT_EQ(imported, notImportable);
    EXPECT_EQ(openedRequest, damaged);
}

// An extract opened with File > Megnyitás is read once: the import converts the DOM the window
// told its kind from. The file vanishes right after that read, and the extract is still imported.
TEST_F(MainWindowImport, OpeningAnExtractReadsItOnce)
{
    const QString extract = folders.work() + u"kivonat.xml"_s;
    ASSERT_TRUE(QFile::copy(Fixture("kft.xml"), extract));
    int reads = 0;
    shell::TMainWindowServices services = Services();
    services.ReadFile = [&reads, extract](const QString &fileName) {
        if (fileName != extract) // the start-up's parameter
            return ReadRegularFile(fileName);
        ++reads;
        QFile in(fileName);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        in.close();
        QFile::remove(fileName);
        return bytes;
    };
    TForm1 form(services);
    showActive(form);
    messages.shown.clear();
    form.ActFileOpenAccept(extract);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(pickers, 1);
    RecordingMessages probe;
    ShowExtractOpenedAsImport();
    EXPECT_EQ(messages.texts(), probe.texts()); // the notice only
    ASSERT_TRUE(RequestView(form));
    EXPECT_TRUE(RequestView(form)->IsChangeRequest());
    const xml::Node request =
        RequestView(form)->kyDocument()->XMLDocument()->documentElement().firstChild();
    EXPECT_EQ(request.attributeValue(u"cégjegyzékszám"_s), u"0109123456"_s);
}

namespace {

// An extract of a company form ("09", "10/Z", ...): general data in force, a seat, and the given
// sections of either group.
QByteArray Extract(const QString &form, const QString &general, const QString &dependent)
{
    QString mode;
    if (form.startsWith(u"10/"_s))
        mode = u"<RtMűködésiMód><Alrovat állapot=\"Hatályos\">"_s +
               (form == u"10/Z"_s ? u"<Zárt/>"_s : u"<Nyilvános/>"_s) +
               u"</Alrovat></RtMűködésiMód>"_s;
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Kiadmány "
            u"cégjegyzékszám=\"01"_s +
            form.left(2) +
            u"123123\"><CégformátólFüggetlenAdatok><ÁltalánosAdatok><Alrovat "
            u"állapot=\"Hatályos\"/></ÁltalánosAdatok><CégSzékhelye rovat=\"5\" fejléc=\"A cég "
            u"székhelye\"><Alrovat sorszám=\"1\" állapot=\"Hatályos\"><TagoltCím><Irsz>7621</Irsz>"
            u"<Hely>Pécs</Hely></TagoltCím></Alrovat></CégSzékhelye>"_s +
            general + u"</CégformátólFüggetlenAdatok><CégformátólFüggőAdatok>"_s + mode +
            dependent + u"</CégformátólFüggőAdatok></Kiadmány></Cégjegyzék>"_s)
        .toUtf8();
}

// The picker as a lawyer who keeps everything leaves it: every item ticked, then OK.
void TickAllAndConfirm(TFrmConvertGUI *picker)
{
    QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(picker->BtnOK, Qt::LeftButton);
}

QString LeftOutMessage(const QStringList &lines)
{
    RecordingMessages probe;
    ShowImportLeftOut(lines);
    return probe.last().text;
}

// An auditor item the change request refuses (its mandate's kind), and the message that names it.
const QString &RefusedAuditor()
{
    static const QString auditors =
        u"<Könyvvizsgálók rovat=\"15\" fejléc=\"A könyvvizsgáló adatai\"><Alrovat sorszám=\"1\" "
        u"állapot=\"Hatályos\"><Cégmutató><CégAzonosító><Név>Számoló Kft.</Név></CégAzonosító>"
        u"</Cégmutató><Jogviszony><Megbízás>határozott</Megbízás></Jogviszony></Alrovat>"
        u"</Könyvvizsgálók>"_s;
    return auditors;
}
QStringList RefusedAuditorMessage()
{
    RecordingMessages probe;
    ShowImportFailedAt(u"15. A könyvvizsgáló adatai"_s,
                       u"/1. Cég adatai:  Cégazonosító:  Név: Számoló Kft.  Jogviszony:"_s,
                       u"Hibás XML elem: <Megbízás>"_s);
    return probe.texts();
}

} // namespace

// A pledge on a business share whose commission agent the extract names: a person or firm of the
// agent becomes the pledge's pledgee, marked as the commission agent; an agent the request cannot
// hold is left out and listed. The rest of the extract imports.
TEST_F(MainWindowImport, APledgesCommissionAgentIsKeptAsItsPledgeeOrListed)
{
    const QString extract = folders.work() + u"zalog.xml"_s;
    writeBytes(extract,
               Extract(u"09"_s, {},
                       u"<ÜzletrészenAlapítottZálogjogAdatai rovat=\"24\" fejléc=\"Az üzletrészen "
                       u"alapított zálogjog\">"
                       u"<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><AlrovatSorszám>1"
                       u"</AlrovatSorszám><TermészetesSzemély><Személymutató><Név>Hitel Géza</Név>"
                       u"</Személymutató></TermészetesSzemély><Bizományos><Cégmutató><CégAzonosító>"
                       u"<Cégjegyzékszám>0110999888</Cégjegyzékszám><Név>Bizomány Zrt.</Név>"
                       u"</CégAzonosító></Cégmutató></Bizományos></Alrovat>"
                       u"<Alrovat sorszám=\"2\" állapot=\"Hatályos\"><AlrovatSorszám>1"
                       u"</AlrovatSorszám><TermészetesSzemély><Személymutató><Név>Hitel Anna</Név>"
                       u"</Személymutató></TermészetesSzemély><Bizományos>Zálog Bank Nyrt."
                       u"</Bizományos></Alrovat>"
                       u"</ÜzletrészenAlapítottZálogjogAdatai>"_s));
    pick = &TickAllAndConfirm;
    TForm1 form(Services());
    Import(form, extract);

    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(
        messages.texts(),
        QStringList{LeftOutMessage(
            {u"24. Az üzletrészen alapított zálogjog, /2. Zálogkötelezett:  Személy:  "
             u"Személy adatai:  Név: Hitel…: Bizományos: Zálog Bank Nyrt. (Zálogkötelezett)"_s})});
    ASSERT_TRUE(RequestView(form));
    const xml::Node request =
        RequestView(form)->kyDocument()->XMLDocument()->documentElement().firstChild();
    const xml::Node pledges = TestChild(request.child(2), u"ÜzletrészenJelzálog"_s);
    ASSERT_EQ(ChildElements(pledges).size(), 2);
    const xml::Node agent = TestChild(pledges.child(0), u"Zálogjogosult"_s);
    EXPECT_EQ(ElementText(TestChild(agent, u"ZálogjogosultVagyBizományos"_s)),
              u"zálogjogosulti bizományos"_s);
    EXPECT_EQ(DescendantText(TestChild(TestChild(agent, u"Cégmutató"_s), u"CégAzonosító"_s)),
              u"0110999888Bizomány Zrt."_s);
    const xml::Node pledgor = TestChild(pledges.child(0), u"Zálogkötelezett"_s);
    EXPECT_EQ(DescendantText(TestChild(pledgor, u"TermészetesSzemély"_s)), u"Hitel Géza"_s);
    EXPECT_FALSE(TestChild(pledgor, u"Bizományos"_s));
    EXPECT_FALSE(TestChild(TestChild(pledges.child(1), u"Zálogkötelezett"_s), u"Bizományos"_s));
}

// An item the change request refuses is named by its section and item whatever the company form,
// beside a sound item of a section of the form's own.
TEST_F(MainWindowImport, ARefusedItemIsNamedForEveryCompanyForm)
{
    const QString &auditors = RefusedAuditor();
    const QStringList named = RefusedAuditorMessage();
    const QString person = u"<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><TermészetesSzemély>"
                           u"<Személymutató><Név>Tag Géza</Név></Személymutató>"
                           u"</TermészetesSzemély></Alrovat>"_s;
    const auto section = [](const QString &name, const QString &number, const QString &items) {
        return u"<%1 rovat=\"%2\" fejléc=\"%1\">%3</%1>"_s.arg(name, number, items);
    };
    const std::pair<QString, QString> cases[] = {
        {u"01"_s,
         section(u"VállalatTípusa"_s, u"21"_s,
                 u"<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><Típus>egyéb</Típus></Alrovat>"_s)},
        {u"08"_s, section(u"KözösVállalatTagjai"_s, u"21"_s, person)},
        {u"09"_s, section(u"KftTagokAdatai"_s, u"21"_s, person)},
        {u"10/Z"_s, section(u"RészvényesekAdatai"_s, u"23"_s, person)},
        {u"10/Ny"_s, section(u"RészvényesekAdatai"_s, u"23"_s, person)},
        {u"18"_s, section(u"VégrehajtóIrodaTagjai"_s, u"21"_s, person)},
    };
    pick = &TickAllAndConfirm;
    for (const auto &[companyForm, own] : cases) {
        SCOPED_TRACE(companyForm.toStdString());
        const QString extract = folders.work() + u"hibas.xml"_s;
        writeBytes(extract, Extract(companyForm, auditors, own));
        TForm1 form(Services());
        showActive(form);
        messages.shown.clear();
        pickers = 0;
        chooser.Answer = extract;
        form.Action(u"ActFileImport"_s)->trigger();
        EXPECT_EQ(pickers, 1);
        EXPECT_EQ(messages.texts(), named);
        EXPECT_FALSE(form.Workspace());
    }
}

// What the conversion drops by its own rules is listed with what the fitting leaves out: a second
// foreign address, whatever follows a second address (a third address, a citizenship), an
// e-mail address beside the one the item keeps.
TEST_F(MainWindowImport, WhatTheConversionDropsIsListed)
{
    const QString extract = folders.work() + u"kivonat.xml"_s;
    writeBytes(
        extract,
        Extract(u"09"_s,
                u"<ElektronikusElérhetőség rovat=\"18\" fejléc=\"A cég elektronikus "
                u"elérhetősége\"><Alrovat sorszám=\"1\" állapot=\"Hatályos\"><Email>"
                u"iroda@pelda.hu</Email><E-mail>info@pelda.hu</E-mail></Alrovat>"
                u"</ElektronikusElérhetőség>"_s,
                u"<KftTagokAdatai rovat=\"21\" fejléc=\"A tagok adatai\">"
                u"<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><TermészetesSzemély><Személymutató>"
                u"<Név>Tag Béla</Név><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím>"
                u"<TagoltCím><Ország>DE</Ország><Hely>Berlin</Hely></TagoltCím>"
                u"</Személymutató></TermészetesSzemély></Alrovat>"
                u"<Alrovat sorszám=\"2\" állapot=\"Hatályos\"><TermészetesSzemély><Személymutató>"
                u"<Név>Tag Ilona</Név><TagoltCím><Irsz>4026</Irsz><Hely>Debrecen</Hely>"
                u"</TagoltCím><TagoltCím><Ország>AT</Ország><Hely>Graz</Hely></TagoltCím>"
                u"<ÖsszetettCím>4032 Debrecen, Egyetem tér 1.</ÖsszetettCím>"
                u"<Állampolgárság>magyar</Állampolgárság></Személymutató></TermészetesSzemély>"
                u"</Alrovat></KftTagokAdatai>"_s));
    pick = &TickAllAndConfirm;
    TForm1 form(Services());
    Import(form, extract);

    EXPECT_EQ(pickers, 1);
    ASSERT_TRUE(RequestView(form));
    EXPECT_EQ(messages.texts(),
              QStringList{LeftOutMessage(
                  {u"18. A cég elektronikus elérhetősége, /1. E-mail: info@pelda.hu: Email: "
                   u"iroda@pelda.hu"_s,
                   u"21. A tagok adatai, /1. Személy:  Személy adatai:  Név: Tag Béla  Lakcím:  "
                   u"Cím:…: Cím:  Ország: DE  Helységnév: Berlin (Személy adatai)"_s,
                   u"21. A tagok adatai, /2. Személy:  Személy adatai:  Név: Tag Ilona  Lakcím:  "
                   u"Cím:…: Cím: 4032 Debrecen, Egyetem tér 1. (Személy adatai)"_s,
                   u"21. A tagok adatai, /2. Személy:  Személy adatai:  Név: Tag Ilona  Lakcím:  "
                   u"Cím:…: Állampolgárság: magyar (Személy adatai)"_s})})
        << messages.texts().join(u'\n').toStdString();
}

// A long list of what was left out (a member's second home address for each of 300 members) is
// shown by the program's own message service in a window that fits the screen and scrolls: the
// notice on top, every line of the list below it, the last one reached by scrolling.
TEST_F(MainWindowImport, ALongLeftOutListScrollsInAWindowThatFitsTheScreen)
{
    QString members;
    for (int m = 1; m <= 300; ++m)
        members += u"<Alrovat sorszám=\"%1\" állapot=\"Hatályos\"><TermészetesSzemély>"
                   u"<Személymutató><Név>Tag %1</Név><TagoltCím><Irsz>4026</Irsz><Hely>Debrecen"
                   u"</Hely></TagoltCím><TagoltCím><Irsz>4032</Irsz><Hely>Debrecen %1</Hely>"
                   u"</TagoltCím></Személymutató></TermészetesSzemély></Alrovat>"_s.arg(m);
    const QString extract = folders.work() + u"tagok.xml"_s;
    writeBytes(extract, Extract(u"09"_s, {},
                                u"<KftTagokAdatai rovat=\"21\" fejléc=\"A tagok adatai\">"_s +
                                    members + u"</KftTagokAdatai>"_s));
    pick = &TickAllAndConfirm;
    TForm1 form(Services());
    showActive(form);
    TMessageBoxService boxes;
    IUserMessages *recorder = SetUserMessages(&boxes);

    QRect shown;
    QRect screen;
    QString head;
    QStringList lines;
    int scrollRange = -1;
    bool lastLineReached = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A plain box, too tall for the screen, is closed at once: the test fails, not waits.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            poll.stop();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || window->objectName() != u"ScrollingMessage"_s || !window->isVisible())
            return;
        poll.stop();
        shown = window->frameGeometry();
        screen = window->screen()->availableGeometry();
        head = window->findChild<QLabel *>(u"MessageHead"_s)->text();
        auto *body = window->findChild<QLabel *>(u"MessageBody"_s);
        lines = body->text().split(u'\n');
        auto *area = window->findChild<QScrollArea *>();
        QScrollBar *bar = area->verticalScrollBar();
        scrollRange = bar->maximum();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        // The body's bottom edge, the last line's, stands at the bottom of the viewport.
        lastLineReached = body->mapTo(area->viewport(), QPoint(0, body->height())).y() ==
                          area->viewport()->height();
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->text() == u"OK"_s)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    poll.start(5);
    chooser.Answer = extract;
    form.Action(u"ActFileImport"_s)->trigger();
    SetUserMessages(recorder);

    EXPECT_EQ(pickers, 1);
    ASSERT_TRUE(RequestView(form));
    ASSERT_EQ(lines.size(), 300);
    EXPECT_TRUE(lines.first().startsWith(u"21. A tagok adatai, /1. "_s))
        << lines.first().toStdString();
    EXPECT_TRUE(lines.last().contains(u"Debrecen 300"_s)) << lines.last().toStdString();
    EXPECT_TRUE(head.startsWith(u"Az importálás elkészült."_s));
    EXPECT_TRUE(screen.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in "
        << screen.x() << "," << screen.y() << " " << screen.width() << "x" << screen.height();
    EXPECT_GT(scrollRange, 0);
    EXPECT_TRUE(lastLineReached);
}

// File › Megnyitás of an extract over a modified request: the import is built and checked before
// the open request is let go. One the import refuses asks nothing about the request and leaves it
// open as it was, modified, with its edits; one that imports asks the save question only after the
// picker, and the request the lawyer keeps (Mégse) stays instead of the import.
TEST_F(MainWindowImport, AnExtractReplacesAModifiedRequestOnlyOnceItHasImported)
{
    const QString saved = folders.work() + u"kerelem.xml"_s;
    {
        request::TRequestDocument document;
        document.OpenEmptyRegDocument(7); // a Kft
        messages.queueAnswer(idOK);       // saved with its errors
        ASSERT_TRUE(document.SaveFileAs(saved));
    }
    const QString refused = folders.work() + u"hibas.xml"_s;
    writeBytes(refused, Extract(u"09"_s, RefusedAuditor(), {}));
    const QString sound = folders.work() + u"kivonat.xml"_s;
    writeBytes(sound, Extract(u"09"_s, {}, {}));
    const QString notice = messageOf([] { ShowExtractOpenedAsImport(); });
    const QString question = messageOf([&saved] { AskSaveChanges(saved); });
    ASSERT_TRUE(question.startsWith(u"Kívánja menteni"_s)) << question.toStdString();
    int shownAtPicker = -1; // the boxes shown when the picker came
    pick = [&](TFrmConvertGUI *picker) {
        shownAtPicker = int(messages.shown.size());
        TickAllAndConfirm(picker);
    };
    const struct
    {
        const char *name;
        QString extract;
        int answer;        // to the save question, when it comes
        QStringList boxes; // after the notice
        bool replaced;
    } cases[] = {
        {"refused", refused, idNo, RefusedAuditorMessage(), false},
        {"imported, the request kept", sound, idCancel, {question}, false},
        {"imported, the request dropped", sound, idNo, {question}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 form(Services());
        showActive(form);
        form.ActFileOpenAccept(saved);
        TkyVisualFirmDoc *view = RequestView(form);
        ASSERT_TRUE(view);
        xml::Document *dom = view->kyDocument()->XMLDocument();
        dom->documentElement().setAttribute(u"próba"_s, u"1"_s);
        ASSERT_TRUE(view->kyDocument()->IsDocumentModified());
        const QString edited = dom->toString();
        messages.shown.clear();
        messages.answers.clear();
        pickers = 0;
        shownAtPicker = -1;
        messages.queueAnswer(idOK); // the notice
        messages.queueAnswer(c.answer);
        form.ActFileOpenAccept(c.extract);
        EXPECT_EQ(messages.texts(), QStringList{notice} + c.boxes);
        EXPECT_EQ(pickers, 1);
        EXPECT_EQ(shownAtPicker, 1) << "the picker comes before any question";
        ASSERT_TRUE(RequestView(form));
        if (c.replaced) {
            EXPECT_NE(RequestView(form), view);
            EXPECT_TRUE(RequestView(form)->IsChangeRequest());
            EXPECT_TRUE(RequestView(form)->Filename().isEmpty());
            continue;
        }
        EXPECT_EQ(RequestView(form), view);
        EXPECT_EQ(view->Filename(), saved);
        EXPECT_TRUE(view->kyDocument()->IsDocumentModified());
        EXPECT_EQ(view->kyDocument()->XMLDocument()->toString(), edited);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(form.MRUFiles().Files(), QStringList{saved});
    }
}

} // namespace shell_ui_mainwindowimport_test
} // namespace
