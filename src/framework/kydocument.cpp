#include "framework/kydocument.h"

#include "framework/childstatekeeper.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/valuechoices.h"
#include "framework/xml/domfreeing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>

using namespace Qt::Literals::StringLiterals;

TkyDocumentList &OpenDocuments()
{
    static TkyDocumentList list;
    return list;
}

TkyDocument *TkyDocumentList::kyDocumentFromXMLDocument(const xml::Document *xmlDocument) const
{
    return FLookup.value(xmlDocument, nullptr);
}

void TkyDocumentList::Add(TkyDocument *document)
{
    if (document->XMLDocument()) {
        if (FLookup.contains(document->XMLDocument()))
            throw Exception(u"Ehhez az XML dokumentumhoz már tartozik dokumentum."_s);
        FLookup.insert(document->XMLDocument(), document);
    }
    FDocuments.append(document);
}

void TkyDocumentList::Remove(TkyDocument *document)
{
    FReleasers.remove(document);
    FDocuments.removeOne(document);
    if (document->XMLDocument() && FLookup.value(document->XMLDocument()) == document)
        FLookup.remove(document->XMLDocument());
}

void TkyDocumentList::SetReleaser(TkyDocument *document, std::function<void()> release)
{
    if (FDocuments.contains(document))
        FReleasers.insert(document, std::move(release));
}

bool TkyDocumentList::CloseAllDocuments()
{
    // A release may free other documents too (an editor holding two): look each one up again.
    // A release may also hand its document on to be freed later (a view freeing its controls
    // first, in the background) under a releaser of its own: a second round frees those now.
    for (int round = 0; round < 2 && !FDocuments.isEmpty(); ++round) {
        const QList<TkyDocument *> documents = FDocuments;
        for (TkyDocument *document : documents) {
            if (!FDocuments.contains(document))
                continue;
            const std::function<void()> release = FReleasers.value(document);
            if (release)
                release();
        }
    }
    return FDocuments.isEmpty();
}

TkyDocument::TkyDocument(std::shared_ptr<xml::Document> xmlDocument)
    : FXMLDocument(std::move(xmlDocument))
{
    OpenDocuments().Add(this);
}

TkyDocument::TkyDocument() = default;

TkyDocument::~TkyDocument()
{
    // Handlers leave silently: nobody is told about handlers of a document that goes as a whole.
    FDestroying = true;
    FNodeHandlerUnregisteredEventsList.clear();
    ForgetValueChoices(this);
    if (FXMLDocument)
        OpenDocuments().Remove(this);
    // The DOM may outlive the document (it is shared with the editor): no node keeps a pointer to
    // a handler that goes now.
    for (TkyNodeHandler *h = FFirstRegistered; h; h = h->FNextRegistered)
        if (h->FXMLNode.userData() == h)
            h->FXMLNode.setUserData(nullptr);
    TkyNodeHandler *handler = FFirstRegistered;
    FFirstRegistered = FLastRegistered = nullptr;
    FRegisteredCount = 0;
    FDefaultValuesLength = 0;
    while (handler) {
        TkyNodeHandler *next = handler->FNextRegistered;
        handler->FRegistered = false;
        delete handler;
        handler = next;
    }
}

bool TkyDocument::FreeSomeHandlers(int count)
{
    FDestroying = true;
    FNodeHandlerUnregisteredEventsList.clear();
    for (; count > 0 && FFirstRegistered; --count) {
        TkyNodeHandler *handler = FFirstRegistered;
        if (handler->FXMLNode.userData() == handler)
            handler->FXMLNode.setUserData(nullptr);
        Unlink(handler);
        delete handler;
    }
    return FFirstRegistered != nullptr;
}

void TkyDocument::SetFilename(const QString &value)
{
    if (FFilename != value)
        FFilename = value;
}

