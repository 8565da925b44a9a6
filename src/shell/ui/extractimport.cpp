/*
 * Converts an extract into a target document and, as a separate step, shows a modal dialog over a
 * request element, reducing its outcome to Accepted or Rejected.
 */
#include "shell/ui/extractimport.h"

#include "upgrade/extractconvert.h"
#include "upgrade/ui/frmconvertgui.h"

#include <QPointer>

namespace shell {

TExtractConversion::TExtractConversion(TExecModal execModal)
    : FExecModal(std::move(execModal))
{}

bool TExtractConversion::Convert(const xml::Document &extract, xml::Document &target)
{
    return ConvertRegistryExtract(extract, target);
}

int TExtractConversion::Pick(QWidget *parent, xml::Node requestElement)
{
    // If the parent deletes the dialog while it is shown, the QPointer turns null and the answer
    // is Rejected.
    QPointer<TFrmConvertGUI> dialog = new TFrmConvertGUI(parent, requestElement);
    const int shown = FExecModal ? FExecModal(dialog) : dialog->exec();
    const bool kept = dialog && shown == QDialog::Accepted && dialog->result() == QDialog::Accepted;
    delete dialog.data();
    return kept ? QDialog::Accepted : QDialog::Rejected;
}

} // namespace shell
