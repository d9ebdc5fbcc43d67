/*
 * Checks that the service lists the code pages and keeps the formatting context in step with the
 * settings. Start fills the list and loads a table if conversion is on; LoadTable repeats the
 * loading after the code page setting has changed.
 */
#include "code_page_service.h"

#include <gtest/gtest.h>

#include "support/codepages_table_builder.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

// Holds what the service works on. Declare it before the service, which goes on using these
// settings and this context after construction.
struct Rig {
  explicit Rig(std::string codePage, int utfDecode) {
    settings.codePage = std::move(codePage);
    settings.utfDecode = utfDecode;
  }
  test::TempDir folder;
  Settings settings;
  FormatContext formatting;
  test::RecordingSink sink;
};

TEST(CodePageService, StartBuildsTheListAndLoadsTheTableOnlyWhenTheConversionIsOn) {
  Rig on("1253", 1);
  // This file is for 437 while the setting is 1253, so the converter expected below does not come
  // from the folder.
  on.folder.Write("437.bin", test::BuildCodePageTable(437, {{0x00C7, {0x80}}}));
  CodePageService service(on.settings, on.formatting, on.sink, on.folder.Path());
  service.Start();
  EXPECT_EQ(service.CodePages().front(), 437);
  EXPECT_EQ(service.CodePages().size(), 11u);
  ASSERT_NE(on.formatting.converter, nullptr);
  EXPECT_TRUE(on.formatting.utfDecode);

  Rig off("1253", 0);
  CodePageService idle(off.settings, off.formatting, off.sink, off.folder.Path());
  idle.Start();
  EXPECT_EQ(off.formatting.converter, nullptr);
  EXPECT_FALSE(off.formatting.utfDecode);
}

TEST(CodePageService, ABadTableFileIsReportedAndSwitchesTheConversionOff) {
  Rig rig("1252", 1);
  CodePageService service(rig.settings, rig.formatting, rig.sink, rig.folder.Path());
  service.Start();
  ASSERT_NE(rig.formatting.converter, nullptr);

  rig.folder.Write("1250.bin", std::string("\x01\x02", 2));
  rig.settings.codePage = "1250";
  // A failed load must not leave the 1252 converter behind, or texts would be converted with a
  // table that no longer matches the setting. The setting and the context's flag are cleared
  // together.
  EXPECT_FALSE(service.LoadTable());
  EXPECT_EQ(rig.formatting.converter, nullptr);  // the old table is gone too
  EXPECT_EQ(rig.settings.utfDecode, 0);
  EXPECT_FALSE(rig.formatting.utfDecode);
  EXPECT_EQ(rig.sink.texts.size(), 1u);
}

}  // namespace
}  // namespace kemx
