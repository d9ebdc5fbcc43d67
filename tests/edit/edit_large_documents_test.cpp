// Editing documents large enough that the look-up tables, the read-ahead and
// the chunked writing all come into play, checked against the plain rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/byte_compare.h"
#include "edit/paste_records.h"
#include "edit/rows_by_key.h"
#include "edit/save_document.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Page;

using test::Bytes;
using test::operator+;

ByteSpan Span(const std::string& text) { return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

TEST(RowsByKeyTest, FindsEveryRowAfterGrowingFromNothing) {
  std::vector<std::string> keys;
  for (int i = 0; i < 5000; ++i) keys.push_back("http://host" + std::to_string(i % 97) + "/" + std::to_string(i));
  keys.push_back("");
  keys.push_back("short");
  const auto keyOf = [&](uint32_t row) { return Span(keys[row]); };
  RowsByKey table(0);
  for (uint32_t row = 0; row < keys.size(); ++row) {
    const uint32_t hash = RowsByKey::Hash(Span(keys[row]));
    ASSERT_FALSE(table.Find(Span(keys[row]), hash, keyOf).has_value()) << keys[row];
    table.Add(hash, row);
  }
  for (uint32_t row = 0; row < keys.size(); ++row)
    EXPECT_EQ(table.Find(Span(keys[row]), RowsByKey::Hash(Span(keys[row])), keyOf), row) << keys[row];
  const std::string missing = "http://host1/1x";
  EXPECT_FALSE(table.Find(Span(missing), RowsByKey::Hash(Span(missing)), keyOf).has_value());
}

struct Link {
  std::string url;
  uint32_t time = 0;
  bool selected = false;
};

// The rows of a visited-links document, read from its records.
std::vector<Link> LinksOf(const ListDocument& document) {
  std::vector<Link> links;
  for (uint32_t row = 0; row < document.recordCount; ++row) {
    const uint32_t at = document.index[row] & OffsetMask;
    const size_t length = document.image[at + 4] << 8 | document.image[at + 5];
    Link link;
    link.url.assign(document.image.begin() + at + 6, document.image.begin() + at + 6 + length);
    for (size_t i = 0; i < 4; ++i) link.time = link.time << 8 | document.image[at + 9 + length + i];
    link.selected = (document.index[row] & SelectedBit) != 0;
    links.push_back(link);
  }
  return links;
}

TEST(PasteVisitedLinksTest, ALargePasteFollowsTheRuleRecordByRecord) {
  // A window of 3,000 links shown in a shuffled order, some URLs held twice;
  // times around the sign change of 32 bits. The block repeats new URLs.
  std::mt19937 random(42);
  const auto url = [](int serial) {
    return "http://site" + std::to_string(serial % 37) + ".example/" + std::to_string(serial);
  };
  const auto time = [&] { return 0x7FFFFF00u + random() % 0x200; };
  Bytes records;
  for (int i = 0; i < 3000; ++i) {
    const Bytes link = test::VisitedLink(url(i % 2900), time());
    records.insert(records.end(), link.begin(), link.end());
  }
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(records));
  ASSERT_EQ(fixture.document.recordCount, 3000u);
  std::shuffle(fixture.document.index.begin(), fixture.document.index.begin() + 3000, random);

  std::vector<std::string> pages;
  for (int i = 0; i < 4000; ++i) pages.push_back(Page("t", url(static_cast<int>(random() % 4500)), time()));

  // The rule: the first row in row order with the URL takes a later time
  // (signed), an unknown URL becomes a selected record at the end.
  std::vector<Link> expected = LinksOf(fixture.document);
  for (const std::string& page : pages) {
    const std::string pastedUrl = page.substr(5, page.size() - 9);
    uint32_t pastedTime = 0;
    for (int i = 3; i >= 0; --i) pastedTime = pastedTime << 8 | static_cast<uint8_t>(page[page.size() - 4 + i]);
    const auto held =
        std::find_if(expected.begin(), expected.end(), [&](const Link& link) { return link.url == pastedUrl; });
    if (held == expected.end()) {
      expected.push_back({pastedUrl, pastedTime, true});
    } else if (static_cast<int32_t>(pastedTime) > static_cast<int32_t>(held->time)) {
      held->time = pastedTime;
      held->selected = true;
    }
  }

  NoProgress progress;
  const std::string block = BuildClipboardBlock(pages);
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::VL);
  EXPECT_TRUE(PasteRecords(fixture.document, Span(block), order, *fixture.formatter, progress).changed);
  const std::vector<Link> actual = LinksOf(fixture.document);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(actual[row].url, expected[row].url) << row;
    EXPECT_EQ(actual[row].time, expected[row].time) << row;
    EXPECT_EQ(actual[row].selected, expected[row].selected) << row;
  }
  // The grown image is still a file the loader takes, record for record.
  const uint32_t end = fixture.document.index[fixture.document.recordCount] & OffsetMask;
  const test::EditFixture reloaded =
      test::LoadForEdit(DocKind::VL, Bytes(fixture.document.image.begin(), fixture.document.image.begin() + end));
  EXPECT_EQ(reloaded.document.recordCount, expected.size());
}

