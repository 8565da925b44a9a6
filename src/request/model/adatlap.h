#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TCégjegyzékszám2;
class TEljárásAdataiBejegyzés;
class TEljárásAdataiVáltozás;
class TJogiKépviselőAdatai;
class TKérelmezőAdatai;
class TMellékletek;
class TTagoltCím;
class TÁFANyilatkozat;

// The data sheet ("Adatlap") of a request: what every kind has. The kinds place their own elements
// before and between these by resetting the running position, and each checks for unknown
// elements after the legal representative's data.
class TAdatlapBase : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *IlletékÖsszeg = nullptr;
    TJogiKépviselőAdatai *JogiKépviselőAdatai = nullptr;

protected:
    void Build() override;
    // The unread-child check, after the legal representative's data.
    void CheckNoUnknownElement() const;
};

// The data sheet of a registration or change request: fees and attachments.
class TAdatlapBaseBV : public TAdatlapBase
{
public:
    using TAdatlapBase::TAdatlapBase;

    TkyParentedNodeHandler *KöltségtérítésÖsszeg = nullptr;
    TMellékletek *Mellékletek = nullptr;

protected:
    void Build() override;
};

// The data sheet of a registration request: the applicant, the procedure data and the VAT
// declaration.
class TAdatlapBejegyzés : public TAdatlapBaseBV
{
public:
    using TAdatlapBaseBV::TAdatlapBaseBV;

    TKérelmezőAdatai *KérelmezőAdatai = nullptr;
    TEljárásAdataiBejegyzés *EljárásAdatai = nullptr;
    TÁFANyilatkozat *ÁFANyilatkozat = nullptr; // element "ÁfaNyilatkozat"

protected:
    void Build() override;
};

// The data sheet of a change request: the registered company's number, name and seat.
class TAdatlapVáltozás : public TAdatlapBaseBV
{
public:
    using TAdatlapBaseBV::TAdatlapBaseBV;

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEljárásAdataiVáltozás *EljárásAdatai = nullptr;

protected:
    void Build() override;
};

// The data sheet of a name reservation: the company (if registered), the name and the seat.
class TAdatlapNévfoglalás : public TAdatlapBase
{
public:
    using TAdatlapBase::TAdatlapBase;

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TkyParentedNodeHandler *Elnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

} // namespace request
