#pragma once

namespace parlavo {

// A rectangle in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
struct TwipsRect {
  float left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};

}  // namespace parlavo
