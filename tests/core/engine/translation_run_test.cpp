/*
 * Runs short texts through the reference translation and compares the output, the number of pieces
 * and the number of unknown words with tables written by hand. The table tests share one fixture
 * method, which starts a run, translates everything and then reads the results; small subclasses
 * pick the dictionary and the options. A run pads its text with three spaces. The first ends the
 * last word and the other two count as empty pieces, which is why the expected outputs end in
 * blanks and the piece counts are two above the number of words. The removal of punctuation is
 * also tested by itself.
 */
#include "reference/translation_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/words/clean_text.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

struct CleanTextRow {
  const char* in;
  const char* out;
};

const CleanTextRow kCleanTextRows[] = {
    {"Hola, mundo.", "Hola mundo"},
    {"¿Dónde? ¡Allí!", "Dónde Allí"},
    {"\"Canción\" ÑANDÚ", "Canción ÑANDÚ"},
    {"it's\ta\r\nb", "it's\ta\r\nb"},
    {"Ýo ýo", "Ýo ýo"},
    // A . , - that joins two letters or digits is part of the word.
    {"well-known niño-niña", "well-known niño-niña"},
    {"1.5 y 3,14", "1.5 y 3,14"},
    {"www.example.com.", "www.example.com"},
    {"a - b -c d- e--f", "a  b c d ef"},
    {"fin., así", "fin así"},
};

class CleanTextTest : public ::testing::Test, public ::testing::WithParamInterface<CleanTextRow> {};

TEST_P(CleanTextTest, RemovesPunctuationAndKeepsAccents) {
  const CleanTextRow& c = GetParam();
  // CleanText changes its argument in place, so the row is first decoded into a string of its own.
  std::u32string text = U32(c.in);
  CleanText(text);
  EXPECT_EQ(U8(text), c.out) << c.in;
}

// The rows have no name field, so the input text names the test. GoogleTest needs distinct names
// within a suite, so two inputs must not come out of RowName alike.
INSTANTIATE_TEST_SUITE_P(CleanText, CleanTextTest, ::testing::ValuesIn(kCleanTextRows),
                         [](const auto& info) { return test::RowName(info.param.in); });

struct RunCase {
  const char* name;
  const char* source;
  Direction direction;
  // Includes the three padding spaces, because Output() returns them too.
  const char* output;
  // Words plus two. Empty words count: "hola  mundo" has hola, an empty word and mundo, so 3 + 2 =
  // 5.
  std::size_t pieces;
  // Words copied because the dictionary lacks them, numbers and addresses included. Empty words
  // are not counted.
  std::size_t unknown;
};

// English before the colon, Spanish after it; the same lines serve both directions. The entry
// "well known" is written with a space and does not match "well-known".
constexpr const char* kDictionary = "hello:hola\r\nworld:mundo\r\nsun:sol\r\nwell known:bien\r\n";

