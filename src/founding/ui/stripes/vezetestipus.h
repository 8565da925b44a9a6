#pragma once

#include "founding/model/ugyvezetes.h"
#include "founding/ui/lochoicestripe.h"
#include "founding/ui/lostripe.h"
#include "founding/ui/stripes/commonszemely.h"

namespace founding {

class TkyLOCommonMegbizatas;
class TkyLOCommonMegbizatasIdeje;
class TkyLOVezetesECUgyvezetesUgyvezeto;
class TkyLOVezetesZrtUgyvezetesUgyvezeto;

// The chief executive of a Zrt: the natural person (name from the picker and residence) and the
// mandate. It shows its errors while it is required or once something in it is filled in.
class TkyLOVezetesVezerigazgato : public TkyLOCommonTermeszetesSzemely
{
    Q_OBJECT
public:
    explicit TkyLOVezetesVezerigazgato(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesVezerigazgato>();
    }
    // Only a chief executive binds: another natural person leaves the stripe as it was.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyLOCommonMegbizatas *kyLOCommonMegbizatas;

protected:
    void PassOn(TTermészetesSzemély *element) override;
    void AssignMore(TTermészetesSzemély *element) override;
    void QueryState() override;
};

// The sole proprietor managing the business himself: the term of his mandate.
class TkyLOVezetesECUgyvezetesTag : public TkyLOFrame<TMegbízatásIdeje>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesECUgyvezetesTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesECUgyvezetesTag>();
    }

    TkyLOCommonMegbizatasIdeje *kyLOCommonMegbizatasIdeje;
};

// How a Zrt is managed: "Ügyvezető" (the managing directors, whose list needs an item only while
// it is chosen) or "Vezérigazgató" (the chief executive). Checking either button leaves the other
// first, which asks before data go.
class TkyLOVezetesZrtUgyvezetes : public TkyLOFrame<TZRTÜgyvezetés, TkyLOChoiceStripe>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesZrtUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesZrtUgyvezetes>();
    }

    QWidget *pnlUgyvezetesTipus() const { return Panel(); }
    TkyRadioButton *kyrbUgyvezeto() const { return Radio(0); }
    TkyRadioButton *kyrbVezerigazgato() const { return Radio(1); }
    kyShape *shpUgyvezetesTipusHiba() const { return ChoiceMark(); }
    // The branches' sub-stripes; null while not shown.
    TkyLOVezetesZrtUgyvezetesUgyvezeto *UgyvezetoStripe() const;
    TkyLOVezetesVezerigazgato *VezerigazgatoStripe() const;

    void AddUgyvezetoStripe() { AddBranch(0); }
    void AddVezerigazgatoStripe() { AddBranch(1); }
    void ClearAndRemoveUgyvezeto() { ClearAndRemove(0); }
    void ClearAndRemoveVezerigazgato() { ClearAndRemove(1); }

protected:
    TkyNodeHandler *ChoiceElement() const override { return Element(); }
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TZRTÜgyvezetés *element) override;
    void QueryState() override;
    void UpdateHiba() override { UpdateChoiceError(); }
};

// How a sole proprietorship is managed: "Tag" (the member himself, with the term of his mandate)
// or "Ügyvezető" (managing directors, whose list needs an item only while it is chosen).
class TkyLOVezetesECUgyvezetes : public TkyLOFrame<TECÜgyvezetés, TkyLOChoiceStripe>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesECUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesECUgyvezetes>();
    }

    QWidget *pnlUgyvezetesTipus() const { return Panel(); }
    TkyRadioButton *kyrbTag() const { return Radio(0); }
    TkyRadioButton *kyrbUgyvezeto() const { return Radio(1); }
    kyShape *shpUgyvezetesTipusHiba() const { return ChoiceMark(); }
    TkyLOVezetesECUgyvezetesTag *TagStripe() const;
    TkyLOVezetesECUgyvezetesUgyvezeto *UgyvezetoStripe() const;

    void AddTagStripe() { AddBranch(0); }
    void AddUgyvezetoStripe() { AddBranch(1); }
    void ClearAndRemoveTag() { ClearAndRemove(0); }
    void ClearAndRemoveUgyvezeto() { ClearAndRemove(1); }

protected:
    TkyNodeHandler *ChoiceElement() const override { return Element(); }
    int StoredChoice() const override;
    void StoreChoice(int value) override;
    void PassOn(TECÜgyvezetés *element) override;
    void QueryState() override;
    void UpdateHiba() override { UpdateChoiceError(); }
};

} // namespace founding
