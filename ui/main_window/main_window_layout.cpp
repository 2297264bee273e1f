/*
 * Works out, as plain numbers in twips, where the main window's controls sit and which of them
 * show; no widget is touched. Each pass takes the current geometry by value and overwrites what
 * follows the window's size, so what it doesn't set, such as the left edges of the bottom frames,
 * carries over from the initial layout. A height under the minimum gets a second pass that starts
 * from the first one's result.
 */
#include "ui/main_window/main_window_layout.h"

namespace parlavo {
namespace {

// A size the windowing layer refuses leaves the old one in place.
void SetSize(float& size, float value) {
  if (value >= 0) size = value;
}

// The two buttons and translationBox.left must be set before the lines that measure from them.
MainWindowLayout LayOut(float W, float H, MainWindowLayout l) {
  SetSize(l.sourceBox.height, H - 2900);
  SetSize(l.translationBox.height, H - 2900);
  l.clearButton.top = H - 1250;
  l.translateButton.top = H - 1250;
  l.clearButton.left = W - 1550;
  l.translateButton.left = W - 3100;
  l.progressBar.top = l.clearButton.top - 850;
  l.translationBox.left = W / 2 + 25;
  l.translationLabel.left = l.translationBox.left;
  SetSize(l.translationBox.width, W / 2 - 250);
  SetSize(l.sourceBox.width, l.translationBox.left - 250);
  l.directionFrame.top = l.clearButton.top - 450;
  l.wordCountFrame.top = l.clearButton.top - 215;
  l.accuracyFrame.top = l.clearButton.top - 215;
  l.timeFrame.top = l.directionFrame.top;
  l.improveButton.left = W - 850;
  SetSize(l.progressBar.width, W - 350);

  // A frame of the bottom row goes while the Translate button would cover it.
  l.accuracyFrameVisible = !(l.accuracyFrame.left + 975 > l.translateButton.left);
  // Narrowing the window drops the frames from right to left: this one needs W of at least 7915
  // (3720 + 1095 + 3100), the time frame 6715 and the direction frame 5155.
  l.wordCountFrameVisible = !(l.wordCountFrame.left + 1095 > l.translateButton.left);
  l.timeFrameVisible = !(l.timeFrame.left + 1455 > l.translateButton.left);
  l.directionFrameVisible = !(l.directionFrame.left + 1935 > l.translateButton.left);
  l.translateButtonVisible = !(l.sourceBox.left > l.translateButton.left);
  l.clearButtonVisible = !(l.sourceBox.left > l.clearButton.left);
  l.improveButtonVisible = l.directionFrameVisible;
  l.toolbarVisible = W > 2700;
  l.translationLabelVisible = W > 2700;
  // The additions beside the toolbar go before the Improve button covers them.
  l.translationToolbarVisible =
      fixed_place::kTranslationToolbar.left + fixed_place::kTranslationToolbar.width <= l.improveButton.left;
  return l;
}

}  // namespace

// These figures agree with LayOut at 10000 x 9000, for example 9000 - 2900 = 6100 and 10000 / 2 +
// 25 = 5025, so a changed offset there needs its match here.
MainWindowLayout InitialMainWindowLayout() {
  MainWindowLayout l;
  l.sourceBox = {120, 720, 4775, 6100};
  l.translationBox = {5025, 720, 4750, 6100};
  l.translationLabel = {5025, 480, 1215, 255};
  l.clearButton = {8450, 7750, 1335, 375};
  l.translateButton = {6900, 7750, 1455, 375};
  l.progressBar = {120, 6900, 9650, 255};
  l.directionFrame = {120, 7300, 1935, 855};
  l.timeFrame = {2160, 7300, 1455, 855};
  l.wordCountFrame = {3720, 7535, 1095, 615};
  l.accuracyFrame = {4920, 7535, 975, 615};
  l.improveButton = {9150, 120, 615, 495};
  l.toolbar = {120, 75, 2175, 375};
  return l;
}

LayoutResult LayoutWindow(float W, float H, const MainWindowLayout& current) {
  const MainWindowLayout first = LayOut(W, H, current);
  // A height of exactly 3000 takes one pass and returns no new height.
  if (H < kMinimumWindowHeight) return {LayOut(W, kMinimumWindowHeight, first), kMinimumWindowHeight};
  return {first, std::nullopt};
}

}  // namespace parlavo
