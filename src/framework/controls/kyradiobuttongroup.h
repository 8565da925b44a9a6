#pragma once

#include "framework/controls/kycommon.h"
#include "framework/controls/kyoptiongroup.h"
#include "framework/kyinterfaces.h"

#include <QObject>
#include <QString>

class TCRBase;

// The radio buttons of one question: at most one member is checked, and the group is the input
// control that turns the checked member into one XML value. Controls join with
// TCRBase::SetRadioButtonGroup.
class TkyRadioButtonGroup : public QObject, public TkyOptionGroup<TCRBase>
{
    Q_OBJECT
public:
    explicit TkyRadioButtonGroup(QObject *owner = nullptr);
    ~TkyRadioButtonGroup() override; // the members forget the group

    QString ButtonNames() const { return MemberNames(); }
    // A member changed: the bound handlers read the group's value.
    void RadioButtonChanged();

private:
    friend class TCRBase;
};
