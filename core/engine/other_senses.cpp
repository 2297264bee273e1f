/*
 * Lists the dictionary lines that could translate a word already translated, and tells what moving
 * a line to the front would do in the opposite direction. Both functions ask WinningMatch which
 * line wins now and read the line's two columns by direction, so source and target swap with it.
 */
#include "engine/other_senses.h"

#include <algorithm>

#include "dictionary/direction_index.h"
#include "dictionary/line_search.h"
#include "engine/words/lookup.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

WordColumns::Side SourceSide(Direction direction) {
  return direction == Direction::SpanishToEnglish ? WordColumns::Side::Spanish : WordColumns::Side::English;
}
WordColumns::Side TargetSide(Direction direction) {
  return direction == Direction::SpanishToEnglish ? WordColumns::Side::English : WordColumns::Side::Spanish;
}
std::string_view Word(const Dictionary& dictionary, int line, WordColumns::Side side) {
  return side == WordColumns::Side::English ? dictionary.EnglishWord(line) : dictionary.SpanishWord(line);
}

}  // namespace

std::optional<OtherSenses> FindOtherSenses(const Dictionary& dictionary, Direction direction, const WordPlace& place) {
  if (place.phrase) return std::nullopt;
  const std::optional<IndexMatch> match = WinningMatch(dictionary.Index(direction), place.word);
  if (!match) return std::nullopt;
  const int used = static_cast<int>(match->line);
  OtherSenses found;
  // The line's own word is searched for, not the typed one, which may be a plural or otherwise
  // differ from it.
  found.source_word = cp1252::Decode(Word(dictionary, used, SourceSide(direction)));
  std::vector<int> lines = LinesWithWord(dictionary, SourceSide(direction), found.source_word);
  // Taken out and put back in front, the used line stands first and only once, and the others keep
  // their order.
  std::erase(lines, used);
  lines.insert(lines.begin(), used);
  for (const int line : lines) {
    // The copy keeps how the word matched, so each sense gets the same plural and case treatment;
    // only the line and its value change.
    IndexMatch sense = *match;
    sense.line = static_cast<std::uint32_t>(line);
    sense.value = Word(dictionary, line, TargetSide(direction));
    found.senses.push_back({line, MatchText(sense, place.word)});
  }
  return found;
}

OtherWay WhatPuttingFirstChanges(const Dictionary& dictionary, Direction direction, int line) {
  OtherWay way;
  way.direction = direction == Direction::SpanishToEnglish ? Direction::EnglishToSpanish : Direction::SpanishToEnglish;
  way.word = cp1252::Decode(Word(dictionary, line, SourceSide(way.direction)));
  way.becomes = cp1252::Decode(Word(dictionary, line, TargetSide(way.direction)));
  const std::optional<IndexMatch> now = WinningMatch(dictionary.Index(way.direction), way.word);
  // Left empty when nothing matches now, when this line already wins, or when the winner reads the
  // same. If "llave" now gives "wrench" and the line holds "key", this is "wrench".
  if (now && now->line != static_cast<std::uint32_t>(line) && cp1252::Decode(now->value) != way.becomes)
    way.instead_of = cp1252::Decode(now->value);
  return way;
}

}  // namespace parlavo
