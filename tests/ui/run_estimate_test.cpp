#include "ui/main_window/run_estimate.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

TEST(RunEstimate, AsksOnlyBeforeARunOfOverTwoSecondsAtTheFixedRate) {
  const RunEstimate engine;
  const auto at_limit = static_cast<std::size_t>(RunEstimate::kAskAbove * RunEstimate::kRate);
  EXPECT_FALSE(engine.WorthAsking(at_limit));
  EXPECT_TRUE(engine.WorthAsking(at_limit + 1));

  const RunEstimate slow(500);  // as a test sets it
  EXPECT_FALSE(slow.WorthAsking(1000));
  EXPECT_TRUE(slow.WorthAsking(1001));
  // No rate of its own: the engine's.
  EXPECT_EQ(RunEstimate(0).WorthAsking(at_limit + 1), true);
  EXPECT_EQ(RunEstimate(0).WorthAsking(at_limit), false);
}

}  // namespace
}  // namespace parlavo
