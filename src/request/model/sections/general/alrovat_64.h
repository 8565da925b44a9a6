#pragma once

#include "framework/rovat.h"

namespace request {

class TCégjegyzékszám2;
class TDátum;
class TEUID;
class TTagoltCím;

// A successor in a cross-border transformation, merger or division of capital companies. Once
// it is identified by a foreign register entry or an EUID, its registration number and the
// foreign register entry are all required.
class TAlrovat_64 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TkyParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TkyParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TkyParentedNodeHandler *NincsEUID = nullptr;
    TkyParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TkyParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void Build() override;
    // The requirements follow the content before the children are asked for their states, so
    // that one evaluation gives the right result.
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    void AdjustRequirements();
};

} // namespace request
