// The node handler: its storage, the reading of its node, its construction and the handler tree.
// Its text, changes and bound control are in kynodehandlerbinding.cpp, its state in
// kynodehandlerstate.cpp.

#include "framework/kynodehandler.h"

#include "framework/childstatekeeper.h"
#include "framework/exception.h"
#include "framework/kydocument.h"

#include <QObject>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Storage for handlers: blocks of one size class are cut from large chunks and kept in a free
// list when given back. When the last handler goes, the chunks go too.
class HandlerPool
{
public:
    // The granule is also the alignment step. Blocks start at multiples of 16 within a chunk, and
    // each is large enough to hold a FreeBlock link once it is given back.
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 1024; // larger objects come from the heap
    static constexpr std::size_t kChunk = 256 * 1024;

    // Rounds the size up to whole granules, then takes a block of that class from its free list,
    // or cuts a new one from the newest chunk if the list is empty. A 200-byte object gets class
    // (200 + 15) / 16 = 13, a block of 208 bytes.
    void *Allocate(std::size_t size)
    {
        if (size > kLargest)
            return ::operator new(size);
        const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
        ++FLive;
        if (FreeBlock *block = FFree[sizeClass]) {
            FFree[sizeClass] = block->Next;
            return block;
        }
        const std::size_t bytes = sizeClass * kGranule;
        // The empty test matters after the pool has emptied itself: FChunkUsed is then 0, so the
        // size test alone would pass and back() would be called on an empty vector. Whatever is
        // left at the end of a full chunk is not used, as blocks are cut from the last chunk only.
        if (FChunkUsed + bytes > kChunk || FChunks.empty()) {
            // Not zeroed: every block is constructed over before it is used.
            FChunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunk));
            FChunkUsed = 0;
        }
        void *block = FChunks.back().get() + FChunkUsed;
        FChunkUsed += bytes;
        return block;
    }

    // The size must be the one given to Allocate: it decides between heap and pool and picks the
    // free list. A wrong size would later hand out a block that is too small.
    void Free(void *pointer, std::size_t size) noexcept
    {
        if (size > kLargest) {
            ::operator delete(pointer);
            return;
        }
        const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
        auto *block = static_cast<FreeBlock *>(pointer);
        block->Next = FFree[sizeClass];
        FFree[sizeClass] = block;
        // The free lists point into the chunks, so they have to be emptied together with them.
        // Large objects never enter this count, because both functions return before touching it.
        if (--FLive == 0) {
            FChunks.clear();
            FChunkUsed = 0;
            std::fill(std::begin(FFree), std::end(FFree), nullptr);
        }
    }

private:
    // The link lies in the freed block's own memory, so a free list needs no storage beyond its
    // head.
    struct FreeBlock
    {
        FreeBlock *Next;
    };
    std::vector<std::unique_ptr<std::byte[]>> FChunks;
    std::size_t FChunkUsed = 0;
    // Indexed by size class. The largest pooled size, 1024, gives class 64, hence the extra
    // element.
    FreeBlock *FFree[kLargest / kGranule + 1] = {};
    std::size_t FLive = 0;
};

HandlerPool &handlerPool()
{
    static HandlerPool *pool = new HandlerPool; // never destroyed: handlers may outlive statics
    return *pool;
}

} // namespace

// The address sanitizer sees handlers freed too early only in the heap: it gets them from there.
#if defined(__SANITIZE_ADDRESS__)
#define QUINTARO_HANDLER_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTARO_HANDLER_POOL 0
#endif
#endif
#ifndef QUINTARO_HANDLER_POOL
#define QUINTARO_HANDLER_POOL 1
#endif

void *TkyNodeHandler::operator new(std::size_t size)
{
    if constexpr (QUINTARO_HANDLER_POOL)
        return handlerPool().Allocate(size);
    return ::operator new(size);
}

// The destructor is virtual, so deleting through a base pointer passes the size of the real class,
// the same one operator new was given.
void TkyNodeHandler::operator delete(void *pointer, std::size_t size) noexcept
{
    if constexpr (QUINTARO_HANDLER_POOL)
        handlerPool().Free(pointer, size);
    else
        ::operator delete(pointer);
}
#undef QUINTARO_HANDLER_POOL

