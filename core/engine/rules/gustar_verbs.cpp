#include "engine/rules/gustar_verbs.h"

#include <optional>
#include <string>

#include "engine/rules/rule_text.h"

namespace parlavo {

using rules::Clause;
using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

namespace {

enum class Shape : std::uint8_t {
  Plain,       // "me gusta el café": I like coffee
  Interested,  // "me interesa": I am interested in; "me preocupa": I am worried about
  Hurts,       // "me duele la cabeza": my head hurts; "me pica": it itches
  Thinks,      // "me parece que": I think that
};

struct Liking {
  std::u32string_view spanish, english;
  Shape shape;
};

constexpr Liking kLikings[] = {
    {U"gustar", U"like", Shape::Plain},
    {U"encantar", U"love", Shape::Plain},
    {U"faltar", U"need", Shape::Plain},
    {U"molestar", U"mind", Shape::Plain},
    {U"interesar", U"interested in", Shape::Interested},
    {U"preocupar", U"worried about", Shape::Interested},
    {U"doler", U"hurt", Shape::Hurts},
    {U"picar", U"itch", Shape::Hurts},
    {U"parecer", U"think", Shape::Thinks},
};

bool IsDefiniteArticle(std::uint64_t code) {
  return code == Code(U"el") || code == Code(U"la") || code == Code(U"los") || code == Code(U"las");
}

bool IsConjunction(std::uint64_t code) {
  switch (code) {
    case Code(U"y"):
    case Code(U"e"):
    case Code(U"o"):
    case Code(U"pero"):
    case Code(U"que"):
    case Code(U"porque"):
    case Code(U"cuando"):
    case Code(U"si"):
      return true;
    default:
      return false;
  }
}

// "a mí", "a ellos": the stressed pronoun after "a", as an English subject.
struct Stressed {
  std::u32string_view subject;
  Person person;
  Number number;
};
std::optional<Stressed> StressedOf(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"ti"):
      return Stressed{U"you", Person::Second, Number::Singular};
    case Code(U"ella"):
      return Stressed{U"she", Person::Third, Number::Singular};
    case Code(U"usted"):
      return Stressed{U"you", Person::Second, Number::Singular};
    case Code(U"nosotros"):
    case Code(U"nosotras"):
      return Stressed{U"we", Person::First, Number::Plural};
    case Code(U"vosotros"):
    case Code(U"vosotras"):
    case Code(U"ustedes"):
      return Stressed{U"you", Person::Second, Number::Plural};
    case Code(U"ellos"):
    case Code(U"ellas"):
      return Stressed{U"they", Person::Third, Number::Plural};
    default:
      break;
  }
  if (SameFolded(typed, U"mí")) return Stressed{U"I", Person::First, Number::Singular};
  if (SameFolded(typed, U"él")) return Stressed{U"he", Person::Third, Number::Singular};
  return std::nullopt;
}

std::u32string Negated(std::u32string_view verb) {
  const std::size_t space = verb.find(U' ');
  std::u32string text(verb.substr(0, space));
  text.append(U" not");
  if (space != std::u32string_view::npos) text.append(verb.substr(space));
  return text;
}

// The English verb of `lemma` in the Spanish tense, for a subject of that
// person and number; empty where the forms have none.
std::u32string EnglishVerb(const WordForms& forms, std::u32string_view lemma, VerbTense tense, Person person,
                           Number number, bool negative) {
  const bool third_singular = person == Person::Third && number != Number::Plural;
  std::u32string text;
  switch (tense) {
    case VerbTense::Present:
    case VerbTense::PresentSubjunctive:
      if (negative) {
        text = third_singular ? U"does not " : U"do not ";
        text.append(lemma);
        return text;
      }
      break;
    case VerbTense::Imperfect:
    case VerbTense::Preterite:
    case VerbTense::ImperfectSubjunctive:
      if (negative) {
        text = U"did not ";
        text.append(lemma);
        return text;
      }
      break;
    case VerbTense::Future:
    case VerbTense::Conditional:
      text = tense == VerbTense::Future ? U"will " : U"would ";
      if (negative) text.append(U"not ");
      text.append(lemma);
      return text;
    default:
      return U"";
  }
  const bool present = tense == VerbTense::Present || tense == VerbTense::PresentSubjunctive;
  const WordFeatures wanted{WordCategory::Verb, present ? VerbTense::Present : VerbTense::Past,
                            present ? person : Person::None, present ? number : Number::None};
  const std::optional<std::u32string_view> form = forms.Form(Language::English, lemma, wanted);
  if (form) text.assign(*form);
  return text;
}

}  // namespace