// A compound counts once however many parts it has: in "Hola-mundo sol-xyz" the first is fully
// translated and the second has one unknown part, so there are 2 + 2 = 4 pieces and 1 unknown.
const RunCase kRunCases[] = {
    {"punctuation and padding", "Hola, mundo.", Direction::SpanishToEnglish, "Hello world   ", 4, 0},
    {"a compound no part of which is known stays whole", "well-known", Direction::EnglishToSpanish, "well-known   ", 3,
     1},
    {"a compound the dictionary lacks is translated part by part", "Hola-mundo sol-xyz", Direction::SpanishToEnglish,
     "Hello-world sun-xyz   ", 4, 1},
    {"numbers, addresses and versions are copied", "1.5 3,14 www.hola.com a@hola 2", Direction::SpanishToEnglish,
     "1.5 3,14 www.hola.com a@hola 2   ", 7, 5},
    {"brackets, quotes, colons and semicolons are put back", "(hola) Mundo: «sol»; 'hola'", Direction::SpanishToEnglish,
     "(hello) World: «sun»; 'hello'   ", 6, 0},
    {"marks alone leave an empty word", "( hola )", Direction::SpanishToEnglish, "( hello )   ", 5, 0},
    {"line break", "hola\r\nmundo", Direction::SpanishToEnglish, "hello\r\nworld   ", 4, 0},
    // A tab parts two words as a space does, and stays: "hola\tmundo" was one word, found as "hello" alone.
    {"a tab parts two words and stays", "hola\tmundo\t\tsol", Direction::SpanishToEnglish, "hello\tworld\t\tsun   ", 6,
     0},
    {"short line-final word is found", "sol\r\nsol", Direction::SpanishToEnglish, "sun\r\nsun   ", 4, 0},
    {"unknown line-final word keeps no CR", "xyz\r\nhola", Direction::SpanishToEnglish, "xyz\r\nhello   ", 4, 1},
    {"a CR before a line's closing quote is the line break's", "mundo\r»\nhola", Direction::SpanishToEnglish,
     "world»\r\nhello   ", 4, 0},
    {"two spaces give an empty word", "hola  mundo", Direction::SpanishToEnglish, "hello  world   ", 5, 0},
    {"leading space gives an empty first word", " hola", Direction::SpanishToEnglish, " hello   ", 4, 0},
    {"only punctuation", "?!", Direction::SpanishToEnglish, "   ", 3, 0},
    {"inverted marks removed", "¿Hola?", Direction::SpanishToEnglish, "Hello   ", 3, 0},
    {"line feed in first place belongs to the first word", "\nhola", Direction::SpanishToEnglish, "\nhola   ", 3, 1},
    {"characters outside windows-1252 pass through", "hola 世界 Ωmega", Direction::SpanishToEnglish,
     "hello 世界 Ωmega   ", 5, 2},
    {"english to spanish", "Hello World", Direction::EnglishToSpanish, "Hola Mundo   ", 4, 0},
};

// Accents are information: values and copied words keep them, and the case
// of a result comes from the word as typed.
constexpr const char* kAccentDictionary =
    "the:el\r\nhe:él\r\nanus:ano\r\nyear:año\r\nyes:sí\r\nif:si\r\ntree:Árbol\r\nmore:más\r\n";

// A word typed with an accent looks for its exact spelling first, so Él finds he:él and not
// the:el. A word typed without one takes the first line that matches once accents are dropped:
// "si" gives "yes", since yes:sí stands before if:si. The order of the dictionary's lines
// therefore decides these results. ANÓ has no line of its own, so it is folded to ano and finds
// anus:ano ahead of year:año.
const RunCase kAccentCases[] = {
    {"accented words first as written", "Él es el año", Direction::SpanishToEnglish, "He es the year   ", 6, 1},
    {"plain words take the first folded line", "el ano si", Direction::SpanishToEnglish, "the anus yes   ", 5, 0},
    {"capital from the typed word", "ÁRBOL Sí", Direction::SpanishToEnglish, "TREE Yes   ", 4, 0},
    {"spanish values keep their accents", "Year more tree He", Direction::EnglishToSpanish, "Año más árbol Él   ", 6,
     0},
    {"unknown words keep their accents", "Canción ñandú", Direction::SpanishToEnglish, "Canción ñandú   ", 4, 2},
    {"accented word without its own line falls back to the fold", "ÉL ANÓ", Direction::SpanishToEnglish, "HE ANUS   ",
     4, 0},
};

// Kept punctuation: the statistics are those of a run without it.
const RunCase kKeptPunctuationCases[] = {
    {"question marks and commas stay at the edges", "¿Hola, mundo?", Direction::SpanishToEnglish, "¿Hello, world?   ",
     4, 0},
    {"quotes and full stops too", "\"Sol.\" (hola)!", Direction::SpanishToEnglish, "\"Sun.\" (hello)!   ", 4, 0},
    {"a mark alone is kept", "hola , mundo", Direction::SpanishToEnglish, "hello , world   ", 5, 0},
    // Without the option the comma goes and the CR is the line break's.
    {"a CR before a line's last mark is the line break's", "mundo\r,\nhola", Direction::SpanishToEnglish,
     "world,\r\nhello   ", 4, 0},
    {"a mark that a removed hyphen leaves inside a word goes", "mun.-do HOLA-.5 x,-La sol-.",
     Direction::SpanishToEnglish, "world HOLA5 xLa sun.   ", 6, 2},
    {"so it does from english", "wor.-ld, hel-,lo", Direction::EnglishToSpanish, "mundo, hola   ", 4, 0},
};

