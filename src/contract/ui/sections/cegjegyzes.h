#pragma once

#include "contract/model/vezetes.h"
#include "contract/ui/szmframe.h"

#include <functional>

class QPushButton;
class TkyLabel;
class TkyMemo;

// The signing-rights chapter ("Cégjegyzés"): who signs for the company alone and which groups sign
// jointly. The Kft letters its names by number and nests a group's names in a list of their own;
// the other forms' joint rows name exactly two persons and letter by position.
namespace contract {

// ---- rows ---------------------------------------------------------------------------------------

// A sole signatory of the other forms.
class TkySZMRS_cegjegyzes_nev : public TkySZMRowFrame<TAlrovat_Név>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegjegyzes_nev(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_cegjegyzes_nev>();
    }

    QPushButton *Button1; // the complex name picker
    TkyMemo *kyMemo1;
};

// A group of two who sign jointly (the other forms).
class TkySZMRS_cegjegyzes_egyuttes : public TkySZMRowFrame<TAlrovat_Együttes>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegjegyzes_egyuttes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_cegjegyzes_egyuttes>();
    }
    // The group's letter by its position among its list's children.
    void UpdateSorszám() override;

    TkyLabel *kyLabel5;
    QPushButton *Button1;
    TkyMemo *kyMemo1;
    QPushButton *Button2;
    TkyMemo *kyMemo2;
};

// A Kft signatory, lettered by its number: "a) Név (Elnevezés) ".
class TkySZMRS_cegjegyzes_nev_kft : public TkySZMRowFrame<TAlrovat_Név>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegjegyzes_nev_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_cegjegyzes_nev_kft>();
    }
    // A caption follows its own item's number alone: the row redraws itself.
    void UpdateSorszám() override;
    // Redraws the caption from the item's number and fits the button and the memo to it.
    void RefreshSorszámVisuals();
    // How many captions the rows of this kind have drawn so far: a renumbering draws each once.
    static qint64 CaptionsDrawn() { return FCaptionsDrawn; }

    TkyLabel *kyLabel1;
    QPushButton *Button1;
    TkyMemo *kyMemo1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static inline qint64 FCaptionsDrawn = 0;
};

// A Kft group who sign jointly: its names in an inner list of at least two.
class TkySZMRS_cegjegyzes_egyuttes_kft : public TkySZMRowFrame<TAlrovat_Együttes>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegjegyzes_egyuttes_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_cegjegyzes_egyuttes_kft>();
    }
    // The group's own names redraw their captions: a list's renumbering costs its names once,
    // never the names of every group for each one.
    void UpdateSorszám() override;
    // Every name's caption of this group again.
    void RefreshSorszámVisuals();
    // The captions of the names whose numbers moved, found group by group: a group whose first
    // name kept its number and whose names are as many as its rows is passed over.
    void FollowMovedNumbers();

    TkyRepeatStripeContainer *Container;
    TkyLabel *kyLabelEgyuttesen;

protected:
    void AfterBinding(TAlrovat_Együttes *group) override;
};

// ---- chapters -----------------------------------------------------------------------------------

// The chapter of the forms other than the Kft, set up from its point numbers and list rules.
class TkySZM_cegjegyzes : public TkySZMFrame<TCégjegyzés>
{
    Q_OBJECT
public:
    struct TOutline
    {
        const char *Point1;
        const char *Point2;
        int JointMinimum;
        bool JointSecondItem;
    };
    TkySZM_cegjegyzes(QWidget *parent, const TOutline &outline);

    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // the sole signatories
    TkyRepeatStripeContainer *kyRepeatStripeContainer2; // the joint groups
};

// The Bt chapter.
class TkySZM_cegjegyzes_bt : public TkySZM_cegjegyzes
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_cegjegyzes_bt>(); }
};

// The Kkt chapter.
class TkySZM_cegjegyzes_kkt : public TkySZM_cegjegyzes
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegjegyzes_kkt>();
    }
};

// The Ec chapter.
class TkySZM_cegjegyzes_ec : public TkySZM_cegjegyzes
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_cegjegyzes_ec>(); }
};

// The Zrt chapter.
class TkySZM_cegjegyzes_zrt : public TkySZM_cegjegyzes
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegjegyzes_zrt>();
    }
};

// The one-member Zrt chapter.
class TkySZM_cegjegyzes_egysz_zrt : public TkySZM_cegjegyzes
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_egysz_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegjegyzes_egysz_zrt>();
    }
};

// The Kft and one-member Kft chapter.
class TkySZM_cegjegyzes_kft : public TkySZMFrame<TCégjegyzés>
{
    Q_OBJECT
public:
    explicit TkySZM_cegjegyzes_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_cegjegyzes_kft>();
    }

    TkyRepeatStripeContainer *kyRepeatStripeContainer1; // the sole signatories
    TkyRepeatStripeContainer *kyRepeatStripeContainer2; // the joint groups

protected:
    void AfterBinding(TCégjegyzés *cégjegyzés) override;
};

} // namespace contract
