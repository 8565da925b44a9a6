/*
 * Builds the change request's subtree and keeps two things in it in step. The registration number
 * flows one way, from the attribute to the data sheet's node, through a change subscription that
 * Build makes and the destructor ends. The capital-decrease flag is worked out in InvalidateState
 * from the attachments and section 11, and is stored in the shared RequestRuleFlags instance. The
 * child pointers are null until Build has run, so the capital code tests them first.
 */
#include "request/model/valtozasbejegyzesikerelem.h"

#include "request/model/adatlap.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/handlerrules.h"
#include "request/model/mellekletek.h"
#include "request/model/requestnodes.h"
#include "request/model/requestruleflags.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace request {

TVáltozásbejegyzésiKérelem::TVáltozásbejegyzésiKérelem(IkyXMLHandlerComponent *parentHandler,
                                                       const QString &nodeName, int &position,
                                                       TFirmTypeID firmTypeID)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FFirmTypeID(firmTypeID)
{}

TVáltozásbejegyzésiKérelem::~TVáltozásbejegyzésiKérelem()
{
    // FSubscribed is set near the end of Build, so an object destroyed before that does not touch
    // the attribute pointer, which may still be null.
    if (FSubscribed)
        ACégjegyzékszám->UnsubscribeFromOnChange(
            TNotifyEvent(this, &TVáltozásbejegyzésiKérelem::RegistrationNumberChanged));
}

void TVáltozásbejegyzésiKérelem::Build()
{
    TkyParentedNodeHandler::Build();
    // An untouched request is still saved as a request of its kind.
    SetMustKeep(true);
    // One counter runs through the three child elements in order and ends in the check for unread
    // nodes; the two attributes do not take it.
    int position = 0;
    ACégforma = CreateAttributed(this, u"Cégforma"_s);
    ACégforma->MakeMandatory(u"A cégforma megadása kötelező."_s);
    ACégjegyzékszám = TCégjegyzékszám2::CreateAttributed(this, u"cégjegyzékszám"_s);
    ACégjegyzékszám->MakeMandatory(u"A cégjegyzékszám kitöltése kötelező."_s);
    Adatlap = Construct<TAdatlapVáltozás>(this, u"Adatlap"_s, position);
    ÁltalánosAdatok = Construct<TÁltalánosAdatokVáltozás>(this, u"ÁltalánosAdatok"_s, position);
    SetCompanyForm(*OwnerDocument()->XMLDocument(), FFirmTypeID);
    CégformátólFüggőAdatok = Construct<TCégformátólFüggőAdatok>(this, FFirmTypeID, position,
                                                                u"CégformátólFüggőAdatok"_s);
    CheckNoUnreadChildNode(XMLNode(), position);
    // The number is edited on the data sheet's page through the attribute, which is the source.
    ACégjegyzékszám->SubscribeToOnChange(
        TNotifyEvent(this, &TVáltozásbejegyzésiKérelem::RegistrationNumberChanged));
    FSubscribed = true;
    // The first call is made by hand, so the data sheet has the number before any edit.
    RegistrationNumberChanged(ACégjegyzékszám);
}

void TVáltozásbejegyzésiKérelem::RegistrationNumberChanged(TkyNodeHandler *)
{
    TkyNodeHandler *target = Adatlap->Cégjegyzékszám;
    const QString number = CurrentText(ACégjegyzékszám);
    // An equal number is not written again, but the target is still told of a change.
    if (CurrentText(target) != number)
        WriteText(target, number); // reports the change itself
    else
        target->ChildNodeChanged();
}

bool TVáltozásbejegyzésiKérelem::CapitalDecreased() const
{
    if (!ÁltalánosAdatok || !ÁltalánosAdatok->Rovat_11)
        return false;
    // Share capitals run to many billions of forints: the amounts are 64-bit.
    qint64 min = std::numeric_limits<qint64>::max();
    // Starting from 0 means that without a standing amount above zero, no new amount of zero or
    // more counts as a decrease.
    qint64 max = 0;
    QString minCurrency;
    QString maxCurrency;
    for (TAlrovat *item : ÁltalánosAdatok->Rovat_11->Alrovatok()) {
        bool isNumber = false;
        const qint64 amount =
            CurrentText(ChildHandler(item, u"Összeg"_s)).trimmed().toLongLong(&isNumber);
        // An empty or non-numeric amount takes no part in the comparison.
        if (!isNumber)
            continue;
        const TkyNodeHandler *date = ChildHandler(item, u"VáltozásIdőpontja"_s);
        const QString currency = CurrentText(ChildHandler(item, u"Pénznem"_s));
        if (date && date->Changed()) { // a new capital from a date on
            if (amount < min) {
                min = amount;
                minCurrency = currency;
            }
        } else if (amount > max) { // the standing capital
            max = amount;
            maxCurrency = currency;
        }
    }
    // The lowest dated amount is set against the highest standing one. A standing 5000000 and a
    // dated 3000000 in the same currency give 3000000 < 5000000, so true; with differing
    // currencies the result is false. Without a dated amount min keeps its huge start value, so
    // the result is false.
    return min < max && minCurrency == maxCurrency;
}

void TVáltozásbejegyzésiKérelem::InvalidateState()
{
    TRovat *rovat11 = ÁltalánosAdatok ? ÁltalánosAdatok->Rovat_11 : nullptr;
    if (rovat11 && Adatlap && Adatlap->Mellékletek) {
        const bool lowering = Adatlap->Mellékletek->ReferencesLowering();
        // A decrease counts while section 11 is being edited.
        const bool decrease = !lowering && !rovat11->StateValid() && CapitalDecreased();
        const bool flag = lowering || decrease;
        // A reference into the shared instance: the assignment below is what publishes the new
        // value.
        bool &stored = RequestRuleFlags::Instance().CapitalDecrease;
        if (flag != stored) {
            stored = flag;
            // Runs only when the flag flips. The items with a changed date are invalidated, then
            // the section is told once.
            for (TAlrovat *item : rovat11->Alrovatok()) {
                const TkyNodeHandler *date = ChildHandler(item, u"VáltozásIdőpontja"_s);
                if (date && date->Changed())
                    item->InvalidateState();
            }
            rovat11->ChildNodeChanged();
        }
    }
    TkyParentedNodeHandler::InvalidateState();
}

} // namespace request
