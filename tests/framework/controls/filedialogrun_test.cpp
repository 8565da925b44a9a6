#include "framework/controls/filedialogrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_filedialogrun_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A file dialog run in place of the user: it notes where the dialog opened and what it offered,
// then chooses a file (or cancels, for an empty one).
class FileDialogRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const QString &name : {u"munka"_s, u"kérelmek"_s, u"exportok"_s})
            ASSERT_TRUE(QDir(root.path()).mkpath(name));
        QDir::setCurrent(folder(u"munka"_s));
    }
    void TearDown() override { QDir::setCurrent(working); }
    QString folder(const QString &name) const { return root.filePath(name); }

    struct Shown
    {
        QString start;   // the folder the dialog opened in
        QString offered; // the file selected as it opened
        QString answer;  // what RunFileDialog answered
    };
    // The working folder is "munka". The dialog starts elsewhere, where the last file dialog of
    // the process was, unless told otherwise.
    Shown run(TFileDialogKind kind, const QString &choose, const QString &proposed = {})
    {
        QFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setDirectory(root.path());
        Shown shown;
        shown.answer = RunFileDialog(dialog, kind, proposed, [&](QDialog &d) {
            shown.start = QDir::cleanPath(dialog.directory().absolutePath());
            shown.offered = dialog.selectedFiles().value(0);
            if (choose.isEmpty()) {
                d.reject();
            } else {
                if (choose != u"*"_s) // "*": the offered file as it stands
                    dialog.selectFile(choose);
                d.accept();
            }
            return d.result();
        });
        return shown;
    }

    QTemporaryDir root;
    const QString working = QDir::currentPath();
    TMemoryFileDialogFolders folders;
    TFileDialogFoldersScope scope{&folders};
};

} // namespace

