// A text read in pieces gives what the whole text gives, wherever it is cut.
#include "engine/streamed_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/word_places.h"
#include "engine/words/lookup.h"
#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

struct StreamRow {
  const char* name;
  const char* text;
  // Spanish to English unless a row says otherwise, so most rows give only a name and a text.
  Direction direction = Direction::SpanishToEnglish;
};

// Each text puts something at a place where a cut can do harm: between CR and LF, inside a phrase,
// between a mark and its word, or beside a hyphen. A cut at each position comes from the test, so
// a new row needs only the text.
const StreamRow kStreamRows[] = {
    {"words and punctuation", "Hola, mundo. ¿El perro? ¡Sí!"},
    {"CR LF lines", "hola\r\nmundo\r\n\r\nperros grandes\r\n"},
    {"line feed first", "\nhola mundo"},
    {"punctuation before the first line feed", "¿\nhola"},
    {"lone CR and LF", "hola\rmundo\nsol\r"},
    {"empty words", "  hola   mundo  "},
    {"accents and capitals", "ÉL ES EL AÑO, él es mi papá"},
    {"unknown and shortened words", "mundial xyzzy perrito solamente"},
    {"no separator at all", "holamundoperro"},
    {"english to spanish", "Hello world, the dogs and the sun.", Direction::EnglishToSpanish},
    {"phrases across the cuts",
     "sin embargo, por favor hola perro mundial\r\nsin\r\nembargo a pesar de x por ¿favor? el gran año sin (embargo) "
     "a pesar SÍN embargo"},
    {"joining marks and edges", "1.5 3,14 hola-mundo a. -b (sol): www.el.es fin... ,,x. y-,z \"hola\""},
    {"marks beside hyphens that go", "mun.-do ho-,la HOLA-.5 sol-. -,sol x,-.-y a.-\r\n-.b"},
    // More words in one piece than the run prepares ahead of its lookups.
    {"many words in a piece",
     "hola mundo perros sol el él año sí es mi papá grande mundial solamente xyzzy perrito HOLA Mundo\r\n"
     "soles papás años grandes mundiales el sol es mi perro y el mundo es grande hola hola hola hola fin"},
};

constexpr const char* kDictionary =
    "hello:hola\r\nworld:mundo\r\ndog:perro\r\nsun:sol\r\nthe:el\r\nhe:él\r\nyear:año\r\nyes:sí\r\n"
    "is:es\r\nmy:mi\r\ndad:papá\r\nbig:grande\r\nworldwide:mundial\r\nonly:solamente\r\n";

// The rows use these phrases whole, in capitals, broken by a line end and broken by marks, so that
// a run has to wait for the next words before it can settle the first.
constexpr const char* kPhrases =
    "however:sin embargo\r\nplease:por favor\r\nworldwide dog:perro mundial\r\nthe big year:el gran año\r\n"
    "in spite of:a pesar de\r\n";

class StreamedRunTest : public ::testing::TestWithParam<StreamRow> {};

