#pragma once

namespace parlavo {

// Lookups compare case-folded one-byte keys. Every dictionary character is a
// Windows-1252 byte; a text character folds to the byte of the dictionary
// character it equals without regard to case. Characters that equal none
// become kNoMatchByte: a CR, which never occurs inside a dictionary line.
constexpr unsigned char kNoMatchByte = '\r';

unsigned char KeyByte(char32_t c);
unsigned char KeyByteOfCp1252(unsigned char byte);

}  // namespace parlavo
