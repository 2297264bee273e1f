#pragma once

#include <string>
#include <string_view>

namespace parlavo {

enum class TextEncoding { Utf8, Cp1252 };

struct DecodedText {
  std::u32string text;
  TextEncoding encoding;
};

// Bytes that are valid UTF-8 (a leading byte-order mark is dropped) are read
// as UTF-8; anything else as Windows-1252.
DecodedText DecodeAuto(std::string_view bytes);

}  // namespace parlavo
