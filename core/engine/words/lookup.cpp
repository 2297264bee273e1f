#include "engine/words/lookup.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/words/match_case.h"
#include "engine/words/word_shape.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::array kCascade = {LookupStep::AsWritten, LookupStep::Exact, LookupStep::Plural, LookupStep::Shortened,
                                 LookupStep::CommonBeginning};

// A number, an address or a version: only as written, or exactly.
constexpr std::array kLiteralSteps = {LookupStep::AsWritten, LookupStep::Exact};
// Words joined by hyphens: the whole only as it stands, before its parts.
constexpr std::array kCompoundSteps = {LookupStep::AsWritten, LookupStep::Exact, LookupStep::Plural};

template <std::size_t N>
std::optional<IndexMatch> FirstMatch(const DirectionIndex& index, const PreparedWord& word,
                                     const std::array<LookupStep, N>& steps) {
  for (const LookupStep step : steps)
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

// What a word's shape lets the cascade try; told once a word.
enum class Shape { Plain, Literal, Compound };
Shape ShapeOf(std::u32string_view word) {
  return IsLiteralWord(word) ? Shape::Literal : IsHyphenCompound(word) ? Shape::Compound : Shape::Plain;
}

std::optional<IndexMatch> WholeWordMatch(const DirectionIndex& index, const PreparedWord& prepared, Shape shape) {
  switch (shape) {
    case Shape::Literal:
      return FirstMatch(index, prepared, kLiteralSteps);
    case Shape::Compound:
      return FirstMatch(index, prepared, kCompoundSteps);
    case Shape::Plain:
      break;
  }
  return FirstMatch(index, prepared, kCascade);
}

}  // namespace

std::optional<IndexMatch> WinningMatch(const DirectionIndex& index, std::u32string_view word) {
  PreparedWord prepared;
  index.Prepare(word, prepared);
  return WholeWordMatch(index, prepared, ShapeOf(word));
}

std::u32string MatchText(const IndexMatch& match, std::u32string_view word) {
  std::u32string text;
  AppendMatch(match, word, text);
  return text;
}

// The cascade's one walk over a word: `part(start, length, match, shape)`
// for the whole word, or for each hyphen-joined word of a compound not found
// whole, `hyphen()` between those.
template <typename Part, typename Hyphen>
void WalkLookup(const DirectionIndex& index, std::u32string_view word, const PreparedWord& prepared, Part part,
                Hyphen hyphen) {
  const Shape shape = ShapeOf(word);
  std::optional<IndexMatch> whole = WholeWordMatch(index, prepared, shape);
  if (whole || shape != Shape::Compound) {
    part(0, word.size(), whole, shape);
    return;
  }
  thread_local PreparedWord prepared_part;
  for (std::size_t start = 0; start <= word.size();) {
    const std::size_t end = std::min(word.find(U'-', start), word.size());
    if (start > 0) hyphen();
    const std::u32string_view piece = word.substr(start, end - start);
    index.Prepare(piece, prepared_part);
    const Shape piece_shape = ShapeOf(piece);
    part(start, piece.size(), WholeWordMatch(index, prepared_part, piece_shape), piece_shape);
    start = end + 1;
  }
}

Finding AppendLookup(const DirectionIndex& index, std::u32string_view word, const PreparedWord& prepared,
                     std::u32string& output, const RecordSink* sink) {
  bool unknown = false, guessed = false;
  bool parts = false;
  const std::size_t first_record = sink ? sink->records->size() : 0;
  WalkLookup(
      index, word, prepared,
      [&](std::size_t start, std::size_t length, const std::optional<IndexMatch>& match, Shape shape) {
        const std::u32string_view piece = word.substr(start, length);
        const std::size_t begin = output.size();
        if (match) {
          AppendMatch(*match, piece, output);
          guessed = guessed || IsGuess(match->step);
        } else {
          output.append(piece);
          unknown = unknown || !piece.empty();  // an empty word is never counted unknown
        }
        if (!sink || piece.empty()) return;
        WordRecord record;
        record.output_begin = sink->base + begin;
        record.output_length = static_cast<std::uint32_t>(output.size() - begin);
        record.found = match                     ? WordRecord::Found::Lookup
                       : shape == Shape::Literal ? WordRecord::Found::AsWritten
                                                 : WordRecord::Found::Unknown;
        if (match) record.step = match->step;
        sink->records->push_back(record);
      },
      [&] {
        output.push_back(U'-');
        parts = true;
      });
  if (sink && parts)
    for (std::size_t i = first_record; i < sink->records->size(); ++i) (*sink->records)[i].part = true;
  return unknown ? Finding::Unknown : guessed ? Finding::Guessed : Finding::Found;
}

std::vector<WordPart> LookupParts(const DirectionIndex& index, std::u32string_view word) {
  PreparedWord prepared;
  index.Prepare(word, prepared);
  std::vector<WordPart> parts;
  WalkLookup(
      index, word, prepared,
      [&](std::size_t start, std::size_t length, const std::optional<IndexMatch>& match, Shape) {
        parts.push_back({start, length, match});
      },
      [] {});
  return parts;
}

Finding AppendLookup(const DirectionIndex& index, std::u32string_view word, std::u32string& output) {
  thread_local PreparedWord prepared;
  index.Prepare(word, prepared);
  return AppendLookup(index, word, prepared, output);
}

Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction) {
  Lookup result;
  const Finding found = AppendLookup(dictionary.Index(direction), word, result.text);
  result.unknown = found == Finding::Unknown;
  result.guessed = found == Finding::Guessed;
  return result;
}

}  // namespace parlavo
