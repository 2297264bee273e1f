#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "dictionary/direction_index.h"
#include "dictionary/prepared_word.h"
#include "engine/word_record.h"

namespace parlavo {

// How a run found a word: in the dictionary, only by a guess (a shortened
// word or a common beginning: "comillas" gives "ate" from "comí"), or not at
// all. A word joined by hyphens is unknown when a part is, else guessed
// when a part is.
enum class Finding : std::uint8_t { Found, Guessed, Unknown };
inline bool IsGuess(LookupStep step) { return step == LookupStep::Shortened || step == LookupStep::CommonBeginning; }

struct Lookup {
  std::u32string text;   // what to emit in place of the word
  bool unknown = false;  // no step found the word; it is emitted unchanged
  bool guessed = false;  // found only by a guess (Finding::Guessed)
};

// The lookup cascade: an accented word as written, then the word itself, its
// plural, ever shorter beginnings (exact, then plural, down to four letters),
// a common beginning of at least five letters, else the word itself. The
// first line in dictionary order wins at each step. Values come as written,
// and the result's first letter takes the case of the word as typed.
Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction);

// The same, appending the result to `output`; returns how the word was
// found. A run that prepared the word ahead (DirectionIndex::Prepare)
// passes it.
Finding AppendLookup(const DirectionIndex& index, std::u32string_view word, std::u32string& output);
// With a sink, what was found for the word (or each of its parts) is recorded.
Finding AppendLookup(const DirectionIndex& index, std::u32string_view word, const PreparedWord& prepared,
                     std::u32string& output, const RecordSink* sink = nullptr);

// The line the cascade takes for a word as a whole, and by which step;
// none when it is unknown (or only its hyphen-joined parts are found).
std::optional<IndexMatch> WinningMatch(const DirectionIndex& index, std::u32string_view word);

// How the cascade translates a word, as AppendLookup does it: one part, the
// whole word, when it is found whole or unknown; else, for words joined by
// hyphens, one part for each word between them, found or not.
struct WordPart {
  std::size_t start = 0, length = 0;  // in the word
  std::optional<IndexMatch> match;    // none: copied unchanged
};
std::vector<WordPart> LookupParts(const DirectionIndex& index, std::u32string_view word);

// What a match emits in place of `word`: the value as written, a plural's
// s, and the case of the characters that matched.
std::u32string MatchText(const IndexMatch& match, std::u32string_view word);

}  // namespace parlavo
