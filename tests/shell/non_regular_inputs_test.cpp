// Every reader of a user's file opens only regular files, and never waits on
// a FIFO; a file past the image limit is named as too large.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "formats/cache/file_signature.h"
#include "document/load_document.h"
#include "formats/loaded_document.h"
#include "edit/copy_out.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "support/fifo.h"
#include "support/temp_dir.h"
#include "tztool/system_time_zone.h"

namespace kemx {
namespace {

std::string Joined(const Messages& messages) {
  std::string text;
  for (const std::string& message : messages) text += (text.empty() ? "" : " / ") + message;
  return text;
}

// What a reader made of its input, as one text to compare.
using Reader = std::function<std::string(const std::filesystem::path& input)>;

struct ReaderCase {
  const char* name;
  Reader read;
  std::string expected;  // for anything but a regular file
};

Reader Loader(DocKind kind) {
  return [kind](const std::filesystem::path& input) {
    NoProgress progress;
    return Joined(LoadMessages(LoadDocument(kind, input, "IN", Settings{}, progress)));
  };
}

// The input is called IN, beside one cached file so that the cache loader gets
// as far as its index. The copy-out case writes into the input's folder.
std::vector<ReaderCase> Readers(const std::filesystem::path& folder) {
  return {
      {"visited links", Loader(DocKind::VL), "IN を開けません"},
      {"global history", Loader(DocKind::GH), "IN を開けません"},
      {"cookies", Loader(DocKind::Co), "IN を開けません"},
      {"cache index", Loader(DocKind::Ca), "IN を開けません"},
      {"whole file (code page table, quick reference)",
       [](const std::filesystem::path& input) { return Joined(ReadWholeFile(input, "IN").messages); }, "IN を開けません"},
      {"settings file",
       [](const std::filesystem::path& input) { return IniFile::Load(input).Get("Settings", "FHeight").value_or("empty"); },
       "empty"},
      {"cached file head",
       [](const std::filesystem::path& input) {
         uint8_t head[64];
         const std::optional<size_t> read = ReadFileHead(input, head);
         return read ? std::to_string(*read) + " bytes" : "nothing";
       },
       "nothing"},
      {"copy-out source",
       [folder](const std::filesystem::path& input) {
         const CopyResult copy = CopyOneFile(folder / "copy", input);
         return Joined(copy.messages) + (std::filesystem::exists(folder / "copy") ? " (copied)" : "");
       },
       PathText(folder / "IN") + " を開けません"},
      {"time zone file",
       [](const std::filesystem::path& input) { return TimeZoneOfFile(input) ? "a zone" : "nothing"; }, "nothing"},
  };
}

// Runs every reader on a fresh folder holding IN, made by `make`.
void ForEachReader(const std::function<void(const std::filesystem::path& input)>& make,
                   const std::function<void(const ReaderCase&, const std::filesystem::path& input)>& check) {
  const size_t count = Readers({}).size();
  for (size_t i = 0; i < count; ++i) {
    const test::TempDir dir;
    dir.Write("OPR00001.HTM", "<html>");
    const std::filesystem::path input = dir.Path() / "IN";
    make(input);
    check(Readers(dir.Path())[i], input);
  }
}

TEST(NonRegularInputs, EveryReaderRefusesAFifoWithoutWaitingForAWriter) {
  ForEachReader([](const std::filesystem::path& input) { ASSERT_TRUE(test::MakeFifo(input)); },
                [](const ReaderCase& c, const std::filesystem::path& input) {
                  std::string outcome;
                  EXPECT_TRUE(test::ReturnsPromptly(input, [&] { outcome = c.read(input); })) << c.name;
                  EXPECT_EQ(outcome, c.expected) << c.name;
                });
}

TEST(NonRegularInputs, EveryReaderRefusesAFolder) {
  ForEachReader([](const std::filesystem::path& input) { ASSERT_TRUE(std::filesystem::create_directory(input)); },
                [](const ReaderCase& c, const std::filesystem::path& input) {
                  EXPECT_EQ(c.read(input), c.expected) << c.name;
                  EXPECT_TRUE(std::filesystem::is_directory(input)) << c.name;
                });
}

TEST(NonRegularInputs, ADocumentPastTheImageLimitIsNamedAsTooLarge) {
  const test::TempDir dir;
  dir.Write("OPR00001.HTM", "<html>");
  const std::filesystem::path input = dir.Path() / "IN";
  {
    // Sparse: no disk space is taken, and every loader refuses before reading.
    const int file = open(input.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(ftruncate(file, off_t{kMaxImageSize} + 1), 0);
    close(file);
  }
  for (const DocKind kind : {DocKind::VL, DocKind::GH, DocKind::Co, DocKind::Ca})
    EXPECT_EQ(Loader(kind)(input), "IN は大きすぎるため開けません。") << static_cast<int>(kind);
}

}  // namespace
}  // namespace kemx
