#pragma once

#include <cstddef>
#include <string_view>

namespace parlavo {

// A run reads its text followed by three spaces: they end the last word,
// and the statistics count the three empty words they make as the program
// always has. Finish cuts what they add to the output.
inline constexpr std::u32string_view kRunPadding = U"   ";

// The length of a text box's text as a run counts it, with the padding:
// characters, each line break two.
inline std::size_t RunLength(std::u16string_view text) {
  std::size_t length = kRunPadding.size();
  for (const char16_t c : text)
    if (c < 0xDC00 || c > 0xDFFF) length += c == u'\n' ? 2 : 1;  // the second half of a pair adds nothing
  return length;
}

}  // namespace parlavo
