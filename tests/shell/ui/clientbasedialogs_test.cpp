#include "shell/ui/clientbasedialogs.h"

#include "../services/storetesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"
#include "support/typing.h"
#include "support/widgettesting.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddress.h"
#include "shell/services/clientbase.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/mainwindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using shell::TkyClientBaseForm;
using shell::TkyClientBaseNTForm;

namespace {

QString textOf(void (*routine)())
{
    RecordingMessages messages;
    routine();
    return messages.last().text;
}

struct Person
{
    QString name, mother, place, foreignPlace;
};

class ClientBaseDialogs : public ::testing::Test
{
protected:
    void SetUp() override { base.Load(); }

    QByteArray FileBytes() const
    {
        QFile file(folders.clientBaseFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void Type(QWidget *edit, const QString &text)
    {
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->clear();
        typeText(edit, text);
    }
    static void FillPerson(TkyClientBaseForm &dialog, const Person &p)
    {
        Type(dialog.EdtNév, p.name);
        Type(dialog.EdtAnyjaNeve, p.mother);
        if (!p.place.isEmpty())
            Type(dialog.HungarianAddress->kyEditWithList2, p.place);
        if (!p.foreignPlace.isEmpty())
            Type(dialog.ForeignAddress->kyEditWithList2, p.foreignPlace);
    }
    // Adds a person through the dialog; returns the messages it showed.
    QStringList AddPerson(const Person &p)
    {
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            FillPerson(dialog, p);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            if (dialog.result() != QDialog::Accepted)
                dialog.reject();
            return dialog.result();
        };
        messages.shown.clear();
        dialog.ShowModal();
        return messages.texts();
    }
    int Count(const QString &kind) const
    {
        int count = 0;
        for (xml::Node e = base.ClientBaseDocumentElement().firstChild(); e; e = e.nextSibling())
            if (e.isElement() && e.localName() == kind)
                ++count;
        return count;
    }

    StoreFolders folders;
    RecordingMessages messages;
    shell::ClientBase base;
};

} // namespace

TEST_F(ClientBaseDialogs, AddingAPersonNeedsNameMotherAndAPlace)
{
    struct Case
    {
        const char *name;
        Person person;
        QStringList texts;
        int persons;
    };
    const Case cases[] = {
        {"only the name", {u"Kiss Anna"_s, {}, {}, {}}, {textOf(ShowPersonDataRequired)}, 0},
        {"mother and a foreign place", {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s}, {}, 1},
        {"the same again",
         {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s},
         {textOf(ShowPersonAlreadyInClientBase)},
         1},
        {"another with a domestic place",
         {u"Kovács Péter"_s, u"Tóth Ilona"_s, u"Szeged"_s, {}},
         {},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPerson(c.person), c.texts);
        EXPECT_EQ(Count(u"Személymutató"_s), c.persons);
        // What the file holds is what the memory holds: a refused entry is gone from both.
        shell::ClientBase reread;
        reread.Load();
        int persons = 0;
        for (xml::Node e = reread.ClientBaseDocumentElement().firstChild(); e; e = e.nextSibling())
            persons += e.isElement() && e.localName() == u"Személymutató"_s;
        EXPECT_EQ(persons, c.persons);
        base.Reload();
    }
}

namespace {

// An address block shows whole in its dialog: as tall as its rows, inside the dialog and clear
// of the other fields, and a click into its settlement types there.
void expectShownWhole(QDialog &dialog, request::TkyAddress *block)
{
    SCOPED_TRACE(block->Caption().toStdString());
    ASSERT_TRUE(block->isVisible());
    for (QWidget *child : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) {
            EXPECT_TRUE(block->rect().contains(child->geometry()))
                << child->objectName().toStdString() << " cut: block " << block->height()
                << " high, child bottom " << child->geometry().bottom();
        }
    const QRect place(block->mapTo(&dialog, QPoint()), block->size());
    EXPECT_TRUE(dialog.rect().contains(place));
    QList<QWidget *> fields;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        fields.append(edit);
    for (QCheckBox *check : dialog.findChildren<QCheckBox *>())
        fields.append(check);
    for (QWidget *field : std::as_const(fields)) {
        if (!field->isVisible() || block->isAncestorOf(field))
            continue;
        const QRect other(field->mapTo(&dialog, QPoint()), field->size());
        EXPECT_FALSE(place.intersects(other)) << field->objectName().toStdString();
    }
    QWidget *settlement = block->kyEditWithList2;
    QTest::mouseClick(settlement, Qt::LeftButton);
    EXPECT_TRUE(settlement->hasFocus());
}

} // namespace

TEST_F(ClientBaseDialogs, TheAddressBlocksShowWholeInEveryMode)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    {
        SCOPED_TRACE("a new person");
        TkyClientBaseForm dialog(base);
        dialog.SetAddMode();
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        expectShownWhole(dialog, dialog.HungarianAddress);
        expectShownWhole(dialog, dialog.ForeignAddress);
        dialog.reject();
    }
    {
        SCOPED_TRACE("a new firm");
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        expectShownWhole(dialog, dialog.Address);
        dialog.reject();
    }
    {
        SCOPED_TRACE("a stored person edited");
        TkyClientBaseForm dialog(base);
        dialog.SetEditModeChoice();
        dialog.FillEditList();
        ASSERT_EQ(dialog.kyEditWithList1->count(), 1);
        dialog.ChooseLine(0);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        ASSERT_NO_FATAL_FAILURE(showActive(dialog));
        EXPECT_EQ(dialog.HungarianAddress->kyEditWithList2->text(), u"Pécs"_s);
        expectShownWhole(dialog, dialog.HungarianAddress);
        dialog.reject();
    }
}

