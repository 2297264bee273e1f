#include "ui/main_window/run_estimate.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_rows.h"

namespace parlavo {
namespace {

struct EstimateRow {
  const char* name;
  std::optional<double> rate;  // characters a second; none: the engine's, 0: none of its own
  std::size_t run_length;
  bool asks;
};

// The engine's rate is 7.5 million characters a second and the window asks
// above two seconds: above 15 million characters.
constexpr EstimateRow kEstimates[] = {
    {"the engine at two seconds", std::nullopt, 15'000'000, false},
    {"the engine past two seconds", std::nullopt, 15'000'001, true},
    {"no rate of its own at two seconds", 0, 15'000'000, false},
    {"no rate of its own past two seconds", 0, 15'000'001, true},
    {"a slow rate at two seconds", 500, 1'000, false},  // as a test sets it
    {"a slow rate past two seconds", 500, 1'001, true},
};

class RunEstimateRows : public ::testing::TestWithParam<EstimateRow> {};

TEST_P(RunEstimateRows, AsksOnlyBeforeARunOfOverTwoSeconds) {
  const EstimateRow& row = GetParam();
  const RunEstimate estimate = row.rate ? RunEstimate(*row.rate) : RunEstimate();
  EXPECT_EQ(estimate.WorthAsking(row.run_length), row.asks);
}

INSTANTIATE_TEST_SUITE_P(RunEstimate, RunEstimateRows, ::testing::ValuesIn(kEstimates), test::ByName());

}  // namespace
}  // namespace parlavo
