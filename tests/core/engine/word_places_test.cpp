#include "engine/word_places.h"

#include <gtest/gtest.h>

#include "engine/streamed_run.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

// What the window translates: the streamed run with LF line breaks.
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
  // "sin" has an entry that gives the same "however" as the phrase does. The translated word alone
  // would therefore not tell which was used; the source word kept in the place does, "sin" or "sin
  // embargo". Of the two lines for "casa" the first one answers.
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
      // Each entry joins the source word and the slice of the translation from begin up to, but
      // not including, end. The marks belong to neither: "grande?" is listed as "grande=big"
      // whether or not punctuation is kept, so one expected list serves both settings.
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

// A compound translated part by part gives each part a place of its own,
// as it was looked up (marks inside a word cleaned, as the run cleans them).
TEST(TranslateWithPlaces, PlacesEachPartOfACompound) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\ncat:gato\r\n");
  for (const bool keep : {false, true}) {
    RunOptions options;
    options.keep_punctuation = keep;
    const PlacedTranslation placed =
        TranslateWithPlaces(dictionary, U"(ca?sa-zzz) gato\ncasa-gato-zzz.", Direction::SpanishToEnglish, options);
    std::vector<std::string> seen;
    for (const WordPlace& place : placed.places)
      seen.push_back(U8(place.word) + "=" + U8(placed.translation.substr(place.begin, place.end - place.begin)));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"casa=house", "zzz=zzz", "gato=cat", "casa=house", "gato=cat", "zzz=zzz"}))
        << keep << " " << U8(placed.translation);
  }
}

TEST(PlaceAt, FindsTheWordUnderAPositionAndNoneBetweenWords) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\n");
  const PlacedTranslation placed = TranslateWithPlaces(dictionary, U"(casa)  casa", Direction::SpanishToEnglish, {});
  ASSERT_EQ(U8(placed.translation), "(house)  house");
  EXPECT_EQ(PlaceAt(placed, 0), nullptr);  // the bracket
  ASSERT_NE(PlaceAt(placed, 1), nullptr);
  EXPECT_EQ(U8(PlaceAt(placed, 6)->word), "casa");  // just after it still picks it
  EXPECT_EQ(PlaceAt(placed, 8), nullptr);
  EXPECT_EQ(PlaceAt(placed, 9)->begin, 9u);
}

// A translation the user edited since: the words before and after the edit
// are traced where they now stand; those in it are not.
TEST(PlaceInShown, TracesOnlyWhatTheUserLeftAlone) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\nbig:grande\r\nred:rojo\r\n");
  const PlacedTranslation placed =
      TranslateWithPlaces(dictionary, U"casa grande rojo", Direction::SpanishToEnglish, {});
  ASSERT_EQ(U8(placed.translation), "house big red");
  const struct {
    const char* name;
    std::u32string shown;
    std::size_t position;
    const char* word;  // null: none traced
    bool edited;
    std::size_t begin;
  } rows[] = {
      {"unchanged", U"house big red", 7, "grande", false, 6},
      {"after a longer edit", U"house large red", 13, "rojo", false, 12},
      {"before an edit", U"house large red", 2, "casa", false, 0},
      {"in the edit", U"house large red", 8, nullptr, true, 0},
      {"a word shortened", U"house bi red", 7, nullptr, true, 0},
      {"after the last word", U"house big red", 14, nullptr, false, 0},
      {"past the end", U"house", 9, nullptr, false, 0},
  };
  for (const auto& row : rows) {
    const ShownPlace found = PlaceInShown(placed, row.shown, row.position);
    EXPECT_EQ(found.edited, row.edited) << row.name;
    ASSERT_EQ(found.place.has_value(), row.word != nullptr) << row.name;
    if (!found.place) continue;
    EXPECT_EQ(U8(found.place->word), row.word) << row.name;
    EXPECT_EQ(found.place->begin, row.begin) << row.name;
  }
}

