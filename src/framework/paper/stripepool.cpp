/*
 * Lends stripes by class and takes them back for reuse, making a new one only when none of that
 * class stands by. The outer pool finds the pool of the stripe's class, which moves the stripe
 * between a list of lent stripes and one of waiting stripes. Both lists hold guarded pointers, so
 * a stripe freed elsewhere turns null, to be dropped later and left out of the counts. A pool that
 * goes frees its stripes, the lent ones too.
 */
#include "framework/paper/stripepool.h"

#include "framework/exception.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString ClassNameOf(const TkyStripe *stripe)
{
    return StripeClassName(stripe->metaObject()->className());
}

int LiveCount(const QList<QPointer<TkyStripe>> &stripes)
{
    int count = 0;
    for (const QPointer<TkyStripe> &stripe : stripes)
        count += !stripe.isNull();
    return count;
}

void FreeAll(QList<QPointer<TkyStripe>> &stripes)
{
    // The list is emptied first, so a destructor that reaches back to the pool finds no stripe
    // half freed. A stripe that went along with an earlier one is null by its turn, and deleting
    // null does nothing.
    const QList<QPointer<TkyStripe>> frames = std::exchange(stripes, {});
    for (const QPointer<TkyStripe> &stripe : frames)
        delete stripe.data();
}

} // namespace

// ---- TStripeTypePool ----------------------------------------------------------------------------

TStripeTypePool::TStripeTypePool(const TkyStripeClass *stripeClass)
    : FStripeClass(stripeClass)
{
    if (!FStripeClass)
        throw Exception(u"StripeClass missing"_s);
}

TStripeTypePool::~TStripeTypePool()
{
    FreeAll(FStandbyStripes);
    FreeAll(FActiveStripes);
}

TkyStripe *TStripeTypePool::GetStripe()
{
    // Without this, takeLast below could hand out the null left by a stripe freed while it waited.
    FStandbyStripes.removeAll(nullptr);
    TkyStripe *stripe = nullptr;
    if (FStandbyStripes.isEmpty()) {
        stripe = FStripeClass->Create(nullptr);
        stripe->setObjectName(QString());
        // A class that forgot to override ClassType would be pooled under its parent class.
        Q_ASSERT(stripe->ClassType() == FStripeClass);
    } else {
        // The stripe returned last is lent first, in the state in which it came back.
        stripe = FStandbyStripes.takeLast();
    }
    FActiveStripes.removeAll(nullptr);
    FActiveStripes.append(stripe);
    return stripe;
}

// Both checks throw before either list changes, so a refused stripe stays where it was.
void TStripeTypePool::ReturnStripe(TkyStripe *stripe)
{
    if (!stripe)
        throw Exception(u"Stripe unassigned"_s);
    if (!FStripeClass->IsA(stripe))
        throw Exception(
            u"Stripe class mismatch: '%1' and '%2'"_s.arg(ClassNameOf(stripe), FStripeClass->Name));
    FActiveStripes.removeAll(nullptr);
    FActiveStripes.removeOne(stripe);
    FStandbyStripes.removeAll(nullptr);
    // A stripe returned twice is listed once; a second entry would let it be lent to two users at
    // the same time.
    if (!FStandbyStripes.contains(stripe))
        FStandbyStripes.append(stripe);
}

void TStripeTypePool::FreeStripe(TkyStripe *stripe)
{
    if (!stripe)
        return;
    FActiveStripes.removeOne(stripe);
    FStandbyStripes.removeOne(stripe);
    delete stripe;
}

void TStripeTypePool::CountStripes(int &active, int &standby) const
{
    active = LiveCount(FActiveStripes);
    standby = LiveCount(FStandbyStripes);
}

// ---- TStripePool --------------------------------------------------------------------------------

TStripePool::TStripePool() = default;

TStripePool::~TStripePool()
{
    Clear();
}

TStripeTypePool &TStripePool::PoolOf(const TkyStripeClass *stripeClass)
{
    auto found = FStripeTypePoolCollection.find(stripeClass);
    if (found != FStripeTypePoolCollection.end())
        return *found->second;
    // The pool is made before the map is touched, so a null class leaves no empty entry behind.
    auto pool = std::make_unique<TStripeTypePool>(stripeClass); // throws for a null class
    return *FStripeTypePoolCollection.emplace(stripeClass, std::move(pool)).first->second;
}

TkyStripe *TStripePool::GetStripe(const TkyStripeClass *stripeClass)
{
    return PoolOf(stripeClass).GetStripe();
}

void TStripePool::ReturnStripe(TkyStripe *stripe)
{
    if (!stripe)
        throw Exception(u"Stripe unassigned"_s);
    PoolOf(stripe->ClassType()).ReturnStripe(stripe);
}

void TStripePool::FreeStripe(TkyStripe *stripe)
{
    if (!stripe)
        return;
    // Looks the pool up without making one: a stripe whose class has no pool is simply deleted.
    auto found = FStripeTypePoolCollection.find(stripe->ClassType());
    if (found != FStripeTypePoolCollection.end())
        found->second->FreeStripe(stripe);
    else
        delete stripe;
}

void TStripePool::RemoveStripeType(const TkyStripeClass *stripeClass)
{
    auto found = FStripeTypePoolCollection.find(stripeClass);
    if (found == FStripeTypePoolCollection.end())
        return;
    // The entry leaves the map before the pool frees its stripes at the end of the scope, so a
    // call back into this object meets a map without it.
    std::unique_ptr<TStripeTypePool> pool = std::move(found->second);
    FStripeTypePoolCollection.erase(found);
}

void TStripePool::Clear()
{
    // Emptied before the pools are freed, as in RemoveStripeType.
    auto pools = std::exchange(FStripeTypePoolCollection, {});
    pools.clear();
}

void TStripePool::CountStripes(int &active, int &standby) const
{
    active = standby = 0;
    for (const auto &[stripeClass, pool] : FStripeTypePoolCollection) {
        // Each pool overwrites its arguments, so the sums need their own: pools with 2 lent and 1
        // waiting, then 0 and 3, give 2 and 4.
        int a = 0, s = 0;
        pool->CountStripes(a, s);
        active += a;
        standby += s;
    }
}

void TStripePool::CountStripes(int &active, int &standby, const TkyStripeClass *stripeClass) const
{
    // Asking about a class without a pool gives zeros and makes none.
    auto found = FStripeTypePoolCollection.find(stripeClass);
    if (found == FStripeTypePoolCollection.end()) {
        active = standby = 0;
        return;
    }
    found->second->CountStripes(active, standby);
}
