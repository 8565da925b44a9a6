// The node handler's state: working it out over the subtree, the error display, and who is told
// of a change.

#include "framework/kynodehandler.h"

#include "framework/childstatekeeper.h"
#include "framework/kydocument.h"
#include "framework/unshownvalue.h"
#include "framework/valuechoices.h"

#include <QObject>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

quint64 gUpdateStateCount = 0;
quint64 gStatusDisplayTurns = 0;
quint64 gDisplayWalkCount = 0;
bool gDisplayCascadePassesSettled = true;

// The display cascades running, innermost last: each holder and the child it is visiting.
struct TDisplayVisit
{
    const TkyNodeHandler *Holder;
    const TkyNodeHandler *Child;
};
std::vector<TDisplayVisit> gDisplayVisits;
quint64 gWarningTextScanned = 0;

// Joins the warnings of a handler's children into its message, each once: a warning already
// found in the text gathered so far (as a part of it, not only as a whole line) is left out. A
// section of a thousand items in warning, each its own text, gathers a long text; looking for each
// warning in all of it, and copying it whole for each one joined, took the square of the items.
// So the text grows in place, and once it is long a filter of the hashes of its stretches of
// kGram characters answers most look-ups: a warning with a stretch the text does not hold is not
// in it. Only a warning whose every stretch the filter may hold is looked for in the text itself,
// so what is left out stays exactly what a look-up in the whole text leaves out.
class TWarningTextGatherer
{
public:
    explicit TWarningTextGatherer(TStateText &text)
        : FText(text)
        , FGathered(text.Peek().size())
    {}

    // The warning is in the text gathered so far.
    bool Holds(const QString &message)
    {
        const QString &text = FText.Peek();
        if (text.size() < kFilterFrom || message.size() < kGram) {
            gWarningTextScanned += quint64(text.size());
            return text.contains(message);
        }
        IndexText();
        const char16_t *chars = reinterpret_cast<const char16_t *>(message.constData());
        for (qsizetype i = 0; i + kGram <= message.size(); ++i) {
            ++gWarningTextScanned;
            if (!FilterHolds(GramHash(chars + i)))
                return false;
        }
        gWarningTextScanned += quint64(text.size());
        return text.contains(message);
    }

    void Append(const QString &message)
    {
        QString &text = FText.Edit();
        if (!text.isEmpty())
            text += u"\r\n"_s;
        text += message;
        FGathered = text.size();
    }

private:
    static constexpr qsizetype kGram = 8;
    static constexpr qsizetype kFilterFrom = 2048; // a shorter text is looked through at once

    static quint64 GramHash(const char16_t *chars)
    {
        quint64 hash = 0xcbf29ce484222325ULL;
        for (qsizetype i = 0; i < kGram; ++i)
            hash = (hash ^ chars[i]) * 0x100000001b3ULL;
        return hash ^ (hash >> 29);
    }

    bool FilterHolds(quint64 hash) const
    {
        const quint64 mask = FBits.size() * 64 - 1;
        const quint64 a = hash & mask;
        const quint64 b = (hash >> 32) & mask;
        return (FBits[a / 64] >> (a % 64) & 1) && (FBits[b / 64] >> (b % 64) & 1);
    }

    void FilterAdd(quint64 hash)
    {
        const quint64 mask = FBits.size() * 64 - 1;
        const quint64 a = hash & mask;
        const quint64 b = (hash >> 32) & mask;
        FBits[a / 64] |= quint64(1) << (a % 64);
        FBits[b / 64] |= quint64(1) << (b % 64);
    }

    // Takes the stretches of the text added since into the filter; a filter grown full is made
    // anew twice as large (so each character is taken a few times at most, however long the
    // text grows).
    void IndexText()
    {
        const QString &text = FText.Peek();
        const qsizetype grams = text.size() - kGram + 1;
        // A text set otherwise than by Append since is taken anew.
        if (FBits.empty() || grams * 16 > qsizetype(FBits.size()) * 64 ||
            text.size() != FGathered) {
            qsizetype words = 64;
            while (words * 64 < grams * 32)
                words *= 2;
            FBits.assign(std::size_t(words), 0);
            FIndexed = 0;
            FGathered = text.size();
        }
        const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
        for (; FIndexed < grams; ++FIndexed) {
            ++gWarningTextScanned;
            FilterAdd(GramHash(chars + FIndexed));
        }
    }

    TStateText &FText;
    std::vector<quint64> FBits; // a power of two of them
    qsizetype FIndexed = 0;     // the stretches starting before this are in the filter
    qsizetype FGathered = 0;    // the text's length after the last Append
};

} // namespace

quint64 TkyNodeHandler::WarningTextScanned()
{
    return gWarningTextScanned;
}

