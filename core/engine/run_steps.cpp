/*
 * Writes a run's translation into one growing output string, then corrects the words just written
 * for what their neighbours ask. Some functions only decide, from the split words and their
 * classes (ChangesPlaces, StaysBeforeNoun, MakesCompound, LittleWordOf, ArticleOf); others rewrite
 * the tail of the output at positions the caller noted as it emitted (SwapLastTwo, WriteCompound,
 * ApplyTense, AgreeArticle). Output and records are the shared state: a record's output_begin is
 * sink->base plus an index into the output, so a rewrite that moves text moves the records with
 * it. Positions noted before a rewrite may be stale after it, and a noun must already be in the
 * output before a word can agree with it.
 */
#include "engine/run_steps.h"

#include <array>
#include <vector>

#include "dictionary/word_key.h"
#include "engine/lookup.h"
#include "engine/match_case.h"
#include "text/letter_case.h"

namespace parlavo {

namespace {

// The second end iterator makes std::equal compare lengths too, so a word never equals one it
// merely begins with.
bool SameFolded(std::u32string_view a, std::u32string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char32_t x, char32_t y) { return FoldCase(x) == FoldCase(y); });
}

// A separator is one character except at a line's end under CrLf. The rewrites below that count on
// a single space therefore rule out a line end before they are chosen.
void AppendSeparator(bool line_end, LineBreaks breaks, std::u32string& output) {
  output.append(!line_end ? U" " : breaks == LineBreaks::CrLf ? U"\r\n" : U"\n");
}

}  // namespace

Finding TranslateWord(const DirectionIndex& index, const RunWord& parts, bool line_end, std::u32string& output,
                      const PreparedWord* prepared, LineBreaks breaks, const RecordSink* sink) {
  output.append(parts.before);
  // An empty core counts as found and writes no translation, so a word made only of marks still
  // gets its marks and separator. The sink is passed on only with a prepared word; the other
  // lookup adds no records.
  const Finding found = parts.core.empty() ? Finding::Found
                        : prepared         ? AppendLookup(index, parts.core, *prepared, output, sink)
                                           : AppendLookup(index, parts.core, output);
  output.append(parts.after);
  AppendSeparator(line_end, breaks, output);
  return found;
}

// Gathers the longest run of words a phrase could cover, asks the table once for a match among
// them, and writes it as one piece with one record. Returning 0 leaves output and records
// untouched, so the caller can translate the first word alone.
std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, std::u32string& output, LineBreaks breaks,
                            const RecordSink* sink) {
  std::array<RunWord, PhraseTable::kLongest> parts;
  std::array<std::u32string_view, PhraseTable::kLongest> cores;
  std::size_t count = 0;
  // `ahead` may hold one word more than the longest phrase; that extra word is for the noun check
  // below and must not enter the fixed arrays.
  for (const WordAhead& word : ahead.first(std::min(ahead.size(), PhraseTable::kLongest))) {
    const RunWord& split = word.word;
    // A mark before the first word is kept and written ahead of the phrase; before a later word it
    // would fall inside the phrase, so the gathering stops there.
    if (split.core.empty() || (count > 0 && !split.before.empty())) break;
    // Asked of the first word only, so that most words leave before any phrase lookup.
    if (count == 0 && !phrases.MayStart(direction, split.core)) return 0;
    parts[count] = split;
    cores[count++] = split.core;
    // The phrase may end at this word, never go on past it.
    if (word.line_end || word.mark_after || !split.after.empty()) break;
  }
  if (count < PhraseTable::kShortest) return 0;
  const auto match = phrases.Find(direction, std::span(cores).first(count));
  if (!match) return 0;
  // A phrase does not take an adjective from the noun it stays before ("the following" is "lo siguiente").
  if (classes && match->words < ahead.size()) {
    // The word after the match is read from `ahead`, not from `parts`, because the gathering may
    // have stopped before it. If the check holds the whole phrase is given up; no shorter one is
    // tried.
    const WordAhead& last = ahead[match->words - 1];
    const WordAhead& following = ahead[match->words];
    if (StaysBeforeNoun(direction, last, following, classes->Of(direction, last.word.core),
                        classes->Of(direction, following.word.core)))
      return 0;
  }
  output.append(parts[0].before);
  // Taken after the leading marks, so that neither the case matching nor the record includes them.
  const std::size_t start = output.size();
  output.append(match->value);
  MatchCaseFrom(output, start, cores[0]);
  if (sink) {
    WordRecord record;
    record.output_begin = sink->base + start;
    record.output_length = static_cast<std::uint32_t>(output.size() - start);
    record.found = WordRecord::Found::Phrase;
    sink->records->push_back(record);
  }
  // Only the matched words' last one can have marks after it or end a line: the loop stopped at
  // the first such word, so nothing between the phrase's words is lost.
  output.append(parts[match->words - 1].after);
  AppendSeparator(ahead[match->words - 1].line_end, breaks, output);
  return match->words;
}

