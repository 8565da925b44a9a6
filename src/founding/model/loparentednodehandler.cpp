/*
 * Implements the binding, checking and error reporting that the element classes of the model
 * share. Build places the element at the parent's running position and then has CreateChildNodes
 * count the children in FChildIndex, which shows in the end whether a child node was left unread.
 * Items of a repeated element also keep a link to their list and tell it when their state is
 * touched or they are destroyed.
 */
#include "founding/model/loparentednodehandler.h"

#include "founding/model/namedsequence.h"
#include "framework/kyparentednodehandler.h"
#include "framework/runningposition.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

// Only the address of position is kept, so the caller's counter must live until Build has run.
TLOParentedNodeHandler::TLOParentedNodeHandler(IkyXMLHandlerComponent *parentHandler,
                                               const QString &nodeName, int &position)
    : FParentHandler(parentHandler)
    , FNodeName(nodeName)
    , FPosition(&position)
{}

// The derived parts of the item are already destroyed here, so the list can use it only as a base
// object or an address.
TLOParentedNodeHandler::~TLOParentedNodeHandler()
{
    if (FSequence)
        FSequence->ItemGone(this);
}

void TLOParentedNodeHandler::InvalidateState()
{
    TkyNodeHandler::InvalidateState();
    // The list is told after the inherited call, so it finds the item already invalidated.
    if (FSequence)
        FSequence->ItemStateTouched(this);
}

QString TLOParentedNodeHandler::DefaultMandatoryMessage()
{
    return TkyParentedNodeHandler::DefaultMandatoryMessage(); // one wording in every model
}

void TLOParentedNodeHandler::Build()
{
    TkyNodeHandler::Build();
    // The reference still names the parent's counter after the pointer is cleared. Children count
    // in this handler's own FChildIndex, so they do not disturb it.
    int &position = *FPosition;
    FPosition = nullptr;
    const xml::Node node = PlaceAtRunningPosition(this, FParentHandler, FNodeName, position);
    SetReportToNode(FParentHandler);

    if (!node.isTextElement()) {
        CreateChildNodes();
        CheckNoUnreadChildNode(node, FChildIndex);
        return;
    }
    // A text element is not searched for children. A class that has children of its own would be
    // left without them, so text where it expects elements makes the file damaged.
    CreateChildNodes();
    // A class without children leaves FChildIndex at 0, and its text is accepted. After one child
    // it is 1, and the text counts as an unread node.
    if (FChildIndex > 0)
        CheckNoUnreadChildNode(node, FChildIndex);
}

void TLOParentedNodeHandler::CreateChildNodes()
{
    FChildIndex = 0;
}

std::unique_ptr<TNamedSequence> TLOParentedNodeHandler::Sequence(const QString &nodeName,
                                                                 const TLOItemClass &itemsType,
                                                                 int minOccurrences,
                                                                 int maxOccurrences,
                                                                 const QString &mandatoryMessage)
{
    auto sequence = std::make_unique<TNamedSequence>(this, nodeName, FChildIndex, itemsType,
                                                     minOccurrences, maxOccurrences);
    // An empty message leaves the sequence's own in place; MakeMandatory puts in the default
    // instead.
    if (!mandatoryMessage.isEmpty())
        sequence->SetMandatoryMessage(mandatoryMessage);
    return sequence;
}

bool TLOParentedNodeHandler::TextIsOneOf(std::initializer_list<QStringView> values) const
{
    const xml::Node &node = XMLNode();
    // Such an element fails even if "" is among the values, although Text() returns "" for it.
    if (!node.isTextElement())
        return false;
    const QString text = node.text();
    for (QStringView value : values)
        if (text == value)
            return true;
    return false;
}

void TLOParentedNodeHandler::MakeMandatory(const QString &mandatoryMessage)
{
    SetMandatory(true);
    SetMandatoryMessage(mandatoryMessage.isEmpty() ? DefaultMandatoryMessage() : mandatoryMessage);
}

// Fail closes this test, so the first error keeps its message, while a warning can still be
// replaced by a later check.
bool TLOParentedNodeHandler::OpenForChecks() const
{
    return CurrentState() == kysOK || CurrentState() == kysWarning;
}

void TLOParentedNodeHandler::Fail(const QString &message)
{
    SetState(kysError);
    SetStateString(message);
    SetErrorSource(true);
}

// Sets the state outright and would turn an earlier error into a warning, so test OpenForChecks
// first.
void TLOParentedNodeHandler::Warn(const QString &message)
{
    SetState(kysWarning);
    SetStateString(message);
}

QString TLOParentedNodeHandler::Text() const
{
    const xml::Node &node = XMLNode();
    return node.isTextElement() ? node.text() : QString();
}

ILOPersonRegistry *FindLOPersonRegistry(const TkyNodeHandler *handler)
{
    // ILOPersonRegistry is no base of TkyNodeHandler, so the cast goes sideways and succeeds only
    // on a handler that inherits both. The nearest one wins, the starting handler included.
    for (const TkyNodeHandler *h = handler; h; h = h->ParentNode())
        if (auto *registry = dynamic_cast<ILOPersonRegistry *>(const_cast<TkyNodeHandler *>(h)))
            return registry;
    return nullptr;
}

// Both handlers must be non-null. Two changed handlers give false, just as two unchanged ones do.
bool ExactlyOneChanged(const TkyNodeHandler *a, const TkyNodeHandler *b)
{
    return a->Changed() != b->Changed();
}

} // namespace founding
