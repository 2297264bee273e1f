/*
 * Chooses between two encodings by testing whether the bytes are valid UTF-8.
 */
#include "text/decoding.h"

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

DecodedText DecodeAuto(std::string_view bytes) {
  std::string_view body = bytes;
  if (body.starts_with(utf8::kByteOrderMark)) body.remove_prefix(utf8::kByteOrderMark.size());
  if (utf8::IsValid(body)) return {utf8::Decode(body), TextEncoding::Utf8};
  // Decodes `bytes`, not `body`: without valid UTF-8 after them, the mark's three bytes count as
  // ordinary characters and are kept.
  return {cp1252::Decode(bytes), TextEncoding::Cp1252};
}

}  // namespace parlavo
