// The cookies.txt files that curl, browser extensions and download tools
// write: every cookie line a reader of the format takes must arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"

namespace kemx {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(KEMX_SHARED_FIXTURES) / "cookies_txt";

struct Row {
  std::string cookie;  // name=value
  bool httpOnly;
  bool session;
  auto operator<=>(const Row&) const = default;
};

// How a reader of the format takes a file: lines of seven tab-separated
// fields with a TRUE or FALSE subdomain flag; "#HttpOnly_" marks HttpOnly,
// other "#" lines are comments; an expiry of 0 or none is a session cookie.
std::vector<Row> RowsOfReader(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const bool httpOnly = line.starts_with("#HttpOnly_");
    // The ten characters of the prefix must go before the comment test below, which would
    // otherwise drop the whole line because it starts with "#".
    if (httpOnly) line.erase(0, 10);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    // std::getline gives no field after a trailing tab, so a cookie with an empty value would
    // count six fields: "a\tTRUE\t/\tFALSE\t0\tn\t" splits into six, and this adds the seventh.
    // The line cannot be empty here, so back() is valid.
    if (line.back() == '\t') fields.emplace_back();
    if (fields.size() != 7 || (fields[1] != "TRUE" && fields[1] != "FALSE")) continue;
    rows.push_back(Row{fields[5] + "=" + fields[6], httpOnly, fields[4].empty() || fields[4] == "0"});
  }
  // The import orders its records by location while this reader keeps file order; both sides are
  // sorted so that they compare as sets that still count duplicates.
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<Row> RowsOfImport(const Loaded& loaded) {
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(loaded.document.image);
  std::vector<Row> rows;
  // Records follow one another from byte 12, and each step adds the length of the record just
  // read, so a wrong length would throw off the ones after it.
  for (uint32_t offset = 12; offset < loaded.document.size; offset += *formatter.RecordLength(image, offset)) {
    const std::string state = *formatter.ColumnText(image, offset, 3);
    rows.push_back(Row{*formatter.ColumnText(image, offset, 5), state.find('h') != std::string::npos,
                       formatter.ColumnText(image, offset, 1)->empty()});
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

struct FixtureCase {
  const char* file;
  uint32_t cookies;
  // It is looked up with find, so the text must not occur earlier in the file, not even as the end
  // of another line.
  std::string firstBadLine;  // empty: every line converts
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class NetscapeFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(NetscapeFixtures, EveryCookieLineArrives) {
  const FixtureCase& c = GetParam();
  if (!std::filesystem::is_directory(kFolder)) GTEST_SKIP() << kFolder << " is absent";
  // Binary mode keeps the bytes as stored; translated line ends would shift the offset expected in
  // the message.
  std::ifstream in(kFolder / c.file, std::ios::binary);
  ASSERT_TRUE(in) << c.file;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  NormalizedTimeZone utc;
  utc.timeZoneMode = 1;  // no shift: an expiry of 1 second stays one
  const LoadResult result =
      ConvertCookies(ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()), c.file, utc);
  ASSERT_TRUE(result.Ok()) << LoadMessages(result).front();
  // The fixed count catches what the comparison of rows cannot: a line that the import and the
  // reader above both drop.
  EXPECT_EQ(result->document.count, c.cookies);
  EXPECT_EQ(RowsOfImport(*result), RowsOfReader(text));
  if (c.firstBadLine.empty()) {
    EXPECT_TRUE(LoadMessages(result).empty());
  } else {
    char offset[24];
    // This form holds for offsets above zero; a bad line at the very start is reported as a bare
    // "0".
    std::snprintf(offset, sizeof offset, "0X%zX", text.find(c.firstBadLine));
    EXPECT_EQ(LoadMessages(result), Messages{std::string(c.file) + " ファイルの読み込みエラー @ " + offset});
  }
  EXPECT_EQ(result->stoppedAtReadError, !c.firstBadLine.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, NetscapeFixtures,
    testing::Values(FixtureCase{"aria2_nscookietest.txt", 5, "badformat\n"},
                    FixtureCase{"file-cookie-store_test_cookies-bad.txt", 5, "99\n"},
                    FixtureCase{"file-cookie-store_test_cookies.txt", 43, ""},
                    FixtureCase{"nescookie_benches_cookies.txt", 163, ""},
                    FixtureCase{"nescookie_tests_cookies.txt", 6, ""},
                    FixtureCase{"yt-dlp_httponly_cookies.txt", 2, ""},
                    FixtureCase{"yt-dlp_malformed_cookies.txt", 1, "www.foobar.foobar\tFALSE\t/\tFALSE\t0\tCOOKIE\n"},
                    FixtureCase{"yt-dlp_session_cookies.txt", 2, ""}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
      std::string name = info.param.file;
      name.erase(name.find('.'));
      // GoogleTest takes letters, digits and underscores in a parameter name, so
      // "yt-dlp_session_cookies" becomes "yt_dlp_session_cookies". The cast is needed because
      // isalnum is undefined for negative char values.
      std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

}  // namespace
}  // namespace kemx
