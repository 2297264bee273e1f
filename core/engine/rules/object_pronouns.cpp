#include "engine/rules/object_pronouns.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/word_forms.h"
#include "engine/rules/questions.h"
#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::LooksInfinitive;
using rules::WordEnd;

namespace {

bool Open(const RunRecord& record) {
  return !record.line_end && record.after.empty() && record.separator == Separator::Space;
}

// The words that open the thing given after an indirect object ("the photos").
bool OpensNounPhrase(std::uint64_t code) {
  switch (code) {
    case Code(U"the"):
    case Code(U"a"):
    case Code(U"an"):
    case Code(U"my"):
    case Code(U"your"):
    case Code(U"his"):
    case Code(U"our"):
    case Code(U"their"):
    case Code(U"this"):
    case Code(U"that"):
    case Code(U"these"):
    case Code(U"those"):
    case Code(U"some"):
    case Code(U"every"):
      return true;
    default:
      return false;
  }
}

// The Spanish pronoun before the verb of an English object pronoun, as the
// thing it stands for is given (`indirect`) or is the thing; empty for
// another word.
std::u32string_view CliticOf(std::uint64_t code, bool indirect) {
  switch (code) {
    case Code(U"me"):
      return U"me";
    case Code(U"us"):
      return U"nos";
    case Code(U"you"):
      return U"le";
    case Code(U"him"):
      return indirect ? U"le" : U"lo";
    case Code(U"her"):
      return indirect ? U"le" : U"la";
    case Code(U"it"):
      return indirect ? U"" : U"lo";
    case Code(U"them"):
      return indirect ? U"les" : U"los";
    default:
      return U"";
  }
}

// What the verb's translation is: where the pronoun goes by it.
enum class VerbForm { None, Infinitive, Participle, Finite };
VerbForm FormOf(const WordForms& forms, std::u32string_view word, std::vector<WordForms::Analysis>& readings) {
  forms.Analyses(Language::Spanish, word, readings);
  VerbForm form = VerbForm::None;
  for (const WordForms::Analysis& reading : readings) {
    if (reading.features.category != WordCategory::Verb) continue;
    switch (reading.features.tense) {
      case VerbTense::Infinitive:
        return VerbForm::Infinitive;
      case VerbTense::Participle:
        form = VerbForm::Participle;
        break;
      case VerbTense::Gerund:
      case VerbTense::Imperative:
        break;
      default:
        if (form == VerbForm::None) form = VerbForm::Finite;
    }
  }
  if (form == VerbForm::None && LooksInfinitive(word)) return VerbForm::Infinitive;
  return form;
}

// The record's translation is one word: a phrase's place is its own.
std::u32string_view OneWord(const RecordBatch& batch, const RunRecord& record) {
  const std::u32string_view value = batch.Value(record);
  return WordEnd(value, 0) == value.size() ? value : std::u32string_view();
}

// A verb's form, not be's nor an auxiliary's ("is it", "can you"): a
// preposition's translation may be a verb's form ("for": "para").
bool IsEnglishVerb(const WordForms& forms, std::u32string_view typed, std::vector<WordForms::Analysis>& readings) {
  if (IsAuxiliary(FoldedCode(typed))) return false;
  forms.Analyses(Language::English, typed, readings);
  bool verb = false;
  for (const WordForms::Analysis& reading : readings) {
    if (reading.features.category != WordCategory::Verb) continue;
    if (reading.lemma == U"be") return false;
    verb = true;
  }
  return verb;
}

bool IsHaber(const WordForms& forms, std::u32string_view word, std::vector<WordForms::Analysis>& readings) {
  forms.Analyses(Language::Spanish, word, readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.lemma == U"haber" && reading.features.category == WordCategory::Verb) return true;
  return false;
}

// The pronoun's word moves from `from` back to `to`, the words between one
// place on; a capital that opened the sentence stays first.
void MoveBack(RecordBatch& batch, std::size_t from, std::size_t to, bool sentence_start) {
  const std::u32string_view opened = batch.Value(batch.records[to]);
  const bool capital = sentence_start && !opened.empty() && IsCapitalLetter(opened[0]);
  for (std::size_t r = from; r > to; --r) std::swap(batch.records[r].word, batch.records[r - 1].word);
  if (!capital) return;
  for (const std::size_t r : {to, to + 1}) {
    const std::u32string_view value = batch.Value(batch.records[r]);
    if (value.empty()) continue;
    const char32_t written = r == to ? Cp1252Capital(value[0]) : Cp1252Small(value[0]);
    batch.ReplaceInValue(batch.records[r], 0, 1, std::u32string(1, written));
  }
}

}  // namespace

