#pragma once
// What the record checks of the visited-links and global-history loader find.
#include <cstdint>
#include <optional>

#include "formats/global_history/history_layout.h"

namespace kemx {

struct RecordCheckOutcome {
  uint32_t count = 0;
  bool noLines = false;                  // a global history without one complete record
  std::optional<uint32_t> errorOffset;  // where the data is malformed
  HistoryLayout historyLayout = HistoryLayout::ThreeLines;  // a global history: the layout it was checked in
};

}  // namespace kemx
