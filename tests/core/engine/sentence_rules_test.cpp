// The rules over a whole sentence, in every run alike; here the opening
// marks of a question or an exclamation, and the bound on a sentence.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine/every_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;

constexpr const char* kDictionary =
    "white:blanca\r\nhouse:casa\r\nthe:la\r\ngood:bien\r\nwhere:donde\r\nmonday:lunes\r\nEnglish:inglés\r\nI:yo\r\n"
    "on:en\r\nspeak:hablo\r\nMadrid:Madrid\r\n";
constexpr const char* kClasses = "es casa n f sg\nes blanca adj\nen white adj\nen house n\n";

struct SentenceRow {
  const char* name;
  Direction direction;
  bool keep_punctuation;
  const char* text;
  const char* expected;
};

constexpr Direction kEs = Direction::SpanishToEnglish, kEn = Direction::EnglishToSpanish;

const SentenceRow kSentenceRows[] = {
    {"an English question opens with its mark", kEn, true, "White house?",
     "\xC2\xBF"
     "Casa blanca?"},
    {"an exclamation, and a statement after it", kEn, true, "The house! The house.", "\xC2\xA1La casa! La casa."},
    {"the opening mark goes inside the quote", kEn, true, "\"Where house?\"",
     "\"\xC2\xBF"
     "D\xC3\xB3nde casa?\""},
    {"a quoted question within a statement", kEn, true, "Good \"house?\" now.", "Bien \"casa?\" now."},
    {"a command's marks are no sentence's", kEn, true, ":House! $? House?) By :house!", ":Casa! $? Casa?) By :casa!"},
    {"a sentence begins with a capital", kEn, true, "the house?", "la casa?"},
    {"each line is its own sentence", kEn, true, "House?\r\nhouse",
     "\xC2\xBF"
     "Casa?\r\ncasa"},
    {"a statement ending a line opens with nothing", kEn, true, "house\r\nHouse?",
     "casa\r\n\xC2\xBF"
     "Casa?"},
    {"without kept marks there is no mark to open", kEn, false, "White house?", "Casa blanca"},
    {"a Spanish question's opening mark goes", kEs, true,
     "\xC2\xBF"
     "Casa blanca?",
     "White house?"},
    // The capitals each language writes its own way.
    {"Spanish writes days and languages small", kEn, false, "Good on Monday I speak English",
     "Bien en lunes yo hablo inglés"},
    {"but a sentence's first word keeps its capital", kEn, false, "Monday", "Lunes"},
    {"a capital that moved with its word goes", kEn, false, "the White house", "la casa blanca"},
    {"a name keeps its capital", kEn, false, "good Madrid", "bien Madrid"},
    {"English writes them with a capital", kEs, false, "bien en lunes hablo inglés", "good on Monday speak English"},
    {"and one within a sentence", kEs, true,
     "Bien, \xC2\xBF"
     "casa? \xC2\xA1"
     "Casa!",
     "Good, house? House!"},
};

class SentenceRulesTest : public ::testing::TestWithParam<SentenceRow> {
 protected:
  static RunOptions Options(bool keep_punctuation) {
    RunOptions options;
    options.keep_punctuation = keep_punctuation;
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
    return options;
  }
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

TEST_P(SentenceRulesTest, EveryRunGivesTheSentenceItsMarks) {
  const SentenceRow& row = GetParam();
  test::ExpectEveryRunGives(dictionary_, row.direction, Options(row.keep_punctuation), U32(row.text), row.expected,
                            row.name);
}

INSTANTIATE_TEST_SUITE_P(SentenceRules, SentenceRulesTest, ::testing::ValuesIn(kSentenceRows), test::ByName());

// A sentence without an end is held for kLongestSentence records at most:
// the question that ends 70 words opens after the 64th, in every run (the
// words from the first on are no sentence that begins with a capital).
TEST(SentenceRules, ALongSentenceIsHeldForABoundedNumberOfWords) {
  std::string text, expected;
  for (int word = 1; word <= 70; ++word) {
    text += word == 65 ? "Good " : word < 70 ? "good " : "house?";
    expected += word == 65 ? "\xC2\xBF" : "";
    expected += word == 65 ? "Bien " : word < 70 ? "bien " : "casa?";
  }
  RunOptions options;
  options.keep_punctuation = true;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
  test::ExpectEveryRunGives(test::DictionaryOf(kDictionary), kEn, options, U32(text), expected, "70 words");
}

// Word by Word Only asks no rule above single words.
TEST(SentenceRules, WordByWordOnlyKeepsTheMarksAsTyped) {
  RunOptions options;
  options.keep_punctuation = true;
  test::ExpectEveryRunGives(test::DictionaryOf(kDictionary), kEn, options, U"white house?", "blanca casa?",
                            "word by word");
}

}  // namespace
}  // namespace parlavo
