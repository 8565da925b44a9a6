#pragma once

#include "framework/rovat.h"

namespace request {

class TCégjegyzékszám2;
class TDátum;
class TEUID;
class TTagoltCím;

// A domestic successor of a company that ceased by transformation. A successor not yet
// registered has no registration number: the number is required only once the EUID or its
// absence is given.
class TAlrovat_22 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TkyParentedNodeHandler *NincsEUID = nullptr;
    TkyParentedNodeHandler *JogutódElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void Build() override;
    // The registration number's requirement follows the content before the children are asked
    // for their states, so that one evaluation gives the right result.
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool CégjegyzékszámNeeded() const;
};

} // namespace request
