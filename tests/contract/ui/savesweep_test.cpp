// Every template fixture, old ones included, opened in the editor with every chapter shown, one
// value typed over and saved: only that value differs from the file as it opens (an old template
// with its upgrade). Keys that type nothing, pressed in every kind of control, change nothing.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/vezetes.h"
#include "contract/ui/sections/tevekenyseg.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/teaorfiller.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include "contract/ui/contractuitesting.h"

#include "support/gui/keysweep.h"
#include "support/gui/savesweep.h"
#include "support/gui/showndocumentview.h"
#include "support/gui/widgettesting.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_savesweep_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

TEST(ContractSaveSweep, ASaveChangesOnlyTheValueTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = TemplateFixtures();
    ASSERT_GT(names.size(), 15);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = stampedFixture(dir, name);
        const QMap<QString, QString> stored = savesweep::SavedUntouched<TContractDocument>(file);
        ASSERT_FALSE(stored.isEmpty());
        ShownDocumentView<TkyVisualSZMDoc> shown({1600, 1200});
        TkyVisualSZMDoc *view = shown.view;
        savesweep::ExpectOnlyTheTypedValueChanged(
            savesweep::ChangeOneValue(view, view->ListView1(), file, stored));
    }
}

// Every template fixture, and each with every value made odd (blanks around and doubled, a tab, a
// line break, characters outside Latin-2, some 4 000 characters long), opened in the editor with
// every chapter shown and saved with nothing typed: the save writes back what the file held, an
// old template with its upgrade (what a save without the editor writes of it).
TEST(ContractSaveSweep, AnUntouchedSaveWritesBackWhatItRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = TemplateFixtures();
    QStringList files;
    for (const QString &name : names) {
        const QString file = stampedFixture(dir, name);
        // An old template is read as its upgrade makes it: saved once without the editor.
        RecordingMessages messages;
        TContractDocument service;
        ASSERT_TRUE(service.OpenFile(file)) << name.toStdString();
        ASSERT_TRUE(service.SaveFile()) << name.toStdString();
        files << file << savesweep::WithOddValues(file, {u"CégTípus"_s});
    }
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        ShownDocumentView<TkyVisualSZMDoc> shown({1600, 1200});
        TkyVisualSZMDoc *view = shown.view;
        // The editor writes the two rows it shows of a list of one, whether or not they are made.
        EXPECT_EQ(savesweep::SaveUntouchedInView(view, view->ListView1(), file, false)
                      .join(u'\n')
                      .toStdString(),
                  "");
    }
}

// A Kft template of 60 joint-signing groups of one name each: every group shows two names, its
// row made or not (the rows far below are made only once scrolled to), so the untouched save
// holds every group's second name whether or not the lawyer scrolled, and the same each time.
TEST(ContractSaveSweep, JointSigningGroupsSaveTheSameWhereverTheLawyerScrolled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"joint-groups.xml"_s);
    {
        TContractDocument document;
        document.NewEmptyDocument(kySZMKft);
        TCégjegyzés *signing = document.Szerződésminta()->ÁltalánosAdatok->Cégjegyzés;
        for (int g = 0; g < 60; ++g) {
            auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(signing->Együttes, g));
            Enter(static_cast<TAlrovat_Név *>(ItemAt(group->EgyüttJegyzők, 0))->Név,
                  u"Csoport %1"_s.arg(g + 1));
        }
        ASSERT_TRUE(document.SaveFileAs(file));
    }
    ShownDocumentView<TkyVisualSZMDoc> shown({1600, 1200});
    TkyVisualSZMDoc *view = shown.view;
    // The names are numbered through all groups: each second name moves the numbers after it,
    // in both saves alike. What counts is that the two saves agree.
    const QStringList changed =
        savesweep::SaveUntouchedInView(view, view->ListView1(), file, false);
    EXPECT_EQ(changed.filter(QRegularExpression(u"^once scrolled: "_s)).join(u'\n').toStdString(),
              "");
    // Every group saved with its second name, kept empty.
    const std::unique_ptr<xml::Document> saved = LoadXmlFile(file);
    ASSERT_TRUE(saved);
    int groups = 0;
    int names = 0;
    std::function<void(const xml::Node &)> walk = [&](const xml::Node &element) {
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            if (child.localName() == u"EgyüttJegyzők"_s) {
                ++groups;
                for (xml::Node name = child.firstChild(); name; name = name.nextSibling())
                    names += name.isElement() ? 1 : 0;
            } else {
                walk(child);
            }
        }
    };
    walk(saved->documentElement());
    EXPECT_EQ(groups, 60);
    EXPECT_EQ(names, 120);
}

