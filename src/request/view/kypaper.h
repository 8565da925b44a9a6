#pragma once

#include "request/view/kycustompaper.h"

#include "framework/paper/stripepool.h"
#include "framework/paper/stripereference.h"

#include <QMetaObject>

// The request's paper: a persistent stripe reference for every page (position, size, class,
// handler) and a real frame only for the references near the viewport and for the focused page
// with its neighbours. Frames come from the pool and go back to it when their reference leaves
// the displayed set (unless the frame refuses to be unbound).
class TkyPaper : public TkyCustomPaper
{
    Q_OBJECT
public:
    // The position functions' answer for no reference.
    static constexpr int kNoPosition = -2147483646;

    explicit TkyPaper(QWidget *parent = nullptr);
    ~TkyPaper() override;

    TFocusedStripeReferences &FocusedStripeReferences() { return FFocusedStripeReferences; }
    TStripeReferenceList &StripeReferenceList() { return FStripeReferenceList; }
    TStripePool &StripePool() { return FStripePool; }
    const TStripeReferenceObjectList &DisplayedStripeReferences() const
    {
        return FDisplayedStripeReferenceObjectList;
    }

    TStripeReference *AppendStripeReferenceOfClass(const TkyStripeClass *stripeClass,
                                                   IkyXMLHandlerComponent *nodeHandler,
                                                   bool consolidateAfterAppend);
    TkyStripe *AppendStripeOfClass(const TkyStripeClass *stripeClass,
                                   IkyXMLHandlerComponent *nodeHandler,
                                   bool consolidateAfterAppend);
    TStripeReference *InsertStripeReferenceOfClassAfter(const TkyStripeClass *stripeClass,
                                                        TStripeReference *afterReference,
                                                        bool consolidateAfterInsert,
                                                        IkyXMLHandlerComponent *nodeHandler);
    void RemoveStripeReference(TStripeReference *reference);

    void AutoAdjustPaperSize();
    int TotalStripeHeight() const;
    // Frees every reference and every frame.
    void Clear();

    // Where the reference shows in the client area; kNoPosition for null.
    int DisplayedTopPositionOf(const TStripeReference *reference) const;
    int DisplayedBottomPositionOf(const TStripeReference *reference) const;
    int DisplayedLeftPositionOf(const TStripeReference *reference) const;
    int DisplayedRightPositionOf(const TStripeReference *reference) const;
    // The top on the unscrolled paper: where the vertical position must be to show it at the top.
    int PaperTopOf(const TStripeReference *reference) const;

protected:
    void UpdateDisplay() override;

private:
    // One pass of UpdateDisplay: the references around the view get their frames, bound and
    // placed; the others give theirs back.
    void DisplayStripes();
    TkyStripe *MakeStripe(const TkyStripeClass *stripeClass, IkyXMLHandlerComponent *nodeHandler);
    std::unique_ptr<TStripeReference> MakeReference(TkyStripe *stripe);
    void Consolidate(TStripeReference *reference);
    void StripeReceivedFocus(TkyStripe *stripe);
    void StripeLostFocus(TkyStripe *stripe);
    void StripeAligned(TkyStripe *stripe);
    void FocusChanged(QWidget *now);

    TFocusedStripeReferences FFocusedStripeReferences;
    TStripeReferenceList FStripeReferenceList;                      // owns the references
    TStripePool FStripePool;                                        // owns the frames
    TStripeReferenceObjectList FDisplayedStripeReferenceObjectList; // not owned
    // While the stripes are displayed, a frame that grows as it is bound (a memo taking a long
    // text) asks for another pass, which follows the current one instead of running inside it.
    bool FDisplaying = false;
    bool FDisplayAgain = false;
    QMetaObject::Connection FFocusConnection;
};