std::u32string_view ChangesPlaces(const WordClasses& classes, Direction direction, const WordAhead& first,
                                  const WordAhead& second) {
  return ChangesPlaces(direction, first, second, classes.Of(direction, first.word.core),
                       classes.Of(direction, second.word.core));
}

std::u32string_view ChangesPlaces(Direction direction, const WordAhead& first, const WordAhead& second,
                                  WordClasses::Kind first_kind, WordClasses::Kind second_kind) {
  using Kind = WordClasses::Kind;
  const bool from_spanish = direction == Direction::SpanishToEnglish;
  // From Spanish only a noun can lead; from English an adjective or a noun can. Most pairs end
  // here, before their marks are looked at.
  if (from_spanish ? first_kind != Kind::Noun : first_kind != Kind::Adjective && first_kind != Kind::Noun) return {};
  // The second word's own line end and trailing marks are not asked about: they lie beyond the
  // swapped range and stay where they are.
  if (first.line_end || first.mark_after || !first.word.after.empty() || !second.word.before.empty() ||
      first.word.core.empty() || second.word.core.empty())
    return {};
  const Kind trailing = second_kind;
  // The text returned is also the answer: for "casa blanca" a space, meaning swap, and for a noun
  // followed by anything but an adjective an empty view, meaning leave.
  if (from_spanish) return trailing == Kind::Adjective ? U" " : U"";
  if (trailing != Kind::Noun) return {};
  return first_kind == Kind::Adjective ? U" " : U" de ";
}

// Builds the new order in a buffer and replaces the range at once. For "Casa blanca" the output
// "House white" comes in with first 0, second 6 and second_end 11, and leaves as "White house".
void SwapLastTwo(std::u32string& output, std::size_t first, std::size_t second, std::size_t second_end,
                 std::u32string_view first_typed, std::u32string_view second_typed, const RecordSink* sink,
                 std::size_t first_record, std::size_t second_record, std::u32string_view between) {
  // Kept between calls for its capacity; the assign below overwrites what an earlier call left.
  thread_local std::u32string swapped;
  // The 1 taken off is the single space after the first translation, which is why a pair with a
  // line break between them must never reach here. In the example both lengths are 5.
  const std::size_t first_length = second - 1 - first, second_length = second_end - second;
  if (first_length == 0 || second_length == 0) return;  // an empty translation has no place to change
  swapped.assign(output, second, second_length);
  swapped.append(between);
  swapped.append(output, first, first_length);
  // "Casa blanca" is "White house": the capital goes with the place.
  const std::size_t moved = second_length + between.size();
  if (IsCapitalLetter(first_typed.front()) && IsSmallLetter(second_typed.front())) {
    // The word now in front takes the capital. The word that moved back loses its own, unless
    // another capital follows its first letter, so an acronym is not turned into a small letter
    // and capitals.
    swapped[0] = Cp1252Capital(swapped[0]);
    const bool acronym = std::any_of(swapped.begin() + static_cast<std::ptrdiff_t>(moved) + 1, swapped.end(),
                                     [](char32_t c) { return IsCapitalLetter(c); });
    if (!acronym) swapped[moved] = Cp1252Small(swapped[moved]);
  }
  output.replace(first, second_end - first, swapped);
  if (!sink) return;
  auto& records = *sink->records;
  // `moved` is where the first word now begins inside the range: 5 + 1 = 6 in the example, so its
  // records go from 0 to 6. These are relative shifts, so sink->base does not enter.
  for (std::size_t r = first_record; r < second_record; ++r) records[r].output_begin += moved;
  // The second word now begins where the first did, so its records go back by the old first word
  // and its space, here 5 + 1, whatever the length of `between`.
  for (std::size_t r = second_record; r < records.size(); ++r) records[r].output_begin -= first_length + 1;
  // Records are kept in the order of the output, so the second word's now come before the first's.
  // AgreeAdjective relies on this when it takes the last record as the adjective's.
  std::rotate(records.begin() + static_cast<std::ptrdiff_t>(first_record),
              records.begin() + static_cast<std::ptrdiff_t>(second_record), records.end());
}

