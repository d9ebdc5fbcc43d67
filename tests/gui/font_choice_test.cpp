#include "font_choice.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "display_refresh.h"
#include "gui/gui_test_app.h"

namespace kemx {
namespace {

class FontChoiceTest : public ::testing::Test {
 protected:
  FontChoiceTest() { test::GuiApp(); }
};

TEST_F(FontChoiceTest, AFamilyWithJapaneseWritingGivesCharset128ElseZero) {
  if (!QFontDatabase::hasFamily("IPAGothic") || !QFontDatabase::hasFamily("DejaVu Sans") ||
      !QFontDatabase::hasFamily("DejaVu Sans Mono"))
    GTEST_SKIP() << "needs the IPA and DejaVu fonts";
  QFont japanese("IPAGothic");
  japanese.setPixelSize(20);
  japanese.setWeight(QFont::Bold);
  japanese.setItalic(true);
  const FontChoice choice = FontChoiceOf(japanese);
  EXPECT_EQ(choice.height, 20);
  EXPECT_EQ(choice.weight, 700);
  EXPECT_TRUE(choice.italic);
  EXPECT_EQ(choice.charset, 128);
  EXPECT_EQ(choice.faceName, "IPAGothic");

  QFont latin("DejaVu Sans");
  latin.setPointSize(12);  // as the font dialog gives it
  latin.setWeight(static_cast<QFont::Weight>(1000));
  const FontChoice other = FontChoiceOf(latin);
  EXPECT_EQ(other.charset, 0);
  EXPECT_GT(other.height, 0);
  EXPECT_EQ(other.weight, 900);
  EXPECT_EQ(other.pitchAndFamily, 2);
  EXPECT_EQ(FontChoiceOf(QFont("DejaVu Sans Mono")).pitchAndFamily, 1);
}

TEST_F(FontChoiceTest, RefreshingTheDisplayFollowsTheFontKeys) {
  Settings settings;
  DisplayResources display(settings);
  ASSERT_EQ(display.cellDecoder.CodePage(), "932");
  settings.fHeight = 40;
  settings.fCharset = 0;
  RefreshDisplayResources(display, settings);
  EXPECT_EQ(display.font.pixelSize(), 40);
  EXPECT_EQ(display.metrics.lineHeight, MetricsOf(display.font).lineHeight);
  EXPECT_GT(display.metrics.lineHeight, 17);
  EXPECT_EQ(display.cellDecoder.CodePage(), "1252");
}

}  // namespace
}  // namespace kemx
