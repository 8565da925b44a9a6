#pragma once

#include "framework/docutils.h"
#include "framework/filedialogfolders.h"
#include "framework/kytypes.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the program binds to each kind of document it edits, a row per kind in the order of the
// workspace's sheets. The workspace, the Save As dialog and the company-form check read it, so a
// new kind is a row here, a view from the view factory and its recognition in
// GetDocumentInformationFromXML.
struct TDocumentKindRules
{
    TDocumentKind Kind;
    // Its sheet's tab.
    QString Caption;
    // A companion stands beside a request and lends it its data; two companions never stand
    // together.
    bool Companion;
    // Printed by the window's print command.
    bool PrintedHere;
    // The window's commands (actions' names) that make a document of the kind; they are
    // unavailable while one is open.
    QStringList MakingCommands;
    // Where its Save As dialog opens: the folder a document of the kind was last saved in under
    // a new name. Every kind has a folder of its own.
    TFileDialogKind SaveAsFolder;
    // A companion's check against the request beside it: whether the document (of the kind) is
    // for the request's company form. A document of a kind without it never matches a request.
    bool (*FitsCompanyForm)(TFirmTypeID requestForm, const TDocumentInformation &document);
};

// The rows, in the order of the sheets.
const std::vector<TDocumentKindRules> &DocumentKinds();
// The row of a kind; null for a kind the program does not edit (an extract, unknown).
const TDocumentKindRules *DocumentKindRules(TDocumentKind kind);
