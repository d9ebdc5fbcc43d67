/*
 * Checks the two ways records leave a window as text: copying the selected ones, which yields a
 * record block and a text together, and saving the whole list to a text file. Both work on the
 * document's image and its index of offsets through the formatter. The selection matters only to
 * the copy, which gives no result without one.
 */
#include "edit/copy_text.h"

#include <gtest/gtest.h>

#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

test::EditFixture TwoLinks() {
  return test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(test::Concat(test::VisitedLink("http://a/", 1),
                                                                            test::VisitedLink("ftp://b/", 2))));
}

TEST(CopyTextTest, CopyTakesTheSelectedRecordsTwice) {
  test::EditFixture fixture = TwoLinks();
  const ListDocument& document = fixture.document;
  EXPECT_FALSE(CopySelectedRecords(*fixture.formatter, document.Image(), document.index, 2).has_value());
  test::Select(fixture.document, {1});
  const std::optional<CopiedRecords> copied =
      CopySelectedRecords(*fixture.formatter, document.Image(), document.index, 2);
  ASSERT_TRUE(copied);
  EXPECT_STREQ(copied->formatName, "CF_KMXVLCAGH");
  EXPECT_EQ(copied->recordBlock, test::CopyBlock(fixture, true));
  EXPECT_NE(copied->text.find("ftp://"), std::string::npos);
  EXPECT_EQ(copied->text.find("http://"), std::string::npos);
}

TEST(CopyTextTest, SaveAsTextWritesAllRecordsAndNothingForAnEmptyWindow) {
  test::EditFixture fixture = TwoLinks();
  test::TempDir dir;
  const TextSaveResult saved = SaveAsText(dir.Path() / "VLINK4.TXT", "VLINK4.TXT", *fixture.formatter,
                                          fixture.document.Image(), fixture.document.index, 2);
  EXPECT_TRUE(saved.created);
  EXPECT_TRUE(saved.messages.empty());
  const std::string text = test::ReadFileText(dir.Path() / "VLINK4.TXT");
  // Two records give three line ends, one more than the number of records.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  // An index for no records still holds one entry, the end offset 12. The file is created all the
  // same, but with nothing in it, not even the additional line.
  EXPECT_TRUE(SaveAsText(dir.Path() / "EMPTY.TXT", "EMPTY.TXT", *fixture.formatter, fixture.document.Image(),
                         RecordIndex{12}, 0)
                  .created);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "EMPTY.TXT"), "");
  // The folder "none" does not exist, so the file cannot be created. The message uses the display
  // name passed as second argument, not the full path.
  const TextSaveResult failed = SaveAsText(dir.Path() / "none" / "X.TXT", "X.TXT", *fixture.formatter,
                                           fixture.document.Image(), fixture.document.index, 2);
  EXPECT_FALSE(failed.created);
  EXPECT_EQ(failed.messages, Messages{"X.TXT への書き込みエラー"});
  EXPECT_EQ(FolderSetting(dir.Path() / "VLINK4.TXT"), dir.Path().string() + "/");
}

}  // namespace
}  // namespace kemx
