#pragma once

#include "contract/model/complextypes.h"

class TTevékenységiKörList;

// The company itself: its names, seat, sites and branches, activities and duration.
namespace contract {

class TCégNeveÉsRövidNeve : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *CégNév = nullptr; // "Cégnév"
    TkyParentedInputNH *RövidNév = nullptr;

protected:
    void Build() override;
};

// One name in a foreign language (an item of the section "CégIdegenNeveÉsRövidNeve").
class TAlrovat_CégIdegenNeveÉsRövidNeve : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *CégNév = nullptr; // "Cégnév"
    TkyParentedInputNH *RövidNév = nullptr;

protected:
    void Build() override;
};

// The place of central administration.
class TÜgyintézésHelye : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *Érték = nullptr;
    TSZM_TagoltCím *Cím = nullptr; // "TagoltCím"

protected:
    void Build() override;
};

class TAlrovat_Székhely : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSZM_TagoltCím *Cím = nullptr; // "TagoltCím"
    TÜgyintézésHelye *ÜgyintézésHelye = nullptr;

protected:
    void Build() override;
};

// A site or a branch.
class TAlrovat_Cím : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TSZM_TagoltCím *Cím = nullptr; // "TagoltCím"

protected:
    void Build() override;
};

class TFőtevékenység : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedNodeHandler *TEÁOR_08 = nullptr;
    TkyParentedInputNH *TevékenységiKörMegnevezés = nullptr;

protected:
    void Build() override;
};

// A further activity. Its code counts as untouched while it holds four blanks.
class TAlrovat_CégTevékenységiKöre : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedNodeHandler *TEÁOR_08 = nullptr;
    TkyParentedInputNH *TevékenységiKörMegnevezés = nullptr;
    TkyParentedNodeHandler *Közhasznú = nullptr;

protected:
    void Build() override;
};

class TCégTevékenységiKöre : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TFőtevékenység *Főtevékenység = nullptr;
    TFelsorolás<TAlrovat_CégTevékenységiKöre> *Felsorolás = nullptr;

    // Takes out of the list (the open request's activities) each activity the template holds,
    // matched by name: each of the template's activities removes at most one entry.
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &tevékenységiKörList) const;

protected:
    void Build() override;
};

class TAlrovat_MűködésBefejezése : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;
    TkyParentedInputNH *Érték = nullptr;
    TDátum *BefejezésIdeje = nullptr;

protected:
    void Build() override;
};

} // namespace contract
