// Any bytes of a whole file, its encoding and line ends known from its scan,
// decoded in pieces of any size give what decoding them in one piece gives,
// and always decode.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/byte_run.h"
#include "session/piece_decoder.h"
#include "text/text_scan.h"

namespace {

struct Decoded {
  std::u32string text;
  bool ok = true;
};

Decoded Decode(std::string_view bytes, std::size_t piece_size,
               const std::optional<parlavo::PieceDecoder::Known>& known) {
  parlavo::PieceDecoder decoder = known ? parlavo::PieceDecoder(*known) : parlavo::PieceDecoder();
  Decoded decoded;
  const std::u32string* text = nullptr;
  std::string error;
  for (std::size_t at = 0; at < bytes.size(); at += piece_size) {
    if (!decoder.Decode(bytes.substr(at, piece_size), text, error)) return {decoded.text, false};
    decoded.text += *text;
  }
  if (!decoder.Finish(text, error)) return {decoded.text, false};
  decoded.text += *text;
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece_size = 1 + data[0] % 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  parlavo::TextScan scan;
  scan.Feed(bytes);
  const parlavo::PieceDecoder::Known known = parlavo::KnownFrom(scan);
  const Decoded whole = Decode(bytes, std::max<std::size_t>(bytes.size(), 1), known);
  const Decoded pieces = Decode(bytes, piece_size, known);
  if (!whole.ok || !pieces.ok || whole.text != pieces.text) __builtin_trap();  // a whole file always decodes

  return 0;
}