// A choice in a dialog of one kind makes its folder the start of that kind's next dialog and of
// no other kind's; a cancelled dialog changes nothing.
TEST_F(FileDialogRun, OpensWhereItsKindWasLastUsed)
{
    const QString munka = folder(u"munka"_s);
    const QString kérelmek = folder(u"kérelmek"_s);
    const QString exportok = folder(u"exportok"_s);
    const struct
    {
        const char *name;
        TFileDialogKind kind;
        QString choose; // empty: cancelled
        QString start;
        QString answer;
    } steps[] = {
        {"a request saved, none remembered yet", fdkKérelem, kérelmek + u"/kft.xml"_s, munka,
         kérelmek + u"/kft.xml"_s},
        {"an export: another kind's choice does not count", fdkExport,
         exportok + u"/tagjegyzek.rtf"_s, munka, exportok + u"/tagjegyzek.rtf"_s},
        {"the next request, cancelled", fdkKérelem, {}, kérelmek, {}},
        {"the next export", fdkExport, {}, exportok, {}},
        {"a cancel keeps the folder", fdkKérelem, {}, kérelmek, {}},
        {"an open dialog has its own", fdkMegnyitás, {}, munka, {}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        const Shown shown = run(s.kind, s.choose);
        EXPECT_EQ(shown.start, s.start);
        EXPECT_EQ(QDir::cleanPath(shown.answer), QDir::cleanPath(s.answer));
    }
    EXPECT_EQ(folders.Folder(FileDialogFolderKey(fdkKérelem)), kérelmek);
    EXPECT_EQ(folders.Folder(FileDialogFolderKey(fdkExport)), exportok);
    EXPECT_EQ(folders.Folder(FileDialogFolderKey(fdkMegnyitás)), QString());
}

// A remembered folder that was deleted since: the dialog opens in the working folder, and the next
// choice is remembered again.
TEST_F(FileDialogRun, ADeletedFolderFallsBackToTheWorkingFolder)
{
    const QString gone = folder(u"kérelmek"_s);
    ASSERT_FALSE(run(fdkKérelem, gone + u"/kft.xml"_s).answer.isEmpty());
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(run(fdkKérelem, folder(u"exportok"_s) + u"/bt.xml"_s).start, folder(u"munka"_s));
    EXPECT_EQ(run(fdkKérelem, {}).start, folder(u"exportok"_s));
}

// A name proposed with its folder (a copy beside the opened file, a PDF beside its source) is
// offered in that folder, whatever folder the kind last used; a bare name, or one whose folder is
// gone, in the remembered folder by its file name alone.
TEST_F(FileDialogRun, AProposedPathIsOfferedBesideItsFileABareNameInTheRememberedFolder)
{
    const QString kérelmek = folder(u"kérelmek"_s);
    const QString exportok = folder(u"exportok"_s);
    const struct
    {
        const char *name;
        bool remembered; // a choice in "exportok" came first
        QString proposed;
        QString start;
        QString offered;
    } cases[] = {
        {"a path, no folder remembered", false, kérelmek + u"/alapito.pdf"_s, kérelmek,
         kérelmek + u"/alapito.pdf"_s},
        {"a path, another folder remembered", true, kérelmek + u"/alapito.pdf"_s, kérelmek,
         kérelmek + u"/alapito.pdf"_s},
        {"a bare name", true, u"alapito.pdf"_s, exportok, exportok + u"/alapito.pdf"_s},
        {"a path whose folder is gone", true, root.filePath(u"nincs/alapito.pdf"_s), exportok,
         exportok + u"/alapito.pdf"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folders.SetFolder(FileDialogFolderKey(fdkExport), QString());
        if (c.remembered) {
            ASSERT_FALSE(run(fdkExport, exportok + u"/elso.pdf"_s).answer.isEmpty());
        }
        const Shown shown = run(fdkExport, u"*"_s, c.proposed);
        EXPECT_EQ(shown.start, c.start);
        EXPECT_EQ(QDir::cleanPath(shown.offered), c.offered);
        EXPECT_EQ(QDir::cleanPath(shown.answer), c.offered);
    }
}

// The dialog's detail view writes a file's date as the program writes dates, not in the system's
// English ("15 Dec 2026").
TEST_F(FileDialogRun, TheDetailViewShowsHungarianDates)
{
    const QString file = folder(u"kérelmek"_s) + u"/kft.xml"_s;
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<x/>");
    }
    {
        QFile dated(file);
        ASSERT_TRUE(dated.open(QIODevice::ReadOnly));
        ASSERT_TRUE(dated.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(9, 30)),
                                      QFileDevice::FileModificationTime));
    }
    QString shown;
    QFileDialog dialog;
    RunFileDialog(dialog, fdkKérelem, file, [&](QDialog &d) {
        dialog.setViewMode(QFileDialog::Detail);
        d.show();
        auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
        EXPECT_TRUE(view);
        // The folder is read in the background: its rows come after a while.
        QElapsedTimer waited;
        waited.start();
        while (view && shown.isEmpty() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                if (model->index(row, 0, view->rootIndex()).data().toString() == u"kft.xml"_s)
                    shown = model->index(row, 3, view->rootIndex()).data().toString();
        }
        d.reject();
        return d.result();
    });
    EXPECT_EQ(shown, u"2026.12.15 09:30"_s);
}

