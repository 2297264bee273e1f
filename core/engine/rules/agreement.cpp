#include "engine/rules/agreement.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/rules/rule_text.h"

namespace parlavo {

using rules::FoldedCode;
using rules::InCaseOf;
using rules::SameFolded;
using rules::WordEnd;

namespace {

// A Spanish adjective in the gender and number of its noun: -o becomes -a,
// a plural adds -s after a vowel, -es after l, r, n, d. Empty: it stays.
std::u32string Agreed(std::u32string_view written, WordClasses::NounForm noun) {
  if ((!noun.feminine && !noun.plural) || written.find(U' ') != std::u32string_view::npos || written.size() < 2)
    return {};
  std::u32string adjective(written);
  const bool capitals = IsCapitalLetter(adjective.back());
  const auto letter = [&](char32_t c) { return capitals ? Cp1252Capital(c) : c; };
  if (noun.feminine && FoldCase(adjective.back()) == U'o') adjective.back() = letter(U'a');
  if (noun.plural) {
    const char32_t end = FoldCase(adjective.back());
    if (end == U'a' || end == U'e' || end == U'i' || end == U'o' || end == U'u')
      adjective.push_back(letter(U's'));
    else if ((end == U'l' || end == U'r' || end == U'n' || end == U'd') &&
             std::none_of(adjective.begin(), adjective.end(), [](char32_t c) { return ChangesWhenFolded(c); }))
      adjective.append({letter(U'e'), letter(U's')});
  }
  return adjective;
}

}  // namespace

void AgreeAdjective(const WordClasses& classes, RecordBatch& batch, const RunRecord& noun, RunRecord& adjective) {
  const std::u32string_view noun_text = batch.Value(noun);
  if (noun_text.find(U' ') != std::u32string_view::npos || adjective.word.value_length == 0) return;
  const auto form = classes.SpanishNoun(noun_text);
  if (!form) return;
  const std::u32string agreed = Agreed(batch.Value(adjective), *form);
  if (!agreed.empty()) batch.SetValue(adjective, agreed);
}

bool StaysBeforeNoun(Direction direction, const WordAhead& first, const WordAhead& second, WordClasses::Kind first_kind,
                     WordClasses::Kind second_kind) {
  if (direction != Direction::EnglishToSpanish || first_kind != WordClasses::Kind::Adjective ||
      second_kind != WordClasses::Kind::Noun || first.line_end || first.mark_after || !first.word.after.empty() ||
      !second.word.before.empty() || second.word.core.empty())
    return false;
  for (const std::u32string_view adjective : {U"following", U"same", U"next"})
    if (SameFolded(first.word.core, adjective)) return true;
  return false;
}

void AgreeAdjectiveBefore(const WordClasses& classes, RecordBatch& batch, RunRecord& adjective, const RunRecord& noun) {
  const std::u32string_view written = batch.Value(adjective);
  if (written.find(U' ') != std::u32string_view::npos || noun.word.value_length == 0) return;
  const auto form = classes.SpanishNoun(batch.Value(noun));
  if (!form) return;
  const std::u32string agreed = Agreed(written, *form);
  if (!agreed.empty()) batch.SetValue(adjective, agreed);
}

namespace {

// Each article's Spanish forms: masculine and feminine singular, then plural.
struct ArticleForms {
  std::u32string_view english[4];
  std::u32string_view spanish[4];
};
constexpr ArticleForms kArticles[] = {
    {},
    {{U"the"}, {U"el", U"la", U"los", U"las"}},
    {{U"a", U"an"}, {U"un", U"una", U"unos", U"unas"}},
    {{U"this", U"these"}, {U"este", U"esta", U"estos", U"estas"}},
    {{U"those"}, {U"esos", U"esas", U"esos", U"esas"}},
    {{U"other"}, {U"otro", U"otra", U"otros", U"otras"}},
    {{U"many"}, {U"mucho", U"mucha", U"muchos", U"muchas"}},
    {{U"some"}, {U"algún", U"alguna", U"algunos", U"algunas"}},
    {{U"our"}, {U"nuestro", U"nuestra", U"nuestros", U"nuestras"}},
    {{U"your"}, {U"tu", U"tu", U"tus", U"tus"}},
    {{U"its", U"his", U"her", U"their"}, {U"su", U"su", U"sus", U"sus"}},
};

Article ArticleNamed(std::u32string_view word) {
  if (!MayBeArticle(word)) return Article::None;
  struct Named {
    std::uint64_t code;
    Article article;
  };
  static const std::vector<Named> kNamed = [] {
    std::vector<Named> named;
    for (std::size_t a = 1; a < std::size(kArticles); ++a)
      for (const std::u32string_view english : kArticles[a].english)
        if (!english.empty()) named.push_back({FoldedCode(english), static_cast<Article>(a)});
    return named;
  }();
  const std::uint64_t code = FoldedCode(word);
  for (const Named& named : kNamed)
    if (named.code == code) return named.article;
  return Article::None;
}

// Whether the record's translation starts a word of the text written:
// nothing but a space or a line break before it.
bool StartsAWord(const RecordBatch& batch, std::size_t r) {
  if (!batch.records[r].before.empty()) return false;
  while (r-- > 0) {
    const RunRecord& record = batch.records[r];
    if (record.separator != Separator::None) return true;
    if (!record.after.empty()) return false;
    const std::u32string_view value = batch.Value(record);
    if (!value.empty()) return value.back() == U' ' || value.back() == U'\n';
    if (!record.before.empty()) return false;
  }
  return true;
}

// Where "de" or "a" ends the record's translation as a word of its own.
bool EndsWithPreposition(const RecordBatch& batch, std::size_t r, std::u32string_view preposition) {
  const std::u32string_view value = batch.Value(batch.records[r]);
  if (value.size() < preposition.size() || !SameFolded(value.substr(value.size() - preposition.size()), preposition))
    return false;
  if (value.size() == preposition.size()) return StartsAWord(batch, r);
  const char32_t before = value[value.size() - preposition.size() - 1];
  return before == U' ' || before == U'\n';
}

// The first word of the translations from record r on, within them.
std::u32string_view FirstWord(const RecordBatch& batch, std::size_t r) {
  const std::u32string_view value = batch.Value(batch.records[r]);
  return value.substr(0, WordEnd(value, 0));
}

// The word after that one: in the same translation after a space, or the
// next record's first where a space alone is between them.
std::u32string_view SecondWord(const RecordBatch& batch, std::size_t r) {
  const RunRecord& record = batch.records[r];
  const std::u32string_view value = batch.Value(record);
  const std::size_t end = WordEnd(value, 0);
  if (end < value.size()) return value[end] == U' ' ? value.substr(end + 1, WordEnd(value, end + 1) - end - 1) : U"";
  if (!record.after.empty()) return U"";
  if (record.separator == Separator::De) return U"de";
  if (record.separator != Separator::Space || r + 1 >= batch.records.size() || !batch.records[r + 1].before.empty())
    return U"";
  return FirstWord(batch, r + 1);
}

}  // namespace

Article ArticleOf(const WordAhead& word, const WordAhead& next) {
  if (word.line_end || word.mark_after || !word.word.after.empty() || !next.word.before.empty()) return Article::None;
  const Article article = ArticleNamed(word.word.core);
  return article != Article::None && ArticleNamed(next.word.core) == Article::None ? article : Article::None;
}

void AgreeArticle(const WordClasses& classes, Article article, RecordBatch& batch, std::size_t a) {
  if (a + 1 >= batch.records.size()) return;
  const std::u32string translated(batch.Value(batch.records[a]));
  const ArticleForms& forms = kArticles[static_cast<std::size_t>(article)];
  const bool definite = article == Article::Definite;
  // A dictionary of its own may say otherwise: then the article stays.
  const bool listed = definite || article == Article::Indefinite
                          ? SameFolded(translated, forms.spanish[0])
                          : std::any_of(std::begin(forms.spanish), std::end(forms.spanish),
                                        [&](std::u32string_view form) { return SameFolded(translated, form); });
  if (!listed) return;
  auto noun = classes.SpanishNoun(FirstWord(batch, a + 1));
  // What follows may be an adjective that stays before its noun: "la siguiente orden".
  if (!noun) noun = classes.SpanishNoun(SecondWord(batch, a + 1));
  // Only "the" and "a" take the masculine singular without a noun that says so.
  if (!noun && !definite && article != Article::Indefinite) return;
  const bool feminine = noun && noun->feminine, plural = noun && noun->plural;
  const std::size_t form = (plural ? 2 : 0) + (feminine ? 1 : 0);
  // "de el" is "del", "a el" is "al": "DE EL" is "DEL"; "De el" is "Del".
  if (definite && form == 0 && a > 0 && batch.records[a].before.empty()) {
    RunRecord& before = batch.records[a - 1];
    if (before.separator == Separator::Space && before.after.empty())
      for (const std::u32string_view preposition : {std::u32string_view(U"de"), std::u32string_view(U"a")})
        if (EndsWithPreposition(batch, a - 1, preposition)) {
          before.separator = Separator::None;
          batch.SetValue(batch.records[a], InCaseOf(U"l", std::u32string_view(translated).substr(1)));
          return;
        }
  }
  const std::u32string agreed = InCaseOf(forms.spanish[form], translated);
  if (agreed != translated) batch.SetValue(batch.records[a], agreed);
}

}  // namespace parlavo
