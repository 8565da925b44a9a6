#include "framework/paper/xmlsavedialog.h"

#include "framework/controls/filedialogrun.h"
#include "framework/controls/modalrun.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

TFileDialogKind dialogKind(TDocumentKind kind)
{
    switch (kind) {
    case dkSzerződésminta:
        return fdkSzerződésminta;
    case dkLétesítőOkirat:
        return fdkLétesítőOkirat;
    default:
        return fdkKérelem;
    }
}

} // namespace

QString AskXMLSaveFileName(QWidget *parent, TDocumentKind kind, const QString &currentFile)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"xml"_s);
    dialog.setNameFilter(u"XML file-ok (*.xml)"_s);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    return RunFileDialog(dialog, dialogKind(kind), currentFile, RunModal);
}
