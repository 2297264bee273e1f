/*
 * Tells whether an English word as typed belongs to one of the sets on which the choice among the
 * Spanish verbs for "be" turns. The lists become searchable WordList constants when the program is
 * built, and small functions put one question each to them, so no table is set up at run time.
 * Pronouns are matched by a switch over folded codes instead, and numbers may also be written in
 * digits. Every answer is about a single word; walking over a phrase is left to the caller.
 */
#include "engine/rules/english_be_words.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/rules/rule_text.h"

namespace parlavo::rules {

namespace {

// A list of words a rule asks at each "be": those of eight letters or fewer
// by their folded codes, sorted once when the program is built, the longer
// ones compared whole.
template <std::size_t N>
class WordList {
 public:
  // N comes from the list's own length, so a word can be added without touching a count. The views
  // point at string literals, which live as long as the program.
  consteval explicit WordList(const std::u32string_view (&words)[N]) {
    // A code of zero means the word cannot be packed: "thirteen", with eight letters, goes to
    // codes_, and "seventeen", with nine, to long_words_.
    for (const std::u32string_view word : words)
      if (const std::uint64_t code = FoldedCode(word); code != 0)
        codes_[short_++] = code;
      else
        long_words_[long_count_++] = word;
    // Only the filled part is sorted. The zeros behind it would otherwise move to the front and
    // push real codes out of the searched range.
    std::sort(codes_.begin(), codes_.begin() + short_);
  }
  // The length test has to split words as the constructor did: a listed word of eight letters or
  // fewer must have a code, since long_words_ is not asked for it.
  bool Has(std::u32string_view typed) const {
    if (typed.size() <= 8) {
      const std::uint64_t code = FoldedCode(typed);
      return code != 0 && std::binary_search(codes_.begin(), codes_.begin() + short_, code);
    }
    return std::any_of(long_words_.begin(), long_words_.begin() + long_count_,
                       [&](std::u32string_view word) { return SameFolded(typed, word); });
  }

 private:
  // Either array may have to hold the whole list, so both have N places; short_ and long_count_
  // say how many are in use.
  std::array<std::uint64_t, N> codes_{};
  std::array<std::u32string_view, N> long_words_{};
  std::size_t short_ = 0, long_count_ = 0;
};

constexpr std::u32string_view kBetweenWords[] = {
    U"not",    U"very",   U"so",        U"too",        U"really",  U"quite",     U"always", U"still",
    U"also",   U"never",  U"already",   U"often",      U"usually", U"sometimes", U"now",    U"just",
    U"rather", U"pretty", U"extremely", U"completely", U"totally", U"almost"};
constexpr std::u32string_view kPlaceWords[] = {
    U"in",      U"at",   U"on",     U"near",     U"under",   U"behind",   U"here",     U"there",      U"inside",
    U"outside", U"next", U"above",  U"below",    U"between", U"beside",   U"upstairs", U"downstairs", U"home",
    U"abroad",  U"away", U"nearby", U"opposite", U"indoors", U"outdoors", U"among"};
// "scared", "cold", "hot" and "warm" are in kTener as well, so a yes from IsState does not by
// itself rule out tener.
constexpr std::u32string_view kStateWords[] = {
    U"tired",        U"broken",     U"open",         U"closed",      U"shut",     U"ready",    U"sick",
    U"ill",          U"happy",      U"sad",          U"busy",        U"full",     U"empty",    U"dirty",
    U"clean",        U"angry",      U"worried",      U"nervous",     U"bored",    U"excited",  U"alone",
    U"alive",        U"dead",       U"wet",          U"dry",         U"fine",     U"well",     U"sure",
    U"free",         U"available",  U"married",      U"divorced",    U"lost",     U"finished", U"crowded",
    U"delicious",    U"cloudy",     U"upset",        U"surprised",   U"pregnant", U"awake",    U"asleep",
    U"locked",       U"dressed",    U"seated",       U"comfortable", U"calm",     U"quiet",    U"glad",
    U"pleased",      U"satisfied",  U"disappointed", U"interested",  U"hurt",     U"injured",  U"exhausted",
    U"scared",       U"frightened", U"absent",       U"cold",        U"hot",      U"warm",     U"connected",
    U"disconnected", U"dark",       U"fresh",        U"cooked",      U"raw",      U"out",      U"confused",
    U"drunk",        U"covered",    U"damaged",      U"missing",     U"proud"};
constexpr std::u32string_view kNumberWords[] = {
    U"one",     U"two",     U"three",     U"four",     U"five",     U"six",      U"seven",
    U"eight",   U"nine",    U"ten",       U"eleven",   U"twelve",   U"thirteen", U"fourteen",
    U"fifteen", U"sixteen", U"seventeen", U"eighteen", U"nineteen", U"twenty",   U"thirty",
    U"forty",   U"fifty",   U"sixty",     U"seventy",  U"eighty",   U"ninety",   U"hundred"};
constexpr std::u32string_view kTimeUnitWords[] = {U"second", U"seconds", U"minute",  U"minutes",  U"hour",   U"hours",
                                                  U"day",    U"days",    U"week",    U"weeks",    U"month",  U"months",
                                                  U"year",   U"years",   U"decade",  U"decades",  U"moment", U"while",
                                                  U"time",   U"ages",    U"century", U"centuries"};
// "of" is here because words are asked one by one: in "a couple of days", "a", "couple" and "of"
// each pass before the unit "days".
constexpr std::u32string_view kTimeAmountWords[] = {U"a",    U"an",     U"few", U"several", U"many",
                                                    U"some", U"couple", U"of",  U"long",    U"short"};
constexpr WordList kBetween(kBetweenWords);
constexpr WordList kPlace(kPlaceWords);
constexpr WordList kState(kStateWords);
constexpr WordList kNumber(kNumberWords);
constexpr WordList kTimeUnit(kTimeUnitWords);
constexpr WordList kTimeAmount(kTimeAmountWords);

}  // namespace

bool IsBetween(std::u32string_view typed) { return kBetween.Has(typed); }
bool IsPlace(std::u32string_view typed) { return kPlace.Has(typed); }
bool IsState(std::u32string_view typed) { return kState.Has(typed); }

// "it" is left out, so a thing or the weather does not count as a person.
bool IsPersonPronoun(std::uint64_t code) {
  switch (code) {
    case Code(U"i"):
    case Code(U"you"):
    case Code(U"he"):
    case Code(U"she"):
    case Code(U"we"):
    case Code(U"they"):
      return true;
    default:
      return false;
  }
}

bool IsNumber(std::u32string_view typed) {
  // all_of is true of an empty word, hence the test before it. "20" passes here; "3.5" does not,
  // because of its point, and is not in the list either.
  if (!typed.empty() && std::all_of(typed.begin(), typed.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }))
    return true;
  return kNumber.Has(typed);
}

bool IsTimeUnit(std::u32string_view typed) { return kTimeUnit.Has(typed); }
bool IsTimeAmount(std::u32string_view typed) { return IsNumber(typed) || kTimeAmount.Has(typed); }

}  // namespace parlavo::rules
