#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class TkyCheckText;
class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;
class TkyNumEdit;
class kyShape;

// Additional payments towards losses: whether the meeting may order them, up to what amount, and
// how often.
namespace contract {

class TkySZM_potbefizetes_frame : public TkySZMFrame<TPótbefizetés>
{
    Q_OBJECT
public:
    ~TkySZM_potbefizetes_frame() override;
    void AssignControls() override;

    TkyCheckTextGroup *kyCheckTextGroup1; // whether payments may be ordered
    TkyCheckText *kyCheckBox1;
    TkyCheckText *kyCheckBox2;
    TkyCheckTextGroup *FrequencyGroup; // the Kft's kyCheckTextGroup2, the others' 3
    TkyCheckText *OnceOption;          // the Kft's kyCheckBox3, the others' 5
    TkyCheckText *YearlyOption;        // "üzleti évenként": the Kft's kyCheckBox4, the others' 6
    TkyNumEdit *OccasionsEdit;         // the Kft's kyEdit4, the others' kyEdit1
    TkyLabel *OccasionsCaption;        // what follows the occasions
    kyShape *kyShape1;                 // under it, while "üzleti évenként" is chosen

protected:
    TkySZM_potbefizetes_frame(QWidget *parent, TkySZMType form);
    bool FAssigning = false; // values pushed in while binding trigger no rule
    int FAmountTop = 0;      // where the derived frame places point 2, the amount

private:
    void ShowUnderline();
};

// The Kft: the amount with its words and currency; the options and the occasions depend on each
// other.
class TkySZM_potbefizetes_kft : public TkySZM_potbefizetes_frame
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_kft>();
    }

    TkyNumEdit *kyEdit1; // the amount
    TkyEdit *kyEdit2;    // in words
    TkyEdit *kyEdit3;    // the currency
};

// Bt, Kkt and Zrt: the amount in forints.
class TkySZM_potbefizetes_bt_kkt_zrt : public TkySZM_potbefizetes_frame
{
    Q_OBJECT
public:
    TkyNumEdit *kyEdit9; // the amount

protected:
    TkySZM_potbefizetes_bt_kkt_zrt(QWidget *parent, TkySZMType form);
};

class TkySZM_potbefizetes_bt : public TkySZM_potbefizetes_bt_kkt_zrt
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_bt>();
    }
};

class TkySZM_potbefizetes_kkt : public TkySZM_potbefizetes_bt_kkt_zrt
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_kkt>();
    }
};

class TkySZM_potbefizetes_zrt : public TkySZM_potbefizetes_bt_kkt_zrt
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_zrt>();
    }
};

// The one-member forms show one sentence. The Kft's binds only the frequency, whose wording an
// older template may hold.
class TkySZM_potbefizetes_egysz_kft : public TkySZMFrame<TPótbefizetés>
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_egysz_kft>();
    }

    TkyLabel *kyLabel1;
    TkyNumEdit *kyEdit9;              // the highest amount an older template holds
    TkyCheckTextGroup *KeptFrequency; // an older template's own wording of the frequency
};

class TkySZM_potbefizetes_egysz_zrt : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_potbefizetes_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_potbefizetes_egysz_zrt>();
    }

    TkyLabel *kyLabel1;
};

} // namespace contract
