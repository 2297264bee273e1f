/*
 * Checks the layout arithmetic of the main window and the fit of the Help window as plain
 * calculations, with no window opened. LayoutWindow takes an outer width and height in twips and
 * the layout before, and returns the new layout, with a corrected height where the one asked for
 * was too small. Tests pass each result into the next call, because a size that would turn
 * negative keeps its earlier value and hidden controls must be able to return. AtLoad gives them a
 * common start at 10000 by 9000. The Help rows work in pixels and are independent of one another.
 */
#include "ui/main_window/main_window_layout.h"

#include <gtest/gtest.h>

#include "test_rows.h"
#include "ui/help/help_window.h"

namespace parlavo {
namespace {

MainWindowLayout AtLoad() {
  MainWindowLayout l = LayoutWindow(10000, 0, InitialMainWindowLayout()).layout;  // width first, then height
  return LayoutWindow(10000, 9000, l).layout;
}

TEST(MainWindowLayout, LoadSizeGivesTheDesignedGeometry) {
  const MainWindowLayout l = AtLoad();
  // Across, 5025 is 10000 / 2 + 25, the source width 4775 is 5025 - 250 and the translation width
  // 4750 is 10000 / 2 - 250. Both heights are 9000 - 2900.
  EXPECT_EQ(l.sourceBox, (TwipsRect{120, 720, 4775, 6100}));
  EXPECT_EQ(l.translationBox, (TwipsRect{5025, 720, 4750, 6100}));
  EXPECT_EQ(l.translationLabel.left, 5025);
  // Clear keeps to the bottom right corner: 10000 - 1550 across and 9000 - 1250 down.
  EXPECT_EQ(l.clearButton.left, 8450);
  EXPECT_EQ(l.clearButton.top, 7750);
  EXPECT_EQ(l.translateButton.left, 6900);
  EXPECT_EQ(l.translateButton.top, 7750);
  EXPECT_EQ(l.progressBar.top, 6900);
  EXPECT_EQ(l.progressBar.width, 9650);
  EXPECT_EQ(l.directionFrame.top, 7300);
  EXPECT_EQ(l.timeFrame.top, 7300);
  EXPECT_EQ(l.wordCountFrame.top, 7535);
  EXPECT_EQ(l.accuracyFrame.top, 7535);
  EXPECT_EQ(l.improveButton.left, 9150);
}

// Rows come in pairs one twip apart, the last width that shows a control and the first that hides
// it: the accuracy frame is there at 8995 and gone at 8994.
TEST(MainWindowLayout, ControlsGoAsTheWindowNarrowsAndComeBack) {
  struct Case {
    float W;
    bool frame3, frame2, frame4, frame1_and_imp, translate, toolbar_and_label2, clear;
  };
  const Case cases[] = {
      {8995, true, true, true, true, true, true, true},       {8994, false, true, true, true, true, true, true},
      {7915, false, true, true, true, true, true, true},      {7914, false, false, true, true, true, true, true},
      {6715, false, false, true, true, true, true, true},     {6714, false, false, false, true, true, true, true},
      {5155, false, false, false, true, true, true, true},    {5154, false, false, false, false, true, true, true},
      {3220, false, false, false, false, true, true, true},   {3219, false, false, false, false, false, true, true},
      {2701, false, false, false, false, false, true, true},  {2700, false, false, false, false, false, false, true},
      {1670, false, false, false, false, false, false, true}, {1669, false, false, false, false, false, false, false},
      {10000, true, true, true, true, true, true, true},
  };
  // The layout is carried from row to row, so the final 10000 starts with everything hidden and
  // proves that each control is shown again.
  MainWindowLayout l = AtLoad();
  for (const Case& c : cases) {
    l = LayoutWindow(c.W, 9000, l).layout;
    EXPECT_EQ(l.accuracyFrameVisible, c.frame3) << c.W;
    EXPECT_EQ(l.wordCountFrameVisible, c.frame2) << c.W;
    EXPECT_EQ(l.timeFrameVisible, c.frame4) << c.W;
    EXPECT_EQ(l.directionFrameVisible, c.frame1_and_imp) << c.W;
    EXPECT_EQ(l.improveButtonVisible, c.frame1_and_imp) << c.W;
    EXPECT_EQ(l.translateButtonVisible, c.translate) << c.W;
    EXPECT_EQ(l.toolbarVisible, c.toolbar_and_label2) << c.W;
    EXPECT_EQ(l.translationLabelVisible, c.toolbar_and_label2) << c.W;
    EXPECT_EQ(l.clearButtonVisible, c.clear) << c.W;
  }
}

// Copy Translation and Swap stand beside the toolbar until the Improve
// button, which follows the right edge, would cover them.
TEST(MainWindowLayout, TheAddedButtonsGoBeforeTheImproveButtonReachesThem) {
  // 4015 is the narrowest width that keeps the buttons. The closing 9000 follows two hidden rows,
  // so it checks that they come back.
  const std::pair<float, bool> cases[] = {{10000, true}, {4015, true}, {4014, false}, {2000, false}, {9000, true}};
  MainWindowLayout l = AtLoad();
  for (const auto& [W, visible] : cases) {
    l = LayoutWindow(W, 9000, l).layout;
    EXPECT_EQ(l.translationToolbarVisible, visible) << W;
  }
}

// The Help window on screens of every size: its designed layout where it
// fits across (with a scroll bar downwards where need be), else the texts
// under the picture; sideways scrolling only where even the picture is too wide.
struct HelpFitRow {
  const char* name;
  // The screen area in pixels that the window and its frame may take up.
  QSize available;
  // The size expected inside the frame, and whether the texts go under the picture.
  HelpWindowFit fit;
};

class FitHelpWindowTest : public ::testing::TestWithParam<HelpFitRow> {};

TEST_P(FitHelpWindowTest, KeepsTheDesignedLayoutWhereItFitsAcross) {
  // The frame adds 8 across and 30 down to either layout; the 15 passed below is the width of a
  // scroll bar.
  const QSize designed(717, 574), stacked(436, 1151), frame(8, 30);
  EXPECT_EQ(FitHelpWindow(designed, stacked, GetParam().available, frame, 15), GetParam().fit);
}

// At 740x500 the frame leaves 732x470. The designed 574 is too tall, so a scroll bar widens 717 to
// 732, which just fits. At 739 only 731 is left, so the texts are stacked: 436 + 15 = 451. On
// 700x1400 the stacked 1151 fits in 1370 and needs no bar, so the width stays 436. On 400x300 even
// 451 is too wide, and the window takes the 392x270 there is.
INSTANTIATE_TEST_SUITE_P(
    FitHelpWindow, FitHelpWindowTest,
    ::testing::Values(HelpFitRow{"a large screen", QSize(1920, 1050), {QSize(717, 574), false}},
                      HelpFitRow{"1366x768 at 1.5", QSize(911, 490), {QSize(732, 460), false}},
                      HelpFitRow{"1920x1080 at 2", QSize(960, 520), {QSize(732, 490), false}},
                      HelpFitRow{"just wide enough beside its scroll bar", QSize(740, 500), {QSize(732, 470), false}},
                      HelpFitRow{"one pixel short of it", QSize(739, 500), {QSize(451, 470), true}},
                      HelpFitRow{"1280x1024 at 2", QSize(640, 488), {QSize(451, 458), true}},
                      HelpFitRow{"narrow and tall", QSize(700, 1400), {QSize(436, 1151), true}},
                      HelpFitRow{"narrower than the picture", QSize(400, 300), {QSize(392, 270), true}}),
    test::ByName());

TEST(MainWindowLayout, HeightNeverStaysBelowTheMinimum) {
  const LayoutResult low = LayoutWindow(10000, 2500, AtLoad());
  // An assertion, since the next line dereferences the optional.
  ASSERT_TRUE(low.new_height);
  EXPECT_EQ(*low.new_height, 3000);
  // Laid out as for the corrected 3000, not the 2500 asked for: 3000 - 2900 = 100.
  EXPECT_EQ(low.layout.sourceBox.height, 100);
  EXPECT_EQ(low.layout.translationBox.height, 100);
  EXPECT_EQ(low.layout.clearButton.top, 1750);
  EXPECT_EQ(low.layout.translateButton.top, 1750);
  EXPECT_EQ(low.layout.progressBar.top, 900);

  // The minimum itself is accepted, so no correction is returned, and the layout equals the one
  // the lower height was raised to.
  const LayoutResult exact = LayoutWindow(10000, 3000, AtLoad());
  EXPECT_FALSE(exact.new_height);
  EXPECT_EQ(exact.layout, low.layout);
}

TEST(MainWindowLayout, RefusedNegativeSizesKeepTheirOldValue) {
  const MainWindowLayout before = AtLoad();
  const MainWindowLayout l = LayoutWindow(400, 9000, before).layout;
  EXPECT_EQ(l.translationBox.width, before.translationBox.width);  // 400 / 2 - 250 < 0
  EXPECT_EQ(l.sourceBox.width, before.sourceBox.width);            // 225 - 250 < 0
  // 400 - 350 is still positive, so this width is taken while the two box widths are refused.
  EXPECT_EQ(l.progressBar.width, 50);
  EXPECT_EQ(l.translationBox.left, 225);
  // Only sizes are refused: a position may go negative, here 400 - 1550.
  EXPECT_EQ(l.clearButton.left, -1150);
}

}  // namespace
}  // namespace parlavo
