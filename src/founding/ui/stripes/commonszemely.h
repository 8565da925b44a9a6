#pragma once

#include "founding/model/szemely.h"
#include "founding/ui/lochoicestripe.h"
#include "founding/ui/lostripe.h"

#include <functional>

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

// The branch of the natural person (the element's TermészetesSzemély) and of the firm (its
// Cégmutató), shown by the stripe class given, each asking before its data are dropped.
TLOChoiceBranch NaturalPersonBranch(const TkyStripeClass *stripeClass,
                                    std::function<TkyNodeHandler *()> element);
TLOChoiceBranch FirmBranch(const TkyStripeClass *stripeClass,
                           std::function<TkyNodeHandler *()> element);

// The choice between a natural person and a firm on an element E that holds both
// (TermészetesSzemély and Cégmutató): the panel with its two buttons, the natural person shown by
// a Natural stripe, the firm by a Firm stripe. The radio rule is the stripe's.
template<class E, class Natural, class Firm>
class TkyLOPersonTypeChoice : public TkyLOFrame<E, TkyLOChoiceStripe>
{
public:
    TkyRadioButton *kyrbTermeszetesSzemely() const { return this->Radio(0); }
    TkyRadioButton *kyrbCeg() const { return this->Radio(1); }
    kyShape *shpSzemelyTipusHiba() const { return this->ChoiceMark(); }
    Natural *TermeszetesSzemelyStripe() const
    {
        return static_cast<Natural *>(this->BranchStripe(0));
    }
    Firm *CegmutatoStripe() const { return static_cast<Firm *>(this->BranchStripe(1)); }

protected:
    TkyLOPersonTypeChoice(QWidget *parent, TChoiceRadios radios)
        : TkyLOFrame<E, TkyLOChoiceStripe>(parent)
    {
        this->SetupChoice(QStringLiteral("Természetes személy"),
                          QStringLiteral("Nem természetes személy"), "pnlSzemelyTipus",
                          "kyrbTermeszetesSzemely", "kyrbCeg", "shpSzemelyTipusHiba", radios);
        this->SetBranch(0,
                        NaturalPersonBranch(StripeClass<Natural>(), [this]() -> TkyNodeHandler * {
                            E *e = this->Element();
                            return e ? e->TermészetesSzemély : nullptr;
                        }));
        this->SetBranch(1, FirmBranch(StripeClass<Firm>(), [this]() -> TkyNodeHandler * {
                            E *e = this->Element();
                            return e ? e->Cégmutató : nullptr;
                        }));
        this->UseQueryStateHook();
    }
    TkyNodeHandler *ChoiceElement() const override { return this->Element(); }
    void UpdateHiba() override { this->UpdateChoiceError(); }
};

// The choice of a person: "Természetes személy" or "Nem természetes személy", the chosen one's
// block below the panel. The firm cannot be chosen while the natural person is checked (the user
// unchecks the person first); choosing the person leaves the firm first.
class TkyLOCommonSzemely
    : public TkyLOPersonTypeChoice<TSzemély, TkyLOCommonTermeszetesSzemely, TkyLOCommonCegmutato>
{
    Q_OBJECT
public:
    explicit TkyLOCommonSzemely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonSzemely>(); }

protected:
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TSzemély *element) override;
    void QueryState() override;
};

} // namespace founding
