#pragma once
// Builds code page table bytes for tests: header, range entries, end mark
// and output bytes, laid out as the program's own tables are.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kemx::test {

enum class TableWidth { OneByte, TwoBytes };

struct TableRange {
  uint16_t first;
  std::vector<uint16_t> outputs;  // one per code point from `first` on
};

std::vector<uint8_t> BuildCodePageTable(uint16_t codePage, const std::vector<TableRange>& ranges,
                                        TableWidth width = TableWidth::OneByte);

// Overwrites the little-endian word at `offset`.
void SetWord(std::vector<uint8_t>& table, size_t offset, uint16_t value);

}  // namespace kemx::test
