/*
 * Drives the dialog that lists persons with tick boxes and turns the ticked ones into one RTF
 * declaration file. The tests build a request with RequestFixture, hand its DOM to the dialog,
 * fill the list for one kind of declaration and then work the widgets with simulated keys and
 * clicks. RecordingSink takes the place of the save step and RecordingMessages that of the message
 * boxes, so nothing waits for a user. The last test goes through RunPersonCheckList, which shows
 * the dialog modally by itself. Where the request is serialised before and after, the point is
 * that making a declaration leaves it unchanged.
 */
#include "export/ui/kypersonchecklist.h"

#include "export/officerdeclarations.h"
#include "export/rtfutils.h"

#include "framework/codepage.h"

#include "export/exporttesting.h"
#include "export/recordingsink.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace export_ui_kypersonchecklist_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const AddressParts kAddress{{}, u"1011"_s, u"Budapest"_s, {}, u"Fő"_s, u"utca"_s, u"1."_s};

// The executive text decides which lists take the person: "tag" keeps one off the GT23 list under
// form 7, and supervisors are added with an empty text.
PersonData person(const QString &name, const QString &executive = u"ügyvezető"_s)
{
    PersonData p{name, u"Nagy Éva"_s, kAddress};
    p.VezetőTisztségviselő = executive;
    return p;
}

// The user's locale sorts the list; a test pins it.
class PersonCheckList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process, so it is kept here and put back in
        // TearDown; otherwise the Hungarian setting would reach tests that run later.
        FPreviousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    }
    void TearDown() override { QLocale::setDefault(FPreviousLocale); }

    // Keeps the part of each entry before its first semicolon, which is the name, so the expected
    // lists need not spell out the rest of the entry.
    QStringList texts(const TkyPersonCheckList &dialog) const
    {
        QStringList result;
        for (int i = 0; i < dialog.CheckListBox1->count(); ++i)
            result << dialog.CheckListBox1->item(i)->text().section(u';', 0, 0);
        return result;
    }
    // Gives the ticks in row order, so position i here belongs to position i of texts().
    QList<bool> ticks(const TkyPersonCheckList &dialog) const
    {
        QList<bool> result;
        for (int i = 0; i < dialog.CheckListBox1->count(); ++i)
            result << (dialog.CheckListBox1->item(i)->checkState() == Qt::Checked);
        return result;
    }
    // The user ticks or unticks one entry with the space bar.
    void toggle(TkyPersonCheckList &dialog, int row)
    {
        // The space key acts on the current item of the focused list, so focus and current row
        // have to be set before the key is sent.
        dialog.CheckListBox1->setFocus();
        dialog.CheckListBox1->setCurrentRow(row);
        QTest::keyClick(dialog.CheckListBox1, Qt::Key_Space);
    }

private:
    QLocale FPreviousLocale;
};

} // namespace

TEST_F(PersonCheckList, ListsSortedLivePersonsWithTemplatesAndTheOKFollowsTheTicks)
{
    RequestFixture r(7);
    r.AddRepresentative(person(u"Zoltán Zsolt"_s));
    PersonData deleted = person(u"Bálint Béla"_s);
    deleted.Törölve = true;
    r.AddRepresentative(deleted);
    r.AddRepresentative(person(u"Ágota Anna"_s));
    r.AddRepresentative(person(u"Cecil Cili"_s, u"tag"_s)); // no template for a Kft
    // The small first letter is deliberate: by code point "a" (U+0061) comes after "Z" (U+005A),
    // yet this person has to be listed before Zoltán.
    r.AddRepresentative(person(u"antal András"_s));
    r.AddRepresentative(person(u"ANTAL ANDRÁS"_s)); // the same text but for the case
    const QString before = r.Serialised();

    TkyPersonCheckList dialog;
    dialog.SetXML(&r.Dom());
    // The number given to the fixture comes back as the form once the DOM is set, before any list
    // is filled.
    EXPECT_EQ(dialog.Cégforma(), 7);
    EXPECT_EQ(dialog.windowTitle(), u"Személyek kiválasztása"_s);
    EXPECT_EQ(dialog.BitBtn1->toolTip(), u"Az összeset kijelöli"_s);
    EXPECT_EQ(dialog.BitBtn2->toolTip(), u"Összes kijelölés megszüntetése"_s);
    EXPECT_EQ(dialog.Button2->text(), u"Mégse"_s);
    // No list has been filled yet, so nothing is ticked and OK has to be disabled.
    EXPECT_FALSE(dialog.Button1->isEnabled());
    dialog.FillChecklistForGt23();
    showActive(dialog);

    // Case-blind, in the user's language: Á sorts with A, not after Z as by code point.
    EXPECT_EQ(texts(dialog), (QStringList{u"Ágota Anna"_s, u"antal András"_s, u"Zoltán Zsolt"_s}));
    // Filling ticks every entry: the user starts from the full set and takes persons out.
    EXPECT_EQ(ticks(dialog), (QList<bool>{true, true, true}));
    EXPECT_TRUE(dialog.Button1->isEnabled());

    // From here the number of ticks runs 0, 1, 0, 3, and OK is enabled exactly when it is above
    // zero, whether the change comes from a button or from a single entry.
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ticks(dialog), (QList<bool>{false, false, false}));
    EXPECT_FALSE(dialog.Button1->isEnabled());
    toggle(dialog, 1);
    EXPECT_EQ(ticks(dialog), (QList<bool>{false, true, false}));
    EXPECT_TRUE(dialog.Button1->isEnabled());
    toggle(dialog, 1);
    EXPECT_FALSE(dialog.Button1->isEnabled());
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(dialog.Button1->isEnabled());
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(r.Serialised(), before);
}