void PlaceObjectPronouns(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.forms || !options.classes) return;
  thread_local std::vector<WordForms::Analysis> readings;
  for (std::size_t p = first + 1; p < end; ++p) {
    const std::u32string_view typed = batch.records[p].word.typed;
    if (typed.size() < 2 || typed.size() > 4) continue;
    const std::uint64_t code = FoldedCode(typed);
    if (CliticOf(code, false).empty()) continue;
    const std::size_t v = p - 1;
    RunRecord& verb = batch.records[v];
    if (!Open(verb) || batch.records[p].separator == Separator::None) continue;
    const std::u32string_view word = OneWord(batch, verb);
    if (word.empty()) continue;
    const VerbForm form = FormOf(*options.forms, word, readings);
    if (form == VerbForm::None || !IsEnglishVerb(*options.forms, verb.word.typed, readings)) continue;
    bool indirect = false;
    if (p + 1 < end && Open(batch.records[p])) {
      const RunRecord& next = batch.records[p + 1];
      const WordClasses::Kind kind = options.classes->Of(Direction::EnglishToSpanish, next.word.typed);
      // "her book" is hers; "give her the book" gives her the book.
      if (code == Code(U"her") && (kind == WordClasses::Kind::Noun || kind == WordClasses::Kind::Adjective)) continue;
      indirect = OpensNounPhrase(FoldedCode(next.word.typed));
    }
    const std::u32string_view clitic = CliticOf(code, indirect);
    if (clitic.empty()) continue;
    if (form == VerbForm::Infinitive) {  // "ayudarme"
      batch.SetValue(batch.records[p], clitic);
      verb.separator = Separator::None;
      continue;
    }
    std::size_t to = v;  // before the conjugated verb, or before haber and its participle
    if (form == VerbForm::Participle) {
      if (v == first || !Open(batch.records[v - 1])) continue;
      RunRecord& have_record = batch.records[v - 1];
      const std::u32string_view have = OneWord(batch, have_record);
      if (have.empty()) {
        // "haven't": "no he", and the pronoun between them ("no lo he visto").
        const std::u32string_view value = batch.Value(have_record);
        if (value.size() < 4 || FoldedCode(value.substr(0, 3)) != Code(U"no ") || WordEnd(value, 3) != value.size() ||
            !IsHaber(*options.forms, value.substr(3), readings))
          continue;
        batch.ReplaceInValue(have_record, 3, 3, std::u32string(clitic) + U" ");
        batch.SetValue(batch.records[p], U"");
        verb.separator = Separator::None;  // its marks stay after the participle
        continue;
      }
      if (!IsHaber(*options.forms, have, readings)) continue;
      to = v - 1;
    }
    // An imperative that opens the sentence ("Help me") takes its pronoun
    // after it, joined under an accent: left as it is.
    if (v == first && form == VerbForm::Finite) continue;
    bool written_before = false;
    for (std::size_t r = first; r < to; ++r) written_before |= !batch.Value(batch.records[r]).empty();
    batch.SetValue(batch.records[p], clitic);
    MoveBack(batch, p, to, !written_before);
  }
}

}  // namespace parlavo
