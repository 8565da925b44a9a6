/*
 * Works out a PDF path and puts it into the print dialog's file field; nothing is created on disk.
 */
#include "framework/paper/printfileproposal.h"

#include "framework/filedialogfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

QString ProposedPrintFile(const QString &documentFile)
{
    if (!documentFile.isEmpty()) {
        const QFileInfo document(documentFile);
        // Only the last extension is replaced: "a.b.xml" gives "a.b.pdf". Whether that file exists
        // already is not looked at.
        return document.absoluteDir().filePath(document.completeBaseName() + u".pdf"_s);
    }
    QString folder = LastFileDialogFolder(fdkExport);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The remembered folder may be gone by now; the home folder stands in.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QDir dir(folder);
    QString file = dir.filePath(u"Névtelen.pdf"_s);
    // With the plain name and (2) taken, (3) is offered.
    for (int number = 2; QFileInfo::exists(file); ++number)
        file = dir.filePath(u"Névtelen (%1).pdf"_s.arg(number));
    return file;
}

void ProposePrintFile(QPrintDialog &dialog, const QString &documentFile)
{
    // The output file's field of the dialog's printer page; the printer takes it when the dialog
    // is accepted with printing into a file.
    auto *field = dialog.findChild<QLineEdit *>(u"filename"_s);
    // Without such a field the dialog stays as it was.
    if (!field)
        return;
    field->setText(QDir::toNativeSeparators(ProposedPrintFile(documentFile)));
}
