// The cookies.txt import against a frozen plain version of it: images,
// counts, messages and the read-error flag must match byte for byte, on the
// real files and on many generated ones.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "formats/cookies/cookie_netscape_import.h"
#include "shell/message_texts.h"
#include "support/cookieperf_reference_netscape_import.h"
#include "support/scoped_time_zone.h"

namespace kemx {
namespace {

constexpr std::string_view kTitle = "cookies.txt";
constexpr size_t kLongestName = 0xFFFF - 6;  // a header's 16-bit length holds 3 + 3 + name

NormalizedTimeZone LibraryZone() { return NormalizedTimeZone{}; }

NormalizedTimeZone BiasedZone(int32_t outer, int32_t inner) {
  NormalizedTimeZone zone;
  zone.timeZoneMode = 1;
  zone.outerBias = outer;
  zone.innerBias = inner;
  return zone;
}

// Where a wall-clock time occurs twice, the library's reading follows its
// previous call, whoever made it: each import starts after the same one.
void ComposeTheSameTimeFirst() {
  std::tm fields{};
  fields.tm_year = 126;
  fields.tm_mon = 6;
  fields.tm_mday = 1;
  fields.tm_isdst = -1;
  std::mktime(&fields);
}

void ExpectSameImport(std::string_view text, const NormalizedTimeZone& zone) {
  const ByteSpan file(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const size_t start = FindNetscapeDataStart(file).value_or(0);
  ComposeTheSameTimeFirst();
  const CookieConversion expected = test::ReferenceNetscapeImport(file, start, kTitle, zone);
  ComposeTheSameTimeFirst();
  const CookieConversion actual = ImportNetscapeCookies(file, start, kTitle, zone);
  ASSERT_EQ(actual.failure.has_value(), expected.failure.has_value());
  if (actual.failure) {
    ASSERT_EQ(ErrorText(*actual.failure), ErrorText(*expected.failure));
  }
  ASSERT_EQ(actual.count, expected.count);
  ASSERT_EQ(actual.messages, expected.messages);
  ASSERT_EQ(actual.stoppedAtReadError, expected.stoppedAtReadError);
  ASSERT_EQ(actual.image, expected.image);
}

// Texts of the lines programs write and the ones a damaged or hand-edited
// file holds: HttpOnly prefixes, comments and blank lines anywhere, wrong
// field counts and flags, domains of shared labels (so that locations repeat
// and their order matters), addresses, empty and non-ASCII labels, nesting
// past the limit, long names and values around their limits, and expiries of
// every shape.
class RandomCookieText {
 public:
  explicit RandomCookieText(uint32_t seed) : rng_(seed) {}

  std::string Next(int lines) {
    std::string text = Chance(70) ? "# Netscape HTTP Cookie File\n\n" : "";
    for (int i = 0; i < lines; ++i) text += Line() + LineEnd();
    if (Chance(30)) text += CookieLine();  // the last line without its end
    return text;
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <size_t kSize>
  const char* Pick(const char* const (&choices)[kSize]) {
    return choices[Below(static_cast<int>(kSize))];
  }

  std::string LineEnd() { return Pick({"\n", "\n", "\n", "\r\n", "\r"}); }

  std::string Line() {
    const int pick = Below(100);
    if (pick < 6) return Pick({"# a comment", "#", "#HttpOnly", "#HttpOnly\ta\tb", "# \tTRUE\t/"});
    if (pick < 10) return Pick({"", " ", "\t \t"});
    return CookieLine();
  }

  std::string CookieLine() {
    std::string line = Chance(30) ? "#HttpOnly_" : "";
    line += Domain();
    line += '\t';
    line += Pick({"TRUE", "FALSE", "TRUE", "FALSE", "true", ""});
    line += '\t' + Path() + '\t';
    line += Pick({"TRUE", "FALSE", "true"});
    line += '\t' + Expiry() + '\t' + Text(true) + '\t' + Text(false);
    if (Chance(3)) line += '\t' + Text(false);           // one field too many
    if (Chance(3)) line.erase(line.rfind('\t'));         // one too few
    return line;
  }

  std::string Label() {
    const int pick = Below(100);
    if (pick < 2) return "";
    if (pick < 4) return "\xE3\x81\x82";  // above ASCII: ordered as unsigned bytes
    if (pick < 5) return std::string(kLongestName + static_cast<size_t>(Below(2)), 'L');  // fits, or not
    return Pick({"com", "net", "org", "jp", "co", "example", "site", "www", "a", "b", "shop", "A", "a-b"});
  }

  std::string Domain() {
    const int pick = Below(100);
    if (pick < 8) return Pick({"10.0.0.1", "192.168.1.1", "127.0.0.1", "1.2", ".", "..", "8"});
    if (pick < 10) return Pick({"", "localhost", ".intranet", "a.", ".a..b"});
    const int labels = pick < 12 ? 29 + Below(5) : 1 + Below(4);
    std::string domain = Chance(50) ? "." : "";
    for (int i = 0; i < labels; ++i) domain += (i ? "." : "") + Label();
    return domain;
  }

  std::string Path() {
    const int pick = Below(100);
    if (pick < 40) return "/";
    if (pick < 46) return Pick({"", "x", "//", "/a/", "ab", "/a//b"});
    const int components = pick < 50 ? 25 + Below(8) : 1 + Below(3);
    std::string path;
    for (int i = 0; i < components; ++i) path += "/" + std::string(Pick({"account", "a", "b", "settings", "p"}));
    return path;
  }

  std::string Expiry() {
    const int pick = Below(100);
    if (pick < 15) return Pick({"", "0", "00", "0.5", "-5", "abc", " 7"});
    if (pick < 25)
      return Pick({"1000.5", "2147433247", "2147433248", "2147483647", "4294967295", "4294967296",
                   "99999999999999999999", "1", "3600", "1700000000x"});
    return std::to_string(1700000000 + Below(100000000));
  }

  std::string Text(bool isName) {
    const int pick = Below(100);
    if (pick < 3) return std::string(static_cast<size_t>(4095 + Below(3)), isName ? 'n' : 'v');
    if (pick < 6) return "";
    if (pick < 10) return " a \"^#=| b ";
    return (isName ? "id" : "v") + std::to_string(Below(50));
  }

  std::mt19937 rng_;
};

// Many lines over a few locations, as the import looks each up by its raw
// fields: raw fields of one location text (".a.com" and "a.com", a path
// "/a" and "xa", a label holding the blanks that a dot gives), fields that
// differ in case only, addresses with and without a leading dot, checks that
// fail (too many levels, an over-long label, the flag's case) beside good
// locations of the same domain, and expiries around the hour New York's
// clocks go back, between times of the other season.
class SharedLocationText {
 public:
  explicit SharedLocationText(uint32_t seed) : rng_(seed) {}

  std::string Next(int lines) {
    std::string text = "# Netscape HTTP Cookie File\n";
    for (int i = 0; i < lines; ++i) text += Line() + Pick({"\n", "\n", "\r\n", "\r"});
    if (Chance(50)) text += Line();  // the last line without its end
    return text;
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <size_t kSize>
  std::string Pick(const std::string (&choices)[kSize]) {
    return choices[Below(static_cast<int>(kSize))];
  }

  std::string Line() {
    if (Chance(3)) return Pick({"# a comment", "", " \t ", "#HttpOnly_"});
    static const std::string kDeep = std::string("a") + std::string(31, '.') + "com";  // 33 labels
    static const std::string kLongLabel = std::string(kLongestName + 1, 'L') + ".a.com";
    static const std::string kLongestLabel = std::string(kLongestName, 'L') + ".a.com";
    static const std::string kManyComponents = [] {
      std::string path;
      for (int i = 0; i < 30; ++i) path += "/p";
      return path;
    }();
    std::string line = Chance(30) ? "#HttpOnly_" : "";
    line += Chance(2) ? Pick({kLongLabel, kLongestLabel})
                      : Pick({"a.com", ".a.com", "A.com", ".A.COM", "www.a.com", "a  com", "10.0.0.1", ".10.0.0.1",
                              "10.0.0.1.", "localhost", kDeep});
    line += '\t' + Pick({"TRUE", "FALSE", "TRUE", "true"});
    line += '\t' + Pick({"/", "", "/a", "xa", "/A", "/a/b", "/a/", kManyComponents});
    line += '\t' + Pick({"TRUE", "FALSE", "TRUE "});
    line += '\t' + Expiry();
    line += '\t' + Pick({"id", "ID", "", "n" + std::to_string(Below(9)), "n" + std::to_string(Below(9))});
    line += '\t' + Pick({"v", "", "a b", "v2", std::string(4097, 'v')});
    return line;
  }

  std::string Expiry() {
    constexpr uint32_t kNovemberFirst2026 = 1793491200;  // read as New York's time, 01:00 to 02:00 occurs twice
    const int pick = Below(100);
    if (pick < 10) return Pick({"", "0", "1.5", "4294967296"});
    if (pick < 25) return std::to_string(kNovemberFirst2026 - 120 * 86400 + Below(86400));  // summer
    return std::to_string(kNovemberFirst2026 + Below(4 * 3600));
  }

  std::mt19937 rng_;
};

TEST(CookieNetscapeReference, MatchesOnSharedLocations) {
  SharedLocationText texts(16);
  const test::ScopedTimeZone newYork("America/New_York");
  for (int i = 0; i < 40; ++i) {
    const std::string text = texts.Next(i < 20 ? 300 : 3000);
    SCOPED_TRACE(testing::Message() << "text " << i);
    ExpectSameImport(text, LibraryZone());
    ExpectSameImport(text, BiasedZone(-18000, -14400));
    if (HasFatalFailure()) return;
  }
}

TEST(CookieNetscapeReference, MatchesOnRandomTexts) {
  RandomCookieText texts(20261225);
  int withCookies = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = texts.Next(i % 40);
    SCOPED_TRACE(testing::Message() << "text " << i << " of " << text.size() << " bytes");
    ExpectSameImport(text, i % 2 ? LibraryZone() : BiasedZone(-32400, 3600 * (i % 5)));
    if (HasFatalFailure()) return;
    const ByteSpan file(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (ImportNetscapeCookies(file, FindNetscapeDataStart(file).value_or(0), kTitle, LibraryZone()).count > 1)
      ++withCookies;
  }
  // Most texts must hold several cookies to order, or the comparison shows little.
  EXPECT_GT(withCookies, 2000);
}

// Large enough that the image grows past its first reservation several times.
TEST(CookieNetscapeReference, MatchesOnALargeText) {
  RandomCookieText texts(7);
  ExpectSameImport(texts.Next(40000), BiasedZone(0, 0));
}

TEST(CookieNetscapeReference, MatchesOnTheRealFiles) {
  const std::filesystem::path folder = std::filesystem::path(KEMX_SHARED_FIXTURES) / "cookies_txt";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << folder << " is absent";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ExpectSameImport(text, LibraryZone());
    ExpectSameImport(text, BiasedZone(3600, -3600));
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace kemx
