/*
 * Checks reading and storing unsigned big-endian numbers of one to eight bytes, including lengths
 * and offsets that must be refused.
 */
#include "shell/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/byte_writer.h"

namespace kemx {
namespace {

TEST(ReadUnsignedBeTest, ReadsOneToEightBytesAndNothingElse) {
  const std::vector<uint8_t> data{0x81, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
  const struct {
    size_t length;
    std::optional<uint64_t> value;
  } cases[] = {
      {0, std::nullopt},
      {1, 0x81},
      {2, 0x8102},
      {3, 0x810203},
      {4, 0x81020304},
      {5, 0x8102030405},
      {6, 0x810203040506},
      {7, 0x81020304050607},
      {8, 0x8102030405060708},
      {9, std::nullopt},  // would not fit in 64 bits, though the bytes are there
  };
  for (const auto& c : cases) EXPECT_EQ(ReadUnsignedBe(data, 0, c.length), c.value) << "length " << c.length;
  // Bytes 5 to 8 are the last four of nine, so a field ending exactly at the end is still read.
  EXPECT_EQ(ReadUnsignedBe(data, 5, 4), 0x06070809u);
  EXPECT_FALSE(ReadUnsignedBe(data, 6, 4));  // runs past the end
  // Offset plus length would wrap around to 0 here, so a bounds check made by adding them would
  // let it through.
  EXPECT_FALSE(ReadUnsignedBe(data, SIZE_MAX, 1));
}

TEST(StoreUnsignedBeTest, WritesWhatTheReaderReadsBack) {
  for (size_t length = 1; length <= 8; ++length) {
    // Keeps the top bytes of the constant: length 1 gives 0xF1, length 3 gives 0xF1E2D3.
    const uint64_t value = 0xF1E2D3C4B5A69788u >> (8 * (8 - length));
    // The spare byte holds 0xEE, which does not occur in the value, so a write past the field
    // would change it.
    std::vector<uint8_t> bytes(length + 1, 0xEE);
    StoreUnsignedBe(bytes.data(), value, length);
    EXPECT_EQ(ReadUnsignedBe(bytes, 0, length), value) << "length " << length;
    EXPECT_EQ(bytes[length], 0xEE) << "length " << length;  // nothing written past the field
  }
}

}  // namespace
}  // namespace kemx
