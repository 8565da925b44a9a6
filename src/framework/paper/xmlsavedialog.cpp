#include "framework/paper/xmlsavedialog.h"

#include "framework/controls/filedialogrun.h"
#include "framework/controls/modalrun.h"
#include "framework/documentkinds.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

// The kind's own folder from the kinds' table; a document of no edited kind (none can be saved
// from a view) takes the request's.
TFileDialogKind dialogKind(TDocumentKind kind)
{
    const TDocumentKindRules *rules = DocumentKindRules(kind);
    return rules ? rules->SaveAsFolder : fdkKérelem;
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