// Phrases: the longest that starts at a word is taken whole, never across a
// line end or a mark; its words count as found.
constexpr const char* kPhrases =
    "however:sin embargo\r\nplease:por favor\r\nbefore:antes de\r\ndata:base de\r\ndatabase:base de datos\r\n"
    "like:como\r\nsuch as:como\r\nno colon\r\nin spite of:a pésar de\r\nnot:no se\r\ni do not know:no sé\r\n"
    "cafe latte:café con leche\r\n";

// The literal goes through Cp1252 before it is read, while word_order_test.cpp hands FromBytes an
// accented phrase as UTF-8.
std::shared_ptr<const PhraseTable> Phrases() {
  return std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252(kPhrases)));
}

// Each word of a phrase keeps its own piece: "base de datos y base de" has six words, so 6 + 2 = 8
// pieces, and y is the one unknown. Where a phrase is broken by a mark or a line end, its words
// are copied and counted as unknown, because kDictionary has none of them.
const RunCase kPhraseCases[] = {
    {"a phrase is taken whole", "Sin embargo, hola", Direction::SpanishToEnglish, "However hello   ", 5, 0},
    {"the longest phrase wins", "base de datos y base de", Direction::SpanishToEnglish, "database y data   ", 8, 1},
    {"capitals follow the first word", "POR FAVOR mundo", Direction::SpanishToEnglish, "PLEASE world   ", 5, 0},
    {"a letter without an accent matches one with it", "a pesar de todo", Direction::SpanishToEnglish,
     "in spite of todo   ", 6, 1},
    {"a typed accent matches itself first", "no sé", Direction::SpanishToEnglish, "i do not know   ", 4, 0},
    {"a typed accent no line writes is folded", "Sín embargo, hola", Direction::SpanishToEnglish, "However hello   ", 5,
     0},
    {"a typed accent is folded from english too", "Café latte", Direction::EnglishToSpanish, "Café con leche   ", 4, 0},
    {"the first line of a spelling wins", "No se", Direction::SpanishToEnglish, "Not   ", 4, 0},
    {"not across a removed mark", "Por, favor", Direction::SpanishToEnglish, "Por favor   ", 4, 2},
    {"not across an inverted mark", "por ¿favor?", Direction::SpanishToEnglish, "por favor   ", 4, 2},
    {"not across a line end", "sin\r\nembargo", Direction::SpanishToEnglish, "sin\r\nembargo   ", 4, 2},
    {"brackets around a phrase stay", "(sin embargo)", Direction::SpanishToEnglish, "(however)   ", 4, 0},
    {"not across a bracket", "sin (embargo)", Direction::SpanishToEnglish, "sin (embargo)   ", 4, 2},
    {"english to spanish", "Such as Hello", Direction::EnglishToSpanish, "Como Hola   ", 5, 0},
    {"one word is no phrase", "like", Direction::EnglishToSpanish, "like   ", 3, 1},
};

class RunTest : public ::testing::TestWithParam<RunCase> {
 protected:
  // The row supplies the text and the results; the subclass supplies the dictionary and options.
  // With the default options, punctuation is removed and no phrases are used.
  void Expect(const char* dictionary, const RunOptions& options = {}) {
    const RunCase& c = GetParam();
    const Dictionary d = DictionaryOf(dictionary);
    TranslationRun run;
    run.Start(U32(c.source), c.direction, options);
    run.TranslateAll(d);
    EXPECT_TRUE(run.complete());
    EXPECT_EQ(U8(run.Output()), c.output);
    EXPECT_EQ(run.pieces(), c.pieces);
    EXPECT_EQ(run.UnknownCount(), c.unknown);
    // Progress is measured against the run's own padded text, not against the source in the row.
    EXPECT_EQ(run.CharsDone(), run.Text().size());
  }
};

// GoogleTest runs each TEST_P of a suite on every table instantiated for that suite. A subclass
// for each table keeps its rows away from the dictionary and options of the others.
class WordByWordTest : public RunTest {};
TEST_P(WordByWordTest, Translates) { Expect(kDictionary); }
INSTANTIATE_TEST_SUITE_P(TranslationRun, WordByWordTest, ::testing::ValuesIn(kRunCases), test::ByName());

