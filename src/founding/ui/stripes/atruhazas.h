#pragma once

#include "founding/model/toke.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyLabel;
class TkyMemo;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

// The transfer of a business share: pre-emption, consent for an outsider, other titles. A red
// frame marks each question not answered while the chapter shows its errors.
class TkyLOAtruhazasUzletreszAtruhazas : public TkyLOFrame<TÜzletrészÁtruházás>
{
    Q_OBJECT
public:
    explicit TkyLOAtruhazasUzletreszAtruhazas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAtruhazasUzletreszAtruhazas>();
    }

    TkyRadioButtonGroup *kyrgElovasarlasiJog;
    TkyRadioButtonGroup *kyrgKivulallo;
    TkyRadioButtonGroup *kyrgNemPenzert;
    TkyRadioButton *kyrbElovasarlasiJogMegilleti;
    TkyRadioButton *kyrbElovasarlasiJogNemIlletiMeg;
    TkyRadioButton *kyrbKivulalloSzukseges;
    TkyRadioButton *kyrbKivulalloNemSzukseges;
    TkyRadioButton *kyrbNemPenzertAtruhazhato;
    TkyRadioButton *kyrbNemPenzertNemRuhazhatoAt;
    kyShape *shpElovasarlasiJogHiba;
    kyShape *shpKivulalloHiba;
    kyShape *shpNemPenzertHiba;

protected:
    void UpdateHiba() override;
};

// One reason for refusing the consent to a share transfer.
class TkyLORSAtruhazasRAMegtagadasOka : public TkyLOFrame<TCJSzovegCJSzöveg, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSAtruhazasRAMegtagadasOka(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSAtruhazasRAMegtagadasOka>();
    }

    TkyMemo *kymemMegtagadasOka;
};

// The restriction of share transfers of a Zrt: the reasons for refusing consent, and the box "no
// consent is needed", which the stripe keeps ticked exactly while no reason is given (the user
// cannot change it).
class TkyLOAtruhazasReszvenyAtruhazas : public TkyLOFrame<TRészvényÁtruházás>
{
    Q_OBJECT
public:
    explicit TkyLOAtruhazasReszvenyAtruhazas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAtruhazasReszvenyAtruhazas>();
    }

    TkyRadioButtonGroup *kyrgBeleegyezesNemKell;
    TkyCheckBox *kycbBeleegyezesNemKell;
    TkyLabel *kylblMegtagadasOka;
    TkyLORepeatStripeContainer *kyLORSCAtruhazasRAMegtagadasOka;

protected:
    void QueryState() override;

private:
    // The box follows the reasons; the caption follows their number.
    void Synchronise();

    bool FSynchronising = false;
};

} // namespace founding
