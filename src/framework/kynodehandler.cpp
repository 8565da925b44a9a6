#include "framework/kynodehandler.h"

#include "framework/childstatekeeper.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/unshownvalue.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

quint64 gUpdateStateCount = 0;

// Sets a flag for the lifetime of a scope, also when the scope is left by an exception.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag)
        : FFlag(flag)
    {
        FFlag = true;
    }
    ~FlagGuard() { FFlag = false; }

private:
    bool &FFlag;
};

// Storage for handlers: blocks of one size class are cut from large chunks and kept in a free
// list when given back. When the last handler goes, the chunks go too.
class HandlerPool
{
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 1024; // larger objects come from the heap
    static constexpr std::size_t kChunk = 256 * 1024;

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
        if (FChunkUsed + bytes > kChunk || FChunks.empty()) {
            // Not zeroed: every block is constructed over before it is used.
            FChunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunk));
            FChunkUsed = 0;
        }
        void *block = FChunks.back().get() + FChunkUsed;
        FChunkUsed += bytes;
        return block;
    }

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
        if (--FLive == 0) {
            FChunks.clear();
            FChunkUsed = 0;
            std::fill(std::begin(FFree), std::end(FFree), nullptr);
        }
    }

private:
    struct FreeBlock
    {
        FreeBlock *Next;
    };
    std::vector<std::unique_ptr<std::byte[]>> FChunks;
    std::size_t FChunkUsed = 0;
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

void TkyNodeHandler::operator delete(void *pointer, std::size_t size) noexcept
{
    if constexpr (QUINTARO_HANDLER_POOL)
        handlerPool().Free(pointer, size);
    else
        ::operator delete(pointer);
}

bool NodeHoldsText(const xml::Node &node)
{
    switch (node.kind()) {
    case xml::NodeKind::Attribute:
    case xml::NodeKind::Text:
    case xml::NodeKind::CData:
        return true;
    case xml::NodeKind::Element:
        return node.isTextElement() || !node.hasChildNodes();
    default:
        return false;
    }
}

