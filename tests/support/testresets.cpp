#include "support/testresets.h"

#include "framework/clock.h"
#include "framework/referencetables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::function<void()>> &resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}

void runResets()
{
    for (const auto &reset : resets())
        reset();
}

// Runs before the fixture is made and after it is gone, so a fixture's own members start and
// end with the process's state as at start.
class ResetListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { runResets(); }
    void OnTestEnd(const ::testing::TestInfo &) override { runResets(); }
};

const TestReset tables([] { ReferenceTables::Reset(); });
const TestReset clock([] { ResetClock(); });

} // namespace

TestReset::TestReset(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void installTestResets()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener); // gtest owns it
}
