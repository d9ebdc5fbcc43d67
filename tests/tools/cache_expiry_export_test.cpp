// A cache entry's expiry (field 0x16 at the entry's top level) reaches the
// exports and the timeline; the one inside the HTTP group (0x10) is another
// header and counts for nothing. The list's columns stay as they were.
#include <gtest/gtest.h>

#include <string>

#include "shell/string_text_sink.h"
#include "support/cache_builder.h"
#include "support/cache_later_builder.h"
#include "tools/dump_session.h"

namespace kemx {
namespace {

using test::AsBytes;
using test::Bytes;
using test::TaggedItemBytes;

Bytes BigEndian(uint64_t value, size_t width) {
  Bytes bytes(width);
  for (size_t at = width; at-- > 0; value >>= 8) bytes[at] = static_cast<uint8_t>(value);
  return bytes;
}

std::string Exported(const std::filesystem::path& index, ExportFormat format) {
  Messages messages;
  const std::unique_ptr<DumpSession> session = DumpSession::Open(DocKind::Ca, index, Settings{}, ".", messages);
  EXPECT_NE(session, nullptr);
  std::string text;
  StringTextSink sink(text);
  if (session) {
    EXPECT_TRUE(session->WriteExport(format, sink));
  }
  return text;
}

std::string Timeline(const std::filesystem::path& index) {
  Messages messages;
  const std::unique_ptr<DumpSession> session = DumpSession::Open(DocKind::Ca, index, Settings{}, ".", messages);
  EXPECT_NE(session, nullptr);
  kemx::Timeline timeline({});
  if (session) session->AddToTimeline(timeline, "dcache4.url");
  std::string text;
  StringTextSink sink(text);
  EXPECT_TRUE(timeline.Write(TimelineForm::Csv, sink));
  return text;
}

TEST(CacheExpiryExport, TheLaterLayoutsEightByteExpiryIsExportedAndMakesAnEvent) {
  test::CacheFolder folder;
  folder.Write("g_0000/opr00001.tmp", test::kHtmlContent);
  // The builder writes the expiry an hour after the load time (0x05), in 8 bytes: here past 2106.
  folder.Write("dcache4.url", test::LaterIndex({{"http://h/page", "g_0000/opr00001.tmp", {}, {}, "text/html", {}, 0,
                                                  5000000000, uint64_t(test::kHtmlContent.size())}}));
  const std::string json = Exported(folder.Path() / "dcache4.url", ExportFormat::JsonLines);
  EXPECT_NE(json.find("\"expires\":\"2128-06-11T09:53:20Z\",\"expires_seconds\":5000003600"), std::string::npos)
      << json;
  EXPECT_NE(Timeline(folder.Path() / "dcache4.url").find("2128-06-11T09:53:20Z,cache expires,http://h/page,,"),
            std::string::npos);
}

TEST(CacheExpiryExport, AnOldIndexsTopLevelExpiryCountsAndTheHttpGroupsDoesNot) {
  const auto entry = [](std::string_view url, std::string_view name, const Bytes& extra) {
    return test::Concat({TaggedItemBytes(0x03, AsBytes(url)), TaggedItemBytes(0x04, BigEndian(1041379200, 4)),
                         TaggedItemBytes(0x05, BigEndian(1041379260, 4)), extra,
                         TaggedItemBytes(0x0D, AsBytes(name))});
  };
  const auto index = [&](const Bytes& first, const Bytes& second) {
    return test::CacheIndexBuilder()
        .Record(0x01, entry("http://a/", "opr00001.htm", first))
        .Record(0x01, entry("http://b/", "opr00002.htm", second))
        .Build();
  };
  test::CacheFolder folder, plain;
  for (const test::CacheFolder* each : {&folder, &plain}) {
    each->Write("opr00001.htm", test::kHtmlContent);
    each->Write("opr00002.htm", test::kHtmlContent);
  }
  folder.Write("DCACHE4.URL", index(TaggedItemBytes(0x16, BigEndian(1041382800, 4)),
                                    TaggedItemBytes(0x10, TaggedItemBytes(0x16, BigEndian(7, 4)))));
  plain.Write("DCACHE4.URL", index({}, {}));
  const std::string csv = Exported(folder.IndexPath(), ExportFormat::Csv);
  // load_time, load_time_seconds, last_visited, last_visited_seconds, expires, expires_seconds, encoding.
  EXPECT_NE(csv.find(",2003-01-01T00:01:00Z,1041379260,2003-01-01T00:00:00Z,1041379200,"
                     "2003-01-01T01:00:00Z,1041382800,\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",2003-01-01T00:01:00Z,1041379260,2003-01-01T00:00:00Z,1041379200,,,\r\n"), std::string::npos)
      << csv;
  // The list shows what it always did: the text table is that of the index without the expiries.
  EXPECT_EQ(Exported(folder.IndexPath(), ExportFormat::Text), Exported(plain.IndexPath(), ExportFormat::Text));
}

}  // namespace
}  // namespace kemx
