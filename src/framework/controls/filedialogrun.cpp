#include "framework/controls/filedialogrun.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog's files with their dates written as the program writes dates, whatever language the
// system speaks: "2026.12.15 09:30".
class TFileDialogDatesProxy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        constexpr int dateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == dateColumn)
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return files->lastModified(mapToSource(index)).toString(u"yyyy.MM.dd HH:mm"_s);
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the dialog until its detail view shows every column whole, as far as the dialog's screen
// allows, and keeps it on that screen: columns as wide as their contents are of no use while the
// lawyer has to scroll sideways to read the date. A dialog already shown grows on both sides, so
// that it stays centred where it opened: its folder is often read only after it shows (always on a
// busy machine), and grown to the right alone it stood off its window's centre by half the growth.
void FitDialogToColumns(QFileDialog &dialog, QTreeView &details)
{
    if (!details.isVisible())
        return;
    const int shortfall = details.header()->length() - details.viewport()->width();
    if (shortfall <= 0)
        return;
    const QScreen *screen = dialog.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int frame = dialog.frameGeometry().width() - dialog.width();
    int width = dialog.width() + shortfall;
    if (!room.isEmpty())
        width = std::min(width, room.width() - frame);
    if (width <= dialog.width())
        return;
    const int growth = width - dialog.width();
    dialog.resize(width, dialog.height());
    if (dialog.isVisible())
        dialog.move(dialog.pos() - QPoint(growth / 2, 0));
    if (!room.isEmpty()) {
        const QRect placed = dialog.frameGeometry();
        const int left =
            std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width()));
        if (left != placed.left())
            dialog.move(dialog.pos() + QPoint(left - placed.left(), 0));
    }
}

// Fits the dialog to its columns once it shows (a folder read before that has already set them).
class TFitOnShow : public QObject
{
public:
    TFitOnShow(QFileDialog &dialog, QTreeView &details)
        : QObject(&dialog)
        , FDialog(&dialog)
        , FDetails(&details)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The dialog is compared as the object it watches, never through its typed pointer: the
        // events its destruction sends come when it is a QFileDialog no more.
        if (event->type() == QEvent::Show && watched == parent())
            QTimer::singleShot(0, this, [this] {
                if (FDialog && FDetails)
                    FitDialogToColumns(*FDialog, *FDetails);
            });
        return false;
    }

private:
    QPointer<QFileDialog> FDialog;
    QPointer<QTreeView> FDetails;
};

} // namespace

QString RunFileDialog(QFileDialog &dialog, TFileDialogKind kind, const QString &proposedName,
                      const TModalRun &run)
{
    // The program's own dialog (the system's would speak its own language) shows Hungarian dates.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!dialog.proxyModel())
        dialog.setProxyModel(new TFileDialogDatesProxy(&dialog));
    // Once a folder is read, the detail view's size, type and date columns take the width of what
    // they show: the Hungarian dates and type names are not cut short.
    auto *files = dialog.findChild<QFileSystemModel *>();
    auto *details = dialog.findChild<QTreeView *>(u"treeView"_s);
    // The dialog then grows to show them all.
    if (files && details) {
        QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [&dialog, details] {
            for (int column = 1; column < details->header()->count(); ++column)
                if (!details->header()->isSectionHidden(column))
                    details->resizeColumnToContents(column);
            FitDialogToColumns(dialog, *details);
        });
        new TFitOnShow(dialog, *details);
    }
    // A name proposed with its folder (a copy beside the opened file, the PDF beside its source)
    // is offered there while the folder exists; a bare name in the kind's last folder.
    const QFileInfo proposed(proposedName);
    const bool besideItsFile =
        !proposedName.isEmpty() && proposed.isAbsolute() && proposed.absoluteDir().exists();
    const QString folder = besideItsFile ? proposed.absolutePath() : LastFileDialogFolder(kind);
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    if (!proposedName.isEmpty())
        dialog.selectFile(folder.isEmpty() ? proposedName : proposed.fileName());
    const int result = run ? run(dialog) : dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFileDialogChoice(kind, chosen);
    return chosen;
}