bool NodeHoldsText(const xml::Node &node)
{
    switch (node.kind()) {
    case xml::NodeKind::Attribute:
    case xml::NodeKind::Text:
    case xml::NodeKind::CData:
        return true;
    case xml::NodeKind::Element:
        // An element without children counts as holding text, namely the empty one.
        return node.isTextElement() || !node.hasChildNodes();
    default:
        return false;
    }
}

// Looks for the first node from position on that is not a comment. With the children a, b, a
// comment and c, position 2 skips the comment and gives c. A negative position means there is
// nothing to check.
bool FindUnreadChildNode(const xml::Node &node, int position, QString &name)
{
    if (position < 0)
        return false;
    for (xml::Node child = node.child(position); child; child = child.nextSibling()) {
        if (child.isComment())
            continue;
        if (!node.isElement())
            return false;
        // Stray text has no local name. The empty name makes RaiseInvalidXMLElement use its
        // message without a name.
        name = child.isElement() || child.isAttribute() ? child.localName() : QString();
        return true;
    }
    return false;
}

bool HasUnreadChildNode(const xml::Node &node, int position)
{
    QString name;
    return FindUnreadChildNode(node, position, name);
}

void CheckNoUnreadChildNode(const xml::Node &node, int position)
{
    QString name;
    if (FindUnreadChildNode(node, position, name))
        RaiseInvalidXMLElement(name);
}

namespace {

// Goes depth first and tests an element before descending, so the name reported is that of the
// outermost element without a handler on its branch.
void checkHandledBelow(const TkyDocument &document, const xml::Node &element)
{
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (!document.GetHandler(child))
            RaiseInvalidXMLElement(child.localName());
        checkHandledBelow(document, child);
    }
}

} // namespace

void CheckEveryElementHandled(const TkyDocument &document)
{
    const xml::Document *dom = document.XMLDocument();
    const xml::Node root = dom ? dom->documentElement() : xml::Node();
    // Without a DOM, a root element or a handler for the root, the check passes without looking at
    // anything.
    if (root && document.GetHandler(root))
        checkHandledBelow(document, root);
}

void RaiseInvalidXMLElement(const QString &name)
{
    if (name.isEmpty())
        throw Exception(u"Hibás XML elem"_s);
    throw Exception(u"Hibás XML elem"_s + u": <"_s + name + u">"_s);
}

// ---- construction ------------------------------------------------------------------------------

TkyNodeHandler::TkyNodeHandler(const xml::Node &node)
    : FXMLNode(node)
{}

TkyNodeHandler::~TkyNodeHandler()
{
    // Set before the rest of the teardown, so that code called from here can tell that the handler
    // is going away.
    FDestroying = true;
    ClearLinks();
    // Destroying a Connection object does not end the connection, so this one and those of the
    // state subscribers are disconnected explicitly.
    if (FRare)
        QObject::disconnect(FRare->ControlConnection);
    if (IkyXMLInputControl *control = XMLInputControl())
        control->RemoveTextChangeNotification(this);
    if (FRare)
        for (const StateSubscriber &subscriber : std::as_const(FRare->StateChangeNotificationList))
            QObject::disconnect(subscriber.Connection);
    // The document's list of handlers runs through the handlers themselves, so a registered one
    // must be taken out before its memory is given back.
    if (FRegistered && FOwnerDocument)
        FOwnerDocument->ExtractNodeHandler(this);
}

namespace {

// Few handlers keep their children (a request's sections): a lookup costs less than asking
// every handler's type.
std::unordered_map<const TkyNodeHandler *, IChildStateKeeper *> &childStateKeepers()
{
    static auto *keepers = new std::unordered_map<const TkyNodeHandler *, IChildStateKeeper *>;
    return *keepers; // never destroyed: handlers may outlive statics
}

} // namespace

