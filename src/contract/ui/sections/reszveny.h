#pragma once

#include "contract/model/tagok.h"
#include "contract/ui/szmframe.h"

class TkyCheckTextGroup;
class TkyMemo;

// The Zrt's shares: whether their transfer needs the company's consent.
namespace contract {

class TkySZM_reszveny_atruhazasanak_korlatozasa : public TkySZMFrame<TRészvényÁtruházás>
{
    Q_OBJECT
public:
    explicit TkySZM_reszveny_atruhazasanak_korlatozasa(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_reszveny_atruhazasanak_korlatozasa>();
    }

    TkyCheckTextGroup *kyCheckTextGroup1; // consent needed or not
    TkyMemo *kyMemo1;                     // the reasons for refusing it
};

} // namespace contract