TkyNodeHandler *TkyDocument::RegisterNode(const xml::Node &node, TkyNodeHandler *nodeHandler)
{
    Q_ASSERT(nodeHandler && !nodeHandler->FRegistered);
    if (node.userData())
        throw Exception(u"Az XML csomóponthoz már tartozik kezelő: <%1>"_s.arg(node.nodeName()));
    node.setUserData(nodeHandler);
    Link(nodeHandler);
    if (!nodeHandler->FOwnerDocument)
        nodeHandler->FOwnerDocument = this;
    else if (nodeHandler->FOwnerDocument != this) {
        // Its new default values are told to the other one, which does not hold it: neither
        // knows its sum any more.
        FDefaultValuesFollowed = false;
        nodeHandler->FOwnerDocument->FDefaultValuesFollowed = false;
    }
    // The parent's display cascade has to reach the newcomer.
    if (TkyNodeHandler *parent = GetHandler(node.parent())) {
        parent->MarkDisplayDirty();
        parent->FDisplaySettled = false;
    }
    nodeHandler->SetXMLNode(node);
    return nodeHandler;
}

TkyNodeHandler *TkyDocument::RegisterNode(const xml::Node &node)
{
    auto handler = std::make_unique<TkyNodeHandler>();
    RegisterNode(node, handler.get());
    return handler.release(); // owned by the document now
}

namespace {

// The nodes below node that have handlers, the deepest first: each child element's subtree, then
// the child itself, then node's attributes.
void collectHandledDescendants(const TkyDocument &document, const xml::Node &node,
                               QList<xml::Node> &nodes)
{
    if (!node.isElement())
        return;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        collectHandledDescendants(document, child, nodes);
        if (document.GetHandler(child))
            nodes.append(child);
    }
    const int attributeCount = node.attributeCount();
    for (int i = 0; i < attributeCount; ++i) {
        const xml::Node attribute = node.attribute(i);
        if (document.GetHandler(attribute))
            nodes.append(attribute);
    }
}

} // namespace

void TkyDocument::UnregisterNode(const xml::Node &node)
{
    if (!GetHandler(node))
        return;
    // Nothing below a handler may outlive it: the subtree goes first, as RemoveChild takes it.
    QList<xml::Node> nodes;
    collectHandledDescendants(*this, node, nodes);
    nodes.append(node);
    for (const xml::Node &n : std::as_const(nodes))
        UnregisterOne(n);
}

void TkyDocument::UnregisterDescendants(const xml::Node &node)
{
    QList<xml::Node> nodes;
    collectHandledDescendants(*this, node, nodes);
    for (const xml::Node &n : std::as_const(nodes))
        UnregisterOne(n);
}

void TkyDocument::UnregisterOne(const xml::Node &node)
{
    TkyNodeHandler *handler = GetHandler(node);
    if (!handler)
        return;
    node.setUserData(nullptr);
    Unlink(handler);
    std::unique_ptr<TkyNodeHandler> owned(handler);
    HandlerLeft(handler);
    owned.reset();
}

void TkyDocument::ExtractNodeHandler(TkyNodeHandler *nodeHandler)
{
    if (FDestroying || !nodeHandler->FRegistered)
        return;
    if (nodeHandler->XMLNode().userData() == nodeHandler)
        nodeHandler->XMLNode().setUserData(nullptr);
    Unlink(nodeHandler); // the caller frees it
    HandlerLeft(nodeHandler);
    UnregisterDescendants(nodeHandler->XMLNode());
}

TkyNodeHandler *TkyDocument::DocumentElementHandler()
{
    if (!FXMLDocument)
        return nullptr;
    const xml::Node root = FXMLDocument->documentElement();
    if (root.isNull())
        return nullptr;
    if (TkyNodeHandler *handler = GetHandler(root))
        return handler;
    return RegisterNode(root);
}

void TkyDocument::NodeTextChanged()
{
    if (OnNodeTextChanged)
        OnNodeTextChanged(this);
}

void TkyDocument::SetDocumentType(TDocumentType value)
{
    if (FDocumentType != dtNone && value != FDocumentType)
        throw Exception(u"A dokumentum típusa csak egyszer állítható!"_s);
    FDocumentType = value;
}

QByteArray TkyDocument::GetCanonicalXML() const
{
    if (!FXMLDocument)
        return QByteArray();
    try {
        return FXMLDocument->canonicalText();
    } catch (...) {
        return QByteArray();
    }
}

