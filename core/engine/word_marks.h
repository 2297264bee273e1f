#pragma once

#include <span>
#include <vector>

#include "engine/word_record.h"
#include "text/text_marks.h"

namespace parlavo {

// What a window marks in a translation, from its run's records: the words
// copied through because no step found them, and those found only by a
// guess (a shortened word or a common beginning); for a hyphen compound,
// its parts so. Numbers, addresses and other words copied by their shape
// are not marked. Places are the records' own (characters of the output).
std::vector<TextMark> MarksOf(std::span<const WordRecord> records);

}  // namespace parlavo
