// The tagger: a word's class chosen from its neighbours, the same whatever
// the pieces its text comes in, and a damaged table refused with its line.
#include "tagging/word_tagger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tagging/text_tagger.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using Kind = WordClasses::Kind;
using test::U32;
using test::U8;

constexpr Direction kFromEnglish = Direction::EnglishToSpanish, kFromSpanish = Direction::SpanishToEnglish;

// Weights by hand, one per tag: n np adj v aux adv det pr prn cnj num other unk.
constexpr const char* kHeading =
    "parlavo word tagger 1\n"
    "tags n np adj v aux adv det pr prn cnj num other unk\n";
// The thirteen numbers of a line are votes for the tags in the order of the heading, and the tag
// with the highest sum wins. A line with c votes on the word it names, one with p on the word
// after it, and an after line lists the nearer tag first. So "the running" gives running 5 for n
// from "the", 3 for v from its ending and 1 for other from the bias, and n wins.
constexpr const char* kWeights =
    "# every word is of no class unless something says otherwise\n"
    "en bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n"
    "en word the c 0 0 0 0 0 0 9 0 0 0 0 0 0\n"
    "en word the p 5 0 0 0 0 0 0 0 0 0 0 0 0\n"  // a noun after it
    "en word to c 0 0 0 0 0 0 0 9 0 0 0 0 0\n"
    "en word to p 0 0 0 5 0 0 0 0 0 0 0 0 0\n"    // a verb after it
    "en word fast n 0 0 0 0 0 0 0 0 0 0 0 0 0\n"  // all naught: as if not there
    "en ending ing 0 0 0 3 0 0 0 0 0 0 0 0 0\n"
    "en class v c 0 0 0 2 0 0 0 0 0 0 0 0 0\n"
    "en after v pr 0 0 0 0 0 6 0 0 0 0 0 0 0\n"  // an adverb after "to" and a verb
    "es bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n"
    "es word la c 0 0 0 0 0 0 9 0 0 0 0 0 0\n"
    "es word la p 5 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "es word est\xC3\xA1 c 0 0 0 9 0 0 0 0 0 0 0 0 0\n";
// No weight line speaks of class n, so house stays other while the table is in use, whereas
// install gets 2 for v against the bias of 1. With an empty tagger the classes alone decide, and
// house comes out as n.
constexpr const char* kClasses = "en install v\nen house n\nes casa n f sg\n";

// The tags of a text fed in pieces cut at `cuts` (places in its characters).
std::vector<TaggedWord> Tagged(const WordTagger& tagger, const WordClasses* classes, Direction from,
                               std::u32string_view text, const std::vector<std::size_t>& cuts = {}) {
  TextTagger run(tagger, classes, from);
  std::vector<TaggedWord> out;
  std::size_t at = 0;
  // The cuts must rise or repeat and stay within the text: cut - at is unsigned and would wrap on
  // a falling pair. Two equal cuts, or one at either end, feed an empty piece.
  for (const std::size_t cut : cuts) {
    run.Feed(text.substr(at, cut - at), out);
    at = cut;
  }
  run.Feed(text.substr(at), out);
  // Feed and Finish add to the same vector, so the words stand in text order. Only Finish tells
  // the run that nothing follows a last word with no space behind it.
  run.Finish(out);
  return out;
}

std::string TagsText(const std::vector<TaggedWord>& words) {
  std::string text;
  for (const TaggedWord& word : words)
    text += (text.empty() ? "" : " ") + U8(word.word) + "/" + std::string(TagName(word.tag));
  return text;
}

WordTagger SmallTagger() {
  WordTagger tagger;
  const Status status = WordTagger::FromBytes(std::string(kHeading) + kWeights, tagger);
  // Throwing ends the test at once: the ASSERT macros need a function that returns void, and this
  // one returns the tagger.
  if (!status.ok()) throw std::runtime_error(status.message());
  return tagger;
}

struct WindowRow {
  const char* name;
  Direction from;
  const char* text;
  const char* expected;
};

