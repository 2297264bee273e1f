#include "engine/rules/tenses.h"

#include <cstdint>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::InCaseOf;
using rules::LooksInfinitive;
using rules::WordEnd;

namespace {

// output[begin, end) becomes `text`; the records from `record` on follow.
void ReplaceWord(std::u32string& output, std::size_t begin, std::size_t end, std::u32string_view text,
                 const RecordSink* sink, std::size_t record) {
  const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - begin);
  output.replace(begin, end - begin, text);
  if (sink)
    for (std::size_t r = record; r < sink->records->size(); ++r) {
      WordRecord& at = (*sink->records)[r];
      if (at.output_begin > sink->base + begin)
        at.output_begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(at.output_begin) + shift);
      else if (at.output_begin + at.output_length >= sink->base + end)
        at.output_length = static_cast<std::uint32_t>(static_cast<std::int64_t>(at.output_length) + shift);
    }
}

}  // namespace

bool ApplyTense(const WordClasses& classes, Tense tense, std::u32string_view typed, std::u32string& output,
                std::size_t from, const RecordSink* sink, std::size_t record) {
  std::size_t begin = from;
  while (begin < output.size() && !IsSmallLetter(output[begin]) && !IsCapitalLetter(output[begin])) ++begin;
  if (begin == output.size()) return false;
  std::size_t end = WordEnd(output, begin);
  if (!typed.empty() && !LooksInfinitive(std::u32string_view(output).substr(begin, end - begin)))
    if (const auto infinitive = classes.SpanishInfinitive(typed)) {
      const std::u32string written = InCaseOf(*infinitive, std::u32string_view(output).substr(begin, end - begin));
      ReplaceWord(output, begin, end, written, sink, record);
      end = begin + written.size();
    }
  if (tense == Tense::Infinitive) return true;
  const auto forms = classes.SpanishVerb(std::u32string_view(output).substr(begin, end - begin));
  if (!forms) return true;
  std::u32string form(tense == Tense::Future ? forms->future : forms->conditional);
  if (IsCapitalLetter(output[begin])) form[0] = Cp1252Capital(form[0]);
  ReplaceWord(output, begin, end, form, sink, record);
  return true;
}

}  // namespace parlavo
