#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class TkyCheckText;
class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;
class kyShape;

// The company's duration: for an indefinite time, or for a fixed time up to a date or a term.
// Every form binds the same two elements of the section's first item; the forms differ in their
// wording and in how the date and the options depend on each other.
namespace contract {

class TkySZM_mukodes_idotartama_frame : public TkySZMFrame<TSZMRovat>
{
    Q_OBJECT
public:
    ~TkySZM_mukodes_idotartama_frame() override;
    void AssignControls() override;

    // The section's first item, the one the frame edits; null while unbound.
    TAlrovat_MűködésBefejezése *MűködésBefejezése0() const;

    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyCheckText *kyCheckBox1;   // "határozatlan"
    TkyCheckText *kyCheckBox2;   // "határozott"
    TkyEdit *kyEdit1;            // the end date or term
    TkyLabel *kyLabel1;          // the frame's first caption
    TkyLabel *kyLabelIg;         // what follows the date
    kyShape *kyShape1 = nullptr; // under what follows the date; the Kft wording has none

protected:
    enum TVariant { vBtKkt, vEc, vZrt, vKft, vEgyszKft };
    TkySZM_mukodes_idotartama_frame(QWidget *parent, TVariant variant);

private:
    void ShowUnderline();
    TVariant FVariant;
    bool FAssigning = false; // values pushed in while binding trigger no rule
};

// Bt and Kkt: "határozatlan." clears the date, a date or a click into it chooses "határozott,".
class TkySZM_mukodes_idotartama : public TkySZM_mukodes_idotartama_frame
{
    Q_OBJECT
public:
    explicit TkySZM_mukodes_idotartama(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_mukodes_idotartama>();
    }
};

class TkySZM_mukodes_idotartama_kft : public TkySZM_mukodes_idotartama_frame
{
    Q_OBJECT
public:
    explicit TkySZM_mukodes_idotartama_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_mukodes_idotartama_kft>();
    }
};

class TkySZM_mukodes_idotartama_egysz_kft : public TkySZM_mukodes_idotartama_frame
{
    Q_OBJECT
public:
    explicit TkySZM_mukodes_idotartama_egysz_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_mukodes_idotartama_egysz_kft>();
    }
};

// The sole trader's wording; the date and the options are independent.
class TkySZM_mukodes_idotartama_ec : public TkySZM_mukodes_idotartama_frame
{
    Q_OBJECT
public:
    explicit TkySZM_mukodes_idotartama_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_mukodes_idotartama_ec>();
    }
};

// Both Zrt forms; the date and the options are independent.
class TkySZM_mukodes_idotartama_zrt : public TkySZM_mukodes_idotartama_frame
{
    Q_OBJECT
public:
    explicit TkySZM_mukodes_idotartama_zrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_mukodes_idotartama_zrt>();
    }
};

} // namespace contract
