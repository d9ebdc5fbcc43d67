#pragma once
// What the record checks of the visited-links and global-history loader find.
#include <cstdint>
#include <optional>

namespace kemx {

struct RecordCheckOutcome {
  uint32_t count = 0;
  bool noLines = false;                  // a global history without one complete record
  std::optional<uint32_t> errorOffset;  // where the data is malformed
};

}  // namespace kemx
