#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"
#include "engine/run_options.h"
#include "engine/word_record.h"
#include "session/piece_decoder.h"
#include "session/session.h"
#include "text/text_scan.h"

namespace parlavo {

class ByteRun;
class ParallelRun;

// What a front end asks of one translation.
struct RunChoices {
  Direction direction = Direction::SpanishToEnglish;
  bool keep_punctuation = false;
  bool use_phrases = true;  // the session's phrase table, when it has one
  unsigned jobs = 1;        // 0: every core this process may use (JobsOrAllCores)
  // Each word in its place: no word order rule, the translation as it was
  // before it (the statistics are the same either way).
  bool word_by_word = false;
  // Each word's class chosen from the words around it by the session's
  // tagger, where it has one, rather than its most frequent class. Not yet
  // the default: on the everyday sentences it lowers BLEU and chrF without
  // kept marks a little both ways, though it raises every figure on the
  // Debian Reference (docs/default-data.md, "The tagger").
  bool tags_in_context = false;
};

// The engine's options for those choices, as every translation takes them.
RunOptions EngineOptions(const Session& session, const RunChoices& choices);

// The figures of a translation.
struct RunFigures {
  std::size_t word_count = 0;
  std::size_t unknown_words = 0;
  std::size_t guessed_words = 0;  // found only by a guess, counted as found
};

// How a translation cuts its text: a stream's blocks of bytes, and the
// parts of characters its threads take (0: the engine's own). Tests make
// them small.
struct RunSizes {
  std::size_t block = std::size_t{1} << 20;
  std::size_t part = 0;
};

// What a Windows-1252 translation could not hold (a character of a UTF-8
// phrase or word class beyond the code page): each such character is
// written as "?", so that no other byte is lost. How many, and the line of
// the translation (from 1) that holds the first.
struct Unwritable {
  std::uint64_t characters = 0;
  std::uint64_t first_line = 0;
};

// What the command notes of a translation's unwritable characters.
std::string UnwritableNote(const Unwritable& unwritable);

// What a whole text's scan tells a translation of bytes.
inline PieceDecoder::Known KnownFrom(const TextScan& scan) {
  return {scan.encoding(), scan.starts_with_byte_order_mark(), scan.unix_lines()};
}

// The one way the command, the library and the window translate: a text
// in pieces, of characters or of bytes, with a session's dictionary,
// phrases and word classes; the translation of each piece as it is done,
// ending as the text ends; the figures, and each word's record when asked.
// The jobs are settled here (0: every core), and every translation of the
// process shares one set of threads, started as jobs first ask for them
// and kept for the next translations.
class Translation {
 public:
  // Characters in and out, as a text box holds them: LF line breaks, written back as LF.
  static Translation OfCharacters(const Session& session, const RunChoices& choices, RunSizes sizes = {});
  // Bytes in and out, in the text's encoding and line ends: `known` for a
  // text read whole first (KnownFrom), none for a stream (byte_run.h says
  // how its encoding is chosen). The same bytes come out on every job count.
  static Translation OfBytes(const Session& session, const RunChoices& choices,
                             std::optional<PieceDecoder::Known> known = std::nullopt, RunSizes sizes = {});
  // Both throw std::runtime_error when the system cannot start the threads asked.

  Translation(Translation&&) noexcept;
  Translation& operator=(Translation&&) noexcept;
  ~Translation();

  // Before the first piece: what the run does with each word (word_record.h).
  void KeepRecords(std::vector<WordRecord>* records);

  // Of characters.
  void Feed(std::u32string_view piece, std::u32string& output);
  void Finish(std::u32string& output);
  // Of bytes: appends the translation of what the piece completes. On a
  // fault in the text, the translation of every word whose separator came
  // before the faulty byte is appended, as if the text ended there, and the
  // fault returned.
  Status Feed(std::string_view piece, std::string& bytes);
  Status Finish(std::string& bytes);

  RunFigures figures() const;
  // Of bytes: none of characters.
  Unwritable unwritable() const;

  // How many translations this process has started, for tests that show
  // a window reads a run's records rather than translating again.
  static std::uint64_t Started();

 private:
  friend class ByteRun;  // it feeds the characters it decodes
  Translation() = default;
  Translation(const Session& session, const RunChoices& choices, LineBreaks breaks, std::size_t part_size);

  // Feed, marking the piece's end (ParallelRun::FeedMarked).
  void FeedMarked(std::u32string_view piece, std::u32string& output);
  std::optional<std::uint64_t> TakeMark();
  // What every part in flight gives; what is not yet in a part stays.
  void Flush(std::u32string& output);

  std::unique_ptr<ParallelRun> run_;  // of characters
  std::unique_ptr<ByteRun> bytes_;    // of bytes: decoded into a translation of characters and encoded back
  bool any_text_ = false;             // an empty text has an empty translation and no word
  bool finished_ = false;
};

}  // namespace parlavo
