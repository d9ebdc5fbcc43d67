// One timeline of a synthetic profile: every time of every record once, in
// time order, within the range, as CSV and as JSON Lines.
#include "export/timeline.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "export/kind_fields.h"
#include "shell/string_text_sink.h"
#include "support/cookie_builder.h"
#include "support/export_fixtures.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

// 2003-01-01T00:00:00Z and the minutes after it.
constexpr uint32_t kStart = 1041379200;
constexpr uint32_t Minute(uint32_t n) { return kStart + 60 * n; }

struct Profile {
  std::vector<test::EditFixture> documents;
  std::vector<std::string> names;
};

Profile SyntheticProfile() {
  using namespace test;
  Profile profile;
  const std::string history = HistoryRecord("Page B", "http://b.example/", std::to_string(Minute(4))) +
                              HistoryRecord("Page A", "http://a.example/", std::to_string(Minute(1))) +
                              HistoryRecord("Never", "http://n.example/", "0");
  profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
  profile.names.push_back("GLOBAL.DAT");
  const Bytes link = Record(0x02, Field(0x03, "http://a.example/"), Field(0x04, BigEndian32(Minute(2))),
                            Field(0x22, Concat(Field(0x23, "top"), Field(0x24, BigEndian32(Minute(3))))));
  profile.documents.push_back(LoadForEdit(DocKind::VL, VisitedLinksFile(link)));
  profile.names.push_back("VLINK4.DAT");
  profile.documents.push_back(
      LoadForEdit(DocKind::Co, CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example") +
                                   Cookie(CookieFields("id", "1", Minute(9), Minute(5))) + Raw({0x85, 0x84, 0x84})));
  profile.names.push_back("COOKIES4.DAT");
  // A cookie file of the later versions: 8-byte times, an expiry past 2106.
  profile.documents.push_back(LoadForEdit(
      DocKind::Co, CookieHeaderBytes(0x2001) + DomainHeader("org") + Raw({0x85}) + DomainHeader("later") +
                       Cookie(LaterVersionCookieFields("late", "1", 5000000000, Minute(7))) + Raw({0x85, 0x84, 0x84})));
  profile.names.push_back("later/cookies4.dat");
  // A cache of the later versions: a body in a shared file, 8-byte times.
  profile.documents.push_back(
      CacheFixture({{"http://l.example/", "g_0000/opr00002.tmp", "text/html", 0, Minute(8), 5, "htm", 1, 2, 0, 3}}));
  profile.names.push_back("later/cache/dcache4.url");
  profile.documents.push_back(
      CacheFixture({{"http://a.example/x.gif", "opr00001.gif", "image/gif", Minute(6), Minute(0), 10, "gif"}}));
  profile.names.push_back("cache/dcache4.url");
  return profile;
}

std::string TimelineOf(const Profile& profile, TimeRange range, TimelineForm form) {
  const CodePageDecoder cells("932");
  Timeline timeline(range);
  for (size_t document = 0; document < profile.documents.size(); ++document) {
    const test::EditFixture& fixture = profile.documents[document];
    timeline.Add({*fixture.formatter, *fixture.context, fixture.document.Image(), cells, true}, fixture.document.index,
                 fixture.document.recordCount, profile.names[document]);
  }
  std::string text;
  StringTextSink sink(text);
  EXPECT_TRUE(timeline.Write(form, sink));
  return text;
}

TEST(TimelineTest, EveryTimeOnceInTimeOrder) {
  EXPECT_EQ(TimelineOf(SyntheticProfile(), {}, TimelineForm::Csv),
            "time,event,url,title,source\r\n"
            "2003-01-01T00:00:00Z,cached,http://a.example/x.gif,,cache/dcache4.url\r\n"
            "2003-01-01T00:01:00Z,page visited,http://a.example/,Page A,GLOBAL.DAT\r\n"
            "2003-01-01T00:02:00Z,link visited,http://a.example/,,VLINK4.DAT\r\n"
            "2003-01-01T00:03:00Z,link visited,http://a.example/#top,,VLINK4.DAT\r\n"
            "2003-01-01T00:04:00Z,page visited,http://b.example/,Page B,GLOBAL.DAT\r\n"
            "2003-01-01T00:05:00Z,cookie last used,example.com/,id,COOKIES4.DAT\r\n"
            "2003-01-01T00:06:00Z,page visited,http://a.example/x.gif,,cache/dcache4.url\r\n"
            "2003-01-01T00:07:00Z,cookie last used,later.org/,late,later/cookies4.dat\r\n"
            "2003-01-01T00:08:00Z,cached,http://l.example/,,later/cache/dcache4.url\r\n"
            "2003-01-01T00:09:00Z,cookie expires,example.com/,id,COOKIES4.DAT\r\n"
            "2128-06-11T08:53:20Z,cookie expires,later.org/,late,later/cookies4.dat\r\n");
}

