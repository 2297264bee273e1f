// What a run records of each word: where its translation lies in the output
// and how it was found, as the cascade and the phrase step found it.
#include "engine/word_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/streamed_run.h"
#include "engine/word_marks.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;
using Found = WordRecord::Found;

struct RecordRow {
  const char* text;
  const char* source;  // what it translated, in the text as the run read it
  Found found;
  LookupStep step;
  bool part;
};

TEST(WordRecordTest, SaysWhereEachWordWentAndHowItWasFound) {
  const Dictionary dictionary =
      test::DictionaryOf("hello:hola\r\nworld:mundo\r\nhouse:casa\r\nnation:nacional\r\nlater:luego\r\n");
  RunOptions options;
  options.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes("however:sin embargo\r\n"));
  StreamedRun run(dictionary, Direction::SpanishToEnglish, LineBreaks::Lf, options);
  std::vector<WordRecord> records;
  run.KeepRecords(&records, 100);
  std::u32string output;
  // Fed in pieces that cut words: the places are the whole output's.
  const std::u32string text = U32("¿Hola, casas-zzz? 1.5 xyzzy sin embargo nacionalidad\n(mundo) -- luegos");
  for (std::size_t at = 0; at < text.size(); at += 5) run.Feed(std::u32string_view(text).substr(at, 5), output);
  run.Finish(output);
  ASSERT_EQ(U8(output), "Hello houses-zzz 1.5 xyzzy however nation\n(world)  laters");

  const RecordRow expected[] = {
      {"Hello", "Hola", Found::Lookup, LookupStep::Exact, false},
      {"houses", "casas-zzz", Found::Lookup, LookupStep::Plural, true},
      {"zzz", "casas-zzz", Found::Unknown, LookupStep::Exact, true},
      {"1.5", "1.5", Found::AsWritten, LookupStep::Exact, false},
      {"xyzzy", "xyzzy", Found::Unknown, LookupStep::Exact, false},
      {"however", "sin embargo", Found::Phrase, LookupStep::Exact, false},
      {"nation", "nacionalidad", Found::Lookup, LookupStep::Shortened, false},
      {"world", "mundo", Found::Lookup, LookupStep::Exact, false},
      {"laters", "luegos", Found::Lookup, LookupStep::Plural, false},
  };
  const std::u32string read = RunSourceText(text, LineBreaks::Lf, false);
  ASSERT_EQ(records.size(), std::size(expected));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const WordRecord& record = records[i];
    ASSERT_GE(record.output_begin, 100u);
    EXPECT_EQ(U8(output.substr(record.output_begin - 100, record.output_length)), expected[i].text) << i;
    EXPECT_EQ(U8(read.substr(record.source_begin, record.source_length)), expected[i].source) << i;
    EXPECT_EQ(record.found, expected[i].found) << expected[i].text;
    if (record.found == Found::Lookup) {
      EXPECT_EQ(record.step, expected[i].step) << expected[i].text;
    }
    EXPECT_EQ(record.part, expected[i].part) << expected[i].text;
  }

  // What a window marks of it: the unknown words and parts, and the guess.
  std::vector<std::string> marked;
  for (const TextMark& mark : MarksOf(records))
    marked.push_back(U8(output.substr(mark.begin - 100, mark.length)) +
                     (mark.kind == TextMark::Kind::Guessed ? " guessed" : " unknown"));
  EXPECT_EQ(marked, (std::vector<std::string>{"zzz unknown", "xyzzy unknown", "nation guessed"}));
}

// A word found only by a guess (a shortened word or a common beginning)
// counts as found, and is counted as guessed; a compound is unknown when a
// part is, else guessed when a part is.
TEST(GuessedCount, CountsTheWordsFoundOnlyByAGuess) {
  const Dictionary dictionary = test::DictionaryOf("hello:hola\r\nhouse:casa\r\nnation:nacional\r\nate:comi\r\n");
  const struct {
    const char* text;
    std::size_t unknown, guessed;
  } rows[] = {
      {"hola casas", 0, 0},          // whole and plural: found
      {"nacionalidad", 0, 1},        // shortened
      {"comillas", 0, 1},            // a common beginning
      {"xyzzy 1.5", 2, 0},           // copied through, the number too: never guessed
      {"casa-nacionalidad", 0, 1},   // a compound with a guessed part
      {"xyzzy-nacionalidad", 1, 0},  // and with an unknown one
  };
  for (const auto& row : rows) {
    StreamedRun run(dictionary, Direction::SpanishToEnglish);
    std::u32string output;
    run.Feed(U32(row.text), output);
    run.Finish(output);
    EXPECT_EQ(run.UnknownCount(), row.unknown) << row.text;
    EXPECT_EQ(run.GuessedCount(), row.guessed) << row.text << " gave " << U8(output);
  }
}

}  // namespace
}  // namespace parlavo