// The rows set a few weights against the bias of 1 for other. In "to run fast" the tags before
// fast are v and then pr, and the after line gives adv 6; in "the run fast" they are n and det, no
// line matches and fast stays other. After a line end the word before no longer votes, so run has
// the bias alone. Capitals fold onto the line of a small word, but esta without its accent does
// not match.
const WindowRow kWindowRows[] = {
    {"the word before weighs", kFromEnglish, "to run", "to/pr run/v"},
    {"another word before", kFromEnglish, "the run", "the/det run/n"},
    {"the two tags before weigh", kFromEnglish, "to run fast", "to/pr run/v fast/adv"},
    {"other tags before", kFromEnglish, "the run fast", "the/det run/n fast/other"},
    {"nothing across a line end", kFromEnglish, "to\nrun", "to/pr run/other"},
    {"nor across a CR LF", kFromEnglish, "to\r\nrun", "to/pr run/other"},
    {"marks are no line end", kFromEnglish, "(to) \"run\".", "to/pr run/v"},
    {"case folded", kFromEnglish, "TO Run", "TO/pr Run/v"},
    {"an ending", kFromEnglish, "running", "running/v"},
    {"the word before outweighs it", kFromEnglish, "the running", "the/det running/n"},
    {"the word classes' class", kFromEnglish, "install house", "install/v house/other"},
    {"Spanish", kFromSpanish, "la casa", "la/det casa/n"},
    {"accents kept", kFromSpanish, "EST\xC3\x81 esta", "EST\xC3\x81/v esta/other"},
    {"the other language's words", kFromSpanish, "the run", "the/other run/other"},
};

class WindowTest : public ::testing::TestWithParam<WindowRow> {};

