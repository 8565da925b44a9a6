#pragma once

#include "framework/kyinterfaces.h"
#include "framework/xml/dom.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <cstddef>
#include <memory>

class IChildStateKeeper;
class TkyDocument;
class TNodeHandlerLink;

// A handler's state message. Most handlers of a document have none, so the text is held out of
// line: a handler keeps a pointer where a string would take three. Once made, the string stays
// with the handler, so a reference to it (an argument evaluated before the state that changes it)
// reads what the state holds, as a member string would.
class TStateText
{
public:
    // The message, made on first use, at one address for the handler's life.
    const QString &Get() const
    {
        if (!FText)
            FText = std::make_unique<QString>();
        return *FText;
    }
    QString &Edit() { return const_cast<QString &>(Get()); }
    // The message without making it: for a look that keeps no reference.
    const QString &Peek() const { return FText ? *FText : Empty(); }
    void Set(const QString &text)
    {
        if (FText)
            *FText = text;
        else if (!text.isEmpty())
            FText = std::make_unique<QString>(text);
    }
    void Clear()
    {
        if (FText)
            FText->clear();
    }

private:
    static const QString &Empty();
    mutable std::unique_ptr<QString> FText;
};

// The object bound to one element or attribute of a document: validation settings, a lazily
// evaluated state, at most one bound input control, and subscribers to its changes and its state.
//
// Handlers are built in two phases, because element classes pick their children in virtual
// calls that C++ does not dispatch from a constructor: the constructor only sets fields, then
// Build() finds or creates the node and its children (an override calls its base first), then
// AfterConstruction(). Construct() runs the three; the document owns the result.
class TkyNodeHandler
{
public:
    explicit TkyNodeHandler(const xml::Node &node = {});
    virtual ~TkyNodeHandler();
    TkyNodeHandler(const TkyNodeHandler &) = delete;
    TkyNodeHandler &operator=(const TkyNodeHandler &) = delete;

    // Handlers of every class come from pooled storage: a document holds a great many of them,
    // and closing it gives them back without a call into the heap for each. The pool returns its
    // memory once no handler is left. GUI thread only, like everything touching documents.
    static void *operator new(std::size_t size);
    static void operator delete(void *pointer, std::size_t size) noexcept;

    // Constructs a handler class and runs its build steps. The handler registers itself with its
    // document while it is built; a build that throws destroys it again (taking it out of the
    // document) and the error goes on to the caller.
    template<class T, class... Args>
    static T *Construct(Args &&...args)
    {
        std::unique_ptr<T> handler(new T(std::forward<Args>(args)...));
        TkyNodeHandler *base = handler.get();
        base->Build();
        base->AfterConstruction();
        Q_ASSERT(base->FRegistered);
        return handler.release(); // the document owns it now
    }

    // ---- tree building and navigation -------------------------------------------------------
    // The handler object itself (the interface's component).
    TkyNodeHandler *GetComponent() { return this; }
    TCreationMethod AddOrMoveXMLChildNode(xml::Node &newXMLNode, const QString &name, int position);
    IkyXMLHandlerComponent *AddOrMoveChild(const QString &name, int position, bool mandatory,
                                           const QString &defaultValue, const QString &value,
                                           bool xmlInput);
    IkyXMLHandlerComponent *AddAttribute(const QString &name, bool mandatory,
                                         const QString &defaultValue, const QString &value,
                                         bool xmlInput);
    IkyXMLHandlerComponent *AutoChild(const QString &name, int &position, bool mandatory,
                                      const QString &defaultValue, const QString &value,
                                      bool xmlInput, const QString &mandatoryMessage = {},
                                      TQueryState queryState = {}, TQueryState checkWarning = {});
    void RemoveChild(IkyXMLHandlerComponent *nodeHandler);
    void RemoveAllChildren();
    IkyXMLHandlerComponent *GetAttribute(const QString &name) const;
    IkyXMLHandlerComponent *GetChild(const QString &name, int &position) const;
    IkyXMLHandlerComponent *GetHandler(const xml::Node &node) const;
    IkyXMLHandlerComponent *ParentNode() const;
    TDocumentType DocumentType() const;
    TkyDocument *OwnerDocument() const
    {
        return FOwnerDocument ? FOwnerDocument : FindOwnerDocument();
    }
    void SetOwnerDocument(TkyDocument *document);

