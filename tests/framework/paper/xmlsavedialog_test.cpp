/*
 * Tests the XML save dialog without a user: a modal run installed for the test receives the
 * dialog, checks or fills it in, and its result decides what AskXMLSaveFileName answers. The cases
 * go from the dialog's settings and the chosen path to the folder it opens in, which depends on
 * the document kind or on the file already opened. Tests about remembered folders also install an
 * in-memory folder store, and both scopes have to be in place before the dialog is asked for.
 */
#include "framework/paper/xmlsavedialog.h"

#include "framework/controls/modalrun.h"
#include "framework/filedialogfolders.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_xmlsavedialog_test {

using namespace Qt::StringLiterals;

namespace {

// Puts the program's modal run back however the test ends.
struct ModalRunScope
{
    // SetModalRun answers the run it replaces, so scopes put inside one another unwind in reverse
    // order.
    explicit ModalRunScope(TModalRun run)
        : Previous(SetModalRun(std::move(run)))
    {}
    ~ModalRunScope() { SetModalRun(Previous); }
    TModalRun Previous;
};

} // namespace

TEST(AskXMLSaveFileName, TheDialogSavesOneXMLFileAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget owner;
    int runs = 0;
    // The lambda holds owner and runs by reference, so the scope is declared after them and is
    // gone before they are.
    ModalRunScope scope([&](QDialog &shown) {
        ++runs;
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        EXPECT_TRUE(dialog);
        // EXPECT_TRUE does not stop the lambda, and an ASSERT cannot be used in one that returns a
        // value, so this return keeps the null pointer from being used below.
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), u"xml"_s);
        EXPECT_EQ(dialog->nameFilters(), QStringList{u"XML file-ok (*.xml)"_s});
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(AskXMLSaveFileName(&owner, dkKérelem).isEmpty());
    // A dialog that never ran would also answer an empty name and skip all the checks in the
    // lambda, so the run itself is counted.
    EXPECT_EQ(runs, 1);
}

TEST(AskXMLSaveFileName, AnswersTheChosenFileAndNothingWhenCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char *name;
        QString typed;    // what the user types into the name box
        int answer;       // the button pressed
        QString expected; // the answer of the dialog
    };
    const Case cases[] = {
        {"a name with its extension", u"kerelem.xml"_s, QDialog::Accepted,
         dir.filePath(u"kerelem.xml"_s)},
        {"the extension is added", u"okirat"_s, QDialog::Accepted, dir.filePath(u"okirat.xml"_s)},
        {"cancelled", u"kerelem.xml"_s, QDialog::Rejected, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModalRunScope scope([&](QDialog &shown) {
            auto *dialog = qobject_cast<QFileDialog *>(&shown);
            if (!dialog)
                return int(QDialog::Rejected);
            // The folder is set before the name, which is relative: "okirat" becomes okirat.xml in
            // the temporary folder.
            dialog->setDirectory(dir.path());
            dialog->selectFile(c.typed);
            // QFileDialog's own accept and reject, through QDialog's public ones.
            if (c.answer == QDialog::Accepted)
                shown.accept();
            else
                shown.reject();
            // Read back rather than assumed, because QFileDialog's accept can decline and leave
            // the dialog open.
            return shown.result();
        });
        // cleanPath keeps an empty string empty, so the cancelled case goes through the same
        // comparison.
        EXPECT_EQ(QDir::cleanPath(AskXMLSaveFileName(nullptr, dkKérelem)),
                  QDir::cleanPath(c.expected));
    }
}

// Each editor's save dialog opens where a document of its kind was last saved under a new name.
TEST(AskXMLSaveFileName, OpensWhereADocumentOfItsKindWasLastSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TMemoryFileDialogFolders folders;
    TFileDialogFoldersScope scope(&folders);
    const struct
    {
        TDocumentKind kind;
        QString folder;
    } cases[] = {
        {dkKérelem, u"kérelmek"_s},
        {dkSzerződésminta, u"szerződésminták"_s},
        {dkLétesítőOkirat, u"létesítő okiratok"_s},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(QDir(dir.path()).mkpath(c.folder));
    const QString working = QDir::cleanPath(QDir::currentPath());
    QString started;
    // Steers the lambda from outside: a path is selected and accepted, an empty string cancels the
    // dialog.
    QString choose;
    ModalRunScope run([&](QDialog &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        if (!dialog)
            return int(QDialog::Rejected);
        started = QDir::cleanPath(dialog->directory().absolutePath());
        if (choose.isEmpty()) {
            shown.reject();
        } else {
            dialog->selectFile(choose);
            shown.accept();
        }
        return shown.result();
    });
    // All three kinds are saved before any is asked for again. Each one still starts in the
    // working folder, so the folder remembered for one kind does not carry over to the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        choose = dir.filePath(c.folder) + u"/dokumentum.xml"_s;
        EXPECT_EQ(QDir::cleanPath(AskXMLSaveFileName(nullptr, c.kind)), choose);
        EXPECT_EQ(started, working); // none of the kind saved yet
    }
    // The second round cancels, leaving only the starting folder to look at: each kind has to come
    // back to its own.
    choose.clear();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        AskXMLSaveFileName(nullptr, c.kind);
        EXPECT_EQ(started, dir.filePath(c.folder));
    }
}

// Save As of an opened file proposes a copy beside it, under its own name, whatever folder a
// document of its kind was last saved in; Enter writes the copy there.
TEST(AskXMLSaveFileName, AnOpenedFileIsProposedInItsOwnFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &name : {u"mentések"_s, u"ügyfél"_s})
        ASSERT_TRUE(QDir(dir.path()).mkpath(name));
    TMemoryFileDialogFolders folders;
    TFileDialogFoldersScope scope(&folders);
    // Gives the kind a different remembered folder, so the test passes only if the opened file's
    // own folder wins over it.
    folders.SetFolder(FileDialogFolderKey(fdkKérelem), dir.filePath(u"mentések"_s));
    // Only the folder exists, not the file, so accepting the name raises no question about
    // overwriting.
    const QString opened = dir.filePath(u"ügyfél/kerelem.xml"_s);
    QString started;
    ModalRunScope run([&](QDialog &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        if (!dialog)
            return int(QDialog::Rejected);
        started = QDir::cleanPath(dialog->directory().absolutePath());
        shown.accept(); // Enter on the offered name
        return shown.result();
    });
    // The lambda types no name, so the answer can equal opened only if the dialog itself offered
    // that file.
    EXPECT_EQ(QDir::cleanPath(AskXMLSaveFileName(nullptr, dkKérelem, opened)), opened);
    EXPECT_EQ(started, dir.filePath(u"ügyfél"_s));
}

} // namespace framework_paper_xmlsavedialog_test
} // namespace
