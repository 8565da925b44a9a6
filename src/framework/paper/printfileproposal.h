#pragma once

#include <QString>

class QPrintDialog;

// Offers the document's own folder and name, with the extension ".pdf", as the file the print
// dialog prints into (in place of a file in the home folder). A document that has no file yet
// leaves the dialog's own offer.
void ProposePrintFile(QPrintDialog &dialog, const QString &documentFile);
