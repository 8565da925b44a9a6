// The node handler's state: working it out over the subtree, the error display, and who is told
// of a change.

#include "framework/kynodehandler.h"

#include "framework/childstatekeeper.h"
#include "framework/kydocument.h"
#include "framework/unshownvalue.h"

#include <QObject>

using namespace Qt::Literals::StringLiterals;

namespace {

quint64 gUpdateStateCount = 0;

} // namespace

quint64 TkyNodeHandler::UpdateStateCount()
{
    return gUpdateStateCount;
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
        const QString unshown = UnshownValueOf(control);
        if (!unshown.isEmpty() && unshown == NodeText()) {
            const auto *keeper = dynamic_cast<const IUnshownValueKeeper *>(control);
            const QString message =
                keeper && !keeper->OffersChoices()
                    ? u"A tárolt szöveg helyett a fejezetben nincs választható lehetőség: „%1”. "
                      u"Változatlanul megmarad, és a dokumentumba is bekerül."_s.arg(unshown)
                    : u"A tárolt szöveg egyik választható lehetőséggel sem egyezik: „%1”. "
                      u"Változatlanul megmarad, amíg nem választ a lehetőségek közül."_s.arg(
                          unshown);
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
