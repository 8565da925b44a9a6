#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class QPushButton;
class TkyCheckText;
class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;
class kyShape;

// The distribution of profit and losses: in proportion to the contributions or as the rows of
// members say, who is entitled to the dividend, and whether an interim dividend may be paid.
namespace contract {

// ---- rows ---------------------------------------------------------------------------------------

// A member's share of the result; the button takes the name from the template's members.
class TkySZMRS_nyereseg_felosztasa : public TkySZMRowFrame<TAlrovat_NyereségFelosztása>
{
    Q_OBJECT
public:
    QPushButton *Button1;
    TkyMemo *kyMemo1; // the member's name
    TkyEdit *kyEdit1; // the share of the profit

protected:
    explicit TkySZMRS_nyereseg_felosztasa(QWidget *parent);
    void LaunchNamePicker();
};

class TkySZMRS_nyereseg_felosztasa_kft : public TkySZMRS_nyereseg_felosztasa
{
    Q_OBJECT
public:
    explicit TkySZMRS_nyereseg_felosztasa_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_nyereseg_felosztasa_kft>();
    }
    // "4.<n>. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "
    void UpdateSorszám() override;

    TkyLabel *kyLabel1; // the caption
    TkyLabel *kyLabel2; // "% ", printed only beside a value
};

// Bt and Kkt: the shares of the profit and of the loss, without a number caption.
class TkySZMRS_nyereseg_felosztasa_bt : public TkySZMRS_nyereseg_felosztasa
{
    Q_OBJECT
public:
    explicit TkySZMRS_nyereseg_felosztasa_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_nyereseg_felosztasa_bt>();
    }

    TkyEdit *kyEdit2; // the share of the loss
};

class TkySZMRS_nyereseg_felosztasa_kkt : public TkySZMRS_nyereseg_felosztasa_bt
{
    Q_OBJECT
public:
    explicit TkySZMRS_nyereseg_felosztasa_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_nyereseg_felosztasa_kkt>();
    }
};

// ---- chapters -----------------------------------------------------------------------------------

class TkySZM_nyereseg_felosztasa_kft : public TkySZMFrame<TNyereségFelosztása>
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_kft(QWidget *parent = nullptr);
    ~TkySZM_nyereseg_felosztasa_kft() override;
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_kft>();
    }
    void AssignControls() override;

    TkyCheckTextGroup *kyCheckTextGroup1; // point 3
    TkyCheckText *kyCheckBox1;
    TkyCheckText *kyCheckBox2;
    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // point 4
    TkyCheckTextGroup *kyCheckTextGroup2;               // point 5
    TkyCheckText *kyCheckText1;
    TkyCheckText *kyCheckText2; // "a tárgyév"
    TkyEdit *kyEdit1;           // the month
    TkyNumEdit *kyNumEdit1;     // the day
    TkyLabel *kyLabelHonap;     // "hónap "
    TkyLabel *kyLabelNapjaig; // "napjáig a társasággal szemben a tagsági jogai gyakorlására "
    TkyLabel *kyLabelJogosult;            // "jogosult volt. "
    QList<kyShape *> Underlines;          // under the three, while "a tárgyév" is chosen
    TkyCheckTextGroup *kyCheckTextGroup3; // point 6
    TkyCheckText *kyCheckText3;
    TkyCheckText *kyCheckText4;

private:
    void ShowUnderlines();
    bool FAssigning = false; // values pushed in while binding trigger no rule
};

// The one-member Kft: only the interim dividend is chosen.
class TkySZM_nyereseg_felosztasa_egysz_kft : public TkySZMFrame<TNyereségFelosztása>
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_egysz_kft>();
    }

    TkyCheckTextGroup *kyCheckTextGroup3;
    TkyCheckTextGroup *KeptDistribution; // an older template's own wording of the distribution
};

// Bt and Kkt: in proportion to the contributions or as the rows (always at least two) say.
class TkySZM_nyereseg_felosztasa_bt_kkt : public TkySZMFrame<TNyereségFelosztása>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyCheckText *kyCheckBox1;
    TkyCheckText *kyCheckBox2;
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    TkySZM_nyereseg_felosztasa_bt_kkt(QWidget *parent, TkySZMType form);
};

class TkySZM_nyereseg_felosztasa_bt : public TkySZM_nyereseg_felosztasa_bt_kkt
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_bt>();
    }
};

class TkySZM_nyereseg_felosztasa_kkt : public TkySZM_nyereseg_felosztasa_bt_kkt
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_kkt>();
    }
};

// The Zrt forms: the interim dividend, decided by the board or by the management.
class TkySZM_nyereseg_felosztasa_zrt_frame : public TkySZMFrame<TNyereségFelosztása>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyCheckTextGroup *KeptDistribution; // an older template's own wording of the distribution

protected:
    TkySZM_nyereseg_felosztasa_zrt_frame(QWidget *parent, bool oneMember);
};

class TkySZM_nyereseg_felosztasa_zrt : public TkySZM_nyereseg_felosztasa_zrt_frame
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_zrt>();
    }
};

class TkySZM_nyereseg_felosztasa_egysz_zrt : public TkySZM_nyereseg_felosztasa_zrt_frame
{
    Q_OBJECT
public:
    explicit TkySZM_nyereseg_felosztasa_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nyereseg_felosztasa_egysz_zrt>();
    }
};

} // namespace contract
