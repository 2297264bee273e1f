// A text cut into parts after its line breaks and translated on several
// threads gives what one streamed run gives, wherever the parts and the
// pieces are cut.
#include "engine/parallel_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>

#include "engine/streamed_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

constexpr const char* kDictionary =
    "hello:hola\r\nworld:mundo\r\ndog:perro\r\nsun:sol\r\nthe:el\r\nyear:año\r\nbig:grande\r\nworldwide:mundial\r\n";
// Phrases of two and three Spanish words can straddle a line end, as "sin\r\nembargo" does in the
// texts below. That is the hard case for a run that is cut at line feeds.
constexpr const char* kPhrases = "however:sin embargo\r\nplease:por favor\r\nthe big year:el gran año\r\n";

// Both results count characters from the start of the text, and 0 means there is no place to cut.
// With opens set, the text is the beginning of the whole input, where the first line feed gives no
// cut.
struct CutRow {
  const char* name;
  const char* text;
  bool opens;
  std::size_t last, first;
};

// In "a\r\nb\r\nc" the line feeds stand at 2 and 5, so the cuts are 3 and 6. In "\n\nb\n" with
// opens set, the feed at 0 is passed over; those at 1 and 3 give 2 and 4.
const CutRow kCutRows[] = {
    {"no line feed", "hola mundo", false, 0, 0},
    {"after each line", "a\r\nb\r\nc", false, 6, 3},
    {"at the end", "a\r\nb\n", false, 5, 3},
    {"line feeds together", "\n\n", false, 2, 1},
    {"not after the text's first", "a\nb", true, 0, 0},
    {"after the text's second", "\n\nb\n", true, 4, 2},
};

class LineCutTest : public ::testing::TestWithParam<CutRow> {};

