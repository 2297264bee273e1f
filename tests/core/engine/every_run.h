#pragma once

// A rule's table of cases holds in every run alike: the plain reference
// over the whole text, the streamed run at every cut (each piece's
// translation taken away, as a caller writes it out), and two threads.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/status.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/parallel_run.h"
#include "engine/streamed_run.h"
#include "reference/translation_run.h"
#include "test_support.h"

namespace parlavo::test {

// The streamed run's translation of `text` in pieces of the sizes `size` gives.
template <typename NextSize>
std::u32string Streamed(StreamedRun& run, std::u32string_view text, NextSize size) {
  std::u32string output, piece;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = size();
    run.Feed(text.substr(at, length), piece);
    output += std::exchange(piece, {});
    at += length;
  }
  run.Finish(piece);
  return output + piece;
}

// A rule's table's options: its fixture's word classes and, unless empty,
// its word forms, which must read.
inline RunOptions RuleOptions(std::string_view classes, std::string_view forms, bool keep_punctuation) {
  RunOptions options;
  options.keep_punctuation = keep_punctuation;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(classes));
  if (forms.empty()) return options;
  auto read = std::make_shared<WordForms>();
  const Status status = WordForms::FromBytes(forms, *read);
  EXPECT_TRUE(status.ok()) << status.message();
  options.forms = std::move(read);
  return options;
}

// `expected` from every run, the streamed run's pieces counted as the
// reference counts them and its records in output order (a word that went
// has an empty place); `context` names the case in a failure.
inline void ExpectEveryRunGives(const Dictionary& dictionary, Direction direction, const RunOptions& options,
                                std::u32string_view text, const std::string& expected, const std::string& context) {
  TranslationRun reference;
  reference.Start(text, direction, options);
  reference.TranslateAll(dictionary);
  EXPECT_EQ(U8(reference.Translation()), expected) << "reference, " << context;
  for (std::size_t cut = 1; cut <= text.size(); ++cut) {
    StreamedRun streamed(dictionary, direction, LineBreaks::CrLf, options);
    std::vector<WordRecord> records;
    streamed.KeepRecords(&records);
    ASSERT_EQ(U8(Streamed(streamed, text, [cut] { return cut; })), expected) << "pieces of " << cut << ", " << context;
    EXPECT_EQ(streamed.pieces(), reference.pieces()) << context;
    for (std::size_t r = 1; r < records.size(); ++r)
      EXPECT_LE(records[r - 1].output_begin + records[r - 1].output_length, records[r].output_begin)
          << "records in output order, at " << r << ", " << context;
  }
  ParallelRun parallel(dictionary, direction, LineBreaks::CrLf, options, 2, 4);
  std::u32string threaded;
  parallel.Feed(text, threaded);
  parallel.Finish(threaded);
  EXPECT_EQ(U8(threaded), expected) << "threaded, " << context;
}

}  // namespace parlavo::test
