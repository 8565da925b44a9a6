#pragma once

#include "framework/controls/kyboundcontrol.h"
#include "framework/exception.h"
#include "framework/unshownvalue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// What the option groups share (radio buttons, check texts): at most one member is chosen, and the
// group is the input control that turns the chosen member into one XML value (its TxtChecked), or
// TxtUnchecked when none is. No two members, nor a member and the unchecked value, may stand for
// the same value. A member offers TxtChecked, ForcedEmpty, SetForcedEmpty, GetChecked,
// SetChecked (its asking write), SetOnCheckChanged and objectName.
//
// A value that no member can show (the wording of an older template, say) is held, not lost:
// while no member is chosen the group gives it back as its value, so binding writes nothing over
// it. Choosing a member puts it aside, and unchoosing every member again brings it back; it goes
// only when the group is given another value.
template<class TMember>
class TkyOptionGroup : public TkyBoundControl, public IUnshownValueKeeper
{
public:
    explicit TkyOptionGroup(QObject *component)
        : TkyBoundControl(component)
    {}

    // The XML value when no member is chosen. Throws Exception when a member stands for the
    // value; otherwise a member standing for it becomes ForcedEmpty.
    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &value)
    {
        if (value == FTxtUnchecked)
            return;
        ValidateCheckvalue(value, true);
        for (TMember *member : std::as_const(FMembers))
            member->SetForcedEmpty(member->TxtChecked() == value);
        FTxtUnchecked = value;
    }
    // Whether SetXMLValue may choose a ForcedEmpty member.
    bool UseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool value) { FUseForcedEmpty = value; }
    // In the order they joined.
    const QList<TMember *> &Members() const { return FMembers; }
    // The members' object names joined by ", ".
    QString MemberNames() const
    {
        QStringList names;
        for (const TMember *member : FMembers)
            names.append(member->objectName());
        return names.join(QStringLiteral(", "));
    }

    // Throws Exception ""<value>" XML-érték már szerepel a csoportban" when a member already
    // stands for value, or, unless forcedEmpty, when it is the unchecked value.
    void ValidateCheckvalue(const QString &value, bool forcedEmpty) const
    {
        bool taken = !forcedEmpty && value == FTxtUnchecked;
        for (const TMember *member : FMembers)
            taken = taken || member->TxtChecked() == value;
        if (taken)
            throw Exception(
                QStringLiteral("\"%1\" XML-érték már szerepel a csoportban").arg(value));
    }
    // Unchooses (through their SetChecked) every member but member.
    void UncheckSiblings(TMember *member)
    {
        // A copy: a member may leave the group while it is unchosen.
        const QList<TMember *> members = FMembers;
        for (TMember *other : members)
            if (other != member && FMembers.contains(other))
                other->SetChecked(false);
    }

    // ---- IkyXMLInputControl ----
    // A group shows no errors.
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override
    {
        if (const TMember *member = ChosenMember())
            return member->TxtChecked();
        return FHeldValue.isEmpty() ? FTxtUnchecked : FHeldValue;
    }
    // Chooses (through SetChecked, so members may refuse) the member standing for value, unless
    // it is ForcedEmpty and UseForcedEmpty is off, and unchooses the others. A value that is
    // neither empty nor the unchecked value and that no member then shows is held. The value of
    // the member already chosen (bound again, say after printing) keeps what was put aside.
    void SetXMLValue(const QString &value) override
    {
        const bool shown = value.isEmpty() || value == FTxtUnchecked ||
                           std::any_of(FMembers.cbegin(), FMembers.cend(),
                                       [&](TMember *member) { return Eligible(member, value); });
        const TMember *chosen = ChosenMember();
        // Held from the start: the members' notifications while they are unchosen read it.
        if (!chosen || chosen->TxtChecked() != value)
            FHeldValue = shown ? QString() : value;
        const QList<TMember *> members = FMembers;
        for (TMember *member : members) {
            if (!FMembers.contains(member))
                continue;
            if (member->TxtChecked() != value)
                member->SetChecked(false);
            else if (Eligible(member, value))
                member->SetChecked(true);
        }
        // A member that refused to be chosen cannot show the value either.
        if (shown && !value.isEmpty() && value != FTxtUnchecked && !ChosenMember())
            FHeldValue = value;
    }
    QString XMLValue() { return GetXMLValue(); }
    // The value given that no member shows ("" when there is none or a member is chosen): it is
    // the group's value while no member is chosen.
    QString HeldValue() const { return ChosenMember() ? QString() : FHeldValue; }
    QString UnshownXMLValue() const override { return HeldValue(); }
    bool OffersChoices() const override { return !FMembers.isEmpty(); }
    QStringList ShownValues() const override
    {
        QStringList values{FTxtUnchecked};
        for (const TMember *member : FMembers)
            if (Eligible(member, member->TxtChecked()))
                values.append(member->TxtChecked());
        return values;
    }
    const IUnshownValueKeeper *UnshownValueKeeper() const override { return this; }

protected:
    // A member changed: the bound handlers read the chosen member's value, or the held one again
    // once none is chosen.
    void MemberChanged() { NotifyTextChanged(); }
    // Joining validates the member's value first: a member standing for a value already in the
    // group does not join (Exception).
    void Subscribe(TMember *member)
    {
        if (!member)
            return;
        ValidateCheckvalue(member->TxtChecked(), member->ForcedEmpty());
        FMembers.append(member);
    }
    void Unsubscribe(TMember *member)
    {
        if (!member)
            return;
        member->SetOnCheckChanged({});
        FMembers.removeOne(member);
    }

    QList<TMember *> FMembers; // not owned; a member leaves when it is destroyed

private:
    const TMember *ChosenMember() const
    {
        for (const TMember *member : FMembers)
            if (member->GetChecked())
                return member;
        return nullptr;
    }
    bool Eligible(const TMember *member, const QString &value) const
    {
        return member->TxtChecked() == value && (!member->ForcedEmpty() || FUseForcedEmpty);
    }

    QString FTxtUnchecked;
    QString FHeldValue;
    bool FUseForcedEmpty = false;
};
