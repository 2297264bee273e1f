#pragma once

#include <optional>

namespace parlavo {

// Twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
struct TwipsRect {
  float left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// The controls of the main window that follow its size.
struct MainWindowLayout {
  TwipsRect sptext, entext, Label2, cmdClear, cmdTranslate, ProgressBar1, Frame1, Frame2, Frame3, Frame4, cmdImp,
      Toolbar1;
  bool Frame1Visible = true, Frame2Visible = true, Frame3Visible = true, Frame4Visible = true;
  bool cmdTranslateVisible = true, cmdClearVisible = true, cmdImpVisible = true;
  bool Toolbar1Visible = true, Label2Visible = true;
  bool operator==(const MainWindowLayout&) const = default;
};

// The geometry the window is created with, before any resize.
MainWindowLayout InitialMainWindowLayout();

struct LayoutResult {
  MainWindowLayout layout;
  std::optional<float> new_height;  // set when the window must grow to its minimum height
};

constexpr float kMinimumWindowHeight = 3000;

// Lays the controls out for an outer window size of W x H twips, starting
// from the current geometry: sizes that would be negative keep their old
// value. A height at or below the minimum is raised to it and laid out again.
LayoutResult LayoutWindow(float W, float H, const MainWindowLayout& current);

}  // namespace parlavo
