// The Opera cookie conversion against a frozen straightforward version of it:
// images, counts and messages must match byte for byte.
#include <gtest/gtest.h>

#include <random>

#include "formats/cookies/cookie_opera_conversion.h"
#include "shell/message_texts.h"
#include "support/cookie_builder.h"
#include "support/cookieperf_reference_conversion.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using test::ByteField;
using test::Cookie;
using test::CookieHeaderBytes;
using test::DomainHeader;
using test::PathHeader;
using test::Raw;
using test::TextField;
using test::TimeField;
using test::UnsignedField;

constexpr std::string_view kTitle = "C.DAT";
constexpr uint64_t kPast2106 = uint64_t{1} << 32;

void ExpectSameConversion(const Bytes& file) {
  const CookieConversion expected = test::ReferenceOperaConversion(file, kTitle);
  const CookieConversion actual = ConvertOperaCookies(file, kTitle);
  ASSERT_EQ(actual.failure.has_value(), expected.failure.has_value());
  if (actual.failure) {
    ASSERT_EQ(ErrorText(*actual.failure), ErrorText(*expected.failure));
  }
  ASSERT_EQ(actual.count, expected.count);
  ASSERT_EQ(actual.messages, expected.messages);
  ASSERT_EQ(actual.image, expected.image);
}

// Files built from the items a cookie file holds, in random order and with
// the faults a damaged file shows: missing, short or odd expiry fields, marker
// runs that close more levels than are open, nesting past the limit, foreign
// items and a cut-off end.
class RandomCookieFile {
 public:
  explicit RandomCookieFile(uint32_t seed) : rng_(seed) {}

  Bytes Next() {
    Bytes file = CookieHeaderBytes();
    const int items = Below(40);
    for (int i = 0; i < items; ++i) file = file + Item();
    if (Chance(50)) file = file + Raw({0x85, 0x84, 0x84, 0x84});
    if (Chance(10)) file.resize(12 + Below(static_cast<int>(file.size()) - 11));
    return file;
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  std::string Name() { return std::string(static_cast<size_t>(Below(6)), static_cast<char>('a' + Below(26))); }

  Bytes Item() {
    const int pick = Below(100);
    if (pick < 16) return DomainHeader(Name(), Chance(30) ? ByteField(0x1F, 1) : Bytes{}) + (Chance(40) ? Raw({0x85}) : Bytes{});
    if (pick < 26) return PathHeader(Name());
    if (pick < 72) return Cookie(Fields());
    if (pick < 95) return Markers();
    if (pick < 97) return Nesting();
    if (pick < 98) return Raw({0x07, 0x00, 0x00});
    if (pick < 99) return test::Item(0x01, TextField(0x1D, "x"));  // a domain tag without its name field
    return Raw({0x03, 0x00, 0x20, 0x10});                           // a cookie longer than what follows
  }

  Bytes Fields() {
    Bytes fields = TextField(0x10, Name()) + TextField(0x11, Name());
    if (Chance(15)) fields = fields + Raw({0x99});
    // Widths as the early versions' files and the later versions' ones
    // hold them, mixed: a wide value copied to a narrow field is clamped.
    const int expiry = Below(14);
    if (expiry < 4) fields = fields + TimeField(0x12, 0);
    else if (expiry < 8) fields = fields + TimeField(0x12, 1000 + static_cast<uint32_t>(Below(5)));
    else if (expiry == 8) fields = fields + test::Item(0x12, Raw({0x01, 0x02}));
    else if (expiry == 9) fields = fields + UnsignedField(0x12, 0, 8);
    else if (expiry == 10) fields = fields + UnsignedField(0x12, kPast2106 + static_cast<uint64_t>(Below(5)), 8);
    else if (expiry == 11) fields = fields + test::Item(0x12, Bytes(9, 0));
    if (Chance(50)) fields = fields + TimeField(0x13, 7);
    if (Chance(5)) fields = fields + Raw({0x11, 0x00, 0x40});  // a field running past its cookie
    if (Chance(15)) fields = fields + Raw({0x9B});
    return fields;
  }

  Bytes Markers() {
    Bytes markers;
    const int count = 1 + Below(4);
    for (int i = 0; i < count; ++i) markers.push_back(Chance(50) ? 0x85 : 0x84);
    return markers;
  }

  Bytes Nesting() {
    Bytes headers;
    const int count = 28 + Below(8);
    for (int i = 0; i < count; ++i) headers = headers + (Chance(50) ? DomainHeader("d") : PathHeader("p"));
    return headers;
  }

  std::mt19937 rng_;
};

TEST(CookieOperaConversion, MatchesTheReferenceOnRandomFiles) {
  RandomCookieFile files(20261222);
  int loadedWithRecords = 0;
  for (int i = 0; i < 4000; ++i) {
    const Bytes file = files.Next();
    SCOPED_TRACE(testing::Message() << "file " << i << " of " << file.size() << " bytes");
    ExpectSameConversion(file);
    if (HasFatalFailure()) return;
    const CookieConversion converted = ConvertOperaCookies(file, kTitle);
    if (!converted.failure && converted.count > 0) ++loadedWithRecords;
  }
  // Most files must get past their first items, or the comparison shows little.
  EXPECT_GT(loadedWithRecords, 1000);
}

TEST(CookieOperaConversion, MatchesTheReferenceOnBrowserNesting) {
  Bytes file = CookieHeaderBytes();
  for (int site = 0; site < 200; ++site) {
    file = file + DomainHeader("com") + Raw({0x85}) + DomainHeader("site", ByteField(0x1F, 1));
    for (int i = 0; i < 3; ++i) file = file + Cookie(TextField(0x10, "n") + TimeField(0x12, i == 1 ? 0 : 99 + site));
    for (const char* path : {"shop", "account"}) {
      file = file + PathHeader(path);
      for (int i = 0; i < 4; ++i) file = file + Cookie(TextField(0x10, path) + TimeField(0x12, i % 2 ? 0 : 5));
      file = file + Raw({0x85});
    }
    file = file + Raw({0x85}) + DomainHeader("www") + Cookie(TextField(0x10, "w")) + Raw({0x85, 0x84, 0x84, 0x84});
  }
  ExpectSameConversion(file);
  EXPECT_EQ(ConvertOperaCookies(file, kTitle).count, 200u * 12u);
}

TEST(CookieOperaConversion, AnImagePastTheOffsetLimitRunsOutOfMemory) {
  // Every record repeats a 64 KB domain header: 4200 small cookies need more
  // than the 28-bit offsets reach, long before the foreign item at the end.
  Bytes file = CookieHeaderBytes() + DomainHeader(std::string(65000, 'h'));
  for (int i = 0; i < 4200; ++i) file = file + Cookie({});
  file = file + Raw({0x07, 0x00, 0x00, 0x84});
  const CookieConversion converted = ConvertOperaCookies(file, kTitle);
  ASSERT_TRUE(converted.failure);
  EXPECT_EQ(ErrorText(*converted.failure), FormatMessage(text::kOutOfMemory, kTitle));
  EXPECT_TRUE(converted.messages.empty());
  EXPECT_TRUE(converted.image.empty());
  ExpectSameConversion(file);
}

}  // namespace
}  // namespace kemx
