#pragma once
// The two layouts of a global history: GLOBAL.DAT has three lines a record
// (title, URL, time); global_history.dat of the browser's later versions adds
// a fourth, a signed integer.
#include <cstdint>

namespace kemx {

enum class HistoryLayout : uint8_t { ThreeLines = 3, FourLines = 4 };

constexpr int LinesPerRecordOf(HistoryLayout layout) { return static_cast<int>(layout); }

}  // namespace kemx
