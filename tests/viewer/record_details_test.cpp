#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "formats/cookies/cookie_formatter.h"
#include "formats/global_history/global_history_formatter.h"
#include "support/cookie_builder.h"
#include "viewer/record_detail_text.h"
#include "viewer/shift_jis.h"
#include "viewer/viewer_slots.h"

namespace kemx {
namespace {

using test::operator+;

// The details as the viewer shows an old record: code page 932.
std::string DetailTextOf(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) {
  const RecordDetailFields fields = DetailFieldsOf(formatter, image, recordOffset);
  return RecordDetailText(fields.titles, fields.texts, TextEncoding::ShiftJis);
}

TEST(RecordDetailTextTest, CookieRowListsItsTenFieldsWithTheirTitles) {
  FormatContext context;
  context.dates.zone.timeZoneMode = 1;
  const CookieFormatter formatter(context);
  const test::Bytes cookie = test::Cookie(test::CookieFields("id", "42", 1010000000));
  const test::Bytes image =
      test::Bytes(12, 0) + test::DomainHeader("com") + test::DomainHeader("example") + cookie + test::Raw({0x84, 0x84});

  const std::string text = DetailTextOf(formatter, image, 12);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 10);
  // 有効期限   (GMT) in code page 932.
  EXPECT_EQ(text.substr(0, 18), "\x97\x4C\x8C\xF8\x8A\xFA\x8C\xC0   (GMT): ");
  EXPECT_NE(text.find("\r\n\x83\x4E\x83\x62\x83\x4C\x81\x5B: id=42\r\n"), std::string::npos);  // クッキー
}

TEST(RecordDetailTextTest, AFourLineHistoryRecordListsItsFourthLineAfterTheColumns) {
  FormatContext context;
  context.dates.zone.timeZoneMode = 1;
  const GlobalHistoryFormatter formatter(context, HistoryLayout::FourLines);
  const std::string record = "Opera\nhttp://www.opera.com/\n1041379200\n-1\n";
  const test::Bytes image(record.begin(), record.end());
  const std::string text = DetailTextOf(formatter, image, 0);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
  EXPECT_TRUE(text.ends_with("\x83\x54\x83\x43\x83\x67: www.opera.com/\r\n\x90\x6C\x8B\x43\x93\x78: -1\r\n"))
      << text;  // サイト, then 人気度
}

TEST(RecordDetailTextTest, CutsAtTheEndOfTheBlockOnACharacterBoundary) {
  // "T: " and 6140 bytes: the block's last text byte would be the lead byte of あ.
  const std::string_view titles[] = {"T", "U"};
  const std::string texts[] = {std::string(6139, 'x') + "\x82\xA0", "never shown"};
  const std::string text = RecordDetailText(titles, texts, TextEncoding::ShiftJis);
  EXPECT_EQ(text.size(), 6142u);
  EXPECT_EQ(text.back(), 'x');
  EXPECT_EQ(BoundaryAtOrBefore(text, text.size()), text.size());
  // In UTF-8 never inside a sequence: 日 is three bytes.
  const std::string utf8[] = {std::string(6138, 'x') + "\xE6\x97\xA5", "never shown"};
  EXPECT_EQ(RecordDetailText(titles, utf8, TextEncoding::Utf8), "T: " + std::string(6138, 'x'));
}

TEST(RecordDetailTextTest, TextThatFitsIsWhole) {
  const std::string_view titles[] = {"A", "B"};
  const std::string texts[] = {"1", ""};
  EXPECT_EQ(RecordDetailText(titles, texts, TextEncoding::ShiftJis), "A: 1\r\nB: \r\n");
}

TEST(RecordDetailTextTest, CaptionIsTheFileNameAndTheRowFromOne) {
  EXPECT_EQ(RecordDetailCaption("/home/a/.opera/COOKIES4.DAT", 0), "COOKIES4.DAT  行 1");
  EXPECT_EQ(RecordDetailCaption("/h..ra/GLOBAL.DAT*", 41), "GLOBAL.DAT*  行 42");
  EXPECT_EQ(RecordDetailCaption("NOSEPARATOR", 9), "NOSEPARATOR  行 10");
}

TEST(ViewerSlotsTest, ASixthQuickReferenceIsRefusedUntilOneCloses) {
  ViewerSlots<int, 5> slots;
  std::set<int> open;  // windows that exist and belong to the owner
  const auto inUse = [&](int window) { return open.count(window) != 0; };
  for (int window = 1; window <= 5; ++window) {
    const std::optional<size_t> slot = slots.FreeSlot(inUse);
    ASSERT_TRUE(slot);
    slots.Store(*slot, window);
    open.insert(window);
  }
  EXPECT_EQ(slots.FreeSlot(inUse), std::nullopt);
  open.erase(3);  // closed, or its handle now names someone else's window
  EXPECT_EQ(slots.FreeSlot(inUse), 2u);
  EXPECT_EQ(slots.InUseWindows(inUse), (std::vector<int>{1, 2, 4, 5}));
}

}  // namespace
}  // namespace kemx
