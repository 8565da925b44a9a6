// The real import of a registry extract in the main window: File › Importálás and File ›
// Megnyitás run the program's conversion and its change picker, which the test ticks and answers.

#include "shell/ui/mainwindow.h"

#include "../services/storetesting.h"
#include "onlinetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include "framework/kydocument.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "request/model/clientbaseholder.h"
#include "requestviews.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/visualdocument.h"
#include "upgrade/ui/frmconvertgui.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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
    showActive(form);
    messages.shown.clear();
    chooser.Answer = Fixture("kft.xml");
    form.Action(u"ActFileImport"_s)->trigger();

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
    showActive(form);
    messages.shown.clear();
    chooser.Answer = Fixture("kft.xml");
    form.Action(u"ActFileImport"_s)->trigger();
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
    showActive(form);
    messages.shown.clear();
    chooser.Answer = extract;
    form.Action(u"ActFileImport"_s)->trigger();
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

} // namespace shell_ui_mainwindowimport_test
} // namespace
