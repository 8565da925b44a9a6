#pragma once

#include "founding/model/altalanosadatok.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyMemo;

namespace founding {

class TkyLOAddressInput;

// One site of the company: its address.
class TkyLORSAltalanosTelephely : public TkyLOFrame<TTagoltCím, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSAltalanosTelephely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSAltalanosTelephely>();
    }

    TkyLOAddressInput *kyLOAddressInput;
};

// One branch of the company: its name and its address.
class TkyLORSAltalanosFioktelep : public TkyLOFrame<TFióktelep, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSAltalanosFioktelep(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSAltalanosFioktelep>();
    }

    TkyMemo *kymemFioktelepNeve;
    TkyLOAddressInput *kyLOAddressInput;
};

// The general data of a bailiff office: name, foreign name, seat, the place of the central
// administration (the seat, or an address: giving one clears the other), sites and branches.
// The central administration's red frame shows while neither is given, whether or not the
// document shows its errors yet: a new document shows it at once.
class TkyLOAltalanosVHIAltalanosAdatok : public TkyLOFrame<TVHIÁltalánosAdatok>
{
    Q_OBJECT
public:
    explicit TkyLOAltalanosVHIAltalanosAdatok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAltalanosVHIAltalanosAdatok>();
    }

    TkyMemo *kymemName;
    TkyMemo *kymemForeignName;
    TkyLOAddressInput *kyloaiSzekhely;
    TkyCheckBox *kycbHelyeMegegyezikASzekhellyel;
    TkyLOAddressInput *kyloaiAKozpontiUgyintezesCime;
    TkyLORepeatStripeContainer *kyLORSCTelephely;
    TkyLORepeatStripeContainer *kyLORSCFioktelep;
    kyShape *shpKozpontiUgyintezesHiba;

protected:
    // The first rows go below y: the derived stripe puts its short names above them.
    TkyLOAltalanosVHIAltalanosAdatok(QWidget *parent, int extraHeight);
    void AssignMore(TVHIÁltalánosAdatok *element) override;
    void UnassignMore() override;
    void UpdateHiba() override;
    // Where the derived stripe's rows go.
    int FExtraTop = 0;
};

// The general data of the companies: the bailiff office's, with the two short names.
class TkyLOAltalanosAltalanosAdatok : public TkyLOAltalanosVHIAltalanosAdatok
{
    Q_OBJECT
public:
    explicit TkyLOAltalanosAltalanosAdatok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAltalanosAltalanosAdatok>();
    }

    TkyMemo *kymemShortName;
    TkyMemo *kymemForeignShortName;
    kyShape *shpRovidNevekHiba; // around both short names while both are given

protected:
    void AssignMore(TVHIÁltalánosAdatok *element) override;
    void UpdateHiba() override;

private:
    void PlaceShortNamesMark();
};

} // namespace founding