bool ApplyLiking(const WordClasses& classes, const WordForms& forms, Clause& clause, std::size_t r,
                 std::vector<WordForms::Analysis>& analyses) {
  const rules::Clitic clitic = rules::CliticOf(clause.Typed(r));
  if (!clitic.indirect || !clause.Joined(r)) return false;
  const std::size_t verb = r + 1;
  const std::u32string_view typed = clause.Typed(verb);
  if (typed.size() < 4 || !clause.Value(verb).size()) return false;
  forms.Analyses(Language::Spanish, typed, analyses);
  const Liking* liking = nullptr;
  for (const WordForms::Analysis& analysis : analyses)
    for (const Liking& candidate : kLikings)
      if (analysis.features.category == WordCategory::Verb && SameFolded(analysis.lemma, candidate.spanish))
        liking = &candidate;
  if (!liking) return false;
  const rules::SpanishVerb spanish = rules::SpanishVerbOf(forms, typed, liking->spanish, analyses);
  if (!spanish.found) return false;
  const std::uint64_t after = FoldedCode(clause.Typed(verb + 1));
  const std::u32string_view noun = clause.Typed(verb + 2);
  const bool article = clause.Joined(verb) && IsDefiniteArticle(after) && clause.Joined(verb + 1) &&
                       rules::IsNoun(classes, forms, noun, analyses);
  if (liking->shape == Shape::Hurts && !article) return false;
  if (liking->shape == Shape::Thinks && !(clause.Joined(verb) && after == Code(U"que"))) return false;

  // Who likes: the clitic, or a phrase "a ..." before it ("no" between them).
  const bool negative = r > clause.first() && FoldedCode(clause.Typed(r - 1)) == Code(U"no") && clause.Joined(r - 1);
  const std::size_t before = negative ? r - 1 : r;
  std::size_t to = before;
  for (std::size_t i = before; i > clause.first() && before - i < 4; --i) {
    if (!clause.Joined(i - 1)) break;
    if (FoldedCode(clause.Typed(i - 1)) == Code(U"a")) {
      to = i - 1;
      break;
    }
    if (classes.Of(Direction::SpanishToEnglish, clause.Typed(i - 1)) == WordClasses::Kind::Verb ||
        IsConjunction(FoldedCode(clause.Typed(i - 1))))
      break;
  }
  Person person = clitic.person;
  Number number = clitic.number;
  std::optional<Stressed> stressed;
  if (to != before) {
    if (liking->shape == Shape::Hurts) return false;  // "a mi hermano le duele": his, not yet
    if (before - to == 2) stressed = StressedOf(clause.Typed(to + 1));
    if (stressed) {
      person = stressed->person;
      number = stressed->number;
    } else {
      person = Person::Third;
    }
  }
  // The English verb agrees with its new subject; what hurts is its own subject.
  const bool hurts = liking->shape == Shape::Hurts;
  std::u32string english;
  if (liking->shape == Shape::Interested) {
    english = rules::BeOf(spanish.tense, person, number);
    if (english.empty()) return false;
    if (negative) english = Negated(english);
    english.push_back(U' ');
    english.append(liking->english);
  } else {
    english = EnglishVerb(forms, liking->english, spanish.tense, hurts ? Person::Third : person,
                          hurts ? spanish.number : number, negative);
    if (english.empty()) return false;
  }

  if (negative) clause.Drop(r - 1);
  if (to != before) {
    clause.Drop(to);
    if (stressed) clause.Set(to + 1, stressed->subject);
    clause.Drop(r);
  } else {
    clause.Set(r, hurts ? clitic.possessive : clitic.subject);
  }
  clause.Set(verb, english);
  if (liking->shape == Shape::Thinks) {
    clause.Set(verb + 1, U"that");
  } else if (hurts) {
    // "la cabeza" goes before the verb, the possessive in its article's place.
    std::size_t end = verb + 3;
    if (clause.Joined(verb + 2) &&
        classes.Of(Direction::SpanishToEnglish, clause.Typed(verb + 3)) == WordClasses::Kind::Adjective)
      ++end;
    clause.Rotate(verb, verb + 1, end);
    clause.Drop(verb);
  } else if (article) {
    // The thing liked in general takes no article, but for one named by "de".
    const std::uint64_t of = clause.Joined(verb + 2) ? FoldedCode(clause.Typed(verb + 3)) : 0;
    if (of != Code(U"de") && of != Code(U"del")) clause.Drop(verb + 1);
  } else if (clause.Joined(verb) && rules::LooksInfinitive(clause.Typed(verb + 1)) &&
             classes.Of(Direction::SpanishToEnglish, clause.Typed(verb + 1)) == WordClasses::Kind::Verb) {
    const std::u32string_view value = clause.Value(verb + 1);
    if (!value.empty() && !value.starts_with(U"to ")) clause.Set(verb + 1, U"to " + std::u32string(value));
  }
  return true;
}

}  // namespace parlavo
