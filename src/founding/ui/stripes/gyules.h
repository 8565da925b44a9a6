#pragma once

#include "founding/model/gyules.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyNumEdit;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

class TkyLOAddressInput;
class TkyLOCommonMoneyType;

// The members' meeting: decisions outside a meeting, how often it is called (at least once a
// year, or every so many months, one excluding the other) and where it is held (at the seat, or
// at an address, one excluding the other). Red frames mark a question left open or an excluding
// pair given both or neither. The company forms' variants add their own rows and frames.
class TkyLOGyulesTagokGyulese : public TkyLOFrame<TTagokGyűlése>
{
    Q_OBJECT
public:
    explicit TkyLOGyulesTagokGyulese(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOGyulesTagokGyulese>();
    }

    // The refresh of every error frame, the variants' included; runs as the element's
    // OnQueryState while the stripe is assigned.
    virtual void QueryStateRefresh();

    TkyRadioButtonGroup *kyrgDonteshozatalModja;
    TkyRadioButton *kyrbDonteshozatalModjaTaggyules;
    TkyRadioButton *kyrbDonteshozatalModjaIrasbeli;
    TkyCheckBox *kycbOsszehivasLegalabbEgy;
    TkyNumEdit *kyneOsszehivasGyakorisagEvente;
    TkyCheckBox *kycbHelyszinSzekhely;
    TkyLOAddressInput *kyloaiHelyszinCim;
    kyShape *shpDonteshozatalHiba;
    kyShape *shpOsszehivasHiba;
    kyShape *shpHelyszinHiba;

protected:
    // The meeting's name in the captions: "gyűlés", "taggyűlés", "közgyűlés".
    TkyLOGyulesTagokGyulese(QWidget *parent, const QString &meeting);

    void AssignMore(TTagokGyűlése *element) override;
    void UnassignMore() override;
    void QueryState() override { QueryStateRefresh(); }
    void UpdateHiba() override { QueryStateRefresh(); }
    // The frames show while the stripe is assigned and the meeting's status display is on.
    bool FramesShown() const;
    // The height of the common part, where the variants' rows start.
    static constexpr int kCommonHeight = 192;
};

// The repeated meeting of a Kft and of a bailiff office.
class TkyLOGyulesTaggyules : public TkyLOGyulesTagokGyulese
{
    Q_OBJECT
public:
    explicit TkyLOGyulesTaggyules(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOGyulesTaggyules>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void QueryStateRefresh() override;

    TkyRadioButtonGroup *kyrgMegismetelt;
    kyShape *shpMegismeteltTaggyulesHiba;

protected:
    void AssignMore(TTagokGyűlése *element) override;
    void UnassignMore() override;

private:
    TTaggyűlés *FTaggyűlés = nullptr; // the base's element, while it is a Kft's meeting
};

// The general meeting of a Zrt: the repeated meeting and how the invitation is sent.
class TkyLOGyulesKozGyules : public TkyLOGyulesTagokGyulese
{
    Q_OBJECT
public:
    explicit TkyLOGyulesKozGyules(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOGyulesKozGyules>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void QueryStateRefresh() override;

    TkyRadioButtonGroup *kyrgMegismetelt;
    TkyRadioButtonGroup *kyrgElektronikusMeghivo;
    kyShape *shpMegismeteltKozgyulesHiba;
    kyShape *shpElektronikusMeghivoHiba;

protected:
    void AssignMore(TTagokGyűlése *element) override;
    void UnassignMore() override;

private:
    TKözgyűlés *FKözgyűlés = nullptr;
};

// The members' meeting of a bailiff office: the repeated meeting and the value above which the
// meeting decides exclusively.
class TkyLOGyulesVHITaggyules : public TkyLOGyulesTagokGyulese
{
    Q_OBJECT
public:
    explicit TkyLOGyulesVHITaggyules(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOGyulesVHITaggyules>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void QueryStateRefresh() override;

    TkyRadioButtonGroup *kyrgMegismetelt;
    kyShape *shpMegismeteltTaggyulesHiba;
    TkyLOCommonMoneyType *kyLOMoneyTypeErtekhatar;

protected:
    void AssignMore(TTagokGyűlése *element) override;
    void UnassignMore() override;

private:
    TVHITaggyűlés *FVHITaggyűlés = nullptr;
};

} // namespace founding
