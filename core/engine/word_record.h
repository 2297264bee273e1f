#pragma once

#include <cstdint>
#include <vector>

#include "dictionary/index_match.h"

namespace parlavo {

// What a run did with one word, for whoever shows or explains a
// translation: where its translation lies in the run's whole output (without
// the marks at its edges and its separator), where the word lies in the text
// the run read (RunSourceText: cleaned, every line break a CR LF), and how it was found. Words
// joined by hyphens that the dictionary has only apart give one record for
// each of them; a phrase gives one record for all its words. Empty words
// give none; the parts of a compound share their word's place in the text.
// Records come in the order their translations are written.
struct WordRecord {
  enum class Found : std::uint8_t {
    Lookup,     // a step of the cascade: `step`
    Phrase,     // a phrase of the phrase table took it
    Unknown,    // copied through: no step found it
    AsWritten,  // a number, an address or a version, copied as it is
  };
  std::uint64_t output_begin = 0;
  std::uint64_t source_begin = 0;
  std::uint32_t output_length = 0;
  std::uint32_t source_length = 0;
  Found found = Found::Unknown;
  LookupStep step = LookupStep::Exact;
  bool part = false;  // one word of a hyphen compound

  std::uint64_t output_end() const { return output_begin + output_length; }
  std::uint64_t source_end() const { return source_begin + source_length; }
  bool operator==(const WordRecord&) const = default;
};

// Where a step of a run puts its records: position i of the output it
// appends to is position `base` + i of the run's whole output.
struct RecordSink {
  std::vector<WordRecord>* records = nullptr;
  std::uint64_t base = 0;
};

}  // namespace parlavo
