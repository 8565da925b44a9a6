#pragma once

#include "framework/paper/kystripe.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <unordered_map>

// The frames of one stripe class: those handed out and those given back and waiting to be used
// again. The pool owns both kinds and frees them with itself; a frame freed elsewhere (with its Qt
// parent) is simply forgotten.
class TStripeTypePool
{
public:
    // Throws "StripeClass missing" for a null class.
    explicit TStripeTypePool(const TkyStripeClass *stripeClass);
    ~TStripeTypePool();
    TStripeTypePool(const TStripeTypePool &) = delete;
    TStripeTypePool &operator=(const TStripeTypePool &) = delete;

    const TkyStripeClass *StripeClass() const { return FStripeClass; }
    // The frame given back last, else a new frame with no parent and no name. A reused frame comes
    // back as it was given back: still parented where it was, showing what it showed.
    TkyStripe *GetStripe();
    // Puts the frame on standby; the pool owns it from now on. Throws "Stripe unassigned" for null
    // and "Stripe class mismatch: '…' and '…'" for a frame of another class.
    void ReturnStripe(TkyStripe *stripe);
    // Frees the frame, whether the pool knows it or not.
    void FreeStripe(TkyStripe *stripe);
    void CountStripes(int &active, int &standby) const;

private:
    using TStripeInstances = QList<QPointer<TkyStripe>>; // owned

    const TkyStripeClass *FStripeClass; // not owned (static descriptor)
    TStripeInstances FActiveStripes;
    TStripeInstances FStandbyStripes;
};

// Frames of every stripe class a view or dialog shows, reused before new ones are made: building a
// frame with all its controls is expensive. One pool per view; it frees every frame it holds,
// handed out or not, when it is cleared or freed.
class TStripePool
{
public:
    TStripePool();
    ~TStripePool();
    TStripePool(const TStripePool &) = delete;
    TStripePool &operator=(const TStripePool &) = delete;

    // Throws "StripeClass missing" for a null class.
    TkyStripe *GetStripe(const TkyStripeClass *stripeClass);
    // To the pool of the frame's own class; throws "Stripe unassigned" for null.
    void ReturnStripe(TkyStripe *stripe);
    // Frees the frame (null does nothing); no pool is made for it.
    void FreeStripe(TkyStripe *stripe);
    // Frees the class's pool with all its frames.
    void RemoveStripeType(const TkyStripeClass *stripeClass);
    void Clear();
    void CountStripes(int &active, int &standby) const;
    void CountStripes(int &active, int &standby, const TkyStripeClass *stripeClass) const;

private:
    TStripeTypePool &PoolOf(const TkyStripeClass *stripeClass);

    // Owned, with their frames.
    std::unordered_map<const TkyStripeClass *, std::unique_ptr<TStripeTypePool>>
        FStripeTypePoolCollection;
};
