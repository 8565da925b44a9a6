// Every founding fixture and a filled document of each type, opened in the editor with every
// chapter shown, one value typed over and saved: only that value differs from the file.
#include "founding/model/foundingdocument.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/verstring.h"

#include "support/gui/savesweep.h"
#include "support/gui/showndocumentview.h"
#include "support/gui/widgettesting.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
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

} // namespace founding_ui_savesweep_test
} // namespace
