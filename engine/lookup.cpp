/*
 * Folds the word once, hashing each of its beginnings on the way, and then asks the index of the
 * source column in a fixed order: exact, plural, shorter beginnings, and last the longest shared
 * beginning. The order decides the result, since the first hit is returned. The value comes from
 * the other column of the same line.
 */
#include "engine/lookup.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "dictionary/word_key.h"
#include "engine/match_case.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::size_t kShortestShortening = 4;
constexpr std::size_t kShortestBeginning = 5;

}  // namespace

Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction) {
  const bool from_spanish = direction == Direction::SpanishToEnglish;
  const WordIndex& index = from_spanish ? dictionary.SpanishIndex() : dictionary.EnglishIndex();
  // Index slots count from 0 and dictionary lines from 1.
  const auto value = [&](int slot) {
    return cp1252::Decode(from_spanish ? dictionary.EnglishWords(slot + 1) : dictionary.SpanishWords(slot + 1));
  };

  // Folded bytes and the hash of every beginning of the word, in one pass.
  thread_local std::string folded;
  // Kept between calls to reuse their memory, and one per thread so that lookups can run at once.
  thread_local std::vector<std::uint64_t> hashes;
  const std::size_t length = word.size();
  folded.resize(length);
  hashes.resize(length + 1);
  hashes[0] = WordIndex::kHashSeed;
  for (std::size_t i = 0; i < length; ++i) {
    // One byte per character, so a length in the word is the same length in folded, and hashes[n]
    // belongs to the first n characters.
    folded[i] = static_cast<char>(KeyByte(word[i]));
    hashes[i + 1] = WordIndex::HashStep(hashes[i], static_cast<unsigned char>(folded[i]));
  }
  const auto exact = [&](std::size_t n) { return index.FirstExact(std::string_view(folded).substr(0, n), hashes[n]); };

  // Exact, then plural, for the first n characters of the word.
  const auto exact_or_plural = [&](std::size_t n) -> std::optional<std::u32string> {
    if (const int slot = exact(n); slot != WordIndex::kNone) return MatchCase(value(slot), word);
    // If "casas" is no key itself, the hash of its first 4 letters finds "casa", and "house"
    // becomes "houses".
    if (n >= 1 && folded[n - 1] == 's')
      if (const int slot = exact(n - 1); slot != WordIndex::kNone) return MatchCase(value(slot) + U's', word);
    return std::nullopt;
  };

  if (auto found = exact_or_plural(length)) return {std::move(*found), false};
  // The test reads n before it is lowered: a word of 7 letters is tried at 6, 5 and 4, and one of
  // 4 or fewer not at all.
  for (std::size_t n = length; n-- > kShortestShortening;)
    if (auto found = exact_or_plural(n)) return {std::move(*found), false};
  if (const auto beginning = index.FirstWithLongestBeginning(folded, kShortestBeginning);
      beginning.slot != WordIndex::kNone)
    return {value(beginning.slot), false};
  return {std::u32string(word), !word.empty()};  // an empty word is never counted unknown
}

}  // namespace parlavo
