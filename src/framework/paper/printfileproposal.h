#pragma once

#include <QString>

class QPrintDialog;

// Offers the file the print dialog prints into (in place of whatever the printer last printed
// into, which may be another document's PDF): for a saved document its own folder and name, with
// the extension ".pdf"; for a document that has no file yet a name of its own that no file has
// ("Névtelen.pdf", "Névtelen (2).pdf", ...) in the folder the lawyer last put a generated document
// in, else in the documents folder.
void ProposePrintFile(QPrintDialog &dialog, const QString &documentFile);

// The file ProposePrintFile offers.
QString ProposedPrintFile(const QString &documentFile);
