#pragma once

#include "request/pages/requestpagehost.h"

#include <QList>
#include <QString>

class TRovat;
class TSectionReference;

// How a page is added to the paper and the section list.
enum class TPageAddition {
    // A header page without a handler: no list item, its DocumentType property set.
    Header,
    // The header of the form-dependent group, with its sub-title (TPageRow::Title).
    FormHeader,
    // A section reference bound to the row's handler; a list item when captioned.
    Reference,
    // A section reference bound to a general section itself (section 1).
    Section,
    // A section reference bound to the fixed main activity of section 9.
    FixedItem,
    // The first item of a section, continued for the items a loaded section already has.
    Rovat,
    // A name-reservation page: its list item (without a group) first, then the page.
    ListedPage,
};

// One page of a request kind, as data: the builders only walk these rows.
struct TPageRow
{
    QString Group;     // the list group; empty for the name reservation
    QString Caption;   // the list caption; empty: no list item of its own
    QString PageClass; // the registered page-class name
    TPageAddition Addition = TPageAddition::Reference;
    // Where the handler is found. An element path from the request element ("Adatlap",
    // "Adatlap/EljárásAdatai/IsmételtBenyújtás"; from the document element in a name
    // reservation), "@cégjegyzékszám" for the request element's attribute, or empty.
    QString Handler;
    int Section = -1;    // general sections: the section number
    int RovatIndex = -1; // form-dependent sections: the index in CégformátólFüggőAdatok.Rovatok
    QString Title;       // FormHeader: the sub-title
};

// The rows of each builder. Codes without pages of their own give an empty list (the form group
// is still added); codes 1 and 9 and code 6's form pages exist only for change requests.
namespace pagetables {

extern const QString GroupAdatlap;
extern const QString GroupÁltalános;
extern const QString GroupCégforma;

QList<TPageRow> RegistrationDataSheet();
QList<TPageRow> ChangeDataSheet();
QList<TPageRow> RegistrationGeneralData(TFirmTypeID firmTypeID);
QList<TPageRow> ChangeGeneralData(TFirmTypeID firmTypeID);
QList<TPageRow> FormDependentData(TDocumentType kind, TFirmTypeID firmTypeID);
QList<TPageRow> NameReservation();
// Every row a request of that kind and code shows, in order.
QList<TPageRow> AllRows(TDocumentType kind, TFirmTypeID firmTypeID);
// Whether a request of that kind may be built for the code at all.
bool Buildable(TDocumentType kind, TFirmTypeID firmTypeID);

} // namespace pagetables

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
    static TSectionReference *AppendRovat(IRequestPageHost &host, const TkyStripeClass *stripeClass,
                                          TRovat *rovat, bool consolidate, int groupId,
                                          const QString &caption);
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