TEST_P(LineCutTest, CutsJustAfterALineFeed) {
  EXPECT_EQ(LastLineCut(U32(GetParam().text), GetParam().opens), GetParam().last);
  EXPECT_EQ(FirstLineCut(U32(GetParam().text), GetParam().opens), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(LineCuts, LineCutTest, ::testing::ValuesIn(kCutRows), test::ByName());

struct Expected {
  std::u32string output;
  std::size_t pieces, unknown_count, guessed_count;
  std::vector<WordRecord> records;
};

// The yardstick for the parallel runs: the whole text goes in as one piece on the caller's thread.
// The counts are read after Finish, which may still add output.
Expected OneRun(const Dictionary& dictionary, std::u32string_view text, LineBreaks breaks, const RunOptions& options) {
  StreamedRun run(dictionary, Direction::SpanishToEnglish, breaks, options);
  Expected expected;
  run.KeepRecords(&expected.records);
  run.Feed(text, expected.output);
  run.Finish(expected.output);
  expected.pieces = run.pieces();
  expected.unknown_count = run.UnknownCount();
  expected.guessed_count = run.GuessedCount();
  return expected;
}

// With a pool, its threads do the parts.
void ExpectSameAsOneRun(const Dictionary& dictionary, std::u32string_view text, LineBreaks breaks,
                        const RunOptions& options, unsigned jobs, std::size_t part_size, std::size_t piece_size,
                        ThreadPool* pool = nullptr) {
  const Expected expected = OneRun(dictionary, text, breaks, options);
  // Both branches make a temporary of the same type, so the chosen one is built directly in run
  // and ParallelRun needs neither a copy nor a move here.
  ParallelRun run = pool ? ParallelRun(dictionary, Direction::SpanishToEnglish, breaks, options, *pool, jobs, part_size)
                         : ParallelRun(dictionary, Direction::SpanishToEnglish, breaks, options, jobs, part_size);
  std::vector<WordRecord> records;
  run.KeepRecords(&records);
  std::u32string output;
  // substr shortens the last piece to what is left. An empty text never enters the loop, and
  // piece_size must be above 0 or the loop would not end.
  for (std::size_t at = 0; at < text.size(); at += piece_size) run.Feed(text.substr(at, piece_size), output);
  run.Finish(output);
  const auto where = ::testing::Message() << "parts of " << part_size << ", pieces of " << piece_size << ", " << jobs
                                          << " jobs, text: " << U8(text);
  // A failed ASSERT leaves only this helper, so the caller's loops go on with their next sizes.
  // The texts are compared as UTF-8 so that a failure prints readable words.
  ASSERT_EQ(U8(output), U8(expected.output)) << where;
  ASSERT_EQ(run.pieces(), expected.pieces) << where;
  ASSERT_EQ(run.UnknownCount(), expected.unknown_count) << where;
  ASSERT_EQ(run.GuessedCount(), expected.guessed_count) << where;
  // The words' records too, placed in the whole output.
  ASSERT_EQ(records.size(), expected.records.size()) << where;
  // The sizes are known to be equal by now, so the index stays inside both vectors. The first
  // record that differs ends the comparison.
  for (std::size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i], expected.records[i]) << i << ", " << where;
}

struct TextRow {
  const char* name;
  const char* text;
  LineBreaks breaks = LineBreaks::CrLf;
};

// These texts put line feeds where a cut is delicate: at the very start, doubled, after marks that
// cleaning removes, and in the middle of a phrase. Only the last row replaces the default line
// breaks.
const TextRow kTextRows[] = {
    {"CR LF lines and empty ones", "Hola mundo.\r\n\r\nel perro grande\r\nxyzzy sol\r\n\r\n"},
    {"no line break at the end", "hola\r\nmundo perro\r\nsol"},
    {"line feeds together and first", "\n\nhola\n\nmundo\r\n\nsol\n"},
    // Cleaned, these lines start with their line feed.
    {"marks alone before line feeds", "¿\n\"hola\n,\n\n.\r\n-\nsol"},
    {"phrases and marks at line ends", "sin\r\nembargo, por favor.\r\nel gran\r\naño el gran año\r\n-hola,\r\n.mundo"},
    {"a line longer than a part",
     "hola mundo perro sol el año grande mundial hola\r\nsol\r\nel perro grande y mundial\r\n"},
    {"a text box's line feeds", "hola mundo\n\nperro\nsol el\n", LineBreaks::Lf},
};

class ParallelRunTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(ParallelRunTest, EqualsOneRunWhereverPartsAndPiecesAreCut) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  const auto phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252(kPhrases)));
  const std::u32string text = U32(GetParam().text);
  // Phrases and kept punctuation are switched together, so there are two set-ups, not four.
  for (const bool with_phrases : {false, true}) {
    RunOptions options;
    options.keep_punctuation = with_phrases;
    if (with_phrases) options.phrases = phrases;
    // Sizes run to one past the text's length, which covers a part or piece larger than everything
    // fed. For "hola\r\nmundo perro\r\nsol", 22 characters long, that makes 23 part sizes, 4 piece
    // sizes and 2 set-ups: 184 comparisons.
    for (std::size_t part_size = 1; part_size <= text.size() + 1; ++part_size)
      for (const std::size_t piece_size : {std::size_t{1}, std::size_t{3}, std::size_t{7}, text.size() + 1})
        ExpectSameAsOneRun(dictionary, text, GetParam().breaks, options, 2, part_size, piece_size);
  }
}

INSTANTIATE_TEST_SUITE_P(ParallelRun, ParallelRunTest, ::testing::ValuesIn(kTextRows), test::ByName());

