#pragma once

// What the sentence rules from English ask of a sentence's records: the
// first word of a translation, the next word written, a word that goes and
// gives its capital on, a Spanish verb's reading. Inside the rules only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_forms.h"
#include "engine/rules/rule_text.h"
#include "engine/run_record.h"
#include "text/letter_case.h"

namespace parlavo::rules {

// Where the first word of a translation begins and ends; begin == end where it has none.
struct WordSpan {
  std::size_t begin = 0, end = 0;
  bool empty() const { return begin == end; }
};
inline WordSpan FirstWordOf(std::u32string_view value) {
  std::size_t begin = 0;
  while (begin < value.size() && !IsSmallLetter(value[begin]) && !IsCapitalLetter(value[begin])) ++begin;
  return {begin, WordEnd(value, begin)};
}
// The same past a "no" before it: a verb's translation may be "no es".
inline WordSpan VerbWordOf(std::u32string_view value) {
  const WordSpan first = FirstWordOf(value);
  if (first.end - first.begin != 2 || !SameFolded(value.substr(first.begin, 2), U"no")) return first;
  const WordSpan next = FirstWordOf(value.substr(first.end));
  return next.empty() ? first : WordSpan{first.end + next.begin, first.end + next.end};
}
inline std::u32string_view VerbWord(const RecordBatch& batch, const RunRecord& record) {
  const std::u32string_view value = batch.Value(record);
  const WordSpan span = VerbWordOf(value);
  return value.substr(span.begin, span.end - span.begin);
}
inline std::u32string_view FirstWord(const RecordBatch& batch, const RunRecord& record) {
  const std::u32string_view value = batch.Value(record);
  const WordSpan span = FirstWordOf(value);
  return value.substr(span.begin, span.end - span.begin);
}

inline std::uint64_t TypedCode(const RunRecord& record) { return FoldedCode(record.word.typed); }

// The first letters of the words a rule asks for, one bit each from "a",
// so that a rule passes most words at the cost of a test: FirstLetters(U"hgu").
consteval std::uint32_t FirstLetters(std::u32string_view letters) {
  std::uint32_t mask = 0;
  for (const char32_t c : letters) mask |= std::uint32_t{1} << (c - U'a');
  return mask;
}
// Whether a word as typed may be one of eight letters at most that begins with one of `letters`.
inline bool MayBeAsked(const RunRecord& record, std::uint32_t letters) {
  const std::u32string_view typed = record.word.typed;
  if (typed.empty() || typed.size() > 8) return false;
  const char32_t c = typed.front() | 0x20;
  return c >= U'a' && c <= U'z' && ((letters >> (c - U'a')) & 1) != 0;
}

// The next record from `r` on that writes a word, before `end`; `end` where none does.
inline std::size_t NextWritten(const RecordBatch& batch, std::size_t r, std::size_t end) {
  while (r < end && batch.Value(batch.records[r]).empty()) ++r;
  return r;
}

// Whether a record may go or change places in a rule: no mark at its edges
// and no line's end.
inline bool Plain(const RunRecord& record) { return !record.line_end && record.after.empty() && record.before.empty(); }

// The record writes nothing; the capital its translation began with goes to `heir`'s.
inline void DropInto(RecordBatch& batch, RunRecord& record, RunRecord& heir) {
  const std::u32string_view value = batch.Value(record);
  const bool capital = !value.empty() && IsCapitalLetter(value.front());
  batch.SetValue(record, U"");
  record.separator = Separator::None;
  const std::u32string_view heir_value = batch.Value(heir);
  if (capital && !heir_value.empty() && IsSmallLetter(heir_value.front())) {
    std::u32string written(heir_value);
    written.front() = Cp1252Capital(written.front());
    batch.SetValue(heir, written);
  }
}

// Of two records side by side, the later's word goes: the earlier's word
// takes its place, marks and all, and the earlier place writes nothing (a
// record that writes nothing at a text's end would leave its place after
// the text). False where the earlier has a mark after it or ends a line,
// or the later one has a mark before it.
inline bool DropLater(RecordBatch& batch, std::size_t earlier, std::size_t later) {
  RunRecord& kept = batch.records[earlier];
  RunRecord& gone = batch.records[later];
  if (earlier + 1 != later || kept.line_end || !kept.after.empty() || !gone.before.empty()) return false;
  std::swap(kept.word, gone.word);
  DropInto(batch, kept, gone);
  return true;
}

// The first word of a record's translation (or the verb's, past a "no")
// becomes `form`, in the case of the word it replaces.
inline void ReplaceWord(RecordBatch& batch, RunRecord& record, std::u32string_view form, bool verb = false) {
  const std::u32string_view value = batch.Value(record);
  const WordSpan span = verb ? VerbWordOf(value) : FirstWordOf(value);
  const std::u32string written = InCaseOf(form, value.substr(span.begin, span.end - span.begin));
  batch.ReplaceInValue(record, span.begin, span.end, written);
}

// The features of a Spanish word read as a form of the verb `lemma`; none where it is none.
inline std::optional<WordFeatures> VerbReading(const WordForms& forms, std::u32string_view word,
                                               std::u32string_view lemma, std::vector<WordForms::Analysis>& readings) {
  if (word.empty()) return std::nullopt;
  forms.Analyses(Language::Spanish, word, readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb && reading.lemma == lemma) return reading.features;
  return std::nullopt;
}

}  // namespace parlavo::rules
