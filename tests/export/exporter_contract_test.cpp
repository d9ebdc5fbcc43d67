// Every exporter over every kind: the rows chosen, in index order, each once;
// output a standard parser takes; a refused write stops the export.
#include "export/exporter.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>
#include <string>
#include <vector>

#include "edit/text_table.h"
#include "export/field_value.h"
#include "export/kind_fields.h"
#include "support/export_fixtures.h"

namespace kemx {
namespace {

constexpr ExportFormat kFormats[] = {ExportFormat::Text, ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::JsonLines,
                                     ExportFormat::Json};

std::vector<std::string> Lines(const std::string& text, std::string_view end) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t next = text.find(end, at);
    EXPECT_NE(next, std::string::npos) << "an unended line in " << text;
    if (next == std::string::npos) break;
    lines.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return lines;
}

size_t CountFields(const std::string& line, char separator) {
  return static_cast<size_t>(std::count(line.begin(), line.end(), separator)) + 1;
}

// The records of an export, each as a short text that names it (its URL or
// cookie name); the format's own structure is checked on the way.
std::vector<std::string> RecordsOf(const std::string& text, ExportFormat format, DocKind kind) {
  std::vector<std::string> records;
  const std::string key = kind == DocKind::Co ? "name" : "url";
  const size_t columns = ColumnNames(KindFieldsOf(kind).fields).size();
  switch (format) {
    case ExportFormat::Text: {
      // The save-as-text table: a title line, then one line per record,
      // padded to widths that depend on the rows written.
      std::vector<std::string> lines = Lines(text, "\r\n");
      for (size_t line = 1; line < lines.size(); ++line) {
        std::istringstream words(lines[line]);
        std::string word, record;
        while (words >> word) record += word + ' ';
        records.push_back(record);
      }
      return records;
    }
    case ExportFormat::Tsv:
    case ExportFormat::Csv: {
      const char separator = format == ExportFormat::Tsv ? '\t' : ',';
      std::vector<std::string> lines = Lines(text, format == ExportFormat::Tsv ? "\n" : "\r\n");
      EXPECT_FALSE(lines.empty()) << "a header line even without records";
      if (lines.empty()) return records;
      EXPECT_EQ(lines[0], [&] {
        std::string header;
        for (const std::string& name : ColumnNames(KindFieldsOf(kind).fields))
          header += (header.empty() ? "" : std::string(1, separator)) + name;
        return header;
      }());
      for (size_t line = 1; line < lines.size(); ++line) {
        EXPECT_EQ(CountFields(lines[line], separator), columns) << lines[line];
        records.push_back(lines[line]);
      }
      return records;
    }
    case ExportFormat::JsonLines:
      for (const std::string& line : Lines(text, "\n")) {
        rapidjson::Document object;
        EXPECT_FALSE(object.Parse(line.c_str()).HasParseError()) << line;
        EXPECT_TRUE(object.IsObject() && object.HasMember(key.c_str())) << line;
        if (object.IsObject() && object.HasMember(key.c_str())) records.push_back(object[key.c_str()].GetString());
      }
      return records;
    case ExportFormat::Json: {
      rapidjson::Document array;
      EXPECT_FALSE(array.Parse(text.c_str()).HasParseError()) << text;
      EXPECT_TRUE(array.IsArray()) << text;
      if (!array.IsArray()) return records;
      for (const rapidjson::Value& object : array.GetArray()) {
        EXPECT_EQ(object.MemberCount(), columns);
        records.push_back(object[key.c_str()].GetString());
      }
      return records;
    }
  }
  return records;
}

// A sink that takes `accepted` pieces and refuses the next.
class RefusingSink final : public TextSink {
 public:
  explicit RefusingSink(int accepted) : accepted_(accepted) {}
  bool Write(std::string_view) override {
    ++calls;
    return calls <= accepted_;
  }
  int calls = 0;

