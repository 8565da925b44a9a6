#pragma once

#include "framework/paper/stripereference.h"

#include <functional>
#include <memory>

class TAlrovat;
class TkySection;
class TSectionReference;

// Told that something happened to a section reference.
using TSectionReferenceEvent = std::function<void(TSectionReference *sender)>;

// The stripe reference of a section page (TkySection). Besides what every reference keeps, it
// knows the item the page shows, the reference of the continuation page made for the next item,
// and it turns the page's continue box into the events on which the view adds or removes
// continuation pages: ticking the box continues the section (ContinueSection), unticking it asks
// the user and then drops the pages after this one (Discontinue).
//
// The reference wires its section (the box's events and OnStripeAlignment) whenever it gets a
// frame, restores one, or one of its events changes.
class TSectionReference : public TStripeReference
{
public:
    explicit TSectionReference(TStripeReferenceObjectList *list);
    ~TSectionReference() override;

    void SetStripe(TkyStripe *value) override;
    // Also saves the section's item and section handler.
    void BackupStripe() override;
    void RestoreStripe() override;
    // Also gives a section the saved item, ticks its box silently while a continuation page
    // exists, and has the item evaluate its state again.
    void RestoreStripeTo(TkyStripe *toStripe) override;
    // The attached frame as a section; null without one.
    TkySection *Section() const;
    virtual void SetSection(TkySection *value);

    // The attached section's, else the saved ones.
    TAlrovat *Alrovat() const;
    void SetAlrovat(TAlrovat *value);
    IkyXMLHandlerComponent *SectionNodeHandler() const;
    void SetSectionNodeHandler(IkyXMLHandlerComponent *value);
    // The reference of the continuation page, or null; the view's list owns it, and the view
    // clears this before it frees that reference.
    TSectionReference *NextSection() const { return FNextSection; }
    void SetNextSection(TSectionReference *value) { FNextSection = value; }
    // The section's caption in the view's list of sections, by which the messages name it; empty:
    // the section's heading names it.
    const QString &ListCaption() const { return FListCaption; }
    void SetListCaption(const QString &value) { FListCaption = value; }

    // The section is to continue after this page.
    const TSectionReferenceEvent &OnContinueSection() const { return FOnContinueSection; }
    void SetOnContinueSection(TSectionReferenceEvent value);
    // The pages after this one are to be removed.
    const TSectionReferenceEvent &OnDiscontinueSection() const { return FOnDiscontinueSection; }
    void SetOnDiscontinueSection(TSectionReferenceEvent value);
    void ContinueSection();
    void Discontinue();
    // For a reference just made for an item that has later items (a request opened with several
    // items of a section): ticks the box silently and continues the section.
    void ContinueIfNeeded();

protected:
    void AfterConstruction() override;

private:
    void WireSection();
    // The handlers of the box: the user ticked it, or unticked it.
    void ContinueClicked(bool &allowChange);
    void DiscontinueClicked(bool &allowChange);

    TNodeHandlerLink FAlrovat;
    TSectionReference *FNextSection = nullptr; // not owned
    QString FListCaption;
    TSectionReferenceEvent FOnContinueSection;
    TSectionReferenceEvent FOnDiscontinueSection;
    TNodeHandlerLink FSectionNodeHandler;
    // The handlers handed to a frame hold it weakly: a frame may outlive the reference.
    std::shared_ptr<char> FAlive = std::make_shared<char>();
};