TEST(PasteGlobalHistoryTest, LongUntitledUrlsGrowTheImageWithoutLosingTheHeldRecords) {
  // Untitled records (from a visited-links window) take up to 70 bytes of
  // their URL as a title: the new records outgrow the pasted block by far.
  test::EditFixture fixture =
      test::LoadForEdit(DocKind::GH, test::ToBytes(test::HistoryRecord("A", "http://a/held/page", "100")));
  std::vector<std::string> pages;
  for (int i = 0; i < 300; ++i) pages.push_back(Page("", "http://b/" + std::string(100, 'x') + std::to_string(i), 5));
  pages.push_back(Page("", "http://a/held", 900));  // a prefix of the held URL, found after the growth
  const std::string block = BuildClipboardBlock(pages);
  NoProgress progress;
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::GH);
  EXPECT_TRUE(PasteRecords(fixture.document, Span(block), order, *fixture.formatter, progress).changed);
  ASSERT_EQ(fixture.document.recordCount, 301u);
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[0] & OffsetMask, 1), 900u);
  EXPECT_EQ(fixture.formatter->ColumnText(fixture.document.Image(), fixture.document.index[300] & OffsetMask, 2),
            ("http://b/" + std::string(100, 'x')).substr(0, 70));
}

struct HistoryRow {
  std::string title, url, time;
  bool selected = false;
  bool operator==(const HistoryRow&) const = default;
};

// The rows of a global-history document, read from their three lines.
std::vector<HistoryRow> HistoryRowsOf(const ListDocument& document) {
  const std::string data(document.image.begin(), document.image.begin() + (document.index[document.recordCount] & OffsetMask));
  std::vector<HistoryRow> rows;
  for (uint32_t row = 0; row < document.recordCount; ++row) {
    const size_t at = document.index[row] & OffsetMask;
    const size_t urlAt = data.find('\n', at) + 1;
    const size_t timeAt = data.find('\n', urlAt) + 1;
    const size_t end = data.find('\n', timeAt);
    rows.push_back({data.substr(at, urlAt - 1 - at), data.substr(urlAt, timeAt - 1 - urlAt),
                    data.substr(timeAt, end - timeAt), (document.index[row] & SelectedBit) != 0});
  }
  return rows;
}

struct PastedHistory {
  std::string title, url;
  uint32_t time = 0;
};

// The rule, record by record: the first row in row order whose URL begins
// with the pasted URL takes a time text of as many digits that compares
// greater; a URL no row begins with becomes a selected record at the end.
void PasteByTheRule(std::vector<HistoryRow>& rows, const std::vector<PastedHistory>& pasted) {
  for (const PastedHistory& page : pasted) {
    if ((page.title + page.url).find_first_of(std::string("\n\x1A\0", 3)) != std::string::npos) continue;
    const std::string time = std::to_string(page.time);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const HistoryRow& row) { return row.url.starts_with(page.url); });
    if (found == rows.end())
      rows.push_back({page.title.empty() ? page.url.substr(0, 70) : page.title, page.url, time, true});
    else if (found->time.size() == time.size() && found->time < time)
      found->time = time;
  }
}