 private:
  int accepted_;
};

class ExporterContractTest : public testing::TestWithParam<DocKind> {};

TEST_P(ExporterContractTest, WritesTheChosenRowsInIndexOrderEachOnce) {
  test::EditFixture fixture = test::ThreeRecordsOf(GetParam());
  ASSERT_EQ(fixture.document.recordCount, 3u);
  std::swap(fixture.document.index[0], fixture.document.index[2]);  // a sorted window
  for (const ExportFormat format : kFormats) {
    SCOPED_TRACE(static_cast<int>(format));
    const std::vector<std::string> all = RecordsOf(test::ExportOf(fixture, format), format, GetParam());
    ASSERT_EQ(all.size(), 3u);
    test::Select(fixture.document, {1});
    EXPECT_EQ(SelectedOrAll(fixture.document.index, 3), RowChoice::Selected);
    EXPECT_EQ(RecordsOf(test::ExportOf(fixture, format, RowChoice::Selected), format, GetParam()),
              std::vector<std::string>{all[1]});
    // The index order: the same records as file order, the first and last swapped.
    std::swap(fixture.document.index[0], fixture.document.index[2]);
    const std::vector<std::string> fileOrder = RecordsOf(test::ExportOf(fixture, format), format, GetParam());
    std::swap(fixture.document.index[0], fixture.document.index[2]);
    EXPECT_EQ(fileOrder, (std::vector<std::string>{all[2], all[1], all[0]}));
    fixture.document.index[1] &= ~SelectedBit;
  }
}

TEST_P(ExporterContractTest, TheTextTableIsTheSaveAsTextFile) {
  const test::EditFixture fixture = test::ThreeRecordsOf(GetParam());
  const ListDocument& document = fixture.document;
  EXPECT_EQ(test::ExportOf(fixture, ExportFormat::Text),
            BuildTextTable(*fixture.formatter, document.Image(), document.index, document.recordCount, false));
}

TEST_P(ExporterContractTest, ADocumentWithoutRecords) {
  test::EditFixture fixture = test::ThreeRecordsOf(GetParam());
  fixture.document.recordCount = 0;
  for (const ExportFormat format : kFormats) {
    SCOPED_TRACE(static_cast<int>(format));
    EXPECT_EQ(RecordsOf(test::ExportOf(fixture, format), format, GetParam()), std::vector<std::string>{});
  }
  EXPECT_EQ(test::ExportOf(fixture, ExportFormat::Text), "");
  EXPECT_EQ(test::ExportOf(fixture, ExportFormat::JsonLines), "");
  EXPECT_EQ(test::ExportOf(fixture, ExportFormat::Json), "[]\n");
}

TEST_P(ExporterContractTest, ARefusedWriteEndsTheExport) {
  const test::EditFixture fixture = test::ThreeRecordsOf(GetParam());
  const CodePageDecoder cells("932");
  const ListDocument& document = fixture.document;
  for (const ExportFormat format : kFormats) {
    RefusingSink sink(0);
    EXPECT_FALSE(ExporterFor(format).Write({*fixture.formatter, *fixture.context, document.Image(), document.index,
                                            document.recordCount, RowChoice::All, cells, true},
                                           sink));
    EXPECT_EQ(sink.calls, 1) << static_cast<int>(format);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExporterContractTest, testing::ValuesIn(kAllDocKinds),
                         [](const testing::TestParamInfo<DocKind>& info) {
                           return std::string(DocKindTag(info.param));
                         });

TEST(ExportFormatTest, NamesAndFileNames) {
  EXPECT_EQ(ExportFormatNamed("jsonl"), ExportFormat::JsonLines);
  EXPECT_EQ(ExportFormatNamed("text"), ExportFormat::Text);
  EXPECT_EQ(ExportFormatNamed("JSON"), std::nullopt);
  EXPECT_EQ(ExportFormatNamed("xml"), std::nullopt);
  const std::pair<std::string_view, ExportFormat> files[] = {
      {"a.CSV", ExportFormat::Csv},       {"a.tsv", ExportFormat::Tsv}, {"a.jsonl", ExportFormat::JsonLines},
      {"a.Json", ExportFormat::Json},     {"a.txt", ExportFormat::Text}, {"csv", ExportFormat::Text},
      {"a.csv.txt", ExportFormat::Text},
  };
  for (const auto& [name, format] : files) EXPECT_EQ(ExportFormatOfFileName(name), format) << name;
}

}  // namespace
}  // namespace kemx
