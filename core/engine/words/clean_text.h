#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace parlavo {

// Removes the punctuation that would keep words from being found: " ? ! and
// the Spanish ¿ ¡ anywhere, and . , - unless they join two letters or
// digits ("1.5", "3,14", "www.example.com", "niño-niña" stay whole).
// Everything else stays, accents included: the lookup folds them where it
// matches, and a word copied through keeps them. With `keep_punctuation`,
// only a - that joins nothing goes: the other marks stay for the run to set
// aside at a word's edges and put back, but a . or , that the hyphens
// beside it leave between two letters or digits ("x.-la"): inside a word, it
// goes as it goes without the option.
//
// `before` is the character that came before the text (a piece of a longer
// one), U'\0' at its start; the end of the text joins nothing, so a caller
// that cleans a text in pieces holds back a piece's trailing marks.
//
// With `marks`, it is resized to the cleaned text's size plus one, and tells
// for each character whether a mark was removed just before it (the last
// entry: at the end): a phrase never crosses one. A byte each (not bits):
// a streamed run appends a piece's to the text's at every piece. A . ! ?
// that went is told apart (kSentenceEnd, else kRemoved): the tagger reads
// where a sentence ends.
using RemovedMarks = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kRemoved = 1, kSentenceEnd = 2;
void CleanText(std::u32string& text, bool keep_punctuation = false, char32_t before = U'\0',
               RemovedMarks* marks = nullptr);

// The marks removed wherever they stand.
inline bool IsSentenceMark(char32_t c) { return c == U'"' || c == U'?' || c == U'!' || c == U'¿' || c == U'¡'; }
// The marks whose fate depends on the characters around them.
inline bool IsJoiningMark(char32_t c) { return c == U'.' || c == U',' || c == U'-'; }
// What Keep Punctuation keeps at a word's edges.
inline bool IsKeptPunctuation(char32_t c) { return IsSentenceMark(c) || (IsJoiningMark(c) && c != U'-'); }

}  // namespace parlavo
