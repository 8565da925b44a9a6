// The main window's lawyer and client-base commands.

#include "shell/ui/mainwindow.h"

#include "framework/controls/ky4flasher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/view/requestview.h"
#include "shell/services/clientbase.h"
#include "shell/services/mrufiles.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/shellopener.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/clientbasedialogs.h"
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/frmclientbasewarning.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/generatepdf.h"
#include "shell/ui/mrumenu.h"
#include "shell/ui/visualdocument.h"

#include <QComboBox>
#include <QDialog>

using namespace Qt::StringLiterals;

namespace shell {

// Both dialogs work on the one client base in FClientBase and are driven through their common base
// class, so firm matters only when the object is made.
void TForm1::RunClientBaseDialog(bool firm, TkyClientBaseFormMode mode)
{
    std::unique_ptr<TClientBaseDialog> dialog;
    if (firm)
        dialog = std::make_unique<TkyClientBaseNTForm>(*FClientBase, this);
    else
        dialog = std::make_unique<TkyClientBaseForm>(*FClientBase, this);
    switch (mode) {
    case bfmAdd:
        dialog->SetAddMode();
        break;
    case bfmEditChoice:
        dialog->SetEditModeChoice();
        break;
    case bfmDelete:
        dialog->SetDeleteMode();
        break;
    // Other modes make no call here, so the dialog opens in the state its constructor left it in.
    default:
        break;
    }
    // Copied only when set, so that an empty runner does not overwrite what the dialog already
    // has.
    if (FServices.ExecModal)
        dialog->ExecModal = FServices.ExecModal;
    try {
        dialog->ShowModal();
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
    dialog->hide();
}

void TForm1::ActClientsSaveExecute()
{
    const QString name = FServices.FileChooser->SaveFileName(
        this, u"dat file-ok (*.dat)"_s, u"Ügyfelek.dat"_s, fdkÜgyféladatbázis, {});
    if (name.isEmpty())
        return;
    // A copy of the file as stored (still enciphered), written whole or not at all.
    bool written = false;
    try {
        // The source is read in full before the write starts, so a failed read reaches the
        // handlers below with the target still untouched.
        WriteFileAtomically(name, ReadRegularFile(FClientBase->FileName()));
        written = true;
    } catch (const EDiskFull &) {
        // Returns at once, so the general message at the end does not follow this one.
        ShowDiskFull();
        return;
    } catch (const std::exception &) {
        written = false;
    }
    if (!written)
        ShowClientBaseNotSaved();
}

xml::Node TForm1::LawyerNode() const
{
    // A null node stands for a lawyer dialog that does not exist yet, so callers can test the
    // result without checking the dialog first.
    return FLawyerDialog ? FLawyerDialog->XMLNode() : xml::Node();
}

void TForm1::RefreshLawyerCombo()
{
    FLawyerDialog->RefreshCbLawyers();
    // Clearing and refilling moves the combo's current index; with its signals blocked, that is
    // not reported as a choice made by the user.
    const QSignalBlocker blocker(FLawyerCombo);
    FLawyerCombo->clear();
    for (int i = 0; i < FLawyerDialog->CbLawyers->count(); ++i)
        FLawyerCombo->addItem(FLawyerDialog->CbLawyers->itemText(i));
    // The texts were copied in the dialog's order, so an index means the same lawyer in both
    // combos. CbLawyersChange relies on this when it passes its index on unchanged.
    FLawyerCombo->setCurrentIndex(FLawyerDialog->CbLawyers->currentIndex());
}

void TForm1::CbLawyersChange(int index)
{
    FLawyerDialog->SetMode(TFrmLawyerHandling::fmApply);
    FLawyerDialog->CbLawyers->setCurrentIndex(index);
    FLawyerDialog->CbLawyersChange();
    FLawyerDialog->OkClicked(); // chooses it without showing the dialog
    EnableActions();
}

void TForm1::ActLawyerSelectExecute()
{
    // A cancelled dialog leaves the combo as it was; the actions are refreshed either way.
    if (FLawyerDialog->ShowModalInMode(TFrmLawyerHandling::fmApply) == QDialog::Accepted)
        RefreshLawyerCombo();
    EnableActions();
}

void TForm1::ActLawyerLoadExecute()
{
    if (LawyerNode().isNull())
        ActLawyerSelectExecute();
    // Asked again because the selection just offered may have been cancelled; then nothing is
    // written into the document.
    if (LawyerNode().isNull()) {
        EnableActions();
        return;
    }
    if (IDocumentView *view = CommandView(TViewCommand::LoadLawyer))
        view->WriteLawyer(FLawyerDialog->DocumentLawyer());
    EnableActions();
}

} // namespace shell
