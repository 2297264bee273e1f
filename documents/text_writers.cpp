/*
 * Switches between UTF-8 and Windows-1252 by one flag: what ReadsAsUtf8 answers has to go
 * unchanged to both DecodeText and PlainWriter, or the text is misread or comes back in another
 * encoding.
 */
#include "documents/text_writers.h"

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

bool ReadsAsUtf8(std::string_view bytes) { return utf8::IsValid(bytes); }

std::u32string DecodeText(std::string_view bytes, bool utf8) {
  return utf8 ? utf8::Decode(bytes) : cp1252::Decode(bytes);
}

TextWriter PlainWriter(bool utf8) {
  if (utf8) return [](std::u32string_view text, std::string& bytes) { utf8::EncodeAppend(text, bytes); };
  return [](std::u32string_view text, std::string& bytes) {
    for (const char32_t c : text) {
      const auto byte = cp1252::FromUnicode(c);
      bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    }
  };
}

}  // namespace parlavo
