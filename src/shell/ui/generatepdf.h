#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace shell {

// Asks where to save the PDF, given the proposed full name; "" when the user cancelled. The
// program's asks with a save dialog; tests answer themselves.
using TSaveFileChooser = std::function<QString(QWidget *parent, const QString &proposedName)>;
TSaveFileChooser PDFSaveDialog();

// Sends a saved founding document to the creation-document service and lets the user save the
// PDF it answers with. Reports every failure itself; a PDF that could not be written is reported
// and the save dialog comes again.
void GeneratePDFFromFoundingDocument(const QString &fileName, QWidget *mainForm,
                                     const TSaveFileChooser &chooseFile = PDFSaveDialog());

} // namespace shell
