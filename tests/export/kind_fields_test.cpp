// The fields of each kind with their types: texts, numbers, booleans, times
// as ISO 8601 UTC and seconds, null for no time.
#include "export/kind_fields.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "support/cookie_builder.h"
#include "support/export_fixtures.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

// The records of an export as JSON Lines, parsed.
std::vector<rapidjson::Document> Objects(const test::EditFixture& fixture) {
  std::vector<rapidjson::Document> objects;
  const std::string text = test::ExportOf(fixture, ExportFormat::JsonLines);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    objects.emplace_back();
    objects.back().Parse(text.substr(at, end - at).c_str());
    EXPECT_FALSE(objects.back().HasParseError());
    at = end + 1;
  }
  return objects;
}

std::string Text(const rapidjson::Value& object, const char* field) {
  EXPECT_TRUE(object[field].IsString()) << field;
  return object[field].IsString() ? object[field].GetString() : "";
}

void ExpectTime(const rapidjson::Value& object, const std::string& field, const char* iso, int64_t seconds) {
  const std::string secondsField = field + "_seconds";
  EXPECT_EQ(Text(object, field.c_str()), iso) << field;
  ASSERT_TRUE(object[secondsField.c_str()].IsInt64()) << secondsField;
  EXPECT_EQ(object[secondsField.c_str()].GetInt64(), seconds) << secondsField;
}

void ExpectNoTime(const rapidjson::Value& object, const std::string& field) {
  EXPECT_TRUE(object[field.c_str()].IsNull()) << field;
  EXPECT_TRUE(object[(field + "_seconds").c_str()].IsNull()) << field;
}

TEST(KindFieldsTest, CookiesSplitTheirSiteAndGiveEachFlag) {
  using namespace test;
  const Bytes flagged = Cookie(CookieFields("id", "x=1", 3000000000u, 1000000000) + Raw({0x99, 0xA7, 0x9B, 0xA0}) +
                               TextField(0x14, "a comment") + TextField(0x18, "80"));
  const Bytes plain = Cookie(CookieFields("plain", "", 1000000000));
  const EditFixture fixture = LoadForEdit(
      DocKind::Co, CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example") + plain +
                       PathHeader("a") + PathHeader("b") + flagged + Raw({0x85, 0x85, 0x85, 0x84, 0x84}));
  const std::vector<rapidjson::Document> cookies = Objects(fixture);
  ASSERT_EQ(cookies.size(), 2u);

  const rapidjson::Value& first = cookies[0];
  EXPECT_EQ(Text(first, "domain"), "example.com");
  EXPECT_EQ(Text(first, "path"), "/");
  EXPECT_EQ(Text(first, "value"), "");
  ExpectNoTime(first, "last_used");
  for (const char* flag : {"secure", "http_only", "host_only", "exact_path"}) EXPECT_TRUE(first[flag].IsFalse()) << flag;

  const rapidjson::Value& second = cookies[1];
  EXPECT_EQ(Text(second, "path"), "/a/b");
  EXPECT_EQ(Text(second, "name"), "id");
  EXPECT_EQ(Text(second, "value"), "x=1");  // a value may hold "=": the list shows name=value as one text
  // Past 2038: the seconds are read unsigned.
  ExpectTime(second, "expires", "2065-01-24T05:20:00Z", 3000000000);
  ExpectTime(second, "last_used", "2001-09-09T01:46:40Z", 1000000000);
  for (const char* flag : {"secure", "http_only", "host_only", "exact_path"}) EXPECT_TRUE(second[flag].IsTrue()) << flag;
  EXPECT_EQ(Text(second, "state"), "shot");
  EXPECT_EQ(Text(second, "comment"), "a comment");
  EXPECT_EQ(Text(second, "port"), "80");
  EXPECT_EQ(Text(second, "comment_url"), "");
}

// The later versions write 8-byte times: an expiry past 2106 keeps its whole value.
TEST(KindFieldsTest, CookieTimesOfEightBytes) {
  using namespace test;
  const EditFixture fixture =
      LoadForEdit(DocKind::Co, CookieHeaderBytes(0x2001) + DomainHeader("com") + Raw({0x85}) + DomainHeader("example") +
                                   Cookie(LaterVersionCookieFields("late", "1", 253402300799, 0)) +
                                   Raw({0x85, 0x84, 0x84}));
  const std::vector<rapidjson::Document> cookies = Objects(fixture);
  ASSERT_EQ(cookies.size(), 1u);
  ExpectTime(cookies[0], "expires", "9999-12-31T23:59:59Z", 253402300799);
  ExpectNoTime(cookies[0], "last_used");
}

