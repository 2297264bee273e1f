// With the tagger's table, the rules take each word's class from the words
// around it, in every run alike: the reference run, the streamed run at
// every cut, the threaded run. Without one, each word keeps its class in
// the word classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/file_bytes.h"
#include "engine/parallel_run.h"
#include "engine/streamed_run.h"
#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

constexpr Direction kEs = Direction::SpanishToEnglish, kEn = Direction::EnglishToSpanish;

constexpr const char* kDictionary =
    "the:el\r\nthe:la\r\nchild:niño\r\ndrinks:bebidas\r\nmilk:leche\r\nsample:muestra\r\nwater:agua\r\nof:de\r\n"
    "white:blanca\r\nhouse:casa\r\n";
// "drinks" and "muestra" are of the class their table gives them most often.
constexpr const char* kClasses =
    "en child n\nen drinks n\nen milk n\nen white adj\nen house n\n"
    "es muestra v\nes agua n f sg\nes casa n f sg\nes blanca adj\n";
// Weights by hand, one per tag (n np adj v aux adv det pr prn cnj num other
// unk): a word is of its class in the word classes, a word after "the" and
// a noun is a verb, and a word after "la" a noun.
constexpr const char* kTagger =
    "parlavo word tagger 1\n"
    "tags n np adj v aux adv det pr prn cnj num other unk\n"
    "en bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n"
    "en class n c 5 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "en class adj c 0 0 5 0 0 0 0 0 0 0 0 0 0\n"
    "en word the c 0 0 0 0 0 0 9 0 0 0 0 0 0\n"
    "en after n det 0 0 0 8 0 0 0 0 0 0 0 0 0\n"
    "es bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n"
    "es class n c 5 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "es class v c 0 0 0 5 0 0 0 0 0 0 0 0 0\n"
    "es class adj c 0 0 5 0 0 0 0 0 0 0 0 0 0\n"
    "es word la c 0 0 0 0 0 0 9 0 0 0 0 0 0\n"
    "es word la p 8 0 0 0 0 0 0 0 0 0 0 0 0\n";

struct TagRow {
  const char* name;
  Direction direction;
  bool keep_punctuation;
  const char* text;
  const char* tagged;    // with the table
  const char* untagged;  // with an empty one: the word classes' class
};

const TagRow kTagRows[] = {
    {"a noun's verb keeps its place", kEn, false, "the child drinks milk", "el niño bebidas leche",
     "el bebidas de niño leche"},
    {"a verb after a noun, capital first", kEn, true, "The child drinks milk.", "El niño bebidas leche.",
     "El bebidas de niño leche."},
    {"the window never crosses a line end", kEn, false, "the\nchild drinks", "el\r\nbebidas de niño",
     "el\r\nbebidas de niño"},
    {"two lines, each tagged alone", kEn, false, "the child drinks\nthe child drinks",
     "el niño bebidas\r\nel niño bebidas", "el bebidas de niño\r\nel bebidas de niño"},
    {"spaces between words count for nothing", kEn, false, "the  child   drinks milk", "el  niño   bebidas leche",
     "el  niño   leche de bebidas"},
    {"a word without letters is a mark between words", kEn, false, "the child & drinks milk", "el niño & bebidas leche",
     "el niño & leche de bebidas"},
    {"a noun after la makes a compound", kEs, false, "la muestra de agua", "the water sample", "the sample of water"},
    {"after a removed mark", kEs, false, "casa. la muestra de agua", "house the water sample",
     "house the sample of water"},
    {"the rules that read no class stay", kEs, false, "la casa blanca", "the white house", "the white house"},
};

class WordTagsTest : public ::testing::TestWithParam<TagRow> {
 protected:
  static RunOptions Options(bool keep_punctuation, bool phrases, bool table) {
    RunOptions options;
    options.keep_punctuation = keep_punctuation;
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
    if (phrases) options.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes("the sun:el sol\r\n"));
    auto tagger = std::make_shared<WordTagger>();
    if (table) {
      if (const Status status = WordTagger::FromBytes(kTagger, *tagger); !status.ok())
        throw std::runtime_error(status.message());
    }
    options.tagger = std::move(tagger);
    return options;
  }
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

// The streamed run's translation of `text` in pieces of `cut` characters.
std::u32string Streamed(StreamedRun& run, std::u32string_view text, std::size_t cut) {
  std::u32string output;
  for (std::size_t at = 0; at < text.size(); at += cut) run.Feed(text.substr(at, cut), output);
  run.Finish(output);
  return output;
}

