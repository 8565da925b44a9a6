#pragma once

#include "request/pages/pagetables.h"
#include "request/pages/requestpagehost.h"

#include <QList>
#include <QString>

class TRovat;
class TSectionReference;

namespace request {

// Lays a request's pages out from the tables. A row whose page class is not registered is
// skipped with its list item, so a partly built page library still shows what it has.
class TRequestPageAssembly : public IRequestPageAssembly
{
public:
    void BuildRegistrationDataSheet(IRequestPageHost &host, TkyNodeHandler *request) override;
    void BuildChangeDataSheet(IRequestPageHost &host, TkyNodeHandler *request) override;
    void BuildRegistrationGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                      TFirmTypeID firmTypeID) override;
    void BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                TFirmTypeID firmTypeID) override;
    void BuildFormDependentData(IRequestPageHost &host, TkyNodeHandler *request,
                                TFirmTypeID firmTypeID) override;
    void BuildNameReservationPages(IRequestPageHost &host, TkyNodeHandler *rootHandler) override;

    // ---- the builders' steps --------------------------------------------------------------------
    static TkyStripe *AppendPage(IRequestPageHost &host, const TkyStripeClass *stripeClass,
                                 IkyXMLHandlerComponent *nodeHandler, int listIndex);
    static TSectionReference *AppendSectionReference(IRequestPageHost &host,
                                                     const TkyStripeClass *stripeClass,
                                                     IkyXMLHandlerComponent *nodeHandler,
                                                     bool consolidate, int groupId,
                                                     const QString &caption);
    static TSectionReference *InsertSectionReferenceAfter(IRequestPageHost &host,
                                                          const TkyStripeClass *stripeClass,
                                                          TStripeReference *afterReference,
                                                          bool consolidate, int listIndex,
                                                          int groupId, const QString &caption,
                                                          IkyXMLHandlerComponent *nodeHandler);
    // listCaption: the section's caption in the list of sections, by which its messages name
    // it, where its first page has no list item of its own (caption empty).
    static TSectionReference *AppendRovat(IRequestPageHost &host, const TkyStripeClass *stripeClass,
                                          TRovat *rovat, bool consolidate, int groupId,
                                          const QString &caption, const QString &listCaption = {});
    static void AppendFormDependentHeader(IRequestPageHost &host, const QString &title);
    static void ContinueSection(IRequestPageHost &host, TSectionReference *reference);
    static void DiscontinueSection(IRequestPageHost &host, TSectionReference *reference);

private:
    void BuildRows(IRequestPageHost &host, TkyNodeHandler *request, const QString &group,
                   const QList<TPageRow> &rows);
};

// Registers the page classes of this library and makes the assembly the one new views use. The
// classes of pages not built yet stay unregistered, so their rows are skipped.
void RegisterRequestPages();

} // namespace request
