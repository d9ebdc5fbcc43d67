#include "formats/tagged_record.h"

#include <gtest/gtest.h>

#include <span>

#include "formats/cache/cache_index_headers.h"
#include "formats/cookies/cookie_headers.h"
#include "formats/visited_links/visited_links_headers.h"
#include "support/tagged_builder.h"

namespace kemx {
namespace {

using test::Bytes;
using test::Concat;
using test::Field;
using test::OneByte;

TEST(FileHeaderTest, ReadsTheFourFields) {
  const std::optional<FileHeaderFields> header = ReadFileHeader(test::HeaderBytes(kCookieFileHeader));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->fileVersion, 0x1000u);
  EXPECT_EQ(header->applicationVersion, 0x2000u);
  EXPECT_EQ(header->tagSize, 1u);
  EXPECT_EQ(header->lengthSize, 2u);
  EXPECT_EQ(test::HeaderBytes(kVisitedLinksHeader),
            (Bytes{0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02}));
  EXPECT_FALSE(ReadFileHeader(ByteSpan(test::HeaderBytes(kCookieFileHeader)).first(11)));
}

TEST(FileHeaderTest, EachKindAcceptsOnlyItsVersions) {
  const auto with = [](FileHeaderFields fields, auto change) {
    change(fields);
    return test::HeaderBytes(EncodeFileHeader(fields));
  };
  const Bytes visited = test::HeaderBytes(kVisitedLinksHeader);
  const Bytes cookies = test::HeaderBytes(kCookieFileHeader);
  const struct {
    const char* name;
    Bytes file;
    std::span<const AcceptedFileHeader> accepted;
    bool expected;
  } cases[] = {
      {"visited links", visited, kAcceptedVisitedLinksHeaders, true},
      {"cache index", visited, kAcceptedCacheIndexHeaders, true},
      {"cookies", Concat(cookies, OneByte(0x84)), kAcceptedCookieHeaders, true},
      {"cookie header as visited links", cookies, kAcceptedVisitedLinksHeaders, false},
      {"visited header as cookies", visited, kAcceptedCookieHeaders, false},
      {"wrong file version",
       with(kCookieHeaderFields, [](FileHeaderFields& f) { f.fileVersion = 0x1001; }), kAcceptedCookieHeaders, false},
      // The browser's later versions write cookie files of application version 2.1.
      {"cookies of a later minor version",
       with(kCookieHeaderFields, [](FileHeaderFields& f) { f.applicationVersion = 0x2001; }), kAcceptedCookieHeaders,
       true},
      {"cookies of the last minor version",
       with(kCookieHeaderFields, [](FileHeaderFields& f) { f.applicationVersion = 0x2FFF; }), kAcceptedCookieHeaders,
       true},
      {"cookies of another major version",
       with(kCookieHeaderFields, [](FileHeaderFields& f) { f.applicationVersion = 0x3000; }), kAcceptedCookieHeaders,
       false},
      {"visited links of another minor version",
       with(kVisitedLinksHeaderFields, [](FileHeaderFields& f) { f.applicationVersion = 0x20001; }),
       kAcceptedVisitedLinksHeaders, false},
      {"wrong tag size",
       with(kVisitedLinksHeaderFields, [](FileHeaderFields& f) { f.tagSize = 2; }), kAcceptedVisitedLinksHeaders,
       false},
      {"wrong length size",
       with(kVisitedLinksHeaderFields, [](FileHeaderFields& f) { f.lengthSize = 4; }), kAcceptedCacheIndexHeaders,
       false},
      {"shorter than a header", Bytes(visited.begin(), visited.end() - 1), kAcceptedVisitedLinksHeaders, false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasAcceptedHeader(c.file, c.accepted), c.expected) << c.name;
}

std::vector<uint8_t> Tags(ByteSpan data, OneByteItems oneByteItems, bool& malformed) {
  std::vector<uint8_t> tags;
  TaggedItemWalker walker(data, oneByteItems);
  while (const std::optional<TaggedItem> item = walker.Next()) tags.push_back(item->tag);
  malformed = walker.Malformed();
  return tags;
}

TEST(TaggedItemWalkerTest, OneByteItemsOnlyWhereAllowed) {
  const Bytes data = Concat(Field(0x10, "name"), OneByte(0x99), Field(0x11, "value"), OneByte(0x85));
  bool malformed = false;
  EXPECT_EQ(Tags(data, OneByteItems::Allowed, malformed), (std::vector<uint8_t>{0x10, 0x99, 0x11, 0x85}));
  EXPECT_FALSE(malformed);
  // Read as a field, 0x99 takes the next two bytes as its length and runs past the end.
  EXPECT_EQ(Tags(data, OneByteItems::NotAllowed, malformed), (std::vector<uint8_t>{0x10}));
  EXPECT_TRUE(malformed);
}

TEST(TaggedItemWalkerTest, StopsAtAnItemThatDoesNotFit) {
  for (const Bytes& tail : {Bytes{0x03}, Bytes{0x03, 0x00}, test::FieldWithLength(0x03, 5, {'a', 'b'})}) {
    bool malformed = false;
    EXPECT_EQ(Tags(Concat(Field(0x04, "t"), tail), OneByteItems::NotAllowed, malformed),
              std::vector<uint8_t>{0x04});
    EXPECT_TRUE(malformed);
  }
}

TEST(ReadTaggedItemTest, GivesDataAndSize) {
  const Bytes data = Concat(OneByte(0x84), Field(0x1E, "com"));
  const std::optional<TaggedItem> item = ReadTaggedItem(data, 1, OneByteItems::Allowed);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->tag, 0x1E);
  EXPECT_EQ(item->offset, 1u);
  EXPECT_EQ(item->size, 6u);
  EXPECT_EQ(std::string(item->data.begin(), item->data.end()), "com");
  EXPECT_FALSE(ReadTaggedItem(data, data.size(), OneByteItems::Allowed));
}

TEST(ReadTaggedItemTest, HeadReadsTagAndLengthWithoutTheData) {
  const Bytes data{0x02, 0x01, 0x00, 0x03};  // says 256 data bytes, holds one
  const std::optional<TaggedItemHead> head = ReadTaggedItemHead(data, 0);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->tag, 0x02);
  EXPECT_EQ(head->length, 256u);
  EXPECT_FALSE(ReadTaggedItem(data, 0, OneByteItems::NotAllowed));
  EXPECT_FALSE(ReadTaggedItemHead(data, 2));  // the length runs past the end
}

}  // namespace
}  // namespace kemx
