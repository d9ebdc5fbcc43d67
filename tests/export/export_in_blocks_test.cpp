// Exports, tables and timelines made in blocks on a team of threads give the
// bytes one thread gives: every kind and form, all rows or a choice whose first
// row lies past the first block, and the table's notes of cells beyond ASCII.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

#include "edit/text_table.h"
#include "export/exporter.h"
#include "export/timeline.h"
#include "shell/string_text_sink.h"
#include "support/export_fixtures.h"

namespace kemx {
namespace {

constexpr ExportFormat kFormats[] = {ExportFormat::Text, ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::JsonLines,
                                     ExportFormat::Json};

// The kind's three records shown again and again: a window of many rows (several blocks) whose
// index points at the same records.
test::EditFixture ManyRowsOf(DocKind kind, size_t rows) {
  test::EditFixture fixture = test::ThreeRecordsOf(kind);
  const RecordIndex three = fixture.document.index;
  fixture.document.index.clear();
  for (size_t row = 0; row < rows; ++row) fixture.document.index.push_back(three[(row * 7 + row / 5) % 3]);
  fixture.document.recordCount = static_cast<uint32_t>(rows);
  return fixture;
}

std::string ExportWith(const test::EditFixture& fixture, ExportFormat format, RowChoice rows, unsigned workers) {
  static const CodePageDecoder cells("932");
  const ListDocument& document = fixture.document;
  std::string text;
  StringTextSink sink(text);
  EXPECT_TRUE(ExporterFor(format).Write({*fixture.formatter, *fixture.context, document.Image(), document.index,
                                         document.recordCount, rows, cells, true, workers},
                                        sink));
  return text;
}

// The records an export holds, as a reader of its form counts them: the blocks join into one text.
size_t RecordsIn(const std::string& text, ExportFormat format) {
  const auto lines = [&](std::string_view end) {
    size_t count = 0;
    for (size_t at = text.find(end); at != std::string::npos; at = text.find(end, at + end.size())) ++count;
    return count;
  };
  switch (format) {
    case ExportFormat::Text:
    case ExportFormat::Csv:  // no field of these records holds a line end
      return lines("\r\n") - 1;
    case ExportFormat::Tsv:
      return lines("\n") - 1;
    case ExportFormat::JsonLines: {
      size_t count = 0;
      for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++count) {
        rapidjson::Document object;
        EXPECT_FALSE(object.Parse(text.substr(at, end - at).c_str()).HasParseError());
      }
      return count;
    }
    case ExportFormat::Json: {
      rapidjson::Document array;
      EXPECT_FALSE(array.Parse(text.c_str()).HasParseError());
      return array.IsArray() ? array.Size() : 0;
    }
  }
  return 0;
}

class ExportInBlocksTest : public testing::TestWithParam<DocKind> {};

TEST_P(ExportInBlocksTest, EveryFormMatchesOneThread) {
  test::EditFixture fixture = ManyRowsOf(GetParam(), 9000);
  for (const RowChoice rows : {RowChoice::All, RowChoice::Selected}) {
    for (const ExportFormat format : kFormats) {
      const std::string single = ExportWith(fixture, format, rows, 1);
      const size_t chosen = rows == RowChoice::All ? fixture.document.index.size() : (9000 - 4100) / 5;
      EXPECT_EQ(RecordsIn(single, format), chosen) << static_cast<int>(format);
      for (const unsigned workers : {2u, 3u, 8u})
        EXPECT_EQ(ExportWith(fixture, format, rows, workers), single)
            << static_cast<int>(format) << ", " << workers << " workers";
    }
    // The choice for the second round: every fifth row from the third block on.
    for (size_t row = 4100; row < fixture.document.index.size(); row += 5) fixture.document.index[row] |= SelectedBit;
  }
}

TEST_P(ExportInBlocksTest, TheTableNotesTheSameCells) {
  const test::EditFixture fixture = ManyRowsOf(GetParam(), 5000);
  const ListDocument& document = fixture.document;
  const auto table = [&](unsigned workers, std::vector<TableCellSpan>& cells) {
    std::string text;
    StringTextSink sink(text);
    EXPECT_TRUE(TextTable(*fixture.formatter, document.Image(), document.index, document.recordCount, false, workers)
                    .WriteTo(sink, &cells));
    return text;
  };
  std::vector<TableCellSpan> single, several;
  EXPECT_EQ(table(4, several), table(1, single));
  ASSERT_EQ(several.size(), single.size());
  for (size_t cell = 0; cell < single.size(); ++cell) {
    EXPECT_EQ(several[cell].offset, single[cell].offset) << cell;
    EXPECT_EQ(several[cell].length, single[cell].length) << cell;
    EXPECT_EQ(several[cell].converted, single[cell].converted) << cell;
  }
}

TEST_P(ExportInBlocksTest, TheTimelineMatchesOneThread) {
  const test::EditFixture fixture = ManyRowsOf(GetParam(), 9000);
  const CodePageDecoder cells("932");
  for (const TimelineForm form : {TimelineForm::Csv, TimelineForm::JsonLines}) {
    const auto timeline = [&](unsigned workers) {
      Timeline events({}, workers);
      for (const char* name : {"first", "second"})
        events.Add({*fixture.formatter, *fixture.context, fixture.document.Image(), cells, true},
                   fixture.document.index, fixture.document.recordCount, name);
      std::string text;
      StringTextSink sink(text);
      EXPECT_TRUE(events.Write(form, sink));
      return text;
    };
    const std::string single = timeline(1);
    EXPECT_EQ(timeline(3), single);
    EXPECT_EQ(timeline(8), single);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExportInBlocksTest, testing::ValuesIn(kAllDocKinds),
                         [](const testing::TestParamInfo<DocKind>& info) {
                           return std::string(DocKindTag(info.param));
                         });

}  // namespace
}  // namespace kemx
