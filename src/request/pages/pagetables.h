#pragma once

#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QList>
#include <QString>

namespace request {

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
// The caption of a section in the list of sections of a request of that kind and code ("16 -
// Jogelőd"), the section told by its element (its "rovat" number, among the general data or the
// company form's own); empty for a section the list does not show.
QString SectionListCaption(TDocumentType kind, TFirmTypeID firmTypeID, const xml::Node &section);

} // namespace pagetables

} // namespace request
