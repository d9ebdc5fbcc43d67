// kemx-dump under conditions a user meets rarely: little memory, a current
// folder that was removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

constexpr uint64_t kMegabyte = 1024 * 1024;

std::string DumpBinary() {
  const char* binary = std::getenv("KEMX_DUMP");
  EXPECT_NE(binary, nullptr) << "KEMX_DUMP names the kemx-dump binary";
  return binary ? binary : "kemx-dump";
}

// About 20 MB of visited links: some 380,000 records.
test::Bytes LargeVisitedLinks() {
  test::Bytes file = test::VisitedLinksFile({});
  for (uint32_t i = 0; file.size() < 20 * kMegabyte; ++i)
    test::AppendTo(file, test::VisitedLink("http://www.example.com/page" + std::to_string(i) + ".html", i));
  return file;
}

class KemxDumpConditionsTest : public testing::Test {
 protected:
  test::TempDir dir;
};

// Four times the file: the exports once held their whole output (JSON about
// ten times the file) and aborted here.
TEST_F(KemxDumpConditionsTest, ExportsOfALargeFileFitLittleMemory) {
  if (test::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  dir.Write("VLINK4.DAT", LargeVisitedLinks());
  for (const char* format : {"json", "csv", "text"}) {
    const test::ProgramRun run =
        test::RunProgram({DumpBinary(), "--format", format, "VLINK4.DAT"}, {dir.Path(), false, 80 * kMegabyte});
    EXPECT_EQ(run.exitCode, 0) << format << ": " << run.err;
    EXPECT_EQ(run.err, "") << format;
  }
}

// Pasting copies every record into a clipboard block first, which does not fit.
TEST_F(KemxDumpConditionsTest, RunningOutOfMemoryGivesTheMessage) {
  if (test::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  dir.Write("VLINK4.DAT", LargeVisitedLinks());
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Opera", "http://www.opera.com/", "1041379200"));
  const test::ProgramRun run = test::RunProgram({DumpBinary(), "--paste", "VLINK4.DAT", "--save", "OUT.DAT", "GLOBAL.DAT"},
                                                {dir.Path(), false, 80 * kMegabyte});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "メモリが不足しています。\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "OUT.DAT"));
}

TEST_F(KemxDumpConditionsTest, ARemovedCurrentFolderEndsWithAMessageOrGoesOn) {
  const std::filesystem::path history =
      dir.Write("GLOBAL.DAT", test::HistoryRecord("Opera", "http://www.opera.com/", "1041379200"));
  const struct {
    std::string file;
    int exitCode;
    std::string err;
  } cases[] = {
      {"DCACHE4.URL", 1, ". 内にキャッシュされたファイルはありません。\n"},  // no absolute folder to name
      {history.string(), 0, ""},
  };
  for (const auto& c : cases) {
    std::filesystem::create_directory(dir.Path() / "gone");
    const test::ProgramRun run = test::RunProgram({DumpBinary(), c.file}, {dir.Path() / "gone", true, 0});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.file << ": " << run.err;
    EXPECT_EQ(run.err, c.err) << c.file;
  }
}

}  // namespace
}  // namespace kemx
