#pragma once

#include "founding/model/tagok.h"
#include "founding/ui/lostripe.h"

class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

class TkyLOCommonMegbizatas;

// The right of representation: "önálló" or "együttes". A red frame marks a mandatory right left
// without a value.
class TkyLOVezetesKepviseletiJog : public TkyLOFrame<TKépviseletiJog>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesKepviseletiJog(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesKepviseletiJog>();
    }
    void RefreshMarks() { UpdateHiba(); }

    TkyRadioButtonGroup *kyrgKepviseletiJog;
    TkyRadioButton *kyrbOnallo;
    TkyRadioButton *kyrbEgyuttes;
    kyShape *shpKepviseletiJogHiba;

protected:
    void UpdateHiba() override;
};

// A partner's management: the mandate and the right of representation.
class TkyLOVezetesBTUgyvezetes : public TkyLOFrame<TBTÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesBTUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesBTUgyvezetes>();
    }

    TkyLOCommonMegbizatas *kyLOCommonMegbizatas;
    TkyLOVezetesKepviseletiJog *kyLOVezetesKepviseletiJog;

protected:
    void QueryState() override;
};

} // namespace founding