class KeptPunctuationTest : public RunTest {};
TEST_P(KeptPunctuationTest, Translates) {
  Expect(kDictionary, {.keep_punctuation = true});
  // The same words and unknowns without it.
  const RunCase& c = GetParam();
  // The same source is run with and without the option, since punctuation may change the output
  // but not the statistics.
  TranslationRun plain, kept;
  plain.Start(U32(c.source), c.direction);
  plain.TranslateAll(DictionaryOf(kDictionary));
  // A mark standing alone shows why this holds: in "hola , mundo" the comma is a piece when kept
  // and an empty word when removed, so both runs count 3 + 2 = 5.
  EXPECT_EQ(plain.pieces(), c.pieces);
  EXPECT_EQ(plain.UnknownCount(), c.unknown);
  kept.Start(U32(c.source), c.direction, {.keep_punctuation = true});
  kept.TranslateAll(DictionaryOf(kDictionary));
  // A row has no expected number of guesses, so the two runs are compared with each other.
  EXPECT_EQ(kept.GuessedCount(), plain.GuessedCount());
}
INSTANTIATE_TEST_SUITE_P(TranslationRun, KeptPunctuationTest, ::testing::ValuesIn(kKeptPunctuationCases),
                         test::ByName());

class PhraseTest : public RunTest {};
TEST_P(PhraseTest, Translates) {
  RunOptions options;
  options.phrases = Phrases();
  Expect(kDictionary, options);
}
INSTANTIATE_TEST_SUITE_P(TranslationRun, PhraseTest, ::testing::ValuesIn(kPhraseCases), test::ByName());

// The comma after the first embargo follows the whole phrase and is written after "However". The
// comma in "Sin, embargo" stands inside it, so the phrase does not match and both words are
// copied.
TEST(PhraseTable, KeepsKeptPunctuationAroundAPhrase) {
  RunOptions options;
  options.keep_punctuation = true;
  options.phrases = Phrases();
  TranslationRun run;
  run.Start(U"¿Sin embargo, hola? Sin, embargo", Direction::SpanishToEnglish, options);
  run.TranslateAll(DictionaryOf(kDictionary));
  EXPECT_EQ(U8(run.Output()), "¿However, hello? Sin, embargo   ");
}

class AccentTest : public RunTest {};
TEST_P(AccentTest, WritesAccentsAsSpelled) { Expect(kAccentDictionary); }
INSTANTIATE_TEST_SUITE_P(TranslationRun, AccentTest, ::testing::ValuesIn(kAccentCases), test::ByName());

TEST(TranslationRun, EmptyWordsNeverPickUpABlankSlot) {
  // hello has an empty Spanish side and the last line is blank. The double space in the source
  // makes an empty word; if it matched such an entry, "hello" could appear between the two worlds.
  const Dictionary d = DictionaryOf("hello:\r\nworld:mundo\r\n\r\n");
  TranslationRun run;
  run.Start(U"mundo  mundo", Direction::SpanishToEnglish);
  run.TranslateAll(d);
  EXPECT_EQ(U8(run.Output()), "world  world   ");
  EXPECT_EQ(run.UnknownCount(), 0u);
}

TEST(TranslationRun, ReportsProgressAfterEveryWord) {
  const Dictionary d = DictionaryOf(kDictionary);
  TranslationRun run;
  run.Start(U"hola mundo", Direction::SpanishToEnglish);
  std::vector<std::size_t> done;
  // The ten characters get three spaces, hence 13. Each piece includes the space that ends it:
  // "hola " brings the count to 5, "mundo " to 11, and the two empty pieces to 12 and 13.
  run.TranslateAll(d, [&](std::size_t chars_done, std::size_t length) {
    EXPECT_EQ(length, 13u);
    done.push_back(chars_done);
  });
  EXPECT_EQ(done, (std::vector<std::size_t>{5, 11, 12, 13}));
}

TEST(TranslationRun, CountsBeyondSixteenBits) {
  const Dictionary d = DictionaryOf(kDictionary);
  std::u32string source;
  // 40,000 words exceed the signed 16-bit limit of 32,767, and the padded text, at 160,003
  // characters, exceeds the unsigned limit of 65,535.
  for (int i = 0; i < 40000; ++i) source += U"zzz ";
  TranslationRun run;
  run.Start(source, Direction::EnglishToSpanish);
  run.TranslateAll(d);
  // Each zzz already has a space to end it, so here all three padding spaces make empty pieces.
  EXPECT_EQ(run.pieces(), 40003u);
  EXPECT_EQ(run.UnknownCount(), 40000u);
}

}  // namespace
}  // namespace parlavo
