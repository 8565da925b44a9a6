#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// An auditor of the company: a person, or a firm with the person it names.
class TAlrovat_14 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The person needs a tax identifier unless the item is deleted; with callChildNodeChanged
    // it is evaluated again at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
};

// The tax-identifier requirement of an item's person following the item's deleted mark.
void AdjustPersonTaxIdNeeded(TAlrovat *alrovat, TTermészetesSzemély *személy,
                             bool callChildNodeChanged);

} // namespace request