TEST(KindFieldsTest, GlobalHistoryGivesTheWholeUrlAndNullForNoTime) {
  const std::string file = test::HistoryRecord("\x93\xFA\x96\x7B", "file:////server/share", "1041379200") +
                           test::HistoryRecord("none", "http://b.example/", "0");
  const test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::Bytes(file.begin(), file.end()));
  const std::vector<rapidjson::Document> pages = Objects(fixture);
  ASSERT_EQ(pages.size(), 2u);
  ExpectTime(pages[0], "time", "2003-01-01T00:00:00Z", 1041379200);
  EXPECT_EQ(Text(pages[0], "title"), "日本");  // decoded from code page 932
  EXPECT_EQ(Text(pages[0], "url"), "file:////server/share");
  ExpectNoTime(pages[1], "time");
  EXPECT_TRUE(pages[0]["popularity"].IsNull());  // a three-line file has none
}

TEST(KindFieldsTest, AFourLineGlobalHistoryGivesItsPopularityAsANumber) {
  const std::string file = test::FourLineHistoryRecord("A", "http://a.example/", "1041379200", "-1") +
                           test::FourLineHistoryRecord("B", "http://b.example/", "1041379201", "17");
  const std::vector<rapidjson::Document> pages =
      Objects(test::LoadForEdit(DocKind::GH, test::Bytes(file.begin(), file.end())));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Text(pages[0], "url"), "http://a.example/");
  ExpectTime(pages[1], "time", "2003-01-01T00:00:01Z", 1041379201);
  ASSERT_TRUE(pages[0]["popularity"].IsInt64() && pages[1]["popularity"].IsInt64());
  EXPECT_EQ(pages[0]["popularity"].GetInt64(), -1);
  EXPECT_EQ(pages[1]["popularity"].GetInt64(), 17);
}

// As the list shows it: UTF-8 left unconverted stays UTF-8 with the Unicode display, else the code page decodes it.
TEST(KindFieldsTest, UnconvertedUtf8TextsFollowTheUnicodeDisplay) {
  const std::string file = test::HistoryRecord("Caf\xC3\xA9", "http://a.example/", "1041379200");
  const test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::Bytes(file.begin(), file.end()));
  const CodePageDecoder cells("1252");
  for (const auto& [unicodeDisplay, title] : {std::pair{true, "Caf\xC3\xA9"}, std::pair{false, "Caf\xC3\x83\xC2\xA9"}}) {
    const RecordSource source{*fixture.formatter, *fixture.context, fixture.document.Image(), cells, unicodeDisplay};
    std::vector<FieldValue> values;
    KindFieldsOf(DocKind::GH).read(source, fixture.document.index[0] & OffsetMask, values);
    EXPECT_EQ(std::get<std::string>(values[1].value), title) << unicodeDisplay;
  }
}

TEST(KindFieldsTest, VisitedLinksListTheirRelativeLinksWithTimes) {
  using namespace test;
  const Bytes page = Record(0x02, Field(0x03, "http://a.example/"), Field(0x04, BigEndian32(1041379200)),
                            Field(0x22, Concat(Field(0x23, "top"), Field(0x24, BigEndian32(1041379260)))),
                            Field(0x22, Field(0x23, "bare")));
  const EditFixture fixture = LoadForEdit(DocKind::VL, VisitedLinksFile(page));
  const std::vector<rapidjson::Document> links = Objects(fixture);
  ASSERT_EQ(links.size(), 1u);
  ExpectTime(links[0], "time", "2003-01-01T00:00:00Z", 1041379200);
  EXPECT_EQ(Text(links[0], "url"), "http://a.example/");
  const rapidjson::Value& relative = links[0]["relative_links"];
  ASSERT_TRUE(relative.IsArray());
  ASSERT_EQ(relative.Size(), 2u);
  EXPECT_EQ(Text(relative[0], "name"), "top");
  ExpectTime(relative[0], "time", "2003-01-01T00:01:00Z", 1041379260);
  EXPECT_EQ(Text(relative[1], "name"), "bare");
  ExpectNoTime(relative[1], "time");

  // A list cell of CSV holds the list's JSON text.
  const std::string csv = ExportOf(fixture, ExportFormat::Csv);
  EXPECT_NE(csv.find(",\"[{\"\"name\"\":\"\"top\"\",\"\"time\"\":\"\"2003-01-01T00:01:00Z\"\""), std::string::npos)
      << csv;
}

TEST(KindFieldsTest, CacheEntriesGiveTheirSizeAsANumberAndNullForWhatTheyLack) {
  const test::EditFixture fixture =
      test::CacheFixture({{"http://a.example/x.gif", "opr00001.gif", "image/gif", 0, 1041379200, 4096, "gif"}});
  const std::vector<rapidjson::Document> entries = Objects(fixture);
  ASSERT_EQ(entries.size(), 1u);
  const rapidjson::Value& entry = entries[0];
  EXPECT_EQ(Text(entry, "url"), "http://a.example/x.gif");
  EXPECT_EQ(Text(entry, "file"), "opr00001.gif");
  EXPECT_EQ(Text(entry, "body"), "own file");
  EXPECT_TRUE(entry["slot"].IsNull());
  ASSERT_TRUE(entry["size"].IsInt64());
  EXPECT_EQ(entry["size"].GetInt64(), 4096);
  EXPECT_EQ(Text(entry, "type"), "gif");
  EXPECT_EQ(Text(entry, "mime"), "image/gif");
  ExpectTime(entry, "load_time", "2003-01-01T00:00:00Z", 1041379200);
  ExpectNoTime(entry, "last_visited");
  ExpectNoTime(entry, "expires");
  EXPECT_TRUE(entry["encoding"].IsNull());
}