// Once a folder is read, the size, type and date columns of the detail view are as wide as what
// they show: the Hungarian date and the files' types are not cut short ("2026.1… 14:00",
// "XM…um"), neither in the folder the dialog opens in nor in one the user goes to from there.
TEST_F(FileDialogRun, TheDetailViewsColumnsAreAsWideAsTheirContents)
{
    const struct
    {
        QString folder;
        QStringList files;
    } folders[] = {
        {folder(u"kérelmek"_s), {u"kft-bejegyzes-valtozas-2026.xml"_s, u"bt.xml"_s}},
        {folder(u"exportok"_s),
         {u"tagjegyzek.rtf"_s, u"alapito.pdf"_s, u"hatarozatok.odt"_s, u"alairas.docx"_s,
          u"kivonat.html"_s}},
    };
    for (const auto &f : folders)
        for (const QString &name : f.files) {
            QFile out(f.folder + u'/' + name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("<x/>");
        }
    QFileDialog dialog;
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(600, 400);
    RunFileDialog(dialog, fdkKérelem, folders[0].folder + u"/bt.xml"_s, [&](QDialog &d) {
        d.show();
        auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
        auto *files = dialog.findChild<QFileSystemModel *>();
        EXPECT_TRUE(view && files);
        if (!view || !files)
            return int(QDialog::Rejected);
        QStringList loaded;
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &d,
                         [&](const QString &path) { loaded << QDir::cleanPath(path); });
        for (const auto &f : folders) {
            SCOPED_TRACE(f.folder.toStdString());
            dialog.setDirectory(f.folder);
            // The folder is read in the background: its rows come after a while.
            QElapsedTimer waited;
            waited.start();
            while ((view->model()->rowCount(view->rootIndex()) < f.files.size() ||
                    !loaded.contains(QDir::cleanPath(f.folder))) &&
                   waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::processEvents();
            EXPECT_EQ(view->model()->rowCount(view->rootIndex()), f.files.size());
            const QHeaderView *header = view->header();
            int shown = 0;
            for (int column = 1; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                ++shown;
                SCOPED_TRACE(
                    view->model()->headerData(column, Qt::Horizontal).toString().toStdString());
                // What the column's cells need (public on the item view, not on the tree view).
                const QAbstractItemView *cells = view;
                EXPECT_GE(header->sectionSize(column), cells->sizeHintForColumn(column));
            }
            EXPECT_EQ(shown, 3);
        }
        d.reject();
        return d.result();
    });
}

// The dialog is as wide as its columns need, within its screen: the date column is read whole
// without scrolling sideways ("2026.12.1"), and a dialog placed near the screen's right edge
// stays on the screen as it grows.
TEST_F(FileDialogRun, TheDialogIsWideEnoughForItsColumnsWithinTheScreen)
{
    const QString kérelmek = folder(u"kérelmek"_s);
    for (const QString &name : {u"kft-bejegyzes-valtozas-2026.xml"_s, u"alapito.pdf"_s,
                                u"hatarozatok.odt"_s, u"alairas.docx"_s}) {
        QFile out(kérelmek + u'/' + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<x/>");
    }
    // At 100 the dialog grows on both sides within the screen; at 0 and 400 the screen's edge holds
    // one side.
    for (const int left : {0, 100, 400}) {
        SCOPED_TRACE(left);
        QFileDialog dialog;
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(520, 400);
        dialog.move(left, 0);
        RunFileDialog(dialog, fdkKérelem, kérelmek + u"/bt.xml"_s, [&](QDialog &d) {
            d.show();
            const int centre = d.geometry().center().x();
            auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
            EXPECT_TRUE(view);
            if (!view)
                return int(QDialog::Rejected);
            QElapsedTimer waited;
            waited.start();
            while (view->model()->rowCount(view->rootIndex()) < 4 && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // The columns, then the dialog, take their widths; the layout follows.
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QRect screen = d.screen()->availableGeometry();
            const QHeaderView *header = view->header();
            const int dateColumn = 3;
            EXPECT_FALSE(header->isSectionHidden(dateColumn));
            const QAbstractItemView *cells = view;
            EXPECT_GE(header->sectionSize(dateColumn), cells->sizeHintForColumn(dateColumn));
            if (d.frameGeometry().width() < screen.width()) {
                EXPECT_LE(header->length(), view->viewport()->width())
                    << "dialog " << d.width() << " wide";
                EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
            }
            EXPECT_GT(d.width(), 520);
            EXPECT_TRUE(screen.contains(d.frameGeometry()))
                << d.frameGeometry().x() << "," << d.frameGeometry().y() << " "
                << d.frameGeometry().width() << " in " << screen.width();
            // Grown once shown, it stays centred where it opened, unless an edge of the screen
            // holds it.
            const QRect frame = d.frameGeometry();
            if (frame.left() > screen.left() && frame.right() < screen.right()) {
                EXPECT_LE(std::abs(d.geometry().center().x() - centre), 1)
                    << d.geometry().x() << " " << d.width();
            }
            d.reject();
            return d.result();
        });
    }
}

} // namespace framework_controls_filedialogrun_test
} // namespace