TEST(TimelineTest, FromAndToKeepTheirOwnSecondsAsJsonLines) {
  const std::string text =
      TimelineOf(SyntheticProfile(), {Minute(3), Minute(5)}, TimelineForm::JsonLines);
  std::vector<std::string> times;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    rapidjson::Document event;
    ASSERT_FALSE(event.Parse(text.substr(at, end - at).c_str()).HasParseError());
    std::string fields;
    for (const auto& member : event.GetObject()) fields += std::string(member.name.GetString()) + ' ';
    EXPECT_EQ(fields, "time event url title source ");
    times.push_back(event["time"].GetString());
    at = end + 1;
  }
  EXPECT_EQ(times, (std::vector<std::string>{"2003-01-01T00:03:00Z", "2003-01-01T00:04:00Z", "2003-01-01T00:05:00Z"}));
}

TEST(TimelineTest, EventsOfOneSecondKeepTheOrderTheyWereAddedIn) {
  using namespace test;
  Profile profile;
  for (const char* name : {"first.dat", "second.dat"}) {
    const std::string history = HistoryRecord(name, "http://x.example/", std::to_string(kStart));
    profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
    profile.names.push_back(name);
  }
  const std::string text = TimelineOf(profile, {}, TimelineForm::Csv);
  EXPECT_LT(text.find(",first.dat\r\n"), text.find(",second.dat\r\n"));
}

// A source name is written as any other cell: quoted in CSV, escaped in JSON.
TEST(TimelineTest, ASourceNameWithACommaAndQuotesIsQuotedOrEscaped) {
  using namespace test;
  Profile profile;
  const std::string history = HistoryRecord("T", "http://x.example/", std::to_string(kStart));
  profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
  profile.names.push_back("my \"old\", profile\\GLOBAL.DAT");
  EXPECT_EQ(TimelineOf(profile, {}, TimelineForm::Csv),
            "time,event,url,title,source\r\n"
            "2003-01-01T00:00:00Z,page visited,http://x.example/,T,\"my \"\"old\"\", profile\\GLOBAL.DAT\"\r\n");
  EXPECT_EQ(TimelineOf(profile, {}, TimelineForm::JsonLines),
            "{\"time\":\"2003-01-01T00:00:00Z\",\"event\":\"page visited\",\"url\":\"http://x.example/\","
            "\"title\":\"T\",\"source\":\"my \\\"old\\\", profile\\\\GLOBAL.DAT\"}\n");
}