TEST_P(WindowTest, EachWordIsTaggedFromItsNeighbours) {
  const WordTagger tagger = SmallTagger();
  const WordClasses classes = WordClasses::FromBytes(kClasses);
  EXPECT_EQ(TagsText(Tagged(tagger, &classes, GetParam().from, U32(GetParam().text))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WordTagger, WindowTest, ::testing::ValuesIn(kWindowRows), test::ByName());

// Every cut of a text into two pieces, and into three, tags it as the whole.
TEST(WordTaggerTest, ATextInPiecesIsTaggedAsTheWhole) {
  const WordTagger tagger = SmallTagger();
  const WordClasses classes = WordClasses::FromBytes(kClasses);
  const std::u32string text = U32("to run fast, the running.\nto  install\r\nthe\tto run  \n\nla");
  // The text mixes marks, a tab, double spaces, a CR LF and an empty line, so that cuts fall
  // beside each of them. After "the" and a tab, "to" gets 5 for n from the word before but 9 for
  // pr from its own line, and stays pr.
  const std::string whole = TagsText(Tagged(tagger, &classes, kFromEnglish, text));
  ASSERT_EQ(whole, "to/pr run/v fast/adv the/det running/n to/pr install/v the/det to/pr run/v la/other");
  // The bounds include 0 and the text's size, so the first or the last piece can be empty. Cut 38
  // falls between the CR and the LF.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    ASSERT_EQ(TagsText(Tagged(tagger, &classes, kFromEnglish, text, {cut})), whole) << "cut at " << cut;
    // The second cut starts at the first, which makes the middle piece empty, and then tries every
    // third place.
    for (std::size_t second = cut; second <= text.size(); second += 3)
      ASSERT_EQ(TagsText(Tagged(tagger, &classes, kFromEnglish, text, {cut, second})), whole)
          << "cuts at " << cut << " and " << second;
  }
}

// A table that says a weight four hundred times holds it at the limit: no
// sum runs past what the tagger adds up.
TEST(WordTaggerTest, ALineRepeatedIsHeldAtTheLimit) {
  std::string bytes = std::string(kHeading) + kWeights;
  // Unlimited, the bias for other would reach 40,001 here, 400 times 100 and the 1 of kWeights,
  // more than a signed 16-bit number holds. A sum that wrapped below zero would let the 9 for pr
  // take "to" and the 5 for v take house; held at its limit, other wins both.
  for (int i = 0; i < 400; ++i) bytes += "en bias 0 0 0 0 0 0 0 0 0 0 0 100 0\n";
  WordTagger tagger;
  ASSERT_TRUE(WordTagger::FromBytes(bytes, tagger).ok());
  EXPECT_EQ(TagsText(Tagged(tagger, nullptr, kFromEnglish, U32("to house"))), "to/other house/other");
}

struct DamagedRow {
  const char* name;
  std::string bytes;
  // A part of the status message, found anywhere in it.
  const char* message;
};

// A table without Spanish weights is refused for that alone, so these two lines surround the
// damaged one and leave it as the only fault. They are defined before kDamagedRows because the
// globals of one file are set up in order, and the rows are built from them.
const std::string kSpanishBias = "es bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n";
const std::string kEnglishBias = "en bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n";

const DamagedRow kDamagedRows[] = {
    {"empty", "", "the tagger's table is empty"},
    {"another heading", "parlavo word tagger 2\n" + std::string(kHeading).substr(22) + kEnglishBias + kSpanishBias,
     "line 1 of the tagger's table is not its heading"},
    {"other tags", "parlavo word tagger 1\ntags n adj v\n" + kEnglishBias + kSpanishBias,
     "line 2 of the tagger's table names other tags"},
    {"a weight too large", kHeading + kEnglishBias + "en word the c 0 0 0 0 0 0 128 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has a weight that is no number up to 127"},
    {"a weight too small", kHeading + kEnglishBias + "en word the c 0 0 0 0 0 0 -128 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has a weight that is no number"},
    {"a weight no number", kHeading + kEnglishBias + "en word the c 0 0 0 0 0 0 9x 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has a weight that is no number"},
    {"too few weights", kHeading + kEnglishBias + "en word the c 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has not one weight for each tag"},
    {"too many weights", kHeading + kEnglishBias + "en word the c 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has not one weight for each tag"},
    {"a kind of line unknown", kHeading + kEnglishBias + "en colour red 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has not one weight"},
    {"no language", kHeading + kEnglishBias + "fr bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n" + kSpanishBias,
     "line 4 of the tagger's table names no language"},
    {"no role", kHeading + kEnglishBias + "en word the q 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table names no role"},
    {"a word not UTF-8", kHeading + kEnglishBias + "es word caf\xE9 c 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has no word"},
    {"an ending of no length it keeps",
     kHeading + kEnglishBias + "en ending abcd 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table has no ending of its length"},
    {"a class unknown", kHeading + kEnglishBias + "en class pronoun c 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table names no class and role"},
    {"a shape out of range", kHeading + kEnglishBias + "en shape 64 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table names no shape"},
    {"a tag unknown", kHeading + kEnglishBias + "en after verb start 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + kSpanishBias,
     "line 4 of the tagger's table names no tags"},
    {"no Spanish", kHeading + kEnglishBias, "the tagger's table has no weights for Spanish"},
    {"cut short", std::string(kHeading) + "en bias 0 0 0 0 0 0", "line 3 of the tagger's table has not one weight"},
};

class DamagedTableTest : public ::testing::TestWithParam<DamagedRow> {};

TEST_P(DamagedTableTest, IsRefusedWithItsLineAndTheClassesAreUsed) {
  // Starts from a loaded tagger, so that empty() below proves a refused table also clears what was
  // there before.
  WordTagger tagger = SmallTagger();
  const Status status = WordTagger::FromBytes(GetParam().bytes, tagger);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(GetParam().message), std::string::npos) << status.message();
  EXPECT_TRUE(tagger.empty());
  // The run goes on with each word's most frequent class.
  const WordClasses classes = WordClasses::FromBytes(kClasses);
  // The classes do not list "to" and "the", so both fall to other, while house is n here and other
  // under the loaded table.
  EXPECT_EQ(TagsText(Tagged(tagger, &classes, kFromEnglish, U32("to install the house"))),
            "to/other install/v the/other house/n");
}

INSTANTIATE_TEST_SUITE_P(WordTagger, DamagedTableTest, ::testing::ValuesIn(kDamagedRows), test::ByName());

