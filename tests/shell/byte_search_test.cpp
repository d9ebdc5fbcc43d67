#include "shell/byte_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kemx {
namespace {

// Texts of every length up to three blocks of sixteen, with the bytes looked
// for, and bytes one above and below them, at every place: the first found
// as a byte-by-byte search finds it, within the range asked about only.
TEST(ByteSearchTest, FindsTheFirstOfTheBytesAsOneByOneWherever) {
  const std::string searched = {'\n', '\x1A', '\0'};
  for (size_t size = 0; size <= 48; ++size) {
    for (size_t at = 0; at <= size; ++at) {
      for (const char planted : {'\n', '\x1A', '\0', '\x0B', '\x19', '\x01', '\xFF', '\x8A'}) {
        std::string text(size + 2, 'a');
        text[0] = text[size + 1] = '\n';  // outside the range: never found
        if (at < size) text[1 + at] = planted;
        if (at + 3 < size) text[1 + at + 3] = '\0';
        const auto* data = reinterpret_cast<const uint8_t*>(text.data());
        const size_t expected = std::find_first_of(text.begin() + 1, text.begin() + 1 + static_cast<long>(size),
                                                   searched.begin(), searched.end()) -
                                text.begin();
        EXPECT_EQ((FindAnyOf<'\n', 0x1A, 0x00>(data, 1, 1 + size)), expected) << size << " " << at << " " << planted;
      }
    }
  }
}

// Counts past the 255 blocks a lane holds, and the bytes beside the one counted never counted.
TEST(ByteSearchTest, CountsTheByteAsOneByOneCounts) {
  std::string text;
  for (size_t n = 0; text.size() < 16 * 600; ++n) text += n % 5 == 0 ? "\n\n\n" : (n % 3 ? "\x0B\tab" : "\n");
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  for (const size_t begin : {size_t{0}, size_t{1}, size_t{7}})
    for (const size_t end : {begin, begin + 5, begin + 17, size_t{16 * 255 + 3}, size_t{16 * 256}, text.size()})
      EXPECT_EQ(CountOf<'\n'>(data, begin, end),
                static_cast<size_t>(std::count(text.begin() + static_cast<long>(begin), text.begin() + static_cast<long>(end), '\n')))
          << begin << " " << end;
}

TEST(ByteSearchTest, AsciiUnlessAByteHasItsHighBitSet) {
  for (size_t size = 0; size <= 48; ++size) {
    const std::string ascii(size, '\x7F');
    EXPECT_TRUE(IsAscii(ascii)) << size;
    for (size_t at = 0; at < size; ++at) {
      std::string text = ascii;
      text[at] = '\x80';
      EXPECT_FALSE(IsAscii(text)) << size << " " << at;
    }
  }
}

}  // namespace
}  // namespace kemx
