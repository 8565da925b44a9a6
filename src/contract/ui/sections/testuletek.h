#pragma once

#include "contract/model/vezetes.h"
#include "contract/ui/szmframe.h"

class QPushButton;
class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;

// The company's bodies: the supervisory board of the Kft and Zrt forms, and the board of
// directors with the chief executive of the two Zrt forms.
namespace contract {

class TkySZMFirmPicker;

// ---- supervisory board --------------------------------------------------------------------------

// A member of the supervisory board: a natural person or a firm with its representative, and the
// mandate.
class TkySZMRS_felugyelobizottsag_tagja : public TkySZMRowFrame<TAlrovat_FelügyelőBizottságiTag>
{
    Q_OBJECT
public:
    explicit TkySZMRS_felugyelobizottsag_tagja(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_felugyelobizottsag_tagja>();
    }
    // The chosen firm's name, number and seat; the natural person's fields stay.
    void AssignFromFirmPicker(TkySZMFirmPicker &picker);

    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyEdit *kyEdit3; // the firm's name
    QPushButton *Button1;
    TkyEdit *kyEdit4; // its number
    TkySZM_Address_field *kySZM_Address_field1;
    TkySZM_nev_cim *kySZM_nev_cim2;       // the representative
    TkyCheckTextGroup *kyCheckTextGroup1; // the mandate
    TkyEdit *kyEdit1;                     // its start
    TkyEdit *kyEdit2;                     // its end
    TkyLabel *kyLabel15 = nullptr;        // the Kft rows' caption

protected:
    // caption: the Kft rows' caption after "3.<n>."; null for the Zrt wording.
    TkySZMRS_felugyelobizottsag_tagja(QWidget *parent, const char *caption);
    void UpdateSorszám() override;

private:
    QString FCaption;
};

class TkySZMRS_felugyelobizottsag_tagja_kft : public TkySZMRS_felugyelobizottsag_tagja
{
    Q_OBJECT
public:
    explicit TkySZMRS_felugyelobizottsag_tagja_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_felugyelobizottsag_tagja_kft>();
    }
};

class TkySZMRS_felugyelobizottsag_tagja_egysz_kft : public TkySZMRS_felugyelobizottsag_tagja
{
    Q_OBJECT
public:
    explicit TkySZMRS_felugyelobizottsag_tagja_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_felugyelobizottsag_tagja_egysz_kft>();
    }
};

class TkySZM_felugyelobizottsag : public TkySZMFrame<TFelügyelőBizottság>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1; // whether there is one
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    struct TOutline
    {
        int Chapter; // 0: the Kft wording
        const TkyStripeClass *Row;
    };
    TkySZM_felugyelobizottsag(QWidget *parent, const TOutline &outline);
};

#define QUINTARO_BODY(Class)                                                                       \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

class TkySZM_felugyelobizottsag_kft : public TkySZM_felugyelobizottsag
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_felugyelobizottsag_kft)
};
class TkySZM_felugyelobizottsag_egysz_kft : public TkySZM_felugyelobizottsag
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_felugyelobizottsag_egysz_kft)
};
class TkySZM_felugyelobizottsag_zrt : public TkySZM_felugyelobizottsag
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_felugyelobizottsag_zrt)
};
class TkySZM_felugyelobizottsag_egysz_zrt : public TkySZM_felugyelobizottsag
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_felugyelobizottsag_egysz_zrt)
};

// ---- board of directors and chief executive -----------------------------------------------------

class TkySZMRS_igazgatosag_tagja : public TkySZMRowFrame<TAlrovat_IgazgatóságTagok>
{
    Q_OBJECT
public:
    explicit TkySZMRS_igazgatosag_tagja(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_igazgatosag_tagja>();
    }

    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyCheckTextGroup *kyCheckTextGroup1; // the mandate
    TkyEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyCheckTextGroup *kyCheckTextGroup2; // the engagement
};

class TkySZM_igazgatosag_vezerigazgato : public TkySZMFrame<TIgazgatóságVezérigazgató>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1; // board or chief executive
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;
    TkySZM_nev_cim *kySZM_nev_cimChief;             // kySZM_nev_cim1 (Zrt) or kySZM_nev_cim2
    TkyCheckTextGroup *kyCheckTextGroupMandate;     // group 2 (Zrt) or group 4
    TkyEdit *kyEditStart;                           // kyEdit1 (Zrt) or kyEdit3
    TkyEdit *kyEditEnd;                             // kyEdit2 (Zrt) or kyEdit4
    TkyCheckTextGroup *kyCheckTextGroup3 = nullptr; // the engagement (Zrt only)

protected:
    TkySZM_igazgatosag_vezerigazgato(QWidget *parent, bool oneMember);
};

class TkySZM_igazgatosag_vezerigazgato_zrt : public TkySZM_igazgatosag_vezerigazgato
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_igazgatosag_vezerigazgato_zrt)
};
class TkySZM_igazgatosag_vezerigazgato_egysz_zrt : public TkySZM_igazgatosag_vezerigazgato
{
    Q_OBJECT
public:
    QUINTARO_BODY(TkySZM_igazgatosag_vezerigazgato_egysz_zrt)
};

#undef QUINTARO_BODY

} // namespace contract
