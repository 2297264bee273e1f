#pragma once

#include <string>

namespace parlavo {

// Gives the result's first letter the case of the source's first letter:
// capital after a capital, small after a small. Only letters change.
std::u32string MatchCase(std::u32string result, std::u32string_view source);
char32_t MatchCase(char32_t result_first, std::u32string_view source);

}  // namespace parlavo
