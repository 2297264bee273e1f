#pragma once

#include <array>
#include <string_view>

namespace parlavo {

// One section of the Help window: a heading over a read-only text box.
// Every line of the text, the last one included, ends with CR LF. The texts
// are English, the source of their translations.
struct HelpSection {
  const char* heading;
  const char* heading_name;
  const char* box_name;
  float top_twips;  // of the heading; the box lies 240 twips lower
  bool vertical_scroll_bar;
  const char* text;
};

extern const std::array<HelpSection, 5> kHelpSections;

}  // namespace parlavo
