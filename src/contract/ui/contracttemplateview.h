#pragma once

#include "framework/countersigner.h"

namespace contract {

class TSzerződésminta;

// What the contract template's view alone offers beyond the document seam (IDocumentView): the
// chosen lawyer as its counter-signer, the activity-code printing option, and the model the
// export commands read. The shell finds it on the view with dynamic_cast, so it never includes
// the view's class. Header-only: the shell needs no link to the contract editor for it.
class IContractTemplateView
{
public:
    virtual ~IContractTemplateView() = default;

    // Writes the lawyer into the template's empty counter-signature fields.
    virtual void FillCounterSigner(const TCounterSigner &signer) = 0;
    // Whether the activity chapter prints its activity codes.
    virtual void SetPrintTEAOR(bool value) = 0;
    // The open template's model; null while none is open. The exports only read it.
    virtual const TSzerződésminta *Szerződésminta() const = 0;
};

} // namespace contract
