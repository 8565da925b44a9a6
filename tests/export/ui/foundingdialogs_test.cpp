/*
 * Drives the commands that write founding minutes, warrants and property use declarations from
 * contracts and requests. Fixtures supply the documents, DialogScript acts in the choice dialogs,
 * and the RTF that reached the recording sink is decoded and searched for the chosen names. Some
 * tests also fill a dialog directly, by setting its document and then calling InitForm, to read
 * the lists and the nodes behind them. The last test passes no sink, so a real save dialog opens
 * and a timer has to measure and close it.
 */
#include "export/ui/foundingdialogs.h"

#include "export/rtfutils.h"
#include "export/ui/exportcommands.h"

#include "framework/codepage.h"

#include "export/exporttesting.h"
#include "export/minutestesting.h"
#include "export/recordingsink.h"
#include "export/ui/dialogscript.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
namespace export_ui_foundingdialogs_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Contracts with this text raise no question about the votes; the test of the questions puts
// another text in its place to provoke one.
const QString kEqualVotes = u"minden tagnak azonos mértékű szavazata van."_s;

// Builds a contract that passes the checks made before the minutes: each member has a contribution
// under the same name, and the votes are equal. Tests that want a question spoil one of these
// afterwards.
ContractData kkt(const QList<MemberData> &members)
{
    ContractData c;
    c.Tagok = members;
    for (const MemberData &m : members) {
        c.Törzsbetétek << NameValue{m.Név, u"100000"_s};
    }
    c.SzavazatMegosztás = kEqualVotes;
    return c;
}

// Starts from kkt, so Tagok holds the general partners alone and the votes are already set; only
// the company type and the limited partners are added.
ContractData bt(const QList<MemberData> &general, const QList<MemberData> &limited)
{
    ContractData c = kkt(general);
    c.CégTípus = u"Betéti társaság"_s;
    c.Kültagok = limited;
    // Limited partners get contributions as well, so that the names there cover both groups and no
    // question about a mismatch comes up.
    for (const MemberData &m : limited)
        c.Törzsbetétek << NameValue{m.Név, u"50000"_s};
    return c;
}

// Keeps the order of the list and its empty texts, since tests compare positions too.
QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// The written document, decoded.
QString written(const RecordingSink &sink)
{
    // If nothing was opened the name is empty and open fails. The result is then an empty string,
    // and the caller's search for a text fails cleanly.
    QFile file(sink.Opened.value(0));
    return file.open(QIODevice::ReadOnly) ? FromCP1250(file.readAll()) : QString();
}

const AddressParts kAddress{{}, u"1011"_s, u"Budapest"_s, {}, u"Fő"_s, u"utca"_s, u"1."_s};

PersonData representative(const QString &name)
{
    return PersonData{name, u"Nagy Éva"_s, kAddress};
}

} // namespace

