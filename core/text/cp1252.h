#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlavo::cp1252 {

// Every byte maps to one character. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, so any file survives
// a read and a write unchanged.
char32_t ToUnicode(unsigned char byte);

// The byte for a character, or nullopt when the code page has none.
std::optional<unsigned char> FromUnicode(char32_t c);

std::u32string Decode(std::string_view bytes);
void DecodeAppend(std::string_view bytes, std::u32string& text);

struct EncodeResult {
  std::string bytes;
  std::optional<char32_t> unrepresentable;  // the first character that has no byte
};
EncodeResult Encode(std::u32string_view text);
// Appends the bytes to `bytes`; false, with nothing appended, when a
// character has none.
bool EncodeAppend(std::u32string_view text, std::string& bytes);

}  // namespace parlavo::cp1252
