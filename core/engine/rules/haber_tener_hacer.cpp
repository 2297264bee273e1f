/*
 * Replaces the literal English of "hay", "tener" and "hacer" with the "be" phrases that English
 * uses, by rewriting the clause's records in place. ApplyThereIs and ApplyTenerHacer each start
 * from one record, match the Spanish as typed and, except for "tener que", ask VerbBegin whether
 * the record's translation is still a plain verb. The words after the verb, looked up in the
 * tables of pairs, decide which idiom it is. AskedInQuestion comes last, because it reorders the
 * value that was just set. The analyses vector is a working buffer lent by the caller for the form
 * lookups.
 */
#include "engine/rules/haber_tener_hacer.h"

#include <cstdint>
#include <string>

#include "engine/rules/rule_text.h"

namespace parlavo {

using rules::Clause;
using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;
using rules::WordEnd;

namespace {

constexpr std::size_t kNone = std::u32string_view::npos;

bool IsSubjectPronoun(std::uint64_t code) {
  switch (code) {
    case Code(U"i"):
    case Code(U"you"):
    case Code(U"he"):
    case Code(U"she"):
    case Code(U"it"):
    case Code(U"we"):
    case Code(U"they"):
      return true;
    default:
      return false;
  }
}

// Where the verb of a translation begins after a subject pronoun the run
// gave it, where each of its words is one `is_verb` allows and the last one
// `is_last` does; kNone else (a phrase's translation, another sense).
template <typename IsVerb, typename IsLast>
std::size_t VerbBegin(std::u32string_view value, IsVerb is_verb, IsLast is_last) {
  std::size_t begin = kNone, at = 0;
  std::uint64_t last = 0;
  while (at < value.size()) {
    const std::size_t end = WordEnd(value, at);
    // No word starts here, as with two spaces in a row, so the value is not a plain verb.
    if (end == at) return kNone;
    const std::uint64_t code = FoldedCode(value.substr(at, end - at));
    // A pronoun counts as a subject at the very start and with something after it; a lone "you"
    // falls through and is rejected.
    if (begin == kNone && at == 0 && IsSubjectPronoun(code) && end < value.size()) {
      // the subject the run supplied
    } else if (is_verb(code)) {
      if (begin == kNone) begin = at;
    } else {
      return kNone;
    }
    last = code;
    // Words may be parted by a space alone; a comma or other mark means a phrase, which stays.
    if (end < value.size() && value[end] != U' ') return kNone;
    at = end + 1;
  }
  return begin != kNone && is_last(last) ? begin : kNone;
}

// Allowed before the main verb but not as the last word: "will have" passes, "will" alone does
// not.
bool IsModal(std::uint64_t code) { return code == Code(U"will") || code == Code(U"would"); }

bool IsHave(std::uint64_t code) {
  return code == Code(U"have") || code == Code(U"has") || code == Code(U"had") || code == Code(U"having");
}

bool IsDoOrMake(std::uint64_t code) {
  switch (code) {
    case Code(U"do"):
    case Code(U"does"):
    case Code(U"did"):
    case Code(U"doing"):
    case Code(U"make"):
    case Code(U"makes"):
    case Code(U"made"):
    case Code(U"making"):
      return true;
    default:
      return false;
  }
}

// Serves as both tests of VerbBegin, so "there is", "has" and "there will be" all pass as
// translations that may be replaced.
bool IsThereIsWord(std::uint64_t code) {
  switch (code) {
    case Code(U"there"):
    case Code(U"is"):
    case Code(U"are"):
    case Code(U"was"):
    case Code(U"were"):
    case Code(U"will"):
    case Code(U"would"):
    case Code(U"be"):
    case Code(U"been"):
    case Code(U"has"):
    case Code(U"have"):
    case Code(U"had"):
      return true;
    default:
      return false;
  }
}

struct Pair {
  std::u32string_view spanish, english;
};

// What a noun says after "tener": "tener hambre" is "be hungry".
constexpr Pair kTenerStates[] = {
    {U"hambre", U"hungry"}, {U"sed", U"thirsty"},     {U"frío", U"cold"},   {U"calor", U"hot"},
    {U"miedo", U"afraid"},  {U"sueño", U"sleepy"},    {U"razón", U"right"}, {U"prisa", U"in a hurry"},
    {U"suerte", U"lucky"},  {U"cuidado", U"careful"},
};
// What a noun says after "hace": "hace frío" is "it is cold".
constexpr Pair kWeather[] = {
    {U"frío", U"cold"}, {U"calor", U"hot"}, {U"viento", U"windy"}, {U"sol", U"sunny"}, {U"fresco", U"cool"},
};
// How much of it: "mucho frío" is "very cold".
constexpr Pair kDegrees[] = {
    {U"mucho", U"very"},    {U"mucha", U"very"},    {U"tanto", U"so"},       {U"tanta", U"so"},
    {U"demasiado", U"too"}, {U"demasiada", U"too"}, {U"bastante", U"quite"},
};
// A length of time, for "hace dos días".
constexpr std::u32string_view kTimes[] = {U"segundo", U"segundos", U"minuto", U"minutos", U"hora", U"horas",
                                          U"día",     U"días",     U"semana", U"semanas", U"mes",  U"meses",
                                          U"año",     U"años",     U"siglo",  U"siglos",  U"rato", U"tiempo"};

// An empty result means the word is not in the table, and the callers branch on that, so no entry
// may have an empty English side.
template <std::size_t N>
std::u32string_view EnglishOf(const Pair (&table)[N], std::u32string_view typed) {
  for (const Pair& pair : table)
    if (SameFolded(pair.spanish, typed)) return pair.english;
  return U"";
}

bool IsTime(std::u32string_view typed) {
  for (const std::u32string_view time : kTimes)
    if (SameFolded(time, typed)) return true;
  return false;
}

// How many before a length of time: "dos", "unas", "muchos".
bool IsQuantity(std::u32string_view typed) {
  // "One" is outside the cardinals asked here, which is why "un" and "una" are in the list below.
  if (rules::IsCardinalAboveOne(typed)) return true;
  switch (FoldedCode(typed)) {
    case Code(U"un"):
    case Code(U"una"):
    case Code(U"unos"):
    case Code(U"unas"):
    case Code(U"varios"):
    case Code(U"varias"):
    case Code(U"algunos"):
    case Code(U"algunas"):
    case Code(U"pocos"):
    case Code(U"pocas"):
    case Code(U"muchos"):
    case Code(U"muchas"):
    case Code(U"mucho"):
    case Code(U"poco"):
      return true;
    default:
      return false;
  }
}

// A participle after "había" makes it the auxiliary ("había comido").
bool IsParticiple(const WordForms* forms, std::u32string_view typed, std::vector<WordForms::Analysis>& analyses) {
  // With no forms to ask, the ending decides: "hablado" and "comido" count as participles.
  if (!forms) return rules::EndsWith(typed, U"ado") || rules::EndsWith(typed, U"ido");
  forms->Analyses(Language::Spanish, typed, analyses);
  // One participle reading among several is enough, even where the word can also be a noun.
  for (const WordForms::Analysis& analysis : analyses)
    if (analysis.features.category == WordCategory::Verb && analysis.features.tense == VerbTense::Participle)
      return true;
  return false;
}

void AskedInQuestion(Clause& clause, std::size_t r) {
  // Must run after the new value is set: it turns "there is" into "is there", and does so just
  // where the verb is the first word written.
  if (clause.IsQuestion() && clause.FirstWritten(r)) clause.Set(r, rules::QuestionOrder(clause.Value(r)));
}

// None stands for every other word, so auxiliary forms such as "ha" or "han" are not taken for
// "there is".
VerbTense TenseOfHaber(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"hay"):
      return VerbTense::Present;
    case Code(U"hubo"):
      return VerbTense::Preterite;
    case Code(U"haya"):
      return VerbTense::PresentSubjunctive;
    case Code(U"hubiera"):
      return VerbTense::ImperfectSubjunctive;
    default:
      break;
  }
  if (SameFolded(typed, U"había")) return VerbTense::Imperfect;
  if (SameFolded(typed, U"habrá")) return VerbTense::Future;
  if (SameFolded(typed, U"habría")) return VerbTense::Conditional;
  return VerbTense::None;
}

}  // namespace

