#pragma once

#include "founding/model/toke.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyNumEdit;

namespace founding {

class TkyLOCommonMoneyType;

// The members' additional payment: its highest amount and how often it may be required (at most
// once a business year, or a number of times a year, one excluding the other). A red frame marks
// the frequency while the block is filled in and the frequency is in error.
class TkyLOPotbefizetesPotbefizetes : public TkyLOFrame<TPótbefizetés>
{
    Q_OBJECT
public:
    explicit TkyLOPotbefizetesPotbefizetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOPotbefizetesPotbefizetes>();
    }

    TkyLOCommonMoneyType *kyLOMoneyTypeLegmagasabbOsszeg;
    TkyCheckBox *kycbEgyAlkalommal;
    TkyNumEdit *kyneUzletiEvenkent;
    kyShape *shpGyakorisagaHiba;

protected:
    void UpdateHiba() override;
};

} // namespace founding
