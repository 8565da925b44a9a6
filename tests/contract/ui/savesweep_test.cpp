// Every template fixture, old ones included, opened in the editor with every chapter shown, one
// value typed over and saved: only that value differs from the file as it opens (an old template
// with its upgrade).
#include "contract/model/contractdocument.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/verstring.h"

#include "support/gui/savesweep.h"
#include "support/gui/showndocumentview.h"
#include "support/gui/widgettesting.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_savesweep_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Every template fixture, old ones included, by its name under the fixtures.
QStringList templateFixtures()
{
    QStringList names{u"smoke/bt-template.xml"_s};
    const QDir fixtures(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/contract"_s);
    for (const QString &name : fixtures.entryList({u"*.xml"_s}, QDir::Files))
        names << u"contract/"_s + name;
    for (const QString &name :
         QDir(fixtures.filePath(u"old"_s)).entryList({u"*.xml"_s}, QDir::Files))
        names << u"contract/old/"_s + name;
    return names;
}

} // namespace

TEST(ContractSaveSweep, ASaveChangesOnlyTheValueTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = templateFixtures();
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
    const QStringList names = templateFixtures();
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
        EXPECT_EQ(
            savesweep::SaveUntouchedInView(view, view->ListView1(), file).join(u'\n').toStdString(),
            "");
    }
}

} // namespace contract_ui_savesweep_test
} // namespace
