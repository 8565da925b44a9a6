#pragma once

#include "founding/model/ugyvezetes.h"
#include "founding/ui/lostripe.h"

class QPushButton;
class TkyDateSimple;
class TkyMemo;
class TkyRadioButtonGroup;

namespace founding {

class TkyLOAddressInput;

// One company manager: name (filled with the address from the person picker of "Név:"), home
// address and the date of appointment.
class TkyLORSVezetoCegvezeto : public TkyLOFrame<TCégvezető, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSVezetoCegvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSVezetoCegvezeto>();
    }

    // Runs the person picker and, on OK, writes the chosen person's name and address.
    void PickPerson();

    QPushButton *btnNev;
    TkyMemo *kymemNev;
    TkyLOAddressInput *kyLOAILakcim;
    TkyDateSimple *kydsKinevezesIdopontja;
};

// The company managers.
class TkyLOVezetoCegvezetok : public TkyLOFrame<TCégvezetők>
{
    Q_OBJECT
public:
    explicit TkyLOVezetoCegvezetok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetoCegvezetok>();
    }

    TkyLORepeatStripeContainer *kyLORSCCegvezeto;

protected:
    // The height of the managers' part, where a variant's rows start.
    static constexpr int kManagersHeight = 150;
};

// The company managers of a capital company, and whether a manager may be given a general right
// of representation; a red frame marks the question while a manager is entered and it is open.
class TkyLOVezetoCegvezetokKepviseletiJogMegadhato : public TkyLOVezetoCegvezetok
{
    Q_OBJECT
public:
    explicit TkyLOVezetoCegvezetokKepviseletiJogMegadhato(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyRadioButtonGroup *kyrgKepviseletiJog;
    kyShape *shpKepviseletiJogHiba;

protected:
    void AssignMore(TCégvezetők *element) override;
    void UnassignMore() override;
    void UpdateHiba() override;

private:
    TCégvezetőkKépviseletiJogMegadható *FCégvezetők = nullptr;
};

} // namespace founding
