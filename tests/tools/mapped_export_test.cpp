// An export or a timeline of a visited-links file or global history that is
// only exported reads the file where it lies, mapped; what it writes is what
// the same run writes of the file read into memory, byte for byte.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/ini_file.h"
#include "shell/string_text_sink.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"
#include "tools/dump_session.h"

namespace kemx {
namespace {

constexpr ExportFormat kFormats[] = {ExportFormat::Text, ExportFormat::Tsv, ExportFormat::Csv,
                                     ExportFormat::JsonLines, ExportFormat::Json};

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Whether this process maps `path` now (a file shorter than a page is copied whole).
bool Mapped(const std::filesystem::path& path) {
  const std::string maps = test::ReadFileText("/proc/self/maps");
  return maps.find(" " + std::filesystem::canonical(path).string() + "\n") != std::string::npos;
}

// Every export form and both timeline forms of `path`, one after the other.
std::string EveryForm(DocKind kind, const std::filesystem::path& path, const Settings& settings, DumpUse use) {
  Messages messages;
  const std::unique_ptr<DumpSession> session = DumpSession::Open(kind, path, settings, ".", messages, use);
  EXPECT_NE(session, nullptr) << path;
  if (!session) return {};
  EXPECT_EQ(Mapped(path), use == DumpUse::ExportOnly && std::filesystem::file_size(path) >= PageSize()) << path;
  std::string text;
  StringTextSink sink(text);
  for (const ExportFormat format : kFormats) EXPECT_TRUE(session->WriteExport(format, sink));
  for (const TimelineForm form : {TimelineForm::Csv, TimelineForm::JsonLines}) {
    Timeline timeline({});
    session->AddToTimeline(timeline, "source");
    EXPECT_TRUE(timeline.Write(form, sink));
  }
  return text;
}

void ExpectMappedAsRead(DocKind kind, const std::filesystem::path& path, const Settings& settings) {
  const std::string read = EveryForm(kind, path, settings, DumpUse::Edit);
  EXPECT_GT(read.size(), 0u) << path;
  EXPECT_EQ(EveryForm(kind, path, settings, DumpUse::ExportOnly), read) << path;
}

// Pads the last record's text so that the file ends exactly on a page's end,
// where the zero after the bytes is the one page of the reservation.
template <typename MakeFile>
std::string FileOfWholePages(MakeFile make) {
  const size_t page = PageSize();
  const size_t unpadded = make(0).size();
  return make((page - unpadded % page) % page);
}

TEST(MappedExportTest, TheExampleProfileAsRead) {
  const std::filesystem::path profile = KEMX_EXAMPLE_PROFILE;
  const Settings settings = ReadAllSettings(IniFile::Load(profile / "KMX.INI"));
  ExpectMappedAsRead(DocKind::GH, profile / "GLOBAL.DAT", settings);
  ExpectMappedAsRead(DocKind::VL, profile / "VLINK4.DAT", settings);
}

TEST(MappedExportTest, GeneratedFilesAsReadAlsoEndingOnAPage) {
  const test::TempDir dir;
  const auto history = [](size_t padding) {
    std::string text;
    for (int i = 0; i < 3000; ++i)
      text += test::HistoryRecord("Page " + std::to_string(i), "http://www.example.com/" + std::to_string(i),
                                  std::to_string(1041379200 + i * 61));
    return text + test::HistoryRecord("Last" + std::string(padding, 'x'), "http://last/", "1041379200");
  };
  const auto fourLines = [](size_t padding) {
    std::string text;
    for (int i = 0; i < 300; ++i)
      text += test::FourLineHistoryRecord("T" + std::to_string(i), "https://x.example/" + std::to_string(i),
                                          std::to_string(1300000000 + i), i % 2 ? "-1" : "7");
    return text + test::FourLineHistoryRecord("Last" + std::string(padding, 'x'), "http://l/", "1300000000", "3");
  };
  const auto links = [](size_t padding) {
    test::Bytes records;
    for (uint32_t i = 0; i < 500; ++i)
      test::AppendTo(records, test::VisitedLink("http://v.example/" + std::to_string(i), 1041379200 + i));
    test::AppendTo(records, test::VisitedLink("http://last/" + std::string(padding, 'x'), 1041379200));
    const test::Bytes file = test::VisitedLinksFile(records);
    return std::string(file.begin(), file.end());
  };
  const size_t page = PageSize();
  const struct {
    DocKind kind;
    const char* name;
    std::string bytes;
  } files[] = {
      {DocKind::GH, "GLOBAL.DAT", history(0)},
      {DocKind::GH, "WHOLE_PAGES.DAT", FileOfWholePages(history)},
      {DocKind::GH, "global_history.dat", FileOfWholePages(fourLines)},
      {DocKind::VL, "VLINK4.DAT", links(0)},
      {DocKind::VL, "VLINK_PAGES.DAT", FileOfWholePages(links)},
  };
  for (const auto& file : files) {
    EXPECT_GT(file.bytes.size(), 2 * page) << file.name;  // several whole pages mapped
    ExpectMappedAsRead(file.kind, dir.Write(file.name, file.bytes), Settings{});
  }
  for (const size_t size : {files[1].bytes.size(), files[2].bytes.size(), files[4].bytes.size()})
    EXPECT_EQ(size % page, 0u);
}

}  // namespace
}  // namespace kemx
