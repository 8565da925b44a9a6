#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TCégbíróságiHatározatSzáma;
class TCégjegyzékszám2;

// The procedure data of the data sheet. The kinds place their own yes/no marks between the
// common ones.
class TEljárásAdataiBase : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TCégbíróságiHatározatSzáma *NévfoglalásiHatározat = nullptr;
    TkyParentedNodeHandler *ÁtalakulásNapja = nullptr;
    TkyParentedNodeHandler *OnlineEljárás = nullptr;

protected:
    void Build() override; // leaves the check for unknown elements to the kinds
};

// In a registration request.
class TEljárásAdataiBejegyzés : public TEljárásAdataiBase
{
public:
    using TEljárásAdataiBase::TEljárásAdataiBase;

    TkyParentedNodeHandler *Szerződésminta = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;

protected:
    void Build() override;
};

// In a change request.
class TEljárásAdataiVáltozás : public TEljárásAdataiBase
{
public:
    using TEljárásAdataiBase::TEljárásAdataiBase;

    TkyParentedNodeHandler *IsmételtBenyújtás = nullptr;
    TkyParentedNodeHandler *RtTőzsdeiBevezetésCsakTőkeemelés = nullptr;
    TkyParentedNodeHandler *KftJegyzettTőke = nullptr;
    TkyParentedNodeHandler *RtTőzsdeiBevezetés = nullptr;
    TkyParentedNodeHandler *RtTőzsdeiBevezetésIgazolása = nullptr;

protected:
    void Build() override;
};

} // namespace request
