/*
 * Checks the texts made from word counts and from elapsed seconds against tables of exact strings.
 */
#include <gtest/gtest.h>

#include "engine/statistics.h"

namespace parlavo {
namespace {

TEST(Statistics, AccuracyIsExactAndRoundedDown) {
  struct Case {
    std::size_t words, unknown;
    const char* text;
  };
  // Two known words of three are 66.67%, shown as 66%; one unknown in 100000 still keeps the text
  // below 100%.
  const Case cases[] = {{10, 2, "80%"}, {97, 0, "100%"}, {98, 0, "100%"}, {3, 1, "66%"},
                        {1, 1, "0%"},   {1, 0, "100%"},  {3, 2, "33%"},   {100000, 1, "99%"}};
  for (const Case& c : cases) EXPECT_EQ(AccuracyText(c.words, c.unknown), c.text) << c.words << "/" << c.unknown;
  EXPECT_EQ(WordCount(12), 10u);
}

TEST(Statistics, ElapsedTimeFollowsItsSixRules) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Below a minute the fraction is dropped: 59.9 gives 59. From a minute on the rest is rounded,
  // halves to even: 60.5 gives 0 and 62.5 gives 2.
  const Case cases[] = {
      {0.4, "0 seconds"},
      {1.0, "1 second"},
      {1.7, "1 second"},
      {2.0, "2 seconds"},
      {59.9, "59 seconds"},
      {61.2, "1 minute,\n1 second"},
      {65.7, "1 minute,\n6 seconds"},
      {119.7, "1 minute,\n0 seconds"},
      {60.5, "1 minute,\n0 seconds"},
      {62.5, "1 minute,\n2 seconds"},
      {181, "3 minutes,\n1 second"},
      {200, "3 minutes,\n20 seconds"},
      {3600, "60 minutes,\n0 seconds"},
  };
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(Elapsed(c.seconds), "\n"), c.text) << c.seconds;
}

}  // namespace
}  // namespace parlavo
