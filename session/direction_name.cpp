/*
 * Turns a direction into its short name and back; parsing compares with DirectionName's own
 * results, and a name equal to neither gives nullopt.
 */
#include "session/direction_name.h"

namespace parlavo {

std::optional<Direction> DirectionNamed(std::string_view name) {
  if (name == DirectionName(Direction::SpanishToEnglish)) return Direction::SpanishToEnglish;
  if (name == DirectionName(Direction::EnglishToSpanish)) return Direction::EnglishToSpanish;
  return std::nullopt;
}

std::string_view DirectionName(Direction direction) {
  return direction == Direction::SpanishToEnglish ? "es-en" : "en-es";
}

}  // namespace parlavo
