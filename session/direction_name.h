#pragma once

#include <optional>
#include <string_view>

#include "dictionary/direction.h"

namespace parlavo {

// "es-en" and "en-es", as the command, the library and the module name the
// directions.
std::optional<Direction> DirectionNamed(std::string_view name);
std::string_view DirectionName(Direction direction);

}  // namespace parlavo
