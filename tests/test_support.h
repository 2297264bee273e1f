#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo::test {

inline std::u32string U32(std::string_view utf8_text) { return utf8::Decode(utf8_text); }
inline std::string U8(std::u32string_view text) { return utf8::Encode(text); }
inline std::string Cp1252(std::string_view utf8_text) { return cp1252::Encode(U32(utf8_text)).bytes; }

// A dictionary from file content written in UTF-8 here and stored as Windows-1252.
inline Dictionary DictionaryOf(std::string_view utf8_content) {
  Dictionary dictionary;
  const Status status = dictionary.LoadBytes(Cp1252(utf8_content));
  if (!status.ok()) throw std::runtime_error(status.message());
  return dictionary;
}

}  // namespace parlavo::test
