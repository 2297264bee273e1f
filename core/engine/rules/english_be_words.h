#pragma once

// The English words the rules of "be" ask for (rules/english_be.h): what
// stands between "be" and what it is said of, places, states, the idioms of
// tener and of the weather, numbers and times. Inside the rules only.
#include <cstdint>
#include <string_view>
#include <utility>

namespace parlavo::rules {

// The words that stand between "be" and what it is said of: "not", "very".
bool IsBetween(std::u32string_view typed);
// Where something is: estar.
bool IsPlace(std::u32string_view typed);
// The adjectives and participles that say how something is for now, not
// what it is: estar.
bool IsState(std::u32string_view typed);
// I, you, he, she, we, they; `code` is the word's FoldedCode.
bool IsPersonPronoun(std::uint64_t code);
bool IsNumber(std::u32string_view typed);
bool IsTimeUnit(std::u32string_view typed);
// How many of a time's words come before its unit: "two", "a few", "a couple of", "a long".
bool IsTimeAmount(std::u32string_view typed);

// "be" and these is tener and a noun: "tengo hambre". `person`: only with a
// person for subject (a thing that is cold is "está frío").
struct TenerIdiom {
  std::u32string_view english, spanish;
  bool feminine, person;
};
inline constexpr TenerIdiom kTener[] = {
    {U"hungry", U"hambre", true, false}, {U"thirsty", U"sed", true, false},   {U"sleepy", U"sueño", false, false},
    {U"afraid", U"miedo", false, false}, {U"scared", U"miedo", false, false}, {U"right", U"razón", true, true},
    {U"lucky", U"suerte", true, true},   {U"cold", U"frío", false, true},     {U"hot", U"calor", false, true},
    {U"warm", U"calor", false, true},
};
// "it is" and these is hacer and a noun: "hace viento".
inline constexpr std::pair<std::u32string_view, std::u32string_view> kWeather[] = {
    {U"windy", U"viento"}, {U"sunny", U"sol"},  {U"cold", U"frío"},
    {U"hot", U"calor"},    {U"warm", U"calor"}, {U"cool", U"fresco"},
};

}  // namespace parlavo::rules
