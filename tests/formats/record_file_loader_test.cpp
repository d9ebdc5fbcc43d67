#include "formats/global_history/global_history_loader.h"
#include "formats/record_file_loader.h"
#include "formats/visited_links/visited_links_loader.h"

#include <gtest/gtest.h>

#include "formats/global_history/global_history_index.h"
#include "formats/global_history/global_history_layout_check.h"
#include "formats/row_formatters.h"
#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_record.h"
#include "support/tagged_builder.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::Concat;
using test::Field;
using test::FieldWithLength;
using test::HistoryRecord;
using test::ToBytes;
using test::VisitedLink;
using test::VisitedLinksFile;

constexpr std::string_view kTitle = "FILE.DAT";
constexpr std::string_view kPath = "/profile/FILE.DAT";
const std::string kNoLines = "/profile/FILE.DAT 内に行がありません。";

std::string ReadError(std::string_view offset) { return "FILE.DAT ファイルの読み込みエラー @ " + std::string(offset); }

struct Case {
  const char* name;
  Bytes bytes;
  bool isGlobalHistory;
  std::string message;  // empty: the load succeeds
  uint32_t count = 0;
};

std::string Url(size_t length) { return "http://" + std::string(length - 7, 'a'); }

// A record whose lengths are given as they are, to reach the limits of the check.
Bytes RawVisitedLink(uint16_t recordLength, uint16_t urlLength, size_t urlBytes, size_t padding) {
  return FieldWithLength(0x02, recordLength,
                         Concat(FieldWithLength(0x03, urlLength, Bytes(urlBytes, 'u')), Bytes(padding, 0)));
}

