#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"
#include "session/piece_decoder.h"
#include "session/session.h"
#include "session/text_run.h"
#include "text/text_scan.h"

namespace parlavo {

// One translation of a text that comes in pieces of bytes, as the command
// and the library take it: written in the text's encoding and line ends
// (PieceDecoder says how they are decided), ending as the text ends.
class ByteRun {
 public:
  // A text read whole first comes with its encoding and line ends `known`;
  // a stream's are decided as it comes.
  ByteRun(const Session& session, const RunChoices& choices, std::optional<PieceDecoder::Known> known = std::nullopt);

  // Appends to `bytes` the translation of what the piece completes. On a
  // fault in the text, the translation of what came before it is appended
  // and the fault returned.
  Status Feed(std::string_view piece, std::string& bytes);
  Status Finish(std::string& bytes);

  RunFigures figures() const { return run_.figures(); }

 private:
  Status Fault(const std::string& error, std::string& bytes);
  void Encode(std::string& bytes);

  PieceDecoder decoder_;
  TextRun run_;
  std::u32string translation_;
};

// What a whole text's scan tells its decoder.
inline PieceDecoder::Known KnownFrom(const TextScan& scan) {
  return {scan.encoding(), scan.starts_with_byte_order_mark(), scan.unix_lines()};
}

}  // namespace parlavo