    // ---- change propagation -----------------------------------------------------------------
    // Whether the node holds more than its defaults: a text or attribute differs from its default
    // value, or an element has a changed handler below it. The answer is kept with the DOM's
    // change stamp and holds until something in the subtree changes, so asking again costs a
    // step. An override whose answer depends on more than the subtree calls
    // ChangedHasOwnRule() first; then nothing above it keeps an answer that relies on it.
    virtual bool Changed() const;
    // While one lives, nothing in any document may change, and each handler's own Changed()
    // answer is worked out once and kept: a walk that asks every handler (the clean copy of a
    // save) then costs a step per handler instead of a walk of each subtree. Nests.
    class ChangedMemo
    {
    public:
        ChangedMemo();
        ~ChangedMemo();
        ChangedMemo(const ChangedMemo &) = delete;
        ChangedMemo &operator=(const ChangedMemo &) = delete;
    };
    void XMLInputChanged();
    void ChildNodeChanged();
    void SubscribeToOnChange(const TNotifyEvent &event);
    void UnsubscribeFromOnChange(const TNotifyEvent &event);
    virtual void SetXMLNodeText(const QString &value);
    virtual bool Clear();

    // ---- binding and values -----------------------------------------------------------------
    const xml::Node &XMLNode() const { return FXMLNode; }
    void SetXMLNode(const xml::Node &node);
    IkyXMLInputControl *XMLInputControl() const { return FRare ? FRare->XMLInputControl : nullptr; }
    void SetXMLInputControl(IkyXMLInputControl *control);
    bool XMLInput() const { return FXMLInput; }
    void SetXMLInput(bool value);
    virtual void SetControlValueFromXML();
    virtual void SetXMLValueFromControl();
    // The node's text, "" when there is no node or it holds no text.
    QString NodeText() const;
    // The index of the node among all child nodes of its parent (comments and text count).
    int IndexOfXMLNode() const;

    // ---- settings -----------------------------------------------------------------------------
    bool Mandatory() const { return FMandatory; }
    void SetMandatory(bool value) { FMandatory = value; }
    const QString &DefaultValue() const;
    void SetDefaultValue(const QString &value);
    virtual QString GetMandatoryMessage() const;
    virtual void SetMandatoryMessage(const QString &value);
    QString MandatoryMessage() const { return GetMandatoryMessage(); }
    bool MustKeep() const { return FMustKeep; }
    void SetMustKeep(bool value) { FMustKeep = value; }
    bool ErrorSource() const { return FErrorSource; }
    void SetErrorSource(bool value);
    const TQueryState &OnQueryState() const;
    void SetOnQueryState(TQueryState value);
    const TQueryState &OnCheckWarning() const;
    void SetOnCheckWarning(TQueryState value);
    TCreationMethod CreationMethod() const { return FCreationMethod; }
    void SetCreationMethod(TCreationMethod value) { FCreationMethod = value; }
    // Where a change is reported: the handler of the parent node unless set otherwise.
    TkyNodeHandler *ReportToNode() const;
    void SetReportToNode(TkyNodeHandler *value);

    // ---- state --------------------------------------------------------------------------------
    // Evaluates the state first when it is not valid.
    TkyState State();
    TkyState GetState() { return State(); }
    // The state as it stands, without evaluating: for checks that run inside an evaluation.
    TkyState CurrentState() const { return FState; }
    // Stores a state without validating or notifying; storing kysOK clears the message.
    void SetState(TkyState value);
    const QString &StateString() const { return FStateString.Get(); }
    void SetStateString(const QString &value);
    bool StateValid() const { return FStateValid; }
    virtual void InvalidateState();
    bool DisplaysStatus() const { return FDisplaysStatus; }
    void SetDisplaysStatus(bool value);
    bool StatusDisplayEnabled() const { return FStatusDisplayEnabled; }
    void SetStatusDisplayEnabled(bool value);
    // How often the flag above has turned, on any handler: a walk that set the flags of many
    // handlers can tell that none turned since, so that a walk again would change nothing.
    static quint64 StatusDisplayTurns();
    void StateChangeNotification(IStateHandler *stateHandler);
    void RemoveStateChangeNotification(IStateHandler *stateHandler);
    bool InPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool value);
    // How often UpdateState has run on any handler: lets tests and benchmarks see how much a
    // change re-evaluates.
    static quint64 UpdateStateCount();
    // How many handlers hold their out-of-line record now, in any document: lets tests see that
    // binding and unbinding a page leaves none behind.
    static qsizetype RareCount();
    // Whether the display cascade passes by a subtree whose handlers all hold what the last
    // cascade through it gave them (on by default). Off, it walks every subtree touched since its
    // last cascade again: what it shows must come out the same either way, which tests compare.
    static void SetDisplayCascadePassesSettled(bool value);
    // How often the display cascade has walked the children of a handler, on any handler.
    static quint64 DisplayWalkCount();
    // How many characters gathering the children's warnings has looked at, on any handler: lets
    // tests see that a handler with many children in warning gathers them in a time that grows
    // with their text, not with its square.
    static quint64 WarningTextScanned();

