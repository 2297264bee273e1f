#include "engine/word_places.h"

#include <gtest/gtest.h>

#include "engine/streamed_run.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

// What the window shows: the streamed run with LF line breaks.
std::u32string WindowTranslation(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                                 const RunOptions& options) {
  StreamedRun run(dictionary, direction, LineBreaks::Lf, options);
  std::u32string output;
  run.Feed(source, output);
  run.Finish(output);
  return output;
}

// Each place names the word it translated and the characters it became;
// the translation is the window's own, with or without phrases and kept
// punctuation.
TEST(TranslateWithPlaces, TracesEachWordOfTheWindowsTranslation) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\nhome:casa\r\nbig:grande\r\nhowever:sin\r\n");
  auto phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252("however:sin embargo\r\n")));
  const std::u32string source = U"¿La casa grande?\n(Casas) sin embargo, xyz";
  for (const bool keep : {false, true}) {
    for (const bool with_phrases : {false, true}) {
      RunOptions options;
      options.keep_punctuation = keep;
      if (with_phrases) options.phrases = phrases;
      const PlacedTranslation placed = TranslateWithPlaces(dictionary, source, Direction::SpanishToEnglish, options);
      ASSERT_EQ(U8(placed.translation),
                U8(WindowTranslation(dictionary, source, Direction::SpanishToEnglish, options)));
      std::vector<std::string> seen;
      for (const WordPlace& place : placed.places)
        seen.push_back(U8(place.word) + "=" + U8(placed.translation.substr(place.begin, place.end - place.begin)));
      const std::vector<std::string> expected =
          with_phrases ? std::vector<std::string>{"La=La",        "casa=house",          "grande=big",
                                                  "Casas=Houses", "sin embargo=however", "xyz=xyz"}
                       : std::vector<std::string>{"La=La",       "casa=house",      "grande=big", "Casas=Houses",
                                                  "sin=however", "embargo=embargo", "xyz=xyz"};
      EXPECT_EQ(seen, expected) << keep << with_phrases;
    }
  }
}

TEST(PlaceAt, FindsTheWordUnderAPositionAndNoneBetweenWords) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\n");
  const PlacedTranslation placed = TranslateWithPlaces(dictionary, U"(casa)  casa", Direction::SpanishToEnglish, {});
  ASSERT_EQ(U8(placed.translation), "(house)  house   ");
  EXPECT_EQ(PlaceAt(placed, 0), nullptr);  // the bracket
  ASSERT_NE(PlaceAt(placed, 1), nullptr);
  EXPECT_EQ(U8(PlaceAt(placed, 6)->word), "casa");  // just after it still picks it
  EXPECT_EQ(PlaceAt(placed, 8), nullptr);
  EXPECT_EQ(PlaceAt(placed, 9)->begin, 9u);
}

}  // namespace
}  // namespace parlavo
