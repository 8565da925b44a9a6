#include "framework/paper/printfileproposal.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>

using namespace Qt::Literals::StringLiterals;

void ProposePrintFile(QPrintDialog &dialog, const QString &documentFile)
{
    if (documentFile.isEmpty())
        return;
    // The output file's field of the dialog's printer page; the printer takes it when the dialog
    // is accepted with printing into a file.
    auto *field = dialog.findChild<QLineEdit *>(u"filename"_s);
    if (!field)
        return;
    const QFileInfo document(documentFile);
    field->setText(QDir::toNativeSeparators(
        document.absoluteDir().filePath(document.completeBaseName() + u".pdf"_s)));
}