quint64 TkyNodeHandler::UpdateStateCount()
{
    return gUpdateStateCount;
}

quint64 TkyNodeHandler::StatusDisplayTurns()
{
    return gStatusDisplayTurns;
}

void TkyNodeHandler::SetDisplayCascadePassesSettled(bool value)
{
    gDisplayCascadePassesSettled = value;
}

quint64 TkyNodeHandler::DisplayWalkCount()
{
    return gDisplayWalkCount;
}

template<class F>
void TkyNodeHandler::ForEachChildHandler(F &&f) const
{
    TkyDocument *document = OwnerDocument();
    if (!document || !FXMLNode)
        return;
    FXMLNode.forEachChildData([&f](void *data) { f(static_cast<TkyNodeHandler *>(data)); });
}

template<class F>
void TkyNodeHandler::ForEachAttributeHandler(F &&f) const
{
    TkyDocument *document = OwnerDocument();
    if (!document || !FXMLNode)
        return;
    FXMLNode.forEachAttributeData([&f](void *data) { f(static_cast<TkyNodeHandler *>(data)); });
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
        FStateString.Clear();
    DisplayTamperedWith();
}

void TkyNodeHandler::SetStateString(const QString &value)
{
    if (FStateString.Peek() == value)
        return;
    FStateString.Set(value);
    DisplayTamperedWith();
}

void TkyNodeHandler::SetErrorSource(bool value)
{
    if (FErrorSource == value)
        return;
    FErrorSource = value;
    DisplayTamperedWith();
}

void TkyNodeHandler::DisplayTamperedWith()
{
    FDisplayFromParent = false;
    if (TkyNodeHandler *parent = DOMParentHandler())
        parent->UnsettleDisplayThrough(this);
}

void TkyNodeHandler::UnsettleDisplayThrough(const TkyNodeHandler *child)
{
    // The child the running cascade here is visiting is checked once its visit is over.
    if (FInDisplayWalk)
        for (auto it = gDisplayVisits.crbegin(); it != gDisplayVisits.crend(); ++it)
            if (it->Holder == this) {
                if (it->Child == child)
                    return;
                break;
            }
    FDisplaySettled = false;
}

void TkyNodeHandler::InvalidateState()
{
    FStateValid = false;
    MarkDisplayDirty();
}

void TkyNodeHandler::MarkDisplayDirty()
{
    // What this handler's children display does not depend on its own state, so this one stays
    // settled; above it a child was touched.
    TkyNodeHandler *h = this;
    for (; h && !h->FDisplayDirty;) {
        h->FDisplayDirty = true;
        TkyNodeHandler *parent = h->DOMParentHandler();
        if (parent)
            parent->UnsettleDisplayThrough(h);
        if (IChildStateKeeper *keeper =
                parent && parent->FHasChildStateKeeper ? ChildStateKeeperOf(parent) : nullptr)
            keeper->ChildDisplayTouched(h);
        h = parent;
    }
    // Stopped at a dirty handler above: it was unsettled when its child got dirty.
}

void TkyNodeHandler::UpdateState()
{
    ++gUpdateStateCount;
    MarkDisplayDirty();
    bool errorTaken = false;
    if (FMandatory) {
        if (Changed()) {
            FState = kysOK;
            FStateString.Clear();
        } else {
            FState = kysError;
            FStateString.Set(GetMandatoryMessage());
            if (FXMLInput)
                FErrorSource = true;
            errorTaken = true;
        }
        SetDisplaysStatus(true);
    } else if (Changed()) {
        FState = kysOK;
        FStateString.Clear();
        SetDisplaysStatus(true);
    } else {
        FState = kysIrrelevant;
        FStateString.Clear();
        SetDisplaysStatus(false);
    }

    TWarningTextGatherer warnings(FStateString);
    auto takeChild = [this, &errorTaken, &warnings](TkyNodeHandler *child) {
        const TkyState childState = child->State();
        if (FState != kysOK && FState != kysWarning)
            return; // nothing entered here, or a missing value keeps its own message
        if (childState == kysWarning) {
            FState = kysWarning;
            const QString &message = child->StateString();
            if (warnings.Holds(message))
                return;
            if (!message.isEmpty())
                warnings.Append(message);
        } else if (childState == kysError && !errorTaken) {
            FState = kysError;
            FStateString.Set(child->StateString());
            errorTaken = true;
        }
    };
    if (IChildStateKeeper *keeper = FHasChildStateKeeper ? ChildStateKeeperOf(this) : nullptr)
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
    // makes the state a warning that quotes the text; so does a text that the choices of the
    // element's place do not show where no control shows the element (the row of its list item
    // not made): the state comes from the document, whether the row stands or not.
    if (FState == kysOK || FState == kysWarning) {
        IkyXMLInputControl *control = XMLInputControl();
        if (!control && FRare)
            control = FRare->PrintingXMLInputControl;
        QString unshown;
        bool offersChoices = true;
        if (control) {
            unshown = UnshownValueOf(control);
            if (const IUnshownValueKeeper *keeper = control->UnshownValueKeeper())
                offersChoices = keeper->OffersChoices();
            if (unshown != NodeText())
                unshown.clear();
        } else if (const TValueChoices *choices = ValueChoicesOf(OwnerDocument(), FXMLNode)) {
            const QString text = NodeText();
            if (!text.isEmpty() && !choices->Shown.contains(text)) {
                unshown = text;
                offersChoices = choices->OffersChoices;
            }
        }
        if (!unshown.isEmpty()) {
            const QString message =
                !offersChoices
                    ? u"A tárolt szöveg helyett a fejezetben nincs választható lehetőség: „%1”. "
                      u"Változatlanul megmarad, és a dokumentumba is bekerül."_s.arg(unshown)
                    : u"A tárolt szöveg egyik választható lehetőséggel sem egyezik: „%1”. "
                      u"Változatlanul megmarad, amíg nem választ a lehetőségek közül."_s.arg(
                          unshown);
            FState = kysWarning;
            if (!FStateString.Peek().contains(message))
                FStateString.Set(FStateString.Peek().isEmpty()
                                     ? message
                                     : FStateString.Peek() + u"\r\n"_s + message);
        }
    }
    for (qsizetype i = 0; FRare && i < FRare->StateChangeNotificationList.size(); ++i)
        FRare->StateChangeNotificationList.at(i).Handler->SetKYStateAndHint(FState,
                                                                            FStateString.Get());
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
    control->ShowXMLError(show, show ? FStateString.Get() : QString());
}

