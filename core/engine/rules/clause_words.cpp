/*
 * Sorts a typed Spanish word into a small grammatical class, and rewrites the English values of a
 * clause's records where negation, a lone "tampoco" or a weekday calls for it. Classification
 * compares the letters with no dictionary lookup and keeps no state between calls. The rewriting
 * functions work on the caller's batch by index; they choose by the Spanish word as typed and
 * write its English value, except ItTakesNot, which matches the English value itself. No record is
 * erased here, so indices the caller holds stay good from one rewrite to the next.
 */
#include "engine/rules/clause_words.h"

#include <string>
#include <utility>

#include "engine/rules/rule_text.h"
#include "text/accent_fold.h"
#include "text/letter_case.h"

namespace parlavo::clauses {

using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

namespace {

// Takes the code of a word already stripped of its accents; `accented` carries what the stripping
// lost, so one case can serve both words of a pair such as "él" and "el".
Small ClassifyFolded(std::uint64_t code, bool accented);

}  // namespace

// Question words in their accents: the unaccented ("donde", "que") are
// question words only in a sentence known to be a question.
Small Classify(std::u32string_view typed) {
  // Compared with their accents folded, and told apart by them where two differ ("tú", "tu").
  if (typed.size() > 8) return SameFolded(typed, U"miércoles") ? Small::Weekday : Small::Other;
  // Eight places are enough: longer words returned above, and the longest words in the switch
  // ("nosotros", "entonces") have eight letters. "miércoles" has nine, which is why it is compared
  // apart.
  char32_t letters[8];
  bool accented = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char32_t c = typed[i];
    letters[i] = c < 128 ? c : FoldAccent(FoldCase(c));
    // Set only when a letter outside ASCII folds to one inside it: the "é" of "qué" becomes "e"
    // and sets it. A letter that stays outside ASCII after folding does not.
    accented |= c >= 128 && letters[i] < 128;
  }
  const std::uint64_t code = FoldedCode(std::u32string_view(letters, typed.size()));
  const Small small = ClassifyFolded(code, accented);
  // An accent makes another word of an article or a preposition: "está", "dé".
  if (accented && (small == Small::Determiner || small == Small::Conjunction || small == Small::Preposition))
    return Small::Other;
  // Other classes keep their accents' word: "después" stays a TimeAdverb. "él" and "tú" also pass,
  // since they come back as Pronoun and not as Determiner.
  return small;
}

