// An export or a timeline of a cookie file that is only exported converts
// the file from its mapping; what it writes is what the same run writes of
// the file read into memory, byte for byte, for the browser's files and for
// a cookies.txt import.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/ini_file.h"
#include "shell/string_text_sink.h"
#include "support/cookie_builder.h"
#include "support/temp_dir.h"
#include "tools/dump_session.h"

namespace kemx {
namespace {

using test::operator+;

// Every export form and both timeline forms of the cookie file at `path`.
std::string EveryForm(const std::filesystem::path& path, const Settings& settings, DumpUse use) {
  Messages messages;
  const std::unique_ptr<DumpSession> session = DumpSession::Open(DocKind::Co, path, settings, ".", messages, use);
  EXPECT_NE(session, nullptr) << path;
  if (!session) return {};
  std::string text;
  for (const std::string& message : messages) text += message + "\n";
  StringTextSink sink(text);
  for (const ExportFormat format :
       {ExportFormat::Text, ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::JsonLines, ExportFormat::Json})
    EXPECT_TRUE(session->WriteExport(format, sink));
  for (const TimelineForm form : {TimelineForm::Csv, TimelineForm::JsonLines}) {
    Timeline timeline({});
    session->AddToTimeline(timeline, "source");
    EXPECT_TRUE(timeline.Write(form, sink));
  }
  return text;
}

void ExpectConvertedFromTheMappingAsRead(const std::filesystem::path& path, const Settings& settings) {
  const std::string read = EveryForm(path, settings, DumpUse::Edit);
  EXPECT_GT(read.size(), 0u) << path;
  EXPECT_EQ(EveryForm(path, settings, DumpUse::ExportOnly), read) << path;
}

TEST(MappedCookieExportTest, FilesOfBothLayoutsAndATextImportAsRead) {
  const std::filesystem::path profile = KEMX_EXAMPLE_PROFILE;
  ExpectConvertedFromTheMappingAsRead(profile / "COOKIES4.DAT", ReadAllSettings(IniFile::Load(profile / "KMX.INI")));

  const test::TempDir dir;
  test::Bytes specified = test::CookieHeaderBytes() + test::DomainHeader("com") + test::Raw({0x85}) +
                          test::DomainHeader("example");
  test::Bytes later = test::CookieHeaderBytes(0x2001) + test::DomainHeader("org");
  std::string text = "# Netscape HTTP Cookie File\n";
  for (int n = 0; n < 400; ++n) {
    const std::string name = "cookie_" + std::to_string(n);
    specified = specified + test::Cookie(test::CookieFields(name, "value", 1700000000 + n, 1600000000 + n));
    later = later + test::Cookie(test::LaterVersionCookieFields(name, "value", 5000000000u + n, 1600000000 + n));
    text += ".example.com\tTRUE\t/\tFALSE\t" + std::to_string(1700000000 + n) + "\t" + name + "\tvalue\n";
  }
  // Several pages each, so that the bytes are mapped rather than copied.
  for (const auto& [name, bytes] : {std::pair<const char*, test::Bytes>{"COOKIES4.DAT", specified + test::Raw({0x85, 0x84})},
                                    {"later.dat", later + test::Raw({0x84})}}) {
    EXPECT_GT(bytes.size(), 8192u) << name;
    ExpectConvertedFromTheMappingAsRead(dir.Write(name, std::string(bytes.begin(), bytes.end())), Settings{});
  }
  ExpectConvertedFromTheMappingAsRead(dir.Write("cookies.txt", text), Settings{});
}

}  // namespace
}  // namespace kemx