TEST_F(ClientBaseDialogs, EditUnlocksThenRefusesADuplicateAndCancelLeavesTheFile)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    ASSERT_TRUE(AddPerson({u"Kovács Péter"_s, u"Tóth Ilona"_s, u"Szeged"_s, {}}).isEmpty());
    const QByteArray before = FileBytes();

    TkyClientBaseForm dialog(base);
    dialog.SetEditModeChoice();
    dialog.ExecModal = [&](QDialog *) {
        EXPECT_EQ(dialog.kyEditWithList1->count(), 2);
        EXPECT_FALSE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Button1->text(), u"Szerkesztés"_s);
        const int kovács = dialog.kyEditWithList1->findText(u"Kovács Péter"_s, Qt::MatchStartsWith);
        dialog.ChooseLine(kovács);
        EXPECT_EQ(dialog.EdtNév->text(), u"Kovács Péter"_s);
        EXPECT_FALSE(dialog.Block->isEnabled());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton); // unlocks
        EXPECT_EQ(dialog.Mode(), shell::bfmEditEdit);
        EXPECT_EQ(dialog.Button1->text(), u"OK"_s);
        EXPECT_TRUE(dialog.Block->isEnabled());
        EXPECT_FALSE(dialog.kyEditWithList1->isEnabled());
        FillPerson(dialog, {u"Kiss Anna"_s, u"Nagy Éva"_s, {}, {}});
        dialog.HungarianAddress->kyEditWithList2->clear();
        typeText(dialog.HungarianAddress->kyEditWithList2, u"Pécs"_s);
        messages.shown.clear();
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{textOf(ShowPersonAlreadyInClientBase)});
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        return dialog.result();
    };
    EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(FileBytes(), before);
    shell::ClientBase reread;
    reread.Load();
    EXPECT_EQ(base.ClientBaseDocumentElement().xml(), reread.ClientBaseDocumentElement().xml());
}

TEST_F(ClientBaseDialogs, AFirmNeedsATaxNumberOrAForeignOneWithItsCountry)
{
    struct Case
    {
        const char *name;
        QString country;
        QString foreignTax;
        QStringList texts;
    };
    const Case cases[] = {
        {"country missing", {}, u"ATU123"_s, {textOf(ShowFirmDataRequired)}},
        {"country and foreign tax number", u"AT"_s, u"ATU123"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyClientBaseNTForm dialog(base);
        dialog.SetAddMode();
        dialog.ExecModal = [&](QDialog *) {
            typeText(dialog.EdtNév, u"Alpha GmbH"_s);
            typeText(dialog.Address->kyEditWithList2, u"Győr"_s);
            typeText(dialog.EdtOrszág, c.country);
            typeText(dialog.EdtKülföldiAdószám, c.foreignTax);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            if (dialog.result() != QDialog::Accepted)
                dialog.reject();
            return dialog.result();
        };
        messages.shown.clear();
        dialog.ShowModal();
        EXPECT_EQ(messages.texts(), c.texts);
    }
    EXPECT_EQ(Count(u"Cégmutató"_s), 1);
}

TEST_F(ClientBaseDialogs, DeleteAsksAndOnlyYesRemovesTheEntryFromTheFile)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    for (int answer : {idNo, idYes}) {
        SCOPED_TRACE(answer);
        TkyClientBaseForm dialog(base);
        dialog.SetDeleteMode();
        dialog.ExecModal = [&](QDialog *) {
            dialog.ChooseLine(0);
            messages.shown.clear();
            messages.queueAnswer(answer);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            EXPECT_EQ(messages.texts(), QStringList{textOf([] { ConfirmDeleteClient(); })});
            if (dialog.result() != QDialog::Accepted)
                dialog.reject();
            return dialog.result();
        };
        EXPECT_EQ(dialog.ShowModal() == QDialog::Accepted, answer == idYes);
    }
    shell::ClientBase reread;
    reread.Load();
    EXPECT_FALSE(reread.ClientBaseDocumentElement().firstChild().isElement());
}

