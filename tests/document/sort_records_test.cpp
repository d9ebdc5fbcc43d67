#include "document/sort_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/header_click.h"
#include "formats/byte_compare.h"
#include "shell/text_case_fold.h"

namespace kemx {
namespace {

// Records of the fake kind: u32le number, u16be text length, text bytes.
// Column 1 sorts by the number, column 2 by the text.
struct FakeRecord {
  uint32_t number;
  std::string text;
};

struct FakeDocument {
  std::vector<uint8_t> image;
  RecordIndex index;  // file order, then the end entry
};

FakeDocument BuildDocument(const std::vector<FakeRecord>& records) {
  FakeDocument doc;
  for (const FakeRecord& record : records) {
    doc.index.push_back(static_cast<uint32_t>(doc.image.size()));
    for (int i = 0; i < 4; ++i) doc.image.push_back(static_cast<uint8_t>(record.number >> (8 * i)));
    doc.image.push_back(static_cast<uint8_t>(record.text.size() >> 8));
    doc.image.push_back(static_cast<uint8_t>(record.text.size()));
    doc.image.insert(doc.image.end(), record.text.begin(), record.text.end());
  }
  doc.index.push_back(static_cast<uint32_t>(doc.image.size()));
  return doc;
}

class FakeFormatter final : public RowFormatter {
 public:
  DocKind Kind() const override { return DocKind::GH; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t offset, int column) const override {
    if (column != 2 || offset == failAt) return std::nullopt;
    const auto length = ReadU16Be(image, offset + 4);
    if (!length) return std::nullopt;
    const auto bytes = ReadBytes(image, offset + 6, *length);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
  bool HasNumericKey(int column) const override { return column == 1; }
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t offset, int column) const override {
    if (column != 1 || offset == failAt) return std::nullopt;
    return ReadU32Le(image, offset);
  }
  std::optional<std::string> ClipboardForm(ByteSpan, uint32_t) const override { return std::nullopt; }

  uint32_t failAt = 0xFFFFFFFF;  // the record offset for which the formatter has no answer
};

// Cancels at its `cancelAt`-th check.
class CountingProgress final : public ProgressPort {
 public:
  explicit CountingProgress(int cancelAt) : cancelAt_(cancelAt) {}
  void Progress(uint64_t, uint64_t) override {}
  bool CancelRequested() override { return ++checks_ >= cancelAt_; }