TEST(PasteGlobalHistoryTest, RandomPastesFollowThePrefixRuleRecordByRecord) {
  // URLs from a few letters, so that they are often prefixes of each other
  // and end on either side of each eight bytes; long ones for the 70-byte
  // titles. Some windows show a shuffled order; some records are repeated,
  // some would break the layout. Large cases take the radix sort's paths.
  struct Case {
    unsigned seed;
    int held, pasted;
    bool shuffled;
  } cases[] = {{1, 1, 12, false},  {2, 1, 1, false},    {3, 8, 20, false},   {4, 30, 30, true},
               {5, 60, 10, false}, {6, 10, 80, true},   {7, 40, 40, false},  {8, 5, 200, false},
               {9, 700, 700, true}, {10, 1500, 300, false}, {11, 200, 1500, true}};
  for (const Case& c : cases) {
    std::mt19937 random(c.seed);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    const std::vector<std::string> stems = {"", "h", "http://a/", "http://ab.example/", "http://a/" + std::string(66, 'p')};
    const auto url = [&] {
      std::string text = stems[pick(stems.size())];
      for (size_t n = pick(13); n > 0; --n) text += "ab/"[pick(3)];
      return text;
    };
    const auto time = [&]() -> uint32_t {
      const uint32_t scales[] = {10, 1000, 1000000, UINT32_MAX};
      return static_cast<uint32_t>(random() % scales[pick(4)]);
    };
    std::string file;
    for (int i = 0; i < c.held; ++i)
      file += test::HistoryRecord("held " + std::to_string(i), url(), std::to_string(time()));
    test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::ToBytes(file));
    ASSERT_EQ(fixture.document.recordCount, static_cast<uint32_t>(c.held)) << c.seed;
    if (c.shuffled) std::shuffle(fixture.document.index.begin(), fixture.document.index.begin() + c.held, random);

    std::vector<PastedHistory> pasted;
    for (int i = 0; i < c.pasted; ++i) {
      PastedHistory page{pick(2) == 0 ? "" : "pasted " + std::to_string(i), url(), time()};
      if (!pasted.empty() && pick(8) == 0) page.url = pasted[pick(pasted.size())].url;
      if (pick(25) == 0) page.title = "two\nlines";
      if (pick(25) == 0) page.url += '\x1A';
      pasted.push_back(page);
    }
    std::vector<std::string> pages;
    for (const PastedHistory& page : pasted) pages.push_back(Page(page.title, page.url, page.time));
    const std::string block = BuildClipboardBlock(pages);

    const std::vector<HistoryRow> before = HistoryRowsOf(fixture.document);
    std::vector<HistoryRow> expected = before;
    PasteByTheRule(expected, pasted);
    NoProgress progress;
    EditOrder order;
    order.fileOrderKey = FileOrderKeyOf(DocKind::GH);
    const bool changed = PasteRecords(fixture.document, Span(block), order, *fixture.formatter, progress).changed;
    EXPECT_EQ(changed, expected != before) << c.seed;
    EXPECT_EQ(HistoryRowsOf(fixture.document), expected) << c.seed;
  }
}

// A self-contained cookie record under "example.com" and one path.
Bytes CookieRecordBytes(std::string_view path, std::string_view name, std::string_view value, uint32_t expiry,
                        uint32_t lastUse) {
  using namespace test;
  return DomainHeader("com") + Raw({0x85}) + DomainHeader("example") + PathHeader(path) +
         Cookie(CookieFields(name, value, expiry, lastUse)) + Raw({0x85, 0x85, 0x84, 0x84});
}

struct HeldCookie {
  std::string location, name;
  uint64_t expiry = 0, lastUse = 0;
  size_t length = 0;
  bool selected = false;
};

HeldCookie Describe(const RowFormatter& formatter, ByteSpan image, uint32_t offset, bool selected) {
  const ComparisonText text = formatter.Comparison(image, offset).value();
  // A time the record lacks counts as 0, as the paste compares them.
  return {text.location, text.name, formatter.NumericKey(image, offset, 1).value_or(0),
          formatter.NumericKey(image, offset, 2).value_or(0), formatter.RecordLength(image, offset).value(), selected};
}