TEST_F(PersonCheckList, TickedPersonsMakeOneFileInListOrder)
{
    RequestFixture r(7);
    r.AddSeat(u"Győr"_s);
    // The persons are added as Zoltán, Ágota, Kiss, but the rows follow the sorted order: 0 is
    // Ágota, 1 is Kiss Péter, 2 is Zoltán. The nodes are kept to name the expected persons without
    // relying on rows.
    const xml::Node zoltán = r.AddRepresentative(person(u"Zoltán Zsolt"_s))->XMLNode();
    const xml::Node ágota = r.AddRepresentative(person(u"Ágota Anna"_s))->XMLNode();
    const xml::Node first = r.AddRepresentative(person(u"Kiss Péter"_s))->XMLNode();
    r.AddRepresentative(person(u"KISS PÉTER"_s));
    const QString before = r.Serialised();
    QTemporaryDir dir;
    const TLawyer lawyer = FixtureLawyer();

    struct Case
    {
        // Serves as the trace text and as the file name, so the names must differ from each other.
        const char *name;
        // Rows to untick after the list is filled. Unticking moves no row, so {0, 2} leaves just
        // row 1, Kiss Péter.
        QList<int> untick;
        QList<xml::Node> expected;
    };
    const Case cases[] = {
        {"all, alphabetically", {}, {ágota, first, zoltán}},
        {"two", {1}, {ágota, zoltán}},
        {"one", {0, 2}, {first}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so every case starts again with all three entries ticked.
        TkyPersonCheckList dialog;
        RecordingSink sink(dir.filePath(QString::fromUtf8(c.name) + u".rtf"_s));
        dialog.SetSink(&sink);
        dialog.SetXML(&r.Dom());
        dialog.Lawyer = lawyer;
        dialog.FillChecklistForElected();
        showActive(dialog);
        for (int row : c.untick)
            toggle(dialog, row);
        ASSERT_TRUE(dialog.GenerateElected());

        // The expected text comes from the same generator and joining function, so this comparison
        // covers the choice of persons, their order and the writing, not the wording of a
        // declaration.
        QStringList documents;
        for (const xml::Node &item : c.expected)
            documents << GenerateAcceptanceRTF(item, 7, lawyer);
        // Each line of the file ends in CR LF, the last one included, so the joined text is split
        // and put together again with these endings.
        QString expected;
        for (const QString &line : SplitLines(JoinDeclarations(documents)))
            expected += line + u"\r\n"_s;
        ASSERT_EQ(sink.Opened, QStringList{sink.FileName});
        QFile file(sink.FileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file holds bytes in code page 1250 and must be decoded before it is compared with a
        // QString.
        const QString written = FromCP1250(file.readAll());
        EXPECT_EQ(written, expected);
        EXPECT_EQ(written.count(u"\\rtf1"_s), 1);
        EXPECT_EQ(written.count(u"{\\footer"_s), 1);
        // A page break stands between two declarations and not after the last: three persons give
        // 2, one person gives 0.
        EXPECT_EQ(written.count(u"\\page"_s), c.expected.size() - 1);
        // The first of two persons with the same text but for the case stands for both.
        EXPECT_FALSE(written.contains(u"KISS P"_s));
        EXPECT_EQ(r.Serialised(), before);
    }
}

TEST_F(PersonCheckList, SupervisorsCancelAndErrors)
{
    RequestFixture r(7);
    r.AddSupervisor(person(u"Felügyelő Ferenc"_s, {}));
    r.AddRepresentative(person(u"Kiss Péter"_s));
    QTemporaryDir dir;

    TkyPersonCheckList supervisors;
    RecordingSink cancel; // the save dialog is cancelled
    supervisors.SetSink(&cancel);
    supervisors.SetXML(&r.Dom());
    supervisors.FillChecklistForSupervisor();
    EXPECT_EQ(texts(supervisors), QStringList{u"Felügyelő Ferenc"_s});
    EXPECT_FALSE(supervisors.GenerateSupervisor());
    // The sink was asked once and answered with a cancel, so the method returns false and opens
    // nothing.
    EXPECT_EQ(cancel.Asked, 1);
    EXPECT_TRUE(cancel.Opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Nobody qualifies: the list is empty and OK stays disabled.
    RequestFixture empty(9);
    // The same supervisor is listed under form 7 above, so it is the form that rules him out here,
    // not his data.
    empty.AddSupervisor(person(u"Felügyelő Ferenc"_s, {}));
    TkyPersonCheckList none;
    none.SetXML(&empty.Dom());
    none.FillChecklistForSupervisor();
    EXPECT_EQ(none.CheckListBox1->count(), 0);
    EXPECT_FALSE(none.Button1->isEnabled());

    // A generator that fails (no template under the form) is shown, and nothing is written.
    RecordingMessages messages;
    TkyPersonCheckList failing;
    RecordingSink sink(dir.filePath(u"x.rtf"_s));
    failing.SetSink(&sink);
    failing.SetXML(&r.Dom());
    // The order matters: the list is filled under form 7, so Kiss Péter is in it and ticked, and
    // only then does the form change to 9, for which the generator has no template.
    failing.FillChecklistForGt23();
    failing.SetCégforma(9);
    EXPECT_FALSE(failing.GenerateGt23());
    EXPECT_EQ(messages.shown.size(), 1);
    // The text is generated before the sink is asked, so the user is not asked for a file name
    // when there is nothing to save.
    EXPECT_EQ(sink.Asked, 0);
    EXPECT_FALSE(QFile::exists(sink.FileName));
}

TEST_F(PersonCheckList, TheMainWindowCommands)
{
    RequestFixture r(7);
    r.AddRepresentative(person(u"Kiss Péter"_s));
    const QString before = r.Serialised();
    QTemporaryDir dir;
    QWidget mainWindow;
    showActive(mainWindow);

    struct Case
    {
        const char *name;
        TDeclarationKind kind;
        QString message; // the enabling test fails with it
    };
    // The request has one representative and no supervisor, so the first two commands find
    // somebody and the third does not.
    const Case cases[] = {
        {"GT23", TDeclarationKind::Gt23, {}},
        {"acceptance", TDeclarationKind::Elected, {}},
        {"supervisory board, nobody there", TDeclarationKind::Supervisor,
         u"A felügyelőbizottsági tagok között nincs megfelelő\r\nszemély az exportáláshoz!\r\n"
         "Kérjük, ellenőrizze a felügyelőbizottsági tagok adatait!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        RecordingSink sink(dir.filePath(QString::fromUtf8(c.name) + u".rtf"_s));
        bool shown = false;
        // The command blocks in the event loop of the modal dialog, so the click is queued first
        // and runs inside that loop. If no dialog opens, there is no active modal widget and shown
        // stays false.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TkyPersonCheckList *>(QApplication::activeModalWidget());
            shown = dialog != nullptr;
            if (dialog)
                QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        });
        RunPersonCheckList(c.kind, r.Dom(), FixtureLawyer(), &mainWindow, &sink);
        // The lambda refers to locals of this pass, so a timer left pending must fire before they
        // go out of scope.
        QCoreApplication::processEvents(); // the timer of a command that showed no dialog
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown);
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_EQ(sink.Opened, QStringList{sink.FileName});
        } else {
            EXPECT_FALSE(shown);
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_EQ(sink.Asked, 0);
        }
    }
    EXPECT_EQ(r.Serialised(), before);
}

} // namespace export_ui_kypersonchecklist_test
} // namespace