TEST_P(WordTagsTest, EveryRunTakesTheClassInContext) {
  const TagRow& row = GetParam();
  const std::u32string text = U32(row.text);
  for (const bool table : {true, false}) {
    const std::string expected = table ? row.tagged : row.untagged;
    for (const bool phrases : {false, true}) {
      const RunOptions options = Options(row.keep_punctuation, phrases, table);
      TranslationRun reference;
      reference.Start(text, row.direction, options);
      reference.TranslateAll(dictionary_);
      EXPECT_EQ(U8(reference.Translation()), expected) << "reference, table " << table << ", phrases " << phrases;
      for (std::size_t cut = 1; cut <= text.size(); ++cut) {
        StreamedRun streamed(dictionary_, row.direction, LineBreaks::CrLf, options);
        ASSERT_EQ(U8(Streamed(streamed, text, cut)), expected)
            << "pieces of " << cut << ", table " << table << ", phrases " << phrases;
        EXPECT_EQ(streamed.pieces(), reference.pieces());
      }
      ParallelRun parallel(dictionary_, row.direction, LineBreaks::CrLf, options, 2, 4);
      std::u32string threaded;
      parallel.Feed(text, threaded);
      parallel.Finish(threaded);
      EXPECT_EQ(U8(threaded), expected) << "threaded, table " << table << ", phrases " << phrases;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WordTags, WordTagsTest, ::testing::ValuesIn(kTagRows), test::ByName());

// Texts of the fixture's words, spaces, marks and line ends in any order:
// the streamed run at random cuts and the threaded run in small parts give
// the reference's translation, the tags carried across every piece.
TEST_F(WordTagsTest, RandomTextsAgreeAtRandomCuts) {
  const char* const kTokens[] = {"the",  "The",    "child", "drinks", "milk", "la", "muestra", "de", "agua",
                                 "casa", "blanca", "-",     ".",      ",",    "?",  " ",       "\n"};
  std::mt19937 random(51);
  for (int round = 0; round < 200; ++round) {
    std::string utf8;
    const int words = 1 + static_cast<int>(random() % 24);
    for (int w = 0; w < words; ++w) {
      const char* token = kTokens[random() % std::size(kTokens)];
      utf8 += token;
      if (random() % 3 != 0 && std::string(token) != "\n") utf8 += random() % 2 ? "." : "";
      utf8 += random() % 5 == 0 ? "\n" : " ";
    }
    const std::u32string text = U32(utf8);
    const Direction direction = round % 2 ? kEs : kEn;
    const RunOptions options = Options(round % 3 == 0, round % 4 == 0, true);
    TranslationRun reference;
    reference.Start(text, direction, options);
    reference.TranslateAll(dictionary_);
    const std::string expected = U8(reference.Translation());
    StreamedRun streamed(dictionary_, direction, LineBreaks::CrLf, options);
    std::u32string output;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = 1 + random() % 7;
      streamed.Feed(text.substr(at, length), output);
      at += length;
    }
    streamed.Finish(output);
    ASSERT_EQ(U8(output), expected) << "text: " << utf8;
    ParallelRun parallel(dictionary_, direction, LineBreaks::CrLf, options, 2, 8);
    std::u32string threaded;
    parallel.Feed(text, threaded);
    parallel.Finish(threaded);
    ASSERT_EQ(U8(threaded), expected) << "threaded, text: " << utf8;
  }
}

// The default tables, as the tools build them: the classes of words that
// are nouns in one place and verbs in another, through the run, with a
// dictionary of our own so that only the classes decide.
struct DefaultRow {
  const char* name;
  Direction direction;
  bool keep_punctuation;
  const char* text;
  const char* expected;
};

const DefaultRow kDefaultRows[] = {
    {"una muestra is a noun", kEs, true, "Tomamos una muestra de agua.", "Take a water sample."},
    // No compound: "muestra" is no noun here.
    {"muestra after a noun is a verb", kEs, true, "El programa muestra de casas.", "The program sample of houses."},
    {"run at a sentence's start is a verb", kEn, true, "Run tests.", "Ejecutar pruebas."},
    {"run after a kept mark that ends a sentence", kEn, true, "It stopped. Run tests again.",
     "Paró. Ejecutar pruebas otra vez."},
    {"run after a removed mark that ends a sentence", kEn, false, "It stopped. Run tests again.",
     "Paró Ejecutar pruebas otra vez"},
};

class DefaultWordTagsTest : public ::testing::TestWithParam<DefaultRow> {};

TEST_P(DefaultWordTagsTest, TheRunTakesTheClassInContext) {
  std::string classes;
  if (!std::filesystem::exists(PARLAVO_DEFAULT_TAGGER) ||
      !ReadFileBytes(PARLAVO_DEFAULT_WORD_CLASSES, classes, WordClasses::kFileSizeLimit).ok())
    GTEST_SKIP() << "no default tables: ./run builds them in build/";
  RunOptions options;
  options.keep_punctuation = GetParam().keep_punctuation;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(classes));
  auto tagger = std::make_shared<WordTagger>();
  ASSERT_TRUE(WordTagger::Load(PARLAVO_DEFAULT_TAGGER, *tagger).ok());
  options.tagger = std::move(tagger);
  const Dictionary dictionary = test::DictionaryOf(
      "take:tomamos\r\na:una\r\nsample:muestra\r\nof:de\r\nwater:agua\r\n"
      "the:el\r\nprogram:programa\r\nhouses:casas\r\nrun:ejecutar\r\ntests:pruebas\r\nit:lo\r\nstopped:paró\r\n"
      "again:otra vez\r\n");
  const std::u32string text = U32(GetParam().text);
  TranslationRun reference;
  reference.Start(text, GetParam().direction, options);
  reference.TranslateAll(dictionary);
  EXPECT_EQ(U8(reference.Translation()), GetParam().expected) << "reference";
  StreamedRun streamed(dictionary, GetParam().direction, LineBreaks::CrLf, options);
  EXPECT_EQ(U8(Streamed(streamed, text, 3)), GetParam().expected) << "streamed";
}

INSTANTIATE_TEST_SUITE_P(WordTags, DefaultWordTagsTest, ::testing::ValuesIn(kDefaultRows), test::ByName());

}  // namespace
}  // namespace parlavo
