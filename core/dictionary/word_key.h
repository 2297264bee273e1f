#pragma once

#include <array>
#include <string>
#include <string_view>

namespace parlavo {

// Lookups compare case-folded one-byte keys. Every dictionary character is a
// Windows-1252 byte; a text character folds to the byte of the dictionary
// character it equals without regard to case. Characters that equal none
// become kNoMatchByte: a CR, which never occurs inside a dictionary line.
constexpr unsigned char kNoMatchByte = '\r';

// Latin-1 by table (a word's preparation asks of every character), the
// rest by search. Filled when the program starts: not for other statics.
struct Latin1Keys {
  unsigned char key[256], folded[256];
  bool accented[256];
};
extern const Latin1Keys kLatin1Keys;
unsigned char KeyByteBeyondLatin1(char32_t c);
unsigned char FoldedKeyByteBeyondLatin1(char32_t c);
bool ChangesWhenFoldedBeyondLatin1(char32_t c);

inline unsigned char KeyByte(char32_t c) { return c < 256 ? kLatin1Keys.key[c] : KeyByteBeyondLatin1(c); }
unsigned char KeyByteOfCp1252(unsigned char byte);

// The two folds of a Windows-1252 byte as tables, for the indexes, which
// fold the file's words as they read them.
using ByteFold = std::array<unsigned char, 256>;
const ByteFold& Cp1252KeyFold();
const ByteFold& Cp1252FoldedKeyFold();

// The same after the accent fold: the keys of the folded Spanish column, and
// the form in which a text's words are matched against either column.
inline unsigned char FoldedKeyByte(char32_t c) {
  return c < 256 ? kLatin1Keys.folded[c] : FoldedKeyByteBeyondLatin1(c);
}
unsigned char FoldedKeyByteOfCp1252(unsigned char byte);

// A text's word as the index matches it: FoldedKeyByte of each character.
void FoldToKeyBytes(std::u32string_view word, std::string& key);

// Whether the accent fold changes the character (á, Ñ, ý...): a word holding
// one is first looked up as written.
inline bool ChangesWhenFolded(char32_t c) {
  return c < 256 ? kLatin1Keys.accented[c] : ChangesWhenFoldedBeyondLatin1(c);
}

}  // namespace parlavo
