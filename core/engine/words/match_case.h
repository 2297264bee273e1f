#pragma once

#include <cstddef>
#include <string>

namespace parlavo {

// Gives the result's first letter the case of the source's first letter:
// capital after a capital, small after a small. Only letters change. A source
// written in capitals (two letters or more, none small) makes the whole
// result capitals: ÁRBOL gives TREE. A result that is the source but for
// case is the source as typed (https stays https, never hTTPs), and a first
// letter is not made small before capitals the result keeps (USB-C).
std::u32string MatchCase(std::u32string result, std::u32string_view source);
// The same for the part of `text` from `start` on.
void MatchCaseFrom(std::u32string& text, std::size_t start, std::u32string_view source);
char32_t MatchCase(char32_t result_first, std::u32string_view source);

}  // namespace parlavo