namespace {

// A Spanish adjective in the gender and number of its noun: -o becomes -a,
// a plural adds -s after a vowel, -es after l, r, n, d. Empty: it stays.
std::u32string Agreed(std::u32string_view written, WordClasses::NounForm noun) {
  // A masculine singular noun asks for no change, and a translation of several words is left alone
  // because its last word need not be the adjective.
  if ((!noun.feminine && !noun.plural) || written.find(U' ') != std::u32string_view::npos || written.size() < 2)
    return {};
  std::u32string adjective(written);
  // The last letter decides the case of what is added: "BLANCO" becomes "BLANCA", "Blanco" becomes
  // "Blanca".
  const bool capitals = IsCapitalLetter(adjective.back());
  const auto letter = [&](char32_t c) { return capitals ? Cp1252Capital(c) : c; };
  if (noun.feminine && FoldCase(adjective.back()) == U'o') adjective.back() = letter(U'a');
  if (noun.plural) {
    // Read after the gender step, so a feminine plural goes through both: "nuevo", "nueva",
    // "nuevas".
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

// Runs after SwapLastTwo, on output that holds noun, space, adjective. In "paquetes nuevo" the
// space is at 8 and second_end is 14, so "nuevo" is output[9, 14) and becomes "nuevos".
void AgreeAdjective(const WordClasses& classes, std::u32string& output, std::size_t first, std::size_t second_end,
                    const RecordSink* sink) {
  // The first space ends the noun, so only the first word of the noun's translation is looked up,
  // and the rest counts as the adjective.
  const std::size_t space = output.find(U' ', first);
  if (space == std::u32string::npos || space + 1 >= second_end) return;
  const auto noun = classes.SpanishNoun(std::u32string_view(output).substr(first, space - first));
  if (!noun) return;
  const std::u32string adjective = Agreed(std::u32string_view(output).substr(space + 1, second_end - space - 1), *noun);
  if (adjective.empty()) return;
  // Cannot wrap below zero: Agreed replaces a letter or adds one or two, and never shortens.
  const std::size_t grown = adjective.size() - (second_end - space - 1);
  output.replace(space + 1, second_end - space - 1, adjective);
  if (sink && !sink->records->empty()) sink->records->back().output_length += static_cast<std::uint32_t>(grown);
}

// ChangesPlaces gives a space for these same pairs, as they too are an adjective and a noun. A
// caller has to let this rule win, or the adjective would be moved behind its noun.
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

// The mirror of AgreeAdjective, with the adjective up to the first space and the noun after it. As
// the adjective grows in front of the noun, the noun's records must move as well.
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
    // A record beginning after `first` is the noun's and shifts; one at `first` is the adjective's
    // and gets longer. For "siguiente órdenes" the adjective grows by 1, so the noun's record goes
    // from 10 to 11.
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
  // Indexed as 2 for a plural plus 1 for a feminine, so the order of the four matters to
  // AgreeArticle.
  std::u32string_view spanish[4];
};
// The rows stand in the order of enum Article, the empty first one for None: ArticleNamed casts a
// row's index to an Article and AgreeArticle uses the Article as an index. A new row needs its
// enumerator at the same place.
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

// A word of up to eight letters folded as SameFolded folds it, one letter a
// byte, so that a short word is compared with a few at once; 0 for a longer
// one or one with a letter outside ASCII once folded (or a NUL).
constexpr std::uint64_t FoldedCode(std::u32string_view word) {
  if (word.size() > 8) return 0;
  // The first letter goes in the lowest byte: "to" is 0x74 for t and 0x6F shifted by eight for o,
  // so 0x6F74.
  std::uint64_t code = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // ASCII letters are folded here without FoldCase, so the literals given to Code never call it.
    const char32_t c =
        word[i] < 128 ? (word[i] >= U'A' && word[i] <= U'Z' ? word[i] + 32 : word[i]) : FoldCase(word[i]);
    // A larger value could spill into the next letter's byte, and a NUL would look like the unused
    // bytes of a shorter word.
    if (c >= 128 || c == 0) return 0;
    code |= std::uint64_t{c} << (8 * i);
  }
  return code;
}
// The same of a word written here, known when the program is built.
consteval std::uint64_t Code(std::u32string_view word) { return FoldedCode(word); }

Article ArticleNamed(std::u32string_view word) {
  // This filter has to let through each English word of kArticles: one of more than five letters,
  // or with another first letter, would need MayBeArticle changed too.
  if (!MayBeArticle(word)) return Article::None;
  struct Named {
    std::uint64_t code;
    Article article;
  };
  // Built once, on the first call. Each code in it is nonzero, so a word whose own code is 0
  // matches none.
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

// `form` written in the case of `as`: EL, El or el.
std::u32string InCaseOf(std::u32string_view form, std::u32string_view as) {
  std::u32string written(form);
  // One capital alone does not mean capitals throughout: "E" asks for a first capital only, "EL"
  // for capitals in the whole form. `as` must not be empty when `form` has letters.
  const bool capitals = as.size() >= 2 && IsCapitalLetter(as[0]) && IsCapitalLetter(as[1]);
  for (std::size_t i = 0; i < written.size(); ++i)
    if (capitals || (i == 0 && IsCapitalLetter(as[0]))) written[i] = Cp1252Capital(written[i]);
  return written;
}

bool StartsAWord(const std::u32string& output, std::size_t at) {
  return at == 0 || output[at - 1] == U' ' || output[at - 1] == U'\n';
}

}  // namespace

namespace {

// An English plural made singular: "packages" "package", "entries"
// "entry", "switches" "switch"; a word that is no plural stays.
std::size_t SingularLength(std::u32string_view word, std::u32string& ending) {
  ending.clear();
  // At least two letters must stand before the tail, so "ties" is not taken for -ies and loses
  // only its s: "tie".
  const auto ends = [&](std::u32string_view tail) {
    return word.size() > tail.size() + 1 && SameFolded(word.substr(word.size() - tail.size()), tail);
  };
  if (ends(U"ies")) {
    // Returns how much of the word to keep and leaves in `ending` what to add: "entries" keeps 4
    // letters and adds "y", and "ENTRIES" adds "Y".
    ending = InCaseOf(U"y", word.substr(word.size() - 3));
    return word.size() - 3;
  }
  for (const std::u32string_view tail : {U"ches", U"shes", U"sses", U"xes"})
    if (ends(tail)) return word.size() - 2;
  // Words such as "class", "status" and "analysis" end in s without being plurals.
  if (ends(U"s") && !ends(U"ss") && !ends(U"us") && !ends(U"is")) return word.size() - 1;
  return word.size();
}

// After these heads "de" says what is counted or sorted, which English keeps as "of".
bool CountsOrSorts(std::u32string_view word) {
  for (const std::u32string_view head :
       {U"tipo", U"tipos", U"clase", U"clases", U"parte", U"partes", U"conjunto", U"grupo", U"cantidad", U"serie",
        U"mayoría", U"resto", U"número", U"lista", U"ejemplo", U"uso", U"forma", U"manera"})
    if (SameFolded(word, head)) return true;
  return false;
}

}  // namespace

bool MakesCompound(const WordAhead& first, const WordAhead& of, const WordAhead& second, WordClasses::Kind first_kind,
                   WordClasses::Kind second_kind) {
  using Kind = WordClasses::Kind;
  if (first_kind != Kind::Noun || !SameFolded(of.word.core, U"de")) return false;
  // The second noun is left out of this loop: marks or a line end after it lie past second_end and
  // do not get in the way.
  for (const WordAhead* word : {&first, &of})
    if (word->line_end || word->mark_after || !word->word.after.empty()) return false;
  if (!of.word.before.empty() || !second.word.before.empty() || first.word.core.empty() || second.word.core.empty() ||
      CountsOrSorts(first.word.core))
    return false;
  return second_kind == Kind::Noun;
}

// Works from the back: the second noun is made singular, "de" is erased, then the two nouns are
// swapped. In this order `of` and `second` stay valid until used. "list of packages" (of 5, second
// 8, second_end 16) becomes "list of package", "list package", then "package list".
void WriteCompound(std::u32string& output, std::size_t first, std::size_t of, std::size_t second,
                   std::size_t second_end, std::u32string_view first_typed, std::u32string_view second_typed,
                   const RecordSink* sink, std::size_t first_record, std::size_t second_record) {
  // No letters between `first` and the space before `of`, or none after `second`, means a noun
  // with an empty translation.
  if (of - 1 == first || second_end == second) return;
  // A Spanish plural's translation, singular: the English compound's first
  // noun is ("lista de paquetes" is "package list").
  if (second_typed.size() > 1 && (second_typed.back() == U's' || second_typed.back() == U'S')) {
    // Only the last word of the translation is made singular, so "control panels" becomes "control
    // panel".
    const std::size_t last = output.rfind(U' ', second_end - 1);
    const std::size_t word = last == std::u32string::npos || last < second ? second : last + 1;
    thread_local std::u32string ending;
    const std::size_t length = SingularLength(std::u32string_view(output).substr(word, second_end - word), ending);
    if (word + length < second_end) {
      output.replace(word + length, second_end - word - length, ending);
      const std::size_t end = word + length + ending.size();
      if (sink)
        for (std::size_t r = second_record; r < sink->records->size(); ++r) {
          // Cuts a record that reached past the shortened noun back to its new end, and to length
          // 0 if it began beyond that.
          WordRecord& record = (*sink->records)[r];
          const std::uint64_t absolute_end = sink->base + end;
          if (record.output_begin + record.output_length > absolute_end)
            record.output_length =
                static_cast<std::uint32_t>(absolute_end > record.output_begin ? absolute_end - record.output_begin : 0);
        }
      second_end = end;
    }
  }
  // "de" goes; its records stay at the end of the first noun's, empty.
  const std::size_t gone = second - of;
  output.erase(of, gone);
  if (sink)
    for (std::size_t r = first_record; r < sink->records->size(); ++r) {
      WordRecord& record = (*sink->records)[r];
      const std::uint64_t of_begin = sink->base + of;
      if (record.output_begin >= of_begin + gone) {
        record.output_begin -= gone;
      } else if (record.output_begin >= of_begin) {
        // One before `of` is the end of the first noun. No record is removed, so second_record
        // still points to the second noun's first one, and SwapLastTwo carries these empty ones
        // along with the first noun.
        record.output_begin = of_begin - 1;
        record.output_length = 0;
      }
    }
  // With "de" gone the second noun begins at `of`, one space after the first, which is the layout
  // SwapLastTwo expects.
  SwapLastTwo(output, first, of, second_end - gone, first_typed, second_typed, sink, first_record, second_record);
}

namespace {

bool EndsWith(std::u32string_view word, std::u32string_view ending) {
  return word.size() > ending.size() + 1 && SameFolded(word.substr(word.size() - ending.size()), ending);
}

// The last three endings cover the reflexive forms. Two letters must come before an ending, so
// "usar" counts and "mar" does not.
bool LooksInfinitive(std::u32string_view word) {
  for (const std::u32string_view ending : {U"ar", U"er", U"ir", U"ár", U"ér", U"ír", U"arse", U"erse", U"irse"})
    if (EndsWith(word, ending)) return true;
  return false;
}

bool IsModal(std::uint64_t code) {
  static constexpr std::uint64_t kModals[] = {Code(U"can"), Code(U"could"), Code(U"must"),  Code(U"should"),
                                              Code(U"may"), Code(U"might"), Code(U"cannot")};
  return std::find(std::begin(kModals), std::end(kModals), code) != std::end(kModals);
}

// Where the translated word from `begin` on ends: before its separator, and
// before the marks kept after it ("casa," is the noun "casa").
std::size_t WordEnd(const std::u32string& output, std::size_t begin) {
  std::size_t end = begin;
  while (end < output.size() &&
         (IsSmallLetter(output[end]) || IsCapitalLetter(output[end]) || (output[end] >= U'0' && output[end] <= U'9') ||
          output[end] == U'-' || output[end] == U'\''))
    ++end;
  return end;
}

// output[begin, end) becomes `text`; the records from `record` on follow.
void ReplaceWord(std::u32string& output, std::size_t begin, std::size_t end, std::u32string_view text,
                 const RecordSink* sink, std::size_t record) {
  // Signed, because the new text may be shorter than the old. Records beginning after the word
  // move by it; a record that covers the whole word changes its length instead.
  const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - begin);
  output.replace(begin, end - begin, text);
  if (sink)
    for (std::size_t r = record; r < sink->records->size(); ++r) {
      WordRecord& at = (*sink->records)[r];
      if (at.output_begin > sink->base + begin)
        at.output_begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(at.output_begin) + shift);
      else if (at.output_begin + at.output_length >= sink->base + end)
        at.output_length = static_cast<std::uint32_t>(static_cast<std::int64_t>(at.output_length) + shift);
    }
}

}  // namespace

