#include "frame_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/ini_file.h"
#include "shell/settings.h"

namespace kemx {
namespace {

struct FrameCase {
  const char* name;
  std::string section;  // keys of [KEMX]
  QRect expected;       // on a 1000 × 800 desktop
};

// Read, clamped and placed: right and bottom of the settings are exclusive.
const FrameCase kFrameCases[] = {
    {"no settings: 0 to 80 %", "", QRect(0, 0, 800, 640)},
    {"top -201 comes back to 0", "MainTop=-201\r\n", QRect(0, 0, 800, 640)},
    {"top -200 stays above the screen", "MainTop=-200\r\n", QRect(QPoint(0, -16), QPoint(799, 639))},
    {"left 9500, right 9600", "MainLeft=9500\r\nMainRight=9600\r\n", QRect(QPoint(900, 0), QPoint(999, 639))},
    {"bottom below top + 1000", "MainTop=3000\r\nMainBottom=3500\r\n", QRect(QPoint(0, 240), QPoint(799, 319))},
    {"right and bottom above 10000", "MainRight=12000\r\nMainBottom=10001\r\n", QRect(0, 0, 1000, 800)},
    {"not a number reads as the default", "MainRight=wide\r\n", QRect(0, 0, 800, 640)},
};

TEST(FrameGeometryTest, SettingsRectangleIsClampedAndPlacedOnTheDesktop) {
  const QRect desktop(0, 0, 1000, 800);
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    const IniFile ini = IniFile::Parse("[KEMX]\r\n" + c.section);
    EXPECT_EQ(FrameRectToPixels(ReadFrameRect(ini), desktop), c.expected);
  }
}

TEST(FrameGeometryTest, MulDivMultipliesFirstAndRoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(8000, 1366, 10000), 1093);  // 1092.8
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(-200, 768, 10000), -15);      // -15.36
  EXPECT_EQ(MulDiv(9000, 2147483, 10000), 1932735);  // the product needs 64 bits
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(FrameGeometryTest, PlacementGoesBackToTheSameSettings) {
  const QRect desktop(0, 24, 1366, 744);  // an available area below a panel
  const FrameRect rect{1000, 500, 9000, 7000};
  const FrameRect back = PixelsToFrameRect(FrameRectToPixels(rect, desktop), desktop);
  EXPECT_NEAR(back.top, rect.top, 7);
  EXPECT_NEAR(back.left, rect.left, 4);
  EXPECT_NEAR(back.right, rect.right, 4);
  EXPECT_NEAR(back.bottom, rect.bottom, 7);
}

}  // namespace
}  // namespace kemx
