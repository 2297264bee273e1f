/*
 * Turns dotted tag text into WordFeatures and back, and matches one set of features against
 * another. Both conversions run over the one table kTags, so a tag added there is both read and
 * written. FieldOf and SetField show the differently typed fields as plain bytes with 0 for None,
 * which lets the parser, the writer and the two comparisons loop over fields instead of naming
 * them. FeaturesAnswer decides whether a form will do at all; FeaturesCloseness then ranks the
 * forms that do.
 */
#include "dictionary/word_features.h"

#include <algorithm>
#include <array>

namespace parlavo {
namespace {

// Each tag of the notation and the field it sets, as a number of that
// field's enum.
enum class Field : std::uint8_t { Category, VerbTense, Person, Number, Gender, Pronoun, Degree };
struct Tag {
  std::string_view name;
  Field field;
  // Not 0 in any row of kTags: the parser takes a field that reads 0 as one not yet set.
  std::uint8_t value;
};

// Nothing checks that `field` and the enum of `value` belong together, so a row that pairs them
// wrongly still compiles and sets another field's number.
template <typename E>
constexpr Tag T(std::string_view name, Field field, E value) {
  return {name, field, static_cast<std::uint8_t>(value)};
}

// Two names may share a value, as "pri" and "pres" do: both are read, but only the first is
// written, so "v.pres" comes back as "v.pri".
constexpr std::array kTags = {
    T("v", Field::Category, WordCategory::Verb),
    T("n", Field::Category, WordCategory::Noun),
    T("adj", Field::Category, WordCategory::Adjective),
    T("prn", Field::Category, WordCategory::Pronoun),
    T("inf", Field::VerbTense, VerbTense::Infinitive),
    T("ger", Field::VerbTense, VerbTense::Gerund),
    T("pp", Field::VerbTense, VerbTense::Participle),
    T("pri", Field::VerbTense, VerbTense::Present),
    T("pres", Field::VerbTense, VerbTense::Present),  // English, any but the third person singular
    T("past", Field::VerbTense, VerbTense::Past),
    T("pii", Field::VerbTense, VerbTense::Imperfect),
    T("ifi", Field::VerbTense, VerbTense::Preterite),
    T("fti", Field::VerbTense, VerbTense::Future),
    T("cni", Field::VerbTense, VerbTense::Conditional),
    T("prs", Field::VerbTense, VerbTense::PresentSubjunctive),
    T("pis", Field::VerbTense, VerbTense::ImperfectSubjunctive),
    T("fts", Field::VerbTense, VerbTense::FutureSubjunctive),
    T("imp", Field::VerbTense, VerbTense::Imperative),
    T("p1", Field::Person, Person::First),
    T("p2", Field::Person, Person::Second),
    T("p3", Field::Person, Person::Third),
    T("sg", Field::Number, Number::Singular),
    T("pl", Field::Number, Number::Plural),
    T("sp", Field::Number, Number::Either),
    T("m", Field::Gender, Gender::Masculine),
    T("f", Field::Gender, Gender::Feminine),
    T("mf", Field::Gender, Gender::Either),
    T("nt", Field::Gender, Gender::Neuter),
    T("subj", Field::Pronoun, PronounCase::Subject),
    T("obj", Field::Pronoun, PronounCase::Object),
    T("tn", Field::Pronoun, PronounCase::Stressed),
    T("pro", Field::Pronoun, PronounCase::BeforeVerb),
    T("enc", Field::Pronoun, PronounCase::AfterVerb),
    T("pos", Field::Pronoun, PronounCase::Possessive),
    T("comp", Field::Degree, Degree::Comparative),
    T("sup", Field::Degree, Degree::Superlative),
};

std::uint8_t FieldOf(const WordFeatures& f, Field field) {
  switch (field) {
    case Field::Category:
      return static_cast<std::uint8_t>(f.category);
    case Field::VerbTense:
      return static_cast<std::uint8_t>(f.tense);
    case Field::Person:
      return static_cast<std::uint8_t>(f.person);
    case Field::Number:
      return static_cast<std::uint8_t>(f.number);
    case Field::Gender:
      return static_cast<std::uint8_t>(f.gender);
    case Field::Pronoun:
      return static_cast<std::uint8_t>(f.pronoun);
    case Field::Degree:
      // Returned below the switch, so that every path of the function ends in a return.
      break;
  }
  return static_cast<std::uint8_t>(f.degree);
}

void SetField(WordFeatures& f, Field field, std::uint8_t value) {
  switch (field) {
    case Field::Category:
      f.category = static_cast<WordCategory>(value);
      return;
    case Field::VerbTense:
      f.tense = static_cast<VerbTense>(value);
      return;
    case Field::Person:
      f.person = static_cast<Person>(value);
      return;
    case Field::Number:
      f.number = static_cast<Number>(value);
      return;
    case Field::Gender:
      f.gender = static_cast<Gender>(value);
      return;
    case Field::Pronoun:
      f.pronoun = static_cast<PronounCase>(value);
      return;
    case Field::Degree:
      f.degree = static_cast<Degree>(value);
      return;
  }
}

// In the order the notation writes them.
constexpr std::array kFields = {Field::Category, Field::Pronoun, Field::VerbTense, Field::Person,
                                Field::Gender,   Field::Number,  Field::Degree};

// The two sides are not alike: a form "sp" answers a question for "sg", but a form "sg" does not
// answer one for "sp", as only the form's Either is widened.
bool FieldAnswers(Field field, std::uint8_t form, std::uint8_t asked) {
  if (form == 0 || asked == 0 || form == asked) return true;
  // A form for both numbers or both genders serves either one.
  if (field == Field::Number)
    return form == static_cast<std::uint8_t>(Number::Either) && asked != static_cast<std::uint8_t>(Number::None);
  // Neuter stays outside Either: a form "mf" answers "m" and "f" but not "nt".
  if (field == Field::Gender)
    return form == static_cast<std::uint8_t>(Gender::Either) &&
           (asked == static_cast<std::uint8_t>(Gender::Masculine) ||
            asked == static_cast<std::uint8_t>(Gender::Feminine));
  return false;
}

}  // namespace

std::optional<WordFeatures> ParseWordFeatures(std::string_view text) {
  WordFeatures features;
  // The bound is <= so that an empty text or one that ends in a dot still gives an empty name,
  // which no tag has, and is refused: "v." has its second name at 2, its size.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('.', at), text.size());
    const std::string_view name = text.substr(at, end - at);
    const Tag* tag = nullptr;
    // After the category the tags may come in any order: "n.pl.f" is read as "n.f.pl" is. "ifi.v"
    // fails at its first tag, "n.sg.pl" at its last, since the number is already set.
    for (const Tag& t : kTags)
      if (t.name == name) tag = &t;
    // Each field once, the category first.
    if (!tag || FieldOf(features, tag->field) != 0 || (at == 0) != (tag->field == Field::Category)) return std::nullopt;
    SetField(features, tag->field, tag->value);
    at = end + 1;
  }
  return features;
}

// Fields left None are passed over, so features with nothing set give an empty text, which
// ParseWordFeatures does not take back.
std::string WordFeaturesText(const WordFeatures& features) {
  std::string text;
  for (const Field field : kFields) {
    const std::uint8_t value = FieldOf(features, field);
    for (const Tag& tag : kTags)
      if (tag.field == field && tag.value == value && value != 0) {
        if (!text.empty()) text += '.';
        text += tag.name;
        break;  // "pri" before "pres": the Present's first name
      }
  }
  return text;
}

bool FeaturesAnswer(const WordFeatures& form, const WordFeatures& asked) {
  for (const Field field : kFields)
    if (!FieldAnswers(field, FieldOf(form, field), FieldOf(asked, field))) return false;
  return true;
}

// Fields not asked for earn nothing, nor does a match through Either: asked for "n.m.sg", a form
// "n.m.sp" scores 2 and "n.m.sg" 3. Features compared with themselves give the highest score a
// question can reach.
int FeaturesCloseness(const WordFeatures& form, const WordFeatures& asked) {
  int same = 0;
  for (const Field field : kFields) same += FieldOf(asked, field) != 0 && FieldOf(form, field) == FieldOf(asked, field);
  return same;
}

}  // namespace parlavo
