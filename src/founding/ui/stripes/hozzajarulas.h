#pragma once

#include "founding/model/tagok.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyDateSimple;
class TkyLabel;
class TkyMemo;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

class TkyLOCommonMoneyType;
class TkyLOCommonNumber;

// ---- cash parts
// ----------------------------------------------------------------------------------

// The cash part of a contribution: its amount, the amount due by the registration and the
// deadline of the rest.
class TkyLOHozzajarulasPenzbeliVagyoniBetet : public TkyLOFrame<TPénzbeliVagyoniBetét>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasPenzbeliVagyoniBetet(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasPenzbeliVagyoniBetet>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypePenzbeliVagyoniBetet;
    TkyLOCommonMoneyType *kyLOMoneyTypeBejegyzesigSzolgaltatando;
    TkyDateSimple *kydatesBefizetesHatarideje;
};

// The same with the place of payment, marked while it is missing from a cash part that is
// required or filled.
class TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel
    : public TkyLOHozzajarulasPenzbeliVagyoniBetet
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel>();
    }

    TkyRadioButtonGroup *kyrgBefizetesHelye;
    kyShape *shpBefizetesHelyeHiba;

protected:
    void UpdateHiba() override;
};

// The cash contribution made available by a date, with the place of payment.
class TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal
    : public TkyLOFrame<TPénzbeliVagyoniBetétRendelkezésreBocsátással>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(
        QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypeOsszeg;
    TkyRadioButtonGroup *kyrgBefizetesHelye;
    TkyDateSimple *kydsRendelkezesreBocsatas;
    kyShape *shpBefizetesHelyeHiba;

protected:
    void UpdateHiba() override;
};

// ---- contributions in kind (rows)
// ----------------------------------------------------------------

class TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
    : public TkyLOFrame<TNemPénzbeliVagyoniHozzájárulás, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas>();
    }

    TkyMemo *kymemTorzsbetetNemPenzbeliMegnevezes;
    TkyLOCommonMoneyType *kyLOMoneyTorzsbetetNemPenzbeliOsszeg;
};

// A member's contribution in kind, with the date it is made available by.
class TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas
    : public TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    Q_OBJECT
public:
    explicit TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas>();
    }

    TkyDateSimple *kydsRendelkezesreBocsatas;
};

// A contribution in kind made available either at the foundation or by a date (ticking one
// clears the other while the row is bound); a red frame marks both or neither.
class TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal
    : public TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    Q_OBJECT
public:
    explicit TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(
        QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal>();
    }

    TkyCheckBox *kycbAlapitaskor;
    TkyDateSimple *kydsDatumig;
    kyShape *shpRendelkezesreBocsatasHiba;

protected:
    void AssignMore(TNemPénzbeliVagyoniHozzájárulás *element) override;
    void UpdateHiba() override;

private:
    TRendelkezésreBocsátás *Availability() const;
};

// ---- whole contributions
// -------------------------------------------------------------------------

// What the four contributions share: the amount, the cash part and the contributions in kind
// under "Nem pénzbeli vagyoni hozzájárulás ".
template<class E>
class TkyLOContributionStripe : public TkyLOFrame<E>
{
public:
    explicit TkyLOContributionStripe(QWidget *parent = nullptr);

    TkyLOCommonMoneyType *Amount() const { return FAmount; }
    TkyStripe *CashPart() const { return FCashPart; }
    TkyLORepeatStripeContainer *NonCash() const { return FNonCash; }

protected:
    // Lays out and binds the amount, the cash part and the rows; y moves below them.
    void BuildContribution(const QString &amountCaption, TkyStripe *cashPart,
                           TkyLORepeatStripe *designRow,
                           std::function<IkyXMLHandlerComponent *(E *)> amount,
                           std::function<IkyXMLHandlerComponent *(E *)> cash, int &y);

    TkyLOCommonMoneyType *FAmount = nullptr;
    TkyStripe *FCashPart = nullptr;
    TkyLORepeatStripeContainer *FNonCash = nullptr;
};

class TkyLOHozzajarulasVagyoniHozzajarulas : public TkyLOContributionStripe<TVagyoniHozzájárulás>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasVagyoniHozzajarulas>();
    }
    TkyLORepeatStripeContainer *kyLORSCNemPenzbeli() const { return NonCash(); }
};

class TkyLOHozzajarulasTorzsBetet : public TkyLOContributionStripe<TTörzsBetét>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasTorzsBetet(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasTorzsBetet>();
    }
    TkyLORepeatStripeContainer *kyLORSCTorzsbetetNemPenzbeli() const { return NonCash(); }
};

class TkyLOHozzajarulasETorzsBetet : public TkyLOContributionStripe<TETörzsBetét>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasETorzsBetet(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasETorzsBetet>();
    }
    TkyLORepeatStripeContainer *kyLORSCTorzsbetetNemPenzbeli() const { return NonCash(); }
};

// The number of shares a shareholder gets: after the cash and the in-kind parts, and in all.
class TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek : public TkyLOFrame<TRészvények>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek>();
    }

    TkyLOCommonNumber *kyLOCNumPenzbeliVagyoniHjUtan;
    TkyLOCommonNumber *kyLOCNumNemPenzbeliVagyoniHjUtan;
    TkyLOCommonNumber *kyLOCNumOsszesen;
};

class TkyLOHozzajarulasZrtVagyoniHozzajarulas
    : public TkyLOContributionStripe<TZrtVagyoniHozzájárulás>
{
    Q_OBJECT
public:
    explicit TkyLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOHozzajarulasZrtVagyoniHozzajarulas>();
    }
    TkyLORepeatStripeContainer *kyLORSCNemPenzbeli() const { return NonCash(); }

    TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *kyLOHozzajarulasReszvenyek;
};

} // namespace founding
