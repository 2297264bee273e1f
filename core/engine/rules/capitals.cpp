/*
 * Mends the first letter of translations within one range of records, judging by the word as
 * typed. Into English, a small translation of a listed Spanish name gets a capital; otherwise an
 * opening capital is made small where the typed word gives no reason for it. The lists are
 * searched without regard to the typed word's case, after a test of one bit that spares most
 * searches.
 */
#include "engine/rules/capitals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "text/letter_case.h"

namespace parlavo {
namespace {

// The days, the months and the languages as Spanish writes them, small.
constexpr std::array<std::u32string_view, 37> kSpanishNames = {
    U"lunes",     U"martes",    U"miércoles", U"jueves",  U"viernes", U"sábado",  U"domingo", U"enero",
    U"febrero",   U"marzo",     U"abril",     U"mayo",    U"junio",   U"julio",   U"agosto",  U"septiembre",
    U"octubre",   U"noviembre", U"diciembre", U"inglés",  U"español", U"francés", U"alemán",  U"italiano",
    U"portugués", U"chino",     U"japonés",   U"ruso",    U"árabe",   U"catalán", U"gallego", U"euskera",
    U"griego",    U"holandés",  U"polaco",    U"sábados", U"domingos"};

// The English words written with a capital that Spanish writes small.
constexpr std::array<std::u32string_view, 43> kEnglishNames = {
    U"monday",   U"tuesday",    U"wednesday", U"thursday", U"friday",    U"saturday",  U"sunday",     U"mondays",
    U"tuesdays", U"wednesdays", U"thursdays", U"fridays",  U"saturdays", U"sundays",   U"january",    U"february",
    U"march",    U"april",      U"june",      U"july",     U"august",    U"september", U"october",    U"november",
    U"december", U"english",    U"spanish",   U"french",   U"german",    U"italian",   U"portuguese", U"chinese",
    U"japanese", U"russian",    U"arabic",    U"catalan",  U"galician",  U"basque",    U"greek",      U"dutch",
    U"polish",   U"american",   U"british"};

// A name's length and first letter as one of 64 bits: asked of every word,
// it rules out most before any name is read.
constexpr std::uint64_t Bit(std::size_t size, char32_t first) {
  // Six letters from "m" give 6 * 13 + 109 = 187, so bit 59. Names may share a bit: a clear one
  // proves a word absent, a set one only that the list must be read.
  return std::uint64_t{1} << ((size * 13 + static_cast<std::size_t>(first)) % 64);
}
template <std::size_t N>
constexpr std::uint64_t BitsOf(const std::array<std::u32string_view, N>& names) {
  std::uint64_t bits = 0;
  // The first letter is taken as listed while Holds folds the typed one, so names must be listed
  // in small letters to be found.
  for (const std::u32string_view name : names) bits |= Bit(name.size(), name[0]);
  return bits;
}
constexpr std::uint64_t kSpanishBits = BitsOf(kSpanishNames), kEnglishBits = BitsOf(kEnglishNames);

template <std::size_t N>
bool Holds(const std::array<std::u32string_view, N>& names, std::uint64_t bits, std::u32string_view word) {
  // The shortest names have 4 letters ("mayo", "june") and the longest 10 ("septiembre",
  // "wednesdays"); a name outside these bounds needs them widened. They also make word[0] exist.
  if (word.size() < 4 || word.size() > 10) return false;
  const char32_t first = FoldCase(word[0]);
  if (!(bits & Bit(word.size(), first))) return false;
  return std::any_of(names.begin(), names.end(), [&](std::u32string_view name) {
    return name.size() == word.size() && name[0] == first &&
           std::equal(name.begin() + 1, name.end(), word.begin() + 1,
                      [](char32_t a, char32_t b) { return a == FoldCase(b); });
  });
}

bool IsPronounI(std::u32string_view typed) { return typed == U"I"; }

// A capital that only opens the word: not an acronym's, not "I"'s.
bool OpensWithCapital(std::u32string_view value) {
  return !value.empty() && IsCapitalLetter(value[0]) && (value.size() == 1 || !IsCapitalLetter(value[1])) &&
         value != U"I" && !value.starts_with(U"I ") && !value.starts_with(U"I'");
}

// The translation must not be empty, which MendCapitals checks before it calls.
void SetFirst(RecordBatch& batch, RunRecord& record, char32_t letter) {
  std::u32string value(batch.Value(record));
  value[0] = letter;
  batch.SetValue(record, value);
}

}  // namespace

void MendCapitals(Direction direction, RecordBatch& batch, std::size_t first, std::size_t end) {
  // The sentence's first word written keeps the capital it has.
  std::size_t opening = first;
  while (opening < end && batch.Value(batch.records[opening]).empty()) ++opening;
  // When no record in the range has a translation, `opening` has reached `end` and nothing is
  // changed.
  for (std::size_t r = opening + 1; r < end; ++r) {
    RunRecord& record = batch.records[r];
    const std::u32string_view value = batch.Value(record);
    const std::u32string_view typed = record.word.typed;
    if (value.empty() || typed.empty()) continue;
    if (direction == Direction::SpanishToEnglish) {
      if (IsSmallLetter(value[0]) && Holds(kSpanishNames, kSpanishBits, typed))
        SetFirst(batch, record, Cp1252Capital(value[0]));
      continue;
    }
    // "Monday" giving "Lunes" becomes "lunes" by the list, and "I" giving "Yo" becomes "yo";
    // another word typed with a capital keeps the one in its translation.
    if (OpensWithCapital(value) &&
        (IsSmallLetter(typed[0]) || IsPronounI(typed) || Holds(kEnglishNames, kEnglishBits, typed)))
      SetFirst(batch, record, Cp1252Small(value[0]));
  }
}

}  // namespace parlavo
