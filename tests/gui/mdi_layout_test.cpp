#include "mdi_layout.h"

#include <gtest/gtest.h>

#include <QRegion>

namespace kemx {
namespace {

// Tiles cover the area exactly, without overlap.
void ExpectPartition(const std::vector<QRect>& rects, const QRect& area) {
  QRegion covered;
  int sum = 0;
  for (const QRect& rect : rects) {
    EXPECT_FALSE(covered.intersects(rect)) << rect.x() << "," << rect.y();
    covered += rect;
    sum += rect.width() * rect.height();
  }
  EXPECT_EQ(covered, QRegion(area));
  EXPECT_EQ(sum, area.width() * area.height());
}

TEST(MdiLayoutTest, OneAboveTheOtherAndSideBySide) {
  const QRect area(0, 0, 900, 601);
  const std::vector<QRect> above = TileRects(3, area, TileOrientation::AboveEachOther, 80);
  ASSERT_EQ(above.size(), 3u);
  EXPECT_EQ(above[0], QRect(0, 0, 900, 200));
  EXPECT_EQ(above[2], QRect(0, 400, 900, 201));  // the last takes the odd pixel
  ExpectPartition(above, area);
  const std::vector<QRect> side = TileRects(3, area, TileOrientation::SideBySide, 80);
  EXPECT_EQ(side[1], QRect(300, 0, 300, 601));
  ExpectPartition(side, area);
}

TEST(MdiLayoutTest, ManyWindowsTakeMoreColumnsInsteadOfShrinkingBelowTheMinimum) {
  const QRect area(10, 20, 800, 600);
  for (int count : {1, 7, 14, 15}) {
    SCOPED_TRACE(count);
    const std::vector<QRect> rects = TileRects(count, area, TileOrientation::AboveEachOther, 80);
    ASSERT_EQ(rects.size(), static_cast<size_t>(count));
    for (const QRect& rect : rects) EXPECT_GE(rect.height(), 80);
    ExpectPartition(rects, area);
  }
  EXPECT_TRUE(TileRects(0, area, TileOrientation::SideBySide, 80).empty());
}

TEST(MdiLayoutTest, IconsRunFromTheBottomLeftAndWrapUpward) {
  const std::vector<QRect> icons = IconRects(5, QSize(160, 30), QRect(0, 0, 500, 400));
  ASSERT_EQ(icons.size(), 5u);
  EXPECT_EQ(icons[0], QRect(0, 370, 160, 30));
  EXPECT_EQ(icons[2], QRect(320, 370, 160, 30));
  EXPECT_EQ(icons[3], QRect(0, 340, 160, 30));
}

TEST(MdiLayoutTest, CascadeStepsWhileTheWindowFitsThenStartsAgain) {
  const struct {
    const char* name;
    int index;
    QSize window, space;
    QPoint expected;
  } cases[] = {
      {"first", 0, {600, 400}, {800, 500}, {0, 0}},
      {"fourth", 3, {600, 400}, {800, 500}, {75, 75}},
      {"last that fits: the height decides", 4, {600, 400}, {800, 500}, {100, 100}},
      {"one past it", 5, {600, 400}, {800, 500}, {0, 0}},
      {"no room", 2, {800, 500}, {800, 500}, {0, 0}},
      {"bigger than the space", 1, {900, 600}, {800, 500}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CascadePosition(c.index, c.window, c.space, 25), c.expected);
  }
}

}  // namespace
}  // namespace kemx
