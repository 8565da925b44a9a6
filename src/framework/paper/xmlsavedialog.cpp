#include "framework/paper/xmlsavedialog.h"

#include "framework/controls/modalrun.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

QString AskXMLSaveFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"xml"_s);
    dialog.setNameFilter(u"XML file-ok (*.xml)"_s);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
