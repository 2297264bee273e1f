#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlavo {

enum class Language : std::uint8_t { English, Spanish };

// What a word form says besides its lemma. A field left None says nothing:
// a form that leaves it None serves every value ("bought" is the past of
// every person), and a question that leaves it None takes any. Either is a
// form's "both": "mejor" is masculine and feminine, "you" singular and plural.
enum class WordCategory : std::uint8_t { None, Verb, Noun, Adjective, Pronoun };
enum class VerbTense : std::uint8_t {
  None,
  Infinitive,
  Gerund,
  Participle,
  Present,
  Past,  // English
  Imperfect,
  Preterite,
  Future,
  Conditional,
  PresentSubjunctive,
  ImperfectSubjunctive,
  FutureSubjunctive,
  Imperative,
};
enum class Person : std::uint8_t { None, First, Second, Third };
enum class Number : std::uint8_t { None, Singular, Plural, Either };
enum class Gender : std::uint8_t { None, Masculine, Feminine, Either, Neuter };
// A pronoun's place: subject ("she") or object ("her") in English; in
// Spanish stressed ("ella"), before the verb ("la") or joined after it.
enum class PronounCase : std::uint8_t { None, Subject, Object, Stressed, BeforeVerb, AfterVerb, Possessive };
enum class Degree : std::uint8_t { None, Comparative, Superlative };

struct WordFeatures {
  WordCategory category = WordCategory::None;
  VerbTense tense = VerbTense::None;
  Person person = Person::None;
  Number number = Number::None;
  Gender gender = Gender::None;
  PronounCase pronoun = PronounCase::None;
  Degree degree = Degree::None;

  bool operator==(const WordFeatures&) const = default;
};

// The features of the word forms file's notation, tags joined by dots as
// the Apertium pair names them: "v.ifi.p1.sg" is a verb's preterite, first
// person singular; "n.f.pl" a feminine plural noun. None for a tag it does
// not know or a category missing first.
std::optional<WordFeatures> ParseWordFeatures(std::string_view text);
// The same notation back ("v.ifi.p1.sg"), for messages and tests.
std::string WordFeaturesText(const WordFeatures& features);

// Whether a form of `form` features answers a question for `asked` ones
// (None on either side matches anything; a form's Either matches both
// values), and how many fields it names exactly as asked: of the forms that
// answer, the closest is taken.
bool FeaturesAnswer(const WordFeatures& form, const WordFeatures& asked);
int FeaturesCloseness(const WordFeatures& form, const WordFeatures& asked);

}  // namespace parlavo