std::vector<Case> Cases() {
  const std::string two = HistoryRecord("Title one", "http://a.example/", "1000") +
                          HistoryRecord("Title two", "http://b.example/", "2000");
  const Bytes good = VisitedLink("http://www.example.com/", 1000);
  const Bytes second = VisitedLinksFile(Concat(good, Bytes{0x02, 0x00, 0x06, 0x04, 0x00, 0x00, 0, 0, 0}));
  return {
      {"GhTwoRecords", ToBytes(two), true, "", 2},
      {"GhCarriageReturnsInTitleAndUrl", ToBytes(HistoryRecord("Ti\rtle", "http://x/\r", "12")), true, "", 1},
      {"GhEmptyTimeLine", ToBytes(HistoryRecord("Title", "http://x.example/", "")), true, "", 1},
      // A last title line without its line feed belongs to the last record.
      {"GhLastTitleLineWithoutLineFeed", ToBytes(two + "Title three"), true, "", 2},
      {"GhLastTimeLineWithoutLineFeed", ToBytes(two.substr(0, two.size() - 1)), true,
       ReadError("0x41"), 0},
      {"GhSingleRecordWithoutFinalLineFeed", ToBytes("Title\nhttp://x.example/\n12"), true, kNoLines},
      {"GhCarriageReturnEndingTimeLine",
       ToBytes(HistoryRecord("Title", "http://x.example/", "1") + "Title\nhttp://x.example/\n12\r\n"), true,
       ReadError("0x34")},
      {"GhNonDigitAfterEightDigits",
       ToBytes(HistoryRecord("T", "http://x/", "1") + HistoryRecord("T", "http://x/", "123456789x")), true,
       ReadError("0x23")},
      {"GhNonDigitInOnlyTimeLine", ToBytes("Title\nhttp://x.example/\n1x\n"), true, kNoLines},
      {"GhEofMarkInSecondRecord", ToBytes(HistoryRecord("Title", "http://x.example/", "1") + "Ti\x1Atle\n"), true,
       ReadError("0x1c")},
      {"GhZeroByteInUrl", ToBytes(HistoryRecord("T", "http://x.ex", "1") + std::string("T\nhttp:\0x/\n1\n", 13)), true,
       ReadError("0x17")},
      {"GhEofMarkBeforeAnyRecordGivesNoLines", ToBytes("Title \x1A\nhttp://x.example/\n1\n"), true, kNoLines},
      {"VlHeaderAndTwoBytes", VisitedLinksFile({0x00, 0x00}), false, "", 0},
      // The browser writes an empty file as its header alone.
      {"VlHeaderAlone", VisitedLinksFile({}), false, "", 0},
      {"VlHeaderAndOneByte", VisitedLinksFile({0xEE}), false, "", 0},
      {"VlElevenBytes", Bytes(kVisitedLinksHeader.begin(), kVisitedLinksHeader.end() - 1), false, kNoLines},
      {"VlCookieHeader", Concat(test::HeaderBytes(kCookieFileHeader), good), false, ReadError("0")},
      {"VlTwoRecordsAndShortTail", VisitedLinksFile(Concat(good, good, Bytes(8, 0xEE))), false, "", 2},
      {"VlTailOfNineBytesIsChecked", VisitedLinksFile(Concat(good, Bytes(9, 0xEE))), false, ReadError("0x30")},
      {"VlRecordRunsPastEnd", VisitedLinksFile(RawVisitedLink(40, 4, 4, 4)), false, ReadError("0xc")},
      // A real file holds a record of 4187 bytes; 32767 is the most a length states.
      {"VlRecordOf4187", VisitedLinksFile(Concat(good, VisitedLink(Url(4177), 7))), false, "", 2},
      {"VlRecordOf32767", VisitedLinksFile(VisitedLink(Url(kMaxWrittenVisitedLinkUrl), 7)), false, "", 1},
      {"VlUrlLengthOf32767", VisitedLinksFile(RawVisitedLink(40, 0x7FFF, 30, 7)), false, "", 1},
      {"VlNegativeRecordLength", VisitedLinksFile(RawVisitedLink(0x8000, 0, 0, 0x7FFD)), false, ReadError("0xc")},
      {"VlNegativeUrlLength", VisitedLinksFile(RawVisitedLink(40, 0x8000, 30, 7)), false, ReadError("0xc")},
      {"VlRecordLengthBelowSix", VisitedLinksFile(RawVisitedLink(5, 0, 0, 6)), false, ReadError("0xc")},
      {"VlWrongUrlTagInSecondRecord", second, false, ReadError("0x30")},
      {"VlTagZeroFieldEndsARecord",
       VisitedLinksFile(Concat(test::Record(0x02, Field(0x03, "http://a/"), Field(0x04, test::BigEndian32(7)),
                                            FieldWithLength(0x00, 4, {0x80, 0x00, 0x00, 0x0B})),
                               good)),
       false, "", 2},
      {"GhThirteenBytes", ToBytes("a\nb\n123456789"), true, kNoLines},
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CheckVisitedOrHistoryTest : public testing::TestWithParam<Case> {};

TEST_P(CheckVisitedOrHistoryTest, ResultMessageAndCount) {
  const Case& c = GetParam();
  const LoadResult result = CheckVisitedOrHistory(c.bytes, c.isGlobalHistory, kTitle, kPath, 1234);
  if (!c.message.empty()) {
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(LoadMessages(result), Messages{c.message});
    return;
  }
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  const LoadedDocument& document = result->document;
  EXPECT_EQ(document.kind, c.isGlobalHistory ? DocKind::GH : DocKind::VL);
  EXPECT_EQ(document.count, c.count);
  EXPECT_EQ(document.size, c.bytes.size());
  EXPECT_EQ(document.fileTime, 1234);
  Bytes image = c.bytes;
  image.push_back(0);
  EXPECT_EQ(document.image, image);
}

// A mapped file is checked as the loader checks what it reads: the same
// outcome, messages and document, the image aside (the mapping holds it).
TEST_P(CheckVisitedOrHistoryTest, AMappedFileGivesTheLoadersOutcome) {
  const Case& c = GetParam();
  const test::TempDir dir;
  const std::filesystem::path path = dir.Write(kTitle, c.bytes);
  const LoadResult loaded = c.isGlobalHistory ? LoadGlobalHistory(path, kTitle) : LoadVisitedLinks(path, kTitle);
  const std::optional<MappedFile> file = MappedFile::Map(path);
  ASSERT_TRUE(file);
  std::optional<RecordOffsets> index;
  const LoadResult mapped =
      CheckMappedRecordFile(*file, c.isGlobalHistory ? DocKind::GH : DocKind::VL, kTitle, PathText(path), index);
  EXPECT_EQ(LoadMessages(mapped), LoadMessages(loaded));
  ASSERT_EQ(mapped.Ok(), loaded.Ok());
  if (!loaded) return;
  EXPECT_EQ(mapped->document.kind, loaded->document.kind);
  EXPECT_EQ(mapped->document.count, loaded->document.count);
  EXPECT_EQ(mapped->document.size, loaded->document.size);
  EXPECT_EQ(mapped->document.historyLayout, loaded->document.historyLayout);
  EXPECT_EQ(mapped->document.fileTime, loaded->document.fileTime);
  EXPECT_TRUE(mapped->document.image.empty());
  EXPECT_EQ(Bytes(file->Image().begin(), file->Image().end()), loaded->document.image);
  // A history's index comes from the check's walk, as the index rule finds it.
  ASSERT_EQ(index.has_value(), c.isGlobalHistory);
  if (!index) return;
  const FormatContext context = test::UtcFormatContext();
  const std::unique_ptr<RowFormatter> formatter =
      MakeRowFormatter(DocKind::GH, context, loaded->document.historyLayout);
  EXPECT_EQ(index, GlobalHistoryIndex(file->Image(), file->Bytes(), loaded->document.count, *formatter));
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckVisitedOrHistoryTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The loader walks while it reads; any split of the file gives the outcome of one walk.
TEST(GlobalHistoryCheckTest, ByteByByteMatchesOneWalk) {
  for (const Case& c : Cases()) {
    if (!c.isGlobalHistory) continue;
    GlobalHistoryLayoutCheck whole(c.bytes);
    whole.Advance(c.bytes.size());
    GlobalHistoryLayoutCheck pieces(c.bytes);
    for (size_t available = 1; available <= c.bytes.size(); ++available) pieces.Advance(available);
    const RecordCheckOutcome expected = whole.Outcome();
    const RecordCheckOutcome actual = pieces.Outcome();
    EXPECT_EQ(actual.count, expected.count) << c.name;
    EXPECT_EQ(actual.noLines, expected.noLines) << c.name;
    EXPECT_EQ(actual.errorOffset, expected.errorOffset) << c.name;
  }
}

TEST(ReadErrorMessageTest, OffsetInLowercaseHexWithoutPrefixForZero) {
  EXPECT_EQ(ErrorText(ReadErrorAt("VLINK4.DAT", 0x1f)), "VLINK4.DAT ファイルの読み込みエラー @ 0x1f");
  EXPECT_EQ(ErrorText(ReadErrorAt("VLINK4.DAT", 0)), "VLINK4.DAT ファイルの読み込みエラー @ 0");
  EXPECT_EQ(ErrorText(ReadErrorAt("100%s", 0xABCDEF)), "100%s ファイルの読み込みエラー @ 0xabcdef");
}

TEST(LoadVisitedOrHistoryTest, MissingFileCannotBeOpened) {
  const test::TempDir dir;
  const LoadResult result = LoadGlobalHistory(dir.Path() / "GLOBAL.DAT", "GLOBAL.DAT");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(LoadMessages(result), Messages{"GLOBAL.DAT を開けません"});
}

TEST(LoadVisitedOrHistoryTest, ShortFileNamesFullPathForEitherKind) {
  const test::TempDir dir;
  // Shorter than a global-history record, and than a visited-links header.
  const auto history = dir.Write("GLOBAL.DAT", std::string(13, 'x'));
  const auto links = dir.Write("VLINK4.DAT", std::string(11, 'x'));
  EXPECT_EQ(LoadMessages(LoadGlobalHistory(history, "GLOBAL.DAT")), Messages{PathText(history) + " 内に行がありません。"});
  EXPECT_EQ(LoadMessages(LoadVisitedLinks(links, "VLINK4.DAT")), Messages{PathText(links) + " 内に行がありません。"});
}

TEST(LoadVisitedOrHistoryTest, TheVisitedLinksHeaderAloneIsADocumentOfNoRecords) {
  const test::TempDir dir;
  const auto path = dir.Write("VLINK4.DAT", std::string(kVisitedLinksHeader.begin(), kVisitedLinksHeader.end()));
  const LoadResult result = LoadVisitedLinks(path, "VLINK4.DAT");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 0u);
  EXPECT_EQ(result->document.size, 12u);
}

TEST(LoadVisitedOrHistoryTest, ReadsFileWithItsModificationTime) {
  const test::TempDir dir;
  const std::string text = HistoryRecord("Title", "http://x.example/", "99");
  const auto path = dir.Write("GLOBAL.DAT", text);
  const LoadResult result = LoadGlobalHistory(path, "GLOBAL.DAT");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 1u);
  EXPECT_EQ(result->document.image.size(), text.size() + 1);
  EXPECT_EQ(result->document.fileTime, FileModificationTime(path).value());
}

// Files of many records in either layout: the check's walk gives the index
// the index rule finds.
TEST(LoadVisitedOrHistoryTest, AMappedHistorysIndexIsTheIndexRulesInEitherLayout) {
  const test::TempDir dir;
  std::string three;
  std::string four;
  for (int i = 0; i < 20000; ++i) {
    three += HistoryRecord("Page " + std::to_string(i), "http://www.example.com/" + std::to_string(i), "1041379200");
    four += test::FourLineHistoryRecord("P" + std::to_string(i), "http://x/" + std::to_string(i), "12", "-1");
  }
  const FormatContext context = test::UtcFormatContext();
  for (const std::string& text : {three, four}) {
    const std::optional<MappedFile> file = MappedFile::Map(dir.Write("GLOBAL.DAT", text));
    ASSERT_TRUE(file);
    std::optional<RecordOffsets> index;
    const LoadResult mapped = CheckMappedRecordFile(*file, DocKind::GH, "GLOBAL.DAT", "/GLOBAL.DAT", index);
    ASSERT_TRUE(mapped.Ok());
    EXPECT_EQ(mapped->document.count, 20000u);
    const std::unique_ptr<RowFormatter> formatter =
        MakeRowFormatter(DocKind::GH, context, mapped->document.historyLayout);
    ASSERT_TRUE(index);
    EXPECT_EQ(index, GlobalHistoryIndex(file->Image(), file->Bytes(), 20000, *formatter));
  }
}

// Several read chunks: the walk runs on across their boundaries.
TEST(LoadVisitedOrHistoryTest, LargeHistoryFile) {
  const test::TempDir dir;
  std::string text;
  for (int i = 0; i < 30000; ++i)
    text += HistoryRecord("Page " + std::to_string(i), "http://www.example.com/" + std::to_string(i), "1041379200");
  ASSERT_GT(text.size(), 1000000u);
  const LoadResult good = LoadGlobalHistory(dir.Write("GLOBAL.DAT", text), "GLOBAL.DAT");
  ASSERT_TRUE(good.Ok());
  EXPECT_EQ(good->document.count, 30000u);
  EXPECT_EQ(good->document.size, text.size());

  const size_t eofMark = 700001;
  text[eofMark] = 0x1A;
  const LoadResult bad = LoadGlobalHistory(dir.Write("GLOBAL.DAT", text), "GLOBAL.DAT");
  EXPECT_EQ(LoadMessages(bad), Messages{"GLOBAL.DAT ファイルの読み込みエラー @ 0xaae61"});
}

}  // namespace
}  // namespace kemx