// Tracing only the cursor's line finds what tracing the whole text finds,
// at every position, with phrases and marks and after an edit.
TEST(TraceShownWord, TheCursorsLineAloneTracesAsTheWholeText) {
  // The source has an empty line, a phrase, brackets and a last line without a line end, so a
  // search that counts lines has to keep source and translation in step across all of them.
  const Dictionary dictionary = DictionaryOf("house:casa\r\nbig:grande\r\nhowever:sin\r\nred:rojo\r\n");
  RunOptions options;
  options.phrases =
      std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252("however:sin embargo\r\n")));
  const std::u32string source = U"casa grande.\n\n(Casas) sin embargo, rojo\n¿rojo?";
  const std::u32string made = TranslateWithPlaces(dictionary, source, Direction::SpanishToEnglish, options).translation;
  std::u32string edited = made;
  edited.replace(edited.find(U"however"), 7, U"but");
  // The third text has one line where the source has four, and shares no line with the
  // translation, so both searches also have to agree on a text that does not fit.
  for (const std::u32string& shown : {made, edited, std::u32string(U"one line only")}) {
    const PlacedTranslation whole = TranslateWithPlaces(dictionary, source, Direction::SpanishToEnglish, options);
    // The positions go one beyond the end of the shown text, so the cursor behind the last
    // character and a position outside the text are both tried.
    for (std::size_t position = 0; position <= shown.size() + 1; ++position) {
      const ShownPlace by_line =
          TraceShownWord(dictionary, source, Direction::SpanishToEnglish, options, shown, position);
      const ShownPlace by_text = PlaceInShown(whole, shown, position);
      ASSERT_EQ(by_line.place.has_value(), by_text.place.has_value()) << U8(shown) << " at " << position;
      EXPECT_EQ(by_line.edited, by_text.edited) << U8(shown) << " at " << position;
      if (!by_line.place) continue;
      EXPECT_EQ(U8(by_line.place->word), U8(by_text.place->word)) << position;
      // The two ends must agree as positions in the whole shown text, so a search by line has to
      // add the start of its line to what it finds.
      EXPECT_EQ(by_line.place->begin, by_text.place->begin) << position;
      EXPECT_EQ(by_line.place->end, by_text.place->end) << position;
    }
  }
}

// A word the user picked among its other translations is traced as the
// run wrote it, however often it was picked, and so are the words around
// it; a hand edit is still not.
TEST(TraceShownWord, WordsPickedSinceAreTracedAsTheRunWroteThem) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\nhome:casa\r\nbig:grande\r\n");
  const std::u32string source = U"casa grande casa";
  const std::vector<PickedWord> first = {{0, 4, U"house"}}, both = {{0, 4, U"house"}, {9, 4, U"house"}};
  const struct {
    const char* name;
    std::u32string source, shown;
    std::vector<PickedWord> picked;
    std::size_t position;
    const char* traced;  // the word and where it stands, "edited" or "none"
  } rows[] = {
      {"the picked word", source, U"home big house", first, 1, "casa 0-4"},
      {"at the picked word's end", source, U"home big house", first, 4, "casa 0-4"},
      {"a longer pick", source, U"residence big house", {{0, 9, U"house"}}, 3, "casa 0-9"},
      {"the word after a longer pick", source, U"residence big house", {{0, 9, U"house"}}, 11, "grande 10-13"},
      {"between two picks", source, U"home big home", both, 6, "grande 5-8"},
      {"the second of two picks", source, U"home big home", both, 10, "casa 9-13"},
      {"after a pick and a hand edit", source, U"home large house", first, 12, "casa 11-16"},
      {"a hand edit beside a pick", source, U"home large house", first, 7, "edited"},
      {"picks on two lines", U"casa\ngrande casa", U"home\nbig home", both, 10, "casa 9-13"},
      {"a record that no longer fits", source, U"house big house", {{12, 9, U"house"}}, 1, "casa 0-5"},
      {"a pick the dictionary gives by now", source, U"house big house", {{0, 5, U"home"}}, 1, "casa 0-5"},
  };
  for (const auto& row : rows) {
    const ShownPlace found =
        TraceShownWord(dictionary, row.source, Direction::SpanishToEnglish, {}, row.shown, row.position, row.picked);
    const std::string traced = found.place ? U8(found.place->word) + " " + std::to_string(found.place->begin) + "-" +
                                                 std::to_string(found.place->end)
                               : found.edited ? "edited"
                                              : "none";
    EXPECT_EQ(traced, row.traced) << row.name;
  }
}

}  // namespace
}  // namespace parlavo
