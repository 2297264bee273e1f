#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "session/piece_decoder.h"
#include "session/translation.h"

namespace parlavo {

// The bytes of a Translation::OfBytes: decoded into the characters of a
// translation of its own, whose output is encoded back in the text's
// encoding and line ends.
//
// A text read whole first comes with its encoding known. A stream's is
// chosen by the first block of `RunSizes::block` bytes (counted from its start) that
// holds a byte above 127, as PieceEncoding says; when its translation needs
// a character beyond ASCII first, that translation is held back until the
// block after the one whose reading completed the word, and if no such
// byte came by its end, UTF-8 is chosen. A byte that contradicts the
// choice ends the run.
class ByteRun {
 public:
  // `characters`: with CR LF line breaks, as the text's own are read.
  ByteRun(Translation characters, std::optional<PieceDecoder::Known> known, std::size_t block_size);

  void KeepRecords(std::vector<WordRecord>* records) { run_.KeepRecords(records); }
  // As Translation's.
  Status Feed(std::string_view piece, std::string& bytes);
  Status Finish(std::string& bytes);

  RunFigures figures() const { return run_.figures(); }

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
  Translation run_;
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

}  // namespace parlavo
