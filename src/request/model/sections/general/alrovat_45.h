#pragma once

#include "framework/rovat.h"

namespace request {

class TEmailCím;
class TVáltozásIdőpontja;

// The company's electronic contact: web site, delivery address and e-mail.
class TAlrovat_45 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The registration request calls this with its procedure data's "Szerződésminta" element
    // whenever that changes and whenever an item is added to the section: a request on the
    // model contract (simplified procedure) may not give an e-mail address.
    void OnSimplifiedChange(TkyNodeHandler *sender);
    bool SimplifiedChange() const { return FSimplifiedChange; }

    TkyParentedNodeHandler *Honlap = nullptr;
    TkyParentedNodeHandler *KözvetlenKözleményAHonlapon = nullptr;
    TEmailCím *ElektronikusKézbesítésiCím = nullptr;
    TEmailCím *EMail = nullptr; // element "E-mail"
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FSimplifiedChange = false;
};

} // namespace request
