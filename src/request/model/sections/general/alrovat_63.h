/*
 * Declares an item whose child handlers stay null until Build creates them. The state query reads
 * them without a null test, so it must not run earlier.
 */
#pragma once

#include "framework/rovat.h"

namespace request {

// Only pointers to these types are declared here; code that calls their methods must include their
// headers.
class TCégjegyzékszám2;
class TDátum;
class TEUID;
class TTagoltCím;

// A predecessor in a cross-border transformation, merger or division of capital companies.
class TAlrovat_63 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TkyParentedNodeHandler *NincsEUID = nullptr;
    // Given together with KülföldiNyilvántartóHatóságNeve or not at all.
    TkyParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TkyParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TkyParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TkyParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
    void DoCheckWarning() override;
};

} // namespace request
