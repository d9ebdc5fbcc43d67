// The cookie rows read in one walk a record (the list's cells, the sort keys,
// the exported fields and the times of the timeline's events) against the
// frozen reading of a walk per column: the same answers at every offset of
// the real cookie files and of the example profile, in several zones and date
// forms, and at the records of many altered copies of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "export/kind_fields.h"
#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"
#include "shell/code_page_decoder.h"
#include "support/cookie_builder.h"
#include "support/cookieperf_reference_cookie_rows.h"
#include "support/scoped_time_zone.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using namespace std::string_view_literals;

struct Image {
  std::string name;
  Bytes bytes;  // the converted image, as a window holds it
};

Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::optional<Image> Converted(const std::string& name, const Bytes& file) {
  const LoadResult loaded = ConvertCookies(ByteSpan(file.data(), file.size()), "COOKIES4.DAT", NormalizedTimeZone{});
  if (!loaded) return std::nullopt;
  const LoadedDocument& document = loaded->document;
  return Image{name, Bytes(document.image.begin(), document.image.begin() + document.size)};
}

// Records the real files may lack: wide, narrow and empty times, letters
// from four-byte settings and flags, a zero letter, texts beyond ASCII and
// with zero bytes, more than 63 letters, a path without a domain.
Bytes OddRecords() {
  using namespace test;
  Bytes manyFlags;
  for (int n = 0; n < 70; ++n) manyFlags = manyFlags + Raw({n % 2 ? uint8_t{0x99} : uint8_t{0xA7}});
  const Bytes settings = UnsignedField(0x1F, 3, 4) + ByteField(0x21, 0xCC) + ByteField(0x25, 4) + ByteField(0x25, 1);
  return CookieHeaderBytes(0x2001) + DomainHeader("com") + Raw({0x85}) + DomainHeader("ex\0mple"sv, settings) +
         Cookie(LaterVersionCookieFields("n\xC3\xA9", "v\0w"sv, 3000000000u, 1) + UnsignedField(0x28, 0, 8) +
                Raw({0x99, 0xA9, 0x9C, 0xA0, 0xA2, 0xA3, 0xA4, 0x9B}) + TextField(0x14, "caf\xC3\xA9") +
                TextField(0x15, "http://x/\x82\xA0") + TextField(0x16, "d") + TextField(0x17, "p\0q"sv) +
                TextField(0x18, "80") + TextField(0x14, "second")) +
         PathHeader("p\xE9") + Cookie(TextField(0x11, "value first") + TextField(0x10, "name") +
                                      UnsignedField(0x12, 5, 3) + UnsignedField(0x13, 1, 9) + manyFlags) +
         Cookie(UnsignedField(0x12, 0x7FFFFFFF80000000u, 8) + UnsignedField(0x13, 0x80000000u, 4)) +
         Cookie(TextField(0x10, "") + Item(0x12, {}) + Raw({0x84}) + TextField(0x11, "after a marker")) +
         Raw({0x85, 0x85, 0x84, 0x84});
}

std::vector<Image> Images() {
  std::vector<Image> images;
  const std::filesystem::path fixtures = std::filesystem::path(KEMX_SHARED_FIXTURES) / "cookies4";
  for (const char* name : {"perl-module-test.dat", "perl-module-test-initial.dat"})
    if (std::filesystem::exists(fixtures / name))
      if (std::optional<Image> image = Converted(name, FileBytes(fixtures / name))) images.push_back(*image);
  if (images.empty()) std::cout << fixtures << " is absent: its files are not compared\n";
  for (const auto& [name, file] : {std::pair<std::string, Bytes>{"example profile", FileBytes(std::filesystem::path(
                                                                     KEMX_EXAMPLE_PROFILE) / "COOKIES4.DAT")},
                                   {"odd records", OddRecords()}}) {
    std::optional<Image> image = Converted(name, file);
    EXPECT_TRUE(image) << name;
    if (image) images.push_back(*image);
  }
  return images;
}

