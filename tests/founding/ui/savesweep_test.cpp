// Every founding fixture and a filled document of each type, opened in the editor with every
// chapter shown, one value typed over and saved: only that value differs from the file. Keys that
// type nothing, pressed in every kind of control, change nothing.
#include "founding/model/foundingdocument.h"
#include "founding/ui/stripes/tevekenyseg.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/teaorfiller.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include "support/gui/keysweep.h"
#include "support/gui/savesweep.h"
#include "support/gui/showndocumentview.h"
#include "support/gui/widgettesting.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_savesweep_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The editor in a shown window.
struct Editor : ShownDocumentView<TkyVisualLODoc>
{
    Editor()
        : ShownDocumentView({1100, 800})
    {}
};

// A new document of the type with a value in every text box and memo the editor shows, saved
// as path.
void writeFilled(TLOType type, const QString &path)
{
    RecordingMessages messages;
    Editor editor;
    ASSERT_TRUE(editor.view->NewEmptyDocument(type));
    savesweep::ShowEveryChapter(editor.view->ListViewLO());
    int n = 0;
    for (QWidget *control : editor.view->findChildren<QWidget *>()) {
        if (auto *memo = qobject_cast<TkyMemo *>(control);
            memo && !memo->isReadOnly() && memo->toPlainText().isEmpty()) {
            memo->setPlainText(u"Első sor %1\nmásodik sor"_s.arg(++n));
        } else if (auto *edit = qobject_cast<TkyEdit *>(control);
                   edit && typeid(*edit) == typeid(TkyEdit) && !edit->isReadOnly() &&
                   edit->isEnabled() && edit->text().isEmpty()) {
            edit->setText(u"Érték %1"_s.arg(++n));
        }
    }
    EXPECT_GT(n, 5);
    editor.view->AskFileName = [&path](QWidget *) { return path; };
    ASSERT_TRUE(editor.view->SaveFileAs());
}

// Every founding fixture stamped with this build's version and a filled document of each type,
// written in dir: their files.
void writeFixturesAndFilled(const QTemporaryDir &dir, QStringList &files)
{
    for (const QString &name :
         {u"founding/kft-filled.xml"_s, u"founding/eszkft-company.xml"_s,
          u"founding/eszkft-nameless.xml"_s, u"founding/newkft.xml"_s, u"smoke/kft-founding.xml"_s})
        files << stampedFixture(
            dir, name,
            {{u"VERSION"_s, GetProgramVersion()}, {u"TIME"_s, u"2025-03-05T10:00:00Z"_s}});
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        const QString path = dir.filePath(u"filled-%1.xml"_s.arg(type));
        writeFilled(TLOType(type), path);
        files << path;
    }
}

} // namespace

TEST(FoundingSaveSweep, ASaveChangesOnlyTheValueTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    writeFixturesAndFilled(dir, files);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QMap<QString, QString> stored = savesweep::SavedUntouched<TFoundingDocument>(file);
        ASSERT_FALSE(stored.isEmpty());
        Editor editor;
        savesweep::ExpectOnlyTheTypedValueChanged(
            savesweep::ChangeOneValue(editor.view, editor.view->ListViewLO(), file, stored));
    }
}

// Every founding fixture, a filled document of each type, and each with every value made odd
// (blanks around and doubled, a tab, a line break, characters outside Latin-2, some 4 000
// characters long), opened in the editor with every chapter shown and saved with nothing typed:
// the save writes back what the file held.
TEST(FoundingSaveSweep, AnUntouchedSaveWritesBackWhatItRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    writeFixturesAndFilled(dir, files);
    for (const QString &file : QStringList(files))
        files << savesweep::WithOddValues(
            file, {u"Típus"_s, u"DokumentumTípus"_s, u"AlkalmazásNeve"_s, u"CégMegnevezése"_s});
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        Editor editor;
        EXPECT_EQ(savesweep::SaveUntouchedInView(editor.view, editor.view->ListViewLO(), file)
                      .join(u'\n')
                      .toStdString(),
                  "");
    }
}