// Decides only; ApplyLittleWord and ApplyTense carry the rule out. A default LittleWord, with
// `applies` false, means the word is translated like any other.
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
    // The class alone is not enough here: "para" before a verb form that is no infinitive keeps
    // its usual translation.
    if (code == Code(U"para") && next_kind == WordClasses::Kind::Verb && LooksInfinitive(following))
      return {true, U"to"};
    return {};
  }
  // Decided before the verb test below, since the next word is "not" and no verb.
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
  else if (code == Code(U"it"))  // Spanish says no subject "it": "it shows" is "muestra"
    rule = {true, U""};
  else if (code == Code(U"you"))  // nor "you", where the verb's form says it: "you can" is "puede"
    rule = {true, U""};
  else if (IsModal(code))
    rule = {true, U"", Tense::Infinitive, true};
  // A rule set above is dropped unless a verb follows, so "to" before a noun is not forced to
  // "para".
  if (!rule.applies || next_kind != WordClasses::Kind::Verb) return {};
  return rule;
}

// Must run before the next word's records are added: each record from `record` on is set to this
// word's place. A true result says the word is gone, so its capital can be handed on.
bool ApplyLittleWord(const LittleWord& rule, std::u32string& output, std::size_t begin, std::size_t end,
                     std::size_t next, std::u32string_view typed, const RecordSink* sink, std::size_t record) {
  // A modal keeps its translation; its rule exists for the infinitive it asks of the verb after
  // it.
  if (rule.stays) return false;
  const bool goes = rule.text.empty();
  std::size_t length = 0;
  if (goes) {
    // Up to `next`, so the separator goes too and no double space is left behind.
    output.erase(begin, next - begin);
  } else {
    output.replace(begin, end - begin, rule.text);
    MatchCaseFrom(output, begin, typed);
    length = rule.text.size();  // the separator follows it as it did
  }
  if (sink)
    for (std::size_t r = record; r < sink->records->size(); ++r) {
      (*sink->records)[r].output_begin = sink->base + begin;
      (*sink->records)[r].output_length = static_cast<std::uint32_t>(length);
    }
  return goes;
}

