#pragma once

#include <array>
#include <string_view>

namespace parlavo {

// One section of the Help window: a heading over a read-only text box.
// Every line of the text, the last one included, ends with CR LF.
struct HelpSection {
  std::string_view heading;
  const char* heading_name;
  const char* box_name;
  float top_twips;  // of the heading; the box lies 240 twips lower
  bool vertical_scroll_bar;
  std::string_view text;
};

extern const std::array<HelpSection, 5> kHelpSections;

}  // namespace parlavo
