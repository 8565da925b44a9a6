#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class QPushButton;
class TkyCheckText;
class TkyCheckTextGroup;
class TkyEdit;
class TkyInfo;
class TkyLabel;

// Who runs and represents the company: the managing directors of the Kft forms and of the Ec,
// and the management and representation of the Bt and Kkt.
namespace contract {

class TkySZM_nev;
class TkySZMFirmPicker;

// ---- managing directors -------------------------------------------------------------------------

// A Kft's managing director: a natural person or a firm with its representative, the term and
// the legal relationship.
class TkySZMRS_ugyvezeto_kft : public TkySZMRowFrame<TAlrovat_TársaságÜgyvezetője>
{
    Q_OBJECT
public:
    explicit TkySZMRS_ugyvezeto_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_ugyvezeto_kft>();
    }
    // "<n>. A társaság ügyvezetésére és képviseletére jogosult ügyvezető ", the hint beside it.
    void UpdateSorszám() override;
    // The chosen firm's name, number and seat; the natural person stays.
    virtual void AssignFromFirmPicker(TkySZMFirmPicker &picker);

    TkyLabel *kyLabel1;
    TkyInfo *kyInfo1;
    TkySZM_nev_cim *kySZM_nev_cim1;             // the natural person
    QPushButton *Button1;                       // the firm picker
    TkyEdit *kyEdit3;                           // the firm's name
    TkyEdit *kyEdit4;                           // its number
    TkySZM_Address_field *kySZM_Address_field1; // its seat
    TkySZM_nev_cim *kySZM_nev_cim2;             // its representative
    TkyCheckTextGroup *kyCheckTextGroup1;       // the term
    TkyEdit *kyEdit1;                           // from
    TkyEdit *kyEdit2;                           // until
    TkyCheckTextGroup *kyCheckTextGroup2;       // the legal relationship
};

// The sole trader's managing director: a natural person only.
class TkySZMRS_ugyvezeto_ec : public TkySZMRowFrame<TAlrovat_TársaságÜgyvezetője>
{
    Q_OBJECT
public:
    explicit TkySZMRS_ugyvezeto_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_ugyvezeto_ec>();
    }

    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyCheckTextGroup *kyCheckTextGroup2;
};

// A section of directors, one row each.
class TkySZM_ugyvezeto : public TkySZMFrame<TSZMRovat>
{
    Q_OBJECT
public:
    TSZMRovat *Ügyvezető() const { return Element(); }

    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    TkySZM_ugyvezeto(QWidget *parent, bool ec);
};

class TkySZM_ugyvezeto_kft : public TkySZM_ugyvezeto
{
    Q_OBJECT
public:
    explicit TkySZM_ugyvezeto_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_ugyvezeto_kft>(); }
};

class TkySZM_ugyvezeto_ec : public TkySZM_ugyvezeto
{
    Q_OBJECT
public:
    explicit TkySZM_ugyvezeto_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_ugyvezeto_ec>(); }
};

// ---- the partnerships ---------------------------------------------------------------------------

// An entitled partner: the name from the template's members, the natural person a legal-person
// partner designates, the start (and the end) of the relationship and its kind.
class TkySZMRS_uzletvezetes_korlatozas_nelkul
    : public TkySZMRowFrame<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>
{
    Q_OBJECT
public:
    explicit TkySZMRS_uzletvezetes_korlatozas_nelkul(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_uzletvezetes_korlatozas_nelkul>();
    }
    TAlrovat_IdőbeliKorlátozásNélkülJogosultak *Jogosultak() const { return Element(); }

    TkySZM_nev *kySZM_nev1;
    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyEdit *kyEdit1;
    TkyCheckTextGroup *kyCheckTextGroup1;

protected:
    void AfterBinding(TAlrovat_IdőbeliKorlátozásNélkülJogosultak *item) override;
};

