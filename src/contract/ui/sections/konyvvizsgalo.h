#pragma once

#include "contract/model/vezetes.h"
#include "contract/ui/szmframe.h"

class TkyCheckTextGroup;
class TkyEdit;
class TkyMemo;

// The auditor chapter of every form: a natural person or an audit firm with the person
// responsible, a deputy (not in the Kft) and the mandate's dates.
namespace contract {

class TkySZM_nev_kamara_cim;

class TkySZM_konyvvizsgalo : public TkySZMFrame<TKönyvvizsgáló>
{
    Q_OBJECT
public:
    explicit TkySZM_konyvvizsgalo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_konyvvizsgalo>(); }

    TkyCheckTextGroup *kyCheckTextGroup1 = nullptr; // a permanent auditor (Zrt forms)
    TkySZM_nev_cim *kySZM_nev_cim1;                 // the natural person
    TkyEdit *kyEdit1;                               // its chamber number
    TkyMemo *kyMemo1;                               // the firm's name
    TkyEdit *kyEdit7;                               // its registration number
    TkySZM_Address_field *kySZM_Address_field1;     // its seat
    TkySZM_nev_kamara_cim *kySZM_nev_kamara_cim1;   // the person responsible
    TkySZM_nev_cim *kySZM_nev_cim2 = nullptr;       // the deputy (not in the Kft)
    TkyEdit *kyEdit3;                               // the mandate's start
    TkyEdit *kyEdit6;                               // its end

protected:
    enum TWording { wBase, wKft };
    struct TOutline
    {
        TWording Wording;
        const char *Point1; // the permanent-auditor point, or the only point
        const char *Point2; // after the permanent-auditor options; null without them
    };
    TkySZM_konyvvizsgalo(QWidget *parent, const TOutline &outline);
};

#define QUINTARO_AUDITOR(Class)                                                                    \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

class TkySZM_konyvvizsgalo_kkt : public TkySZM_konyvvizsgalo
{
    Q_OBJECT
public:
    QUINTARO_AUDITOR(TkySZM_konyvvizsgalo_kkt)
};
class TkySZM_konyvvizsgalo_zrt : public TkySZM_konyvvizsgalo
{
    Q_OBJECT
public:
    QUINTARO_AUDITOR(TkySZM_konyvvizsgalo_zrt)
};
class TkySZM_konyvvizsgalo_egysz_zrt : public TkySZM_konyvvizsgalo
{
    Q_OBJECT
public:
    QUINTARO_AUDITOR(TkySZM_konyvvizsgalo_egysz_zrt)
};
class TkySZM_konyvvizsgalo_kft : public TkySZM_konyvvizsgalo
{
    Q_OBJECT
public:
    QUINTARO_AUDITOR(TkySZM_konyvvizsgalo_kft)
};

#undef QUINTARO_AUDITOR

} // namespace contract