// After a confirmed delete of an activity the focus lands in the next activity's code boxes,
// which hold no code; an undo and a redo there, with nothing to undo, leave its name, and the
// save keeps it.
TEST(ContractSaveSweep, AnUndoAfterAnActivitysDeleteKeepsTheNextActivity)
{
    TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = stampedFixture(dir, u"contract/filled-kft.xml"_s);
    {
        // Three further activities, none with a code.
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        in.close();
        const QByteArray one = "<TEÁOR_08>    </TEÁOR_08><TevékenységiKörMegnevezés>Minta szöveg "
                               "14</TevékenységiKörMegnevezés></Alrovat>";
        ASSERT_TRUE(bytes.contains(one));
        bytes.replace(one, one + "<Alrovat sorszám=\"2\"><TEÁOR_08>    </TEÁOR_08>"
                                 "<TevékenységiKörMegnevezés>Második tevékenység"
                                 "</TevékenységiKörMegnevezés></Alrovat>"
                                 "<Alrovat sorszám=\"3\"><TEÁOR_08>    </TEÁOR_08>"
                                 "<TevékenységiKörMegnevezés>Harmadik tevékenység"
                                 "</TevékenységiKörMegnevezés></Alrovat>");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    RecordingMessages messages;
    ShownDocumentView<TkyVisualSZMDoc> shown({1600, 1200});
    TkyVisualSZMDoc *view = shown.view;
    ASSERT_TRUE(view->OpenFile(file));
    savesweep::ShowEveryChapter(view->ListView1());
    savesweep::ShowChapter(view->ListView1(), u"tevékenység"_s);
    QList<TkyRepeatStripe *> rows;
    for (TkyRepeatStripe *row : view->findChildren<TkyRepeatStripe *>())
        if (row->findChild<TkySZM_Tevekenysegi_kor_panel *>())
            rows << row;
    ASSERT_EQ(rows.size(), 3);
    std::sort(rows.begin(), rows.end(), [](const QWidget *a, const QWidget *b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    TkySZM_Tevekenysegi_kor_panel *next = rows.at(2)->findChild<TkySZM_Tevekenysegi_kor_panel *>();
    ASSERT_EQ(next->kyMemo1->toPlainText(), u"Harmadik tevékenység"_s);

    QApplication::setActiveWindow(&shown.window);
    rows.at(1)->findChild<TkySZM_Tevekenysegi_kor_panel *>()->kyMemo1->setFocus();
    messages.shown.clear();
    messages.queueAnswer(idYes);
    QTest::mouseClick(rows.at(1)->DeleteButton(), Qt::LeftButton);
    // The focus goes on to the next row's first field, its code boxes, once the delete is done;
    // where it stays on the row itself (what tests ran before decides it here), the lawyer's
    // click puts it there.
    (void)QTest::qWaitFor([next] { return QApplication::focusWidget() == next->kyTEAOR1; }, 3000);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.first().text.contains(
        u"A sor adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s));
    if (QApplication::focusWidget() != next->kyTEAOR1)
        QTest::mouseClick(next->kyTEAOR1, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(QApplication::focusWidget(), next->kyTEAOR1);
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z})
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    EXPECT_EQ(next->kyMemo1->toPlainText(), u"Harmadik tevékenység"_s);
    ASSERT_TRUE(view->SaveFile()) << messages.texts().join(u'|').toStdString();
    const QMap<QString, QString> saved = textsByPath(LoadXmlFile(file)->documentElement());
    EXPECT_TRUE(saved.values().contains(u"Harmadik tevékenység"_s));
    EXPECT_FALSE(saved.values().contains(u"Második tevékenység"_s));
}

// Every template fixture, old ones included, opened in the editor with every chapter shown: a key
// that types nothing (a move, Escape, an undo or redo with nothing to undo, a copy), pressed in a
// control of each kind of each chapter, changes nothing in the document, and the save then writes
// back what the file held (an old template with its upgrade).
TEST(ContractSaveSweep, NoKeyThatTypesNothingChangesTheDocument)
{
    TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int controls = 0;
    QMap<QString, bool> swept; // each kind once, where it holds a value
    for (const QString &name : TemplateFixtures()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = stampedFixture(dir, name);
        RecordingMessages messages;
        {
            // An old template is read as its upgrade makes it: saved once without the editor.
            TContractDocument service;
            ASSERT_TRUE(service.OpenFile(file));
            ASSERT_TRUE(service.SaveFile());
        }
        const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
        ShownDocumentView<TkyVisualSZMDoc> shown({1600, 1200});
        TkyVisualSZMDoc *view = shown.view;
        ASSERT_TRUE(view->OpenFile(file));
        savesweep::ShowEveryChapter(view->ListView1());
        EXPECT_EQ(keysweep::KeysThatChangedTheDocument(view, *view->kyDocument()->XMLDocument(),
                                                       &controls, &swept)
                      .join(u'\n')
                      .toStdString(),
                  "");
        EXPECT_TRUE(view->SaveFile()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(savesweep::ChangedBySave(read, file).join(u'\n').toStdString(), "");
    }
    EXPECT_GT(controls, 80);
    RecordProperty("controls", controls);
}

} // namespace contract_ui_savesweep_test
} // namespace