bool FindUnreadChildNode(const xml::Node &node, int position, QString &name)
{
    if (position < 0)
        return false;
    for (xml::Node child = node.child(position); child; child = child.nextSibling()) {
        if (child.isComment())
            continue;
        if (!node.isElement())
            return false;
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
    FDestroying = true;
    ClearLinks();
    if (FRare)
        QObject::disconnect(FRare->ControlConnection);
    if (IkyXMLInputControl *control = XMLInputControl())
        control->RemoveTextChangeNotification(this);
    if (FRare)
        for (const StateSubscriber &subscriber : std::as_const(FRare->StateChangeNotificationList))
            QObject::disconnect(subscriber.Connection);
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

void RegisterChildStateKeeper(const TkyNodeHandler *handler, IChildStateKeeper *keeper)
{
    childStateKeepers()[handler] = keeper;
    handler->FHasChildStateKeeper = true;
}

void UnregisterChildStateKeeper(const TkyNodeHandler *handler)
{
    childStateKeepers().erase(handler);
    handler->FHasChildStateKeeper = false;
}

quint64 TkyNodeHandler::UpdateStateCount()
{
    return gUpdateStateCount;
}

// ---- tree building -----------------------------------------------------------------------------

TkyDocument *TkyNodeHandler::OwnerDocument() const
{
    if (!FOwnerDocument && FXMLNode)
        FOwnerDocument = OpenDocuments().kyDocumentFromXMLDocument(FXMLNode.ownerDocument());
    return FOwnerDocument;
}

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

TCreationMethod TkyNodeHandler::AddOrMoveXMLChildNode(xml::Node &newXMLNode, const QString &name,
                                                      int position)
{
    if (!FXMLNode.isElement())
        throw Exception(u"Hibás XML node típus hozzáadáskor!"_s);
    if (position < 0) {
        newXMLNode = FXMLNode.insertNewChildElement(-1, name);
        return xcmCreated;
    }
    xml::Node atPosition = FXMLNode.child(position);
    for (xml::Node child = atPosition; child; child = child.nextSibling()) {
        if (child.isElement() && child.localName() == name) {
            if (child != atPosition)
                FXMLNode.insertChild(position, child); // pulled into schema order
            newXMLNode = child;
            return xcmLoaded;
        }
    }
    newXMLNode = FXMLNode.insertNewChildElement(atPosition ? position : -1, name);
    return xcmCreated;
}

IkyXMLHandlerComponent *TkyNodeHandler::AddOrMoveChild(const QString &name, int position,
                                                       bool mandatory, const QString &defaultValue,
                                                       const QString &value, bool xmlInput)
{
    xml::Node node;
    AddOrMoveXMLChildNode(node, name, position);
    TkyNodeHandler *handler = OwnerDocument()->RegisterNode(node);
    handler->SetMandatory(mandatory);
    handler->SetDefaultValue(defaultValue);
    handler->SetXMLInput(xmlInput);
    handler->SetReportToNode(this);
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
    xml::Node attribute = FXMLNode.attributeNode(name);
    if (attribute.isNull())
        attribute = FXMLNode.setAttribute(name, QString());
    TkyNodeHandler *handler = OwnerDocument()->RegisterNode(attribute);
    handler->SetMandatory(mandatory);
    handler->SetDefaultValue(defaultValue);
    handler->SetXMLInput(xmlInput);
    handler->SetReportToNode(this);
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
    if (position >= 0) {
        const int count = FXMLNode.childCount();
        while (position < count && FXMLNode.child(position).isComment())
            ++position;
    }
    if (FXMLNode.childCount() < position)
        position = -1;
    IkyXMLHandlerComponent *handler =
        AddOrMoveChild(name, position, mandatory, defaultValue, value, xmlInput);
    handler->SetMandatoryMessage(mandatoryMessage);
    handler->SetOnQueryState(std::move(queryState));
    handler->SetOnCheckWarning(std::move(checkWarning));
    position = position == -1 ? FXMLNode.childCount() : position + 1;
    return handler;
}

void TkyNodeHandler::RemoveChild(IkyXMLHandlerComponent *nodeHandler)
{
    if (!nodeHandler || nodeHandler->ParentNode() != this)
        throw Exception(u"Child remove error"_s);
    nodeHandler->RemoveAllChildren();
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

IkyXMLHandlerComponent *TkyNodeHandler::GetChild(const QString &name, int &position) const
{
    if (position < 0)
        return nullptr;
    int index = position;
    for (xml::Node child = FXMLNode.child(position); child; child = child.nextSibling(), ++index) {
        if (child.localName() == name) {
            position = index + 1;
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

TkyNodeHandler *TkyNodeHandler::DOMParentHandler() const
{
    return FXMLNode ? GetHandler(FXMLNode.parent()) : nullptr;
}

template<class F>
void TkyNodeHandler::ForEachChildHandler(F &&f) const
{
    TkyDocument *document = OwnerDocument();
    if (!document || !FXMLNode)
        return;
    for (xml::Node child = FXMLNode.firstChild(); child; child = child.nextSibling())
        if (TkyNodeHandler *handler = document->GetHandler(child))
            f(handler);
}

template<class F>
void TkyNodeHandler::ForEachAttributeHandler(F &&f) const
{
    TkyDocument *document = OwnerDocument();
    if (!document || !FXMLNode.isElement())
        return;
    for (xml::Node a = FXMLNode.attribute(0); a; a = a.nextAttribute())
        if (TkyNodeHandler *handler = document->GetHandler(a))
            f(handler);
}

// ---- change propagation -------------------------------------------------------------------------

int TkyNodeHandler::IndexOfXMLNode() const
{
    return FXMLNode.parent().indexOf(FXMLNode);
}

QString TkyNodeHandler::NodeText() const
{
    return FXMLNode && NodeHoldsText(FXMLNode) ? FXMLNode.text() : QString();
}

namespace {

quint32 gChangedMemoEpoch = 0; // of the outermost ChangedMemo alive; 0 when none is
quint32 gLastChangedMemoEpoch = 0;
int gChangedMemoDepth = 0;

} // namespace

TkyNodeHandler::ChangedMemo::ChangedMemo()
{
    if (gChangedMemoDepth++ > 0)
        return;
    if (++gLastChangedMemoEpoch == 0) // wrapped: no handler may still hold an answer of epoch 1
        gLastChangedMemoEpoch = 1;
    gChangedMemoEpoch = gLastChangedMemoEpoch;
}

TkyNodeHandler::ChangedMemo::~ChangedMemo()
{
    if (--gChangedMemoDepth == 0)
        gChangedMemoEpoch = 0;
}

namespace {

// Set by an answer of Changed() that may change while the DOM does not (a handler with a rule of
// its own below): whoever asked then keeps no answer built on it.
bool gChangedUnsettled = false;

} // namespace

bool TkyNodeHandler::Changed() const
{
    if ((FChangedStamp != 0 && FXMLNode.unchangedSince(FChangedStamp)) ||
        (gChangedMemoEpoch != 0 && FChangedMemoEpoch == gChangedMemoEpoch)) {
        gChangedUnsettled = gChangedUnsettled || !FChangedSettled || FChangedOwnRule;
        return FChangedMemo;
    }
    const bool outerUnsettled = gChangedUnsettled;
    gChangedUnsettled = false;
    bool changed = false;
    if (FXMLNode.isTextElement() || FXMLNode.isAttribute()) {
        changed = FXMLNode.text() != DefaultValue();
    } else if (TkyDocument *document = OwnerDocument(); document && FXMLNode.isElement()) {
        for (xml::Node a = FXMLNode.attribute(0); a && !changed; a = a.nextAttribute())
            if (TkyNodeHandler *handler = document->GetHandler(a))
                changed = handler->Changed();
        for (xml::Node child = FXMLNode.firstChild(); child && !changed;
             child = child.nextSibling())
            if (TkyNodeHandler *handler = document->GetHandler(child))
                changed = handler->Changed();
    }
    const bool settled = !gChangedUnsettled;
    gChangedUnsettled = outerUnsettled || !settled || FChangedOwnRule;
    FChangedMemo = changed;
    FChangedSettled = settled;
    FChangedStamp = 0;
    FChangedMemoEpoch = gChangedMemoEpoch;
    // Reading a text may have normalised an empty element, so the stamp is read afterwards.
    if (settled && FXMLNode)
        if (xml::Document *dom = FXMLNode.ownerDocument())
            FChangedStamp = dom->readChangeStamp();
    return changed;
}

void TkyNodeHandler::SetDefaultValue(const QString &value)
{
    if (DefaultValue() == value)
        return;
    rare().DefaultValue = value;
    // The answer of Changed() of this node and of everything above it may differ now.
    FXMLNode.noteSubtreeChange();
}

void TkyNodeHandler::XMLInputChanged()
{
    SetXMLValueFromControl();
}

void TkyNodeHandler::ChildNodeChanged()
{
    // Every ancestor is invalidated before anybody hears of the change.
    InvalidateState();
    TkyNodeHandler *reportTo =
        FRare && FRare->ReportToNode ? FRare->ReportToNode : DOMParentHandler();
    if (reportTo) {
        reportTo->ChildNodeChanged();
    } else if (TkyDocument *document = OwnerDocument()) {
        document->NodeTextChanged();
    }
    if (FDestroying || !FRare)
        return;
    QList<TNotifyEvent> &subscribers = FRare->ChangeNotificationList;
    for (qsizetype i = 0; i < subscribers.size();) {
        try {
            const TNotifyEvent event = subscribers.at(i);
            event(this);
            ++i;
        } catch (...) {
            // A failing subscriber is dropped; the next one is not skipped.
            if (i < subscribers.size())
                subscribers.removeAt(i);
        }
    }
}

void TkyNodeHandler::SubscribeToOnChange(const TNotifyEvent &event)
{
    rare().ChangeNotificationList.append(event);
}

void TkyNodeHandler::UnsubscribeFromOnChange(const TNotifyEvent &event)
{
    if (FRare)
        FRare->ChangeNotificationList.removeOne(event);
}

void TkyNodeHandler::SetXMLNodeText(const QString &value)
{
    if (!(FXMLNode.isTextElement() || FXMLNode.isAttribute()) || FXMLNode.text() == value)
        return;
    if (!xml::isXmlText(value))
        throw Exception(u"A beírt szöveg olyan vezérlőkaraktert tartalmaz, amely nem menthető. "
                        u"Távolítsa el, és próbálja újra!"_s);
    FXMLNode.setText(value);
    if (FXMLInput)
        SetControlValueFromXML();
    ChildNodeChanged();
}

bool TkyNodeHandler::Clear()
{
    const QString &defaultValue = DefaultValue();
    if (!(FXMLNode.isTextElement() || FXMLNode.isAttribute()) || FXMLNode.text() == defaultValue)
        return false;
    FXMLNode.setText(defaultValue);
    if (FXMLInput)
        SetControlValueFromXML();
    InvalidateState();
    ChildNodeChanged();
    return true;
}

// ---- binding ------------------------------------------------------------------------------------

namespace {

QString UnshownValue(IkyXMLInputControl *control)
{
    const auto *keeper = dynamic_cast<const IUnshownValueKeeper *>(control);
    return keeper ? keeper->UnshownXMLValue() : QString();
}

} // namespace

void TkyNodeHandler::SetXMLNode(const xml::Node &node)
{
    if (FXMLNode == node)
        return;
    FXMLNode = node;
    FChangedStamp = 0; // kept for the other node
    SetControlValueFromXML();
    SetXMLValueFromControl();
}

void TkyNodeHandler::SetXMLInputControl(IkyXMLInputControl *control)
{
    if (XMLInputControl() == control)
        return;
    if (IkyXMLInputControl *old = XMLInputControl()) {
        old->ShowXMLError(false, QString());
        old->RemoveTextChangeNotification(this);
        if (FRare)
            QObject::disconnect(FRare->ControlConnection);
    }
    if (control || FRare)
        rare().XMLInputControl = control;
    if (!control)
        return;
    if (QObject *component = control->GetComponent())
        rare().ControlConnection =
            QObject::connect(component, &QObject::destroyed, [this] { ForgetControl(); });
    control->TextChangeNotification(this);
    SetXMLInput(true);
    // The XML wins: the control shows the node's text first, and only a value the control then
    // still differs in is written back.
    SetControlValueFromXML();
    SetXMLValueFromControl();
    UpdateErrorDisplay();
    // A value the control keeps without showing it is told in the state of the handler and of
    // everything above it.
    if (!UnshownValue(control).isEmpty()) {
        TkyNodeHandler *top = this;
        for (TkyNodeHandler *h = this; h; h = h->DOMParentHandler()) {
            h->InvalidateState();
            top = h;
        }
        (void)top->State();
    }
}

void TkyNodeHandler::ForgetControl()
{
    if (FRare) {
        FRare->XMLInputControl = nullptr;
        QObject::disconnect(FRare->ControlConnection);
        FRare->PrintingXMLInputControl = nullptr;
    }
}

void TkyNodeHandler::SetXMLInput(bool value)
{
    if (FXMLInput != value)
        FXMLInput = XMLInputControl() ? true : value;
}

void TkyNodeHandler::SetControlValueFromXML()
{
    FlagGuard guard(FSettingControlValue);
    IkyXMLInputControl *control = XMLInputControl();
    if (FXMLNode && control && NodeHoldsText(FXMLNode))
        control->SetXMLValue(FXMLNode.text());
}

void TkyNodeHandler::SetXMLValueFromControl()
{
    IkyXMLInputControl *control = XMLInputControl();
    if (!FXMLNode || FSettingControlValue || !control || !NodeHoldsText(FXMLNode))
        return;
    // Characters that XML cannot hold never enter the document, whatever the control let in;
    // the control then shows what was stored.
    const QString typed = control->GetXMLValue();
    const QString value = xml::isXmlText(typed) ? typed : xml::withoutNonXmlCharacters(typed);
    if (FXMLNode.text() != value) {
        FXMLNode.setText(value);
        ChildNodeChanged();
    }
    if (value != typed)
        SetControlValueFromXML();
}

void TkyNodeHandler::ClearLinks()
{
    if (!FRare)
        return;
    while (TNodeHandlerLink *link = FRare->FirstLink)
        link->Unlink();
}

void TNodeHandlerLink::Set(TkyNodeHandler *handler)
{
    if (handler == FHandler)
        return;
    if (FHandler)
        Unlink();
    if (!handler)
        return;
    TNodeHandlerLink *&first = handler->rare().FirstLink;
    FNext = first;
    if (first)
        first->FPrevious = this;
    first = this;
    FHandler = handler;
}

void TNodeHandlerLink::Unlink()
{
    (FPrevious ? FPrevious->FNext : FHandler->FRare->FirstLink) = FNext;
    if (FNext)
        FNext->FPrevious = FPrevious;
    FHandler = nullptr;
    FPrevious = FNext = nullptr;
}

TkyNodeHandler::Rare &TkyNodeHandler::rare()
{
    if (!FRare)
        FRare = std::make_unique<Rare>();
    return *FRare;
}

namespace {

const TQueryState gNoQueryState;
const QString gNoDefaultValue;

} // namespace

const QString &TkyNodeHandler::DefaultValue() const
{
    return FRare ? FRare->DefaultValue : gNoDefaultValue;
}

const TQueryState &TkyNodeHandler::OnQueryState() const
{
    return FRare ? FRare->OnQueryState : gNoQueryState;
}

void TkyNodeHandler::SetOnQueryState(TQueryState value)
{
    if (value || FRare)
        rare().OnQueryState = std::move(value);
}

const TQueryState &TkyNodeHandler::OnCheckWarning() const
{
    return FRare ? FRare->OnCheckWarning : gNoQueryState;
}

void TkyNodeHandler::SetOnCheckWarning(TQueryState value)
{
    if (value || FRare)
        rare().OnCheckWarning = std::move(value);
}

namespace {

// The mandatory messages of all handlers. They are fixed texts of the models, so the table stays
// small; a text is added on its first use and kept for the program's lifetime.
class MandatoryMessages
{
public:
    QString At(quint32 index)
    {
        const QMutexLocker lock(&FMutex);
        return FTexts.at(index);
    }
    quint32 IndexOf(const QString &text)
    {
        if (text.isEmpty())
            return 0;
        const QMutexLocker lock(&FMutex);
        // A model hands the same literal to handler after handler: a text of static storage
        // is known by its address, which no other text can take over.
        const bool literal = !text.data_ptr().isMutable();
        if (literal && text.constData() == FLastLiteral && text.size() == FLastLiteralSize)
            return FLastLiteralIndex;
        quint32 index = 0;
        if (const auto found = FIndex.constFind(text); found != FIndex.cend()) {
            index = found.value();
        } else {
            index = quint32(FTexts.size());
            FTexts.append(text);
            FIndex.insert(text, index);
        }
        if (literal) {
            FLastLiteral = text.constData();
            FLastLiteralSize = text.size();
            FLastLiteralIndex = index;
        }
        return index;
    }

private:
    QMutex FMutex;
    QList<QString> FTexts{QString()};
    QHash<QString, quint32> FIndex;
    const QChar *FLastLiteral = nullptr;
    qsizetype FLastLiteralSize = 0;
    quint32 FLastLiteralIndex = 0;
};

MandatoryMessages &mandatoryMessages()
{
    static auto *messages = new MandatoryMessages; // never destroyed: handlers may outlive statics
    return *messages;
}

} // namespace

QString TkyNodeHandler::GetMandatoryMessage() const
{
    return FMandatoryMessage ? mandatoryMessages().At(FMandatoryMessage) : QString();
}

void TkyNodeHandler::SetMandatoryMessage(const QString &value)
{
    FMandatoryMessage = mandatoryMessages().IndexOf(value);
}

TkyNodeHandler *TkyNodeHandler::ReportToNode() const
{
    if (FRare && FRare->ReportToNode)
        return FRare->ReportToNode;
    return FReportsToParent ? DOMParentHandler() : nullptr;
}

void TkyNodeHandler::SetReportToNode(TkyNodeHandler *value)
{
    // The parent node's handler is where a change goes anyway: only another one is kept.
    FReportsToParent = value && value == DOMParentHandler();
    if (!FReportsToParent && (value || FRare))
        rare().ReportToNode = value;
    else if (FRare)
        FRare->ReportToNode = nullptr;
}

void TkyNodeHandler::SetInPrintingMode(bool value)
{
    if (FInPrintingMode == value)
        return;
    FInPrintingMode = value;
    if (value) {
        // Printing draws the value itself; the control is parked meanwhile, and forgotten if it
        // is destroyed before printing ends.
        IkyXMLInputControl *control = XMLInputControl();
        SetXMLInputControl(nullptr);
        if (!control)
            return;
        rare().PrintingXMLInputControl = control;
        if (control->GetComponent())
            FRare->ControlConnection = QObject::connect(
                control->GetComponent(), &QObject::destroyed, [this] { ForgetControl(); });
    } else if (FRare) {
        QObject::disconnect(FRare->ControlConnection);
        IkyXMLInputControl *parked = FRare->PrintingXMLInputControl;
        FRare->PrintingXMLInputControl = nullptr;
        SetXMLInputControl(parked);
    }
}

// ---- state --------------------------------------------------------------------------------------

TkyState TkyNodeHandler::State()
{
    if (!FStateValid)
        UpdateState();
    return FState;
}

void TkyNodeHandler::SetState(TkyState value)
{
    if (FState == value)
        return;
    FState = value;
    if (value == kysOK)
        FStateString.clear();
}

void TkyNodeHandler::InvalidateState()
{
    FStateValid = false;
    MarkDisplayDirty();
}

void TkyNodeHandler::MarkDisplayDirty()
{
    for (TkyNodeHandler *h = this; h && !h->FDisplayDirty;) {
        h->FDisplayDirty = true;
        TkyNodeHandler *parent = h->DOMParentHandler();
        if (IChildStateKeeper *keeper = parent ? ChildStateKeeperOf(parent) : nullptr)
            keeper->ChildDisplayTouched(h);
        h = parent;
    }
}

void TkyNodeHandler::UpdateState()
{
    ++gUpdateStateCount;
    MarkDisplayDirty();
    bool errorTaken = false;
    if (FMandatory) {
        if (Changed()) {
            FState = kysOK;
            FStateString.clear();
        } else {
            FState = kysError;
            FStateString = GetMandatoryMessage();
            if (FXMLInput)
                FErrorSource = true;
            errorTaken = true;
        }
        SetDisplaysStatus(true);
    } else if (Changed()) {
        FState = kysOK;
        FStateString.clear();
        SetDisplaysStatus(true);
    } else {
        FState = kysIrrelevant;
        FStateString.clear();
        SetDisplaysStatus(false);
    }

    auto takeChild = [this, &errorTaken](TkyNodeHandler *child) {
        const TkyState childState = child->State();
        if (FState != kysOK && FState != kysWarning)
            return; // nothing entered here, or a missing value keeps its own message
        if (childState == kysWarning) {
            FState = kysWarning;
            const QString &message = child->StateString();
            if (FStateString.contains(message))
                return;
            if (!message.isEmpty())
                FStateString =
                    FStateString.isEmpty() ? message : FStateString + u"\r\n"_s + message;
        } else if (childState == kysError && !errorTaken) {
            FState = kysError;
            FStateString = child->StateString();
            errorTaken = true;
        }
    };
    if (IChildStateKeeper *keeper = ChildStateKeeperOf(this))
        keeper->ForEachStateChild(takeChild);
    else
        ForEachChildHandler(takeChild);
    ForEachAttributeHandler(takeChild);

    DoQueryState();
    if (FState == kysOK) {
        FErrorSource = false;
        DoCheckWarning();
    }
    // A bound (or, while printing, parked) control that keeps the node's text without showing it
    // makes the state a warning that quotes the text.
    if (FState == kysOK || FState == kysWarning) {
        IkyXMLInputControl *control = XMLInputControl();
        if (!control && FRare)
            control = FRare->PrintingXMLInputControl;
        const QString unshown = UnshownValue(control);
        if (!unshown.isEmpty() && unshown == NodeText()) {
            const QString message =
                u"A tárolt szöveg egyik választható lehetőséggel sem egyezik: „%1”. Változatlanul "
                u"megmarad, amíg nem választ a lehetőségek közül."_s.arg(unshown);
            FState = kysWarning;
            if (!FStateString.contains(message))
                FStateString =
                    FStateString.isEmpty() ? message : FStateString + u"\r\n"_s + message;
        }
    }
    if (FRare)
        for (qsizetype i = 0; i < FRare->StateChangeNotificationList.size(); ++i)
            FRare->StateChangeNotificationList.at(i).Handler->SetKYStateAndHint(FState,
                                                                                FStateString);
    FStateValid = true;
    UpdateErrorDisplay();
}

void TkyNodeHandler::DoQueryState()
{
    if (FRare && FRare->OnQueryState)
        FRare->OnQueryState(this);
}

void TkyNodeHandler::DoCheckWarning()
{
    if (FRare && FRare->OnCheckWarning)
        FRare->OnCheckWarning(this);
}

void TkyNodeHandler::UpdateErrorDisplay()
{
    IkyXMLInputControl *control = XMLInputControl();
    if (!control)
        return;
    TkyDocument *document = OwnerDocument();
    const bool show = document && document->XMLInputErrorsDisplayed() && FDisplaysStatus &&
                      FStatusDisplayEnabled && FState == kysError && FErrorSource;
    control->ShowXMLError(show, show ? FStateString : QString());
}

void TkyNodeHandler::SetDisplaysStatus(bool value)
{
    const bool unchanged = FDisplaysStatus == value;
    FDisplaysStatus = value;
    UpdateErrorDisplay();
    // Below a displayed handler only the branches in error keep their errors displayed. A
    // subtree that nothing touched since its last cascade with the same value would come out the
    // same, so it is skipped.
    if (unchanged && !FDisplayDirty)
        return;
    FDisplayDirty = false;
    auto cascade = [value](TkyNodeHandler *child) {
        child->SetDisplaysStatus(value && child->State() == kysError);
    };
    if (IChildStateKeeper *keeper = ChildStateKeeperOf(this))
        keeper->ForEachDisplayChild(!unchanged, cascade);
    else
        ForEachChildHandler(cascade);
    ForEachAttributeHandler(cascade);
}

void TkyNodeHandler::SetStatusDisplayEnabled(bool value)
{
    FStatusDisplayEnabled = value;
    InvalidateState();
    UpdateErrorDisplay();
    auto cascade = [value](TkyNodeHandler *child) { child->SetStatusDisplayEnabled(value); };
    ForEachChildHandler(cascade);
    ForEachAttributeHandler(cascade);
}

void TkyNodeHandler::StateChangeNotification(IStateHandler *stateHandler)
{
    if (!stateHandler)
        return;
    StateSubscriber subscriber{stateHandler, {}};
    if (QObject *component = stateHandler->GetComponent())
        subscriber.Connection =
            QObject::connect(component, &QObject::destroyed,
                             [this, stateHandler] { ForgetStateHandler(stateHandler); });
    rare().StateChangeNotificationList.append(subscriber);
}

void TkyNodeHandler::RemoveStateChangeNotification(IStateHandler *stateHandler)
{
    if (!FRare)
        return;
    QList<StateSubscriber> &subscribers = FRare->StateChangeNotificationList;
    for (qsizetype i = 0; i < subscribers.size(); ++i) {
        if (subscribers.at(i).Handler == stateHandler) {
            QObject::disconnect(subscribers.at(i).Connection);
            subscribers.removeAt(i);
            return;
        }
    }
}

void TkyNodeHandler::ForgetStateHandler(IStateHandler *stateHandler)
{
    RemoveStateChangeNotification(stateHandler);
}
