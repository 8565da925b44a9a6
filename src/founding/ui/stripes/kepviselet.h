#pragma once

#include "founding/model/gyules.h"
#include "founding/ui/lostripe.h"

class QPushButton;
class TkyMemo;

namespace founding {

// One person of a group signing jointly; "Név:" takes the name of a person picked from the
// document or the client base (only the name).
class TkyLORSKepviseletEgyuttesNev : public TkyLOFrame<TCJSzovegCJSzöveg, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSKepviseletEgyuttesNev(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSKepviseletEgyuttesNev>();
    }

    void PickName();

    QPushButton *btnNev;
    TkyMemo *kymemNev;
};

// One group of persons signing for the company jointly.
class TkyLORSKepviseletEgyuttes : public TkyLOFrame<TEgyüttes, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSKepviseletEgyuttes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSKepviseletEgyuttes>();
    }

    TkyLORepeatStripeContainer *kyLORSCCegjegyzoEgyuttes;
};

// The groups of persons entitled to sign for the company jointly.
class TkyLOKepviseletKepviselet : public TkyLOFrame<TKépviselet>
{
    Q_OBJECT
public:
    explicit TkyLOKepviseletKepviselet(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKepviseletKepviselet>();
    }

    TkyLORepeatStripeContainer *kyLORSCEgyuttes;
};

} // namespace founding
