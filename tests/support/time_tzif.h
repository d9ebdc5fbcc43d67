#pragma once
// Builds compiled time zone files (TZif) with the counts and footer a test asks for.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kemx::test {

struct TzifCounts {
  uint32_t isUtc = 1, isStd = 1, leap = 1, time = 2, type = 2, chars = 8;
};

// Size of a data block whose transition times are `timeSize` bytes wide.
size_t TzifBlockSize(const TzifCounts& counts, uint32_t timeSize);

// Version '\0' gives a version 1 file (one block, no footer); '2' and later
// add the 64-bit header and block, then `footer` as given (newlines included).
std::vector<uint8_t> TzifFile(char version, std::string_view footer, const TzifCounts& counts = {});

}  // namespace kemx::test
