#pragma once

#include "contract/model/tagok.h"
#include "contract/ui/szmframe.h"

class TkyCheckText;
class TkyCheckTextGroup;
class TkyNumEdit;
class kyShape;

// The Zrt's general meeting: who convenes it, how often, where, how the invitation goes, how it
// may decide and when a repeated meeting may be held.
namespace contract {

class TkySZM_kozgyules_zrt : public TkySZMFrame<TKözgyűlés>
{
    Q_OBJECT
public:
    explicit TkySZM_kozgyules_zrt(QWidget *parent = nullptr);
    // Lets go of the bindings while the rules' handlers can still run.
    ~TkySZM_kozgyules_zrt() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_kozgyules_zrt>(); }
    void AssignControls() override;

    TkyCheckTextGroup *kyCheckTextGroup1; // who convenes
    TkyCheckTextGroup *kyCheckTextGroup2; // how often
    TkyCheckText *kyCheckText11;          // a) every so many months
    TkyCheckText *kyCheckText2b;          // b) at least once
    TkyNumEdit *kyNumEdit1;               // the months
    kyShape *kyShape1;                    // marks a) of how often while chosen
    TkyCheckTextGroup *kyCheckTextGroup3; // the place
    TkyCheckText *kyCheckText3a;          // a) the seat or a site
    TkyCheckText *kyCheckText12;          // b) an address
    kyShape *kyShape2;                    // marks b) of the place while chosen
    TkySZM_Address_field *kySZM_Address_field1;
    TkyCheckTextGroup *kyCheckTextGroup4; // the invitation
    TkyCheckTextGroup *kyCheckTextGroup5; // the way of deciding
    TkyCheckTextGroup *kyCheckTextGroup6; // the repeated meeting

private:
    void ShowMarks();
    bool FAssigning = false; // values pushed in while binding trigger no rule
};

} // namespace contract