namespace {

Small ClassifyFolded(std::uint64_t code, bool accented) {
  switch (code) {
    case Code(U"donde"):
    case Code(U"adonde"):
    case Code(U"cuando"):
    case Code(U"como"):
    case Code(U"quien"):
    case Code(U"quienes"):
      // The accent settles it for "dónde"; a bare "donde" gets the weaker class, and the caller
      // must know whether the sentence asks.
      return accented ? Small::QuestionWord : Small::AskingWord;
    case Code(U"que"):
    case Code(U"cual"):
    case Code(U"cuales"):
    case Code(U"cuanto"):
    case Code(U"cuanta"):
    case Code(U"cuantos"):
    case Code(U"cuantas"):
      return accented ? Small::QuestionNoun : Small::AskingNoun;
    case Code(U"a"):
    case Code(U"al"):
    case Code(U"con"):
    case Code(U"de"):
    case Code(U"del"):
    case Code(U"desde"):
    case Code(U"durante"):
    case Code(U"en"):
    case Code(U"entre"):
    case Code(U"hacia"):
    case Code(U"hasta"):
    case Code(U"para"):
    case Code(U"por"):
    case Code(U"sin"):
    case Code(U"sobre"):
    case Code(U"tras"):
      return Small::Preposition;
    case Code(U"el"):
      return accented ? Small::Pronoun : Small::Determiner;
    // "la", "los" and "las" are always articles here, even where they stand as object pronouns; a
    // caller that needs the difference must look at the neighbouring words.
    case Code(U"la"):
    case Code(U"los"):
    case Code(U"las"):
    case Code(U"un"):
    case Code(U"una"):
    case Code(U"unos"):
    case Code(U"unas"):
    case Code(U"mi"):
    case Code(U"mis"):
    case Code(U"tu"):
      // Reached with an accent by "tú" and "mí", which become pronouns, while "tu" and "mi" stay
      // possessives.
      return accented ? Small::Pronoun : Small::Determiner;
    case Code(U"tus"):
    case Code(U"su"):
    case Code(U"sus"):
    case Code(U"nuestro"):
    case Code(U"nuestra"):
    case Code(U"este"):
    case Code(U"esta"):
    case Code(U"estos"):
    case Code(U"estas"):
    case Code(U"ese"):
    case Code(U"esa"):
    case Code(U"esos"):
    case Code(U"esas"):
    case Code(U"todo"):
    case Code(U"toda"):
    case Code(U"todos"):
    case Code(U"todas"):
    case Code(U"cada"):
    case Code(U"esto"):
    case Code(U"eso"):
    case Code(U"aquello"):
      return Small::Determiner;
    case Code(U"lunes"):
    case Code(U"martes"):
    case Code(U"jueves"):
    case Code(U"viernes"):
    case Code(U"sabado"):
    case Code(U"sabados"):
    case Code(U"domingo"):
    case Code(U"domingos"):
      return Small::Weekday;
    case Code(U"despues"):
    case Code(U"antes"):
    case Code(U"ayer"):
    case Code(U"hoy"):
    case Code(U"manana"):
    case Code(U"anoche"):
    case Code(U"ahora"):
    case Code(U"luego"):
    case Code(U"entonces"):
    case Code(U"siempre"):
    case Code(U"todavia"):
    // The class is wider than time: "también", "aquí" and "allí" share it. The accent is not
    // asked, so the word typed without it counts too.
    case Code(U"tambien"):
    case Code(U"aqui"):
    case Code(U"alli"):
    case Code(U"pronto"):
    case Code(U"ya"):
      return Small::TimeAdverb;
    case Code(U"yo"):
    case Code(U"ella"):
    case Code(U"usted"):
    case Code(U"ustedes"):
    case Code(U"ellos"):
    case Code(U"ellas"):
    case Code(U"nosotros"):
    case Code(U"nosotras"):
    case Code(U"vosotros"):
    case Code(U"vosotras"):
      return Small::Pronoun;
    case Code(U"se"):
    case Code(U"te"):
      return accented ? Small::Other : Small::Clitic;  // "sé", "té"
    case Code(U"me"):
    case Code(U"nos"):
    case Code(U"os"):
    case Code(U"lo"):
    case Code(U"le"):
    case Code(U"les"):
      return Small::Clitic;
    case Code(U"y"):
    case Code(U"e"):
    case Code(U"o"):
    case Code(U"pero"):
    case Code(U"porque"):
    case Code(U"si"):
      // "sí" is no conjunction, while "si" is.
      return accented ? Small::Other : Small::Conjunction;
    case Code(U"aunque"):
    case Code(U"mientras"):
      return Small::Conjunction;
    case Code(U"no"):
      return Small::No;
    case Code(U"nunca"):
    case Code(U"jamas"):
      return Small::Never;
    case Code(U"tampoco"):
      return Small::Neither;
    case Code(U"nada"):
      return Small::Nothing;
    case Code(U"nadie"):
      return Small::Nobody;
    case Code(U"ningun"):
    case Code(U"ninguno"):
    case Code(U"ninguna"):
      return Small::NoOne;
    default:
      return Small::Other;
  }
}

}  // namespace

// Only these singular forms match: "semana" is a time noun, "semanas" is not.
bool IsTimeNoun(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"tarde"):
    case Code(U"noche"):
    case Code(U"semana"):
    case Code(U"mes"):
    case Code(U"verano"):
    case Code(U"invierno"):
    case Code(U"vez"):
      return true;
    default:
      return SameFolded(typed, U"mañana") || SameFolded(typed, U"año") || SameFolded(typed, U"día") ||
             SameFolded(typed, U"otoño");
  }
}

// Judges by the ending alone, so a noun such as "libro" passes as well; a true result is a
// possibility, not a proof that the word is a verb.
bool MayBeFirstPerson(std::u32string_view typed) {
  const std::size_t size = typed.size();
  // Keeps back() off an empty word, and keeps the one-letter words "y" and "o" from passing as
  // endings.
  if (size < 2) return false;
  const char32_t last = typed.back();
  // Only é and í, small or capital, are accepted: "compré" passes, "compró" does not.
  if (last >= 128) return last == U'\u00E9' || last == U'\u00ED' || last == U'\u00C9' || last == U'\u00CD';
  switch (last | 0x20) {
    case U'o':
    case U'y':
      return true;
    case U's':
      // The ending "mos" needs at least one letter before it: "vimos" passes, "mos" alone does
      // not.
      return size > 3 && (typed[size - 2] | 0x20) == U'o' && (typed[size - 3] | 0x20) == U'm';
    case U'e':
      // A final "e" counts only in "he"; "compre" is refused.
      return size == 2 && (typed[0] | 0x20) == U'h';
    default:
      return false;
  }
}

