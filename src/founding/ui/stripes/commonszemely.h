#pragma once

#include "founding/model/szemely.h"
#include "founding/ui/lochoicestripe.h"
#include "founding/ui/lostripe.h"

class QPushButton;
class TkyEdit;
class TkyFirmRegNo;
class TkyInfo;
class TkyLabel;
class TkyMemo;

namespace founding {

class TkyLOAddressInput;

// A natural person: the name (filled from the person picker of "Név:") and the residence.
class TkyLOCommonTermeszetesSzemely : public TkyLOFrame<TTermészetesSzemély>
{
    Q_OBJECT
public:
    explicit TkyLOCommonTermeszetesSzemely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOCommonTermeszetesSzemely>();
    }

    // Runs the person picker and, on OK, writes the chosen person into the element.
    void PickPerson();

    TkyLabel *kylblDescription;
    QPushButton *btnNev;
    TkyMemo *kymemNev;
    TkyLOAddressInput *kyLOAILakcim;
    TkyInfo *kyInfoEgyuttes;
};

// A firm with its representative: the name (filled from the firm picker of "Elnevezés:"), the
// registry number or the company registration number (one of the two), the seat and the
// representative. A red frame marks the number pair while the firm is in error and the pair is
// both or neither filled.
class TkyLOCommonCegmutato : public TkyLOFrame<TCégmutató>, public IStateHandler
{
    Q_OBJECT
public:
    explicit TkyLOCommonCegmutato(QWidget *parent = nullptr);
    // Undoes the bindings while this stripe is still whole: the state subscription and the
    // error mark belong to this class, not to the frame below it.
    ~TkyLOCommonCegmutato() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonCegmutato>(); }

    // Runs the firm picker and, on OK, writes the chosen firm (and so its representative).
    void PickFirm();

    // ---- IStateHandler ----
    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override;

    TkyLabel *kylblDescription;
    QPushButton *btnElnevezes;
    TkyMemo *kymemElnevezes;
    TkyEdit *kyedtNyilvantartasiSzam;
    TkyFirmRegNo *kyfrnCegjegyzekszam;
    TkyLOAddressInput *kyLOAISzekhely;
    TkyLOCommonTermeszetesSzemely *kyLOCommonTermeszetesSzemely;
    kyShape *shpNyilvantartasiCegjegyzekSzamHiba;

protected:
    void AssignMore(TCégmutató *element) override;
    void UpdateHiba() override;
};

// The choice of a person: "Természetes személy" or "Nem természetes személy", the chosen one's
// block below the panel. The firm cannot be chosen while the natural person is checked (the user
// unchecks the person first); choosing the person leaves the firm first.
class TkyLOCommonSzemely : public TkyLOFrame<TSzemély, TkyLOChoiceStripe>
{
    Q_OBJECT
public:
    explicit TkyLOCommonSzemely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonSzemely>(); }

    TkyRadioButton *kyrbTermeszetesSzemely() const { return Radio(0); }
    TkyRadioButton *kyrbCeg() const { return Radio(1); }
    kyShape *shpSzemelyTipusHiba() const { return ChoiceMark(); }
    TkyLOCommonTermeszetesSzemely *TermeszetesSzemelyStripe() const;
    TkyLOCommonCegmutato *CegmutatoStripe() const;

protected:
    TkyNodeHandler *ChoiceElement() const override { return Element(); }
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TSzemély *element) override;
    void QueryState() override;
    void UpdateHiba() override { UpdateChoiceError(); }
};

} // namespace founding
