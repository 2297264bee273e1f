/*
 * Checks the figures shown about a run: how many words it had, what share of them was known and
 * how long it took. Accuracy and time are plain functions tested from tables of values, while the
 * word count is taken from the pieces of a real TranslationRun. Time goes in two steps, first from
 * seconds to an ElapsedTime and then from that to text, and each step is checked on its own.
 */
#include "engine/statistics.h"

#include <gtest/gtest.h>

#include <utility>

#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

struct AccuracyRow {
  // The total comes first and the unknown words second, and the second is part of the first: 10
  // and 2 means 8 known of 10, so 80%.
  std::size_t words, unknown;
  const char* text;
};

class AccuracyTest : public ::testing::TestWithParam<AccuracyRow> {};

// Rounding down keeps "100%" for a run with no unknown word: 1 unknown of 100000 is 99.999 and
// gives "99%". Likewise 2 known of 3 is 66.6 and gives "66%".
TEST_P(AccuracyTest, IsExactAndRoundedDown) {
  EXPECT_EQ(AccuracyText(GetParam().words, GetParam().unknown), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Statistics, AccuracyTest,
                         ::testing::Values(AccuracyRow{10, 2, "80%"}, AccuracyRow{97, 0, "100%"},
                                           AccuracyRow{98, 0, "100%"}, AccuracyRow{3, 1, "66%"},
                                           AccuracyRow{1, 1, "0%"}, AccuracyRow{1, 0, "100%"}, AccuracyRow{3, 2, "33%"},
                                           AccuracyRow{100000, 1, "99%"}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores here, and each name
                           // must be unique, so no pair of counts may appear twice.
                           return std::to_string(info.param.unknown) + "_unknown_of_" +
                                  std::to_string(info.param.words);
                         });

// The words of a whole run, as the window shows them: the padding's empty
// words are left out, the text's own empty words counted.
TEST(Statistics, WordCountOfARun) {
  const Dictionary dictionary = test::DictionaryOf("hello:hola\r\n");
  // Two spaces have an empty word between them, so "hola  mundo" has 3; a line break at the end
  // opens a last line with one empty word, which also makes 3. Even the empty text has 1.
  const std::pair<const char*, std::size_t> rows[] = {
      {"", 1}, {"hola", 1}, {"hola mundo", 2}, {"hola  mundo", 3}, {"hola\r\nmundo\r\n", 3}};
  for (const auto& [text, words] : rows) {
    TranslationRun run;
    run.Start(test::U32(text), Direction::SpanishToEnglish);
    run.TranslateAll(dictionary);
    EXPECT_EQ(WordCount(run.pieces()), words) << text;
  }
}

struct ElapsedRow {
  const char* name;
  double seconds;
  ElapsedTime time;
  const char* text;
};

class ElapsedTimeTest : public ::testing::TestWithParam<ElapsedRow> {};

// Below a minute, seconds round down: 59.9 gives 59. From a minute on they round to the nearest, a
// half to the even number: 62.5 gives 1 minute and 2 seconds. When rounding reaches 60 it wraps to
// 0 and the minute isn't raised, so 119.7 gives 1 minute and 0 seconds.
TEST_P(ElapsedTimeTest, FollowsItsSixRules) {
  EXPECT_EQ(Elapsed(GetParam().seconds), GetParam().time);
  // The text is made from the row's own time, not from the result above, so an error in one step
  // doesn't hide or cause one in the other.
  EXPECT_EQ(ElapsedText(GetParam().time, "\n"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, ElapsedTimeTest,
    ::testing::Values(ElapsedRow{"under a second", 0.4, {0, 0}, "0 seconds"},
                      ElapsedRow{"one second", 1.0, {0, 1}, "1 second"},
                      ElapsedRow{"seconds round down", 1.7, {0, 1}, "1 second"},
                      ElapsedRow{"two seconds", 2.0, {0, 2}, "2 seconds"},
                      ElapsedRow{"just under a minute", 59.9, {0, 59}, "59 seconds"},
                      ElapsedRow{"a minute and a second", 61.2, {1, 1}, "1 minute,\n1 second"},
                      ElapsedRow{"past a minute seconds round", 65.7, {1, 6}, "1 minute,\n6 seconds"},
                      ElapsedRow{"rounding wraps to zero", 119.7, {1, 0}, "1 minute,\n0 seconds"},
                      ElapsedRow{"a half rounds to even down", 60.5, {1, 0}, "1 minute,\n0 seconds"},
                      ElapsedRow{"a half rounds to even", 62.5, {1, 2}, "1 minute,\n2 seconds"},
                      ElapsedRow{"minutes and a second", 181, {3, 1}, "3 minutes,\n1 second"},
                      ElapsedRow{"minutes and seconds", 200, {3, 20}, "3 minutes,\n20 seconds"},
                      ElapsedRow{"an hour", 3600, {60, 0}, "60 minutes,\n0 seconds"}),
    test::ByName());

}  // namespace
}  // namespace parlavo