// Works in two steps, since the tense forms are looked up by the infinitive: for "will show",
// "muestra" first becomes "mostrar" and then "mostrará". Expects Infinitive, Future or
// Conditional; None would come out as the conditional.
bool ApplyTense(const WordClasses& classes, Tense tense, std::u32string_view typed, std::u32string& output,
                std::size_t from, const RecordSink* sink, std::size_t record) {
  // Passes over marks written before the word, so that they stay in front of it.
  std::size_t begin = from;
  while (begin < output.size() && !IsSmallLetter(output[begin]) && !IsCapitalLetter(output[begin])) ++begin;
  if (begin == output.size()) return false;
  std::size_t end = WordEnd(output, begin);
  // A translation that is an infinitive already is kept, even where the word classes would give
  // another verb.
  if (!typed.empty() && !LooksInfinitive(std::u32string_view(output).substr(begin, end - begin)))
    if (const auto infinitive = classes.SpanishInfinitive(typed)) {
      const std::u32string written = InCaseOf(*infinitive, std::u32string_view(output).substr(begin, end - begin));
      ReplaceWord(output, begin, end, written, sink, record);
      end = begin + written.size();
    }
  if (tense == Tense::Infinitive) return true;
  const auto forms = classes.SpanishVerb(std::u32string_view(output).substr(begin, end - begin));
  // Without known forms the word stays as it is, and the result is still true because there was a
  // word.
  if (!forms) return true;
  std::u32string form(tense == Tense::Future ? forms->future : forms->conditional);
  if (IsCapitalLetter(output[begin])) form[0] = Cp1252Capital(form[0]);
  ReplaceWord(output, begin, end, form, sink, record);
  return true;
}

