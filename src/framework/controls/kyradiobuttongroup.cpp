/*
 * Ties the option-group template to a QObject lifetime and relays a button's change to the bound
 * handlers.
 */
#include "framework/controls/kyradiobuttongroup.h"

#include "framework/controls/crbase.h"

TkyRadioButtonGroup::TkyRadioButtonGroup(QObject *owner)
    : QObject(owner)
    , TkyOptionGroup<TCRBase>(this)
{}

TkyRadioButtonGroup::~TkyRadioButtonGroup()
{
    // Members are not owned and may outlive the group.
    for (TCRBase *member : std::as_const(FMembers))
        member->FRadioButtonGroup = nullptr;
}

void TkyRadioButtonGroup::RadioButtonChanged()
{
    MemberChanged();
}

#include "moc_kyradiobuttongroup.cpp"
