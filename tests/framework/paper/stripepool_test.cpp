/*
 * Exercises a pool that hands out frames by class, keeps returned ones on standby and deletes what
 * it still holds when it goes. Small stripe classes serve as keys through ClassType, and counts
 * turns the pool's two out-parameters into one comparable pair, active first. The tests follow
 * frames from GetStripe through ReturnStripe to RemoveStripeType, Clear or the end of the pool,
 * with QPointer showing which ones were really deleted.
 */
#include "framework/paper/stripepool.h"

#include "framework/exception.h"

#include "support/errors.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_paper_stripepool_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Q_OBJECT inside a .cpp needs stripepool_test.moc included at the end of this file, or the
// meta-object code would be missing when linking.
class TPageStripe : public TkyStripe
{
    Q_OBJECT
public:
    using TkyStripe::TkyStripe;
    const TkyStripeClass *ClassType() const override { return StripeClass<TPageStripe>(); }
};

class TContinuedPageStripe : public TPageStripe
{
    Q_OBJECT
public:
    using TPageStripe::TPageStripe;
    // Without its own override this class would inherit the answer of TPageStripe and could not be
    // told from it.
    const TkyStripeClass *ClassType() const override { return StripeClass<TContinuedPageStripe>(); }
};

class TRowStripe : public TkyStripe
{
    Q_OBJECT
public:
    using TkyStripe::TkyStripe;
    const TkyStripeClass *ClassType() const override { return StripeClass<TRowStripe>(); }
};

std::pair<int, int> counts(const TStripePool &pool, const TkyStripeClass *stripeClass = nullptr)
{
    // No real count is -1, so a CountStripes that left an argument unwritten would fail the
    // comparison.
    int active = -1, standby = -1;
    if (stripeClass)
        pool.CountStripes(active, standby, stripeClass);
    else
        pool.CountStripes(active, standby);
    return {active, standby};
}

} // namespace

TEST(TStripePool, ReusesTheFrameReturnedLastFirst)
{
    TStripePool pool;
    EXPECT_EQ(counts(pool), std::make_pair(0, 0));
    TkyStripe *a = pool.GetStripe(StripeClass<TPageStripe>());
    EXPECT_TRUE(dynamic_cast<TPageStripe *>(a));
    EXPECT_TRUE(a->objectName().isEmpty());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(counts(pool, StripeClass<TPageStripe>()), std::make_pair(1, 0));

    TkyStripe *b = pool.GetStripe(StripeClass<TPageStripe>());
    TkyStripe *row = pool.GetStripe(StripeClass<TRowStripe>());
    QWidget paper;
    a->setParent(&paper); // still the pool's: it frees the frame, the paper only shows it
    pool.ReturnStripe(a);
    pool.ReturnStripe(b);
    pool.ReturnStripe(b); // once on standby is enough
    EXPECT_EQ(counts(pool, StripeClass<TPageStripe>()), std::make_pair(0, 2));
    EXPECT_EQ(counts(pool), std::make_pair(1, 2));

    // Standby holds a, then b, as the second return of b added nothing. It is emptied from the
    // end: b first, then a.
    EXPECT_EQ(pool.GetStripe(StripeClass<TPageStripe>()), b);
    EXPECT_EQ(pool.GetStripe(StripeClass<TPageStripe>()), a);
    EXPECT_EQ(a->parent(), &paper); // comes back as it was given back
    EXPECT_EQ(counts(pool, StripeClass<TPageStripe>()), std::make_pair(2, 0));

    // A QPointer turns null when its object is deleted, which tells a deleted frame from one that
    // merely left the counts.
    QPointer<TkyStripe> watchA(a), watchRow(row);
    pool.RemoveStripeType(StripeClass<TPageStripe>());
    EXPECT_FALSE(watchA);
    EXPECT_TRUE(watchRow);
    EXPECT_EQ(counts(pool), std::make_pair(1, 0));
    pool.RemoveStripeType(StripeClass<TContinuedPageStripe>()); // no pool: nothing happens
    // Clear deletes frames still in use as well: row was never returned.
    pool.Clear();
    EXPECT_FALSE(watchRow);
    EXPECT_EQ(counts(pool), std::make_pair(0, 0));
}

TEST(TStripePool, Errors)
{
    TStripePool pool;
    TkyStripe *page = pool.GetStripe(StripeClass<TPageStripe>());
    EXPECT_EQ(errorOf([&] { pool.GetStripe(nullptr); }), u"StripeClass missing"_s);
    EXPECT_EQ(errorOf([&] { pool.ReturnStripe(nullptr); }), u"Stripe unassigned"_s);
    EXPECT_EQ(errorOf([] { TStripeTypePool missing(nullptr); }), u"StripeClass missing"_s);

    TStripeTypePool rows(StripeClass<TRowStripe>());
    EXPECT_EQ(errorOf([&] { rows.ReturnStripe(page); }),
              u"Stripe class mismatch: 'TPageStripe' and 'TRowStripe'"_s);
    EXPECT_EQ(errorOf([&] { rows.ReturnStripe(nullptr); }), u"Stripe unassigned"_s);
    int active = -1, standby = -1;
    // Neither refused return left anything behind in rows.
    rows.CountStripes(active, standby);
    EXPECT_EQ(std::make_pair(active, standby), std::make_pair(0, 0));
    // The refused return did not take page from the pool that made it, where it still counts as in
    // use.
    EXPECT_EQ(counts(pool, StripeClass<TPageStripe>()), std::make_pair(1, 0));

    // A frame of a derived class belongs in its base class's pool.
    TStripeTypePool pages(StripeClass<TPageStripe>());
    EXPECT_NO_THROW(pages.ReturnStripe(new TContinuedPageStripe));
    pages.CountStripes(active, standby);
    EXPECT_EQ(std::make_pair(active, standby), std::make_pair(0, 1));
}

TEST(TStripePool, OwnsWhatItIsGivenAndForgetsWhatOthersFree)
{
    // Declared outside the block so that they outlive the pool and can show what its end deleted.
    QPointer<TkyStripe> stranger = new TRowStripe;
    QPointer<TkyStripe> active;
    QPointer<TkyStripe> freedByItsParent;
    {
        TStripePool pool;
        pool.ReturnStripe(stranger); // never handed out: on standby, the pool's from now on
        EXPECT_EQ(counts(pool, StripeClass<TRowStripe>()), std::make_pair(0, 1));
        active = pool.GetStripe(StripeClass<TPageStripe>());

        auto *unpooled = new TContinuedPageStripe;
        QPointer<TkyStripe> watchUnpooled(unpooled);
        pool.FreeStripe(unpooled); // its class has no pool: freed, and no pool is made
        EXPECT_FALSE(watchUnpooled);
        EXPECT_EQ(counts(pool, StripeClass<TContinuedPageStripe>()), std::make_pair(0, 0));
        // Null is accepted here, whereas ReturnStripe throws on it.
        pool.FreeStripe(nullptr);

        {
            QWidget paper;
            freedByItsParent = pool.GetStripe(StripeClass<TPageStripe>());
            freedByItsParent->setParent(&paper);
        }
        EXPECT_FALSE(freedByItsParent);
        // Two pages were in use; the one deleted along with paper has dropped out of the count by
        // itself.
        EXPECT_EQ(counts(pool, StripeClass<TPageStripe>()), std::make_pair(1, 0));
    }
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(active); // frames in use go with the pool too
}

} // namespace framework_paper_stripepool_test
} // namespace

#include "stripepool_test.moc"
