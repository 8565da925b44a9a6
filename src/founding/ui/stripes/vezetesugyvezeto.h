#pragma once

#include "founding/model/ugyvezetes.h"
#include "founding/ui/lostripe.h"

class TkyDateSimple;

namespace founding {

class TkyLOAddressInput;
class TkyLOCommonMegbizatas;
class TkyLOCommonMegbizatasIdeje;
class TkyLOCommonSzemely;
class TkyLOCommonTermeszetesSzemely;
class TkyLOVezetesKepviseletiJog;

// An agent: a natural person or a firm with the kind and term of the mandate. An optional agent
// that nobody started to fill in shows no errors.
class TkyLOCommonMegbizott : public TkyLOFrame<TMegbízott>
{
    Q_OBJECT
public:
    explicit TkyLOCommonMegbizott(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonMegbizott>(); }

    TkyLOCommonSzemely *kyLOCommonSzemely;
    TkyLOCommonMegbizatas *kyLOCommonMegbizatas;

protected:
    void AssignMore(TMegbízott *element) override;
    void QueryState() override;

private:
    bool FAssigning = false; // the hook does not run at assignment, only at state queries
};

// A managing director of a Kft: the agent and the right of representation. Its hook on the
// director (the same element as the agent's) replaces the agent's: it refreshes the person
// choice only.
class TkyLOVezetesKFTUgyvezeto : public TkyLOFrame<TKFTÜgyvezető>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesKFTUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesKFTUgyvezeto>();
    }

    TkyLOCommonMegbizott *kyLOCommonMegbizott;
    TkyLOVezetesKepviseletiJog *kyLOVezetesKepviseletiJog;

protected:
    void AssignMore(TKFTÜgyvezető *element) override;
    void QueryState() override;

private:
    bool FAssigning = false;
};

// A managing director of a Zrt or a sole proprietorship.
class TkyLOVezetesUgyvezeto : public TkyLOFrame<TÜgyvezető>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesUgyvezeto>();
    }

    TkyLOCommonMegbizott *kyLOCommonMegbizott;
    TkyLOVezetesKepviseletiJog *kyLOVezetesKepviseletiJog;

protected:
    void AssignMore(TÜgyvezető *element) override;
    void QueryState() override;

private:
    bool FAssigning = false;
};

class TkyLORSVezetesKFTUgyvezeto : public TkyLOFrame<TKFTÜgyvezető, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSVezetesKFTUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSVezetesKFTUgyvezeto>();
    }
    TkyLOVezetesKFTUgyvezeto *kyLOVezetesKFTUgyvezeto;
};

class TkyLORSVezetesUgyvezeto : public TkyLOFrame<TÜgyvezető, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSVezetesUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSVezetesUgyvezeto>();
    }
    TkyLOVezetesUgyvezeto *kyLOVezetesUgyvezeto;
};

// The managing directors of a Kft.
class TkyLOVezetesKFTUgyvezetes : public TkyLOFrame<TKFTÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesKFTUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesKFTUgyvezetes>();
    }
    TkyLORepeatStripeContainer *kyLORSCUgyvezeto;
};

// The directors' branch of the Zrt management.
class TkyLOVezetesZrtUgyvezetesUgyvezeto : public TkyLOFrame<TZRTÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesZrtUgyvezetesUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesZrtUgyvezetesUgyvezeto>();
    }
    TkyLORepeatStripeContainer *kyLORSCVezetesUgyvezeto;
};

// The directors' branch of the sole proprietorship's management.
class TkyLOVezetesECUgyvezetesUgyvezeto : public TkyLOFrame<TECÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyLOVezetesECUgyvezetesUgyvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesECUgyvezetesUgyvezeto>();
    }
    TkyLORepeatStripeContainer *kyLORSCVezetesUgyvezeto;
};

// An office manager of a bailiff office: the person (name and home address on the manager
// itself), the official premises, the mandate's term and the right of representation.
class TkyLORSVezetesIrodavezeto : public TkyLOFrame<TIrodavezető, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSVezetesIrodavezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSVezetesIrodavezeto>();
    }

    TkyLOCommonTermeszetesSzemely *kyLOCommonTermeszetesSzemely;
    TkyLOAddressInput *kyloaiHivataliHelyiseg;
    TkyLOCommonMegbizatasIdeje *kyLOCommonMegbizatasIdeje;
    TkyLOVezetesKepviseletiJog *kyLOVezetesKepviseletiJog;

protected:
    void PassOn(TIrodavezető *element) override;
    void AssignMore(TIrodavezető *element) override;
};

// The office managers of a multi-member bailiff office.
class TkyloVezetesVHIUgyvezetes : public TkyLOFrame<TVHIÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyloVezetesVHIUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyloVezetesVHIUgyvezetes>();
    }
    TkyLORepeatStripeContainer *kyLORSCIrodavezeto;
};

// The start of the mandate of a one-member bailiff office's manager.
class TkyLOVezeteseVHIUgyvezetes : public TkyLOFrame<TeVHIÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TkyLOVezeteseVHIUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezeteseVHIUgyvezetes>();
    }

    TkyDateSimple *kydsMegbizatasKezdete;
};

} // namespace founding
