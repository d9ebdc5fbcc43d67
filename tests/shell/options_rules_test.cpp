#include "shell/options_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kemx {
namespace {

TEST(ChooseOpeningCodePage, SelectsTheCurrentItemElse1252ElseTheFirst) {
  const std::vector<uint16_t> builtIn{874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
  const std::vector<uint16_t> without1252{437, 850, 874};
  const struct {
    const char* name;
    const std::vector<uint16_t>& list;
    std::string_view codePage;
    std::optional<size_t> selected;
    std::optional<std::string> newCodePage;
  } cases[] = {
      {"available", builtIn, "1250", 1, std::nullopt},
      {"unavailable falls back to 1252", builtIn, "932", 3, "1252"},
      {"a leading zero is another text", builtIn, "01250", 3, "1252"},
      {"no 1252: the first item, CodePage kept", without1252, "932", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const OpeningCodePage result = ChooseOpeningCodePage(c.list, c.codePage);
    EXPECT_EQ(result.selected, c.selected) << c.name;
    EXPECT_EQ(result.newCodePage, c.newCodePage) << c.name;
  }
}

TEST(ChooseOpeningCodePage, AnEmptyListSelectsNothing) {
  const OpeningCodePage result = ChooseOpeningCodePage({}, "932");
  EXPECT_FALSE(result.selected);
  EXPECT_FALSE(result.newCodePage);
}

TEST(EditAutosaveFromChecks, IsOnlyEverZeroOneOrThree) {
  EXPECT_EQ(EditAutosaveFromChecks(false, false), 0);
  EXPECT_EQ(EditAutosaveFromChecks(false, true), 0);  // a stored 2 leaves the box disabled but checked
  EXPECT_EQ(EditAutosaveFromChecks(true, false), 1);
  EXPECT_EQ(EditAutosaveFromChecks(true, true), 3);
}

TEST(ApplyFontChoice, TakesTheFontKeysAndTheCodePageOfItsCharset) {
  Settings settings;
  settings.codePage = "1250";
  ApplyFontChoice({.height = 20, .weight = 700, .italic = true, .charset = 128, .pitchAndFamily = 1,
                   .faceName = "IPAGothic"},
                  settings);
  EXPECT_EQ(settings.fHeight, 20);
  EXPECT_EQ(settings.fWeight, 700);
  EXPECT_EQ(settings.fItalic, 1);
  EXPECT_EQ(settings.fCharset, 128);
  EXPECT_EQ(settings.fPitchAndFamily, 1);
  EXPECT_EQ(settings.fFaceName, "IPAGothic");
  EXPECT_EQ(settings.codePage, "932");

  ApplyFontChoice({.charset = 0, .faceName = "DejaVu Sans"}, settings);
  EXPECT_EQ(settings.fItalic, 0);
  EXPECT_EQ(settings.codePage, "1252");
}

}  // namespace
}  // namespace kemx
