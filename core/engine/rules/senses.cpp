#include "engine/rules/senses.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/word_senses.h"
#include "engine/rules/rule_text.h"

namespace parlavo {
namespace {

using rules::InCaseOf;
using rules::SameFolded;

// The determiners that take a Spanish noun's gender and number before it:
// masculine, feminine, then their plurals.
constexpr std::u32string_view kDeterminers[][4] = {
    {U"el", U"la", U"los", U"las"},
    {U"un", U"una", U"unos", U"unas"},
    {U"este", U"esta", U"estos", U"estas"},
    {U"ese", U"esa", U"esos", U"esas"},
    {U"aquel", U"aquella", U"aquellos", U"aquellas"},
    {U"nuestro", U"nuestra", U"nuestros", U"nuestras"},
    {U"vuestro", U"vuestra", U"vuestros", U"vuestras"},
    {U"otro", U"otra", U"otros", U"otras"},
    {U"mucho", U"mucha", U"muchos", U"muchas"},
    {U"todo", U"toda", U"todos", U"todas"},
    {U"mi", U"mi", U"mis", U"mis"},
    {U"tu", U"tu", U"tus", U"tus"},
    {U"su", U"su", U"sus", U"sus"},
};

bool IsPreposition(std::u32string_view value) { return SameFolded(value, U"de") || SameFolded(value, U"a"); }

// A Spanish noun's gender: the word classes', else its ending's ("-a",
// "-ión", "-dad" feminine, "-o" masculine); none where neither tells.
std::optional<bool> Feminine(const RunOptions& options, std::u32string_view noun) {
  if (options.classes)
    if (const auto form = options.classes->SpanishNoun(noun)) return form->feminine;
  const std::u32string_view word = noun.substr(0, noun.find(U' '));
  for (const std::u32string_view ending : {U"a", U"as", U"ión", U"iones", U"dad", U"dades"})
    if (word.ends_with(ending)) return true;
  if (word.ends_with(U"o") || word.ends_with(U"os")) return false;
  return std::nullopt;
}

// The determiner before a noun takes its gender and number: "la" for "el",
// "mis" for "mi", and "del" (a "de" joined to "l") becomes "de la" and back.
void AgreeDeterminer(RecordBatch& batch, std::size_t first, std::size_t noun, bool feminine, bool plural) {
  if (noun <= first) return;
  RunRecord& record = batch.records[noun - 1];
  if (record.separator != Separator::Space || !record.after.empty()) return;
  const std::u32string value(batch.Value(record));
  RunRecord* before = noun - 1 > first ? &batch.records[noun - 2] : nullptr;
  const std::size_t form = (plural ? 2 : 0) + (feminine ? 1 : 0);
  if (SameFolded(value, U"l") && before && before->separator == Separator::None) {
    if (form == 0) return;
    before->separator = Separator::Space;
    batch.SetValue(record, InCaseOf(kDeterminers[0][form], value));
    return;
  }
  for (const auto& forms : kDeterminers) {
    if (std::none_of(std::begin(forms), std::end(forms), [&](std::u32string_view f) { return SameFolded(value, f); }))
      continue;
    const std::u32string_view to = forms[form];
    if (SameFolded(value, to)) return;
    if (to == U"el" && before && before->separator == Separator::Space && before->after.empty() &&
        record.before.empty() && IsPreposition(batch.Value(*before))) {
      before->separator = Separator::None;
      batch.SetValue(record, InCaseOf(U"l", value));
      return;
    }
    batch.SetValue(record, InCaseOf(to, value));
    return;
  }
}

// "a" before a consonant's sound, "an" before a vowel's, as the new sense begins.
void AgreeIndefinite(RecordBatch& batch, std::size_t first, std::size_t noun, std::u32string_view sense) {
  if (noun <= first || sense.empty()) return;
  RunRecord& record = batch.records[noun - 1];
  if (record.separator != Separator::Space || !record.after.empty()) return;
  const std::u32string value(batch.Value(record));
  const bool vowel = std::u32string_view(U"aeiou").find(sense[0]) != std::u32string_view::npos;
  if (SameFolded(value, vowel ? U"a" : U"an")) batch.SetValue(record, InCaseOf(vowel ? U"an" : U"a", value));
}

// The sentence's words, folded, and a filter over their first letters and
// lengths, so that a cue the sentence cannot hold is told without a look at
// each word.
struct SentenceWords {
  std::vector<std::u32string> words;
  std::bitset<1024> shapes;
  static std::size_t Shape(char32_t first, std::size_t length) { return (first * 31 + length) % 1024; }
  void Take(const RecordBatch& batch, std::size_t first, std::size_t end) {
    words.resize(end - first);
    shapes.reset();
    for (std::size_t w = first; w < end; ++w) {
      std::u32string& word = words[w - first];
      word.assign(batch.records[w].word.typed);
      for (char32_t& c : word) c = FoldCase(c);
      if (!word.empty()) shapes.set(Shape(word.front(), word.size()));
    }
  }
  // Whether a word but the one at `at` is the cue or its plural in s or es.
  bool Holds(std::u32string_view cue, std::size_t at) const {
    if (!shapes.test(Shape(cue.front(), cue.size())) && !shapes.test(Shape(cue.front(), cue.size() + 1)) &&
        !shapes.test(Shape(cue.front(), cue.size() + 2)))
      return false;
    for (std::size_t w = 0; w < words.size(); ++w)
      if (w != at && WordSenses::Matches(words[w], cue)) return true;
    return false;
  }
};

// How many of a sense's cues the sentence holds around the word at `at`.
int CuesFound(const WordSenses::Sense& sense, const SentenceWords& sentence, std::size_t at) {
  const std::vector<std::u32string>& words = sentence.words;
  int found = 0;
  for (const WordSenses::Cue& cue : sense.cues) {
    switch (cue.where) {
      case WordSenses::Where::Before:
        found += at > 0 && WordSenses::Matches(words[at - 1], cue.word);
        break;
      case WordSenses::Where::After:
        found += at + 1 < words.size() && WordSenses::Matches(words[at + 1], cue.word);
        break;
      case WordSenses::Where::Anywhere:
        found += sentence.Holds(cue.word, at);
        break;
    }
  }
  return found;
}

}  // namespace

void ChooseSenses(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
                  std::size_t end) {
  const WordSenses* table = options.senses.get();
  if (!table || table->empty()) return;
  // Most sentences hold none of the table's words: told by the filter, and
  // by folding only the words it lets through.
  thread_local std::u32string value, folded;
  std::size_t r = first;
  for (; r < end; ++r) {
    const std::u32string_view typed = batch.records[r].word.typed;
    if (!table->MayHold(direction, typed)) continue;
    folded.assign(typed);
    for (char32_t& c : folded) c = FoldCase(c);
    bool plural = false;
    if (table->Find(direction, folded, plural)) break;
  }
  if (r == end) return;
  thread_local SentenceWords sentence;
  sentence.Take(batch, first, end);
  const std::vector<std::u32string>& words = sentence.words;
  std::optional<bool> technical;
  for (; r < end; ++r) {
    if (!table->MayHold(direction, batch.records[r].word.typed)) continue;
    bool typed_plural = false;
    const WordSenses::Word* entry = table->Find(direction, words[r - first], typed_plural);
    if (!entry) continue;
    RunRecord& record = batch.records[r];
    value.assign(batch.Value(record));
    folded.assign(value);
    for (char32_t& c : folded) c = FoldCase(c);
    // Only a translation the table knows is replaced: a phrase's, or a line of the user's own, stays.
    std::size_t now = entry->senses.size();
    bool plural = false;
    for (std::size_t s = 0; s < entry->senses.size() && now == entry->senses.size(); ++s) {
      const WordSenses::Sense& sense = entry->senses[s];
      if (folded == sense.singular || folded == sense.plural) {
        now = s;
        // A plural the source says, or one its translation shows ("fish", "peces").
        plural = typed_plural || (folded == sense.plural && folded != sense.singular);
      }
    }
    if (now == entry->senses.size()) continue;
    std::size_t chosen = now;
    int most = 0;
    for (std::size_t s = 0; s < entry->senses.size(); ++s) {
      const int found = CuesFound(entry->senses[s], sentence, r - first);
      if (found > most || (found == most && found > 0 && s == now)) {
        most = found;
        chosen = s;
      }
    }
    if (most == 0) {
      // The everyday sense, where the word has one and the sentence is not software's.
      std::size_t everyday = 0;
      while (everyday < entry->senses.size() && !entry->senses[everyday].everyday) ++everyday;
      if (everyday == entry->senses.size()) continue;
      if (!technical)
        technical = std::any_of(words.begin(), words.end(),
                                [&](const std::u32string& word) { return table->IsTechnical(direction, word); });
      if (*technical) continue;
      chosen = everyday;
    }
    if (chosen == now) continue;
    const WordSenses::Sense& sense = entry->senses[chosen];
    const std::u32string& text = plural ? sense.plural : sense.singular;
    batch.SetValue(record, InCaseOf(text, value));
    if (direction == Direction::SpanishToEnglish) {
      AgreeIndefinite(batch, first, r, text);
    } else if (const std::optional<bool> feminine = Feminine(options, text)) {
      AgreeDeterminer(batch, first, r, *feminine, plural);
    }
  }
}

}  // namespace parlavo
