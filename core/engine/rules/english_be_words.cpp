#include "engine/rules/english_be_words.h"

#include <algorithm>
#include <initializer_list>

#include "engine/rules/rule_text.h"

namespace parlavo::rules {

namespace {

bool OneOf(std::u32string_view typed, std::initializer_list<std::u32string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) { return SameFolded(typed, word); });
}

}  // namespace

// The words that stand between "be" and what it is said of.
bool IsBetween(std::u32string_view typed) {
  return OneOf(typed, {U"not",    U"very", U"so",     U"too",     U"really",    U"quite",      U"always",
                       U"still",  U"also", U"never",  U"already", U"often",     U"usually",    U"sometimes",
                       U"now",    U"just", U"rather", U"pretty",  U"extremely", U"completely", U"totally",
                       U"almost", U"a",    U"bit",    U"little"});
}

// Where something is: estar.
bool IsPlace(std::u32string_view typed) {
  return OneOf(typed, {U"in",       U"at",       U"on",         U"near", U"under",  U"behind", U"here",
                       U"there",    U"inside",   U"outside",    U"next", U"above",  U"below",  U"between",
                       U"beside",   U"upstairs", U"downstairs", U"home", U"abroad", U"away",   U"nearby",
                       U"opposite", U"indoors",  U"outdoors",   U"among"});
}

// The adjectives and participles that say how something is for now, not
// what it is: estar.
bool IsState(std::u32string_view typed) {
  return OneOf(typed,
               {U"tired",        U"broken",     U"open",         U"closed",      U"shut",     U"ready",    U"sick",
                U"ill",          U"happy",      U"sad",          U"busy",        U"full",     U"empty",    U"dirty",
                U"clean",        U"angry",      U"worried",      U"nervous",     U"bored",    U"excited",  U"alone",
                U"alive",        U"dead",       U"wet",          U"dry",         U"fine",     U"well",     U"sure",
                U"free",         U"available",  U"married",      U"divorced",    U"lost",     U"finished", U"crowded",
                U"delicious",    U"cloudy",     U"upset",        U"surprised",   U"pregnant", U"awake",    U"asleep",
                U"locked",       U"dressed",    U"seated",       U"comfortable", U"calm",     U"quiet",    U"glad",
                U"pleased",      U"satisfied",  U"disappointed", U"interested",  U"hurt",     U"injured",  U"exhausted",
                U"scared",       U"frightened", U"absent",       U"cold",        U"hot",      U"warm",     U"connected",
                U"disconnected", U"dark",       U"fresh",        U"cooked",      U"raw",      U"out",      U"confused",
                U"drunk",        U"covered",    U"damaged",      U"missing",     U"proud"});
}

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
  if (!typed.empty() && std::all_of(typed.begin(), typed.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }))
    return true;
  return OneOf(typed, {U"one",     U"two",     U"three",     U"four",     U"five",     U"six",      U"seven",
                       U"eight",   U"nine",    U"ten",       U"eleven",   U"twelve",   U"thirteen", U"fourteen",
                       U"fifteen", U"sixteen", U"seventeen", U"eighteen", U"nineteen", U"twenty",   U"thirty",
                       U"forty",   U"fifty",   U"sixty",     U"seventy",  U"eighty",   U"ninety",   U"hundred"});
}

bool IsTimeUnit(std::u32string_view typed) {
  return OneOf(typed, {U"second", U"seconds", U"minute", U"minutes", U"hour",    U"hours",    U"day",    U"days",
                       U"week",   U"weeks",   U"month",  U"months",  U"year",    U"years",    U"decade", U"decades",
                       U"moment", U"while",   U"time",   U"ages",    U"century", U"centuries"});
}

// How many of a time's words come before its unit: "two", "a few", "a couple of", "a long".
bool IsTimeAmount(std::u32string_view typed) {
  return IsNumber(typed) ||
         OneOf(typed, {U"a", U"an", U"few", U"several", U"many", U"some", U"couple", U"of", U"long", U"short"});
}

}  // namespace parlavo::rules