// The founding document keeps "code name" as one text, so the code boxes of its activities stand
// empty at the open. Moving through them (Shift+Tab from the second further activity's text back
// over every activity, then Tab and the arrows in the boxes) keeps every activity's text, and the
// save writes back what the file held.
TEST(FoundingSaveSweep, MovingThroughTheActivitiesCodeBoxesKeepsTheirTexts)
{
    TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = stampedFixture(
        dir, u"founding/kft-filled.xml"_s,
        {{u"VERSION"_s, GetProgramVersion()}, {u"TIME"_s, u"2025-03-05T10:00:00Z"_s}});
    const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
    RecordingMessages messages;
    Editor editor;
    ASSERT_TRUE(editor.view->OpenFile(file));
    savesweep::ShowEveryChapter(editor.view->ListViewLO());
    savesweep::ShowChapter(editor.view->ListViewLO(), u"Tevékenységi körök"_s);
    const xml::Document &document = *editor.view->kyDocument()->XMLDocument();
    const QByteArray opened = document.toBytes();
    QList<TkyLOTEAORTevekenysegiKor *> lines =
        editor.view->findChildren<TkyLOTEAORTevekenysegiKor *>();
    ASSERT_EQ(lines.size(), 3); // the main activity and two further ones
    std::sort(lines.begin(), lines.end(), [](const QWidget *a, const QWidget *b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    TkyMemo *last = lines.last()->kymemTevekenysegiKorMegnevezes;
    ASSERT_EQ(last->toPlainText(), u"7022 Üzletviteli tanácsadás"_s);
    for (const TkyLOTEAORTevekenysegiKor *line : std::as_const(lines))
        EXPECT_EQ(line->kyTEAOR->BoxesValue().trimmed(), u""_s); // no code at the open

    QApplication::setActiveWindow(&editor.window);
    QTest::mouseClick(last->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    ASSERT_TRUE(last->hasFocus());
    // Back over every activity's boxes and text, and forth again.
    int inBoxes = 0;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        inBoxes += qobject_cast<TkyTEAOR *>(QApplication::focusWidget()) != nullptr;
    }
    EXPECT_GE(inBoxes, 3) << "the focus went through the code boxes";
    for (const TkyLOTEAORTevekenysegiKor *line : std::as_const(lines)) {
        line->kyTEAOR->setFocus();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(line->kyTEAOR, key);
        QTest::keyClick(line->kyTEAOR, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(line->kyTEAOR, Qt::Key_Tab);
    }
    EXPECT_EQ(last->toPlainText(), u"7022 Üzletviteli tanácsadás"_s);
    EXPECT_EQ(document.toBytes(), opened);
    EXPECT_TRUE(editor.view->SaveFile()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(savesweep::ChangedBySave(read, file).join(u'\n').toStdString(), "");

    // Typing a code still names the activity.
    lines.first()->kyTEAOR->setFocus();
    QTest::keyClicks(lines.first()->kyTEAOR, u"6201"_s);
    EXPECT_EQ(lines.first()->kymemTevekenysegiKorMegnevezes->toPlainText(),
              TTEAORFiller::TextFromTEAOR(u"6201"_s));
}

// Every founding fixture and a filled document of each type, opened in the editor with every
// chapter shown: a key that types nothing (a move, Escape, an undo or redo with nothing to undo,
// a copy), pressed in a control of each kind of each chapter, changes nothing in the document,
// and the save then writes back what the file held.
TEST(FoundingSaveSweep, NoKeyThatTypesNothingChangesTheDocument)
{
    TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    writeFixturesAndFilled(dir, files);
    int controls = 0;
    QMap<QString, bool> swept; // each kind once, where it holds a value
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
        RecordingMessages messages;
        Editor editor;
        ASSERT_TRUE(editor.view->OpenFile(file));
        savesweep::ShowEveryChapter(editor.view->ListViewLO());
        EXPECT_EQ(keysweep::KeysThatChangedTheDocument(
                      editor.view, *editor.view->kyDocument()->XMLDocument(), &controls, &swept)
                      .join(u'\n')
                      .toStdString(),
                  "");
        EXPECT_TRUE(editor.view->SaveFile()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(savesweep::ChangedBySave(read, file).join(u'\n').toStdString(), "");
    }
    EXPECT_GT(controls, 100);
    RecordProperty("controls", controls);
}

} // namespace founding_ui_savesweep_test
} // namespace
