#include "shell/file_for_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kemx {
namespace {

TEST(FileForLoadingTest, ReadsTheWholeFileInPiecesAndItsTime) {
  const test::TempDir dir;
  std::optional<FileForLoading> file = FileForLoading::Open(dir.Write("FIVE.DAT", "abcde"));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Size(), 5u);
  std::vector<uint8_t> bytes(5);
  std::vector<size_t> pieces;
  ASSERT_TRUE(file->ReadWhole(bytes, 2, [&](size_t read) { pieces.push_back(read); }));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcde");
  EXPECT_EQ(pieces, (std::vector<size_t>{2, 4, 5}));
  EXPECT_TRUE(file->ModificationTime());
  EXPECT_FALSE(FileForLoading::Open(dir.Path()));
  EXPECT_FALSE(FileForLoading::Open(dir.Path() / "MISSING.DAT"));
}

TEST(FileForLoadingTest, AFileThatShrinksAfterItsSizeWasFoundIsAShortRead) {
  const test::TempDir dir;
  // Larger than a stdio buffer: finding the size may already have buffered the first block.
  const std::filesystem::path path = dir.Write("SHRINKS.DAT", std::string(100000, 'x'));
  std::optional<FileForLoading> file = FileForLoading::Open(path);
  ASSERT_TRUE(file);
  std::filesystem::resize_file(path, 10000);
  std::vector<uint8_t> bytes(static_cast<size_t>(file->Size()));
  EXPECT_FALSE(file->ReadWhole(bytes));
  EXPECT_EQ(file->BytesRead(), 10000u);
}

}  // namespace
}  // namespace kemx
