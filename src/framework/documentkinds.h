#pragma once

#include "framework/docutils.h"
#include "framework/filedialogfolders.h"
#include "framework/kytypes.h"

#include <QString>
#include <QStringList>

#include <vector>

// What a companion lends the request's person and firm pickers: nothing, the persons and firms it
// holds as a request does ("Személymutató", "Cégmutató"), or those of a founding document (its
// natural persons, executives and representatives, its firms by "Elnevezés").
enum class TCompanionParties { None, AsInARequest, OfAFoundingDocument };

// What the program binds to each kind of document it edits, a row per kind in the order of the
// workspace's sheets. The workspace, the Save As dialog, the company-form check and the request's
// dual pickers read it, so a new kind is a row here, a view from the view factory and its
// recognition in GetDocumentKindOfRoot and GetDocumentInformationFromXML.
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
    // What a companion of the kind lends the request's dual pickers.
    TCompanionParties LendsParties;
};

// The rows, in the order of the sheets.
const std::vector<TDocumentKindRules> &DocumentKinds();
// The row of a kind; null for a kind the program does not edit (an extract, unknown).
const TDocumentKindRules *DocumentKindRules(TDocumentKind kind);

// Whether a request and a companion document open beside it are for the same company form, by the
// companion kind's check in its row; true when the first document is not a request.
bool CompanyFormsMatch(xml::Document &requestXML, xml::Document &otherXML);
// What the document of this root lends the request's dual pickers, by its kind's row; nothing
// for a kind that is no companion or that the program does not edit.
TCompanionParties CompanionPartiesOf(const xml::Node &documentElement);
