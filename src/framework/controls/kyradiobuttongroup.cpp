#include "framework/controls/kyradiobuttongroup.h"

#include "framework/controls/crbase.h"
#include "framework/exception.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

TkyRadioButtonGroup::TkyRadioButtonGroup(QObject *owner)
    : QObject(owner)
    , TkyBoundControl(this)
{}

TkyRadioButtonGroup::~TkyRadioButtonGroup()
{
    for (TCRBase *member : std::as_const(FMembers))
        member->FRadioButtonGroup = nullptr;
}

void TkyRadioButtonGroup::SetTxtUnchecked(const QString &value)
{
    if (value == FTxtUnchecked)
        return;
    ValidateCheckvalue(value, true);
    for (TCRBase *member : std::as_const(FMembers))
        member->SetForcedEmpty(member->TxtChecked() == value);
    FTxtUnchecked = value;
}

QString TkyRadioButtonGroup::ButtonNames() const
{
    QStringList names;
    for (const TCRBase *member : FMembers)
        names.append(member->objectName());
    return names.join(u", "_s);
}

void TkyRadioButtonGroup::ValidateCheckvalue(const QString &value, bool forcedEmpty) const
{
    bool taken = !forcedEmpty && value == FTxtUnchecked;
    for (const TCRBase *member : FMembers)
        taken = taken || member->TxtChecked() == value;
    if (taken)
        throw Exception(u"\"%1\" XML-érték már szerepel a csoportban"_s.arg(value));
}

void TkyRadioButtonGroup::Subscribe(TCRBase *member)
{
    if (!member)
        return;
    ValidateCheckvalue(member->TxtChecked(), member->ForcedEmpty());
    FMembers.append(member);
}

void TkyRadioButtonGroup::Unsubscribe(TCRBase *member)
{
    if (!member)
        return;
    member->SetOnCheckChanged({});
    FMembers.removeOne(member);
}

void TkyRadioButtonGroup::UncheckSiblings(TCRBase *member)
{
    // A copy: a member may leave the group while it is unchecked.
    const QList<TCRBase *> members = FMembers;
    for (TCRBase *other : members)
        if (other != member && FMembers.contains(other))
            other->SetChecked(false);
}

void TkyRadioButtonGroup::RadioButtonChanged()
{
    NotifyTextChanged();
}

void TkyRadioButtonGroup::ShowXMLError(bool, const QString &) {}

QString TkyRadioButtonGroup::GetXMLValue()
{
    for (const TCRBase *member : std::as_const(FMembers))
        if (member->GetChecked())
            return member->TxtChecked();
    return FTxtUnchecked;
}

void TkyRadioButtonGroup::SetXMLValue(const QString &value)
{
    const QList<TCRBase *> members = FMembers;
    for (TCRBase *member : members) {
        if (!FMembers.contains(member))
            continue;
        if (member->TxtChecked() != value)
            member->SetChecked(false);
        else if (!member->ForcedEmpty() || FUseForcedEmpty)
            member->SetChecked(true);
    }
}