// Joins each two-byte UTF-8 sequence into the one byte of its code point, as
// a code page table does; ASCII stays, which the exports rely on.
class Latin1Converter final : public Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override {
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
      const auto lead = static_cast<uint8_t>(text[in]);
      if ((lead == 0xC2 || lead == 0xC3) && in + 1 < text.size() && (text[in + 1] & 0xC0) == 0x80)
        text[out++] = static_cast<char>((lead & 0x1F) << 6 | (text[++in] & 0x3F));
      else
        text[out++] = text[in];
    }
    text.resize(out);
  }
};

// A value as a text that tells its type apart.
std::string Shown(const FieldValue& value) {
  if (std::holds_alternative<std::monostate>(value.value)) return "null";
  if (const bool* flag = std::get_if<bool>(&value.value)) return *flag ? "true" : "false";
  if (const int64_t* number = std::get_if<int64_t>(&value.value)) return "#" + std::to_string(*number);
  if (const std::string* text = std::get_if<std::string>(&value.value)) return "'" + *text + "'";
  return "list";
}

std::vector<std::string> Shown(std::span<const FieldValue> values) {
  std::vector<std::string> shown;
  for (const FieldValue& value : values) shown.push_back(Shown(value));
  return shown;
}

// Every answer that the one walk gives, against the reference, for the record at `offset`.
void ExpectSameRow(const RecordSource& source, ByteSpan image, uint32_t offset, const std::string& where) {
  const RowFormatter& formatter = source.formatter;
  std::vector<std::string> texts(10, "left from before");
  formatter.ColumnTexts(image, offset, texts);
  for (int column = 0; column <= 11; ++column) {
    const std::optional<std::string> expected = test::ReferenceCookieColumnText(source.context, image, offset, column);
    ASSERT_EQ(formatter.ColumnText(image, offset, column), expected) << where << " column " << column;
    if (column >= 1 && column <= 10) {
      ASSERT_EQ(texts[column - 1], expected.value_or("")) << where << " column " << column;
    }
    ASSERT_EQ(formatter.NumericKey(image, offset, column), test::ReferenceCookieNumericKey(image, offset, column))
        << where << " column " << column;
    ASSERT_EQ(formatter.ColumnTime(image, offset, column), test::ReferenceCookieColumnTime(image, offset, column))
        << where << " column " << column;
  }
  if (offset == 0) return;  // an export never reads a record at offset 0
  std::vector<FieldValue> values, expected;
  CookieFields().read(source, offset, values);
  test::ReferenceCookieFieldValues(source, offset, expected);
  ASSERT_EQ(Shown(values), Shown(expected)) << where;
  // A timeline keeps the times its events will have when they are written, and their texts are the
  // exported fields': the site (domain and path) and the name.
  EventScratch scratch;
  std::vector<TimelineEntry> entries;
  CookieFields().events(source, offset, scratch, entries);
  std::vector<int64_t> eventTimes, times;
  for (const TimelineEntry& entry : entries) eventTimes.push_back(entry.time);
  CookieFields().times(source, offset, times);
  ASSERT_EQ(times, eventTimes) << where;
  std::vector<int64_t> fieldTimes;
  for (const size_t field : {4, 5})  // expires, last_used
    if (const auto* seconds = std::get_if<int64_t>(&values[field].value)) fieldTimes.push_back(*seconds);
  ASSERT_EQ(eventTimes, fieldTimes) << where;
  const std::string site = std::get<std::string>(values[0].value) + std::get<std::string>(values[1].value);
  for (const TimelineEntry& entry : entries) {
    ASSERT_TRUE(entry.url.decoded && entry.title.decoded) << where;
    ASSERT_EQ(entry.url.text, site) << where;
    ASSERT_EQ(entry.title.text, std::get<std::string>(values[2].value)) << where;
  }
}

struct Setting {
  const char* tz;  // nothing: a fixed offset or the two rules of section "TZ"
  int zoneMode;
  int yearDigits;
  int dateForm;
  int timeForm;
  bool converting;
  bool unicodeDisplay;
};