bool MayBeThereIs(std::u32string_view typed) {
  // The lengths are those of the shortest and longest forms, "hay" and "hubiera". The size test
  // has to come first, as it guards typed[0]; the 0x20 bit makes a capital H match too.
  return typed.size() >= 3 && typed.size() <= 7 && (typed[0] | 0x20) == U'h' && TenseOfHaber(typed) != VerbTense::None;
}

void ApplyThereIs(const WordClasses& classes, const WordForms* forms, Clause& clause, std::size_t r,
                  std::vector<WordForms::Analysis>& analyses) {
  const VerbTense tense = TenseOfHaber(clause.Typed(r));
  if (tense == VerbTense::None || VerbBegin(clause.Value(r), IsThereIsWord, IsThereIsWord) == kNone) return;
  const bool joined = clause.Joined(r);
  // In "había comido" the verb is an auxiliary and keeps its translation.
  if (joined && IsParticiple(forms, clause.Typed(r + 1), analyses)) return;
  // "hay que pagar" is "you have to pay".
  if (joined && FoldedCode(clause.Typed(r + 1)) == Code(U"que") && clause.Joined(r + 1) &&
      rules::LooksInfinitive(clause.Typed(r + 2))) {
    // The past forms and both subjunctives share "you had". The "to" goes into the record of
    // "que", so "habrá que pagar" reads "you will have", "to", "pay".
    const std::u32string_view have = tense == VerbTense::Future        ? U"you will have"
                                     : tense == VerbTense::Conditional ? U"you would have"
                                     : tense == VerbTense::Present     ? U"you have"
                                                                       : U"you had";
    clause.Set(r, have);
    clause.Set(r + 1, U"to");
    return;
  }
  // The number comes from what follows, as "hay" is the same for one and for many; with nothing
  // joined after it the singular is used.
  const bool plural = joined && rules::PluralFrom(classes, clause, r + 1);
  const std::u32string_view be = rules::BeOf(tense, Person::Third, plural ? Number::Plural : Number::Singular);
  std::u32string there = U"there ";
  there.append(be);
  // "No hay sitio" is "There is no room"; "no hay nada", "There is nothing".
  if (r > clause.first() && FoldedCode(clause.Typed(r - 1)) == Code(U"no") && clause.Joined(r - 1)) {
    // The "no" before the verb goes and its sense moves behind "there is". "Nada", "nadie" and
    // words in "ning-" carry the negation in their own translation, so a second "no" would double
    // it.
    clause.Drop(r - 1);
    const std::u32string_view next = joined ? clause.Typed(r + 1) : U"";
    if (!(FoldedCode(next) == Code(U"nada") || FoldedCode(next) == Code(U"nadie") ||
          (next.size() > 4 && SameFolded(next.substr(0, 4), U"ning"))))
      there.append(U" no");
  }
  clause.Set(r, there);
  AskedInQuestion(clause, r);
}

