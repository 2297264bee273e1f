#pragma once

// A word of a run between the words stage and the writer: the words stage
// looks it up into a record, the rules (rules/) reorder, drop and rewrite
// records, and the writer (record_writer.h) alone makes text of them.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_features.h"
#include "engine/word_record.h"
#include "engine/words/lookup.h"

namespace parlavo {

// What the writer puts after a record's word.
enum class Separator : std::uint8_t {
  Space,
  LineBreak,  // the text's own: CR LF, or a text box's LF
  None,       // the word went with its separator, or joins the next ("de" + "l")
  De,         // " de ": an English noun before a noun ("el gerente de paquete")
  Tab,        // the text's own tab between two words
};

struct RunRecord {
  // Where it stands: the marks set aside at its edges and what follows it.
  // These stay in place when words change places.
  std::u32string_view before, after;
  Separator separator = Separator::Space;
  bool line_end = false;  // a line's last word: never joined across
  // The word it stands for, which moves with its translation.
  struct Word {
    std::u32string_view typed;                        // its core as typed and cleaned; of a phrase, its first word's
    std::uint32_t value_begin = 0, value_length = 0;  // its translation, in the batch's values
    std::uint32_t parts_begin = 0, parts_count = 0;   // its WordRecords in the batch, where they are kept
    WordFeatures features;                            // what the word forms say of it, where a rule asked
    bool shaped = false;                              // a sentence rule wrote its clause's verb: others leave it
  } word;
};

// The records a run has not written yet, with what they hold.
class RecordBatch {
 public:
  // With `keep_parts`, each record's WordRecords (its place in the text and
  // how it was found) are kept for the writer to place.
  void Clear(bool keep_parts) {
    values_.clear();
    owned_.clear();
    marks_.clear();
    records.clear();
    parts_.clear();
    keep_parts_ = keep_parts;
  }

  std::vector<RunRecord> records;

  std::u32string_view Value(const RunRecord& record) const {
    return std::u32string_view(values_).substr(record.word.value_begin, record.word.value_length);
  }
  // A record is started, its value appended by the caller (AppendValue or
  // the lookup into values()), then ended: its value is what came since.
  RunRecord& Begin(std::u32string_view before, std::u32string_view after, bool line_end, std::u32string_view typed) {
    RunRecord& record = records.emplace_back();
    record.before = before;
    record.after = after;
    record.separator = line_end ? Separator::LineBreak : Separator::Space;
    record.line_end = line_end;
    record.word.typed = typed;
    record.word.value_begin = static_cast<std::uint32_t>(values_.size());
    record.word.parts_begin = static_cast<std::uint32_t>(parts_.size());
    return record;
  }
  void End(RunRecord& record) {
    record.word.value_length = static_cast<std::uint32_t>(values_.size() - record.word.value_begin);
    record.word.parts_count = static_cast<std::uint32_t>(parts_.size() - record.word.parts_begin);
    // The parts' places become places within the value.
    for (std::size_t p = record.word.parts_begin; p < parts_.size(); ++p)
      parts_[p].output_begin -= record.word.value_begin;
  }
  std::u32string& values() { return values_; }
  // Where the lookup puts a record's WordRecords: their places are in values().
  const RecordSink* sink() {
    sink_ = {&parts_, 0};
    return keep_parts_ ? &sink_ : nullptr;
  }

  // The record's translation becomes `text`; its last WordRecord ends where
  // the new text ends, the others keep their places within it.
  void SetValue(RunRecord& record, std::u32string_view text);
  // Its characters [from, to) become `text`: WordRecords that begin after
  // `from` move with what follows, and one that reaches `to` grows.
  void ReplaceInValue(RunRecord& record, std::size_t from, std::size_t to, std::u32string_view text);
  // The marks set aside before its word become `text` (a question's opening mark).
  void SetBefore(RunRecord& record, std::u32string_view text) { record.before = marks_.emplace_back(text); }

  // The first `count` records are written: they go, and what the rest hold stays.
  void DropFirst(std::size_t count);
  // The records left are kept beyond the text their marks and words were
  // read from: each holds its own copy.
  void OwnTheirText();

  bool keep_parts() const { return keep_parts_; }
  WordRecord* parts(const RunRecord& record) { return parts_.data() + record.word.parts_begin; }
  std::vector<WordRecord>& all_parts() { return parts_; }

 private:
  std::uint32_t Store(std::u32string_view text);

  std::u32string values_;
  std::u32string owned_;              // the text of records kept beyond their text (OwnTheirText)
  std::deque<std::u32string> marks_;  // marks a rule set (SetBefore), until the records own their text
  std::vector<WordRecord> parts_;
  RecordSink sink_;
  bool keep_parts_ = false;
};

}  // namespace parlavo