TEST(FoundingDialogs, ListsChoicesAndTheOKButtonFollowTheMembers)
{
    struct Case
    {
        const char *name;
        // Takes the sink as an argument because the loop makes a new one for each row, long after
        // the table is built.
        std::function<void(IRTFDocumentSink *)> run;
        bool shown;
        bool okEnabled;
        QString title;
    };
    // The firm is left out of the chairman list but makes an empty entry in the managing-director
    // list. That second list thus has two entries, and the dialog is shown although there is one
    // person only.
    OpenedContract kktOneAndFirm(kkt({PersonMember(u"Kiss Anna"_s), FirmMember(u"Alfa Kft."_s)}));
    // The two limited partners are offered in neither list, so the one general partner leaves
    // nothing to choose.
    OpenedContract btOne(bt({PersonMember(u"Kiss Anna"_s)},
                            {PersonMember(u"Nagy Béla"_s), PersonMember(u"Kő Ede"_s)}));
    OpenedContract empty(kkt({}));
    OpenedContract kktOne(kkt({PersonMember(u"Kiss Anna"_s)}));
    OpenedContract kktTwo(kkt({PersonMember(u"Kiss Anna"_s), PersonMember(u"Nagy Béla"_s)}));
    for (const OpenedContract *c : {&kktOneAndFirm, &btOne, &empty, &kktOne, &kktTwo})
        ASSERT_TRUE(c->Opened);
    const TLawyer lawyer = FixtureLawyer();
    RequestFixture registration(9);
    registration.AddRepresentative(representative(u"Kiss Anna"_s));
    registration.AddSeat(u"Győr"_s);
    // The second argument makes this a change request. It holds the same data as the registration,
    // so the two property use rows differ by the kind of request alone.
    RequestFixture change(9, true);
    change.AddRepresentative(representative(u"Kiss Anna"_s));
    change.AddSeat(u"Győr"_s);

    // The lambdas refer to the contracts and requests above, which must therefore live until the
    // loop is done.
    const Case cases[] = {
        {"Kkt: one person and a firm",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingDecision(*kktOneAndFirm.Model(), lawyer, nullptr, s);
         },
         true, true, u"Tagok kiválasztása"_s},
        {"Bt: one general partner, no dialog",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingDecision(*btOne.Model(), lawyer, nullptr, s);
         },
         false,
         false,
         {}},
        {"no members: shown with OK disabled",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingDecision(*empty.Model(), lawyer, nullptr, s);
         },
         true, false, u"Tagok kiválasztása"_s},
        {"warrant of one member, no dialog",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingWarrant(*kktOne.Model(), lawyer, nullptr, s);
         },
         false,
         false,
         {}},
        {"warrant of two members",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingWarrant(*kktTwo.Model(), lawyer, nullptr, s);
         },
         true, true, u"Cégjegyzésre jogosult kiválasztása"_s},
        {"warrant of no members",
         [&](IRTFDocumentSink *s) {
             RunContractFoundingWarrant(*empty.Model(), lawyer, nullptr, s);
         },
         true, false, u"Cégjegyzésre jogosult kiválasztása"_s},
        {"property use of a registration: one of each, no dialog",
         [&](IRTFDocumentSink *s) { RunPropertyUsage(registration.request, lawyer, nullptr, s); },
         false,
         false,
         {}},
        {"property use of a change request: always shown, nobody chosen",
         [&](IRTFDocumentSink *s) { RunPropertyUsage(change.request, lawyer, nullptr, s); }, true,
         false, u"Ingatlanhasználati nyilatkozat"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        QTemporaryDir dir;
        RecordingSink sink(dir.filePath(u"out.rtf"_s));
        // OK where it can be pressed, else Mégse.
        DialogScript script({}, c.okEnabled);
        c.run(&sink);
        EXPECT_EQ(script.shown, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(script.okEnabled, c.okEnabled);
            EXPECT_EQ(script.title, c.title);
        }
        // No dialog means that the document is written at once. A shown dialog leads to a file
        // only where OK is enabled, because the script presses Mégse otherwise.
        const bool expectWritten = !c.shown || c.okEnabled;
        EXPECT_EQ(sink.Opened.size(), expectWritten ? 1 : 0);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

TEST(FoundingDialogs, EntriesCarryTheirNodesAndTheChosenMembersReachTheMinutes)
{
    OpenedContract contract(kkt(
        {PersonMember(u"Kiss Anna"_s), FirmMember(u"Alfa Kft."_s), PersonMember(u"Nagy Béla"_s)}));
    ASSERT_TRUE(contract.Opened);
    // This dialog is filled only to be inspected. The command further down makes its own, and that
    // is the one the script gets.
    TkyFoundingDecisions_KKT dialog;
    dialog.SetSzerződésminta(contract.Model());
    dialog.InitForm();
    EXPECT_EQ(entries(dialog.ComboBox1), (QStringList{u"Kiss Anna"_s, u"Nagy Béla"_s}));
    // The firm keeps its place as an empty entry, so Nagy Béla has index 1 in the first list but
    // index 2 here. The script below picks him by these two numbers.
    EXPECT_EQ(entries(dialog.ComboBox2), (QStringList{u"Kiss Anna"_s, {}, u"Nagy Béla"_s}));
    EXPECT_EQ(dialog.GetChairmanNode().localName(), u"Személymutató"_s);
    EXPECT_TRUE(dialog.ChoicesAvailable());
    EXPECT_TRUE(dialog.Button1->isEnabled());

    QTemporaryDir dir;
    RecordingSink sink(dir.filePath(u"jkv.rtf"_s));
    DialogScript script(
        [](QDialog &d) {
            // Holds only for a contract that leads to this class of dialog; nothing checks the
            // cast.
            auto &f = static_cast<TkyFoundingDecisions_KKT &>(d);
            f.ComboBox1->setCurrentIndex(1);
            f.ComboBox2->setCurrentIndex(2);
        },
        true, u"founding-decisions-kkt"_s);
    RunContractFoundingDecision(*contract.Model(), FixtureLawyer(), nullptr, &sink);
    const QString rtf = written(sink);
    // The expected text goes through TextToRTF, so that its accented letters take the same form as
    // in the file.
    EXPECT_TRUE(rtf.contains(TextToRTF(u"Nagy Béla megállapítja"_s)));
    EXPECT_TRUE(rtf.contains(TextToRTF(u"Nagy Béla (anyja neve: Szabó Éva)"_s)));

    // The Bt's managing-director list copies the chairman list; limited partners are in neither.
    OpenedContract partners(bt({PersonMember(u"Kiss Anna"_s), PersonMember(u"Kő Ede"_s)},
                               {PersonMember(u"Nagy Béla"_s)}));
    TkyFoundingDecisions_Bt btDialog;
    btDialog.SetSzerződésminta(partners.Model());
    btDialog.InitForm();
    EXPECT_EQ(entries(btDialog.ComboBox1), (QStringList{u"Kiss Anna"_s, u"Kő Ede"_s}));
    EXPECT_EQ(entries(btDialog.ComboBox2), entries(btDialog.ComboBox1));
    // Equal texts could still hide different nodes, so the node behind the second entry is
    // compared as well.
    EXPECT_EQ(btDialog.EntryNode(btDialog.ComboBox2, 1), btDialog.EntryNode(btDialog.ComboBox1, 1));
    {
        RecordingSink shotSink(dir.filePath(u"bt.rtf"_s));
        // The script above is still in place, and its action casts to TkyFoundingDecisions_KKT,
        // which would be wrong for the Bt dialog. This one takes over for the block and then hands
        // the run back.
        DialogScript shot({}, true, u"founding-decisions-bt"_s);
        RunContractFoundingDecision(*partners.Model(), FixtureLawyer(), nullptr, &shotSink);
        EXPECT_EQ(shot.shown, 1);
    }

    // The warrant lists the general partners of a Bt.
    TkyFoundingWarrant warrant;
    warrant.SetSzerződésminta(partners.Model());
    warrant.InitForm();
    EXPECT_EQ(entries(warrant.cbxCegjegyzesreJogosult), (QStringList{u"Kiss Anna"_s, u"Kő Ede"_s}));
    RecordingSink warrantSink(dir.filePath(u"meghat.rtf"_s));
    // Without an action the script presses OK on the entry that is selected at the start, hence
    // Kiss Anna in the document.
    DialogScript warrantScript({}, true, u"founding-warrant"_s);
    RunContractFoundingWarrant(*partners.Model(), FixtureLawyer(), nullptr, &warrantSink);
    EXPECT_TRUE(written(warrantSink).contains(TextToRTF(u"képv.: Kiss Anna"_s)));
}

TEST(FoundingDialogs, NoToAQuestionEndsTheCommandWithoutASaveDialog)
{
    struct Case
    {
        const char *name;
        ContractData data;
        QStringList questions; // the first words after "Figyelem!" of each question asked
        bool answerYes;
        bool written;
    };
    // kkt gives both twins a contribution under their common name, so the names still match and
    // only the duplicate is asked about.
    ContractData twins = kkt({PersonMember(u"Kiss Anna"_s), PersonMember(u"Kiss Anna"_s)});
    ContractData deposits = kkt({PersonMember(u"Kiss Anna"_s)});
    // Replaces the contributions, so the one name there belongs to no member.
    deposits.Törzsbetétek = {{u"Senki"_s, u"1"_s}};
    ContractData votes = kkt({PersonMember(u"Kiss Anna"_s)});
    votes.SzavazatMegosztás = u"vagyoni arányban"_s;
    // Combines the three faults. The questions are expected in the order duplicate, contributions,
    // votes.
    ContractData allThree = twins;
    allThree.Törzsbetétek << NameValue{u"Senki"_s, u"1"_s};
    allThree.SzavazatMegosztás = u"vagyoni arányban"_s;
    const QString duplicate = u"A tagok listáján többször szerepel azonos név."_s;
    const QString deposit =
        u"A felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok esetén."_s;
    const QString vote =
        u"A felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok esetén."_s;
    const Case cases[] = {
        {"No to the duplicate names", twins, {duplicate}, false, false},
        {"No to the contributions", deposits, {deposit}, false, false},
        {"No to the votes", votes, {vote}, false, false},
        {"Yes to every question", allThree, {duplicate, deposit, vote}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenedContract contract(c.data);
        ASSERT_TRUE(contract.Opened);
        RecordingMessages messages;
        // Queues one Yes for each of the three questions the last row raises. The other rows queue
        // nothing, and their command has to end as after a No.
        for (int i = 0; i < 3 && c.answerYes; ++i)
            messages.queueAnswer(idYes);
        QTemporaryDir dir;
        RecordingSink sink(dir.filePath(u"jkv.rtf"_s));
        DialogScript script;
        RunContractFoundingDecision(*contract.Model(), FixtureLawyer(), nullptr, &sink);
        QStringList asked;
        for (const RecordingMessages::Box &box : messages.shown) {
            EXPECT_EQ(box.buttons, TMessageButtons::YesNo);
            EXPECT_EQ(box.defaultButton, idNo);
            // Sections count from 0. In "Figyelem!", an empty line and then the question, section
            // 2 is the first line of the question.
            asked << box.text.section(u"\r\n"_s, 2, 2);
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(sink.Asked, c.written ? 1 : 0);
        EXPECT_EQ(sink.Opened.size(), c.written ? 1 : 0);
    }
}

TEST(FoundingDialogs, ACancelledSaveWritesNothing)
{
    OpenedContract contract(kkt({PersonMember(u"Kiss Anna"_s), PersonMember(u"Kiss Anna"_s)}));
    RecordingMessages messages;
    // The two equal names raise a question first. Without this Yes the command would end there and
    // never reach the save dialog.
    messages.queueAnswer(idYes);
    QTemporaryDir dir;
    RecordingSink sink; // the save dialog answers Mégse
    DialogScript script;
    RunContractFoundingDecision(*contract.Model(), FixtureLawyer(), nullptr, &sink);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(sink.Asked, 1);
    EXPECT_TRUE(sink.Opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PropertyUsageDialog, OffersLivePropertiesAndTakesATypedRepresentative)
{
    RequestFixture r(9, true);
    r.AddRepresentative(representative(u"Kiss Anna"_s));
    PersonData gone = representative(u"Törölt Tamás"_s);
    // Marks the person as deleted before the request gets it; the list below must not offer the
    // name.
    gone.Törölve = true;
    r.AddRepresentative(gone);
    // The second argument marks this seat as deleted, so only the one in Pécs is expected in the
    // list.
    r.AddSeat(u"Győr"_s, true);
    r.AddSeat(u"Pécs"_s);
    // Adds a branch by hand, as a live item with an address of its own, so that the property list
    // has a second kind of entry to choose.
    auto *branch = r.NewItem<request::TAlrovat_07>(r.Általános()->Rovat_07);
    RequestFixture::SetDeleted(branch, false);
    RequestFixture::SetAddress(branch->Cím,
                               {{}, u"6720"_s, u"Szeged"_s, {}, u"Kárász"_s, u"utca"_s, u"2."_s});

    TkyPropertyUsage dialog;
    dialog.SetVáltozásbejegyzésiKérelem(r.request.VáltozásbejegyzésiKérelem());
    dialog.InitForm();
    EXPECT_EQ(entries(dialog.ComboBox1), QStringList{u"Kiss Anna"_s});
    EXPECT_EQ(entries(dialog.ComboBox2), (QStringList{u"Székhely: 1011 Pécs Fő utca 1."_s,
                                                      u"Fióktelep: 6720 Szeged Kárász utca 2."_s}));
    // The list can be typed into, and in a change request it starts empty even though it has an
    // entry. OK therefore stays disabled until a name is chosen or typed.
    EXPECT_TRUE(dialog.ComboBox1->isEditable());
    EXPECT_EQ(dialog.ComboBox1->currentText(), QString());
    EXPECT_FALSE(dialog.Button1->isEnabled());
    xml::Node property;
    // Unlike the representative, the property is selected from the start, so its address node can
    // be had at once.
    dialog.GetPropertyNode(property);
    EXPECT_EQ(property.localName(), u"TagoltCím"_s);

    QTemporaryDir dir;
    RecordingSink sink(dir.filePath(u"ingatlan.rtf"_s));
    bool enabledAfterTyping = false;
    DialogScript script(
        [&](QDialog &d) {
            auto &p = static_cast<TkyPropertyUsage &>(d);
            // Index 1 is the branch in Szeged. This choice is why the document must speak of a
            // fióktelep further down.
            p.ComboBox2->setCurrentIndex(1);
            p.ComboBox1->lineEdit()->setFocus();
            // The name is not in the list, so both the enabled OK button and the name in the
            // document can come only from the typed text.
            typeText(p.ComboBox1->lineEdit(), u"Kovács Péter"_s);
            enabledAfterTyping = p.Button1->isEnabled();
        },
        true, u"property-usage"_s);
    RunPropertyUsage(r.request, FixtureLawyer(), nullptr, &sink);
    EXPECT_TRUE(enabledAfterTyping);
    const QString rtf = written(sink);
    EXPECT_TRUE(rtf.contains(TextToRTF(u"képv.: Kovács Péter"_s)));
    EXPECT_TRUE(rtf.contains(TextToRTF(u"szám alatti ingatlant fióktelepként"_s)));

    // Without a seat, site or branch the command tells what is missing and opens nothing.
    RequestFixture bare(9);
    bare.AddRepresentative(representative(u"Kiss Anna"_s));
    RecordingMessages messages;
    // Takes over from the script above, so a dialog that came up here would be counted and not
    // typed into.
    DialogScript never;
    RunPropertyUsage(bare.request, FixtureLawyer(), nullptr, &sink);
    EXPECT_EQ(never.shown, 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(u"Az ingatlanhasználati nyilatkozathoz"_s));
}

// When nothing is left to choose the property-use export goes straight to its save dialog; that
// dialog opens centred on the main window, as those behind a shown choice do, not at the corner
// where the never-shown choice dialog lies.
TEST(PropertyUsageDialog, TheSaveDialogOpensCentredOnTheMainWindow)
{
    RequestFixture registration(9);
    registration.AddRepresentative(representative(u"Kiss Anna"_s));
    registration.AddSeat(u"Győr"_s);
    RequestFixture change(9, true);
    change.AddRepresentative(representative(u"Kiss Anna"_s));
    change.AddSeat(u"Győr"_s);

    QWidget mainWindow;
    // As the program shows it: maximized, the whole screen.
    mainWindow.setGeometry(QApplication::primaryScreen()->availableGeometry());
    mainWindow.show();
    QApplication::processEvents();

    // The requests are held by reference, so both fixtures must outlive the table.
    const struct
    {
        const char *name;
        const request::TRequestDocument &request;
        int choiceDialogs;
    } cases[] = {
        {"registration, nothing to choose", registration.request, 0},
        {"change request, a chosen representative", change.request, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Runs for the change request only. The representative starts out unchosen there, and
        // picking index 0 is what enables OK; the registration goes past the choice.
        DialogScript script([](QDialog &d) {
            auto &p = static_cast<TkyPropertyUsage &>(d);
            p.ComboBox1->setCurrentIndex(0);
            p.ComboBox2->setCurrentIndex(0);
        });
        QRect saveDialog;
        // Where the dialog stood at the last look: it is read once it stayed put over many turns
        // of the event loop (a loaded machine delivers its last resize late).
        QRect seen;
        int steady = 0;
        // The command blocks while its save dialog is open, so the test cannot look at the dialog
        // from outside. The timer fires within the event loop of that dialog and does the work
        // from there.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                // The first look differs from the empty rectangle and so starts the count. Each
                // later move or resize puts it back to 0.
                if (dialog->geometry() != seen) {
                    seen = dialog->geometry();
                    steady = 0;
                    continue;
                }
                // The 25th unchanged look in a row passes. At 10 ms between looks, the dialog has
                // then stood still for roughly 250 ms.
                if (++steady < 25)
                    continue;
                // Stored before the dialog is rejected, as that ends its event loop and lets the
                // command return. Later ticks find no visible save dialog and do nothing.
                saveDialog = seen;
                dialog->reject();
            }
        });
        // Must be running before the command starts, or nothing would ever close the save dialog.
        watch.start();
        // With no sink given the command opens the real save dialog, with the main window behind
        // it.
        RunPropertyUsage(c.request, FixtureLawyer(), &mainWindow, nullptr);
        watch.stop();
        EXPECT_EQ(script.shown, c.choiceDialogs);
        // A default rectangle is not valid, so this fails if no save dialog was ever seen at rest;
        // its centre would mean nothing.
        ASSERT_TRUE(saveDialog.isValid()) << "no save dialog";
        const QPoint offset = saveDialog.center() - mainWindow.geometry().center();
        // The length is the sum of both distances, which leaves room for rounding in the centres:
        // an offset of 1 and -2 gives 3 and passes, 3 and 2 gives 5 and fails.
        EXPECT_LE(offset.manhattanLength(), 4) << saveDialog.x() << "," << saveDialog.y() << " "
                                               << saveDialog.width() << "x" << saveDialog.height();
    }
}

} // namespace export_ui_foundingdialogs_test
} // namespace
