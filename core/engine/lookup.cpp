#include "engine/lookup.h"

#include <cstdint>
#include <vector>

#include "dictionary/word_key.h"
#include "engine/match_case.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::size_t kShortestShortening = 4;
constexpr std::size_t kShortestBeginning = 5;
static_assert(kShortestBeginning == WordIndex::kFilteredBeginning);

const WordIndex& IndexFor(const Dictionary& dictionary, Direction direction) {
  return direction == Direction::SpanishToEnglish ? dictionary.SpanishIndex() : dictionary.EnglishIndex();
}

// Where an accented word is looked up as written: él is not el.
const WordIndex& WrittenIndexFor(const Dictionary& dictionary, Direction direction) {
  return direction == Direction::SpanishToEnglish ? dictionary.AccentedSpanishIndex() : dictionary.EnglishIndex();
}

// The plural step looks up the word without its last letter s.
bool MayBePlural(const PreparedWord& prepared) { return !prepared.folded.empty() && prepared.folded.back() == 's'; }

}  // namespace

void PrepareWord(const Dictionary& dictionary, std::u32string_view word, Direction direction, PreparedWord& prepared) {
  const WordIndex& index = IndexFor(dictionary, direction);
  // Folded bytes and the hash of every beginning of the word, in one pass.
  const std::size_t length = word.size();
  prepared.folded.resize(length);
  prepared.hashes.resize(length + 1);
  // A local copy: the byte stores below could alias the index's own, which
  // would then be read again for every byte.
  const WordIndex::HashKey key = index.hash_key();
  std::uint64_t hash = key.seed;
  prepared.hashes[0] = hash;
  bool accented = false;
  for (std::size_t i = 0; i < length; ++i) {
    accented = accented || ChangesWhenFolded(word[i]);
    const unsigned char byte = FoldedKeyByte(word[i]);
    prepared.folded[i] = static_cast<char>(byte);
    hash = WordIndex::HashStep(key, hash, byte);
    prepared.hashes[i + 1] = hash;
  }
  prepared.accented = accented;
  if (accented) {
    const WordIndex& written_index = WrittenIndexFor(dictionary, direction);
    prepared.written.resize(length);
    std::uint64_t written_hash = key.seed;
    for (std::size_t i = 0; i < length; ++i) {
      const unsigned char byte = KeyByte(word[i]);
      prepared.written[i] = static_cast<char>(byte);
      written_hash = WordIndex::HashStep(key, written_hash, byte);
    }
    prepared.written_hash = written_hash;
    written_index.PrefetchEntry(written_hash);
  }
  index.PrefetchEntry(hash);
  if (MayBePlural(prepared)) index.PrefetchEntry(prepared.hashes[length - 1]);
  if (length > kShortestShortening) index.PrefetchBeginning(prepared.hashes[kShortestBeginning]);
}

void PrefetchKeys(const Dictionary& dictionary, const PreparedWord& prepared, Direction direction) {
  const WordIndex& index = IndexFor(dictionary, direction);
  const std::size_t length = prepared.folded.size();
  index.PrefetchKey(prepared.hashes[length]);
  if (MayBePlural(prepared)) index.PrefetchKey(prepared.hashes[length - 1]);
  if (prepared.accented) WrittenIndexFor(dictionary, direction).PrefetchKey(prepared.written_hash);
}

bool AppendLookup(const Dictionary& dictionary, std::u32string_view word, Direction direction, std::u32string& output) {
  thread_local PreparedWord prepared;
  PrepareWord(dictionary, word, direction, prepared);
  return AppendLookup(dictionary, word, prepared, direction, output);
}

bool AppendLookup(const Dictionary& dictionary, std::u32string_view word, const PreparedWord& prepared,
                  Direction direction, std::u32string& output) {
  const WordIndex& index = IndexFor(dictionary, direction);
  const auto append_value = [&](std::string_view value, bool plural, bool match_case, std::size_t typed_length) {
    const std::size_t start = output.size();
    for (char c : value) output.push_back(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    if (plural) output.push_back(U's');
    if (match_case) MatchCaseFrom(output, start, word.substr(0, typed_length));
    return false;
  };
  const std::string& folded = prepared.folded;
  const std::vector<std::uint64_t>& hashes = prepared.hashes;
  const std::size_t length = word.size();

  // An accented word is first looked up as written: él is not el.
  if (prepared.accented)
    if (const auto match = WrittenIndexFor(dictionary, direction).FirstExact(prepared.written, prepared.written_hash);
        match.slot != WordIndex::kNone)
      return append_value(match.value, false, true, length);
  const auto exact = [&](std::size_t n) { return index.FirstExact(std::string_view(folded).substr(0, n), hashes[n]); };

  // Exact, then plural, for the first n characters of the word; appends on a match.
  const auto exact_or_plural = [&](std::size_t n) {
    if (const auto match = exact(n); match.slot != WordIndex::kNone)
      return append_value(match.value, false, true, n), true;
    if (n >= 1 && folded[n - 1] == 's')
      if (const auto match = exact(n - 1); match.slot != WordIndex::kNone)
        return append_value(match.value, true, true, n), true;
    return false;
  };
  const auto unknown = [&] {
    output.append(word);
    return !word.empty();  // an empty word is never counted unknown
  };

  if (exact_or_plural(length)) return false;
  if (length <= kShortestShortening) return unknown();

  // No beginning longer than any a key starts with can equal a key (or a
  // key followed by s), so shortening starts there; the beginnings' filter
  // tells a length at least that long without a search.
  std::size_t shared_at_most = kShortestBeginning - 1;
  while (shared_at_most < length && index.MayBegin(hashes[shared_at_most + 1])) ++shared_at_most;
  const std::size_t longest = std::min(length, shared_at_most + 2);
  for (std::size_t n = longest; n-- > kShortestShortening;) index.PrefetchEntry(hashes[n]);
  for (std::size_t n = longest; n-- > kShortestShortening;)
    if (exact_or_plural(n)) return false;
  if (shared_at_most < kShortestBeginning) return unknown();
  const WordIndex::Neighbourhood near = index.Locate(folded);
  if (near.shared >= kShortestBeginning)
    return append_value(index.Value(index.FirstWithBeginning(folded, near)), false, false, length);
  return unknown();
}

Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction) {
  Lookup result;
  result.unknown = AppendLookup(dictionary, word, direction, result.text);
  return result;
}

}  // namespace parlavo
