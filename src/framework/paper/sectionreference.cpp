/*
 * Ties a section frame to the item and section handler it shows, and keeps both in links for the
 * time the frame is away. The getters ask the attached section first and fall back on the links,
 * which BackupStripe fills and RestoreStripeTo reads. Clicks on the continue box arrive through
 * the callbacks set in WireSection, which may refuse the change before the continue or discontinue
 * event runs. The callbacks sit on the frame, so a new frame has to be wired again.
 */
#include "framework/paper/sectionreference.h"

#include "framework/controls/kycheckbox.h"
#include "framework/paper/kysection.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

TSectionReference::TSectionReference(TStripeReferenceObjectList *list)
    : TStripeReference(list)
{}

TSectionReference::~TSectionReference() = default;

void TSectionReference::AfterConstruction()
{
    TStripeReference::AfterConstruction();
    WireSection();
}

TkySection *TSectionReference::Section() const
{
    // Null also for a stripe of another class, which the methods here treat like no stripe at all.
    return qobject_cast<TkySection *>(Stripe());
}

void TSectionReference::SetSection(TkySection *value)
{
    SetStripe(value);
}

void TSectionReference::SetStripe(TkyStripe *value)
{
    TStripeReference::SetStripe(value);
    WireSection();
}

void TSectionReference::BackupStripe()
{
    TStripeReference::BackupStripe();
    // Without a section the links keep what they held before.
    if (TkySection *section = Section()) {
        FAlrovat.Set(section->Alrovat());
        FSectionNodeHandler.Set(section->SectionNodeHandler());
    }
}

void TSectionReference::RestoreStripe()
{
    TStripeReference::RestoreStripe();
    if (Stripe())
        WireSection();
}

// Works on the given stripe, which need not be the attached one, so it casts the argument instead
// of calling Section().
void TSectionReference::RestoreStripeTo(TkyStripe *toStripe)
{
    TStripeReference::RestoreStripeTo(toStripe);
    auto *section = qobject_cast<TkySection *>(toStripe);
    if (!section)
        return;
    auto *alrovat = static_cast<TAlrovat *>(FAlrovat.Get());
    section->SetAlrovat(alrovat);
    // Silently, because the continuation page exists already and a reported tick would ask for it
    // again.
    if (FNextSection && section->ContinueCheckbox())
        section->ContinueCheckbox()->SetCheckedSilent(true);
    if (alrovat)
        alrovat->ChildNodeChanged(); // its state is evaluated and shown again
}

TAlrovat *TSectionReference::Alrovat() const
{
    if (TkySection *section = Section())
        return section->Alrovat();
    return static_cast<TAlrovat *>(FAlrovat.Get()); // only items are stored
}

// Changes the saved link alone: while a section is attached, Alrovat() goes on answering with the
// section's item.
void TSectionReference::SetAlrovat(TAlrovat *value)
{
    FAlrovat.Set(value);
}

IkyXMLHandlerComponent *TSectionReference::SectionNodeHandler() const
{
    if (TkySection *section = Section())
        return section->SectionNodeHandler();
    return FSectionNodeHandler.Get();
}

void TSectionReference::SetSectionNodeHandler(IkyXMLHandlerComponent *value)
{
    FSectionNodeHandler.Set(value);
}

void TSectionReference::SetOnContinueSection(TSectionReferenceEvent value)
{
    FOnContinueSection = std::move(value);
    WireSection();
}

void TSectionReference::SetOnDiscontinueSection(TSectionReferenceEvent value)
{
    FOnDiscontinueSection = std::move(value);
    WireSection();
}

void TSectionReference::ContinueSection()
{
    if (FOnContinueSection) {
        const TSectionReferenceEvent event = FOnContinueSection; // the handler may replace it
        event(this);
    }
}

void TSectionReference::Discontinue()
{
    if (FOnDiscontinueSection) {
        // Copied for the same reason as in ContinueSection: replacing the stored function while it
        // runs would destroy it under the call.
        const TSectionReferenceEvent event = FOnDiscontinueSection;
        event(this);
    }
}

// Does nothing without an item or without later ones. A section lacking the box is still
// continued.
void TSectionReference::ContinueIfNeeded()
{
    TAlrovat *alrovat = Alrovat();
    if (!alrovat || alrovat->TovábbiAlrovatok() <= 0)
        return;
    if (TkySection *section = Section(); section && section->ContinueCheckbox())
        section->ContinueCheckbox()->SetCheckedSilent(true);
    ContinueSection();
}

void TSectionReference::WireSection()
{
    TkySection *section = Section();
    if (!section)
        return;
    // Once the reference is gone the weak pointer has expired, and the callbacks return without
    // touching the dangling this.
    const std::weak_ptr<char> alive = FAlive;
    section->SetOnContinueClicked([this, alive](QObject *, bool &allowChange) {
        if (!alive.expired())
            ContinueClicked(allowChange);
    });
    section->SetOnDiscontinueClicked([this, alive](QObject *, bool &allowChange) {
        if (!alive.expired())
            DiscontinueClicked(allowChange);
    });
    section->SetOnStripeAlignment(OnStripeAlignment());
}

void TSectionReference::ContinueClicked(bool &allowChange)
{
    // The view may build and show pages meanwhile; the user goes on where they were.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    // Only the last item can meet the limit, since for an earlier one the next item is there
    // already. A refused tick leaves before any item or page is made.
    if (TAlrovat *alrovat = Alrovat();
        alrovat && alrovat->IsLast() && alrovat->Rovat() && !alrovat->Rovat()->CanContinue()) {
        allowChange = false;
        ShowListFull(FListCaption.isEmpty() ? alrovat->Rovat()->Leírás() : FListCaption,
                     alrovat->Rovat()->MaxItems());
        return;
    }
    if (TAlrovat *alrovat = Alrovat()) {
        // ContinueAlrovat runs for the last item alone; otherwise only the page is asked for.
        // Without an item the tick is allowed and nothing else happens.
        if (alrovat->IsLast())
            alrovat->ContinueAlrovat();
        ContinueSection();
    }
    // The widget may have been freed, disabled or hidden meanwhile; the focus then stays where it
    // is.
    if (focused && focused != QApplication::focusWidget() && focused->isEnabled() &&
        focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
    allowChange = true;
}

void TSectionReference::DiscontinueClicked(bool &allowChange)
{
    // When the user declines, the box stays ticked and the event does not run.
    allowChange = ConfirmDropContinuation();
    if (allowChange)
        Discontinue();
}
