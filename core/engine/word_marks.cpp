/*
 * Turns a run's word records into the marks for its unknown and guessed words, in the records'
 * order.
 */
#include "engine/word_marks.h"

#include "engine/words/lookup.h"

namespace parlavo {

std::vector<TextMark> MarksOf(std::span<const WordRecord> records) {
  std::vector<TextMark> marks;
  for (const WordRecord& record : records) {
    const bool unknown = record.found == WordRecord::Found::Unknown;
    const bool guessed = record.found == WordRecord::Found::Lookup && IsGuess(record.step);
    // A record that wrote no characters leaves nothing to mark.
    if ((unknown || guessed) && record.output_length > 0)
      marks.push_back(
          {record.output_begin, record.output_length, unknown ? TextMark::Kind::Unknown : TextMark::Kind::Guessed});
  }
  return marks;
}

}  // namespace parlavo
