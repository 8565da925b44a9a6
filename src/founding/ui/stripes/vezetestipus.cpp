/*
 * Builds the stripes that let the user choose between two forms of management, plus two of the
 * sub-stripes shown for a choice. Each choice stripe registers two numbered branches, giving for
 * each the stripe class, functions that find its model data, and a confirmation for dropping that
 * data. The choice itself lives in the model element: StoredChoice reads it as a number and
 * StoreChoice writes it back. Branch numbers, radio captions and the casts in the stripe accessors
 * must agree, so a change of order has to be made in all of them.
 */
#include "founding/ui/stripes/vezetestipus.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "framework/usermessages.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

// ---- TkyLOVezetesVezerigazgato ------------------------------------------------------------------

TkyLOVezetesVezerigazgato::TkyLOVezetesVezerigazgato(QWidget *parent)
    : TkyLOCommonTermeszetesSzemely(parent)
    , kyLOCommonMegbizatas(new TkyLOCommonMegbizatas(this))
{
    // The person's block keeps its place; the mandate comes under it (tab order: after the
    // address).
    const int top = height();
    kyLOCommonMegbizatas->setObjectName(u"kyLOCommonMegbizatas"_s);
    kyLOCommonMegbizatas->move(0, top);
    // The value of top was taken before this resize, so it is still the height of the person's
    // block: with 150 for the person and 60 for the mandate, the mandate sits at y = 150 and the
    // stripe becomes 210 high.
    resize(width(), top + kyLOCommonMegbizatas->height());
    UseQueryStateHook();
}

void TkyLOVezetesVezerigazgato::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // The cast only tests the type, and the original pointer is passed on. Anything that is not a
    // TVezérigazgató, null included, reaches the base class as null.
    TkyLOCommonTermeszetesSzemely::SetNodeHandler(dynamic_cast<TVezérigazgató *>(value) ? value
                                                                                        : nullptr);
}

void TkyLOVezetesVezerigazgato::PassOn(TTermészetesSzemély *element)
{
    // The parameter has the general person type, which the base class works with, so the cast is
    // needed to reach Megbízatás. If it fails, the mandate stripe keeps the element it had.
    if (auto *ceo = dynamic_cast<TVezérigazgató *>(element))
        kyLOCommonMegbizatas->SetNodeHandler(ceo->Megbízatás);
}

void TkyLOVezetesVezerigazgato::AssignMore(TTermészetesSzemély *)
{
    // The mandate stripe is not registered with Nest in this class, so its controls are assigned
    // by hand and the matching release is recorded beside it.
    kyLOCommonMegbizatas->AssignControls();
    // The record holds a QPointer, which turns null when the widget is destroyed, so a release
    // that runs after that does nothing.
    Bindings().Record([mandate = QPointer<TkyLOCommonMegbizatas>(kyLOCommonMegbizatas)] {
        if (mandate)
            mandate->UnassignControls();
    });
}

void TkyLOVezetesVezerigazgato::QueryState()
{
    EnableStatusDisplayWhenFilled(Element());
    kyLOCommonMegbizatas->RefreshMarks();
}

// ---- TkyLOVezetesECUgyvezetesTag ----------------------------------------------------------------

