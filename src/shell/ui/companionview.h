#pragma once

#include "framework/docutils.h"
#include "framework/kytypes.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace xml {
class Document;
}

namespace shell {

// The lawyer's data that a contract template takes over for its counter-signature; a template
// fills only its empty fields.
struct TCounterSigner
{
    QString LawyerName;
    QString LawyerLocation;
    QString CountersignLocation;
    QString CountersignDate;
    QString LawyerID;
};

// A contract template's or founding document's view, as the workspace and the main window use
// it. The views themselves live elsewhere; the workspace only sequences them.
class ICompanionView
{
public:
    virtual ~ICompanionView() = default;
    virtual QWidget *Widget() = 0; // the view's frame, owned by the view object
    virtual bool OpenFile(const QString &fileName) = 0;
    virtual void NewEmptyDocument(TLOType type) = 0;
    virtual bool CloseDocument() = 0; // may ask whether to save; false keeps the document
    virtual bool SaveFile() = 0;
    virtual bool SaveFileAs() = 0;
    virtual void Print() = 0;
    virtual void StoreCurrentXML() = 0;
    virtual void FillCounterSigner(const TCounterSigner &signer) = 0;
    virtual void HandleEvents(bool enabled) = 0;
    virtual xml::Document *XMLDocument() = 0;
    virtual TDocumentInformation DocumentInformation() = 0;
    virtual QString Filename() const = 0;
    virtual void SetPrintTEAOR(bool value) = 0;
    // A founding document's: a file name is set and nothing changed since it was saved, and the
    // state its root had then. A view that cannot tell counts as unsaved.
    virtual bool DocumentSaved() const { return false; }
    virtual TkyState StoredState() const { return kysIrrelevant; }
};

// Makes the view of a contract template (dkSzerződésminta) or founding document
// (dkLétesítőOkirat); null when no such view exists in this build.
using TCompanionViewFactory =
    std::function<std::unique_ptr<ICompanionView>(TDocumentKind kind, QWidget *parent)>;

} // namespace shell
