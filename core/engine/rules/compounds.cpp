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

void WriteCompound(RecordBatch& batch, std::size_t first) {
  RunRecord& head = batch.records[first];
  RunRecord& of = batch.records[first + 1];
  RunRecord& second = batch.records[first + 2];
  if (head.word.value_length == 0 || second.word.value_length == 0) return;
  // A Spanish plural's translation, singular: the English compound's first
  // noun is ("lista de paquetes" is "package list").
  const std::u32string_view second_typed = second.word.typed;
  if (second_typed.size() > 1 && (second_typed.back() == U's' || second_typed.back() == U'S')) {
    const std::u32string_view value = batch.Value(second);
    const std::size_t space = value.rfind(U' ');
    const std::size_t word = space == std::u32string_view::npos ? 0 : space + 1;
    thread_local std::u32string ending;
    const std::size_t length = SingularLength(value.substr(word), ending);
    if (word + length < value.size()) {
      std::u32string singular(value.substr(0, word + length));
      singular.append(ending);
      batch.SetValue(second, singular);
    }
  }
  // "de" goes with its separator; its word stays, empty, after the first noun's.
  batch.SetValue(of, U"");
  of.separator = Separator::None;
  // The second noun's word takes the first place; the first noun's, the
  // place "de" left, its separator gone with "de".
  SwapWords(batch, head, second);
  std::swap(of.word, second.word);
}

}  // namespace parlavo
