#include "engine/rules/compounds.h"

#include <string>

#include "engine/rules/rule_text.h"
#include "engine/rules/word_order.h"

namespace parlavo {

using rules::InCaseOf;
using rules::SameFolded;

namespace {

// An English plural made singular: "packages" "package", "entries"
// "entry", "switches" "switch"; a word that is no plural stays.
std::size_t SingularLength(std::u32string_view word, std::u32string& ending) {
  ending.clear();
  const auto ends = [&](std::u32string_view tail) {
    return word.size() > tail.size() + 1 && SameFolded(word.substr(word.size() - tail.size()), tail);
  };
  if (ends(U"ies")) {
    ending = InCaseOf(U"y", word.substr(word.size() - 3));
    return word.size() - 3;
  }
  for (const std::u32string_view tail : {U"ches", U"shes", U"sses", U"xes"})
    if (ends(tail)) return word.size() - 2;
  if (ends(U"s") && !ends(U"ss") && !ends(U"us") && !ends(U"is")) return word.size() - 1;
  return word.size();
}

bool CountsOrSorts(std::u32string_view word) {
  for (const std::u32string_view head :
       {U"tipo", U"tipos", U"clase", U"clases", U"parte", U"partes", U"conjunto", U"grupo", U"cantidad", U"serie",
        U"mayoría", U"resto", U"número", U"lista", U"ejemplo", U"uso", U"forma", U"manera"})
    if (SameFolded(word, head)) return true;
  return false;
}

}  // namespace

bool MakesCompound(const WordAhead& first, const WordAhead& of, const WordAhead& second, WordClasses::Kind first_kind,
                   WordClasses::Kind second_kind) {
  using Kind = WordClasses::Kind;
  if (first_kind != Kind::Noun || !SameFolded(of.word.core, U"de")) return false;
  for (const WordAhead* word : {&first, &of})
    if (word->line_end || word->mark_after || !word->word.after.empty()) return false;
  if (!of.word.before.empty() || !second.word.before.empty() || first.word.core.empty() || second.word.core.empty() ||
      CountsOrSorts(first.word.core))
    return false;
  return second_kind == Kind::Noun;
}

void WriteCompound(std::u32string& output, std::size_t first, std::size_t of, std::size_t second,
                   std::size_t second_end, std::u32string_view first_typed, std::u32string_view second_typed,
                   const RecordSink* sink, std::size_t first_record, std::size_t second_record) {
  if (of - 1 == first || second_end == second) return;
  // A Spanish plural's translation, singular: the English compound's first
  // noun is ("lista de paquetes" is "package list").
  if (second_typed.size() > 1 && (second_typed.back() == U's' || second_typed.back() == U'S')) {
    const std::size_t last = output.rfind(U' ', second_end - 1);
    const std::size_t word = last == std::u32string::npos || last < second ? second : last + 1;
    thread_local std::u32string ending;
    const std::size_t length = SingularLength(std::u32string_view(output).substr(word, second_end - word), ending);
    if (word + length < second_end) {
      output.replace(word + length, second_end - word - length, ending);
      const std::size_t end = word + length + ending.size();
      if (sink)
        for (std::size_t r = second_record; r < sink->records->size(); ++r) {
          WordRecord& record = (*sink->records)[r];
          const std::uint64_t absolute_end = sink->base + end;
          if (record.output_begin + record.output_length > absolute_end)
            record.output_length =
                static_cast<std::uint32_t>(absolute_end > record.output_begin ? absolute_end - record.output_begin : 0);
        }
      second_end = end;
    }
  }
  // "de" goes; its records stay at the end of the first noun's, empty.
  const std::size_t gone = second - of;
  output.erase(of, gone);
  if (sink)
    for (std::size_t r = first_record; r < sink->records->size(); ++r) {
      WordRecord& record = (*sink->records)[r];
      const std::uint64_t of_begin = sink->base + of;
      if (record.output_begin >= of_begin + gone) {
        record.output_begin -= gone;
      } else if (record.output_begin >= of_begin) {
        record.output_begin = of_begin - 1;
        record.output_length = 0;
      }
    }
  SwapLastTwo(output, first, of, second_end - gone, first_typed, second_typed, sink, first_record, second_record);
}

}  // namespace parlavo