 private:
  int cancelAt_;
  int checks_ = 0;
};

constexpr SortKey kGh = FileOrderKeyOf(DocKind::GH);
constexpr SortKey kByNumber = kGh + 1;
constexpr SortKey kByText = kGh + 2;

// Why the sort failed; nothing when it was done.
std::optional<ErrorCode> FailureOf(const Result<Done>& sorted) {
  if (sorted) return std::nullopt;
  return sorted.GetError().code;
}

std::optional<ErrorCode> Sort(FakeDocument& doc, SortKey key, const FakeFormatter& formatter = FakeFormatter()) {
  NoProgress progress;
  return FailureOf(SortRecords(doc.index, static_cast<uint32_t>(doc.index.size() - 1), doc.image, key, formatter,
                               progress));
}

// The text column of the rows, in row order.
std::vector<std::string> Texts(const FakeDocument& doc) {
  FakeFormatter formatter;
  std::vector<std::string> texts;
  for (size_t row = 0; row + 1 < doc.index.size(); ++row)
    texts.push_back(*formatter.ColumnText(doc.image, doc.index[row] & OffsetMask, 2));
  return texts;
}

using Texts_ = std::vector<std::string>;

TEST(SortRecords, EqualKeysKeepTheirOrderInBothDirections) {
  const std::vector<FakeRecord> records{{5, "a"}, {3, "b"}, {5, "c"}, {3, "d"}, {7, "e"}, {5, "f"}};
  struct Case {
    const char* name;
    SortKey key;
    Texts_ expected;
  } cases[] = {
      {"number ascending", kByNumber, {"b", "d", "a", "c", "f", "e"}},
      {"number descending", kByNumber | kDescendingBit, {"e", "a", "c", "f", "b", "d"}},
  };
  for (const Case& c : cases) {
    FakeDocument doc = BuildDocument(records);
    EXPECT_EQ(Sort(doc, c.key), std::nullopt) << c.name;
    EXPECT_EQ(Texts(doc), c.expected) << c.name;
  }
}

// Rows already in order stay as they are; one pair out of order at either
// end still sorts, in both directions.
TEST(SortRecords, RowsInOrderOrNearlySo) {
  struct Case {
    const char* name;
    std::vector<FakeRecord> records;
    SortKey key;
    Texts_ expected;
  } cases[] = {
      {"ascending, in order with ties", {{1, "a"}, {2, "b"}, {2, "c"}, {3, "d"}}, kByNumber, {"a", "b", "c", "d"}},
      {"ascending, last pair swapped", {{1, "a"}, {2, "b"}, {4, "c"}, {3, "d"}}, kByNumber, {"a", "b", "d", "c"}},
      {"descending, in order with ties", {{3, "a"}, {2, "b"}, {2, "c"}, {1, "d"}}, kByNumber | kDescendingBit,
       {"a", "b", "c", "d"}},
      {"descending, first pair swapped", {{2, "a"}, {3, "b"}, {1, "c"}, {1, "d"}}, kByNumber | kDescendingBit,
       {"b", "a", "c", "d"}},
  };
  for (const Case& c : cases) {
    FakeDocument doc = BuildDocument(c.records);
    EXPECT_EQ(Sort(doc, c.key), std::nullopt) << c.name;
    EXPECT_EQ(Texts(doc), c.expected) << c.name;
  }
}

TEST(SortRecords, TextComparesUnsignedBytesAndStopsAtAZero) {
  // 0x82 sorts after ASCII; a shared eight-byte start must not hide the rest;
  // bytes after a zero do not count, so "x\0b" and "x\0a" are equal and stay in order.
  FakeDocument doc = BuildDocument({{0, "\x82\xa0"},
                                    {0, "abcdefghZ"},
                                    {0, "abcdefgh"},
                                    {0, std::string("x\0b", 3)},
                                    {0, "abcdefghA"},
                                    {0, std::string("x\0a", 3)},
                                    {0, "12345678b"},
                                    {0, "12345678a"},
                                    {0, ""}});
  ASSERT_EQ(Sort(doc, kByText), std::nullopt);
  EXPECT_EQ(Texts(doc), (Texts_{"", "12345678a", "12345678b", "abcdefgh", "abcdefghA", "abcdefghZ", std::string("x\0b", 3),
                                std::string("x\0a", 3), "\x82\xa0"}));
}

TEST(SortRecords, MixedCaseTitlesSortTogetherTiesByBytes) {
  // Letters compare as lower case; texts equal so order by their bytes
  // (capitals first), and equal bytes keep their order in both directions.
  // A double-byte character's second byte is no letter: ア (83 41) stays before ダ (83 5F).
  const std::vector<FakeRecord> records{{1, "Yahoo!"},    {2, "asahi"},      {3, "Asahi"},       {4, "_under"},
                                        {5, "ASAHI"},     {6, "asahi"},      {7, "abcdefghIJ"}, {8, "ABCDEFGHij"},
                                        {9, "abcdefghi"}, {10, "\x83\x5F"}, {11, "\x83\x41"}};
  struct Case {
    const char* name;
    SortKey key;
    std::vector<uint32_t> numbers;
  } cases[] = {
      {"ascending", kByText, {4, 9, 8, 7, 5, 3, 2, 6, 1, 11, 10}},
      {"descending", kByText | kDescendingBit, {10, 11, 1, 2, 6, 3, 5, 7, 8, 9, 4}},
  };
  for (const Case& c : cases) {
    FakeDocument doc = BuildDocument(records);
    ASSERT_EQ(Sort(doc, c.key), std::nullopt) << c.name;
    std::vector<uint32_t> numbers;
    for (size_t row = 0; row + 1 < doc.index.size(); ++row) numbers.push_back(*ReadU32Le(doc.image, doc.index[row]));
    EXPECT_EQ(numbers, c.numbers) << c.name;
  }
}

TEST(SortRecords, HeaderClicksBuildATwoLevelOrder) {
  SortKey sortKey = 0;
  SortKey previousSortKey = 0;
  ApplyHeaderClick(sortKey, previousSortKey, kGh, 1);
  EXPECT_EQ(sortKey, kByText);
  ApplyHeaderClick(sortKey, previousSortKey, kGh, 1);
  EXPECT_EQ(sortKey, kByText | kDescendingBit);
  EXPECT_EQ(previousSortKey, 0);
  ApplyHeaderClick(sortKey, previousSortKey, kGh, 0);
  EXPECT_EQ(sortKey, kByNumber);
  EXPECT_EQ(previousSortKey, kByText | kDescendingBit);

  // Rebuilding the order from the two keys: by number, ties by text descending.
  FakeDocument doc = BuildDocument({{2, "a"}, {1, "b"}, {2, "c"}, {1, "a"}, {2, "b"}});
  ASSERT_EQ(Sort(doc, previousSortKey), std::nullopt);
  ASSERT_EQ(Sort(doc, sortKey), std::nullopt);
  EXPECT_EQ(Texts(doc), (Texts_{"b", "a", "c", "b", "a"}));
}

TEST(SortRecords, FlagBitsTravelAndFileOrderComesBack) {
  FakeDocument doc = BuildDocument({{3, "c"}, {1, "a"}, {2, "b"}});
  const RecordIndex fileOrder = doc.index;
  doc.index[0] |= SelectedBit;
  doc.index[2] |= FocusMarkBit;
  ASSERT_EQ(Sort(doc, kByNumber), std::nullopt);
  EXPECT_EQ(doc.index, (RecordIndex{fileOrder[1], fileOrder[2] | FocusMarkBit, fileOrder[0] | SelectedBit,
                                    fileOrder[3]}));

  ASSERT_EQ(Sort(doc, kGh), std::nullopt);
  EXPECT_EQ(doc.index, (RecordIndex{fileOrder[0] | SelectedBit, fileOrder[1], fileOrder[2] | FocusMarkBit,
                                    fileOrder[3]}));
}

TEST(SortRecords, FewerThanTwoRowsNeedNoFormatter) {
  FakeFormatter failing;
  failing.failAt = 0;
  for (size_t count : {0u, 1u}) {
    FakeDocument doc = BuildDocument(std::vector<FakeRecord>(count, {9, "z"}));
    const RecordIndex before = doc.index;
    EXPECT_EQ(Sort(doc, kByText | kDescendingBit, failing), std::nullopt) << count;
    EXPECT_EQ(doc.index, before) << count;
  }
}

TEST(SortRecords, FormatterWithoutAnswerLeavesIndexUnchanged) {
  FakeDocument doc = BuildDocument({{3, "c"}, {1, "a"}, {2, "b"}, {0, "d"}});
  const RecordIndex before = doc.index;
  FakeFormatter failing;
  failing.failAt = doc.index[2];
  EXPECT_EQ(Sort(doc, kByNumber, failing), ErrorCode::OutOfMemory);
  EXPECT_EQ(Sort(doc, kByText, failing), ErrorCode::OutOfMemory);
  EXPECT_EQ(doc.index, before);
}

TEST(SortRecords, CancelStopsALongSortWithAPermutation) {
  std::vector<FakeRecord> records;
  for (uint32_t i = 0; i < 10000; ++i) records.push_back({10000 - i, std::to_string(i)});
  FakeDocument doc = BuildDocument(records);
  const RecordIndex before = doc.index;
  CountingProgress progress(2);
  EXPECT_EQ(FailureOf(SortRecords(doc.index, 10000, doc.image, kByNumber, FakeFormatter(), progress)),
            ErrorCode::Interrupted);
  EXPECT_TRUE(std::is_permutation(doc.index.begin(), doc.index.end(), before.begin()));
  EXPECT_EQ(doc.index.back(), before.back());
}

// The binary insertion sort from the end of the index, as the list window
// always did it: the order SortRecords must reproduce.
void ReferenceSort(RecordIndex& index, uint32_t n, ByteSpan image, SortKey key) {
  FakeFormatter formatter;
  const int column = SortColumnOf(key);
  const bool descending = IsDescending(key);
  // Negative when record a sorts before record b in ascending order.
  auto compare = [&](uint32_t a, uint32_t b) -> int {
    a &= OffsetMask;
    b &= OffsetMask;
    if (column == 0) return a < b ? -1 : a > b;
    if (column == 1) {
      const uint64_t x = *formatter.NumericKey(image, a, 1);
      const uint64_t y = *formatter.NumericKey(image, b, 1);
      return x < y ? -1 : x > y;
    }
    // The key ends at a zero byte; the folded forms decide, then the bytes.
    const std::string x = formatter.ColumnText(image, a, 2)->c_str();
    const std::string y = formatter.ColumnText(image, b, 2)->c_str();
    std::string foldedX, foldedY;
    AppendCaseFolded(foldedX, x);
    AppendCaseFolded(foldedY, y);
    const int folded = CompareBytes(foldedX, foldedY);
    return folded != 0 ? folded : CompareBytes(x, y);
  };
  if (n <= 1) return;
  for (int64_t i = static_cast<int64_t>(n) - 2; i >= 0; --i) {
    const uint32_t e = index[i];
    int64_t lo = i;
    int64_t hi = n - 1;
    while (lo <= hi) {
      const int64_t mid = (lo + hi + 1) / 2;
      const int c = compare(e, index[mid]);
      const bool before = column != 0 && descending ? c >= 0 : c <= 0;
      if (before)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    if (hi > i) {
      std::memmove(&index[i], &index[i + 1], (hi - i) * sizeof(uint32_t));
      index[hi] = e;
    }
  }
}

TEST(SortRecords, MatchesTheBinaryInsertionSort) {
  std::mt19937 random(20261222);
  const std::string alphabet("abAB\x82\xe3\0", 7);
  const SortKey keys[] = {kGh, kByNumber, kByNumber | kDescendingBit, kByText, kByText | kDescendingBit};
  for (int round = 0; round < 300; ++round) {
    // Some long lists, so that long runs of tied keys occur at every depth.
    const uint32_t n = round % 10 == 0 ? 1000 + random() % 3000 : random() % 200;
    std::vector<FakeRecord> records;
    for (uint32_t i = 0; i < n; ++i) {
      // Few distinct values, so ties are common; some texts share a long start.
      const char* starts[] = {"", "", "abababab", "ABabaBab", "abababab\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3"};
      std::string text = starts[random() % std::size(starts)];
      for (uint32_t length = random() % 4; length > 0; --length) text += alphabet[random() % alphabet.size()];
      const uint32_t number = random() % 2 ? random() % 5 : 0xFFFFFFF0 + random() % 16;
      records.push_back({number, text});
    }
    FakeDocument doc = BuildDocument(records);
    std::shuffle(doc.index.begin(), doc.index.end() - 1, random);
    for (uint32_t& entry : doc.index)
      if (random() % 4 == 0) entry |= SelectedBit;
    const SortKey key = keys[random() % std::size(keys)];
    RecordIndex expected = doc.index;
    ReferenceSort(expected, n, doc.image, key);
    ASSERT_EQ(Sort(doc, key), std::nullopt);
    ASSERT_EQ(doc.index, expected) << "round " << round << " key " << key;
  }
}

}  // namespace
}  // namespace kemx
