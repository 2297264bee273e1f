#include <gtest/gtest.h>

#include "engine/statistics.h"

namespace parlavo {
namespace {

TEST(Statistics, AccuracyIsExactAndRoundedDown) {
  struct Case {
    std::size_t words, unknown;
    const char* text;
  };
  const Case cases[] = {{10, 2, "80%"}, {97, 0, "100%"}, {98, 0, "100%"}, {3, 1, "66%"},
                        {1, 1, "0%"},   {1, 0, "100%"},  {3, 2, "33%"},   {100000, 1, "99%"}};
  for (const Case& c : cases) EXPECT_EQ(AccuracyText(c.words, c.unknown), c.text) << c.words << "/" << c.unknown;
  EXPECT_EQ(WordCount(12), 10u);
}

TEST(Statistics, ShowTimeFollowsItsSixRules) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {0.4, "\r\n0 seconds"},
      {1.0, "\r\n1 second"},
      {1.7, "\r\n1 second"},
      {2.0, "\r\n2 seconds"},
      {59.9, "\r\n59 seconds"},
      {61.2, "1 minute, \r\n1 second"},
      {65.7, "1 minute, \r\n6 seconds"},
      {119.7, "1 minute, \r\n0 seconds"},
      {60.5, "1 minute, \r\n0 seconds"},
      {62.5, "1 minute, \r\n2 seconds"},
      {181, "3 minutes, \r\n1 second"},
      {200, "3 minutes, \r\n20 seconds"},
      {3600, "60 minutes, \r\n0 seconds"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace parlavo
