/*
 * Converts between Windows-1252 bytes and code points. Decoding is one lookup a byte in a
 * 256-entry table built at compile time, and every byte has an answer. Encoding may meet a
 * character without a byte; EncodeAppend then puts the caller's string back to its old length, and
 * Encode searches the text again to name the character.
 */
#include "text/cp1252.h"

#include <array>

namespace parlavo::cp1252 {
namespace {

// 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char32_t, 256> kCharacters = [] {
  std::array<char32_t, 256> characters{};
  for (std::size_t b = 0; b < 256; ++b) characters[b] = b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : b;
  return characters;
}();

}  // namespace

char32_t ToUnicode(unsigned char byte) { return kCharacters[byte]; }

void DecodeAppend(std::string_view bytes, std::u32string& text) {
  const std::size_t at = text.size();
  text.resize(at + bytes.size());
  // The cast matters where char is signed: byte 0xE9 would otherwise become a negative index.
  for (std::size_t i = 0; i < bytes.size(); ++i) text[at + i] = kCharacters[static_cast<unsigned char>(bytes[i])];
}

std::optional<unsigned char> FromUnicode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // 0x20AC is found at place 0 and gives 0x80, while the character 0x80 is not in the table and
  // has no byte. 0x81 stands for itself at place 1.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::u32string Decode(std::string_view bytes) {
  std::u32string text;
  DecodeAppend(bytes, text);
  return text;
}

EncodeResult Encode(std::u32string_view text) {
  EncodeResult result;
  if (!EncodeAppend(text, result.bytes)) {
    // EncodeAppend reports only that it failed, so the text is searched for the first character
    // without a byte; result.bytes stays empty.
    for (const char32_t c : text)
      if (!FromUnicode(c)) {
        result.unrepresentable = c;
        break;
      }
  }
  return result;
}

bool EncodeAppend(std::u32string_view text, std::string& bytes) {
  const std::size_t start = bytes.size();
  bytes.resize(start + text.size());
  char* out = bytes.data() + start;
  // Nearly always every character is its own byte: then one pass that
  // checks and one that copies, both without a branch a character.
  const auto own_byte = [](char32_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); };
  bool all_own = true;
  for (const char32_t c : text) all_own &= own_byte(c);
  if (all_own) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return true;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = FromUnicode(text[i]);
    if (!byte) {
      // The string was grown before the loop, so cutting it back also drops the characters already
      // written.
      bytes.resize(start);
      return false;
    }
    out[i] = static_cast<char>(*byte);
  }
  return true;
}

}  // namespace parlavo::cp1252
