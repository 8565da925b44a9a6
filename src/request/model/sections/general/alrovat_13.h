#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TJogviszony;
class TTermészetesSzemély;
class TTisztség;
class TVáltozásIdőpontja;

// A person entitled to represent the company. A deleted item only names whom the registry is to
// strike off, so its person needs no tax identifier or birth date. The requirements hold from the
// item's creation on, whether or not a page shows it; the page keeps them in step with the deleted
// mark.
class TAlrovat_13 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The person needs a tax identifier and the firm a tax number unless the item is deleted.
    // With callChildNodeChanged both are evaluated again at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    // The person needs a birth date unless the item is deleted.
    void AdjustBirthdateNeeded(bool callChildNodeChanged);

    TkyParentedNodeHandler *KépviseletMódja = nullptr;
    TkyParentedNodeHandler *MeghatározóAláíró = nullptr;
    TkyParentedNodeHandler *MásikAláíróNeve = nullptr;
    TTisztség *Tisztség = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TkyParentedNodeHandler *CímpéldányCsatolva = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
};

// Whether the item is marked deleted.
bool IsDeleted(const TAlrovat *alrovat);

} // namespace request
