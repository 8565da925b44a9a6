#pragma once

#include "framework/controls/crbase.h"
#include "framework/controls/kycheckbox.h"
#include "framework/paper/kystripe.h"

#include <QPointer>

class TAlrovat;

// The stripe of a page of a numbered section: it shows one item (an Alrovat) and may carry the
// page's "Folytatás:" box, which says that the section goes on on a further page. The box's
// ticking and unticking go to OnContinueClicked and OnDiscontinueClicked, which the section's
// stripe reference (TSectionReference) provides; they may refuse the change.
//
// The page classes create the box and hand it over (SetContinueCheckbox), and set
// SectionNodeHandler, Sorszám and Törölve when they bind their controls.
class TkySection : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySection(QWidget *parent = nullptr);
    ~TkySection() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkySection>(); }
    // TSectionReference.
    TStripeReferenceClass ReferenceClassType() const override;

    // The inherited binding; then Alrovat is the node handler when that is an item.
    void AssignControls() override;
    // Unticks the box silently, lets go of the handler and the events, and forgets the item, the
    // section's handlers and the box's events.
    void UnassignControls() override;
    // Announces a change of size from the outermost section, so that the view lays out again.
    void AlignPage();

    // The page's continue box, or null; the page owns it. The box takes OnContinueClicked as its
    // ticked event and OnDiscontinueClicked as its unticked event; a box given up loses both.
    TkyCheckBox *ContinueCheckbox() const { return FContinueCheckbox; }
    void SetContinueCheckbox(TkyCheckBox *value);
    // The handler of the whole section, whose state the view's section list shows.
    IkyXMLHandlerComponent *SectionNodeHandler() const { return FSectionNodeHandler.Get(); }
    void SetSectionNodeHandler(IkyXMLHandlerComponent *value) { FSectionNodeHandler.Set(value); }
    // The item the page shows; null when the stripe's handler is not an item.
    TAlrovat *Alrovat() const;
    void SetAlrovat(TAlrovat *value);
    const TCheckEvent &OnContinueClicked() const { return FOnContinueClicked; }
    void SetOnContinueClicked(TCheckEvent value);
    const TCheckEvent &OnDiscontinueClicked() const { return FOnDiscontinueClicked; }
    void SetOnDiscontinueClicked(TCheckEvent value);
    // The item's sequence number and deleted mark, on the pages that show them.
    IkyXMLHandlerComponent *Sorszám() const { return FSorszám.Get(); }
    void SetSorszám(IkyXMLHandlerComponent *value) { FSorszám.Set(value); }
    IkyXMLHandlerComponent *Törölve() const { return FTörölve.Get(); }
    void SetTörölve(IkyXMLHandlerComponent *value) { FTörölve.Set(value); }

private:
    QPointer<TkyCheckBox> FContinueCheckbox; // not owned: a control of the page
    TNodeHandlerLink FSectionNodeHandler;
    TNodeHandlerLink FAlrovat;
    TCheckEvent FOnContinueClicked;
    TCheckEvent FOnDiscontinueClicked;
    TNodeHandlerLink FSorszám;
    TNodeHandlerLink FTörölve;
};
