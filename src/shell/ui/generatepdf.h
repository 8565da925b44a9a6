#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace shell {

class IFileChooser;

// Asks where to save the PDF, given the proposed full name; "" when the user cancelled.
using TSaveFileChooser = std::function<QString(QWidget *parent, const QString &proposedName)>;
// The PDF's own save dialog ("Generált dokumentum mentése...", of the export kind) through the
// chooser.
TSaveFileChooser PDFSaveDialog(IFileChooser &chooser);

// Sends a saved founding document to the creation-document service and lets the user save the
// PDF it answers with. Reports every failure itself; a PDF that could not be written is reported
// and the save dialog comes again, its folder not remembered for the next one.
void GeneratePDFFromFoundingDocument(const QString &fileName, QWidget *mainForm,
                                     const TSaveFileChooser &chooseFile);

} // namespace shell