TEST(ParallelRun, EqualsOneRunOnRandomTexts) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  RunOptions with_phrases;
  with_phrases.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252(kPhrases)));
  // The fixed seed repeats the same engine output on each run, so a failure can be reproduced with
  // the same standard library.
  std::mt19937 random(11);
  // One pool kept for many runs of any job count, as a library keeps it.
  ThreadPool pool(3);
  // The line feed stands here twice and the carriage return once, and they are drawn apart, so
  // lone and reversed line breaks turn up too.
  const char32_t alphabet[] = U"holamundperoséñ ,.¿\r\n\n-(1:";
  for (int round = 0; round < 300; ++round) {
    std::u32string text;
    for (int i = std::uniform_int_distribution<int>(0, 200)(random); i > 0; --i) {
      // std::size counts the literal's closing zero and the distribution includes its upper bound.
      // Hence the minus 2: the last index drawn is the last real character.
      text.push_back(alphabet[std::uniform_int_distribution<std::size_t>(0, std::size(alphabet) - 2)(random)]);
      if (random() % 8 == 0) text += U" sin embargo\r\nel gran año ";
    }
    const auto part_size = std::uniform_int_distribution<std::size_t>(1, 40)(random);
    const auto piece_size = std::uniform_int_distribution<std::size_t>(1, 50)(random);
    const auto jobs = std::uniform_int_distribution<unsigned>(1, 4)(random);
    // Odd rounds use the phrases and every third round uses the pool, so each of the four
    // combinations comes up within six rounds. Up to 4 jobs may meet a pool made with 3.
    ExpectSameAsOneRun(dictionary, text, LineBreaks::CrLf, round % 2 ? with_phrases : RunOptions{}, jobs, part_size,
                       piece_size, round % 3 == 0 ? &pool : nullptr);
  }
}

// A failure on a worker's thread reaches the caller, on every thread count:
// here a direction whose index was not built.
TEST(ParallelRun, AFailureInAPartReachesTheCaller) {
  Dictionary dictionary;
  // Loading must succeed first, or the throw expected below could have another cause. Only the
  // English to Spanish index is asked for, while the runs go the other way.
  ASSERT_TRUE(
      dictionary.LoadBytes("hello:hola\r\n", Dictionary::kFileName, IndexOptions::Only(Direction::EnglishToSpanish))
          .ok());
  ThreadPool pool(2);
  for (const unsigned jobs : {1u, 2u, 0u}) {  // 0: the pool's
    // Construction, Feed and Finish all sit inside the block, so the test does not fix which of
    // them throws. Each line is 6 characters against a part size of 4, which gives the run more
    // than one part to fail in.
    EXPECT_THROW(
        {
          ParallelRun run =
              jobs ? ParallelRun(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, {}, jobs, 4)
                   : ParallelRun(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, {}, pool, 2, 4);
          std::u32string output;
          run.Feed(U"hola\r\nhola\r\nhola\r\n", output);
          run.Finish(output);
        },
        std::logic_error)
        << jobs << " jobs";
  }
}

// Callers on many threads at once share one pool, each run with its own
// number of jobs, growing the pool to them as a library does: each gives
// what one run gives, and no pool thread touches a run once it has ended
// (ThreadSanitizer, which runs this test, would report it).
TEST(ParallelRun, ManyCallersShareOnePool) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  std::u32string text;
  // The 30 rounds give 870 characters, so parts of 20 and pieces of 64 make each run hand over
  // work many times.
  for (int line = 0; line < 30; ++line) text += U"hola mundo\r\nel perro grande\r\n";
  ThreadPool pool(0);
  // Declared after the pool, the text and the dictionary, so that if the test ends early the
  // threads are joined before what they refer to is destroyed.
  std::vector<std::jthread> callers;
  for (unsigned caller = 0; caller < 12; ++caller)
    callers.emplace_back([&, caller] {
      for (unsigned call = 0; call < 3; ++call) {
        // Caller 5 in its call 2 asks for 1 + 7 % 4 = 4 jobs. Over the 36 runs each count from 1
        // to 4 comes up nine times, mixed across the callers.
        const unsigned jobs = 1 + (caller + call) % 4;
        pool.Grow(jobs);
        ExpectSameAsOneRun(dictionary, text, LineBreaks::CrLf, {}, jobs, 20, 64, &pool);
      }
    });
  // Destroying a jthread joins it, so this waits for all callers. The size read next is then
  // final: 4, the largest count asked for, although other calls asked for less.
  callers.clear();
  EXPECT_EQ(pool.size(), 4u);
}

TEST(ParallelRun, GivesAnEmptyTextThePaddingAlone) {
  const Dictionary dictionary = DictionaryOf(kDictionary);
  // With no text, Feed is never called on the parallel run, so whatever it writes comes from
  // Finish alone.
  ExpectSameAsOneRun(dictionary, U"", LineBreaks::CrLf, {}, 2, 4, 1);
}

}  // namespace
}  // namespace parlavo
