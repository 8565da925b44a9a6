#pragma once

#include "framework/docutils.h"
#include "framework/kytypes.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace xml {
class Document;
}

// What a new document of the view's kind is made of: a request takes its type and company-form
// code, a founding document its type; a contract template is not made empty. A new kind that is
// made empty adds its own fields here.
struct TNewDocument
{
    TDocumentType RequestType = dtNone;
    TFirmTypeID FirmTypeID = 0;
    TLOType FoundingType = tlotUnknown;
};

// The main window's commands whose use depends on what the open views hold. A view tells which
// of them it enables; the window enables such a command while some open view enables it, a
// sheet-bound one only while that view's sheet is the active one.
enum class TViewCommand {
    PrintTaxDeclaration, // the tax-authority declaration of a registration
    WebPreview,          // the web preview of the open document
    LoadLawyer,          // the chosen lawyer written into the document
};

struct TViewCommands
{
    QList<TViewCommand> WhileOpen;   // while the view holds a document
    QList<TViewCommand> WhileActive; // while it holds one on the active sheet
};

// The chosen lawyer as the lawyer command writes it into a document.
struct TDocumentLawyer
{
    QString Name;
    QString Employer;
    QString PostCode;
    QString City;
    QString Street;
    QString HouseNumber;
    QString Email;
    QString Phone;
    QString ChamberID; // the bar's identifier of the lawyer
};

// One editor of one document kind (request, contract template, founding document) as the
// workspace and the main window see it. The workspace holds one view per kind and routes every
// command to the view of the active sheet through this interface alone, so the shell never
// switches on the kind and never reaches into a view's widgets.
//
// The interface names no widget class and no editor's model: a view that has no frame (a test's
// stand-in) returns null from Widget(). The pure members are what every kind has; the others have
// a neutral default. What one kind alone offers stands in a capability interface beside its view
// (IRequestView, IContractTemplateView, IFoundingDocumentView), which the shell finds on the view
// with dynamic_cast. A view is freed through this interface.
class IDocumentView
{
public:
    virtual ~IDocumentView() = default;

    // The view's frame; the workspace places it on the sheet of its kind. Null when it has none.
    virtual QWidget *Widget() = 0;

    // ---- file commands --------------------------------------------------------------------------
    // Reads and opens a file of the view's kind; the view tells the user why it failed.
    virtual bool OpenFile(const QString &fileName) = 0;
    // Opens a file that the caller has already read and parsed into dom, so the file is read only
    // once; the file's kind was told from the same DOM. By default the view reads it again.
    virtual bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
    {
        (void)dom;
        return OpenFile(fileName);
    }
    // May ask whether to save; false keeps the document open.
    virtual bool CloseDocument() = 0;
    virtual bool SaveFile() = 0;
    virtual bool SaveFileAs() = 0;
    virtual void Print() = 0;

    // ---- what the view holds --------------------------------------------------------------------
    // The current XML becomes the saved state.
    virtual void StoreCurrentXML() = 0;
    virtual xml::Document *XMLDocument() = 0;
    virtual TDocumentInformation DocumentInformation() = 0;
    virtual QString Filename() const = 0;
    // Whether the document differs from its saved state.
    virtual bool IsModified() const { return !DocumentSaved(); }
    // A file name is set and nothing changed since it was saved. A view that cannot tell counts
    // as unsaved.
    virtual bool DocumentSaved() const { return false; }
    // The state the root had when the document was last saved.
    virtual TkyState StoredState() const { return kysIrrelevant; }

    // Only the view of the active sheet handles the application's keyboard and wheel.
    virtual void HandleEvents(bool enabled) = 0;

    // Makes an empty document; false when the view cannot make one of what (it has told the
    // user why), and then no document stands in it.
    virtual bool NewDocument(const TNewDocument &what)
    {
        (void)what;
        return false;
    }
    // Runs once the view shows its newly opened or made document (the request fits its paper).
    virtual void AfterShown() {}

    // ---- the window's commands ------------------------------------------------------------------
    // What the view enables of the window's commands; none by default.
    virtual TViewCommands EnabledCommands() const { return {}; }
    // The commands themselves. The window runs each on the view that enables it (see
    // TkyVisualDocument::CommandView), never on another; a view overrides those it enables.
    // TViewCommand::PrintTaxDeclaration
    virtual void PrintTaxDeclaration() {}
    // TViewCommand::WebPreview: a clean copy of the document for the preview, whose stylesheet
    // reference is the relative "Stylesheet"; null when none can be made.
    virtual std::unique_ptr<xml::Document> WebPreviewDocument() const { return nullptr; }
    // TViewCommand::LoadLawyer
    virtual void WriteLawyer(const TDocumentLawyer &lawyer) { (void)lawyer; }
    // The workspace's handler, run whenever what EnabledCommands reports may have changed.
    void SetCommandsChangedHandler(std::function<void()> handler)
    {
        FCommandsChanged = std::move(handler);
    }

protected:
    // Tells the workspace that the view's enabled commands may have changed (a document opened,
    // made or closed).
    void AnnounceCommandsChanged() const
    {
        if (FCommandsChanged)
            FCommandsChanged();
    }

private:
    std::function<void()> FCommandsChanged;
};
