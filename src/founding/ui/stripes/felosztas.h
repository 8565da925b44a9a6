#pragma once

#include "founding/model/toke.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyDateMonthDay;
class TkyLabel;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

// The interim dividend of a one-member document: whether the managing director may decide on it.
class TkyLOFelosztasEgyszemelyesNyeresegFelosztas
    : public TkyLOFrame<TEgyszemélyesNyereségFelosztás>
{
    Q_OBJECT
public:
    explicit TkyLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>();
    }

    TkyRadioButtonGroup *kyrgOsztalekEloleg;
    TkyRadioButton *kyrbHatarozhat;
    TkyRadioButton *kyrbNemHatarozhat;
};

// The profit distribution of a multi-member document: who is entitled to the dividend (the
// members entitled at the decision, or those entitled on a day of the business year) and the
// interim dividend. The two entitlement forms exclude each other; a red frame marks them while
// neither or both are given.
class TkyLOFelosztasNyeresegFelosztas : public TkyLOFrame<TNyereségFelosztás>
{
    Q_OBJECT
public:
    explicit TkyLOFelosztasNyeresegFelosztas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelosztasNyeresegFelosztas>();
    }

    TkyCheckBox *kycbOsztalekraJogosult;
    TkyDateMonthDay *kydmdOsztalekraJogosult;
    TkyRadioButtonGroup *kyrgOsztalekEloleg;
    TkyRadioButton *kyrbHatarozhat;
    TkyRadioButton *kyrbNemHatarozhat;
    kyShape *shpOsztalekraJogosultHiba;

protected:
    void AssignMore(TNyereségFelosztás *element) override;
    void UpdateHiba() override;

private:
    void MonthDayChanged();

    QString FLastMonthDay; // the month-day value last seen, so that only a new value counts
};

// The interim dividend of a sole proprietorship: one choice of three kept in two elements.
class TkyLOFelosztasECNyeresegFelosztas : public TkyLOFrame<TECNyereségFelosztás>
{
    Q_OBJECT
public:
    explicit TkyLOFelosztasECNyeresegFelosztas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelosztasECNyeresegFelosztas>();
    }

    TkyRadioButtonGroup *kyrgOsztalekEloleg; // bound to no element: the buttons exclude each other
    TkyRadioButton *kyrbNemAdhato;
    TkyRadioButton *kyrbUgyvezetesHatarozhat;
    TkyRadioButton *kyrbUgyvezetesNemHatarozhat;

protected:
    void AssignMore(TECNyereségFelosztás *element) override;
    void UnassignMore() override;

private:
    void ChoiceChanged();

    bool FShowing = false; // the buttons are being set from the element
};

} // namespace founding
