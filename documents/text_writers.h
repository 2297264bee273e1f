#pragma once

#include <string_view>

#include "documents/text_block.h"

namespace parlavo {

// The encoding of a document of text: UTF-8 when all of it is valid UTF-8,
// else Windows-1252 (whose bytes are all characters).
bool ReadsAsUtf8(std::string_view bytes);
std::u32string DecodeText(std::string_view bytes, bool utf8);
// Writes characters in that encoding; one Windows-1252 has no byte for is "?".
TextWriter PlainWriter(bool utf8);

}  // namespace parlavo
