#pragma once

#include "contract/ui/sections/zaro.h"

// The founder's resolutions of the one-member forms, which have no members' meeting: fixed
// paragraphs of the form's text resource.
namespace contract {

class TkySZM_alapitoi_hatarozat_egysz_kft : public TkySZMFixedText
{
    Q_OBJECT
public:
    explicit TkySZM_alapitoi_hatarozat_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_alapitoi_hatarozat_egysz_kft>();
    }
};

class TkySZM_alapitoi_hatarozat_egysz_zrt : public TkySZMFixedText
{
    Q_OBJECT
public:
    explicit TkySZM_alapitoi_hatarozat_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_alapitoi_hatarozat_egysz_zrt>();
    }
};

} // namespace contract
