#include "focus_cycle.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

// Stand-ins for windows: only their identity matters.
const int kFrame = 1, kViewer1 = 2, kViewer2 = 3, kListA = 4, kListB = 5, kDetail = 6, kStranger = 7;

TEST(FocusCycleTest, FrameAndTwoQuickReferenceWindowsCycleThroughAllThree) {
  const FocusCycleWindows windows{&kFrame, {&kViewer1, &kViewer2}, {}};
  WindowId at = &kFrame;
  std::vector<WindowId> visited;
  for (int i = 0; i < 3; ++i) visited.push_back(at = NextFocusWindow(windows, at, true));
  EXPECT_EQ(visited, (std::vector<WindowId>{&kViewer1, &kViewer2, &kFrame}));
  EXPECT_EQ(NextFocusWindow(windows, &kFrame, false), &kViewer2);
}

TEST(FocusCycleTest, WithListWindowsTheFrameDropsOutUnlessItHoldsTheFocus) {
  const FocusCycleWindows windows{&kFrame, {&kViewer1}, {{&kListA, {&kDetail}}, {&kListB, {}}}};
  EXPECT_EQ(NextFocusWindow(windows, &kListA, true), &kDetail);
  EXPECT_EQ(NextFocusWindow(windows, &kDetail, true), &kListB);
  EXPECT_EQ(NextFocusWindow(windows, &kListB, true), &kViewer1);  // around, past the emptied frame
  EXPECT_EQ(NextFocusWindow(windows, &kViewer1, false), &kListB);
  EXPECT_EQ(NextFocusWindow(windows, &kFrame, true), &kViewer1);
}

TEST(FocusCycleTest, AWindowOutsideTheCycle) {
  const FocusCycleWindows windows{&kFrame, {}, {{&kListA, {}}, {&kListB, {}}}};
  EXPECT_EQ(NextFocusWindow(windows, &kStranger, true), &kFrame);
  EXPECT_EQ(NextFocusWindow(windows, &kStranger, false), &kListB);
  EXPECT_EQ(NextFocusWindow(windows, &kListA, false), &kListB);  // nothing before the first
}

}  // namespace
}  // namespace kemx
