/*
 * Places the main window's controls by plain arithmetic in twips, with no widgets touched. A
 * layout goes in by value and a changed one comes out, so each result builds on the last geometry,
 * and a size that would turn negative keeps its earlier value. LayoutWindow runs the pass once,
 * and again at the minimum height when the window is too low.
 */
#include "ui/main/main_window_layout.h"

namespace parlavo {
namespace {

// A size the windowing layer refuses leaves the old one in place.
void SetSize(float& size, float value) {
  if (value >= 0) size = value;
}

MainWindowLayout LayOut(float W, float H, MainWindowLayout l) {
  SetSize(l.sptext.height, H - 2900);
  SetSize(l.entext.height, H - 2900);
  l.cmdClear.top = H - 1250;
  l.cmdTranslate.top = H - 1250;
  l.cmdClear.left = W - 1550;
  l.cmdTranslate.left = W - 3100;
  l.ProgressBar1.top = l.cmdClear.top - 850;
  // Set before the widths because Label2 and sptext.width derive from it: W = 10000 gives 5025,
  // then a width of 4775 for sptext.
  l.entext.left = W / 2 + 25;
  l.Label2.left = l.entext.left;
  SetSize(l.entext.width, W / 2 - 250);
  SetSize(l.sptext.width, l.entext.left - 250);
  l.Frame1.top = l.cmdClear.top - 450;
  l.Frame2.top = l.cmdClear.top - 215;
  l.Frame3.top = l.cmdClear.top - 215;
  l.Frame4.top = l.Frame1.top;
  l.cmdImp.left = W - 850;
  SetSize(l.ProgressBar1.width, W - 350);

  // A frame of the bottom row goes while the Translate button would cover it.
  l.Frame3Visible = !(l.Frame3.left + 975 > l.cmdTranslate.left);
  // With the starting lefts, Frame3 goes below a width of 8995, Frame2 below 7915, Frame4 below
  // 6715 and Frame1 below 5155.
  l.Frame2Visible = !(l.Frame2.left + 1095 > l.cmdTranslate.left);
  l.Frame4Visible = !(l.Frame4.left + 1455 > l.cmdTranslate.left);
  l.Frame1Visible = !(l.Frame1.left + 1935 > l.cmdTranslate.left);
  l.cmdTranslateVisible = !(l.sptext.left > l.cmdTranslate.left);
  l.cmdClearVisible = !(l.sptext.left > l.cmdClear.left);
  l.cmdImpVisible = l.Frame1Visible;
  l.Toolbar1Visible = W > 2700;
  l.Label2Visible = W > 2700;
  return l;
}

}  // namespace

MainWindowLayout InitialMainWindowLayout() {
  MainWindowLayout l;
  // These figures equal what LayOut gives for 10000 x 9000.
  l.sptext = {120, 720, 4775, 6100};
  l.entext = {5025, 720, 4750, 6100};
  l.Label2 = {5025, 480, 1215, 255};
  l.cmdClear = {8450, 7750, 1335, 375};
  l.cmdTranslate = {6900, 7750, 1455, 375};
  l.ProgressBar1 = {120, 6900, 9650, 255};
  l.Frame1 = {120, 7300, 1935, 855};
  l.Frame4 = {2160, 7300, 1455, 855};
  l.Frame2 = {3720, 7535, 1095, 615};
  l.Frame3 = {4920, 7535, 975, 615};
  l.cmdImp = {9150, 120, 615, 495};
  l.Toolbar1 = {120, 75, 2175, 375};
  return l;
}

LayoutResult LayoutWindow(float W, float H, const MainWindowLayout& current) {
  const MainWindowLayout first = LayOut(W, H, current);
  if (H < kMinimumWindowHeight) return {LayOut(W, kMinimumWindowHeight, first), kMinimumWindowHeight};
  return {first, std::nullopt};
}

}  // namespace parlavo
