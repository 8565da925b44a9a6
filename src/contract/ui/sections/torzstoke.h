#pragma once

#include "contract/model/vagyon.h"
#include "contract/ui/szmframe.h"

class QPushButton;
class TkyCheckText;
class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;

// The registered capital of the Kft, one-member Kft and Ec, and each Kft member's capital
// contribution with its cash part and its non-cash contributions. Every amount fills its words as
// it is typed.
namespace contract {

// ---- the capital --------------------------------------------------------------------------------

// The Kft's and the one-member Kft's capital: the amount, its cash and non-cash parts and the
// non-cash part's share of the capital.
class TkySZM_tarsasag_torzstokeje : public TkySZMFrame<TTársaságVagyona>
{
    Q_OBJECT
public:
    void AssignControls() override;

    TkyNumEdit *kyEdit1; // the capital
    TkyEdit *kyEdit2;    // in words
    TkyEdit *kyEdit7;    // currency
    TkyNumEdit *kyEdit3; // cash
    TkyEdit *kyEdit4;
    TkyEdit *kyEdit8;
    TkyNumEdit *kyEdit5; // non-cash
    TkyEdit *kyEdit6;
    TkyEdit *kyEdit9;
    TkyNumEdit *kyEdit10; // the non-cash part's percentage
    TkyLabel *kyLabelPercent;

protected:
    TkySZM_tarsasag_torzstokeje(QWidget *parent, bool oneMember);

private:
    void UpdatePercentSign();
};

class TkySZM_tarsasag_torzstokeje_kft : public TkySZM_tarsasag_torzstokeje
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_torzstokeje_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_torzstokeje_kft>();
    }
};

class TkySZM_tarsasag_torzstokeje_egysz_kft : public TkySZM_tarsasag_torzstokeje
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_torzstokeje_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_torzstokeje_egysz_kft>();
    }
};

// The sole trader's subscribed capital, its cash and non-cash parts and the interim dividend.
class TkySZM_tarsasag_torzstokeje_ec : public TkySZMFrame<TTársaságVagyona>
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_torzstokeje_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_torzstokeje_ec>();
    }

    TkyNumEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyNumEdit *kyEdit3; // cash
    TkyEdit *kyEdit4;
    TkyNumEdit *kyEdit7; // the cash part's percentage
    TkyNumEdit *kyEdit5; // non-cash
    TkyEdit *kyEdit6;
    TkyCheckTextGroup *kyCheckTextGroup2; // the interim dividend
};

// ---- the members' contributions -----------------------------------------------------------------

// One non-cash contribution of a Kft member: its name, value and (Kft only) when it is made
// available. Lettered by its place among the member's contributions.
class TkySZMRS_tagok_torzsbeteje_nem_penzbeli
    : public TkySZMRowFrame<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>
{
    Q_OBJECT
public:
    void UpdateSorszám() override;
    // The captions' letters: "a", "b", "c" for a lone item.
    QStringList Letters() const;

    TkyMemo *kyMemo1;
    TkyNumEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyEdit *kyEdit3;
    TkyCheckTextGroup *kyCheckTextGroup1 = nullptr; // Kft only
    TkyEdit *kyEdit4 = nullptr;                     // Kft only

protected:
    TkySZMRS_tagok_torzsbeteje_nem_penzbeli(QWidget *parent, bool oneMember);

private:
    bool FOneMember;
    QList<TkyLabel *> FCaptions;
};

class TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli : public TkySZMRS_tagok_torzsbeteje_nem_penzbeli
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli>();
    }
};

class TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli
    : public TkySZMRS_tagok_torzsbeteje_nem_penzbeli
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli>();
    }
};

// One member's capital contribution, with the member's non-cash contributions as its own rows.
class TkySZMRS_tagok_torzsbeteje : public TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>
{
    Q_OBJECT
public:
    void UpdateSorszám() override;

    TkyLabel *kyLabelPoint;
    TkyMemo *kyMemo1; // the member's name
    QPushButton *Button1;
    TkyNumEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyEdit *kyEdit3;
    TkyNumEdit *kyEdit4; // cash
    TkyEdit *kyEdit5;
    TkyEdit *kyEdit6;
    TkyNumEdit *kyEdit7; // cash before registration
    TkyEdit *kyEdit8;
    TkyEdit *kyEdit9;
    TkyCheckTextGroup *kyCheckTextGroup1; // paid to the account
    TkyCheckTextGroup *kyCheckTextGroup2; // paid to the cash desk
    TkyCheckText *kyCheckText1;
    TkyCheckText *kyCheckText2;
    TkyEdit *kyEdit10; // the deadline of the rest
    TkyRepeatStripeContainer *kyRepeatStripeContainer1 = nullptr;

protected:
    TkySZMRS_tagok_torzsbeteje(QWidget *parent, bool oneMember);

private:
    bool FOneMember;
    TkyLabel *FPoint1;
    TkyLabel *FPoint2;
};

class TkySZMRS_tagok_torzsbeteje_kft : public TkySZMRS_tagok_torzsbeteje
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_torzsbeteje_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_torzsbeteje_kft>();
    }
};

class TkySZMRS_tagok_torzsbeteje_egysz_kft : public TkySZMRS_tagok_torzsbeteje
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_torzsbeteje_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_torzsbeteje_egysz_kft>();
    }
};

// The members' contributions: one row per item of the section.
class TkySZM_tag_torzsbetetje : public TkySZMFrame<TSZMRovat>
{
    Q_OBJECT
public:
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    TkySZM_tag_torzsbetetje(QWidget *parent, bool oneMember);
};

class TkySZM_tag_torzsbetetje_kft : public TkySZM_tag_torzsbetetje
{
    Q_OBJECT
public:
    explicit TkySZM_tag_torzsbetetje_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tag_torzsbetetje_kft>();
    }
};

class TkySZM_tag_torzsbetetje_egysz_kft : public TkySZM_tag_torzsbetetje
{
    Q_OBJECT
public:
    explicit TkySZM_tag_torzsbetetje_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tag_torzsbetetje_egysz_kft>();
    }
};

} // namespace contract
