#include "shell/ui/generatepdf.h"

#include "framework/filedialogfolders.h"
#include "framework/usermessages.h"
#include "shell/services/creationdocument.h"
#include "shell/ui/shellopen.h"
#include "shell/ui/waitdialogs.h"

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

TSaveFileChooser PDFSaveDialog(IFileChooser &chooser)
{
    return [&chooser](QWidget *parent, const QString &proposedName) {
        return chooser.SaveFileName(parent, u"PDF dokumentum (*.pdf)"_s, proposedName, fdkExport,
                                    u"Generált dokumentum mentése..."_s);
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
        TFileDialogChoiceScope choice(fdkExport);
        const QString chosen = chooseFile(mainForm, proposed);
        if (chosen.isEmpty())
            return; // the PDF is discarded
        if (writePDF(chosen, wait.ResponseBody())) {
            choice.Keep();
            return;
        }
        ShowFileNotSaved();
    }
}

} // namespace shell
