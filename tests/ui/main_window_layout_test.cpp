#include <gtest/gtest.h>

#include "ui/main/main_window_layout.h"

namespace parlavo {
namespace {

MainWindowLayout AtLoad() {
  MainWindowLayout l = LayoutWindow(10000, 0, InitialMainWindowLayout()).layout;  // width first, then height
  return LayoutWindow(10000, 9000, l).layout;
}

TEST(MainWindowLayout, LoadSizeGivesTheDesignedGeometry) {
  const MainWindowLayout l = AtLoad();
  EXPECT_EQ(l.sptext, (TwipsRect{120, 720, 4775, 6100}));
  EXPECT_EQ(l.entext, (TwipsRect{5025, 720, 4750, 6100}));
  EXPECT_EQ(l.Label2.left, 5025);
  EXPECT_EQ(l.cmdClear.left, 8450);
  EXPECT_EQ(l.cmdClear.top, 7750);
  EXPECT_EQ(l.cmdTranslate.left, 6900);
  EXPECT_EQ(l.cmdTranslate.top, 7750);
  EXPECT_EQ(l.ProgressBar1.top, 6900);
  EXPECT_EQ(l.ProgressBar1.width, 9650);
  EXPECT_EQ(l.Frame1.top, 7300);
  EXPECT_EQ(l.Frame4.top, 7300);
  EXPECT_EQ(l.Frame2.top, 7535);
  EXPECT_EQ(l.Frame3.top, 7535);
  EXPECT_EQ(l.cmdImp.left, 9150);
  EXPECT_EQ(l, InitialMainWindowLayout());
}

TEST(MainWindowLayout, ControlsGoAsTheWindowNarrowsAndComeBack) {
  struct Case {
    float W;
    bool frame3, frame2, frame4, frame1_and_imp, translate, toolbar_and_label2, clear;
  };
  const Case cases[] = {
      {8995, true, true, true, true, true, true, true},     {8994, false, true, true, true, true, true, true},
      {7915, false, true, true, true, true, true, true},    {7914, false, false, true, true, true, true, true},
      {6715, false, false, true, true, true, true, true},   {6714, false, false, false, true, true, true, true},
      {5155, false, false, false, true, true, true, true},  {5154, false, false, false, false, true, true, true},
      {3220, false, false, false, false, true, true, true}, {3219, false, false, false, false, false, true, true},
      {2701, false, false, false, false, false, true, true}, {2700, false, false, false, false, false, false, true},
      {1670, false, false, false, false, false, false, true}, {1669, false, false, false, false, false, false, false},
      {10000, true, true, true, true, true, true, true},
  };
  MainWindowLayout l = AtLoad();
  for (const Case& c : cases) {
    l = LayoutWindow(c.W, 9000, l).layout;
    EXPECT_EQ(l.Frame3Visible, c.frame3) << c.W;
    EXPECT_EQ(l.Frame2Visible, c.frame2) << c.W;
    EXPECT_EQ(l.Frame4Visible, c.frame4) << c.W;
    EXPECT_EQ(l.Frame1Visible, c.frame1_and_imp) << c.W;
    EXPECT_EQ(l.cmdImpVisible, c.frame1_and_imp) << c.W;
    EXPECT_EQ(l.cmdTranslateVisible, c.translate) << c.W;
    EXPECT_EQ(l.Toolbar1Visible, c.toolbar_and_label2) << c.W;
    EXPECT_EQ(l.Label2Visible, c.toolbar_and_label2) << c.W;
    EXPECT_EQ(l.cmdClearVisible, c.clear) << c.W;
  }
}

TEST(MainWindowLayout, HeightNeverStaysBelowTheMinimum) {
  const LayoutResult low = LayoutWindow(10000, 2500, AtLoad());
  ASSERT_TRUE(low.new_height);
  EXPECT_EQ(*low.new_height, 3000);
  EXPECT_EQ(low.layout.sptext.height, 100);
  EXPECT_EQ(low.layout.entext.height, 100);
  EXPECT_EQ(low.layout.cmdClear.top, 1750);
  EXPECT_EQ(low.layout.cmdTranslate.top, 1750);
  EXPECT_EQ(low.layout.ProgressBar1.top, 900);

  const LayoutResult exact = LayoutWindow(10000, 3000, AtLoad());
  EXPECT_FALSE(exact.new_height);
  EXPECT_EQ(exact.layout, low.layout);
}

TEST(MainWindowLayout, RefusedNegativeSizesKeepTheirOldValue) {
  const MainWindowLayout before = AtLoad();
  const MainWindowLayout l = LayoutWindow(400, 9000, before).layout;
  EXPECT_EQ(l.entext.width, before.entext.width);  // 400 / 2 - 250 < 0
  EXPECT_EQ(l.sptext.width, before.sptext.width);  // 225 - 250 < 0
  EXPECT_EQ(l.ProgressBar1.width, 50);
  EXPECT_EQ(l.entext.left, 225);
  EXPECT_EQ(l.cmdClear.left, -1150);
}

}  // namespace
}  // namespace parlavo
