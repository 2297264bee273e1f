#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace parlavo {

// The steps of the lookup cascade. The engine decides their order; the
// index answers each one.
enum class LookupStep : std::uint8_t {
  AsWritten,        // an accented word with its accents: él is not el
  Exact,            // the whole word
  Plural,           // the word without its final s
  Shortened,        // ever shorter beginnings, exact then plural, down to kShortestShortening letters
  CommonBeginning,  // the first key sharing the longest beginning of kShortestCommonBeginning letters or more
};

struct IndexMatch {
  std::uint32_t line = 0;  // of `index`, from 0: the first line that answers the step
  std::string_view value;  // the other column's word on that line, as written
  LookupStep step = LookupStep::Exact;
  std::size_t length = 0;  // how many of the word's characters the step matched
  bool plural = false;     // those characters are the key and a final s
};

}  // namespace parlavo
