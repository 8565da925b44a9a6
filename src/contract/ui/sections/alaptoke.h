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

// The share capital of the Zrt and the one-member Zrt: its cash and non-cash parts, the auditor
// who valued the non-cash part, the shares and their issue value; and the Zrt's distribution of
// the shares among its shareholders. Every amount with words fills them as it is typed.
namespace contract {

class TkySZMFirmPicker;

// ---- the capital --------------------------------------------------------------------------------

// What both capital chapters share: the capital, the cash part, the non-cash part's amount and
// percentage, the two "(i)"/"(ii)" choices, the auditor's report, the shares and their form.
class TkySZM_tarsasag_alaptokeje_base : public TkySZMFrame<TTársaságVagyona>
{
    Q_OBJECT
public:
    ~TkySZM_tarsasag_alaptokeje_base() override;
    void AssignControls() override;

    TkyNumEdit *kyNumEdit1; // the capital
    TkyEdit *kyEdit1;
    TkyNumEdit *kyNumEdit2; // cash
    TkyEdit *kyEdit2;
    TkyEdit *kyEdit3; // the cash part's percentage
    TkyNumEdit *kyNumEdit3 = nullptr;
    TkyEdit *kyEdit4 = nullptr;
    TkyCheckTextGroup *kyCheckTextGroup1; // (i) / (ii) of the cash part
    TkyNumEdit *kyNumEdit4;               // non-cash
    TkyEdit *kyEdit5;
    TkyEdit *kyEdit6;                     // the non-cash part's percentage
    TkyCheckTextGroup *kyCheckTextGroup2; // (i) / (ii) of the non-cash part
    TkyCheckTextGroup *kyCheckTextGroup3; // the auditor's report
    TkySZM_nev_cim *kySZM_nev_cim1;       // the auditor, a natural person
    TkyMemo *kyMemo1;                     // the auditor firm's name
    TkyEdit *kyEdit8;
    TkySZM_Address_field *kySZM_Address_field1;
    TkyNumEdit *kyNumEdit6;               // the number of shares
    TkyNumEdit *kyNumEdit7;               // their nominal value
    TkyCheckTextGroup *kyCheckTextGroup4; // how the shares are produced
    TkyCheckTextGroup *kyCheckTextGroup5; // the issue value
    TkyCheckText *kyCheckText9;           // a) equal to the nominal value
    TkyNumEdit *kyNumEdit8;               // b) the issue value

protected:
    // Lays out the capital, the cash part and the non-cash part's amount and percentage; the
    // derived frame continues from NextTop() and calls LayOutRest.
    TkySZM_tarsasag_alaptokeje_base(QWidget *parent, bool oneMember);
    // The non-cash part's "(i)"/"(ii)", the auditor's report, the shares and their form, from y;
    // the top where the issue value begins.
    int LayOutRest(int y);
    // The point's number: the one-member form has a fixed first point.
    QString PointNumber(int point) const;
    int NextTop() const { return FNextTop; }
    // The issue value's underline or choice, after binding.
    virtual void FollowIssueValue() {}

    bool FAssigning = false;

private:
    // "(i)" and "(ii)" before the two options: a click on either toggles its option.
    TkyCheckTextGroup *ValueType(int x, int &y, const char *first, const char *second,
                                 const char *group);

    bool FOneMember;
    int FNextTop = 0;
};

// The Zrt: issue value a) or b) with its amount in words; the auditor firm from the firm picker.
class TkySZM_tarsasag_alaptokeje_zrt : public TkySZM_tarsasag_alaptokeje_base
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_alaptokeje_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_alaptokeje_zrt>();
    }

    // The chosen firm's name, the registration number of the picker's boxes as stored, and its
    // seat.
    virtual void AssignFromAuditorPicker(TkySZMFirmPicker &picker);

    TkyNumEdit *kyNumEdit5; // non-cash made available at foundation
    TkyEdit *kyEdit7;
    TkyCheckText *kyCheckText10; // b)
    TkyEdit *kyEdit9;            // b) in words
    kyShape *kyShape1;           // under the b) line while b) is chosen
    QPushButton *Button1;        // the auditor firm's picker

protected:
    void FollowIssueValue() override;
};

// One non-cash contribution of the one-member Zrt's founder: its name and value.
class TkySZMRS_tarsasag_alaptokeje_egysz_zrt : public TkySZMRowFrame<TAlrovat_Hozzájárulás>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_alaptokeje_egysz_zrt>();
    }

    TkyEdit *kyEdit1;
    TkyNumEdit *kyNumEdit1;
};

// The one-member Zrt: the non-cash contributions listed, the share counts per part, the deadline
// of the rest of the cash, and an issue value a) or a bare amount.
class TkySZM_tarsasag_alaptokeje_egysz_zrt : public TkySZM_tarsasag_alaptokeje_base
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_alaptokeje_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_alaptokeje_egysz_zrt>();
    }

    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // the non-cash contributions
    TkyNumEdit *kyNumEdit5;                             // shares after the cash part
    TkyNumEdit *kyNumEdit9;                             // shares after the non-cash part
    TkyEdit *kyEdit7;                                   // the deadline of the rest of the cash

protected:
    void FollowIssueValue() override;
};

// ---- the distribution of the shares -------------------------------------------------------------

// One non-cash contribution of a shareholder: its name and value, not numbered.
class TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli
    : public TkySZMRowFrame<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>
{
    Q_OBJECT
public:
    explicit TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli>();
    }

    TkyMemo *kyMemo1;
    TkyNumEdit *kyNumEdit1;
};

// One shareholder: a person or a firm with its representative, the contribution and its parts,
// and the shares it takes.
class TkySZMRS_reszvenyek_megoszlasa_zrt : public TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>
{
    Q_OBJECT
public:
    explicit TkySZMRS_reszvenyek_megoszlasa_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_reszvenyek_megoszlasa_zrt>();
    }
    // "6.<n>."
    void UpdateSorszám() override;
    // The chosen firm's name, number and seat; the representative stays.
    virtual void AssignFromFirmPicker(TkySZMFirmPicker &picker);

    TkyLabel *kyLabel1; // the point's number
    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyEdit *kyEdit1; // the firm's name
    QPushButton *Button1;
    TkyEdit *kyEdit2;
    TkySZM_Address_field *kySZM_Address_field1;
    TkySZM_nev_cim *kySZM_nev_cim2; // the representative
    TkyNumEdit *kyNumEdit1;
    TkyNumEdit *kyNumEdit2;
    TkyNumEdit *kyNumEdit6;
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;
    TkyCheckTextGroup *kyCheckTextGroup2;
    TkyEdit *kyEdit3;
    TkyNumEdit *kyNumEdit3;
    TkyNumEdit *kyNumEdit4;
    TkyNumEdit *kyNumEdit5;
};

// The Zrt's chapter 6 over the whole template: the shareholders' rows (two at least) over the
// members' contributions, and a closing point numbered after the last row.
class TkySZM_reszvenyek_megoszlasa_zrt : public TkySZMFrame<TSzerződésminta>
{
    Q_OBJECT
public:
    explicit TkySZM_reszvenyek_megoszlasa_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_reszvenyek_megoszlasa_zrt>();
    }

    TkyRepeatStripeContainer *kyRepeatStripeContainer1;
    TkyLabel *kyLabelClosing; // "6.<rows + 1>."
    TkyEdit *kyEdit1;         // the deadline of the cash part
};

} // namespace contract