// The later versions' caches: bodies in shared files and in the index, compressed, 8-byte times.
TEST(KindFieldsTest, CacheEntriesOfTheLaterLayoutSayWhereTheirBodyIs) {
  const test::EditFixture fixture = test::CacheFixture({
      {"http://a.example/", "g_0000/opr00001.tmp", "text/html", 0, 5000000000, 10, "htm", 1, 7, 1, 3},
      {"http://b.example/", "", "text/css", 0, 1041379200, 3, "css", 2, 0, 2, 0, "a{}"},
  });
  const std::vector<rapidjson::Document> entries = Objects(fixture);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(Text(entries[0], "file"), "g_0000/opr00001.tmp");
  EXPECT_EQ(Text(entries[0], "body"), "shared file");
  ASSERT_TRUE(entries[0]["slot"].IsInt64());
  EXPECT_EQ(entries[0]["slot"].GetInt64(), 7);
  EXPECT_EQ(Text(entries[0], "encoding"), "gzip");
  ExpectTime(entries[0], "load_time", "2128-06-11T08:53:20Z", 5000000000);
  EXPECT_TRUE(entries[1]["file"].IsNull());
  EXPECT_EQ(Text(entries[1], "body"), "index");
  EXPECT_TRUE(entries[1]["slot"].IsNull());
  EXPECT_EQ(Text(entries[1], "encoding"), "deflate");
}

TEST(KindFieldsTest, TheFieldNamesOfEachKind) {
  const auto names = [](DocKind kind) {
    std::string text;
    for (const FieldSpec& field : KindFieldsOf(kind).fields) text += std::string(field.name) + ' ';
    return text;
  };
  EXPECT_EQ(names(DocKind::Co),
            "domain path name value expires last_used secure http_only host_only exact_path state comment "
            "comment_url received_domain received_path port ");
  EXPECT_EQ(names(DocKind::GH), "time title url popularity ");
  EXPECT_EQ(names(DocKind::VL), "time url relative_links ");
  EXPECT_EQ(names(DocKind::Ca), "url file body slot size type mime load_time last_visited expires encoding ");
}

}  // namespace
}  // namespace kemx

namespace kemx {
namespace {

// A cookie's times are read in the walk over its fields: each is what the list sorts by, the first
// field of its tag counting even where it holds no readable time (more than 8 bytes).
TEST(KindFieldsTest, CookieTimesAreTheListsSortKeys) {
  using namespace test;
  const Bytes nineByteExpiryFirst =
      Cookie(TextField(0x10, "a") + TextField(0x11, "1") + TextField(0x12, std::string(9, '\x01')) +
             Raw({0x12, 0x00, 0x04, 0x3E, 0x10, 0x3B, 0xD0}) + Raw({0x13, 0x00, 0x02, 0x01, 0x00}));
  const Bytes secondLastUseIgnored = Cookie(CookieFields("b", "2", 1000000000, 1000000060) +
                                            Raw({0x13, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05}));
  const EditFixture fixture =
      LoadForEdit(DocKind::Co, CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example") +
                                   nineByteExpiryFirst + secondLastUseIgnored + Raw({0x85, 0x84, 0x84}));
  const std::vector<rapidjson::Document> cookies = Objects(fixture);
  ASSERT_EQ(cookies.size(), fixture.document.recordCount);
  for (uint32_t row = 0; row < fixture.document.recordCount; ++row) {
    const uint32_t offset = fixture.document.index[row] & OffsetMask;
    for (const auto& [field, column] : {std::pair{"expires_seconds", 1}, std::pair{"last_used_seconds", 2}}) {
      const uint64_t key = fixture.formatter->NumericKey(fixture.document.Image(), offset, column).value_or(0);
      const rapidjson::Value& value = cookies[row][field];
      if (key == 0)
        EXPECT_TRUE(value.IsNull()) << row << ' ' << field;
      else
        EXPECT_EQ(value.IsInt64() ? uint64_t(value.GetInt64()) : 0, key) << row << ' ' << field;
    }
  }
  ExpectNoTime(cookies[0], "expires");
  ExpectTime(cookies[0], "last_used", "1970-01-01T00:04:16Z", 256);
  ExpectTime(cookies[1], "last_used", "2001-09-09T01:47:40Z", 1000000060);
}

}  // namespace
}  // namespace kemx