// Texts beyond ASCII are decoded as the exported fields decode them, each
// event's own: code page bytes, UTF-8 kept as it is, a link's anchor.
TEST(TimelineTest, TextsBeyondAsciiAreTheExportedFieldsTexts) {
  using namespace test;
  Profile profile;
  const std::string history =
      HistoryRecord("\x93\xfa\x96\x7b\x82\xcc\x83\x79\x81\x5b\x83\x57", "http://x.example/\x8c\xf6", std::to_string(Minute(1))) +
      HistoryRecord("\xe6\x97\xa5", "http://x.example/\xe6\x97\xa5", std::to_string(Minute(2))) +
      HistoryRecord("ASCII", "http://x.example/", std::to_string(Minute(3)));
  profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
  profile.names.push_back("GLOBAL.DAT");
  const Bytes link =
      Record(0x02, Field(0x03, "http://a.example/\x93\xfa"), Field(0x04, BigEndian32(Minute(4))),
             Field(0x22, Concat(Field(0x23, "\x96\x7b"), Field(0x24, BigEndian32(Minute(5))))),
             Field(0x22, Concat(Field(0x23, "x"), Field(0x24, BigEndian32(Minute(6))))));
  profile.documents.push_back(LoadForEdit(DocKind::VL, VisitedLinksFile(link)));
  profile.names.push_back("VLINK4.DAT");

  // What the exported fields hold: a history's url and title, a page's url and its links' names.
  const CodePageDecoder cells("932");
  std::vector<std::pair<std::string, std::string>> expected;
  for (const EditFixture& fixture : profile.documents) {
    const RecordSource source{*fixture.formatter, *fixture.context, fixture.document.Image(), cells, true};
    std::vector<FieldValue> values;
    for (uint32_t row = 0; row < fixture.document.recordCount; ++row) {
      KindFieldsOf(fixture.formatter->Kind()).read(source, fixture.document.index[row] & OffsetMask, values);
      if (fixture.formatter->Kind() == DocKind::GH) {
        expected.emplace_back(std::get<std::string>(values[2].value), std::get<std::string>(values[1].value));
        continue;
      }
      const std::string& url = std::get<std::string>(values[1].value);
      expected.emplace_back(url, "");
      for (const FieldValue& linkName : std::get<FieldList>(values[2].value).values)
        if (const auto* name = std::get_if<std::string>(&linkName.value)) expected.emplace_back(url + '#' + *name, "");
    }
  }
  ASSERT_EQ(expected.size(), 6u);
  EXPECT_NE(expected[0].second, "\x93\xfa\x96\x7b\x82\xcc\x83\x79\x81\x5b\x83\x57");  // decoded, not copied

  const std::string text = TimelineOf(profile, {}, TimelineForm::JsonLines);
  std::vector<std::pair<std::string, std::string>> written;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    rapidjson::Document event;
    ASSERT_FALSE(event.Parse(text.substr(at, end - at).c_str()).HasParseError());
    written.emplace_back(event["url"].GetString(), event["title"].GetString());
    at = end + 1;
  }
  EXPECT_EQ(written, expected);
}

// Many events over few seconds far apart (times that differ in every byte
// of their 32 bits), added out of order: sorted by time, and within a
// second in the order added.
TEST(TimelineTest, ManyEventsSortedByTimeThenByAddingOrder) {
  using namespace test;
  const uint32_t seconds[] = {kStart, 1, 0x7FFFFFFF, kStart + 0x01010101, 0xFFFFFFFF, kStart - 0x00FF00FF};
  std::vector<std::pair<uint32_t, int>> added;
  std::string history;
  for (int i = 0; i < 600; ++i) {
    const uint32_t time = seconds[(i * 7919) % std::size(seconds)];
    history += HistoryRecord("r" + std::to_string(i), "http://x.example/", std::to_string(time));
    added.emplace_back(time, i);
  }
  Profile profile;
  profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
  profile.names.push_back("GLOBAL.DAT");
  std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string titles;
  const std::string text = TimelineOf(profile, {}, TimelineForm::Csv);
  for (size_t at = text.find("\r\n") + 2; at < text.size(); at = text.find("\r\n", at) + 2) {
    const size_t title = text.find(",r", at) + 1;
    titles += text.substr(title, text.find(',', title) - title) + " ";
  }
  std::string expected;
  for (const auto& [time, i] : added) expected += "r" + std::to_string(i) + " ";
  EXPECT_EQ(titles, expected);
}

// A history already in time order, or in reverse, is taken as it is or
// turned round; one in reverse with two events of a second is sorted, so
// that those two keep the order they were added in.
TEST(TimelineTest, HistoriesInOrderOrReversedKeepEventsOfOneSecondInAddingOrder) {
  using namespace test;
  const std::vector<std::vector<uint32_t>> cases{{1, 2, 2, 3}, {3, 2, 1}, {3, 2, 2, 1}, {2, 2}, {5}};
  for (const std::vector<uint32_t>& minutes : cases) {
    std::vector<std::pair<uint32_t, int>> added;
    std::string history;
    for (size_t i = 0; i < minutes.size(); ++i) {
      history += HistoryRecord("r" + std::to_string(i), "http://x.example/", std::to_string(Minute(minutes[i])));
      added.emplace_back(minutes[i], static_cast<int>(i));
    }
    Profile profile;
    profile.documents.push_back(LoadForEdit(DocKind::GH, Bytes(history.begin(), history.end())));
    profile.names.push_back("GLOBAL.DAT");
    std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string expected = "time,event,url,title,source\r\n";
    for (const auto& [minute, i] : added)
      expected += "2003-01-01T00:0" + std::to_string(minute) + ":00Z,page visited,http://x.example/,r" +
                  std::to_string(i) + ",GLOBAL.DAT\r\n";
    EXPECT_EQ(TimelineOf(profile, {}, TimelineForm::Csv), expected) << minutes.size();
  }
}

}  // namespace
}  // namespace kemx