class TkySZMRS_uzletvezetes_hatarozott_ideig
    : public TkySZMRowFrame<TAlrovat_HatározottIdeigJogosultak>
{
    Q_OBJECT
public:
    explicit TkySZMRS_uzletvezetes_hatarozott_ideig(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_uzletvezetes_hatarozott_ideig>();
    }
    TAlrovat_HatározottIdeigJogosultak *Jogosultak() const { return Element(); }

    TkySZM_nev *kySZM_nev1;
    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyEdit *kyEdit1;
    TkyEdit *kyEdit2;
    TkyCheckTextGroup *kyCheckTextGroup1;

protected:
    void AfterBinding(TAlrovat_HatározottIdeigJogosultak *item) override;
};

// The management and representation of a partnership: who is entitled, without time limit or
// for a fixed term; the frame enforces no relation between the option and the filled parts.
template<class E>
class TkySZM_uzletvezetes_kepviselet : public TkySZMFrame<E>
{
public:
    TkyCheckTextGroup *kyCheckTextGroup1;               // who is entitled
    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // under b)
    TkyRepeatStripeContainer *kyRepeatStripeContainer2; // under d)

protected:
    TkySZM_uzletvezetes_kepviselet(QWidget *parent, bool bt);
    void AssignMore(E *element) override;
    // The kind of the relationship, inline: "megbízási jogviszonyban/" or "munkaviszonyban".
    TkyCheckTextGroup *Relationship(int x, int &y, const char *groupName);

    // The controls of the options a) to d), which both partnerships' chapters hold.
    struct TOptionsAToD
    {
        TkyEdit *AStart;
        TkyCheckTextGroup *ARelationship;
        TkyEdit *CStart;
        TkyEdit *CEnd;
        TkyCheckTextGroup *CRelationship;
    };
    // Builds the chapter's paragraph and its options a) to d) from the top (the Bt's wording or
    // the Kkt's), the edits named as the partnership's design names them, and binds them; c) is
    // bound through fixedTerm, the Bt's "beltag" element or the Kkt's "tag" one. y ends below d).
    template<class FixedTerm>
    TOptionsAToD BuildOptionsAToD(bool bt, const char *aStart, const char *cStart, const char *cEnd,
                                  FixedTerm fixedTerm, int &y);

    TkySZM_nev *FNév = nullptr; // e) of the Bt
};

class TkySZM_uzletvezetes_kepviselet_bt
    : public TkySZM_uzletvezetes_kepviselet<TBetétiTársaságÜzletvezetésKépviselet>
{
    Q_OBJECT
public:
    explicit TkySZM_uzletvezetes_kepviselet_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_uzletvezetes_kepviselet_bt>();
    }

    TkyEdit *kyEdit3; // a): the start
    TkyCheckTextGroup *kyCheckTextGroup2;
    TkyEdit *kyEdit2; // c): the start
    TkyEdit *kyEdit4; // c): the end
    TkyCheckTextGroup *kyCheckTextGroup3;
    TkySZM_nev *kySZM_nev1;         // e): the partner
    TkySZM_nev_cim *kySZM_nev_cim1; // e): the designated natural person
    TkyEdit *kyEdit7;               // e): the start
    TkyCheckTextGroup *kyCheckTextGroup4;
};

class TkySZM_uzletvezetes_kepviselet_kkt
    : public TkySZM_uzletvezetes_kepviselet<TKözkeresetiTársaságÜzletvezetésKépviselet>
{
    Q_OBJECT
public:
    explicit TkySZM_uzletvezetes_kepviselet_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_uzletvezetes_kepviselet_kkt>();
    }

    TkyEdit *kyEdit1; // a): the start
    TkyCheckTextGroup *kyCheckTextGroup2;
    TkyEdit *kyEdit2; // c): the start
    TkyEdit *kyEdit3; // c): the end
    TkyCheckTextGroup *kyCheckTextGroup3;
};

} // namespace contract
