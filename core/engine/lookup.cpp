#include "engine/lookup.h"

#include <array>
#include <optional>

#include "engine/match_case.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::array kCascade = {LookupStep::AsWritten, LookupStep::Exact, LookupStep::Plural, LookupStep::Shortened,
                                 LookupStep::CommonBeginning};

std::optional<IndexMatch> FirstMatch(const DirectionIndex& index, const PreparedWord& word) {
  for (const LookupStep step : kCascade)
    if (auto match = index.Find(word, step)) return match;
  return std::nullopt;
}

// The value as written; a plural gets its s back. Its first letter takes the
// case of the characters that matched, as typed; a common beginning tells
// nothing of how the rest of the word was typed, so its value stays as written.
void AppendMatch(const IndexMatch& match, std::u32string_view word, std::u32string& output) {
  const std::size_t start = output.size();
  for (char c : match.value) output.push_back(cp1252::ToUnicode(static_cast<unsigned char>(c)));
  if (match.plural) output.push_back(U's');
  if (match.step != LookupStep::CommonBeginning) MatchCaseFrom(output, start, word.substr(0, match.length));
}

}  // namespace

bool AppendLookup(const DirectionIndex& index, std::u32string_view word, const PreparedWord& prepared,
                  std::u32string& output) {
  if (const auto match = FirstMatch(index, prepared)) {
    AppendMatch(*match, word, output);
    return false;
  }
  output.append(word);
  return !word.empty();  // an empty word is never counted unknown
}

bool AppendLookup(const DirectionIndex& index, std::u32string_view word, std::u32string& output) {
  thread_local PreparedWord prepared;
  index.Prepare(word, prepared);
  return AppendLookup(index, word, prepared, output);
}

Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction) {
  Lookup result;
  result.unknown = AppendLookup(dictionary.Index(direction), word, result.text);
  return result;
}

}  // namespace parlavo
