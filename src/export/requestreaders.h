#pragma once

#include "export/placeholders.h"

#include "framework/childorcreate.h"
#include "framework/xml/dom.h"

#include <QString>

// Readers of an open company-registration request for the declarations and for the tests that
// enable the export commands. They read the request's DOM directly and never change it: a missing
// element reads as the empty text. Document-level readers never throw; a failure gives the empty
// text or false.

// One officer: the signatory part carries the name, the mother's name and the residence.
struct TOfficeHolder
{
    TProcurator Procurator;
    QString StartDate; // "yyyy.mm.dd" as stored, with full stops
    QString EndDate;
};

// The request element: the root's CégbejegyzésiKérelem, else its VáltozásbejegyzésiKérelem; null
// when there is neither.
xml::Node RequestElement(const xml::Document &document);
// The stored text at a path; "" when the element is missing.
QString TextAtPath(const xml::Node &node, const QString &path);
// The items (Alrovat elements) of a section that are not marked deleted, in document order.
QList<xml::Node> LiveItems(const xml::Node &section);

bool IsRegistrationRequest(const xml::Document &document);
bool IsChangeRequest(const xml::Document &document);
bool UsesContractTemplate(const xml::Document &document);

QString GetCompanyFullName(const xml::Document &document);
QString GetCompanyShortName(const xml::Document &document);
QString GetCompanyRegistrationNumber(const xml::Document &document); // "01-09-123456"
QString GetCompanyAddressText(const xml::Document &document);
QString GetSigningPlace(const xml::Document &document); // the city of the seat
QString GetSigningDate(const xml::Document &document);  // the founding document's date or today

bool HasCompleteRepresentative(const xml::Document &document);
bool HasNamedRepresentative(const xml::Document &document);
bool HasSeatOrSiteAddress(const xml::Document &document);

// Item-level readers, on elements a caller has found.
void FillOfficeHolder(TOfficeHolder &holder, const xml::Node &item);
QString GetPropertyKind(const xml::Node &address); // "székhely", "telephely", "fióktelep" or ""
// The parts of a TagoltCím element as stored (Szint as the floor), the country left empty.
TAddressRecord AddressRecordOf(const xml::Node &tagoltCím);
bool IsCompleteNaturalPerson(const xml::Node &item);
bool HasCompleteResidence(const xml::Node &person);
bool HasCompleteDomesticResidence(const xml::Node &person);
bool HasCompleteForeignResidence(const xml::Node &person);
bool HasNonEmptyChild(const xml::Node &element, const QString &name);
