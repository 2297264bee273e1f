#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"
#include "session/piece_decoder.h"
#include "session/session.h"
#include "session/text_run.h"
#include "text/text_scan.h"

namespace parlavo {

// How a ByteRun cuts its text: a stream's blocks of bytes, and the parts of
// characters its threads take (0: TextRun's own). Tests make them small.
struct ByteRunSizes {
  std::size_t block = std::size_t{1} << 20;
  std::size_t part = 0;
};

// One translation of a text that comes in pieces of bytes, as the command
// and the library take it: written in the text's encoding and line ends,
// ending as the text ends. The same bytes come out on every job count.
//
// A text read whole first comes with its encoding known. A stream's is
// chosen by the first block of `ByteRunSizes::block` bytes (counted from its start) that
// holds a byte above 127, as PieceEncoding says; when its translation needs
// a character beyond ASCII first, that translation is held back until the
// block after the one whose reading completed the word, and if no such
// byte came by its end, UTF-8 is chosen. A byte that contradicts the
// choice ends the run.
class ByteRun {
 public:
  // `pool`: threads to take, as TextRun does.
  ByteRun(const Session& session, const RunChoices& choices, std::optional<PieceDecoder::Known> known = std::nullopt,
          ByteRunSizes sizes = {}, ThreadPool* pool = nullptr);

  // Appends to `bytes` the translation of what the piece completes. On a
  // fault in the text, the translation of every word whose separator came
  // before the faulty byte is appended, as if the text ended there, and the
  // fault returned.
  Status Feed(std::string_view piece, std::string& bytes);
  Status Finish(std::string& bytes);

  RunFigures figures() const { return run_.figures(); }

  // What a Windows-1252 translation could not hold (a character of a UTF-8
  // phrase or word class beyond the code page): each such character is
  // written as "?", so that no other byte is lost. How many, and the line of the
  // translation (from 1) that holds the first.
  struct Unwritable {
    std::uint64_t characters = 0;
    std::uint64_t first_line = 0;
  };
  const Unwritable& unwritable() const { return unwritable_; }

 private:
  static constexpr std::size_t kLongestSequence = 4;
  Status TakeBlock(std::string_view block, std::string_view next, std::string& bytes);
  Status Decode(std::string_view piece, std::string& bytes);
  void Run(std::u32string_view text, bool marked);
  void Take(std::string& bytes);
  void Choose(TextEncoding encoding, bool byte_order_mark, std::string& bytes);
  void Encode(std::u32string_view translation, std::string& bytes);

  PieceDecoder decoder_;
  TextRun run_;
  std::size_t block_size_;
  std::string block_;                          // a stream's bytes while its encoding is open, not yet in a whole block
  std::size_t blocks_ = 0;                     // whole blocks taken so far
  std::u32string unended_;                     // text after the last separator: its word may still be cut by a fault
  std::u32string translation_;                 // as the run gives it
  std::u32string held_;                        // from its first character beyond ASCII, while the encoding is open
  std::uint64_t given_ = 0;                    // characters of translation the run gave before translation_
  std::optional<std::uint64_t> beyond_ascii_;  // where the first such character stands
  std::optional<std::size_t> needing_block_;   // the block whose reading gave it
  std::size_t marks_taken_ = 0;                // the run marks the end of each block while that is not known
  Unwritable unwritable_;
  std::uint64_t lines_written_ = 0;  // line breaks written, counted until the first unwritable character
};

// What the command notes of a run's unwritable characters.
std::string UnwritableNote(const ByteRun::Unwritable& unwritable);

// What a whole text's scan tells its decoder.
inline PieceDecoder::Known KnownFrom(const TextScan& scan) {
  return {scan.encoding(), scan.starts_with_byte_order_mark(), scan.unix_lines()};
}

}  // namespace parlavo
