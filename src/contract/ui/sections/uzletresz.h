#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class TkyCheckTextGroup;
class TkyLabel;
class TkyNumEdit;

// The Kft's business shares (held alone or jointly, with their percentages, joint holders and
// common representative) and the rules of transferring them; the one-member Kft's fixed texts.
namespace contract {

class TkySZM_nev;

// A joint holder of a share: a name from the template's members.
class TkySZMRS_uzletresz_tulajdonos : public TkySZMRowFrame<TAlrovat_Név>
{
    Q_OBJECT
public:
    explicit TkySZMRS_uzletresz_tulajdonos(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_uzletresz_tulajdonos>();
    }

    TkySZM_nev *kySZM_nev1;

protected:
    void AfterBinding(TAlrovat_Név *item) override;
};

// One share: held alone (its percentage and member) or jointly (its percentage, holders and
// common representative).
class TkySZMRS_uzletreszek_kft : public TkySZMRowFrame<TAlrovat_KftÜzletrészek>
{
    Q_OBJECT
public:
    explicit TkySZMRS_uzletreszek_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_uzletreszek_kft>();
    }
    // "3.<n>. A tag üzletrésze "
    void UpdateSorszám() override;

    TkyLabel *kyLabel1;                                 // the caption
    TkyNumEdit *kyEdit1;                                // the share held alone
    TkyLabel *kyLabel2;                                 // its "% "
    TkySZM_nev *kySZM_nev1;                             // its member
    TkyNumEdit *kyEdit2;                                // the joint share
    TkyLabel *kyLabel3;                                 // its "% "
    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // the joint holders
    TkySZM_nev_cim *kySZM_nev_cim1;                     // the common representative

protected:
    void AfterBinding(TAlrovat_KftÜzletrészek *item) override;
};

class TkySZM_uzletresz_kft : public TkySZMFrame<TKftÜzletrész>
{
    Q_OBJECT
public:
    explicit TkySZM_uzletresz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_uzletresz_kft>(); }

    TkyRepeatStripeContainer *kyRepeatStripeContainer1;
};

class TkySZM_uzletresz_atruhazas_kft : public TkySZMFrame<TÜzletrészÁtruházás>
{
    Q_OBJECT
public:
    explicit TkySZM_uzletresz_atruhazas_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_uzletresz_atruhazas_kft>();
    }

    TkyCheckTextGroup *kyCheckTextGroup1; // pre-emption
    TkyCheckTextGroup *kyCheckTextGroup2; // consent to a transfer to outsiders
    TkyCheckTextGroup *kyCheckTextGroup3; // other legal grounds
};

// The one-member Kft: fixed texts only.
class TkySZM_uzletresz_egysz_kft : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_uzletresz_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_uzletresz_egysz_kft>();
    }
};

class TkySZM_uzletresz_atruhazas_egysz_kft : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_uzletresz_atruhazas_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_uzletresz_atruhazas_egysz_kft>();
    }
};

} // namespace contract
