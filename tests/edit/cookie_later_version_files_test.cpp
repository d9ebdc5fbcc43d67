// Cookie files of the browser's later versions (application version 0x2001,
// 8-byte times): each shows the times its fields hold and, unchanged, saves
// back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "edit/paste_records.h"
#include "edit/save_document.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using test::Cookie;
using test::CookieFields;
using test::CookieHeaderBytes;
using test::DomainHeader;
using test::LaterVersionCookieFields;
using test::PathHeader;
using test::Raw;
using test::UnsignedField;

const std::filesystem::path kFolder = std::filesystem::path(KEMX_SHARED_FIXTURES) / "cookies4";

constexpr uint32_t kLaterVersion = 0x2001;
constexpr uint64_t kAfter2106 = (uint64_t{1} << 32) + 1000;

// A cookie row: name=value, expiry text, last-use text.
using CookieRow = std::tuple<std::string, std::string, std::string>;

// A time as a reader of the 8-byte values shows it, in UTC; 0 shows nothing.
std::string UtcText(uint64_t time) {
  if (time == 0) return "";
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d  %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                (parts.tm_year + 1900) % 100, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

uint64_t BigEndian(const Bytes& bytes, size_t offset, size_t length) {
  uint64_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | bytes[offset + i];
  return value;
}

// The cookies of a file in file order, read straight from its items: headers
// (which hold only their own fields) and markers are stepped over, a cookie's
// fields are walked for its name, value and the two times.
std::vector<CookieRow> CookiesOfFile(const Bytes& file) {
  std::vector<CookieRow> rows;
  size_t position = 12;
  while (position < file.size()) {
    const uint8_t tag = file[position];
    if (tag & 0x80) {
      ++position;
      continue;
    }
    const size_t end = position + 3 + BigEndian(file, position + 1, 2);
    if (tag == 0x03) {
      std::string name, value;
      uint64_t expiry = 0, lastUse = 0;
      for (size_t field = position + 3; field < end;) {
        if (file[field] & 0x80) {
          ++field;
          continue;
        }
        const size_t length = BigEndian(file, field + 1, 2);
        const auto data = file.begin() + static_cast<std::ptrdiff_t>(field + 3);
        if (file[field] == 0x10) name.assign(data, data + static_cast<std::ptrdiff_t>(length));
        if (file[field] == 0x11) value.assign(data, data + static_cast<std::ptrdiff_t>(length));
        if (file[field] == 0x12) expiry = BigEndian(file, field + 3, length);
        if (file[field] == 0x13) lastUse = BigEndian(file, field + 3, length);
        field += 3 + length;
      }
      rows.emplace_back(name + "=" + value, UtcText(expiry), UtcText(lastUse));
    }
    position = end;
  }
  return rows;
}

std::vector<CookieRow> CookiesShown(const test::EditFixture& fixture) {
  const std::vector<std::string> cookies = test::ColumnOfRows(fixture, 5);
  const std::vector<std::string> expiries = test::ColumnOfRows(fixture, 1);
  const std::vector<std::string> lastUses = test::ColumnOfRows(fixture, 2);
  std::vector<CookieRow> rows;
  for (size_t row = 0; row < cookies.size(); ++row)
    if (!cookies[row].empty()) rows.emplace_back(cookies[row], expiries[row], lastUses[row]);
  return rows;
}

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes SavedBytes(test::EditFixture& fixture) {
  test::TempDir dir;
  const std::filesystem::path target = dir.Path() / "COOKIES4.DAT";
  NoProgress progress;
  const SaveRequest request{target, "COOKIES4.DAT", FileOrderKeyOf(DocKind::Co), 1};
  const SaveResult saved = SaveDocument(fixture.document, request, *fixture.formatter, progress);
  EXPECT_TRUE(saved.saved.Ok());
  return ReadBytes(target);
}

PasteResult PasteInto(test::EditFixture& fixture, const std::string& block) {
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::Co);
  NoProgress progress;
  return PasteRecords(fixture.document, ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()),
                      order, *fixture.formatter, progress);
}

TEST(CookieLaterVersionFiles, EveryBrowserFileShowsItsTimesAndSavesBackUnchanged) {
  if (!std::filesystem::is_directory(kFolder)) GTEST_SKIP() << kFolder << " is absent";
  int files = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(kFolder)) {
    if (entry.path().extension() != ".dat") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    const Bytes file = ReadBytes(entry.path());
    test::EditFixture fixture = test::LoadForEdit(DocKind::Co, file);
    ASSERT_GT(fixture.document.recordCount, 0u);
    EXPECT_EQ(CookiesShown(fixture), CookiesOfFile(file));
    EXPECT_EQ(SavedBytes(fixture), file);
    // Every cookie pasted into its own window finds itself: nothing changes.
    const std::string block = test::CopyBlock(fixture);
    ASSERT_GT(block.size(), 1000u);
    PasteInto(fixture, block);
    EXPECT_EQ(SavedBytes(fixture), file);
  }
  EXPECT_GT(files, 0);
}

// What the real files lack: 4-byte domain settings, a time past 2106 between
// others, and 4- and 8-byte times in one file, closed as the browser closes
// a file (one 0x84 more).
TEST(CookieLaterVersionFiles, MixedWidthsSaveBackUnchanged) {
  const Bytes settings = UnsignedField(0x1F, 1, 4) + UnsignedField(0x21, 2, 4) + UnsignedField(0x25, 1, 4);
  const Bytes file =
      CookieHeaderBytes(kLaterVersion) + DomainHeader("com") + Raw({0x85}) + DomainHeader("example", settings) +
      Cookie(LaterVersionCookieFields("a", "1", 1300000000, 1290000000)) +
      Cookie(LaterVersionCookieFields("late", "2", kAfter2106) + Raw({0xA7})) +
      Cookie(CookieFields("old", "3", 1310000000, 1300000001)) + PathHeader("p") +
      Cookie(LaterVersionCookieFields("b", "4", 1400000000)) + Raw({0x85, 0x85, 0x84, 0x84, 0x84});
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, file);
  EXPECT_EQ(CookiesShown(fixture), CookiesOfFile(file));
  EXPECT_EQ(test::ColumnOfRows(fixture, 3), (std::vector<std::string>{"167", "167h", "167", "167"}));
  EXPECT_EQ(SavedBytes(fixture), file);
}

TEST(CookieLaterVersionFiles, TheEmptyFileTakesAPastedCookie) {
  test::EditFixture source = test::LoadForEdit(
      DocKind::Co, CookieHeaderBytes(kLaterVersion) + DomainHeader("org") +
                       Cookie(LaterVersionCookieFields("n", "v", 1300000000)) + Raw({0x84}));
  test::EditFixture empty = test::LoadForEdit(DocKind::Co, CookieHeaderBytes(kLaterVersion) + Raw({0x84}));
  ASSERT_EQ(empty.document.recordCount, 0u);
  EXPECT_TRUE(PasteInto(empty, test::CopyBlock(source)).changed);
  EXPECT_EQ(CookiesShown(empty), CookiesShown(source));
}

}  // namespace
}  // namespace kemx