IChildStateKeeper *ChildStateKeeperOf(const TkyNodeHandler *handler)
{
    if (!handler->FHasChildStateKeeper)
        return nullptr;
    const auto &keepers = childStateKeepers();
    const auto found = keepers.find(handler);
    return found == keepers.end() ? nullptr : found->second;
}

// Registering a handler again replaces its keeper. The flag must be set along with the entry,
// since ChildStateKeeperOf does not search the map without it.
void RegisterChildStateKeeper(const TkyNodeHandler *handler, IChildStateKeeper *keeper)
{
    childStateKeepers()[handler] = keeper;
    handler->FHasChildStateKeeper = true;
}

// Writes to the handler, so it has to be called while the handler still exists.
void UnregisterChildStateKeeper(const TkyNodeHandler *handler)
{
    childStateKeepers().erase(handler);
    handler->FHasChildStateKeeper = false;
}

// ---- tree building -----------------------------------------------------------------------------

TkyDocument *TkyNodeHandler::FindOwnerDocument() const
{
    // Only a document that was found is remembered; after a failed search the next call searches
    // again.
    if (!FOwnerDocument && FXMLNode)
        FOwnerDocument = OpenDocuments().kyDocumentFromXMLDocument(FXMLNode.ownerDocument());
    return FOwnerDocument;
}

// An owner can be set once. One that FindOwnerDocument has already found counts too, so this must
// come before any call that looks the owner up, even for the same document.
void TkyNodeHandler::SetOwnerDocument(TkyDocument *document)
{
    if (FOwnerDocument)
        throw Exception(u"Owner document double set."_s);
    FOwnerDocument = document;
}

TDocumentType TkyNodeHandler::DocumentType() const
{
    TkyDocument *document = OwnerDocument();
    return document ? document->DocumentType() : dtNone;
}

// Reports whether the element was made now or was already there. The position is a copy, so the
// caller's stays as it was, while AutoChild passes on its caller's variable.
TCreationMethod TkyNodeHandler::AddOrMoveXMLChildNode(xml::Node &newXMLNode, const QString &name,
                                                      int position)
{
    if (!FXMLNode.isElement())
        throw Exception(u"Hibás XML node típus hozzáadáskor!"_s);
    bool created = false;
    newXMLNode = FXMLNode.placeChildElement(position, name, created);
    return created ? xcmCreated : xcmLoaded;
}

// The handler must belong to a document by now, as the owner is used without a test.
TkyNodeHandler *TkyNodeHandler::RegisterChild(const xml::Node &node, bool mandatory,
                                              const QString &defaultValue, bool xmlInput)
{
    TkyNodeHandler *handler = OwnerDocument()->RegisterNode(node);
    handler->SetMandatory(mandatory);
    handler->SetDefaultValue(defaultValue);
    handler->SetXMLInput(xmlInput);
    handler->SetReportToNode(this);
    return handler;
}

IkyXMLHandlerComponent *TkyNodeHandler::AddOrMoveChild(const QString &name, int position,
                                                       bool mandatory, const QString &defaultValue,
                                                       const QString &value, bool xmlInput)
{
    xml::Node node;
    AddOrMoveXMLChildNode(node, name, position);
    TkyNodeHandler *handler = RegisterChild(node, mandatory, defaultValue, xmlInput);
    // A value equal to the default is not written: with default "0", the value "0" leaves the
    // element's text alone, while "5" replaces it, also in an element that was already there.
    if (!value.isEmpty() && value != defaultValue)
        node.setText(value);
    return handler;
}

IkyXMLHandlerComponent *TkyNodeHandler::AddAttribute(const QString &name, bool mandatory,
                                                     const QString &defaultValue,
                                                     const QString &value, bool xmlInput)
{
    if (!FXMLNode.isElement())
        throw Exception(u"Hibás XML node típus hozzáadáskor!"_s);
    // Looked up first so that an attribute already present keeps its text; only a missing one is
    // created, empty.
    xml::Node attribute = FXMLNode.attributeNode(name);
    if (attribute.isNull())
        attribute = FXMLNode.setAttribute(name, QString());
    TkyNodeHandler *handler = RegisterChild(attribute, mandatory, defaultValue, xmlInput);
    // Unlike for a child element, a value equal to the default is written here too.
    if (!value.isEmpty())
        attribute.setText(value);
    return handler;
}

