#pragma once

#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kycommon.h"
#include "framework/kyinterfaces.h"

#include <QList>
#include <QObject>
#include <QString>

class TCRBase;

// The options of one question: at most one member is checked, and the group is the input
// control that turns the checked member into one XML value (its TxtChecked), or TxtUnchecked when
// none is. Controls join with TCRBase::SetRadioButtonGroup; no two members, nor a member and the
// unchecked value, may stand for the same value.
class TkyRadioButtonGroup : public QObject, public TkyBoundControl
{
    Q_OBJECT
public:
    explicit TkyRadioButtonGroup(QObject *owner = nullptr);
    ~TkyRadioButtonGroup() override; // the members forget the group

    // The XML value when no member is checked. Throws Exception when a member stands for the
    // value; otherwise a member standing for it becomes ForcedEmpty.
    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &value);
    // Whether SetXMLValue may check a ForcedEmpty member.
    bool UseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool value) { FUseForcedEmpty = value; }
    // In the order they joined.
    const QList<TCRBase *> &Members() const { return FMembers; }
    // The members' object names joined by ", ".
    QString ButtonNames() const;

    // Throws Exception ""<value>" XML-érték már szerepel a csoportban" when a member already
    // stands for value, or, unless forcedEmpty, when it is the unchecked value.
    void ValidateCheckvalue(const QString &value, bool forcedEmpty) const;
    // SetChecked(false) of every member but member.
    void UncheckSiblings(TCRBase *member);
    // A member changed: the bound handlers read the group's value.
    void RadioButtonChanged();

    // ---- IkyXMLInputControl ----
    // The group shows no errors.
    void ShowXMLError(bool value, const QString &errorString) override;
    QString GetXMLValue() override;
    // Checks (through SetChecked, so members may refuse) the member standing for value, unless
    // it is ForcedEmpty and UseForcedEmpty is off, and unchecks the others.
    void SetXMLValue(const QString &value) override;
    QString XMLValue() { return GetXMLValue(); }

private:
    friend class TCRBase;
    void Subscribe(TCRBase *member);
    void Unsubscribe(TCRBase *member);

    QString FTxtUnchecked;
    QList<TCRBase *> FMembers; // not owned; a member leaves when it is destroyed
    bool FUseForcedEmpty = false;
};
