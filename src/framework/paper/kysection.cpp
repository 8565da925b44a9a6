/*
 * Binds a section page to the item it shows and passes the ticks of its continue box to two
 * events. The box and the events may be set in either order, since each setter hands on what is
 * already held. Unbinding takes all of this back, down to the inherited binding.
 */
#include "framework/paper/kysection.h"

#include "framework/controls/kycheckbox.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"

TkySection::TkySection(QWidget *parent)
    : TkyStripe(parent)
{}

TkySection::~TkySection() = default;

TStripeReferenceClass TkySection::ReferenceClassType() const
{
    return &MakeStripeReference<TSectionReference>;
}

void TkySection::AssignControls()
{
    TkyStripe::AssignControls();
    SetAlrovat(dynamic_cast<TAlrovat *>(NodeHandler()));
}

void TkySection::UnassignControls()
{
    // Unticked silently while the events are still set: resetting the page must not reach
    // OnDiscontinueClicked as if the user had ended the section.
    if (FContinueCheckbox)
        FContinueCheckbox->SetCheckedSilent(false);
    TkyStripe::UnassignControls();
    SetSorszám(nullptr);
    SetTörölve(nullptr);
    SetAlrovat(nullptr);
    SetSectionNodeHandler(nullptr);
    SetOnContinueClicked(nullptr);
    SetOnDiscontinueClicked(nullptr);
}

void TkySection::AlignPage()
{
    // The climb goes on only while the direct parent is a section; the last one reached announces
    // the change.
    if (auto *outer = qobject_cast<TkySection *>(parentWidget()))
        outer->AlignPage();
    else
        AlignStripe();
}

void TkySection::SetContinueCheckbox(TkyCheckBox *value)
{
    if (value == FContinueCheckbox)
        return;
    // The old box loses its events first, so its later ticks no longer reach this page.
    if (FContinueCheckbox) {
        FContinueCheckbox->SetOnCheckedTrue(nullptr);
        FContinueCheckbox->SetOnCheckedFalse(nullptr);
    }
    if (value) {
        value->SetOnCheckedTrue(FOnContinueClicked);
        value->SetOnCheckedFalse(FOnDiscontinueClicked);
    }
    FContinueCheckbox = value;
}

TAlrovat *TkySection::Alrovat() const
{
    return static_cast<TAlrovat *>(FAlrovat.Get()); // only items are stored
}

void TkySection::SetAlrovat(TAlrovat *value)
{
    FAlrovat.Set(value);
}

void TkySection::SetOnContinueClicked(TCheckEvent value)
{
    FOnContinueClicked = std::move(value);
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedTrue(FOnContinueClicked);
}

void TkySection::SetOnDiscontinueClicked(TCheckEvent value)
{
    FOnDiscontinueClicked = std::move(value);
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedFalse(FOnDiscontinueClicked);
}

#include "moc_kysection.cpp"