bool IsNegation(std::u32string_view typed) {
  switch (typed.size()) {
    case 2:
      return FoldedCode(typed) == Code(U"no");
    case 5:
      return FoldedCode(typed) == Code(U"nunca") || SameFolded(typed, U"jamás");
    case 7:
      return FoldedCode(typed) == Code(U"tampoco");
    default:
      return false;
  }
}

// Empties the record but leaves it in the batch, so the records after it keep their indices.
void Drop(RecordBatch& batch, RunRecord& record) {
  batch.SetValue(record, U"");
  record.separator = Separator::None;
}

// "no es" taken whole as "is not" opens its clause: it takes the subject "it" ("they" for "are not").
bool ItTakesNot(RecordBatch& batch, std::size_t negation) {
  RunRecord& record = batch.records[negation];
  const std::u32string_view value = batch.Value(record);
  const std::u32string_view subject = rules::SameFolded(value, U"is not")    ? U"it "
                                      : rules::SameFolded(value, U"are not") ? U"they "
                                                                             : U"";
  // A capital second letter means the phrase is written in capitals, as "IS NOT", and it is left
  // alone. A match has at least six letters, so value[1] exists whenever the subject is not empty.
  if (subject.empty() || IsCapitalLetter(value[1])) return false;
  std::u32string text(subject);
  text.push_back(FoldCase(value[0]));
  // Only the first letter is replaced: for "Is not" the text is "it i", which gives "it is not".
  // The result opens with a small letter whatever the case before.
  batch.ReplaceInValue(record, 0, 1, text);
  return true;
}

// After a negated verb: "nunca" is its "never", "nada" "anything", "nadie" "anybody".
void NegateAfter(RecordBatch& batch, std::size_t verb, std::size_t end, VerbChange& change) {
  for (std::size_t r = verb + 1; r < end; ++r) {
    RunRecord& record = batch.records[r];
    // Asks the typed word, not the value, so a translation rewritten earlier in the loop cannot
    // change the class of a later word.
    switch (Classify(batch.records[r].word.typed)) {
      case Small::Never:
        // The word leaves its own place, and the flag tells the caller to put "never" with the
        // verb; without it the meaning would be lost.
        change.never = true;
        Drop(batch, record);
        break;
      case Small::Nothing:
        batch.SetValue(record, U"anything");
        break;
      case Small::Nobody:
        batch.SetValue(record, U"anybody");
        // In "no veo a nadie" the verb is record 1 and "nadie" record 3, so the "a" at 2 is
        // dropped. The first test keeps the verb itself from being taken for that "a".
        if (r > verb + 1 && FoldedCode(batch.records[r - 1].word.typed) == Code(U"a"))
          Drop(batch, batch.records[r - 1]);
        break;
      case Small::NoOne:
        batch.SetValue(record, U"any");
        break;
      case Small::Neither:
        batch.SetValue(record, U"either");
        break;
      default:
        break;
    }
  }
}

// "Yo tampoco": "Me neither".
void NeitherAlone(RecordBatch& batch, std::size_t pronoun, std::size_t neither) {
  static constexpr std::pair<std::u32string_view, std::u32string_view> kObjects[] = {
      {U"yo", U"me"},       {U"tú", U"you"},      {U"él", U"him"},     {U"ella", U"her"},
      {U"nosotros", U"us"}, {U"nosotras", U"us"}, {U"ellos", U"them"}, {U"ellas", U"them"}};
  const std::u32string_view typed = batch.records[pronoun].word.typed;
  // A pronoun outside the table, such as "usted", leaves both records as they were, because
  // "neither" is written only along with an object.
  for (const auto& [of, object] : kObjects)
    if (SameFolded(of, typed)) {
      batch.SetValue(batch.records[pronoun], rules::InCaseOf(object, batch.Value(batch.records[pronoun])));
      batch.SetValue(batch.records[neither], U"neither");
    }
}

// "Los sábados" before a verb that is not theirs: "On Saturdays".
void OnWeekdays(RecordBatch& batch, std::size_t begin, std::size_t verb) {
  // Article and weekday must both stand before the verb. Writing the bound as r + 1 < verb also
  // avoids the unsigned wrap that verb - 1 would give at zero. Whether the weekday is the verb's
  // subject is not tested here; the caller decides that before calling.
  for (std::size_t r = begin; r + 1 < verb; ++r) {
    const std::uint64_t code = FoldedCode(batch.records[r].word.typed);
    if ((code == Code(U"los") || code == Code(U"el")) && Classify(batch.records[r + 1].word.typed) == Small::Weekday)
      batch.SetValue(batch.records[r], rules::InCaseOf(U"on", batch.Value(batch.records[r])));
  }
}

}  // namespace parlavo::clauses
