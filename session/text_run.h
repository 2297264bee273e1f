#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/direction.h"
#include "engine/run_options.h"
#include "engine/word_record.h"
#include "session/session.h"

namespace parlavo {

class ParallelRun;
class ThreadPool;

// What a front end asks of one translation.
struct RunChoices {
  Direction direction = Direction::SpanishToEnglish;
  bool keep_punctuation = false;
  bool use_phrases = true;  // the session's phrase table, when it has one
  unsigned jobs = 1;        // 0: every core this process may use (JobsOrAllCores)
  // Each word in its place: no word order rule, the translation as it was
  // before it (the statistics are the same either way).
  bool word_by_word = false;
};

// The figures of a translation.
struct RunFigures {
  std::size_t word_count = 0;
  std::size_t unknown_words = 0;
  std::size_t guessed_words = 0;  // found only by a guess, counted as found
};

// The engine's options for those choices.
RunOptions EngineOptions(const Session& session, const RunChoices& choices);

// One translation of a text that comes in pieces of characters, with a
// session's dictionary and phrases: the translation of each piece as it is
// done, ending as the text ends. `breaks` says how the text breaks its lines
// (a text box's LF is written back as LF).
class TextRun {
 public:
  // `part_size`: the characters a thread takes at once, 0 for the engine's
  // own (tests make it small). With a `pool`, the run takes as many of its
  // threads as the choices' jobs, at most all, instead of starting its own.
  TextRun(const Session& session, const RunChoices& choices, LineBreaks breaks, std::size_t part_size = 0,
          ThreadPool* pool = nullptr);
  ~TextRun();

  // Before the first piece: what the run does with each word (word_record.h).
  void KeepRecords(std::vector<WordRecord>* records);

  void Feed(std::u32string_view piece, std::u32string& output);
  // Feed, marking the piece's end (ParallelRun::FeedMarked).
  void FeedMarked(std::u32string_view piece, std::u32string& output);
  std::optional<std::uint64_t> TakeMark();
  // What every part in flight gives; what is not yet in a part stays.
  void Flush(std::u32string& output);
  void Finish(std::u32string& output);

  RunFigures figures() const;

 private:
  std::unique_ptr<ParallelRun> run_;
  bool any_text_ = false;  // an empty text has an empty translation and no word
  bool finished_ = false;
};

}  // namespace parlavo
