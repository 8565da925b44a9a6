#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

#include <functional>

class QPushButton;
class TkyEdit;
class TkyInfo;
class TkyLabel;

// The members' chapter: one row per member, a natural person or a firm with its representative.
// Every frame publishes TagChange, through which the signature lines follow the members.
namespace contract {

class TkySZM_nev_cim;
class TkySZM_nev_an_cim;
class TkySZMFirmPicker;

// A firm's representative: item 0 of its list, made when the list is empty.
TKépviselőAdatai *Representative(TCégAzonosító *firm);
TKépviselőAdatai *Representative(TCégmutató *firm);

// Told of every change of a member's name and of the rows (the sender: an edit or the
// container).
using TTagChange = std::function<void(QObject *sender)>;

// What the member rows share, whatever the item class: the controls and their bindings, and the
// one name-change handler of the row's three name edits.
class TkySZMRS_tag_base : public TkyRepeatStripe
{
    Q_OBJECT
public:
    struct TCaptions
    {
        bool Kft;
        QString Name, Address, FirmName, FirmNumber, Seat, Representative, RepresentativeAddress;
    };

    TkySZM_nev_cim *kySZM_nev_cim1;             // the natural person
    TkyEdit *kyEdit1;                           // the firm's name
    QPushButton *Button1;                       // the firm picker
    TkyEdit *kyEdit2;                           // the firm's number
    TkySZM_Address_field *kySZM_Address_field1; // the firm's seat
    TkySZM_nev_cim *kySZM_nev_cim2;             // the representative
    TkyLabel *kyLabel1;                         // the row's caption
    TkyInfo *kyInfo1 = nullptr;

    // One handler for the three name edits: installing replaces it.
    void SetOnNameChange(TTagChange value) { FOnNameChange = std::move(value); }
    // The chosen firm's name, number and seat; the representative stays.
    virtual void AssignFromFirmPicker(TkySZMFirmPicker &picker);

    // The member's natural person and firm, whatever the item's class.
    virtual TTermészetesSzemély *Person() const = 0;
    virtual TCégmutató *Firm() const = 0;

protected:
    TkySZMRS_tag_base(QWidget *parent, const TCaptions &captions);
    void BindMember(TPageBindings &bindings);
    // The Kft, one-member Kft and Bt rows hand a focus they take themselves to the person's
    // name; the Kkt and Zrt rows keep it.
    void DoEnter() override;
    bool FFocusToName = true;

private:
    TTagChange FOnNameChange;
};

// A member row over items of class Item: the binding frame over the rows' shared controls.
template<class Item>
class TkySZMRS_tag : public TkyBoundFrame<Item, TkySZMRS_tag_base>
{
    using TFrame = TkyBoundFrame<Item, TkySZMRS_tag_base>;

public:
    using TFrame::Element;
    TTermészetesSzemély *Person() const override
    {
        return Element() ? Element()->TermészetesSzemély : nullptr;
    }
    TCégmutató *Firm() const override { return Element() ? Element()->Cégmutató : nullptr; }

protected:
    TkySZMRS_tag(QWidget *parent, const TkySZMRS_tag_base::TCaptions &captions)
        : TFrame(parent, captions)
    {}
    void BindExtension(Item *) override { this->BindMember(this->Bindings()); }
};

class TkySZMRS_tag_kft : public TkySZMRS_tag<TAlrovat_KftTagokAdatai>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tag_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_tag_kft>(); }
    // "<n>.  A tag adatai ", the hint 3 pixels to its right.
    void UpdateSorszám() override;
};

class TkySZMRS_tag_egysz_kft : public TkySZMRS_tag<TAlrovat_KftTagokAdatai>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tag_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tag_egysz_kft>();
    }
};

class TkySZMRS_tag_kkt : public TkySZMRS_tag<TAlrovat_KözkeresetiTársaságTagjai>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tag_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_tag_kkt>(); }
    void UpdateSorszám() override;
};

class TkySZMRS_tag_zrt : public TkySZMRS_tag<TAlrovat_RészvényesekAdatai>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tag_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_tag_zrt>(); }
    void UpdateSorszám() override;
};

class TkySZMRS_tarsasag_beltagja_bt : public TkySZMRS_tag<TAlrovat_BetétiTársaságBeltagja>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_beltagja_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_beltagja_bt>();
    }
    void UpdateSorszám() override;
};

class TkySZMRS_tarsasag_kultagja_bt : public TkySZMRS_tag<TAlrovat_BetétiTársaságKültagja>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_kultagja_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_kultagja_bt>();
    }
    void UpdateSorszám() override;
};

// ---- chapters -----------------------------------------------------------------------------------

// A members' chapter over one member section.
class TkySZM_tagok_adatai : public TkySZMFrame<TSZMRovat>
{
    Q_OBJECT
public:
    const TTagChange &TagChange() const { return FTagChange; }
    // Stores the handler and installs it on the three name edits of every row.
    void SetTagChange(TTagChange value);

    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    struct TOutline
    {
        const TkyStripeClass *Row;
        const char *Heading;
        int Minimum;
        int Maximum; // 0: no limit
        bool SecondItem;
        bool Buttons;
        bool HideNumber;
    };
    TkySZM_tagok_adatai(QWidget *parent, const TOutline &outline);

private:
    void InstallTagChange();
    TTagChange FTagChange;
    bool FHideNumber = false;
};

#define QUINTARO_MEMBER_FRAME_CLASS(Class)                                                         \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

class TkySZM_tagok_adatai_kft : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tagok_adatai_kft)
};

class TkySZM_tagok_adatai_egysz_kft : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tagok_adatai_egysz_kft)
};

class TkySZM_tagok_adatai_kkt : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tagok_adatai_kkt)
};

class TkySZM_tagok_adatai_zrt : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tagok_adatai_zrt)
};

class TkySZM_tagok_adatai_egysz_zrt : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tagok_adatai_egysz_zrt)
};

class TkySZM_tarsasag_beltagja_bt : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tarsasag_beltagja_bt)
};

class TkySZM_tarsasag_kultagja_bt : public TkySZM_tagok_adatai
{
    Q_OBJECT
public:
    QUINTARO_MEMBER_FRAME_CLASS(TkySZM_tarsasag_kultagja_bt)
};

#undef QUINTARO_MEMBER_FRAME_CLASS

// The sole trader: one person, bound when the frame is handed its element.
class TkySZM_tag_adatai_ec : public TkySZMFrame<TEcTagAdatai>
{
    Q_OBJECT
public:
    explicit TkySZM_tag_adatai_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_tag_adatai_ec>(); }

    ~TkySZM_tag_adatai_ec() override;

    const TTagChange &TagChange() const { return FTagChange; }
    void SetTagChange(TTagChange value) { FTagChange = std::move(value); }
    void UnassignControls() override;

    TkySZM_nev_an_cim *kySZM_nev_an_cim1;
    TkyEdit *kyEdit1; // the sole trader's registration number

protected:
    void AfterBinding(TEcTagAdatai *member) override;

private:
    TTagChange FTagChange;
    TPageBindings FMemberBindings; // made when the element comes, not by AssignControls
};

} // namespace contract
