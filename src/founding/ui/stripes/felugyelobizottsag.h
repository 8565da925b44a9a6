#pragma once

#include "founding/model/gyules.h"
#include "founding/ui/lostripe.h"

namespace founding {

class TkyLOCommonMegbizott;

// One member of the supervisory board: an agent (natural person or firm, with the mandate).
class TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag
    : public TkyLOFrame<TMegbízott, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag>();
    }

    TkyLOCommonMegbizott *kyLOCommonMegbizott;
};

// The members of the supervisory board.
class TkyLOFelugyeloBizottsagFelugyeloBizottsag : public TkyLOFrame<TFelügyelőBizottság>
{
    Q_OBJECT
public:
    explicit TkyLOFelugyeloBizottsagFelugyeloBizottsag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelugyeloBizottsagFelugyeloBizottsag>();
    }

    TkyLORepeatStripeContainer *kyLORSCFelugyelobizottsagiTag;
};

} // namespace founding
