// Pasting between the cookie files of the earlier versions (4-byte times)
// and of the later ones (header 0x2001, 8-byte times).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "edit/paste_records.h"
#include "formats/cookies/cookie_record.h"
#include "formats/tagged_record.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;

Bytes LaterCookieHeader() { return Bytes{0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x01, 0x00, 0x01, 0x00, 0x02}; }

Bytes Wide(uint8_t tag, uint64_t value) {
  Bytes data;
  for (int shift = 56; shift >= 0; shift -= 8) data.push_back(static_cast<uint8_t>(value >> shift));
  return test::Item(tag, data);
}

constexpr uint64_t kYear9999 = 253402300799;  // beyond 2^32

// As the later versions write them: 8-byte times, the 8-byte 0x28, HttpOnly
// and 0xA9 flags; a domain with 4-byte settings.
Bytes LaterCookie(std::string_view name, uint64_t expiry, uint64_t lastUse) {
  return test::Cookie(test::TextField(0x10, name) + test::TextField(0x11, "v") + Wide(0x12, expiry) +
                      Wide(0x13, lastUse) + Wide(0x28, 0) + test::Raw({0x99, 0xA7, 0xA9}));
}

Bytes SettingsDomain() {
  return test::DomainHeader("example", test::Item(0x1F, {0, 0, 0, 1}) + test::Item(0x25, {0, 0, 0, 1}));
}

Bytes LaterFile() {
  return LaterCookieHeader() + test::DomainHeader("com") + test::Raw({0x85}) + SettingsDomain() +
         LaterCookie("a", 1700000000, 1600000000) + LaterCookie("far", kYear9999, 5) +
         test::Raw({0x85, 0x84, 0x84, 0x84});
}

Bytes EarlierFile() {
  return test::CookieHeaderBytes() + test::DomainHeader("org") + test::Raw({0x85}) + test::DomainHeader("other") +
         test::Cookie(test::CookieFields("b", "v", 1800000000, 1500000000)) + test::Raw({0x85, 0x84, 0x84, 0x84});
}

struct CookieItems {
  std::map<uint8_t, Bytes> fields;
  Bytes flags;
  Bytes headers;  // the domain and path headers, as the record holds them
};

// The record of the row whose 名前=値 is `cookie`.
CookieItems ItemsOf(const test::EditFixture& fixture, const std::string& cookie) {
  const std::vector<std::string> cookies = test::ColumnOfRows(fixture, 5);
  const auto row = static_cast<uint32_t>(std::find(cookies.begin(), cookies.end(), cookie) - cookies.begin());
  EXPECT_LT(row, cookies.size()) << cookie;
  if (row == cookies.size()) return {};
  const CookieRecord record = CookieRecord::Read(fixture.document.Image(), fixture.document.index[row] & OffsetMask);
  CookieItems items;
  for (const CookieEntry& entry : record.Entries())
    if (entry.kind == CookieEntryKind::Domain || entry.kind == CookieEntryKind::Path)
      items.headers.insert(items.headers.end(), entry.bytes.begin(), entry.bytes.end());
  TaggedItemWalker walker(record.Cookie()->item.subspan(3), OneByteItems::Allowed);
  while (const std::optional<TaggedItem> item = walker.Next()) {
    if (item->size == 1)
      items.flags.push_back(item->tag);
    else
      items.fields[item->tag] = Bytes(item->data.begin(), item->data.end());
  }
  return items;
}

Bytes DataOf(const Bytes& field) { return Bytes(field.begin() + 3, field.end()); }
Bytes Narrow(uint32_t value) { return DataOf(test::TimeField(0, value)); }
Bytes WideData(uint64_t value) { return DataOf(Wide(0, value)); }

bool Paste(test::EditFixture& into, const std::string& block) {
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::Co);
  NoProgress progress;
  return PasteRecords(into.document, ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()), order,
                      *into.formatter, progress)
      .changed;
}

TEST(PasteCookieTimeSizesTest, EightByteTimesGoIntoFourByteFilesAndBack) {
  test::EditFixture later = test::LoadForEdit(DocKind::Co, LaterFile());
  test::EditFixture earlier = test::LoadForEdit(DocKind::Co, EarlierFile());
  ASSERT_EQ(later.document.recordCount, 2u);
  ASSERT_EQ(earlier.document.recordCount, 1u);
  const CookieItems original = ItemsOf(later, "a=v");

  // Into the 4-byte file: 4-byte times, a time past 2^32 as the latest one
  // that fits; every other field, flag and header setting as it was.
  EXPECT_TRUE(Paste(earlier, test::CopyBlock(later)));
  ASSERT_EQ(earlier.document.recordCount, 3u);
  const CookieItems narrowed = ItemsOf(earlier, "a=v");
  EXPECT_EQ(narrowed.fields.at(0x12), Narrow(1700000000));
  EXPECT_EQ(narrowed.fields.at(0x13), Narrow(1600000000));
  EXPECT_EQ(narrowed.fields.at(0x28), WideData(0));
  EXPECT_EQ(narrowed.flags, (Bytes{0x99, 0xA7, 0xA9}));
  EXPECT_EQ(narrowed.headers, original.headers);
  EXPECT_EQ(ItemsOf(earlier, "far=v").fields.at(0x12), Narrow(0xFFFFFFFF));
  EXPECT_EQ(ItemsOf(earlier, "b=v").fields.at(0x12), Narrow(1800000000));  // the held cookie is untouched

  // And back: the 8-byte file's own cookies are not older than their
  // copies, so they stay; the 4-byte file's cookie comes in with 8-byte times.
  EXPECT_TRUE(Paste(later, test::CopyBlock(earlier)));
  ASSERT_EQ(later.document.recordCount, 3u);
  EXPECT_EQ(ItemsOf(later, "a=v").fields, original.fields);
  EXPECT_EQ(ItemsOf(later, "far=v").fields.at(0x12), WideData(kYear9999));
  const CookieItems widened = ItemsOf(later, "b=v");
  EXPECT_EQ(widened.fields.at(0x12), WideData(1800000000));
  EXPECT_EQ(widened.fields.at(0x13), WideData(1500000000));
  EXPECT_EQ(widened.fields.at(0x10), (Bytes{'b'}));

  // A newer copy from a 4-byte file replaces the held cookie in 8 bytes,
  // under the window's header with its settings.
  test::EditFixture newer = test::LoadForEdit(
      DocKind::Co, test::CookieHeaderBytes() + test::DomainHeader("com") + test::Raw({0x85}) +
                       test::DomainHeader("example") + test::Cookie(test::CookieFields("a", "v", 1900000000, 1650000000)) +
                       test::Raw({0x85, 0x84, 0x84, 0x84}));
  EXPECT_TRUE(Paste(later, test::CopyBlock(newer)));
  const CookieItems replaced = ItemsOf(later, "a=v");
  EXPECT_EQ(replaced.fields.at(0x12), WideData(1900000000));
  EXPECT_EQ(replaced.fields.at(0x13), WideData(1650000000));
  EXPECT_EQ(replaced.headers, original.headers);

  // A file pasted into itself keeps its bytes, whatever its times' width.
  const Bytes laterAfter = later.document.image;
  EXPECT_FALSE(Paste(later, test::CopyBlock(later)));
  EXPECT_EQ(later.document.image, laterAfter);
}

}  // namespace
}  // namespace kemx