void ApplyTenerHacer(const WordForms& forms, Clause& clause, std::size_t r,
                     std::vector<WordForms::Analysis>& analyses) {
  const std::u32string_view typed = clause.Typed(r);
  // Each idiom needs the next word in the same stretch of text, and this must be known before
  // Typed(r + 1) is read.
  if (!clause.Joined(r)) return;
  const std::u32string_view next = clause.Typed(r + 1);
  // Most words after a verb begin none of these idioms: the forms are asked only after one that does.
  const std::uint64_t next_code = FoldedCode(next);
  if (next_code != Code(U"que") && next_code != Code(U"buen") && next_code != Code(U"mal") && !IsQuantity(next) &&
      EnglishOf(kDegrees, next).empty() && EnglishOf(kTenerStates, next).empty() && EnglishOf(kWeather, next).empty())
    return;
  // A word in "t" is tried as tener and any other as hacer; SpanishVerbOf then settles whether it
  // really is one.
  const char32_t initial = typed[0] | 0x20;
  if (initial == U't') {
    const rules::SpanishVerb tener = rules::SpanishVerbOf(forms, typed, U"tener", analyses);
    if (!tener.found) return;
    // "tener que" before an infinitive is "have to".
    if (FoldedCode(next) == Code(U"que")) {
      // Just "que" changes; the verb's own "have" already fits. ApplyInfinitive makes the same
      // change when it starts from the infinitive.
      if (clause.Joined(r + 1) && rules::LooksInfinitive(clause.Typed(r + 2))) clause.Set(r + 1, U"to");
      return;
    }
    const std::size_t verb = VerbBegin(
        clause.Value(r), [](std::uint64_t code) { return IsModal(code) || IsHave(code); }, IsHave);
    if (verb == kNone) return;
    // The state follows the verb directly, or one record later when a degree stands between:
    // "tengo mucha hambre" has its noun at r + 2.
    std::size_t noun = r + 1;
    const std::u32string_view degree = EnglishOf(kDegrees, next);
    if (!degree.empty()) {
      if (!clause.Joined(r + 1)) return;
      ++noun;
    }
    const std::u32string_view state = EnglishOf(kTenerStates, clause.Typed(noun));
    // An age needs a number and then years. "Muchos" and the like are quantities but not
    // cardinals, so "tiene muchos años" is not read as an age.
    const bool age = state.empty() && degree.empty() &&
                     (rules::IsCardinalAboveOne(next) || FoldedCode(next) == Code(U"un")) && clause.Joined(r + 1) &&
                     (SameFolded(clause.Typed(r + 2), U"años") || SameFolded(clause.Typed(r + 2), U"año"));
    // Plain possession, such as "tengo dos perros", ends here and keeps "have".
    if (state.empty() && !age) return;
    if (!degree.empty() && state.find(U' ') != std::u32string_view::npos) return;  // "very in a hurry"
    std::u32string value(clause.Value(r).substr(0, verb));
    // "Tenga cuidado" is a command: "be careful".
    const VerbTense tense = tener.tense == VerbTense::PresentSubjunctive ? VerbTense::Imperative : tener.tense;
    value.append(rules::BeOf(tense, tener.person, tener.number));
    // BeOf gave no form for this tense and person, so the idiom is given up before any record has
    // changed.
    if (value.size() == verb) return;
    clause.Set(r, value);
    if (age) {
      std::u32string years(clause.Value(r + 2));
      years.append(U" old");
      clause.Set(r + 2, years);
    } else {
      if (!degree.empty()) clause.Set(r + 1, degree);
      clause.Set(noun, state);
    }
    AskedInQuestion(clause, r);
    return;
  }
  const rules::SpanishVerb hacer = rules::SpanishVerbOf(forms, typed, U"hacer", analyses);
  // Weather and time have no doer, so "hago" or "hacen" is ordinary doing or making.
  if (!hacer.found || hacer.person == Person::First || hacer.person == Person::Second || hacer.number == Number::Plural)
    return;
  // The position is not needed here, as it is in the tener branch: the whole value is replaced,
  // with any subject in it.
  if (VerbBegin(
          clause.Value(r), [](std::uint64_t code) { return IsModal(code) || IsDoOrMake(code); }, IsDoOrMake) == kNone)
    return;
  const auto it_is = [&](VerbTense tense) {
    std::u32string value = U"it ";
    value.append(rules::BeOf(tense, Person::Third, Number::Singular));
    return value;
  };
  // "hace dos días" is "two days ago".
  if (IsQuantity(next) && clause.Joined(r + 1) && IsTime(clause.Typed(r + 2))) {
    const std::uint64_t quantity = FoldedCode(next);
    // "Tiempo" counts as a length of time just after "mucho" or "poco"; "buen tiempo" is weather
    // and is handled further down.
    if (SameFolded(clause.Typed(r + 2), U"tiempo") && quantity != Code(U"mucho") && quantity != Code(U"poco")) return;
    if (quantity == Code(U"mucho")) clause.Set(r + 1, U"a long");
    if (quantity == Code(U"poco")) clause.Set(r + 1, U"a short");
    // Comes before the tense checks, so "desde hacía dos días" also becomes "for two days".
    if (r > clause.first() && SameFolded(clause.Typed(r - 1), U"desde") && clause.Joined(r - 1)) {
      clause.Set(r - 1, U"for");
      clause.Drop(r);
      return;
    }
    if (hacer.tense != VerbTense::Present && hacer.tense != VerbTense::Imperfect) return;
    // With "que" the span leads into a clause: "hace un mes que" gives "it has been", "a month",
    // "since".
    if (clause.Joined(r + 2) && FoldedCode(clause.Typed(r + 3)) == Code(U"que")) {
      clause.Set(r, hacer.tense == VerbTense::Present ? U"it has been" : U"it had been");
      clause.Set(r + 3, U"since");
      return;
    }
    // "Ago" counts back from now, so the imperfect "hacía dos días" without "que" is left.
    if (hacer.tense != VerbTense::Present) return;
    // English puts "ago" after the span, so it joins the time word's record while the verb's
    // record is dropped.
    std::u32string ago(clause.Value(r + 2));
    ago.append(U" ago");
    clause.Drop(r);
    clause.Set(r + 2, ago);
    return;
  }
  // "hace buen tiempo" is "it is nice weather".
  const std::uint64_t code = FoldedCode(next);
  if ((code == Code(U"buen") || code == Code(U"mal")) && clause.Joined(r + 1) &&
      SameFolded(clause.Typed(r + 2), U"tiempo")) {
    clause.Set(r, it_is(hacer.tense));
    clause.Set(r + 1, code == Code(U"buen") ? U"nice" : U"bad");
    // Set outright, since the word's usual translation may be "time".
    clause.Set(r + 2, U"weather");
    AskedInQuestion(clause, r);
    return;
  }
  std::size_t noun = r + 1;
  // "Mucho" is a quantity as well as a degree, but in "hace mucho calor" no time word follows, so
  // it arrives here and gives "it is", "very", "hot".
  const std::u32string_view degree = EnglishOf(kDegrees, next);
  if (!degree.empty()) {
    if (!clause.Joined(r + 1)) return;
    ++noun;
  }
  const std::u32string_view weather = EnglishOf(kWeather, clause.Typed(noun));
  if (weather.empty()) return;
  clause.Set(r, it_is(hacer.tense));
  if (!degree.empty()) clause.Set(r + 1, degree);
  clause.Set(noun, weather);
  AskedInQuestion(clause, r);
}

}  // namespace parlavo