// Passes over digits and marks to the first letter: "¿casa" becomes "¿Casa". A letter that is a
// capital already counts as done.
bool CapitalizeFrom(std::u32string& output, std::size_t from) {
  for (std::size_t i = from; i < output.size(); ++i)
    if (IsSmallLetter(output[i]) || IsCapitalLetter(output[i])) {
      output[i] = Cp1252Capital(output[i]);
      return true;
    }
  return false;
}

Article ArticleOf(const WordAhead& word, const WordAhead& next) {
  if (word.line_end || word.mark_after || !word.word.after.empty() || !next.word.before.empty()) return Article::None;
  const Article article = ArticleNamed(word.word.core);
  // Of two such words in a row the first gets None: in "the other files" only "other" is made to
  // agree.
  return article != Article::None && ArticleNamed(next.word.core) == Article::None ? article : Article::None;
}

// Runs once the next word's translation is in the output, for the noun's gender and number come
// from there. Looks the noun up, picks one of the four forms, joins it to a "de" or "a" before it,
// and only then writes.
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
  // The word right after the article is tried first, then the one after a single space.
  auto noun = classes.SpanishNoun(first_word);
  // What follows may be an adjective that stays before its noun: "la siguiente orden".
  if (!noun && word_end < output.size() && output[word_end] == U' ')
    noun = classes.SpanishNoun(
        std::u32string_view(output).substr(word_end + 1, WordEnd(output, word_end + 1) - word_end - 1));
  // Only "the" and "a" take the masculine singular without a noun that says so.
  if (!noun && !definite && article != Article::Indefinite) return;
  const bool feminine = noun && noun->feminine, plural = noun && noun->plural;
  // For "the houses" the noun is plural and feminine: 2 + 1 = 3, "las".
  const std::size_t form = (plural ? 2 : 0) + (feminine ? 1 : 0);
  std::u32string agreed = InCaseOf(forms.spanish[form], translated);
  std::size_t from = begin;
  // "de el" is "del", "a el" is "al".
  if (definite && form == 0) {
    for (const std::u32string_view preposition : {std::u32string_view(U"de"), std::u32string_view(U"a")}) {
      const std::size_t length = preposition.size() + 1;
      // The preposition must be a whole word: in "desde el" the letters before the space are "de",
      // but an s stands before them, so nothing contracts.
      if (begin < length || !StartsAWord(output, begin - length) || output[begin - 1] != U' ' ||
          !SameFolded(std::u32string_view(output).substr(begin - length, preposition.size()), preposition))
        continue;
      // The replaced range now begins at the preposition, so "de el" is rewritten as one word.
      from = begin - length;
      // "DE EL" is "DEL"; "De el" is "Del".
      agreed = output.substr(from, preposition.size()) + InCaseOf(U"l", translated.substr(1));
      break;
    }
  }
  // The last use of `translated`, which views the output and is no longer valid once the replace
  // below has run.
  if (from == begin && agreed == translated) return;
  output.replace(from, end - from, agreed);
  if (!sink) return;
  const auto shift = static_cast<std::int64_t>(agreed.size()) - static_cast<std::int64_t>(end - from);
  auto& records = *sink->records;
  if (record < records.size()) {
    WordRecord& own = records[record];
    // After a contraction the article's record keeps only the final "l": for "de el" at 0, "del"
    // puts it at 2 with length 1. The preposition's own record, before `record`, still covers
    // "de".
    const std::uint64_t place = sink->base + (from == begin ? begin : from + agreed.size() - 1);
    own.output_begin = place;
    own.output_length = static_cast<std::uint32_t>(sink->base + from + agreed.size() - place);
  }
  // What follows moves by the change in length: "de el sistema" shrinks by 2, so the noun's record
  // goes from 6 to 4.
  for (std::size_t r = record + 1; r < records.size(); ++r)
    records[r].output_begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(records[r].output_begin) + shift);
}

}  // namespace parlavo
