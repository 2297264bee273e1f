#include "engine/rules/agreement.h"

#include <algorithm>
#include <cstdint>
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

void AgreeAdjective(const WordClasses& classes, std::u32string& output, std::size_t first, std::size_t second_end,
                    const RecordSink* sink) {
  const std::size_t space = output.find(U' ', first);
  if (space == std::u32string::npos || space + 1 >= second_end) return;
  const auto noun = classes.SpanishNoun(std::u32string_view(output).substr(first, space - first));
  if (!noun) return;
  const std::u32string adjective = Agreed(std::u32string_view(output).substr(space + 1, second_end - space - 1), *noun);
  if (adjective.empty()) return;
  const std::size_t grown = adjective.size() - (second_end - space - 1);
  output.replace(space + 1, second_end - space - 1, adjective);
  if (sink && !sink->records->empty()) sink->records->back().output_length += static_cast<std::uint32_t>(grown);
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

void AgreeAdjectiveBefore(const WordClasses& classes, std::u32string& output, std::size_t first, std::size_t second_end,
                          const RecordSink* sink, std::size_t first_record) {
  const std::size_t space = output.find(U' ', first);
  if (space == std::u32string::npos || space + 1 >= second_end) return;
  const auto noun = classes.SpanishNoun(std::u32string_view(output).substr(space + 1, second_end - space - 1));
  if (!noun) return;
  const std::u32string adjective = Agreed(std::u32string_view(output).substr(first, space - first), *noun);
  if (adjective.empty()) return;
  const std::size_t grown = adjective.size() - (space - first);
  output.replace(first, space - first, adjective);
  if (!sink) return;
  auto& records = *sink->records;
  for (std::size_t r = first_record; r < records.size(); ++r) {
    WordRecord& record = records[r];
    if (record.output_begin > sink->base + first)
      record.output_begin += grown;
    else
      record.output_length += static_cast<std::uint32_t>(grown);
  }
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

bool StartsAWord(const std::u32string& output, std::size_t at) {
  return at == 0 || output[at - 1] == U' ' || output[at - 1] == U'\n';
}

}  // namespace

Article ArticleOf(const WordAhead& word, const WordAhead& next) {
  if (word.line_end || word.mark_after || !word.word.after.empty() || !next.word.before.empty()) return Article::None;
  const Article article = ArticleNamed(word.word.core);
  return article != Article::None && ArticleNamed(next.word.core) == Article::None ? article : Article::None;
}

void AgreeArticle(const WordClasses& classes, Article article, std::u32string& output, std::size_t begin,
                  std::size_t end, std::size_t next, const RecordSink* sink, std::size_t record) {
  const std::u32string_view translated = std::u32string_view(output).substr(begin, end - begin);
  const ArticleForms& forms = kArticles[static_cast<std::size_t>(article)];
  const bool definite = article == Article::Definite;
  // A dictionary of its own may say otherwise: then the article stays.
  const bool listed = definite || article == Article::Indefinite
                          ? SameFolded(translated, forms.spanish[0])
                          : std::any_of(std::begin(forms.spanish), std::end(forms.spanish),
                                        [&](std::u32string_view form) { return SameFolded(translated, form); });
  if (!listed) return;
  const std::size_t word_end = WordEnd(output, next);
  const std::u32string_view first_word = std::u32string_view(output).substr(next, word_end - next);
  auto noun = classes.SpanishNoun(first_word);
  // What follows may be an adjective that stays before its noun: "la siguiente orden".
  if (!noun && word_end < output.size() && output[word_end] == U' ')
    noun = classes.SpanishNoun(
        std::u32string_view(output).substr(word_end + 1, WordEnd(output, word_end + 1) - word_end - 1));
  // Only "the" and "a" take the masculine singular without a noun that says so.
  if (!noun && !definite && article != Article::Indefinite) return;
  const bool feminine = noun && noun->feminine, plural = noun && noun->plural;
  const std::size_t form = (plural ? 2 : 0) + (feminine ? 1 : 0);
  std::u32string agreed = InCaseOf(forms.spanish[form], translated);
  std::size_t from = begin;
  // "de el" is "del", "a el" is "al".
  if (definite && form == 0) {
    for (const std::u32string_view preposition : {std::u32string_view(U"de"), std::u32string_view(U"a")}) {
      const std::size_t length = preposition.size() + 1;
      if (begin < length || !StartsAWord(output, begin - length) || output[begin - 1] != U' ' ||
          !SameFolded(std::u32string_view(output).substr(begin - length, preposition.size()), preposition))
        continue;
      from = begin - length;
      // "DE EL" is "DEL"; "De el" is "Del".
      agreed = output.substr(from, preposition.size()) + InCaseOf(U"l", translated.substr(1));
      break;
    }
  }
  if (from == begin && agreed == translated) return;
  output.replace(from, end - from, agreed);
  if (!sink) return;
  const auto shift = static_cast<std::int64_t>(agreed.size()) - static_cast<std::int64_t>(end - from);
  auto& records = *sink->records;
  if (record < records.size()) {
    WordRecord& own = records[record];
    const std::uint64_t place = sink->base + (from == begin ? begin : from + agreed.size() - 1);
    own.output_begin = place;
    own.output_length = static_cast<std::uint32_t>(sink->base + from + agreed.size() - place);
  }
  for (std::size_t r = record + 1; r < records.size(); ++r)
    records[r].output_begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(records[r].output_begin) + shift);
}

}  // namespace parlavo
