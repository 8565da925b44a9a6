#pragma once

#include "framework/kyinterfaces.h"
#include "framework/kytypes.h"

#include <QString>

class TkyStripe;
class TStripePool;
class TStripeReference;
class TStripeReferenceList;
struct TkyStripeClass;

namespace request {

// What the page assembly needs of the request view: its paper and its section list. The view
// implements it, so the pages never include the view.
//
// The section list is flat: every item has an index and a group id; a name reservation lists its
// items without groups.
class IRequestPageHost
{
public:
    virtual ~IRequestPageHost() = default;

    // ---- the paper ----------------------------------------------------------------------------
    virtual TStripeReference *AppendStripeReferenceOfClass(const TkyStripeClass *stripeClass,
                                                           IkyXMLHandlerComponent *nodeHandler,
                                                           bool consolidateAfterAppend) = 0;
    // The frame of the new reference, for header pages that the caller configures at once.
    virtual TkyStripe *AppendStripeOfClass(const TkyStripeClass *stripeClass,
                                           IkyXMLHandlerComponent *nodeHandler,
                                           bool consolidateAfterAppend) = 0;
    virtual TStripeReference *
    InsertStripeReferenceOfClassAfter(const TkyStripeClass *stripeClass,
                                      TStripeReference *afterReference, bool consolidateAfterInsert,
                                      IkyXMLHandlerComponent *nodeHandler) = 0;
    virtual void RemoveStripeReference(TStripeReference *reference) = 0;
    virtual TStripeReferenceList &StripeReferenceList() = 0;
    virtual TStripePool &StripePool() = 0;
    virtual void AutoAdjustPaperSize() = 0;

    // ---- the section list ---------------------------------------------------------------------
    virtual TDocumentType DocumentType() const = 0;
    // Empties the list with its groups.
    virtual void ClearList() = 0;
    virtual void SetGroupView(bool value) = 0;
    // Returns the new group's id.
    virtual int AddListGroup(const QString &header) = 0;
    // After the last item of the group (at the end when it has none); returns the new index.
    virtual int InsertListItemInGroup(const QString &caption, int groupId) = 0;
    virtual void InsertListItemAt(const QString &caption, int index, int groupId) = 0;
    // Appends an item without an image; returns its index. groupId -1: no group.
    virtual int AddListItem(const QString &caption, int groupId) = 0;
    virtual int ListItemCount() const = 0;
    // The page that the item stands for; clicking the item brings it to the top.
    virtual void SetListItemReference(int index, TStripeReference *reference) = 0;
    // The item shows the state of the handler from now on.
    virtual void CreateListIconHandler(int index, IkyXMLHandlerComponent *sectionNodeHandler) = 0;
};

// The builders that lay a request's pages out and fill the section list. The view calls them in
// the order a request kind needs, after the model stands; a builder that throws fails the open.
class IRequestPageAssembly
{
public:
    virtual ~IRequestPageAssembly() = default;
    // request: the request element's handler (a TCégbejegyzésiKérelem, TVáltozásbejegyzésiKérelem).
    virtual void BuildRegistrationDataSheet(IRequestPageHost &host, TkyNodeHandler *request) = 0;
    virtual void BuildChangeDataSheet(IRequestPageHost &host, TkyNodeHandler *request) = 0;
    virtual void BuildRegistrationGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                              TFirmTypeID firmTypeID) = 0;
    virtual void BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                        TFirmTypeID firmTypeID) = 0;
    virtual void BuildFormDependentData(IRequestPageHost &host, TkyNodeHandler *request,
                                        TFirmTypeID firmTypeID) = 0;
    // rootHandler: the document element's handler, as the name reservation's pages look their
    // elements up from there.
    virtual void BuildNameReservationPages(IRequestPageHost &host, TkyNodeHandler *rootHandler) = 0;
};

// The assembly that new request views use; null until the page library sets one (a request then
// shows an empty paper and list).
IRequestPageAssembly *RequestPageAssembly();
void SetRequestPageAssembly(IRequestPageAssembly *assembly); // not owned

} // namespace request
