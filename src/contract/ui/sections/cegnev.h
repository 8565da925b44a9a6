#pragma once

#include "contract/model/companyform.h"
#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class TkyCheckText;
class TkyCheckTextGroup;
class TkyLabel;
class TkyMemo;

// The first chapter: the company's names, its names in foreign languages, its registered seat and
// place of central administration, its sites and its branches.
namespace contract {

// ---- rows ---------------------------------------------------------------------------------------

// A site or a branch of the forms other than the Kft.
class TkySZMRS_cim : public TkySZMRowFrame<TAlrovat_Cím>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_cim>(); }

    TkySZM_Address_field *kySZM_Address_field1;
};

// A Kft site or branch: lettered a), b), ... once its section holds more than one.
class TkySZMRS_telep_cim : public TkySZMRS_cim
{
    Q_OBJECT
public:
    explicit TkySZMRS_telep_cim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_telep_cim>(); }
    void UpdateSorszám() override;

    TkyLabel *kylblNumbering;
};

// A name in a foreign language.
class TkySZMRS_tarsasag_idegen_cegneve : public TkySZMRowFrame<TAlrovat_CégIdegenNeveÉsRövidNeve>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_idegen_cegneve(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_idegen_cegneve>();
    }

    TkyMemo *kyMemo3;
    TkyMemo *kyMemo4;

protected:
    TkySZMRS_tarsasag_idegen_cegneve(QWidget *parent, const QString &name,
                                     const QString &shortName);
};

// The sole trader's wording.
class TkySZMRS_tarsasag_idegen_cegneve_ec : public TkySZMRS_tarsasag_idegen_cegneve
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_idegen_cegneve_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_idegen_cegneve_ec>();
    }
};

// ---- chapters -----------------------------------------------------------------------------------

// The chapter of the forms other than the Kft; the Kft and Ec frames are set up from their own
// wording on the same plumbing.
class TkySZM_cegnev_szekhely_telephely : public TkySZMFrame<TÁltalánosAdatok>
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely>();
    }

    TkyMemo *kyMemo1;                                   // the name
    TkyMemo *kyMemo2;                                   // the short name
    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // foreign names
    TkySZM_Address_field *kySZM_Address_field1;         // the seat
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyCheckText *kyCheckBox1;
    TkyCheckText *kyCheckBox2;
    TkySZM_Address_field *kySZM_Address_field2;         // the place of central administration
    TkyRepeatStripeContainer *kyRepeatStripeContainer2; // sites
    TkyRepeatStripeContainer *kyRepeatStripeContainer3; // branches
    TkyLabel *kylblSuffix1 = nullptr;                   // the company form beside the name
    TkyLabel *kylblSuffix2 = nullptr;                   // beside the short name

    // Each suffix's bottom 5 pixels above its memo's bottom.
    void AlignSuffixes();
    // A suffix shows unless its name already ends with the company form, in either spelling, as
    // the deed then writes the name alone.
    void ShowSuffixes();

protected:
    enum TWording { wBase, wKft, wEc };
    struct TOutline
    {
        TWording Wording;
        int ForeignNamesAtMost; // 0: no limit
        const char *Suffix1;
        const char *Suffix2;
        const char *FirstOptionNumber; // null keeps the group's lettering
        bool SecondOptionNumbered;
        const TkyStripeClass *ForeignRow;
        const TkyStripeClass *SiteRow;
    };
    TkySZM_cegnev_szekhely_telephely(QWidget *parent, const TOutline &outline);
    void AssignMore(TÁltalánosAdatok *data) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Build(const TOutline &outline);

    TCompanyFormNames FForm; // the suffixes' spellings
};

class TkySZM_cegnev_szekhely_telephely_kft : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_kft>();
    }
};

class TkySZM_cegnev_szekhely_telephely_egysz_kft : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_egysz_kft>();
    }
};

class TkySZM_cegnev_szekhely_telephely_bt : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_bt>();
    }
};

class TkySZM_cegnev_szekhely_telephely_kkt : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_kkt>();
    }
};

class TkySZM_cegnev_szekhely_telephely_zrt : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_zrt>();
    }
};

class TkySZM_cegnev_szekhely_telephely_ec : public TkySZM_cegnev_szekhely_telephely
{
    Q_OBJECT
public:
    explicit TkySZM_cegnev_szekhely_telephely_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegnev_szekhely_telephely_ec>();
    }
};

} // namespace contract
