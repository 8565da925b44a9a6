#pragma once

#include "framework/kyinterfaces.h"
#include "framework/xml/dom.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TkyNodeHandler;

// One open document: its DOM, the registry of its node handlers (each node keeps a pointer to
// its handler in the DOM's user data), its type, and the digest of the canonical text of the last
// save by which it tells a modification. The editor that opens a document owns it; the document
// owns every handler registered with it.
class TkyDocument
{
public:
    // Joins OpenDocuments, which then finds the document by its DOM.
    explicit TkyDocument(std::shared_ptr<xml::Document> xmlDocument);
    TkyDocument(); // no DOM, not listed
    ~TkyDocument();
    TkyDocument(const TkyDocument &) = delete;
    TkyDocument &operator=(const TkyDocument &) = delete;

    xml::Document *XMLDocument() const { return FXMLDocument.get(); }
    const std::shared_ptr<xml::Document> &SharedXMLDocument() const { return FXMLDocument; }

    const QString &Title() const { return FTitle; }
    void SetTitle(const QString &value) { FTitle = value; }
    const QString &Filename() const { return FFilename; }
    void SetFilename(const QString &value);

    // The document takes ownership of the handler and maps the node to it. A node can have one
    // handler only.
    TkyNodeHandler *RegisterNode(const xml::Node &node, TkyNodeHandler *nodeHandler);
    TkyNodeHandler *RegisterNode(const xml::Node &node); // a plain handler
    // Forgets the handlers of everything below the node (its element subtree and attributes, the
    // deepest first), then the node's own: for each, the unregistered-handler events run, then the
    // handler is freed.
    void UnregisterNode(const xml::Node &node);
    // Takes the handler out without freeing it (its destructor calls this); the handlers below
    // its node are unregistered and freed.
    void ExtractNodeHandler(TkyNodeHandler *nodeHandler);
    TkyNodeHandler *GetHandler(const xml::Node &node) const
    {
        return static_cast<TkyNodeHandler *>(node.userData());
    }
    int RegisteredCount() const { return FRegisteredCount; }
    // The lengths of the default values of the handlers registered here, added up: the most that
    // controls filling in the defaults of empty values can add to the document's text. -1 when a
    // handler came here already owned by another document, whose default values this one cannot
    // follow.
    qsizetype DefaultValuesLength() const
    {
        return FDefaultValuesFollowed ? FDefaultValuesLength : -1;
    }

    // The handler of the root element; a plain one is registered when there is none yet.
    TkyNodeHandler *DocumentElementHandler();

    void NodeTextChanged();
    std::function<void(TkyDocument *)> OnNodeTextChanged;

    TDocumentState DocumentState() const { return FDocumentState; }
    void SetDocumentState(TDocumentState value) { FDocumentState = value; }
    TDocumentType DocumentType() const { return FDocumentType; }
    // Set once: changing a request type that is already set throws.
    void SetDocumentType(TDocumentType value);

    void StoreCurrentXML();
    bool IsDocumentModified() const;
    QByteArray GetCanonicalXML() const; // UTF-8
    // The digest of the canonical text when it was last stored (xml::Document::canonicalDigest).
    const QByteArray &StoredDigest() const { return FStoredDigest; }

    bool InPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool value);
    bool XMLInputErrorsDisplayed() const { return FXMLInputErrorsDisplayed; }
    void SetXMLInputErrorsDisplayed(bool value);

    // Subscribers told of every handler that leaves (lists of handlers): few per document. A
    // pointer to one handler is a TNodeHandlerLink, which its handler clears by itself.
    void RegisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &event);
    void UnregisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &event);

    // Frees up to count handlers as the destructor frees them all: in the order they came, nobody
    // told of their leaving. From the first call on, the document is only freed further or
    // destroyed. True while handlers are left.
    bool FreeSomeHandlers(int count);

    // Expires when the document is destroyed: whoever subscribed to it and may outlive it keeps
    // this, and leaves the document alone once it has expired.
    std::weak_ptr<const void> LifetimeToken() const { return FAlive; }

private:
    void HandlerLeft(TkyNodeHandler *nodeHandler);
    void UnregisterOne(const xml::Node &node);
    void UnregisterDescendants(const xml::Node &node);
    void Link(TkyNodeHandler *nodeHandler);
    void Unlink(TkyNodeHandler *nodeHandler);
    friend class TkyNodeHandler; // tells of its default value's new length

    std::shared_ptr<xml::Document> FXMLDocument; // shared with the editor
    QString FTitle;
    QString FFilename;
    // Owned: the registered handlers in registration order, linked through the handlers.
    TkyNodeHandler *FFirstRegistered = nullptr;
    TkyNodeHandler *FLastRegistered = nullptr;
    int FRegisteredCount = 0;
    qsizetype FDefaultValuesLength = 0; // of the registered handlers, see DefaultValuesLength
    bool FDefaultValuesFollowed = true;
    TDocumentState FDocumentState = dlsNotLoaded;
    TDocumentType FDocumentType = dtNone;
    QByteArray FStoredDigest;
    // The DOM's change count when FStoredDigest was taken or last found equal to the current
    // digest: while the count stands still, the document is not modified.
    bool FStoredXMLValid = false;
    mutable quint64 FStoredChangeCount = 0;
    bool FInPrintingMode = false;
    bool FXMLInputErrorsDisplayed = false;
    bool FDestroying = false;
    int FNotifyingUnregistered = 0; // depth of the unregistered-handler notifications
    QList<TNodeHandlerListEvent> FNodeHandlerUnregisteredEventsList;
    std::shared_ptr<const void> FAlive = std::make_shared<char>(); // see LifetimeToken
};

// The open documents, found by their DOM. Documents join in their constructor and leave in their
// destructor. The list does not own them: whoever holds a document may give the list the way to
// free it (SetReleaser), and CloseAllDocuments frees every document through its holder, so that an
// editor lets go of its controls before its document goes.
class TkyDocumentList
{
public:
    TkyDocument *kyDocumentFromXMLDocument(const xml::Document *xmlDocument) const;
    int Count() const { return int(FDocuments.size()); }
    TkyDocument *Item(int index) const { return FDocuments.at(index); }

    // How the holder of a listed document frees it; kept until the document leaves the list.
    void SetReleaser(TkyDocument *document, std::function<void()> release);
    // Frees every listed document through its holder, without asking about saving. A document
    // whose holder gave no releaser stays open. True when no document is left.
    bool CloseAllDocuments();

private:
    friend class TkyDocument;
    void Add(TkyDocument *document);
    void Remove(TkyDocument *document);
    QList<TkyDocument *> FDocuments;
    QHash<const xml::Document *, TkyDocument *> FLookup;
    QHash<const TkyDocument *, std::function<void()>> FReleasers;
};

TkyDocumentList &OpenDocuments();

// A closed document freed a slice at a time while the event loop runs, its handlers first and its
// DOM after them, so that the close of a large document gives the window back at once. Each
// slice frees for at most a millisecond. The document stays listed as open until it is gone:
// closing every open document frees it at once, and so do the end of the event loop and of the
// application. Without an event loop (no application object) it is freed at once.
void ReleaseDocumentInSlices(std::unique_ptr<TkyDocument> document);
// How many closed documents are still being freed.
int DocumentsBeingReleased();
// Frees every document still being freed, now.
void FinishReleasingDocuments();
