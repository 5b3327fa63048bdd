#include <gtest/gtest.h>

#include "base/run_end.hpp"

namespace dm {
namespace {

/// Tests that share a process, as a filter or a shuffle runs them, each end their run as the game's engine ends one, so
/// that what a test without an engine left in a cache of the cloud's records, or in any other state of a run, is not
/// there for the next.
class RunPerTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { RunEnd::Now(); }
};

const bool ends = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);
    return true;
}();

}  // namespace
}  // namespace dm
