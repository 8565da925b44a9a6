#pragma once

#include "founding/model/toke.h"
#include "founding/ui/lostripe.h"

class TkyNumEdit;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

class TkyLOCommonMoneyType;
class TkyLOCommonNumber;
class TkyLOHozzajarulasPenzbeliVagyoniBetet;
class TkyLOTokeNemPenzbeliVagyoniHozzajarulasE;

// The contribution in kind to the registered capital: its amount and its rate.
class TkyLOTokeNemPenzbeliVagyoniHozzajarulas
    : public TkyLOFrame<TTőkeNemPénzbeliVagyoniHozzájárulás>
{
    Q_OBJECT
public:
    explicit TkyLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTokeNemPenzbeliVagyoniHozzajarulas>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypeOsszege;
    TkyNumEdit *kyneAranya;
};

// The contribution in kind to a Zrt's share capital: amount, rate and its valuation.
class TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas
    : public TkyLOFrame<TZrtNemPénzbeliVagyoniHozzájárulás>
{
    Q_OBJECT
public:
    explicit TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypeOsszege;
    TkyNumEdit *kyneAranya;
    TkyLOTokeNemPenzbeliVagyoniHozzajarulasE *kyLOTokeNemPenzbeliVagyoniHozzajarulasE;
};

// The registered capital of a Kft and of a bailiff office.
class TkyLOTokeTorzstoke : public TkyLOFrame<TTörzsTőke>
{
    Q_OBJECT
public:
    explicit TkyLOTokeTorzstoke(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTokeTorzstoke>(); }

    TkyLOCommonMoneyType *kyLOMoneyTypeTorzstoke;
    TkyLOCommonMoneyType *kyLOMoneyTypePenzbeliVagyoniBetet;
    TkyLOTokeNemPenzbeliVagyoniHozzajarulas *kyLOTokeNemPenzbeliVagyoniHozzajarulas;
};

// The assets of a Bt or a Kkt.
class TkyLOTokeVagyon : public TkyLOFrame<TVagyon>
{
    Q_OBJECT
public:
    explicit TkyLOTokeVagyon(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTokeVagyon>(); }

    TkyLOCommonMoneyType *kyLOCMTVagyonMerteke;
    TkyLOCommonMoneyType *kyLOCMTPenzbeliVagyoniHozzajarulas;
    TkyLOCommonMoneyType *kyLOCMTNemPenzbeliVagyoniHozzajarulas;
};

// The share capital of a Zrt.
class TkyLOTokeAlaptoke : public TkyLOFrame<TAlapTőke>
{
    Q_OBJECT
public:
    explicit TkyLOTokeAlaptoke(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTokeAlaptoke>(); }

    TkyLOCommonMoneyType *kyLOMoneyTypeAlaptoke;
    TkyLOCommonMoneyType *kyLOMoneyTypePenzbeliVagyoniBetet;
    TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas *kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas;
};

// The shares of a Zrt: count, nominal and issue value, and how they are produced (a red frame
// marks the production while it is in error and the shares show their errors).
class TkyLOTokeReszveny : public TkyLOFrame<TRészvény>
{
    Q_OBJECT
public:
    explicit TkyLOTokeReszveny(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTokeReszveny>(); }

    // The refresh of the production's frame; runs as the element's OnQueryState while bound.
    virtual void QueryStateRefresh();

    TkyLOCommonNumber *kyLOCNumDarabszam;
    TkyLOCommonMoneyType *kyLOCMTNevertek;
    TkyLOCommonMoneyType *kyLOCMTKibocsatasiErtek;
    TkyRadioButtonGroup *kyrgEloallitasa;
    TkyRadioButton *kyrbNyomdai;
    TkyRadioButton *kyrbDematerializalt;
    kyShape *shpEloallitasaHiba;

protected:
    void QueryState() override { QueryStateRefresh(); }
    void UpdateHiba() override { QueryStateRefresh(); }
};

// The shares of a one-member Zrt: the Zrt's, with how many go after the cash and after the
// in-kind contributions.
class TkyLOTokeEZRTReszveny : public TkyLOTokeReszveny
{
    Q_OBJECT
public:
    explicit TkyLOTokeEZRTReszveny(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTokeEZRTReszveny>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyLOCommonNumber *kyLOCNumPenzbeliVagyoniHjUtan;
    TkyLOCommonNumber *kyLOCNumNemPenzbeliVagyoniHjUtan;

protected:
    void AssignMore(TRészvény *element) override;
    void UnassignMore() override;

private:
    TEZRTRészvény *FEZRTRészvény = nullptr; // the base's element, while it is a one-member Zrt's
};

// The share capital of a one-member Zrt: amount, cash part, contributions in kind and their
// valuation.
class TkyLOTokeEZRTAlaptoke : public TkyLOFrame<TEZRTAlapTőke>
{
    Q_OBJECT
public:
    explicit TkyLOTokeEZRTAlaptoke(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTokeEZRTAlaptoke>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypeOsszeg;
    TkyLOHozzajarulasPenzbeliVagyoniBetet *kyLOPenzbeliVagyoniHozzajarulas;
    TkyLORepeatStripeContainer *kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas;
    TkyLOTokeNemPenzbeliVagyoniHozzajarulasE *kyLOTokeNemPenzbeliVagyoniHozzajarulasE;
};

// The capital of a sole proprietorship.
class TkyLOTokeECToke : public TkyLOFrame<TECTőke>
{
    Q_OBJECT
public:
    explicit TkyLOTokeECToke(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTokeECToke>(); }

    TkyLOCommonMoneyType *kyLOMoneyTypeOsszeg;
    TkyLOCommonMoneyType *kyLOMoneyTypePenzbeliVagyoniBetet;
    TkyLORepeatStripeContainer *kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas;
};

} // namespace founding
