/*
 * Saves documents of three kinds into a temporary folder and checks what is left on disk. A test
 * loads bytes into an edit fixture, may alter the document in memory, and passes it to
 * SaveDocument through the Save helper, then looks at the outcome, the messages and the file.
 * Records go out in the order of their file, not of the window, and a document without records
 * removes its file. Failures come from the system itself, such as an immutable file or a size
 * limit, or from a spoiled image, and content already on disk has to survive them.
 */
#include "edit/save_document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <string>

#include "formats/tagged_record.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;

Bytes ReadBytes(const std::filesystem::path& path) {
  const std::string text = test::ReadFileText(path);
  return Bytes(text.begin(), text.end());
}

SaveResult Save(test::EditFixture& fixture, const std::filesystem::path& target, int historyOrder = 1) {
  NoProgress progress;
  // The expected error messages begin with the bare file name passed here, not with the whole
  // path. In the global history test an order of -1 gives newest first and 1 oldest first.
  SaveRequest request{target, target.filename().string(), FileOrderKeyOf(fixture.document.kind), historyOrder};
  return SaveDocument(fixture.document, request, *fixture.formatter, progress);
}

TEST(SaveDocumentTest, AVisitedLinksFileIsWrittenBackByteForByteInFileOrder) {
  const Bytes file = test::VisitedLinksFile(test::Concat(test::VisitedLink("http://a/", 30),
                                                         test::VisitedLink("http://b/", 10)));
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, file);
  std::swap(fixture.document.index[0], fixture.document.index[1]);  // the window shows another order
  test::TempDir dir;
  const SaveResult result = Save(fixture, dir.Path() / "VLINK4.DAT");
  EXPECT_TRUE(result.saved.Ok());
  EXPECT_TRUE(result.saved->fileExists);
  EXPECT_TRUE(result.saved->fileTime.has_value());
  EXPECT_EQ(ReadBytes(dir.Path() / "VLINK4.DAT"), file);
}

TEST(SaveDocumentTest, AGlobalHistoryIsWrittenInTheDateOrderOfItsFile) {
  // The dates run 300, 100, 200, neither rising nor falling, so both saves have to move records:
  // the first gives 300, 200, 100 and the second 100, 200, 300.
  const std::string falling = test::HistoryRecord("c", "http://c/", "300") + test::HistoryRecord("a", "http://a/", "100") +
                              test::HistoryRecord("b", "http://b/", "200");
  test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::ToBytes(falling));
  test::TempDir dir;
  const SaveResult newestFirst = Save(fixture, dir.Path() / "GLOBAL.DAT", -1);
  EXPECT_TRUE(newestFirst.saved.Ok());
  EXPECT_EQ(newestFirst.sortKey, FileOrderKeyOf(DocKind::GH) + 1 + kDescendingBit);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "GLOBAL.DAT"),
            test::HistoryRecord("c", "http://c/", "300") + test::HistoryRecord("b", "http://b/", "200") +
                test::HistoryRecord("a", "http://a/", "100"));
  Save(fixture, dir.Path() / "GLOBAL.DAT", 1);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "GLOBAL.DAT"),
            test::HistoryRecord("a", "http://a/", "100") + test::HistoryRecord("b", "http://b/", "200") +
                test::HistoryRecord("c", "http://c/", "300"));
}

test::EditFixture EmptiedVisitedLinks() {
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(test::VisitedLink("http://a/", 1)));
  fixture.document.recordCount = 0;
  // The index stays one entry longer than the record count; with a count of 0 the entry left is
  // the closing offset and no record.
  fixture.document.index = {12};
  return fixture;
}