void TkyDocument::StoreCurrentXML()
{
    // Only the digest is kept: the canonical text of a large request is megabytes.
    FStoredDigest.clear();
    FStoredXMLValid = false;
    if (!FXMLDocument)
        return;
    try {
        FStoredDigest = FXMLDocument->canonicalDigest();
    } catch (...) {
        return; // nothing stored: the document counts as modified
    }
    FStoredXMLValid = true;
    FStoredChangeCount = FXMLDocument->changeCount();
}

bool TkyDocument::IsDocumentModified() const
{
    if (!FStoredXMLValid) // nothing stored: modified unless there is nothing to store
        return !GetCanonicalXML().isEmpty();
    // Nothing changed since the digest was taken: the comparison could only find it equal.
    if (FXMLDocument->changeCount() == FStoredChangeCount)
        return false;
    if (FXMLDocument->canonicalDigest() != FStoredDigest)
        return true;
    FStoredChangeCount = FXMLDocument->changeCount(); // edited and edited back
    return false;
}

void TkyDocument::SetInPrintingMode(bool value)
{
    if (FInPrintingMode == value)
        return;
    FInPrintingMode = value;
    // A handler may bind or unbind controls here; walk a snapshot.
    QList<TkyNodeHandler *> handlers;
    handlers.reserve(FRegisteredCount);
    for (TkyNodeHandler *h = FFirstRegistered; h; h = h->FNextRegistered)
        handlers.append(h);
    for (TkyNodeHandler *handler : std::as_const(handlers))
        handler->SetInPrintingMode(value);
}

void TkyDocument::SetXMLInputErrorsDisplayed(bool value)
{
    if (FXMLInputErrorsDisplayed == value)
        return;
    FXMLInputErrorsDisplayed = value;
    // Every display has to be asked again on the next evaluation.
    for (TkyNodeHandler *h = FFirstRegistered; h; h = h->FNextRegistered) {
        h->FDisplayDirty = true;
        h->FDisplaySettled = false;
        if (IChildStateKeeper *keeper = ChildStateKeeperOf(h))
            keeper->AllChildrenDisplayTouched();
    }
}

void TkyDocument::RegisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &event)
{
    if (event.IsAssigned() && !FNodeHandlerUnregisteredEventsList.contains(event))
        FNodeHandlerUnregisteredEventsList.append(event);
}

void TkyDocument::UnregisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &event)
{
    const qsizetype index = FNodeHandlerUnregisteredEventsList.indexOf(event);
    if (index < 0)
        return;
    // While the subscribers are told, a subscriber that leaves is only blanked out, so that the
    // walk skips nobody.
    if (FNotifyingUnregistered > 0)
        FNodeHandlerUnregisteredEventsList[index] = TNodeHandlerListEvent();
    else
        FNodeHandlerUnregisteredEventsList.removeAt(index);
}

void TkyDocument::Link(TkyNodeHandler *nodeHandler)
{
    nodeHandler->FPreviousRegistered = FLastRegistered;
    nodeHandler->FNextRegistered = nullptr;
    if (FLastRegistered)
        FLastRegistered->FNextRegistered = nodeHandler;
    else
        FFirstRegistered = nodeHandler;
    FLastRegistered = nodeHandler;
    nodeHandler->FRegistered = true;
    ++FRegisteredCount;
    FDefaultValuesLength += nodeHandler->DefaultValue().size();
}

void TkyDocument::Unlink(TkyNodeHandler *nodeHandler)
{
    TkyNodeHandler *previous = nodeHandler->FPreviousRegistered;
    TkyNodeHandler *next = nodeHandler->FNextRegistered;
    (previous ? previous->FNextRegistered : FFirstRegistered) = next;
    (next ? next->FPreviousRegistered : FLastRegistered) = previous;
    nodeHandler->FPreviousRegistered = nodeHandler->FNextRegistered = nullptr;
    nodeHandler->FRegistered = false;
    --FRegisteredCount;
    if (!FDestroying)
        FDefaultValuesLength -= nodeHandler->DefaultValue().size();
}

