#include "shell/ui/generatepdf.h"

#include "framework/controls/filedialogrun.h"
#include "framework/usermessages.h"
#include "shell/services/creationdocument.h"
#include "shell/ui/waitdialogs.h"

#include <QFileDialog>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

bool writePDF(const QString &path, const QByteArray &body)
{
    QSaveFile file(path);
    // commit() may report success after a failed buffered write: the flush is checked itself.
    return file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.flush() &&
           file.commit();
}

} // namespace

TSaveFileChooser PDFSaveDialog()
{
    return [](QWidget *parent, const QString &proposedName) {
        QFileDialog dialog(parent, u"Generált dokumentum mentése..."_s, {},
                           u"PDF dokumentum (*.pdf)"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(u"pdf"_s);
        dialog.setOption(QFileDialog::ReadOnly, false);
        // Beside the founding document unless the exports have a folder of their own.
        return RunFileDialog(dialog, fdkExport, proposedName);
    };
}

void GeneratePDFFromFoundingDocument(const QString &fileName, QWidget *mainForm,
                                     const TSaveFileChooser &chooseFile)
{
    const QString text = ReadDocumentText(fileName);
    if (text.isEmpty())
        return;
    TfrmUploadWait wait(mainForm);
    if (!wait.UploadLODocument(text))
        return;
    const QString proposed = ProposedPDFName(fileName);
    for (;;) {
        const QString chosen = chooseFile(mainForm, proposed);
        if (chosen.isEmpty())
            return; // the PDF is discarded
        if (writePDF(chosen, wait.ResponseBody()))
            return;
        ShowFileNotSaved();
    }
}

} // namespace shell
