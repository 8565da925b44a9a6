#include "export/ui/qtrtfdocumentsink.h"

#include "framework/controls/desktopopen.h"
#include "framework/controls/filedialogrun.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

TQtRTFDocumentSink::TQtRTFDocumentSink(QWidget *parent)
    : FParent(parent)
{}

QString TQtRTFDocumentSink::ChooseFileName()
{
    // The choice dialog that asked for the document is closed (or was never shown when there was
    // nothing to choose); the save dialog is centred on the first shown window above it.
    QWidget *parent = FParent;
    while (parent && !parent->isVisible())
        parent = parent->parentWidget();
    QFileDialog dialog(parent ? parent : FParent.data(), u"Generált dokumentum mentése..."_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(u"Rich Text formátum (*.rtf)"_s);
    dialog.setDefaultSuffix(u"rtf"_s);
    dialog.setSizeGripEnabled(true);
    // The overwrite question is the dialog's own (QFileDialog asks unless told not to).
    return RunFileDialog(dialog, fdkExport);
}

bool TQtRTFDocumentSink::OpenDocument(const QString &fileName)
{
    return OpenWithDesktop(fileName);
}