void TkyDocument::HandlerLeft(TkyNodeHandler *nodeHandler)
{
    // The links to the handler clear whatever happens: they are the handler's own.
    nodeHandler->ClearLinks();
    if (FDestroying || FNodeHandlerUnregisteredEventsList.isEmpty())
        return;
    // A subscriber that fails is dropped; the next one still runs. Subscribers may come and go
    // meanwhile (a stripe freed on the news lets go of the document): those that go are blanked
    // out and swept away at the end, so the indices stay put.
    ++FNotifyingUnregistered;
    for (qsizetype i = 0; i < FNodeHandlerUnregisteredEventsList.size(); ++i) {
        const TNodeHandlerListEvent event = FNodeHandlerUnregisteredEventsList.at(i);
        if (!event.IsAssigned())
            continue;
        try {
            event(nodeHandler);
        } catch (...) {
            FNodeHandlerUnregisteredEventsList[i] = TNodeHandlerListEvent();
        }
    }
    if (--FNotifyingUnregistered == 0)
        FNodeHandlerUnregisteredEventsList.removeIf(
            [](const TNodeHandlerListEvent &event) { return !event.IsAssigned(); });
}

// ---- freeing closed documents in slices --------------------------------------------------------

namespace {

// How long one slice frees before the event loop has its turn again, and how many handlers or
// nodes go between two looks at the clock.
constexpr qint64 kReleaseSliceNanoseconds = 1'000'000;
constexpr int kReleasePiecesPerLook = 256;

struct TDocumentReleaseQueue
{
    std::deque<std::unique_ptr<TkyDocument>> Documents; // the first is being freed
    bool SliceScheduled = false;
    bool HookedToTheEnd = false;
};

TDocumentReleaseQueue &documentReleaseQueue()
{
    static TDocumentReleaseQueue queue;
    return queue;
}

// Frees the document now, wherever it stands in the queue.
void finishReleasingDocument(const TkyDocument *document)
{
    auto &documents = documentReleaseQueue().Documents;
    for (auto it = documents.begin(); it != documents.end(); ++it) {
        if (it->get() == document) {
            const std::unique_ptr<TkyDocument> going = std::move(*it);
            documents.erase(it);
            return;
        }
    }
}

void scheduleDocumentReleaseSlice();

// Frees up to count pieces of the closed document: its handlers, then the nodes of its DOM unless
// an editor still holds the DOM (it then goes whole with its last holder). False once nothing is
// left but what its destructor frees at once.
bool freeSomeOfDocument(TkyDocument &document, int count)
{
    if (document.FreeSomeHandlers(count))
        return true;
    const std::shared_ptr<xml::Document> &dom = document.SharedXMLDocument();
    return dom && dom.use_count() == 1 && xml::FreeSomeNodes(*dom, count);
}

void documentReleaseSlice()
{
    TDocumentReleaseQueue &queue = documentReleaseQueue();
    queue.SliceScheduled = false;
    QElapsedTimer clock;
    clock.start();
    while (!queue.Documents.empty() && clock.nsecsElapsed() < kReleaseSliceNanoseconds) {
        if (!freeSomeOfDocument(*queue.Documents.front(), kReleasePiecesPerLook))
            queue.Documents.pop_front();
    }
    if (!queue.Documents.empty())
        scheduleDocumentReleaseSlice();
}

void scheduleDocumentReleaseSlice()
{
    TDocumentReleaseQueue &queue = documentReleaseQueue();
    if (queue.SliceScheduled)
        return;
    queue.SliceScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &documentReleaseSlice);
}

} // namespace

void ReleaseDocumentInSlices(std::unique_ptr<TkyDocument> document)
{
    if (!document)
        return;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return; // freed here, at once
    TDocumentReleaseQueue &queue = documentReleaseQueue();
    if (!queue.HookedToTheEnd) {
        queue.HookedToTheEnd = true;
        QObject::connect(application, &QCoreApplication::aboutToQuit, &FinishReleasingDocuments);
        qAddPostRoutine(&FinishReleasingDocuments);
    }
    const TkyDocument *released = document.get();
    // Closing every open document reaches this one here now.
    OpenDocuments().SetReleaser(document.get(), [released] { finishReleasingDocument(released); });
    queue.Documents.push_back(std::move(document));
    scheduleDocumentReleaseSlice();
}

int DocumentsBeingReleased()
{
    return int(documentReleaseQueue().Documents.size());
}

void FinishReleasingDocuments()
{
    std::deque<std::unique_ptr<TkyDocument>> &documents = documentReleaseQueue().Documents;
    while (!documents.empty())
        documents.pop_front();
}
