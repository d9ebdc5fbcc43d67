/*
 * Checks replacing a file as a whole through WriteWholeFile. Each case builds a small tree in a
 * temporary folder, writes to a path in it, and then looks at the contents, at the kind of file
 * found there, or at the number of entries. The entry counts show that no temporary file stays
 * behind, whether the write succeeds or is refused. Symbolic links are followed to the file they
 * name and stay links themselves.
 */
#include "shell/atomic_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/fifo.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

bool Write(const std::filesystem::path& path, std::string_view text) {
  return WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Counts direct entries only: a subfolder or a link is one entry, whatever is behind it.
size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(AtomicFileWriterTest, WritesThroughAChainOfLinksToTheFileItNames) {
  const test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "data");
  const std::filesystem::path file = dir.Write("data/VLINK4.DAT", "old records");
  std::filesystem::create_symlink("data/VLINK4.DAT", dir.Path() / "inner");  // relative to the link's folder
  std::filesystem::create_symlink(dir.Path() / "inner", dir.Path() / "outer");
  ASSERT_TRUE(Write(dir.Path() / "outer", "new records"));
  EXPECT_EQ(test::ReadFileText(file), "new records");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "outer"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "inner"));
  EXPECT_EQ(EntriesIn(dir.Path() / "data"), 1u);  // no temporary file left behind
  // The three are the data folder and the two links, so no temporary file was left beside the
  // links either.
  EXPECT_EQ(EntriesIn(dir.Path()), 3u);

  // A dangling link gets the file it names, as a missing target would.
  std::filesystem::create_symlink("data/new.dat", dir.Path() / "dangling");
  ASSERT_TRUE(Write(dir.Path() / "dangling", "first"));
  EXPECT_EQ(test::ReadFileText(dir.Path() / "data/new.dat"), "first");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "dangling"));
}

TEST(AtomicFileWriterTest, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    // A plain function pointer, which MakeFifo and the lambdas fit alike because the lambdas
    // capture nothing.
    bool (*make)(const std::filesystem::path&);
    std::filesystem::file_type type;
  } cases[] = {
      {"fifo", test::MakeFifo, std::filesystem::file_type::fifo},
      {"folder", [](const std::filesystem::path& path) { return std::filesystem::create_directory(path); },
       std::filesystem::file_type::directory},
      {"link loop",
       [](const std::filesystem::path& path) {
         // The link names itself, so following it never arrives at a file.
         std::filesystem::create_symlink(path.filename(), path);
         return true;
       },
       std::filesystem::file_type::symlink},
  };
  for (const Case& c : cases) {
    const test::TempDir dir;
    const std::filesystem::path target = dir.Path() / "TARGET";
    ASSERT_TRUE(c.make(target)) << c.name;
    EXPECT_FALSE(Write(target, "records")) << c.name;
    // symlink_status looks at the entry itself; status would try to follow the looping link and
    // fail.
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), c.type) << c.name;
    // Just the target remains: a refused write leaves no temporary file.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << c.name;
  }
  // Through a link, too: the link's FIFO stays a FIFO.
  const test::TempDir dir;
  ASSERT_TRUE(test::MakeFifo(dir.Path() / "fifo"));
  std::filesystem::create_symlink("fifo", dir.Path() / "link");
  // The kind of file has to be judged at the end of the link, since the link alone does not show
  // that a FIFO is behind it.
  EXPECT_FALSE(Write(dir.Path() / "link", "records"));
  EXPECT_EQ(std::filesystem::symlink_status(dir.Path() / "fifo").type(), std::filesystem::file_type::fifo);
}

TEST(AtomicFileWriterTest, TheReplacedFileKeepsItsOwnerGroupAndPermissions) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
  const test::TempDir dir;
  const std::filesystem::path target = dir.Write("COOKIES4.DAT", "old");
  // chown takes plain numbers, so no account with these ids has to exist.
  constexpr uid_t kOwner = 12345;
  constexpr gid_t kGroup = 23456;
  ASSERT_EQ(chown(target.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(Write(target, "new"));
  struct stat status {};
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  // A file newly created by root would normally belong to root, so the owner and group must be
  // carried over to the replacement.
  EXPECT_EQ(status.st_uid, kOwner);
  EXPECT_EQ(status.st_gid, kGroup);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(test::ReadFileText(target), "new");
}

}  // namespace
}  // namespace kemx
