#pragma once

#include "framework/rovat.h"

// What the items of the company-form sections share: the persons and firms they name, whose
// tax identifier and birth date the item decides about, and the checks of those persons.
namespace request {

class TCégmutató;
class TSzemélymutató;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// Whether the persons and firms an item names must give their tax identifier and birth date:
// always in a registration request, in a change request unless the item is marked deleted, never
// in any other request.
bool PersonDataNeeded(const TAlrovat *alrovat);

// The sections of members demand the member's birth date when the company is registered.
void DemandBirthDateInRegistration(TSzemélymutató *személymutató);

// Once anything of the item is entered, exactly one of the person and the firm must be given.
void CheckPersonOrFirm(TAlrovat *alrovat, const TTermészetesSzemély *person,
                       const TCégmutató *firm);

// The tax-identifier requirement of a person and, when given, of a firm, both checked from now on.
// With callChildNodeChanged both are evaluated again, the person with its agents.
void AdjustTaxIdOf(TTermészetesSzemély *person, TCégmutató *firm, bool needed,
                   bool callChildNodeChanged);
// The same for a person's identification that stands without a person around it.
void AdjustTaxIdOf(TSzemélymutató *személymutató, bool needed, bool callChildNodeChanged);
void AdjustBirthDateOf(TSzemélymutató *személymutató, bool needed, bool callChildNodeChanged);

// Share and bond data of a private company limited by shares may be changed without a date.
void RelaxChangeDateOfPrivateCompany(TVáltozásIdőpontja *változásIdőpontja);

} // namespace request
