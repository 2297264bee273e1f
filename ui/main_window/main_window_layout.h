#pragma once

#include <optional>

#include "ui/shared/twips_rect.h"

namespace parlavo {

// The controls of the main window that follow its size.
struct MainWindowLayout {
  TwipsRect sourceBox, translationBox, translationLabel, clearButton, translateButton, progressBar, directionFrame,
      wordCountFrame, accuracyFrame, timeFrame, improveButton, toolbar;
  bool directionFrameVisible = true, wordCountFrameVisible = true, accuracyFrameVisible = true, timeFrameVisible = true;
  bool translateButtonVisible = true, clearButtonVisible = true, improveButtonVisible = true;
  bool toolbarVisible = true, translationLabelVisible = true;
  bool translationToolbarVisible = true;  // Copy Translation and Swap, beside the toolbar
  bool operator==(const MainWindowLayout&) const = default;
};

// The controls that never move, in twips (inside their frame where they have one).
namespace fixed_place {
inline constexpr TwipsRect kSourceLabel{120, 480, 1455, 255};
inline constexpr TwipsRect kSpanishToEnglish{120, 240, 1695, 255};
inline constexpr TwipsRect kEnglishToSpanish{120, 500, 1695, 255};
inline constexpr TwipsRect kFigure{300, 300, 0, 0};  // the three statistics, sized to their text
inline constexpr TwipsRect kContactStrip{-120, 720, 255, 8895};
inline constexpr TwipsRect kTranslationToolbar{2415, 75, 750, 375};
}  // namespace fixed_place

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
