#pragma once

namespace parlavo {

// Case-insensitive comparison: two characters are equal when their folds are.
// The Windows-1252 letter pairs fold as Unicode simple case folding folds them.
char32_t FoldCase(char32_t c);

bool IsCapitalLetter(char32_t c);
bool IsSmallLetter(char32_t c);

// The other member of a Windows-1252 letter pair (A-Z, À-Þ except ×, Š Œ Ž Ÿ
// and their small letters), or the character itself when it has none.
char32_t Cp1252Capital(char32_t c);
char32_t Cp1252Small(char32_t c);

}  // namespace parlavo