protected:
    // The second construction phase: find or create the node, register, build the children.
    virtual void Build() {}
    // Runs after the whole Build chain.
    virtual void AfterConstruction() {}

    virtual void UpdateState();
    virtual void DoQueryState();
    virtual void DoCheckWarning();
    void UpdateErrorDisplay();
    bool SettingControlValue() const { return FSettingControlValue; }
    void ChangedHasOwnRule() const { FChangedOwnRule = true; }

private:
    friend class TkyDocument;
    friend class TNodeHandlerLink;
    friend IChildStateKeeper *ChildStateKeeperOf(const TkyNodeHandler *handler);
    friend void RegisterChildStateKeeper(const TkyNodeHandler *handler, IChildStateKeeper *keeper);
    friend void UnregisterChildStateKeeper(const TkyNodeHandler *handler);
    void ForgetControl();
    // The handler of a child element or attribute registered with the settings every way of
    // adding one gives it; the child reports to this handler.
    TkyNodeHandler *RegisterChild(const xml::Node &node, bool mandatory,
                                  const QString &defaultValue, bool xmlInput);
    TkyDocument *FindOwnerDocument() const;
    // Clears every link that points here (the handler leaves its document or is freed).
    void ClearLinks();
    // The display cascade may skip a subtree that nothing touched since its last cascade; a
    // subtree becomes dirty when a handler in it is evaluated, invalidated or registered.
    void MarkDisplayDirty();
    // A change of what the handler's error display shows that did not come from its parent's
    // cascade: the parent's next cascade has to walk its children again.
    void DisplayTamperedWith();
    // The display cascade; fromParent when the parent's cascade sets the value.
    void CascadeDisplaysStatus(bool value, bool fromParent);
    // A child of this handler (or something below it) was touched: this handler's next display
    // cascade walks its children again.
    void UnsettleDisplayThrough(const TkyNodeHandler *child);
    TkyNodeHandler *DOMParentHandler() const;
    void ForgetStateHandler(IStateHandler *stateHandler);
    template<class F>
    void ForEachChildHandler(F &&f) const;
    template<class F>
    void ForEachAttributeHandler(F &&f) const;

    // Pointers and texts first, then the small fields packed together: a document holds a great
    // many handlers, and every byte counts that many times. What most handlers leave unset (a
    // bound control, a default value, a rule of their own) is kept out of line.
    xml::Node FXMLNode;
    TStateText FStateString;
    struct StateSubscriber
    {
        IStateHandler *Handler; // not owned
        QMetaObject::Connection Connection;
    };
    // What only some handlers use (a bound control, subscribers, a default value, state and
    // warning rules, links), kept out of line so that the many plain handlers of a document stay
    // small.
    struct Rare
    {
        Rare();
        ~Rare();
        Rare(const Rare &) = delete;
        Rare &operator=(const Rare &) = delete;
        IkyXMLInputControl *XMLInputControl = nullptr;         // not owned
        IkyXMLInputControl *PrintingXMLInputControl = nullptr; // not owned
        QMetaObject::Connection ControlConnection;
        QList<StateSubscriber> StateChangeNotificationList;
        QList<TNotifyEvent> ChangeNotificationList;
        QString DefaultValue;
        TQueryState OnQueryState;
        TQueryState OnCheckWarning;
        TNodeHandlerLink *FirstLink = nullptr;  // the links pointing here, linked through them
        TkyNodeHandler *ReportToNode = nullptr; // not owned; set apart from the parent's handler
    };
    Rare &rare();
    // Gives the record back once it holds nothing any more (its control unbound, its links and
    // subscribers gone): a page bound once and returned to the pool leaves no record behind.
    void ReleaseRareIfEmpty();
    std::unique_ptr<Rare> FRare;                   // made on first use
    mutable TkyDocument *FOwnerDocument = nullptr; // not owned; found lazily
    // Registration with the document, which keeps its handlers in a list through these links.
    TkyNodeHandler *FPreviousRegistered = nullptr;
    TkyNodeHandler *FNextRegistered = nullptr;
    mutable quint64 FChangedStamp = 0; // the DOM's change stamp the kept answer holds for; 0: none
    mutable quint32 FChangedMemoEpoch = 0; // of the ChangedMemo the answer was kept under; 0: none
    // The mandatory message, as its number in the program's table of them (0: none): a few dozen
    // fixed texts, shared by the handlers of every document.
    quint32 FMandatoryMessage = 0;
    TCreationMethod FCreationMethod : 8 = xcmUnknown;
    TkyState FState : 8 = kysIrrelevant;
    bool FSettingControlValue = false; // not a bit: a guard holds it by reference
    bool FMandatory : 1 = false;
    bool FXMLInput : 1 = false;
    bool FStateValid : 1 = false;
    bool FMustKeep : 1 = false;
    bool FInPrintingMode : 1 = false;
    bool FErrorSource : 1 = false;
    bool FDisplaysStatus : 1 = true;
    bool FStatusDisplayEnabled : 1 = true;
    bool FDestroying : 1 = false;
    bool FDisplayDirty : 1 = true;
    // The display cascade: the last value set came from the parent's cascade; every child holds
    // what this handler's last cascade gave it and nothing below was touched since (so a cascade
    // with the same value would change nothing); a cascade through here is running; another one
    // started inside it.
    bool FDisplayFromParent : 1 = false;
    bool FDisplaySettled : 1 = false;
    bool FInDisplayWalk : 1 = false;
    bool FDisplayWalkNested : 1 = false;
    bool FRegistered : 1 = false;
    bool FReportsToParent : 1 = false;        // ReportToNode was set to the parent node's handler
    mutable bool FChangedMemo : 1 = false;    // the answer of this class's Changed() as kept
    mutable bool FChangedOwnRule : 1 = false; // see ChangedHasOwnRule
    mutable bool FChangedSettled : 1 =
        false; // the kept answer relies on no rule of a handler's own
    mutable bool FHasChildStateKeeper : 1 = false; // so the many others skip the keepers' lookup
};

