/*
 * Declares the stripes of the partnership forms that hold the company's assets and the members'
 * contributions. Each main chapter pairs a shared base, which holds the control pointers, with a
 * Bt and a Kkt subclass. The base constructors are protected, so a form is made through a
 * subclass, which passes on what differs: a caption, a chapter number or a row factory. Lists are
 * repeat containers, and their rows are frames of their own, each tied to its model type by the
 * template argument.
 */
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

// The partnerships' assets: the company's assets with their cash and non-cash parts, and each
// member's contribution.
namespace contract {

// One non-cash asset: what it is and its value.
class TkySZMRS_tarsasag_vagyona_kkt_bt : public TkySZMRowFrame<TAlrovat_Hozzájárulás>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tarsasag_vagyona_kkt_bt(QWidget *parent = nullptr);
    // Each concrete class returns the descriptor of its own type. A subclass that left this out
    // would inherit its parent's answer and pass for the parent's class.
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tarsasag_vagyona_kkt_bt>();
    }

    TkyMemo *kyMemo1;
    TkyNumEdit *kyNumEdit1;
};

// Not creatable by itself: it leaves the class descriptor to its two subclasses. The control
// pointers have no initializers, so the constructor must set each of them before anything reads
// it.
class TkySZM_tarsasag_vagyona : public TkySZMFrame<TTársaságVagyona>
{
    Q_OBJECT
public:
    TkyNumEdit *kyEdit1; // the assets
    TkyEdit *kyEdit2;    // in words
    TkyNumEdit *kyEdit3; // cash
    TkyEdit *kyEdit4;
    TkyNumEdit *kyEdit5; // non-cash
    TkyEdit *kyEdit6;
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    TkySZM_tarsasag_vagyona(QWidget *parent, const QString &cashCaption);
};

class TkySZM_tarsasag_vagyona_bt : public TkySZM_tarsasag_vagyona
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_vagyona_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_vagyona_bt>();
    }
};

class TkySZM_tarsasag_vagyona_kkt : public TkySZM_tarsasag_vagyona
{
    Q_OBJECT
public:
    explicit TkySZM_tarsasag_vagyona_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tarsasag_vagyona_kkt>();
    }
};

// A member's contribution: its cash part and its one non-cash part.
class TkySZMRS_tagok_vagyoni_hozzajarulasa : public TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>
{
    Q_OBJECT
public:
    void UpdateSorszám() override;

    TkyLabel *kyLabel15;
    QPushButton *Button1; // the simple member picker
    TkyMemo *kyMemo1;
    TkyNumEdit *kyNumEdit1;
    TkyNumEdit *kyNumEdit2;
    TkyEdit *kyEdit1;
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyCheckText *kyCheckText1; // "számla"
    TkyCheckText *kyCheckText2; // "házipénztár"
    TkyMemo *kyMemo2;
    TkyNumEdit *kyNumEdit3;
    TkyEdit *kyEdit2;

protected:
    TkySZMRS_tagok_vagyoni_hozzajarulasa(QWidget *parent, int chapter);

private:
    // Private, so the Bt and Kkt subclasses cannot reach it; all they can hand over is the chapter
    // argument of the protected constructor.
    int FChapter;
};

class TkySZMRS_tagok_vagyoni_hozzajarulasa_bt : public TkySZMRS_tagok_vagyoni_hozzajarulasa
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_vagyoni_hozzajarulasa_bt>();
    }
};

class TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt : public TkySZMRS_tagok_vagyoni_hozzajarulasa
{
    Q_OBJECT
public:
    explicit TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt>();
    }
};

class TkySZM_tagok_vagyoni_hozzajarulasa : public TkySZMFrame<TSZMRovat>
{
    Q_OBJECT
public:
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    // The row parameter is a plain function pointer, so a static function or a lambda without
    // captures fits, but a capturing lambda does not compile. It lets one base constructor serve
    // both forms although their row classes differ.
    TkySZM_tagok_vagyoni_hozzajarulasa(QWidget *parent, TkyRepeatStripe *(*row)(QWidget *));
};

class TkySZM_tagok_vagyoni_hozzajarulasa_bt : public TkySZM_tagok_vagyoni_hozzajarulasa
{
    Q_OBJECT
public:
    explicit TkySZM_tagok_vagyoni_hozzajarulasa_bt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tagok_vagyoni_hozzajarulasa_bt>();
    }
};

class TkySZM_tagok_vagyoni_hozzajarulasa_kkt : public TkySZM_tagok_vagyoni_hozzajarulasa
{
    Q_OBJECT
public:
    explicit TkySZM_tagok_vagyoni_hozzajarulasa_kkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tagok_vagyoni_hozzajarulasa_kkt>();
    }
};

} // namespace contract