void TkyNodeHandler::SetDisplaysStatus(bool value)
{
    CascadeDisplaysStatus(value, false);
    // Set from outside the parent's cascade: the parent's next cascade walks here again.
    if (TkyNodeHandler *parent = DOMParentHandler())
        parent->UnsettleDisplayThrough(this);
}

void TkyNodeHandler::CascadeDisplaysStatus(bool value, bool fromParent)
{
    const bool unchanged = FDisplaysStatus == value;
    FDisplaysStatus = value;
    FDisplayFromParent = fromParent;
    UpdateErrorDisplay();
    // Below a displayed handler only the branches in error keep their errors displayed. A
    // subtree that nothing touched since its last cascade with the same value would come out the
    // same, so it is skipped. So is one that was touched only by the evaluations that cascade
    // ran itself, each child holding what the cascade then gave it: a walk would set every child
    // to what it holds and go no deeper.
    if (unchanged && !FDisplayDirty)
        return;
    if (unchanged && FDisplaySettled && !FInDisplayWalk && gDisplayCascadePassesSettled) {
        FDisplayDirty = false;
        return;
    }
    FDisplayDirty = false;
    const bool nested = FInDisplayWalk;
    FInDisplayWalk = true;
    // Settled unless a visit shows otherwise, or something touches a child other than the one
    // being visited (see UnsettleDisplayThrough).
    if (!nested)
        FDisplaySettled = true;
    ++gDisplayWalkCount;
    gDisplayVisits.push_back({this, nullptr});
    const std::size_t visit = gDisplayVisits.size() - 1;
    auto cascade = [this, value, visit](TkyNodeHandler *child) {
        gDisplayVisits[visit].Child = child;
        child->CascadeDisplaysStatus(value && child->State() == kysError, true);
        gDisplayVisits[visit].Child = nullptr;
        if (!child->FDisplayFromParent || child->FDisplayDirty)
            FDisplaySettled = false;
    };
    IChildStateKeeper *keeper = FHasChildStateKeeper ? ChildStateKeeperOf(this) : nullptr;
    try {
        if (keeper)
            keeper->ForEachDisplayChild(!unchanged, cascade);
        else
            ForEachChildHandler(cascade);
        ForEachAttributeHandler(cascade);
    } catch (...) {
        gDisplayVisits.resize(visit);
        FInDisplayWalk = nested;
        FDisplaySettled = false;
        throw;
    }
    gDisplayVisits.pop_back();
    if (nested) {
        // A cascade that started inside another one through here: the children may hold what
        // either gave them.
        FDisplayWalkNested = true;
        FDisplaySettled = false;
        return;
    }
    FInDisplayWalk = false;
    // A keeper visits only some of its children, so a holder of one is never taken as settled.
    FDisplaySettled = FDisplaySettled && !keeper && !FDisplayWalkNested;
    FDisplayWalkNested = false;
}

void TkyNodeHandler::SetStatusDisplayEnabled(bool value)
{
    if (FStatusDisplayEnabled != value)
        ++gStatusDisplayTurns;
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