TEST_F(ClientBaseDialogs, ACancelledAddThroughTheMenuLeavesTheFileByteIdentical)
{
    ASSERT_TRUE(AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, u"Pécs"_s, {}}).isEmpty());
    const QByteArray before = FileBytes();
    shell::ResetGlobalSettings();
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    int shown = 0;
    services.ExecModal = [&shown](QDialog *dialog) {
        ++shown;
        auto *form = qobject_cast<TkyClientBaseForm *>(dialog);
        EXPECT_TRUE(form);
        if (form) {
            typeText(form->EdtNév, u"Új Ügyfél"_s);
            QTest::mouseClick(form->Button1, Qt::LeftButton); // refused: data missing
            QTest::mouseClick(form->Button2, Qt::LeftButton);
        }
        return dialog->result();
    };
    {
        shell::TForm1 form(services);
        form.Action(u"ActClientsNewTSz"_s)->trigger();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(FileBytes(), before);
        int persons = 0;
        for (xml::Node e = form.Clients().ClientBaseDocumentElement().firstChild(); e;
             e = e.nextSibling())
            persons += e.isElement();
        EXPECT_EQ(persons, 1);
    }
    shell::ResetGlobalSettings();
}

// A control character pasted into a field is dropped at once, as the bound controls drop it:
// the entry is saved without it and the dialog goes on.
TEST_F(ClientBaseDialogs, APastedControlCharacterIsDroppedFromTheField)
{
    TkyClientBaseForm dialog(base);
    dialog.SetAddMode();
    dialog.ExecModal = [&](QDialog *) {
        FillPerson(dialog, {u"x"_s, u"Nagy Éva"_s, {}, u"Wien"_s});
        QGuiApplication::clipboard()->setText(u"Kiss\vAnna\u001F"_s);
        dialog.EdtNév->selectAll();
        dialog.EdtNév->setFocus();
        QTest::keyClick(dialog.EdtNév, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.EdtNév->text(), u"KissAnna"_s);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        if (dialog.result() != QDialog::Accepted)
            dialog.reject();
        return dialog.result();
    };
    dialog.ShowModal();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    shell::ClientBase reread;
    reread.Load();
    EXPECT_TRUE(reread.ClientBaseDocumentElement().xml().contains(u">KissAnna<"_s))
        << reread.ClientBaseDocumentElement().xml().toStdString();
}

// With the configuration folder read-only an add says why it cannot be saved, and memory stays
// equal to the file.
TEST_F(ClientBaseDialogs, AReadOnlyConfigurationFolderShowsTheStoresMessage)
{
    const QByteArray before = FileBytes();
    ReadOnlyFolder readOnly(folders.config());
    if (!readOnly.Active())
        GTEST_SKIP() << "the folder cannot be made read-only: " << readOnly.Error().toStdString();
    const QStringList texts = AddPerson({u"Kiss Anna"_s, u"Nagy Éva"_s, {}, u"Wien"_s});
    EXPECT_EQ(texts,
              QStringList{u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni (csak "
                          u"olvasható, betelt vagy elérhetetlen)."_s.arg(
                              QDir::toNativeSeparators(folders.clientBaseFile()))});
    EXPECT_EQ(Count(u"Személymutató"_s), 0);
    EXPECT_EQ(FileBytes(), before);
}
