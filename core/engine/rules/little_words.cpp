#include "engine/rules/little_words.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/rules/rule_text.h"
#include "engine/words/match_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::LooksInfinitive;

namespace {

bool IsModal(std::uint64_t code) {
  static constexpr std::uint64_t kModals[] = {Code(U"can"), Code(U"could"), Code(U"must"),  Code(U"should"),
                                              Code(U"may"), Code(U"might"), Code(U"cannot")};
  return std::find(std::begin(kModals), std::end(kModals), code) != std::end(kModals);
}

// A subject and "will" or "would" in one word ("I'll", "they'd"): the
// subject goes and gives its person, the verb after it takes the tense.
LittleWord ContractedWill(std::u32string_view typed) {
  const std::size_t apostrophe = typed.find(U'\'');
  if (apostrophe == std::u32string_view::npos) return {};
  const Subject subject = SubjectOf(typed.substr(0, apostrophe));
  const std::uint64_t ending = FoldedCode(typed.substr(apostrophe));
  if (!subject.applies() || (ending != Code(U"'ll") && ending != Code(U"'d"))) return {};
  return {true, U"", ending == Code(U"'ll") ? Tense::Future : Tense::Conditional, false, subject};
}

// A verb and its "not" in one word, after which a subject pronoun goes: "she
// isn't" is "no es".
bool IsNegatedVerb(std::uint64_t code) {
  switch (code) {
    case Code(U"can't"):
    case Code(U"couldn't"):
    case Code(U"isn't"):
    case Code(U"aren't"):
    case Code(U"wasn't"):
    case Code(U"weren't"):
    case Code(U"haven't"):
    case Code(U"hasn't"):
    case Code(U"hadn't"):
    case Code(U"mustn't"):
      return true;
    default:
      return false;
  }
}

}  // namespace

LittleWord LittleWordOf(Direction direction, const WordAhead& word, const WordAhead& next,
                        WordClasses::Kind next_kind) {
  if (word.line_end || word.mark_after || !word.word.before.empty() || !word.word.after.empty() ||
      !next.word.before.empty() || next.word.core.empty())
    return {};
  const std::u32string_view typed = word.word.core, following = next.word.core;
  if (!MayBeLittleWord(direction, typed)) return {};
  const std::uint64_t code = FoldedCode(typed);
  if (direction == Direction::SpanishToEnglish) {
    if (code == Code(U"se")) return {true, U""};
    if (code == Code(U"para") && next_kind == WordClasses::Kind::Verb && LooksInfinitive(following))
      return {true, U"to"};
    return {};
  }
  if ((code == Code(U"do") || code == Code(U"does") || code == Code(U"did")) && FoldedCode(following) == Code(U"not"))
    return {true, U""};
  // The rest go before a verb only; the next word's class is asked of the few.
  LittleWord rule;
  if (code == Code(U"to"))
    rule = {true, U"para", Tense::Infinitive};
  else if (code == Code(U"will"))
    rule = {true, U"", Tense::Future};
  else if (code == Code(U"would"))
    rule = {true, U"", Tense::Conditional};
  else if (const LittleWord contracted = ContractedWill(typed); contracted.applies) {  // "I'll show" is "mostraré"
    rule = contracted;
    const bool would = contracted.tense == Tense::Conditional;  // "I'd" may be "I had": only before a verb
    if (next_kind == WordClasses::Kind::Noun && !would) return rule;
  } else if (const Subject subject = SubjectOf(typed); subject.applies()) {  // "it shows" is "muestra"
    rule = {true, U"", Tense::None, false, subject};
    const std::uint64_t next_code = FoldedCode(following);
    if ((next_code != Code(U"not") && BetweenSubjectAndVerb(next_code)) || IsNegatedVerb(next_code)) return rule;
    // After a pronoun that is only ever a subject, a word the classes call a
    // noun is a verb: "she works", "they play".
    // So is what follows one of a few adverbs: "we always eat".
    if ((next_kind == WordClasses::Kind::Noun || IsAdverbBeforeVerb(next_code)) && code != Code(U"it") &&
        code != Code(U"you"))
      return rule;
  } else if (IsModal(code))
    rule = {true, U"", Tense::Infinitive, true};
  if (!rule.applies || next_kind != WordClasses::Kind::Verb) return {};
  return rule;
}

bool ApplyLittleWord(const LittleWord& rule, RecordBatch& batch, RunRecord& record) {
  if (rule.stays) return false;
  if (rule.text.empty()) {  // the word goes, and its separator with it
    batch.SetValue(record, U"");
    record.separator = Separator::None;
    return true;
  }
  batch.SetValue(record, MatchCase(std::u32string(rule.text), record.word.typed));
  return false;
}

bool CapitalizeFrom(RecordBatch& batch, std::size_t first) {
  for (std::size_t r = first; r < batch.records.size(); ++r) {
    const RunRecord& record = batch.records[r];
    std::u32string& values = batch.values();
    for (std::size_t i = record.word.value_begin; i < record.word.value_begin + record.word.value_length; ++i)
      if (IsSmallLetter(values[i]) || IsCapitalLetter(values[i])) {
        values[i] = Cp1252Capital(values[i]);
        return true;
      }
  }
  return false;
}

}  // namespace parlavo