TkyLOVezetesECUgyvezetesTag::TkyLOVezetesECUgyvezetesTag(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonMegbizatasIdeje(new TkyLOCommonMegbizatasIdeje(this))
{
    kyLOCommonMegbizatasIdeje->setObjectName(u"kyLOCommonMegbizatasIdeje"_s);
    kyLOCommonMegbizatasIdeje->move(0, 0);
    resize(kLOPaperWidth, kyLOCommonMegbizatasIdeje->height());
    // The nested stripe gets the very element this stripe is bound to; this class adds only the
    // frame that makes it usable as a branch.
    Nest(kyLOCommonMegbizatasIdeje, [](TMegbízatásIdeje *e) { return e; });
}

// ---- TkyLOVezetesZrtUgyvezetes ------------------------------------------------------------------

TkyLOVezetesZrtUgyvezetes::TkyLOVezetesZrtUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
{
    // The first caption belongs to branch 0 and the second to branch 1.
    SetupChoice(u"Ügyvezető"_s, u"Vezérigazgató"_s, "pnlUgyvezetesTipus", "kyrbUgyvezeto",
                "kyrbVezerigazgato", "shpUgyvezetesTipusHiba", crUncheckOtherFirst);
    // The directors' stripe is bound to the whole management element and takes the list out of it
    // by itself. The second function gives the branch direct access to that list, or null while no
    // element is bound.
    SetBranch(0, ListBranch(
                     StripeClass<TkyLOVezetesZrtUgyvezetesUgyvezeto>(),
                     [this]() -> TkyNodeHandler * { return Element(); },
                     [this] { return Element() ? Element()->Ügyvezető.get() : nullptr; },
                     [] { return ConfirmDropAllManagersData(); }));
    // Unlike the list branch, this one binds its stripe to a child, the chief executive, which
    // matches the type check in that stripe's SetNodeHandler.
    SetBranch(1, ElementBranch(
                     StripeClass<TkyLOVezetesVezerigazgato>(),
                     [this]() -> TkyNodeHandler * {
                         return Element() ? Element()->Vezérigazgató : nullptr;
                     },
                     [] { return ConfirmDropCEOData(); }));
    UseQueryStateHook();
}

TkyLOVezetesZrtUgyvezetesUgyvezeto *TkyLOVezetesZrtUgyvezetes::UgyvezetoStripe() const
{
    // A static_cast checks nothing at run time; it is right only because the constructor
    // registered this class for branch 0. A null from BranchStripe stays null.
    return static_cast<TkyLOVezetesZrtUgyvezetesUgyvezeto *>(BranchStripe(0));
}

TkyLOVezetesVezerigazgato *TkyLOVezetesZrtUgyvezetes::VezerigazgatoStripe() const
{
    return static_cast<TkyLOVezetesVezerigazgato *>(BranchStripe(1));
}

int TkyLOVezetesZrtUgyvezetes::StoredChoice() const
{
    // The enum value is passed on as a plain number, and 0 stands in when no element is bound.
    return Element() ? int(Element()->ÜgyvezetőTípus()) : 0;
}

void TkyLOVezetesZrtUgyvezetes::StoreChoice(int value)
{
    // Without an element there is nowhere to keep the choice, so the value is dropped.
    if (TZRTÜgyvezetés *element = Element())
        element->SetÜgyvezetőTípus(TÜgyvezetőTípus(value));
}

void TkyLOVezetesZrtUgyvezetes::PassOn(TZRTÜgyvezetés *element)
{
    // The element's flag reaches its children, so the branch's own comes after it. The directors'
    // list is left alone: its minimum says whether its branch is chosen.
    element->SetStatusDisplayEnabled(element->Mandatory());
    element->Vezérigazgató->SetStatusDisplayEnabled(false);
}

void TkyLOVezetesZrtUgyvezetes::QueryState()
{
    EnableStatusDisplayWhenFilled(Element());
    // Comes after the status display has been brought up to date, so the mark is worked out from
    // the new state.
    UpdateChoiceError();
}

// ---- TkyLOVezetesECUgyvezetes -------------------------------------------------------------------

TkyLOVezetesECUgyvezetes::TkyLOVezetesECUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
{
    // The order is the reverse of the Zrt stripe: managing directors are branch 1 here and branch
    // 0 there.
    SetupChoice(u"Tag"_s, u"Ügyvezető"_s, "pnlUgyvezetesTipus", "kyrbTag", "kyrbUgyvezeto",
                "shpUgyvezetesTipusHiba", crUncheckOtherFirst);
    // The member's branch binds to the mandate child alone, since its stripe shows nothing but the
    // term.
    SetBranch(
        0, ElementBranch(
               StripeClass<TkyLOVezetesECUgyvezetesTag>(),
               [this]() -> TkyNodeHandler * { return Element() ? Element()->Megbízatás : nullptr; },
               [] { return ConfirmDropMandateData(); }));
    SetBranch(1, ListBranch(
                     StripeClass<TkyLOVezetesECUgyvezetesUgyvezeto>(),
                     [this]() -> TkyNodeHandler * { return Element(); },
                     [this] { return Element() ? Element()->Ügyvezető.get() : nullptr; },
                     [] { return ConfirmDropAllManagersData(); }));
    UseQueryStateHook();
}

TkyLOVezetesECUgyvezetesTag *TkyLOVezetesECUgyvezetes::TagStripe() const
{
    return static_cast<TkyLOVezetesECUgyvezetesTag *>(BranchStripe(0));
}

TkyLOVezetesECUgyvezetesUgyvezeto *TkyLOVezetesECUgyvezetes::UgyvezetoStripe() const
{
    // Relies on the constructor having registered the directors' stripe as branch 1.
    return static_cast<TkyLOVezetesECUgyvezetesUgyvezeto *>(BranchStripe(1));
}

int TkyLOVezetesECUgyvezetes::StoredChoice() const
{
    return Element() ? int(Element()->ÜgyvezetőTípus()) : 0;
}

void TkyLOVezetesECUgyvezetes::StoreChoice(int value)
{
    // The number becomes a TECÜgyvezetőTípus, a different enum from the one the Zrt stripe uses,
    // so the two conversions cannot be shared as they stand.
    if (TECÜgyvezetés *element = Element())
        element->SetÜgyvezetőTípus(TECÜgyvezetőTípus(value));
}

void TkyLOVezetesECUgyvezetes::PassOn(TECÜgyvezetés *element)
{
    // Same order as for the Zrt: the element's flag also reaches the mandate, so the mandate is
    // switched off second. Swapped, the element's value would overwrite it.
    element->SetStatusDisplayEnabled(element->Mandatory());
    element->Megbízatás->SetStatusDisplayEnabled(false);
}

void TkyLOVezetesECUgyvezetes::QueryState()
{
    EnableStatusDisplayWhenFilled(Element());
    UpdateChoiceError();
}

} // namespace founding

#include "moc_vezetestipus.cpp"