// The run over the whole text is the measure and no translation is written out here. This shows
// that cutting changes nothing, not that the translation is right; other tests compare with fixed
// texts.
TEST_P(StreamedRunTest, EqualsTheWholeTextRunWhereverItIsCut) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  const std::u32string text = U32(GetParam().text);
  // The table is built from Windows-1252 bytes, and kPhrases is UTF-8 with an ñ in it, so it has
  // to be converted first.
  const auto phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252(kPhrases)));
  // The four variants are the pairs of two options: odd numbers keep the punctuation, and 2 and 3
  // use the phrases.
  for (const int variant : {0, 1, 2, 3}) {
    RunOptions options;
    options.keep_punctuation = variant % 2 == 1;
    if (variant >= 2) options.phrases = phrases;
    TranslationRun whole;
    whole.Start(text, GetParam().direction, options);
    whole.TranslateAll(dictionary);
    // From single characters up to one more than the length, so the last sizes feed the whole text
    // at once. substr shortens a piece that would pass the end.
    for (std::size_t size = 1; size <= text.size() + 1; ++size) {
      StreamedRun streamed(dictionary, GetParam().direction, LineBreaks::CrLf, options);
      std::u32string output;
      for (std::size_t at = 0; at < text.size(); at += size)
        streamed.Feed(std::u32string_view(text).substr(at, size), output);
      streamed.Finish(output);
      EXPECT_EQ(U8(output), U8(whole.Translation())) << "pieces of " << size << ", variant " << variant;
      EXPECT_EQ(streamed.pieces(), whole.pieces()) << "pieces of " << size;
      EXPECT_EQ(streamed.UnknownCount(), whole.UnknownCount()) << "pieces of " << size;
      EXPECT_EQ(streamed.GuessedCount(), whole.GuessedCount()) << "pieces of " << size;
      // After Finish nothing may still wait for more text; a rest here would be words missing from
      // the output.
      EXPECT_EQ(streamed.HeldBack(), 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StreamedRun, StreamedRunTest, ::testing::ValuesIn(kStreamRows), test::ByName());

TEST(StreamedRun, EqualsTheWholeTextRunOnRandomCuts) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  const auto phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes("la:el mundo\r\nha:sol de\r\n"));
  // The fixed seed gives the same texts and cuts each time with the same standard library, so a
  // failure can be repeated.
  std::mt19937 random(7);
  const char32_t alphabet[] = U"holamundperoséñ ,.¿\r\n-(1:";
  for (int round = 0; round < 200; ++round) {
    std::u32string text;
    for (int i = std::uniform_int_distribution<int>(0, 60)(random); i > 0; --i) {
      // Both bounds of the distribution are included, and the array's size counts the zero that
      // ends the literal, so the last real character is at size minus 2.
      text.push_back(alphabet[std::uniform_int_distribution<std::size_t>(0, std::size(alphabet) - 2)(random)]);
      // Random letters would hardly ever form a phrase, so about one step in eight adds both
      // phrases of the table.
      if (random() % 8 == 0) text += U" el mundo sol de ";  // phrases now and then
    }
    RunOptions options;
    if (round % 2 == 1) options.phrases = phrases;
    TranslationRun whole;
    whole.Start(text, Direction::SpanishToEnglish, options);
    whole.TranslateAll(dictionary);
    StreamedRun streamed(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, options);
    std::u32string output;
    for (std::size_t at = 0; at < text.size();) {
      // A size of 0 feeds an empty piece, which must change nothing. The last step may carry "at"
      // past the end, which only ends the loop, as the condition is checked before substr is
      // called again.
      const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 7)(random);
      streamed.Feed(std::u32string_view(text).substr(at, size), output);
      at += size;
    }
    streamed.Finish(output);
    ASSERT_EQ(U8(output), U8(whole.Translation())) << U8(text);
    ASSERT_EQ(streamed.pieces(), whole.pieces()) << U8(text);
  }
}

// A text box breaks its lines with LF: the run reads and counts each as
// CR LF, as a file's, and gives the translation back with LF.
TEST(StreamedRun, ReadsATextBoxsLineFeedsAsAFilesLineBreaks) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  for (const char* box_text : {"hola\nmundo\n\nperros grandes\n", "\nhola mundo", "¿\nhola", "hola", "\n\n"}) {
    std::u32string file_text;
    for (const char32_t c : U32(box_text)) c == U'\n' ? file_text += U"\r\n" : file_text += c;
    TranslationRun whole;
    whole.Start(file_text, Direction::SpanishToEnglish);
    whole.TranslateAll(dictionary);
    std::u32string expected;
    const std::u32string_view translation = whole.Translation();
    // Drops the CR of each CR LF and keeps the LF: at the CR the two characters match and nothing
    // is added, and at the LF they don't, so it is.
    for (std::size_t i = 0; i < translation.size(); ++i)
      if (translation.compare(i, 2, U"\r\n") != 0) expected += translation[i];

    StreamedRun box_run(dictionary, Direction::SpanishToEnglish, LineBreaks::Lf);
    std::u32string output;
    box_run.Feed(U32(box_text), output);
    box_run.Finish(output);
    EXPECT_EQ(U8(output), U8(expected)) << box_text;
    // The pieces equal those of the CR LF text, so the figures drawn from them agree too; only the
    // output has the shorter line breaks.
    EXPECT_EQ(box_run.pieces(), whole.pieces()) << box_text;
  }
}

