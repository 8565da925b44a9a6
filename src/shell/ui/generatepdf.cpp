/*
 * Takes a founding document to a saved PDF in three steps: read the text, send it under a wait
 * dialog, write the answer to the chosen file. An empty text, a failed upload or a cancelled save
 * dialog ends the job there.
 */
#include "shell/ui/generatepdf.h"

#include "framework/filedialogfolders.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "shell/services/creationdocument.h"
#include "shell/ui/shellopen.h"
#include "shell/ui/waitdialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

// The returned function keeps a reference to the chooser, which must outlive it.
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
    // A failed write asks again with the same answer, still held by the wait dialog, so nothing is
    // sent twice.
    for (;;) {
        TFileDialogChoiceScope choice(fdkExport);
        const QString chosen = chooseFile(mainForm, proposed);
        if (chosen.isEmpty())
            return; // the PDF is discarded
        try {
            WriteFileAtomically(chosen, wait.ResponseBody());
            choice.Keep();
            return;
        } catch (const EDiskFull &) {
            ShowDiskFull();
        } catch (const std::exception &) {
            ShowFileNotSaved();
        }
    }
}

} // namespace shell
