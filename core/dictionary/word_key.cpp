/*
 * Turns Windows-1252 bytes and text characters into the one-byte keys that lookups compare. The
 * tables for bytes and for Latin-1 are filled once at start-up, and characters past Latin-1 are
 * folded on each call. Every key comes from FoldedByte, so a dictionary byte and a text character
 * meet on the same key when their folds agree.
 */
#include "dictionary/word_key.h"

#include <array>

#include "text/accent_fold.h"
#include "text/cp1252.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

constexpr char32_t kGreekSmallMu = 0x3BC;  // the fold of the micro sign

unsigned char FoldedByte(char32_t c) {
  const char32_t folded = FoldCase(c);
  if (const auto byte = cp1252::FromUnicode(folded)) return *byte;
  // Windows-1252 has the micro sign but no Greek mu, so without this case byte 0xB5 would get
  // kNoMatchByte.
  if (folded == kGreekSmallMu) return 0xB5;
  return kNoMatchByte;
}

const ByteFold kCp1252Keys = [] {
  ByteFold table{};
  for (int b = 0; b < 256; ++b) table[b] = FoldedByte(cp1252::ToUnicode(static_cast<unsigned char>(b)));
  return table;
}();

const ByteFold kCp1252FoldedKeys = [] {
  ByteFold table{};
  // The accent goes first, then the case: Á becomes A, then a.
  for (int b = 0; b < 256; ++b) table[b] = FoldedByte(FoldAccent(cp1252::ToUnicode(static_cast<unsigned char>(b))));
  return table;
}();

}  // namespace

const Latin1Keys kLatin1Keys = [] {
  Latin1Keys table{};
  for (char32_t c = 0; c < 256; ++c) {
    table.key[c] = FoldedByte(c);
    table.folded[c] = FoldedByte(FoldAccent(c));
    table.accented[c] = c >= 0xC0 && FoldAccent(c) != c;
  }
  return table;
}();

unsigned char KeyByteOfCp1252(unsigned char byte) { return kCp1252Keys[byte]; }
const ByteFold& Cp1252KeyFold() { return kCp1252Keys; }
const ByteFold& Cp1252FoldedKeyFold() { return kCp1252FoldedKeys; }
unsigned char FoldedKeyByteOfCp1252(unsigned char byte) { return kCp1252FoldedKeys[byte]; }

unsigned char KeyByteBeyondLatin1(char32_t c) { return FoldedByte(c); }
unsigned char FoldedKeyByteBeyondLatin1(char32_t c) { return FoldedByte(FoldAccent(c)); }
bool ChangesWhenFoldedBeyondLatin1(char32_t c) { return FoldAccent(c) != c; }

// One byte per character, so position i of the key is position i of the word.
void FoldToKeyBytes(std::u32string_view word, std::string& key) {
  key.resize(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) key[i] = static_cast<char>(FoldedKeyByte(word[i]));
}

}  // namespace parlavo