TEST(PasteCookiesTest, ManyPastedCookiesFollowTheRuleRecordByRecord) {
  // Locations in a file order that is not sorted, so that the place of a new
  // cookie depends on every record before it; pasted cookies land among each
  // other, replace each other, and meet the 40 per location limit. The large
  // case grows a window of more than 600 records well past 2,000.
  struct Case {
    unsigned seed;
    size_t paths;
    int held, pasted, names;
  } cases[] = {{9, 8, 60, 900, 120}, {10, 80, 700, 3000, 60}};
  for (const Case& c : cases) {
    std::mt19937 random(c.seed);
    std::vector<std::string> paths = {"m", "c", "x", "c2", "a", "q", "m1", "z"};
    for (size_t i = paths.size(); i < c.paths; ++i) paths.push_back(paths[i % 8] + std::to_string(i * 7919 % 1000));
    const auto pick = [&](size_t count) { return random() % count; };
    Bytes file = test::CookieHeaderBytes();
    for (int i = 0; i < c.held; ++i)
      file = file + CookieRecordBytes(paths[i % paths.size()], "held" + std::to_string(i % 7),
                                      std::string(1 + pick(3), 'v'), 10, 10);
    test::EditFixture fixture = test::LoadForEdit(DocKind::Co, file + test::Raw({0x84}));
    ASSERT_EQ(fixture.document.recordCount, static_cast<uint32_t>(c.held));
    const RowFormatter& formatter = *fixture.formatter;

    std::vector<Bytes> pasted;
    for (int i = 0; i < c.pasted; ++i) {
      const bool known = pick(3) == 0;
      const std::string name = known ? "held" + std::to_string(pick(7)) : "new" + std::to_string(pick(c.names));
      pasted.push_back(CookieRecordBytes(paths[pick(paths.size())], name, std::string(1 + pick(3), 'v'),
                                         static_cast<uint32_t>(pick(20)), static_cast<uint32_t>(pick(20))));
    }

    // The rule, by a walk through the records in file order for each pasted one.
    std::vector<HeldCookie> expected;
    for (uint32_t row = 0; row < fixture.document.recordCount; ++row)
      expected.push_back(Describe(formatter, fixture.document.Image(), fixture.document.index[row] & OffsetMask, false));
    for (const Bytes& record : pasted) {
      const Bytes placed = test::Raw({0}) + record;  // offset 0 means "no record" to a formatter
      const HeldCookie cookie = Describe(formatter, ByteSpan(placed.data(), placed.size()), 1, true);
      // The first copy anywhere in the window; else filed before the first
      // greater location, 40 per location.
      const auto held = std::find_if(expected.begin(), expected.end(), [&](const HeldCookie& h) {
        return h.location == cookie.location && h.name == cookie.name;
      });
      if (held != expected.end()) {
        const bool newer =
            cookie.lastUse != held->lastUse ? cookie.lastUse > held->lastUse : cookie.expiry > held->expiry;
        if (newer) {
          const bool selected = held->selected || held->length != cookie.length;
          *held = cookie;
          held->selected = selected;
        }
        continue;
      }
      const auto sameLocation = std::count_if(expected.begin(), expected.end(),
                                              [&](const HeldCookie& h) { return h.location == cookie.location; });
      if (sameLocation >= 40) continue;
      const auto insertAt = std::find_if(expected.begin(), expected.end(), [&](const HeldCookie& h) {
        return CompareTextsIgnoringAsciiCase(h.location, cookie.location) > 0;
      });
      expected.insert(insertAt, cookie);
    }

    std::vector<std::string> forms;
    for (const Bytes& record : pasted) forms.push_back(test::AsText(record));
    const std::string block = BuildClipboardBlock(forms);
    NoProgress progress;
    EditOrder order;
    order.fileOrderKey = FileOrderKeyOf(DocKind::Co);
    EXPECT_TRUE(PasteRecords(fixture.document, Span(block), order, formatter, progress).changed);
    ASSERT_EQ(fixture.document.recordCount, expected.size());
    if (c.held > 600) {
      EXPECT_GT(expected.size(), 2000u);
    }
    for (uint32_t row = 0; row < expected.size(); ++row) {
      const uint32_t entry = fixture.document.index[row];
      const HeldCookie actual = Describe(formatter, fixture.document.Image(), entry & OffsetMask, entry & SelectedBit);
      EXPECT_EQ(actual.location, expected[row].location) << row;
      EXPECT_EQ(actual.name, expected[row].name) << row;
      EXPECT_EQ(actual.lastUse, expected[row].lastUse) << row;
      EXPECT_EQ(actual.expiry, expected[row].expiry) << row;
      EXPECT_EQ(actual.selected, expected[row].selected) << row;
    }
  }
}

TEST(SaveDocumentTest, ALargeGlobalHistoryIsWrittenWholeInDateOrder) {
  // Some 2 MB: the records cross the chunks the writer gathers.
  std::vector<std::string> records;
  for (int i = 0; i < 25000; ++i)
    records.push_back(test::HistoryRecord("Page " + std::to_string(i) + std::string(i % 100, '.'),
                                          "http://example/" + std::to_string(i), std::to_string(1000000000 + i)));
  std::vector<std::string> shuffled = records;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::string file;
  for (const std::string& record : shuffled) file += record;
  test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::ToBytes(file));
  ASSERT_EQ(fixture.document.recordCount, records.size());

  test::TempDir dir;
  NoProgress progress;
  const SaveRequest request{dir.Path() / "GLOBAL.DAT", "GLOBAL.DAT", FileOrderKeyOf(DocKind::GH), -1};
  EXPECT_TRUE(SaveDocument(fixture.document, request, *fixture.formatter, progress).saved.Ok());
  std::string newestFirst;
  for (auto record = records.rbegin(); record != records.rend(); ++record) newestFirst += *record;
  EXPECT_EQ(test::ReadFileText(dir.Path() / "GLOBAL.DAT"), newestFirst);
}

}  // namespace
}  // namespace kemx
