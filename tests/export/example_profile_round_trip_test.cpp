// The JSON export of each file of the example profile holds what the list
// shows of every record: each field against the row formatter's texts and
// numeric keys, each time against the C library's own UTC conversion.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "document/open_document.h"
#include "export/exporter.h"
#include "shell/string_text_sink.h"
#include "shell/utf8_text.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

class ExampleProfileRoundTripTest : public testing::TestWithParam<std::pair<DocKind, const char*>> {
 protected:
  void SetUp() override {
    const std::filesystem::path path = std::filesystem::path(KEMX_EXAMPLE_PROFILE) / GetParam().second;
    NoProgress progress;
    OpenOutcome outcome = OpenDocument(GetParam().first, path, PathText(path.filename()),
                                       PathText(path.parent_path()), Settings{}, context_, progress);
    ASSERT_TRUE(outcome.opened.has_value());
    opened_ = std::move(*outcome.opened);
    const ListDocument& document = opened_.document;
    StringTextSink sink(json_);
    ASSERT_TRUE(ExporterFor(ExportFormat::Json)
                    .Write({*opened_.formatter, context_, document.Image(), document.index, document.recordCount,
                            RowChoice::All, cells_, true},
                           sink));
    ASSERT_FALSE(records_.Parse(json_.c_str()).HasParseError());
    ASSERT_TRUE(records_.IsArray());
    ASSERT_EQ(records_.Size(), document.recordCount);
    ASSERT_GT(document.recordCount, 0u);
  }

  uint32_t Offset(uint32_t row) const { return opened_.document.index[row] & OffsetMask; }
  // The cell as the list shows it: as Unicode where it is UTF-8 the formatter left unconverted.
  std::string Column(uint32_t row, int column) const {
    const std::string text =
        opened_.formatter->ColumnText(opened_.document.Image(), Offset(row), column).value_or("");
    return CellIsUnicode(text, opened_.formatter->ConvertsColumn(column), true) ? text : cells_.ToUtf8(text);
  }
  uint64_t Key(uint32_t row, int column) const {
    return opened_.formatter->NumericKey(opened_.document.Image(), Offset(row), column).value_or(0);
  }
  static std::string Text(const rapidjson::Value& record, const char* field) {
    EXPECT_TRUE(record[field].IsString()) << field;
    return record[field].IsString() ? record[field].GetString() : "";
  }
  // A time field against the column's numeric key: null for 0.
  void ExpectTime(const rapidjson::Value& record, const std::string& field, uint64_t seconds) const {
    const rapidjson::Value& iso = record[field.c_str()];
    const rapidjson::Value& number = record[(field + "_seconds").c_str()];
    if (seconds == 0) {
      EXPECT_TRUE(iso.IsNull() && number.IsNull()) << field;
      return;
    }
    ASSERT_TRUE(number.IsInt64()) << field;
    EXPECT_EQ(static_cast<uint64_t>(number.GetInt64()), seconds) << field;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    EXPECT_EQ(Text(record, field.c_str()), text) << field;
  }

  FormatContext context_ = test::UtcFormatContext();
  const CodePageDecoder cells_{"932"};
  OpenedDocument opened_;
  std::string json_;
  rapidjson::Document records_;
};

TEST_P(ExampleProfileRoundTripTest, EveryFieldOfEveryRecord) {
  for (uint32_t row = 0; row < records_.Size(); ++row) {
    SCOPED_TRACE(row);
    const rapidjson::Value& record = records_[row];
    switch (GetParam().first) {
      case DocKind::GH:
        ExpectTime(record, "time", Key(row, 1));
        EXPECT_EQ(Text(record, "title"), Column(row, 2));
        EXPECT_EQ(Text(record, "url"), Column(row, 3) + Column(row, 4));
        break;
      case DocKind::VL: {
        ExpectTime(record, "time", Key(row, 1));
        EXPECT_EQ(Text(record, "url"), Column(row, 2) + Column(row, 3));
        std::string anchors;
        for (const rapidjson::Value& link : record["relative_links"].GetArray())
          anchors += "#" + Text(link, "name") + " ";
        EXPECT_EQ(anchors, Column(row, 4));
        break;
      }
      case DocKind::Co: {
        ExpectTime(record, "expires", Key(row, 1));
        ExpectTime(record, "last_used", Key(row, 2));
        const std::string state = Column(row, 3);
        EXPECT_EQ(Text(record, "state"), state);
        const std::pair<const char*, char> flags[] = {
            {"secure", 's'}, {"host_only", 'o'}, {"exact_path", 't'}, {"http_only", 'h'}};
        for (const auto& [flag, letter] : flags)
          EXPECT_EQ(record[flag].GetBool(), state.find(letter) != std::string::npos) << flag;
        const std::string path = Text(record, "path");
        EXPECT_EQ(Text(record, "domain") + "/" + (path == "/" ? "" : path.substr(1) + "/"), Column(row, 4));
        EXPECT_EQ(Text(record, "name") + "=" + Text(record, "value"), Column(row, 5));
        int column = 6;
        for (const char* field : {"comment", "comment_url", "received_domain", "received_path", "port"})
          EXPECT_EQ(Text(record, field), Column(row, column++)) << field;
        break;
      }
      case DocKind::Ca:
        EXPECT_EQ(Text(record, "file"), Column(row, 1));  // each body in its own file here
        EXPECT_EQ(Text(record, "body"), "own file");
        ExpectTime(record, "last_visited", Key(row, 2));
        EXPECT_EQ(static_cast<uint64_t>(record["size"].GetInt64()), Key(row, 3));
        EXPECT_EQ(Text(record, "type"), Column(row, 4));
        EXPECT_EQ(Text(record, "mime"), Column(row, 5));
        ExpectTime(record, "load_time", Key(row, 6));
        EXPECT_EQ(Text(record, "url"), Column(row, 7) + Column(row, 8));
        EXPECT_TRUE(record["expires"].IsNull());
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, ExampleProfileRoundTripTest,
                         testing::Values(std::pair{DocKind::GH, "GLOBAL.DAT"}, std::pair{DocKind::VL, "VLINK4.DAT"},
                                         std::pair{DocKind::Co, "COOKIES4.DAT"},
                                         std::pair{DocKind::Ca, "cache/DCACHE4.URL"}),
                         [](const auto& info) { return std::string(DocKindTag(info.param.first)); });

}  // namespace
}  // namespace kemx
