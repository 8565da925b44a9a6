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

// The members' meeting: how often and where it is convened, its quorum, how the votes are shared
// among the members, and for the Kft the way of deciding and the repeated meeting.
namespace contract {

// ---- rows ---------------------------------------------------------------------------------------

// A member's votes in a Bt or Kkt, without a number caption.
class TkySZMRS_tagok_gyulese : public TkySZMRowFrame<TAlrovat_SzavazatMegosztása>
{
    Q_OBJECT
public:
    QPushButton *Button1;
    TkyMemo *kyMemo1; // the member's name
    TkyEdit *kyEdit1; // the votes

protected:
    explicit TkySZMRS_tagok_gyulese(QWidget *parent);
};

class TkySZMRS_tagok_gyulese_bt : public TkySZMRS_tagok_gyulese
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_gyulese_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_gyulese_bt>();
    }
};

class TkySZMRS_tagok_gyulese_kkt : public TkySZMRS_tagok_gyulese
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_gyulese_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_gyulese_kkt>();
    }
};

// A member's votes and share of the votes in a Kft.
class TkySZMRS_tarsasag_taggyulese_kft : public TkySZMRowFrame<TAlrovat_SzavazatMegosztása2>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_taggyulese_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_taggyulese_kft>();
    }
    // "5.<n>. A tag szavazata "
    void UpdateSorszám() override;

    TkyLabel *kyLabel1; // the caption
    QPushButton *Button1;
    TkyMemo *kyMemo1;
    TkyNumEdit *kyEdit1; // the votes
    TkyNumEdit *kyEdit2; // the share of the votes
    TkyLabel *kyLabel2;  // "% ", printed only beside a value
};

// ---- chapters -----------------------------------------------------------------------------------

// What the three meeting frames share: the frequency, the place and their rules.
template<class E>
class TkySZM_gyules_frame : public TkySZMFrame<E>
{
public:
    ~TkySZM_gyules_frame() override;
    void AssignControls() override;

    TkyCheckText *kyCheckText1; // at least once a year
    TkyCheckText *kyCheckText2; // every so many months
    TkyNumEdit *kyNumEdit1;     // the months
    TkyLabel *MonthsCaption;    // "hónapi gyakorisággal ..."
    kyShape *kyShapeMonths;
    TkyCheckText *kyCheckText3; // the seat or a site
    TkyCheckText *kyCheckText4; // an address
    TkySZM_Address_field *kySZM_Address_field1;
    TkyLabel *AddressCaption; // "címre ..."
    kyShape *kyShapeAddress;
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    using TkySZMFrame<E>::TkySZMFrame;
    // Wires the rules of the frequency and the place, once the controls stand.
    void WireRules();
    virtual void ShowUnderlines();
    bool FAssigning = false; // values pushed in while binding trigger no rule
};

// Bt and Kkt (points 11.x and 10.x): also the quorum.
class TkySZM_tagok_gyulese_frame : public TkySZM_gyules_frame<TTagokGyűlése>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1; // the frequency
    TkyCheckTextGroup *kyCheckTextGroup2; // the place
    TkyCheckTextGroup *kyCheckTextGroup3; // the quorum
    TkyCheckText *kyCheckText5;           // more than half of the votes
    TkyCheckText *kyCheckText6;           // a percentage
    TkyNumEdit *kyNumEdit2;               // the percentage
    TkyLabel *QuorumCaption;
    kyShape *kyShapeQuorum;
    TkyCheckTextGroup *kyCheckTextGroup4; // how the votes are shared

protected:
    TkySZM_tagok_gyulese_frame(QWidget *parent, TkySZMType form);
    void ShowUnderlines() override;
};

class TkySZM_tagok_gyulese_bt : public TkySZM_tagok_gyulese_frame
{
    Q_OBJECT
public:
    explicit TkySZM_tagok_gyulese_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tagok_gyulese_bt>();
    }
};

class TkySZM_tagok_gyulese_kkt : public TkySZM_tagok_gyulese_frame
{
    Q_OBJECT
public:
    explicit TkySZM_tagok_gyulese_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tagok_gyulese_kkt>();
    }
};

class TkySZM_tarsasag_taggyulese_kft : public TkySZM_gyules_frame<TTársaságTaggyűlése>
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_taggyulese_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_taggyulese_kft>();
    }

    TkyCheckTextGroup *kyCheckTextGroup1; // the way of deciding
    TkyCheckTextGroup *kyCheckTextGroup3; // the frequency
    TkyCheckTextGroup *kyCheckTextGroup4; // the place
    TkyCheckTextGroup *kyCheckTextGroup2; // the repeated meeting
};

} // namespace contract
