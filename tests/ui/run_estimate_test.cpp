#include "ui/main_window/run_estimate.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

TEST(RunEstimate, AsksOnlyBeforeARunOfOverTwoSecondsAtTheLastRate) {
  RunEstimate estimate;
  EXPECT_FALSE(estimate.WorthAsking(4'000'000));  // 2 s at the first rate of 2 million characters a second
  EXPECT_TRUE(estimate.WorthAsking(4'000'001));

  estimate.Record(3'000'000, 0.5);  // this machine: 6 million a second
  EXPECT_FALSE(estimate.WorthAsking(12'000'000));
  EXPECT_TRUE(estimate.WorthAsking(12'000'001));

  estimate.Record(1'000, 0.01);  // too short to time: the rate stays
  EXPECT_FALSE(estimate.WorthAsking(12'000'000));
  estimate.Record(0, 5);
  EXPECT_FALSE(estimate.WorthAsking(12'000'000));
}

}  // namespace
}  // namespace parlavo
