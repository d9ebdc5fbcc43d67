#include "shell/mapped_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "support/fifo.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

// The bytes, and the zero after them, for files that end inside a page, on a
// page's end and before one page is full.
TEST(MappedFileTest, HoldsTheFileAndOneZeroByteWhateverItsSize) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const test::TempDir dir;
  for (const size_t size : {size_t{0}, size_t{1}, page - 1, page, page + 1, 3 * page, 3 * page + 17}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('A' + i % 23);
    const std::optional<MappedFile> file = MappedFile::Map(dir.Write("F", bytes));
    ASSERT_TRUE(file) << size;
    ASSERT_EQ(file->Bytes().size(), size);
    EXPECT_EQ(std::string(file->Bytes().begin(), file->Bytes().end()), bytes) << size;
    ASSERT_EQ(file->Image().size(), size + 1);
    EXPECT_EQ(file->Image().back(), 0) << size;
    EXPECT_EQ(file->ModificationTime(), FileModificationTime(dir.Path() / "F")) << size;
  }
}

// The zero after the bytes stays when another program appends to the file.
TEST(MappedFileTest, TheZeroAfterThePartPageStaysWhenTheFileGrows) {
  const test::TempDir dir;
  const std::filesystem::path path = dir.Write("F", std::string(100, 'x'));
  const std::optional<MappedFile> file = MappedFile::Map(path);
  ASSERT_TRUE(file);
  dir.Write("F", std::string(200, 'y'));
  EXPECT_EQ(file->Image()[100], 0);
}

TEST(MappedFileTest, MapsNothingButARegularFile) {
  const test::TempDir dir;
  ASSERT_TRUE(test::MakeFifo(dir.Path() / "FIFO"));
  std::filesystem::create_directory(dir.Path() / "FOLDER");
  for (const std::filesystem::path& path : {dir.Path() / "FIFO", dir.Path() / "FOLDER", dir.Path() / "ABSENT",
                                            std::filesystem::path("/dev/zero")}) {
    bool mapped = true;
    EXPECT_TRUE(test::ReturnsPromptly(path, [&] { mapped = MappedFile::Map(path).has_value(); })) << path;
    EXPECT_FALSE(mapped) << path;
  }
}

}  // namespace
}  // namespace kemx
