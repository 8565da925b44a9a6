#include "framework/controls/filedialogrun.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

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
    if (files && details)
        QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
            for (int column = 1; column < details->header()->count(); ++column)
                if (!details->header()->isSectionHidden(column))
                    details->resizeColumnToContents(column);
        });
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