// A node handler pointer that clears itself when the handler leaves its document or is freed, so
// a stripe, a stripe reference or a frame never reaches a freed handler. The links of a handler
// hang on the handler itself: setting, clearing and the handler's leaving cost the same however
// many links a document has, and a leaving handler clears only its own. Either the link or the
// handler may go first.
class TNodeHandlerLink
{
public:
    TNodeHandlerLink() = default;
    ~TNodeHandlerLink() { Set(nullptr); }
    TNodeHandlerLink(const TNodeHandlerLink &) = delete;
    TNodeHandlerLink &operator=(const TNodeHandlerLink &) = delete;

    // Null once the handler has left its document or been freed.
    TkyNodeHandler *Get() const { return FHandler; }
    void Set(TkyNodeHandler *handler);

private:
    friend class TkyNodeHandler;
    void Unlink();

    TkyNodeHandler *FHandler = nullptr; // not owned
    TNodeHandlerLink *FPrevious = nullptr;
    TNodeHandlerLink *FNext = nullptr;
};

// Whether a node holds text: an attribute, a text node, or an element that is a text element or
// has no children.
bool NodeHoldsText(const xml::Node &node);

// The loading checks every element class runs after it has bound its known children.
bool FindUnreadChildNode(const xml::Node &node, int position, QString &name);
bool HasUnreadChildNode(const xml::Node &node, int position);
void CheckNoUnreadChildNode(const xml::Node &node, int position);
[[noreturn]] void RaiseInvalidXMLElement(const QString &name);
// After a model is built on a loaded file: every element below an element with a handler has a
// handler of its own. An element that nothing reads, such as one inside a text element, would be
// lost by the next save, so it makes the file damaged: throws "Hibás XML elem: <name>".
void CheckEveryElementHandled(const TkyDocument &document);
