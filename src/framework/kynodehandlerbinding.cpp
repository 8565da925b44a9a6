// The node handler's text and its change propagation, its bound control and its options.

#include "framework/kynodehandler.h"

#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/unshownvalue.h"
#include "framework/valuechoices.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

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

} // namespace

// ---- change propagation -------------------------------------------------------------------------

int TkyNodeHandler::IndexOfXMLNode() const
{
    return FXMLNode.parent().indexOf(FXMLNode);
}

QString TkyNodeHandler::NodeText() const
{
    // Read without giving an empty element a text node: a page bound for a moment, or a state
    // check, leaves the document as it was.
    return FXMLNode && NodeHoldsText(FXMLNode) ? FXMLNode.peekText() : QString();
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
    // A default of blanks alone (the four empty boxes of an activity code) is also met by an
    // empty text: a file holds it as blanks, which its parse reads as nothing, so the same value
    // reads back either way.
    const auto differsFromDefault = [this] {
        const QString &defaultValue = DefaultValue();
        return !FXMLNode.peekTextEquals(defaultValue) &&
               !(!defaultValue.isEmpty() && FXMLNode.peekTextEquals(QString()) &&
                 defaultValue.trimmed().isEmpty());
    };
    if (FXMLNode.isTextElement() || FXMLNode.isAttribute()) {
        changed = differsFromDefault();
    } else if (TkyDocument *document = OwnerDocument(); document && FXMLNode.isElement()) {
        // An element without children holds nothing entered (what its attributes hold counts).
        auto changedHandler = [](void *data) {
            return static_cast<TkyNodeHandler *>(data)->Changed();
        };
        changed =
            FXMLNode.anyAttributeData(changedHandler) || FXMLNode.anyChildData(changedHandler);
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
    const QString &old = DefaultValue();
    if (old == value)
        return;
    if (FRegistered && FOwnerDocument)
        FOwnerDocument->FDefaultValuesLength += value.size() - old.size();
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
    if (FDestroying)
        return;
    // A subscriber may unbind the handler's control: the record is looked up again each time.
    for (qsizetype i = 0; FRare && i < FRare->ChangeNotificationList.size();) {
        try {
            const TNotifyEvent event = FRare->ChangeNotificationList.at(i);
            event(this);
            ++i;
        } catch (...) {
            // A failing subscriber is dropped; the next one is not skipped.
            if (FRare && i < FRare->ChangeNotificationList.size())
                FRare->ChangeNotificationList.removeAt(i);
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
    if (!FXMLNode || !NodeHoldsText(FXMLNode) || FXMLNode.peekTextEquals(value))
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
    if (!FXMLNode || !NodeHoldsText(FXMLNode) || FXMLNode.peekTextEquals(defaultValue))
        return false;
    FXMLNode.setText(defaultValue);
    if (FXMLInput)
        SetControlValueFromXML();
    InvalidateState();
    ChildNodeChanged();
    return true;
}

// ---- binding ------------------------------------------------------------------------------------

void TkyNodeHandler::SetXMLNode(const xml::Node &node)
{
    if (FXMLNode == node)
        return;
    FXMLNode = node;
    FChangedStamp = 0; // kept for the other node
    SetControlValueFromXML();
    SetXMLValueFromControl();
}

namespace {

// The elements standing where the handler's does that no control shows and that hold a value the
// choices noted there do not show: their states, and those above them, are evaluated again, so
// that they tell the kept value.
void InvalidateStatesOfUnshownValues(TkyNodeHandler *handler)
{
    TkyDocument *document = handler->OwnerDocument();
    const xml::Node element = handler->XMLNode();
    const TValueChoices *choices = ValueChoicesOf(document, element);
    if (!document || !choices)
        return;
    // The names from the root down to the element; only the elements of those names are walked.
    QList<const void *> names;
    for (xml::Node up = element; up && up.isElement(); up = up.parent())
        names.prepend(up.nameIdentity());
    QList<TkyNodeHandler *> keeping;
    const std::function<void(const xml::Node &, qsizetype)> walk = [&](const xml::Node &node,
                                                                       qsizetype depth) {
        if (depth + 1 == names.size()) {
            TkyNodeHandler *other = document->GetHandler(node);
            if (other && other != handler && !other->XMLInputControl()) {
                const QString text = other->NodeText();
                if (!text.isEmpty() && !choices->Shown.contains(text))
                    keeping.append(other);
            }
            return;
        }
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement() && child.nameIdentity() == names.at(depth + 1))
                walk(child, depth + 1);
    };
    const xml::Node root = document->XMLDocument()->documentElement();
    if (names.isEmpty() || root.nameIdentity() != names.first())
        return;
    walk(root, 0);
    TkyNodeHandler *top = nullptr;
    for (TkyNodeHandler *other : std::as_const(keeping))
        for (xml::Node up = other->XMLNode(); up && up.isElement(); up = up.parent())
            if (TkyNodeHandler *h = document->GetHandler(up)) {
                h->InvalidateState();
                top = h;
            }
    if (top)
        (void)top->State();
}

} // namespace

QString UnshownValueOf(IkyXMLInputControl *control)
{
    const IUnshownValueKeeper *keeper = control ? control->UnshownValueKeeper() : nullptr;
    return keeper ? keeper->UnshownXMLValue() : QString();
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
    if (!control) {
        ReleaseRareIfEmpty();
        return;
    }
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
    // What a control that keeps values it cannot show offers is noted for the element's place:
    // the elements of that place no control shows (the items whose rows are not made) are checked
    // against it. Where it is new, those holding a value it would keep tell it from now on.
    if (const IUnshownValueKeeper *keeper = control->UnshownValueKeeper())
        if (NoteValueChoices(OwnerDocument(), FXMLNode,
                             {keeper->ShownValues(), keeper->OffersChoices()}))
            InvalidateStatesOfUnshownValues(this);
    // A value the control keeps without showing it is told in the state of the handler and of
    // everything above it.
    if (!UnshownValueOf(control).isEmpty()) {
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
        ReleaseRareIfEmpty();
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
        control->SetXMLValue(FXMLNode.peekText());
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
    if (!FXMLNode.peekTextEquals(value)) {
        FXMLNode.setText(value);
        ChildNodeChanged();
    }
    if (value != typed)
        SetControlValueFromXML();
}

void TkyNodeHandler::ClearLinks()
{
    // Unlinking the last link may give the record back.
    while (FRare && FRare->FirstLink)
        FRare->FirstLink->Unlink();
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
    TkyNodeHandler *handler = FHandler;
    (FPrevious ? FPrevious->FNext : handler->FRare->FirstLink) = FNext;
    if (FNext)
        FNext->FPrevious = FPrevious;
    FHandler = nullptr;
    FPrevious = FNext = nullptr;
    handler->ReleaseRareIfEmpty();
}

namespace {

qsizetype gRareCount = 0; // GUI thread only, like the handlers

} // namespace

const QString &TStateText::Empty()
{
    static const QString empty;
    return empty;
}

TkyNodeHandler::Rare::Rare()
{
    ++gRareCount;
}

TkyNodeHandler::Rare::~Rare()
{
    --gRareCount;
}

qsizetype TkyNodeHandler::RareCount()
{
    return gRareCount;
}

TkyNodeHandler::Rare &TkyNodeHandler::rare()
{
    if (!FRare)
        FRare = std::make_unique<Rare>();
    return *FRare;
}

void TkyNodeHandler::ReleaseRareIfEmpty()
{
    // A handler being destroyed frees its record itself, after it has disconnected what the
    // record holds.
    if (!FRare || FDestroying)
        return;
    const Rare &rare = *FRare;
    if (rare.XMLInputControl || rare.PrintingXMLInputControl || rare.FirstLink ||
        rare.ReportToNode || !rare.StateChangeNotificationList.isEmpty() ||
        !rare.ChangeNotificationList.isEmpty() || !rare.DefaultValue.isEmpty() ||
        rare.OnQueryState || rare.OnCheckWarning)
        return;
    // With no control left, the watch of a control's destruction has nothing to watch.
    QObject::disconnect(FRare->ControlConnection);
    FRare.reset();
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
        // A model hands the same few literals to handler after handler, by turns: a text of
        // static storage is known by its address, which no other text can take over, kept in
        // a slot chosen by that address.
        const bool literal = !text.data_ptr().isMutable();
        LiteralSlot *slot = nullptr;
        if (literal) {
            const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
            slot = &FLiterals[(address >> 3 ^ address >> 11) % kLiteralSlots];
            if (slot->Chars == text.constData() && slot->Size == text.size())
                return slot->Index;
        }
        quint32 index = 0;
        if (const auto found = FIndex.constFind(text); found != FIndex.cend()) {
            index = found.value();
        } else {
            index = quint32(FTexts.size());
            FTexts.append(text);
            FIndex.insert(text, index);
        }
        if (slot)
            *slot = LiteralSlot{text.constData(), text.size(), index};
        return index;
    }

private:
    struct LiteralSlot
    {
        const QChar *Chars = nullptr;
        qsizetype Size = 0;
        quint32 Index = 0;
    };
    static constexpr int kLiteralSlots = 256;
    QMutex FMutex;
    QList<QString> FTexts{QString()};
    QHash<QString, quint32> FIndex;
    LiteralSlot FLiterals[kLiteralSlots];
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