IkyXMLHandlerComponent *TkyNodeHandler::AutoChild(const QString &name, int &position,
                                                  bool mandatory, const QString &defaultValue,
                                                  const QString &value, bool xmlInput,
                                                  const QString &mandatoryMessage,
                                                  TQueryState queryState, TQueryState checkWarning)
{
    if (!FXMLNode.isElement())
        throw Exception(u"Hibás XML node típus hozzáadáskor!"_s);
    bool created = false;
    const xml::Node node = FXMLNode.placeChildElement(position, name, created);
    TkyNodeHandler *handler = RegisterChild(node, mandatory, defaultValue, xmlInput);
    if (!value.isEmpty() && value != defaultValue)
        xml::Node(node).setText(value);
    handler->SetMandatoryMessage(mandatoryMessage);
    handler->SetOnQueryState(std::move(queryState));
    handler->SetOnCheckWarning(std::move(checkWarning));
    return handler;
}

// Takes out the handlers below first, then this handler, and the DOM node last. Only a direct
// child or attribute of this node is accepted; null or a foreign handler throws.
void TkyNodeHandler::RemoveChild(IkyXMLHandlerComponent *nodeHandler)
{
    if (!nodeHandler || nodeHandler->ParentNode() != this)
        throw Exception(u"Child remove error"_s);
    nodeHandler->RemoveAllChildren();
    // A copy, not a reference: XMLNode() refers to a field of the handler, which is freed before
    // the node is last used. The parent is fetched early as well.
    const xml::Node node = nodeHandler->XMLNode();
    xml::Node parent = node.parent();
    OwnerDocument()->UnregisterNode(node); // frees nodeHandler and the handlers of its attributes
    if (node.isAttribute())
        parent.removeAttribute(node.nodeName());
    else
        parent.removeChild(node);
}

void TkyNodeHandler::RemoveAllChildren()
{
    // Each pass removes the last child, until none is left. Nodes without a handler, such as
    // comments, are taken straight out of the DOM.
    while (xml::Node last = FXMLNode.lastChild()) {
        if (TkyNodeHandler *handler = GetHandler(last))
            RemoveChild(handler);
        else
            FXMLNode.removeChild(last);
    }
}

IkyXMLHandlerComponent *TkyNodeHandler::GetAttribute(const QString &name) const
{
    const xml::Node attribute = FXMLNode.attributeNode(name);
    return attribute ? GetHandler(attribute) : nullptr;
}

// Searches from position on and, on a match, moves position just past it, so repeated calls step
// through children of the same name. With the children a, b, a and position 1, searching for a
// matches index 2 and sets position to 3. Without a match position is unchanged.
IkyXMLHandlerComponent *TkyNodeHandler::GetChild(const QString &name, int &position) const
{
    if (position < 0)
        return nullptr;
    int index = position;
    for (xml::Node child = FXMLNode.child(position); child; child = child.nextSibling(), ++index) {
        if (child.hasLocalName(name)) {
            position = index + 1;
            // Null here means that the element exists but has no handler; position has moved on
            // all the same, which tells this from a failed search.
            return GetHandler(child);
        }
    }
    return nullptr;
}

IkyXMLHandlerComponent *TkyNodeHandler::GetHandler(const xml::Node &node) const
{
    TkyDocument *document = OwnerDocument();
    return document ? document->GetHandler(node) : nullptr;
}

IkyXMLHandlerComponent *TkyNodeHandler::ParentNode() const
{
    return DOMParentHandler();
}

// Asked of the DOM on each call instead of being stored, so the answer stays right when the node
// is moved.
TkyNodeHandler *TkyNodeHandler::DOMParentHandler() const
{
    return FXMLNode ? GetHandler(FXMLNode.parent()) : nullptr;
}
