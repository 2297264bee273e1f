/*
 * Appends a range of records to the output text in one pass, and moves each word's place from
 * within its translation to within the whole output.
 */
#include "engine/record_writer.h"

namespace parlavo {
namespace {

std::u32string_view SeparatorText(Separator separator, LineBreaks breaks) {
  switch (separator) {
    case Separator::Space:
      return U" ";
    case Separator::LineBreak:
      return breaks == LineBreaks::CrLf ? U"\r\n" : U"\n";
    case Separator::None:
      return U"";
    case Separator::De:
      return U" de ";
    case Separator::Tab:
      return U"\t";
  }
  return U" ";
}

}  // namespace

void WriteRecords(RecordBatch& batch, std::size_t from, std::size_t to, LineBreaks breaks, std::u32string& output,
                  const RecordSink* sink) {
  const bool placed = sink && batch.keep_parts();
  for (std::size_t r = from; r < to; ++r) {
    const RunRecord& record = batch.records[r];
    if (!record.before.empty()) output.append(record.before);
    // Taken after the marks before the word, so that a part's place counts from the translation's
    // first character.
    const std::size_t value = output.size();
    output.append(batch.Value(record));
    if (!record.after.empty()) output.append(record.after);
    if (record.separator == Separator::Space)
      output.push_back(U' ');
    else
      output.append(SeparatorText(record.separator, breaks));
    if (!placed) continue;
    const WordRecord* part = batch.parts(record);
    for (std::uint32_t p = 0; p < record.word.parts_count; ++p, ++part) {
      WordRecord written = *part;
      // With a base of 100, the translation at 7 in `output` and a part that begins 3 into it, the
      // part is placed at 110.
      written.output_begin += sink->base + value;
      sink->records->push_back(written);
    }
  }
}

}  // namespace parlavo
