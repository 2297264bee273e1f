/*
 * Keeps the text behind a batch's records consistent while rules rewrite them and written records
 * go. Translations sit in one shared string that records address by offset, and a rewrite appends
 * the new text and repoints the record, leaving the old text unused until DropFirst packs what is
 * still referenced. Where WordRecords are kept, their places within the value are adjusted with
 * each rewrite.
 */
#include "engine/run_record.h"

#include <algorithm>

namespace parlavo {

void RecordBatch::DropFirst(std::size_t count) {
  thread_local std::u32string kept_values;
  thread_local std::vector<WordRecord> kept_parts;
  kept_values.clear();
  kept_parts.clear();
  records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count));
  for (RunRecord& record : records) {
    // The old offsets still hold here, since values_ and parts_ are overwritten only after the
    // loop; each record is read through them before it is given its new ones.
    const std::u32string_view value = Value(record);
    record.word.value_begin = static_cast<std::uint32_t>(kept_values.size());
    kept_values.append(value);
    const WordRecord* const parts = parts_.data() + record.word.parts_begin;
    record.word.parts_begin = static_cast<std::uint32_t>(kept_parts.size());
    kept_parts.insert(kept_parts.end(), parts, parts + record.word.parts_count);
  }
  values_.assign(kept_values);
  parts_.assign(kept_parts.begin(), kept_parts.end());
}

void RecordBatch::OwnTheirText() {
  // A record kept twice points into owned_ already: the copy goes elsewhere
  // first, and the views are made once it is in place.
  std::u32string owned;
  for (const RunRecord& record : records) {
    owned.append(record.before);
    owned.append(record.after);
    owned.append(record.word.typed);
  }
  // The swap comes before any view is made, because a short string keeps its characters inside the
  // object and views into `owned` would not follow them. The loop below must take the pieces in
  // the order they were appended.
  owned_.swap(owned);
  std::size_t at = 0;
  const auto own = [this, &at](std::u32string_view& text) {
    text = std::u32string_view(owned_).substr(at, text.size());
    at += text.size();
  };
  for (RunRecord& record : records) {
    own(record.before);
    own(record.after);
    own(record.word.typed);
  }
  // Marks set by SetBefore have been copied by now, so no record's view points into them.
  marks_.clear();
}

std::uint32_t RecordBatch::Store(std::u32string_view text) {
  // The text may be a view into the values themselves.
  thread_local std::u32string copy;
  copy.assign(text);
  const auto begin = static_cast<std::uint32_t>(values_.size());
  values_.append(copy);
  return begin;
}

void RecordBatch::SetValue(RunRecord& record, std::u32string_view text) {
  record.word.value_begin = Store(text);
  // Only the size of `text` may be used after Store: if it was a view into the values, the append
  // may have moved them.
  record.word.value_length = static_cast<std::uint32_t>(text.size());
  if (!keep_parts_ || record.word.parts_count == 0) return;
  WordRecord* const first = parts(record);
  WordRecord* const last = first + record.word.parts_count - 1;
  for (WordRecord* part = first; part <= last; ++part) {
    // With parts at [0, 4) and [5, 9), a new text of 6 characters leaves [0, 4) and [5, 6); one of
    // 3 leaves [0, 3) and an empty last part at 3.
    part->output_begin = std::min<std::uint64_t>(part->output_begin, text.size());
    const std::uint64_t end = part == last ? text.size() : std::min<std::uint64_t>(part->output_end(), text.size());
    part->output_length = static_cast<std::uint32_t>(end - part->output_begin);
  }
}

void RecordBatch::ReplaceInValue(RunRecord& record, std::size_t from, std::size_t to, std::u32string_view text) {
  thread_local std::u32string replaced;
  replaced.assign(Value(record));
  replaced.replace(from, to - from, text);
  record.word.value_begin = Store(replaced);
  record.word.value_length = static_cast<std::uint32_t>(replaced.size());
  if (!keep_parts_) return;
  const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(to - from);
  WordRecord* const first = parts(record);
  for (WordRecord* part = first; part < first + record.word.parts_count; ++part) {
    // Replacing [0, 7) by 8 characters gives a shift of 1: a part at [0, 7) grows to [0, 8), and
    // one that begins at 8 moves to 9. A part that begins exactly at `from` grows and does not
    // move.
    if (part->output_begin > from)
      part->output_begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(part->output_begin) + shift);
    else if (part->output_end() >= to)
      part->output_length = static_cast<std::uint32_t>(static_cast<std::int64_t>(part->output_length) + shift);
  }
}

}  // namespace parlavo