TEST(WordTaggerTest, ATableWithCrLfLinesLoadsFromItsFile) {
  test::TemporaryFolder folder;
  std::string bytes = std::string(kHeading) + kWeights;
  // The step of 2 passes the CR LF just written; a step of 1 would land on its LF, find it again
  // and never end.
  for (std::size_t at = 0; (at = bytes.find('\n', at)) != std::string::npos; at += 2) bytes.replace(at, 1, "\r\n");
  // Binary mode keeps the line ends as written on Windows too, and the unnamed stream closes at
  // the end of the statement, before Load reads the file.
  std::ofstream(folder / WordTagger::kFileName, std::ios::binary) << bytes;
  WordTagger tagger;
  ASSERT_TRUE(WordTagger::Load(folder / WordTagger::kFileName, tagger).ok());
  EXPECT_EQ(TagsText(Tagged(tagger, nullptr, kFromEnglish, U32("to run"))), "to/pr run/v");
}

TEST(WordTaggerTest, AFileThatCannotBeReadIsNamed) {
  test::TemporaryFolder folder;
  // A plain file stands where the path needs a folder, so opening anything beneath it fails.
  std::ofstream(folder / "plain") << "a file, not a folder";
  WordTagger tagger = SmallTagger();
  const std::filesystem::path file = folder / "plain" / WordTagger::kFileName;
  const Status status = WordTagger::Load(file, tagger);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(file.string()), std::string::npos) << status.message();
  EXPECT_TRUE(tagger.empty());
}

// The default table, as the tools build it from tagged Debian prose: the
// classes a reader expects of words that are nouns in one place and verbs
// in another.
struct ContextRow {
  const char* name;
  Direction from;
  const char* text;
  // Place of the word under test, counted from 0 over the words alone: marks have no entry, so in
  // "It stopped. Run it again." Run is 2.
  std::size_t word;
  Kind expected;
};

const ContextRow kContextRows[] = {
    {"child after the", kFromEnglish, "The child drinks milk.", 1, Kind::Noun},
    {"milk after a verb", kFromEnglish, "The child drinks milk.", 3, Kind::Noun},
    {"shows after a noun", kFromEnglish, "The program shows the files.", 2, Kind::Verb},
    {"lives after a pronoun", kFromEnglish, "She lives in a small house.", 1, Kind::Verb},
    {"run at a text's start", kFromEnglish, "Run the tests.", 0, Kind::Verb},
    {"run at a sentence's start", kFromEnglish, "It stopped. Run it again.", 2, Kind::Verb},
    {"run after to", kFromEnglish, "I want to run the program.", 3, Kind::Verb},
    {"muestra after a noun", kFromSpanish, "El programa muestra los archivos.", 2, Kind::Verb},
    {"la muestra", kFromSpanish,
     "La muestra es peque\xC3\xB1"
     "a.",
     1, Kind::Noun},
    {"una muestra", kFromSpanish, "Tomamos una muestra del agua.", 2, Kind::Noun},
    {"an adjective after its noun", kFromSpanish, "Una casa blanca.", 2, Kind::Adjective},
};

class DefaultTableTest : public ::testing::TestWithParam<ContextRow> {};

TEST_P(DefaultTableTest, GivesTheClassInContext) {
  WordTagger tagger;
  std::string bytes;
  // Missing tables skip the test, but a tagger file that exists and does not load fails it at the
  // ASSERT below.
  if (!std::filesystem::exists(PARLAVO_DEFAULT_TAGGER) ||
      !ReadFileBytes(PARLAVO_DEFAULT_WORD_CLASSES, bytes, WordClasses::kFileSizeLimit).ok())
    GTEST_SKIP() << "no default tables: ./run builds them in build/";
  ASSERT_TRUE(WordTagger::Load(PARLAVO_DEFAULT_TAGGER, tagger).ok());
  const WordClasses classes = WordClasses::FromBytes(bytes);
  const std::vector<TaggedWord> words = Tagged(tagger, &classes, GetParam().from, U32(GetParam().text));
  ASSERT_LT(GetParam().word, words.size());
  EXPECT_EQ(KindOf(words[GetParam().word].tag), GetParam().expected) << TagsText(words);
}

INSTANTIATE_TEST_SUITE_P(WordTagger, DefaultTableTest, ::testing::ValuesIn(kContextRows), test::ByName());

}  // namespace
}  // namespace parlavo
