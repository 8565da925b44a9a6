#pragma once

#include "framework/rovat.h"

namespace request {

class TEgyéniVállalkozóiNyilvántartásiSzám;
class TKézbesítésiMegbízott;
class TSzemélymutató;
class TVáltozásIdőpontja;

// The member of a sole proprietorship (section "1(11)"). The agent of the member follows the
// member's tax-identifier rule.
class TAlrovat_11_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the member and its agent is required unless the item is marked deleted;
    // with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    void AdjustBirthdateNeeded(bool callChildNodeChanged); // the same for the birth date

    // Children, owned by the document.
    TSzemélymutató *Személymutató = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
    TkyParentedNodeHandler *EgyéniCégTagja = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;

private:
    void CopyTaxIDNeededToAgent(TkyNodeHandler *sender);
    void CopyVerifyTaxIDToAgent(TkyNodeHandler *sender);
};

} // namespace request