TEST(StreamedRun, KeepsTheDictionaryItStartedWithThroughAReload) {
  Dictionary dictionary = DictionaryOf("cat:gato\r\n");
  StreamedRun run(dictionary, Direction::SpanishToEnglish);
  std::u32string output;
  // The space ends the first word before the reload, while the second "gato" comes wholly after
  // it, so the run meets the same word on both sides of the change.
  run.Feed(U"gato ", output);
  ASSERT_TRUE(dictionary.LoadBytes("dog:gato\r\n").ok());  // an update while the run goes on
  run.Feed(U"gato", output);
  run.Finish(output);
  EXPECT_EQ(U8(output), "cat cat");  // ending as the text ends
  // Asked directly, the dictionary gives the new word, which proves that the reload took effect
  // and that "cat cat" isn't just the result of a failed update.
  EXPECT_EQ(U8(LookupWord(dictionary, U"gato", Direction::SpanishToEnglish).text), "dog");
}

// Kept punctuation stays at a word's edges only: a mark inside a word goes
// as it goes without the option, so the figures never change with it.
TEST(StreamedRun, KeptPunctuationKeepsTheEdgesOnly) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  RunOptions keep;
  keep.keep_punctuation = true;
  const std::pair<const char*, const char*> rows[] = {
      {"ho?la", "hello"},
      {"¿ho!la?", "¿hello?"},
      {"(mun.,do)", "(world)"},
      {"ho\"la.", "hello."},
      // A mark beside a hyphen that goes: inside the word it goes too, at its edge it stays.
      {"mun.-do", "world"},
      {"ho-,la", "hello"},
      {"sol-.", "sun."},
      {"-,sol", ",sun"}};
  for (const auto& [text, expected] : rows) {
    StreamedRun run(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, keep);
    std::u32string output;
    run.Feed(U32(text), output);
    run.Finish(output);
    EXPECT_EQ(U8(output), expected) << text;
    // With the mark gone from inside, each word must be found in the dictionary; a mark left in
    // the word looked up would show here as an unknown word.
    EXPECT_EQ(run.UnknownCount(), 0u) << text;
  }

  std::mt19937 random(5);
  const char32_t alphabet[] = U"holamundpe5?!.,¿¡\"-() ";
  for (int round = 0; round < 300; ++round) {
    std::u32string text;
    for (int i = std::uniform_int_distribution<int>(1, 80)(random); i > 0; --i)
      text.push_back(alphabet[std::uniform_int_distribution<std::size_t>(0, std::size(alphabet) - 2)(random)]);
    // The first index is the option, off or on, and the second the figure: words, unknown,
    // guessed. The loop below fills both rows before they are compared.
    std::size_t figures[2][3];
    std::vector<std::string> looked_up[2];
    for (const bool kept : {false, true}) {
      RunOptions options;
      options.keep_punctuation = kept;
      StreamedRun run(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, options);
      std::u32string output;
      run.Feed(text, output);
      run.Finish(output);
      figures[kept][0] = run.WordCount();
      figures[kept][1] = run.UnknownCount();
      figures[kept][2] = run.GuessedCount();
      // Equal figures could still hide different words, so the words looked up are compared one by
      // one as well.
      for (const WordPlace& place : TranslateWithPlaces(dictionary, text, Direction::SpanishToEnglish, options).places)
        looked_up[kept].push_back(U8(place.word));
    }
    ASSERT_EQ(figures[0][0], figures[1][0]) << U8(text);
    ASSERT_EQ(figures[0][1], figures[1][1]) << U8(text);
    ASSERT_EQ(figures[0][2], figures[1][2]) << U8(text);
    ASSERT_EQ(looked_up[0], looked_up[1]) << U8(text);
  }
}

// A text box's length as a run counts it: characters, a line break two, and the padding.
TEST(RunLength, CountsCharactersLineBreaksAsTwoAndThePadding) {
  // The padding counts 3, as the empty text shows. "a\nb" is 1, 2 for the break, 1 and the 3, so
  // 7. The emoji is two UTF-16 units but counts as one character, so alone it gives 4.
  const std::pair<std::u16string_view, std::size_t> rows[] = {{u"", 3},     {u"hola", 7},       {u"a\nb", 7},
                                                              {u"\n\n", 7}, {u"\U0001F600", 4}, {u"a\U0001F600\n", 7}};
  for (const auto& [text, length] : rows) EXPECT_EQ(RunLength(text), length) << text.size();
}

}  // namespace
}  // namespace parlavo
