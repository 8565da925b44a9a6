#pragma once

#include "founding/model/konyvvizsgalo.h"
#include "founding/ui/lochoicestripe.h"
#include "founding/ui/lostripe.h"
#include "founding/ui/stripes/commonszemely.h"

class QPushButton;
class TkyDateSimple;
class TkyEdit;
class TkyFirmRegNo;
class TkyMemo;

namespace founding {

class TkyLOAddressInput;

// ---- the natural-person branches
// -----------------------------------------------------------------

// A natural person with the chamber's registration number: the auditor's or the expert's.
class TkyLOKamaraiTermeszetesSzemely : public TkyLOCommonTermeszetesSzemely
{
    Q_OBJECT
public:
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyEdit *kyedtKamaraiNyilvantartasiSzam;

protected:
    explicit TkyLOKamaraiTermeszetesSzemely(QWidget *parent);
    // The element's chamber number; null for a person of another class.
    virtual TCJSzovegCJSzöveg *ChamberNumber(TTermészetesSzemély *person) const = 0;
    void AssignMore(TTermészetesSzemély *element) override;
};

class TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely : public TkyLOKamaraiTermeszetesSzemely
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely>();
    }

protected:
    TCJSzovegCJSzöveg *ChamberNumber(TTermészetesSzemély *person) const override;
};

class TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely : public TkyLOKamaraiTermeszetesSzemely
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely>();
    }

protected:
    TCJSzovegCJSzöveg *ChamberNumber(TTermészetesSzemély *person) const override;
};

// ---- the firm branches
// ---------------------------------------------------------------------------

// A firm with the natural person responsible for it: "Elnevezés:" picks the firm from the
// document or the client base, "Felelős személy neve:" the responsible person.
class TkyLOFelelosCegmutato : public TkyLOFrame<TLOFelelősCégmutató>
{
    Q_OBJECT
public:
    // Runs the firm picker; on OK writes the firm and refreshes both address lines.
    void PickFirm();
    // Runs the person picker; on OK writes the responsible person and refreshes their address.
    void PickResponsible();

    QPushButton *btnNev;
    TkyMemo *kymemElnevezes;
    TkyFirmRegNo *kyfrnCegjegyzekszam;
    TkyLOAddressInput *kyLOAISzekhely;
    QPushButton *btnFelelosSzemelyNeve;
    TkyMemo *kymemFelelosSzemelyNeve;
    TkyEdit *kyedtKamaraiNyilvantartasiSzam;
    TkyLOAddressInput *kyLOAIFelelosSzemelyCime;

protected:
    explicit TkyLOFelelosCegmutato(QWidget *parent);
    // The responsible person and their chamber number; null for a firm of another class.
    virtual TTermészetesSzemély *Responsible(TLOFelelősCégmutató *firm) const = 0;
    virtual TCJSzovegCJSzöveg *ResponsibleChamberNumber(TLOFelelősCégmutató *firm) const = 0;
};

class TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato : public TkyLOFelelosCegmutato
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

protected:
    TTermészetesSzemély *Responsible(TLOFelelősCégmutató *firm) const override;
    TCJSzovegCJSzöveg *ResponsibleChamberNumber(TLOFelelősCégmutató *firm) const override;
};

class TkyLOKonyvvizsgaloSzakertoCegmutato : public TkyLOFelelosCegmutato
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloSzakertoCegmutato(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloSzakertoCegmutato>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

protected:
    TTermészetesSzemély *Responsible(TLOFelelősCégmutató *firm) const override;
    TCJSzovegCJSzöveg *ResponsibleChamberNumber(TLOFelelősCégmutató *firm) const override;
};

// ---- the choices
// ---------------------------------------------------------------------------------

// The auditor: "Természetes személy" or "Nem természetes személy". Checking either button first
// unchecks the other, which asks before the other's data are dropped.
class TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus
    : public TkyLOPersonTypeChoice<TKönyvvizsgáló,
                                   TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely,
                                   TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato>
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>();
    }

    TkyStripe *FTermeszetesSzemelyStripe() const { return BranchStripe(0); }
    TkyStripe *FCegmutatoStripe() const { return BranchStripe(1); }

protected:
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TKönyvvizsgáló *element) override;
    void QueryState() override;
};

// The valuation of a contribution in kind: by a natural person or a firm.
class TkyLOTokeNemPenzbeliVagyoniHozzajarulasE
    : public TkyLOPersonTypeChoice<TNemPénzbeliVagyoniHozzájárulásÉrtékelése,
                                   TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely,
                                   TkyLOKonyvvizsgaloSzakertoCegmutato>
{
    Q_OBJECT
public:
    explicit TkyLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTokeNemPenzbeliVagyoniHozzajarulasE>();
    }

    TkyStripe *FTermeszetesSzemelyStripe() const { return BranchStripe(0); }
    TkyStripe *FCegmutatoStripe() const { return BranchStripe(1); }

protected:
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TNemPénzbeliVagyoniHozzájárulásÉrtékelése *element) override;
    void QueryState() override;
};

// ---- the auditor's chapter
// -----------------------------------------------------------------------

class TkyLOKonyvvizsgaloKonyvvizsgalo : public TkyLOFrame<TKönyvvizsgáló>
{
    Q_OBJECT
public:
    explicit TkyLOKonyvvizsgaloKonyvvizsgalo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOKonyvvizsgaloKonyvvizsgalo>();
    }

    TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus;
    TkyDateSimple *kydsMegbizatasKezdete;
    TkyDateSimple *kydsMegbizatasVege;
};

} // namespace founding