DateDisplay DatesOf(const Setting& setting) {
  DateDisplay dates;
  dates.yearDigits = setting.yearDigits;
  dates.dateForm = setting.dateForm;
  dates.timeForm = setting.timeForm;
  if (setting.zoneMode == 1) {
    TimeZoneSettings fixed;
    fixed.utcStdBias = -345;  // UTC+5:45
    dates.zone = NormalizeTimeZone(fixed);
  } else if (setting.zoneMode == 2) {
    TimeZoneSettings rules;  // the second Sunday of March to the first of November, UTC-5 and UTC-4
    rules.sdMon = 11, rules.sdWeek = 1, rules.sdTod = 120, rules.dsMon = 3, rules.dsWeek = 2, rules.dsTod = 120;
    rules.utcStdBias = 300, rules.utcDstBias = 240;
    dates.zone = NormalizeTimeZone(rules);
  }
  return dates;
}

constexpr Setting kSettings[] = {
    {"America/New_York", 0, 2, 0, 0, false, false}, {"Australia/Lord_Howe", 0, 4, 1, 1, true, false},
    {"Asia/Kathmandu", 0, 4, 2, 0, false, true},    {"UTC", 1, 2, 1, 1, true, true},
    {"UTC", 2, 4, 0, 1, false, false},
};

TEST(CookieRowsReference, EveryOffsetOfTheFilesGivesTheSameAnswers) {
  const std::vector<Image> images = Images();
  const Latin1Converter converter;
  const CodePageDecoder cells("1252");
  for (const Setting& setting : kSettings) {
    const test::ScopedTimeZone zone(setting.tz);
    FormatContext context;
    context.dates = DatesOf(setting);
    context.utfDecode = setting.converting;
    context.converter = &converter;
    const CookieFormatter formatter(context);
    for (const Image& image : images) {
      const ByteSpan bytes(image.bytes.data(), image.bytes.size());
      const RecordSource source{formatter, context, bytes, cells, setting.unicodeDisplay};
      for (uint32_t offset = 0; offset <= bytes.size(); ++offset)
        ExpectSameRow(source, bytes, offset, image.name + " in " + setting.tz + " at " + std::to_string(offset));
    }
  }
}

TEST(CookieRowsReference, AlteredCopiesGiveTheSameAnswers) {
  // Bytes that mean something to a record: markers, header and cookie tags, name tags, flags, settings.
  constexpr uint8_t kTelling[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x08, 0x09, 0x10, 0x11, 0x12, 0x13, 0x14, 0x18,
                                  0x1D, 0x1E, 0x1F, 0x21, 0x25, 0x84, 0x85, 0x99, 0x9B, 0xA0, 0xA7, 0xC3, 0xFF};
  const std::vector<Image> images = Images();
  const Latin1Converter converter;
  const CodePageDecoder cells("932");
  FormatContext context;
  context.dates = DatesOf(kSettings[3]);
  context.utfDecode = true;
  context.converter = &converter;
  const CookieFormatter formatter(context);
  std::mt19937 random(21);
  for (const Image& image : images) {
    const size_t size = image.bytes.size();
    for (int copy = 0; copy < 400; ++copy) {
      Bytes altered = image.bytes;
      const int changes = 1 + copy % 4;
      for (int n = 0; n < changes; ++n) {
        const size_t at = 12 + random() % (size - 12);
        altered[at] = random() % 2 ? kTelling[random() % std::size(kTelling)] : static_cast<uint8_t>(random());
      }
      const ByteSpan bytes(altered.data(), altered.size());
      const RecordSource source{formatter, context, bytes, cells, copy % 2 == 0};
      // The records of the file as it was, and a stretch of other offsets.
      const uint32_t start = 12 + random() % (size - 12);
      for (uint32_t offset = 12, next = 12; offset < size; ++offset) {
        if (offset != next && (offset < start || offset > start + 40)) continue;
        if (offset == next) next += std::max<uint32_t>(1, formatter.RecordLength(image.bytes, offset).value_or(1));
        ExpectSameRow(source, bytes, offset, image.name + " copy " + std::to_string(copy) + " at " + std::to_string(offset));
      }
    }
  }
}

}  // namespace
}  // namespace kemx
