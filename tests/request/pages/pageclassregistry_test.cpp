/*
 * Registers one stripe class under a page name, looks it up by name and by class, then removes it
 * again.
 */
#include "request/pages/pageclassregistry.h"

#include "framework/paper/kystripe.h"

#include <gtest/gtest.h>

namespace {
namespace request_pages_pageclassregistry_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

TEST(PageClassRegistry, FindsOnlyWhatWasRegisteredUnderItsName)
{
    // The registry outlives a single test, so it is emptied here and again at the end.
    ClearPageClassRegistry();
    const TkyStripeClass *stripe = StripeClass<TkyStripe>();
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8"_s), nullptr);
    EXPECT_FALSE(IsPageClass(stripe, u"TkyAdatlap8"_s));

    RegisterPageClass(u"TkyAdatlap8"_s, stripe);
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8"_s), stripe);
    EXPECT_TRUE(IsPageClass(stripe, u"TkyAdatlap8"_s));
    // The whole name must match, not just its beginning.
    EXPECT_FALSE(IsPageClass(stripe, u"TkyAdatlap8C"_s));
    // A null class matches no name, even a registered one.
    EXPECT_FALSE(IsPageClass(nullptr, u"TkyAdatlap8"_s));

    RegisterPageClass(u"TkyAdatlap8"_s, nullptr); // unregisters
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8"_s), nullptr);
    ClearPageClassRegistry();
}

} // namespace request_pages_pageclassregistry_test
} // namespace