TEST(SaveDocumentTest, AnEmptyDocumentDeletesItsFile) {
  test::EditFixture fixture = EmptiedVisitedLinks();
  test::TempDir dir;
  const auto target = dir.Write("VLINK4.DAT", "old");
  const SaveResult result = Save(fixture, target);
  EXPECT_TRUE(result.saved.Ok());
  EXPECT_TRUE(result.saved->emptied);
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(SaveDocumentTest, AnEmptiedDocumentRemovesTheFileALinkNamesButNeverAFolder) {
  test::TempDir dir;
  const auto file = dir.Write("VLINK4.DAT", "old");
  // A relative link target is resolved from the folder of the link, so this names the file written
  // above.
  std::filesystem::create_symlink("VLINK4.DAT", dir.Path() / "link");
  test::EditFixture fixture = EmptiedVisitedLinks();
  const SaveResult throughLink = Save(fixture, dir.Path() / "link");
  EXPECT_TRUE(throughLink.saved.Ok());
  EXPECT_FALSE(std::filesystem::exists(file));
  // The link now dangles. is_symlink looks at the link itself, whereas exists would follow it and
  // answer false.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link"));

  // The file is already gone, which counts as a success without a message: the state asked for is
  // reached.
  const SaveResult missing = Save(fixture, dir.Path() / "VLINK4.DAT");
  EXPECT_TRUE(missing.saved.Ok());
  EXPECT_TRUE(missing.AllMessages().empty());

  // The folder is empty, so a plain std::filesystem::remove would delete it; the save has to tell
  // it from a file and fail.
  std::filesystem::create_directory(dir.Path() / "folder");
  const SaveResult folder = Save(fixture, dir.Path() / "folder");
  EXPECT_FALSE(folder.saved.Ok());
  EXPECT_EQ(folder.AllMessages(), Messages{"folder への書き込みエラー"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder"));
}

// Sets a file's immutable flag for the life of the guard; not every file
// system, nor every user, may.
class ImmutableFile {
 public:
  explicit ImmutableFile(const std::filesystem::path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // The present flags are read first so that the new value keeps them and the destructor can put
    // them back. The chain stops at the first failure, so set_ is true only when the flag was
    // really applied.
    set_ = descriptor_ >= 0 && ioctl(descriptor_, FS_IOC_GETFLAGS, &flags_) == 0 && SetFlags(flags_ | FS_IMMUTABLE_FL);
  }
  ~ImmutableFile() {
    // Needs the descriptor, so it comes before the close. Nothing is restored when nothing was
    // changed.
    if (set_) SetFlags(flags_);
    if (descriptor_ >= 0) close(descriptor_);
  }
  bool Set() const { return set_; }

 private:
  // The ioctl takes an address; handing it the parameter leaves the original value in flags_
  // untouched.
  bool SetFlags(int flags) { return ioctl(descriptor_, FS_IOC_SETFLAGS, &flags) == 0; }

  int descriptor_;
  int flags_ = 0;
  bool set_ = false;
};

TEST(SaveDocumentTest, AnEmptiedDocumentWhoseFileCannotBeRemovedIsAFailedSave) {
  test::TempDir dir;
  const auto target = dir.Write("VLINK4.DAT", "every record");
  // Declared after dir and so destroyed before it: the flag is off again by the time the folder's
  // own destructor runs. An immutable file can't be unlinked, even by root.
  const ImmutableFile immutable(target);
  if (!immutable.Set()) GTEST_SKIP() << "the file system or the user cannot make a file immutable";
  test::EditFixture fixture = EmptiedVisitedLinks();
  const SaveResult result = Save(fixture, target);
  EXPECT_FALSE(result.saved.Ok());  // and so not emptied
  EXPECT_EQ(result.AllMessages(), Messages{"VLINK4.DAT への書き込みエラー"});
  EXPECT_EQ(test::ReadFileText(target), "every record");
}

TEST(SaveDocumentTest, AFailedSaveLeavesTheOldFileAsItWas) {
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(test::VisitedLink("http://a/", 1)));
  test::TempDir dir;
  const auto notAFolder = dir.Write("FILE", "the only copy");
  // No file can be made in a "folder" that is a file, whoever the user is (root included).
  const SaveResult result = Save(fixture, notAFolder / "VLINK4.DAT");
  EXPECT_FALSE(result.saved.Ok());
  EXPECT_EQ(result.AllMessages(), Messages{"VLINK4.DAT への書き込みエラー"});
  EXPECT_EQ(test::ReadFileText(notAFolder), "the only copy");
  // The single entry is FILE itself, so the failed save left no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

// A file size limit stands in for a full disk: writes past 4 KB fail.
SaveResult SaveOnAFullDisk(test::EditFixture& fixture, const std::filesystem::path& target) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an error
  // that the save can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. A process without privileges may raise it again up to the hard
  // limit, which the restoring call below depends on.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const SaveResult result = Save(fixture, target);
  // The limit covers the whole process, so it is lifted before the caller reads files or writes
  // anything else.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  return result;
}

TEST(SaveDocumentTest, ASaveThatFailsHalfWayLeavesTheOldFileAsItWas) {
  std::string history;
  // Each record carries a 5-byte title and an address of at least 13 bytes, so the history exceeds
  // 36,000 bytes and hits the 4096-byte limit part of the way through.
  for (int i = 0; i < 2000; ++i) history += test::HistoryRecord("title", "http://host/" + std::to_string(i), "1");
  test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::ToBytes(history));
  test::TempDir dir;
  const auto target = dir.Write("GLOBAL.DAT", "the only copy");
  const SaveResult result = SaveOnAFullDisk(fixture, target);
  EXPECT_FALSE(result.saved.Ok());
  // Only the last message is fixed here; others may come before it.
  EXPECT_EQ(result.AllMessages().back(), "GLOBAL.DAT への書き込みエラー");
  EXPECT_EQ(test::ReadFileText(target), "the only copy");
  // Counts the old file alone, so a partly written file left beside it would fail the test.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

// A cookie file as the browser nests it: example.com with a cookie at its
// root and one under /dir, then other.org; the last marker closes the root.
Bytes BrowserCookieFile() {
  using namespace test;
  // The markers balance: five 0x85 for the four domains and the one path, five 0x84 for the four
  // domains and the root. A domain without cookies of its own, such as com, still has its 0x85.
  return CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example", ByteField(0x1F, 0)) +
         Cookie(CookieFields("root", "1", 2000000000, 1000)) + PathHeader("dir") +
         Cookie(CookieFields("deep", "2", 2000000000, 1000)) + Raw({0x85, 0x85, 0x84, 0x84}) + DomainHeader("org") +
         Raw({0x85}) + DomainHeader("other") + Cookie(CookieFields("o", "3", 0, 0)) + Raw({0x85, 0x84, 0x84, 0x84});
}

TEST(SaveDocumentTest, CookiesRoundTripThroughTheNestedLayout) {
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, BrowserCookieFile());
  ASSERT_EQ(fixture.document.recordCount, 3u);
  test::TempDir dir;
  const SaveResult result = Save(fixture, dir.Path() / "COOKIES4.DAT");
  // front() on an empty list is undefined, hence the check before it.
  ASSERT_TRUE(result.saved.Ok()) << (result.AllMessages().empty() ? "" : result.AllMessages().front());
  const Bytes saved = ReadBytes(dir.Path() / "COOKIES4.DAT");
  test::EditFixture again = test::LoadForEdit(DocKind::Co, saved);
  // The columns are compared before the raw bytes, so a failure shows which cell differs.
  for (int column : {1, 2, 3, 4, 5}) EXPECT_EQ(test::ColumnOfRows(again, column), test::ColumnOfRows(fixture, column));
  EXPECT_EQ(test::AsText(saved), test::AsText(BrowserCookieFile()));
}

TEST(SaveDocumentTest, BadCookieDataIsRefusedAndNothingIsWritten) {
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, BrowserCookieFile());
  // Spoils the first record after loading, so the error arises while saving. Offset 12 is the 0XC
  // of the expected message.
  fixture.document.image[12] = 0x07;  // no record starts with this tag
  test::TempDir dir;
  const SaveResult result = Save(fixture, dir.Path() / "COOKIES4.DAT");
  EXPECT_FALSE(result.saved.Ok());
  // Two messages, the cause first and the failed write after it. The extra parentheses keep the
  // macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(result.AllMessages(), (Messages{"Memory ファイルの読み込みエラー @ 0XC", "COOKIES4.DAT への書き込みエラー"}));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "COOKIES4.DAT"));
}

TEST(SaveDocumentTest, AFailedCookieWriteIsReportedAsAWriteErrorOnly) {
  using namespace test;
  Bytes file = CookieHeaderBytes();  // 200 domains, written out group by group
  // Each round adds a complete domain with one cookie and closes both, so the domains lie side by
  // side instead of nesting.
  for (int i = 0; i < 200; ++i)
    file = file + DomainHeader("site" + std::to_string(i)) + Cookie(CookieFields("name", "value", 0)) + Raw({0x85, 0x84});
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, file);
  ASSERT_EQ(fixture.document.recordCount, 200u);
  test::TempDir dir;
  const auto target = dir.Write("COOKIES4.DAT", "the only copy");
  const SaveResult result = SaveOnAFullDisk(fixture, target);
  EXPECT_FALSE(result.saved.Ok());
  // Exactly one message: a write that fails must not also be reported as bad cookie data, unlike
  // the spoiled image above, which gives two.
  EXPECT_EQ(result.AllMessages(), Messages{"COOKIES4.DAT への書き込みエラー"});
  EXPECT_EQ(test::ReadFileText(target), "the only copy");
}

}  // namespace
}  // namespace kemx
