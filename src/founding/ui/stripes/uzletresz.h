#pragma once

#include "founding/model/toke.h"
#include "founding/ui/lostripe.h"

class QPushButton;
class TkyMemo;
class TkyNumEdit;

namespace founding {

class TkyLOCommonTermeszetesSzemely;

// One holder's name of a joint business share; "Név:" takes the name of a person picked from
// the document or the client base (only the name).
class TkyLORSUzletreszTagNev : public TkyLOFrame<TCJSzovegCJSzöveg, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSUzletreszTagNev(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSUzletreszTagNev>();
    }

    // Runs the person picker and, on OK, writes the chosen person's name into the item.
    void PickName();

    QPushButton *btnNev;
    TkyMemo *kymemNev;
};

// One joint business share: its size, its holders and their joint representative.
class TkyLORSUzletreszKozos : public TkyLOFrame<TKözös, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSUzletreszKozos(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSUzletreszKozos>();
    }

    TkyNumEdit *kyneUzletreszMerteke;
    TkyLORepeatStripeContainer *kyLORSCUzletreszTagNev;
    TkyLOCommonTermeszetesSzemely *kyLOCommonTermeszetesSzemelyKozosKepviselo;
};

// The joint business shares of a Kft or a bailiff office.
class TkyLOUzletreszKozosUzletresz : public TkyLOFrame<TKözösÜzletrész>
{
    Q_OBJECT
public:
    explicit TkyLOUzletreszKozosUzletresz(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOUzletreszKozosUzletresz>();
    }

    TkyLORepeatStripeContainer *kyLORSCKozosUzletresz;
};

} // namespace founding
