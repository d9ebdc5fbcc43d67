#include "support/codepages_table_builder.h"

#include "shell/byte_writer.h"

namespace kemx::test {

std::vector<uint8_t> BuildCodePageTable(uint16_t codePage, const std::vector<TableRange>& ranges, TableWidth width) {
  const bool twoBytes = width == TableWidth::TwoBytes;
  std::vector<uint8_t> entries;
  std::vector<uint8_t> output;
  ByteWriter entryWriter(entries);
  ByteWriter outputWriter(output);
  entryWriter.U16Le(codePage).U8(twoBytes ? 1 : 0).U8(0);
  const size_t outputStart = 4 + 6 * (ranges.size() + 1);
  for (const TableRange& range : ranges) {
    entryWriter.U16Le(range.first)
        .U16Le(static_cast<uint16_t>(range.first + range.outputs.size() - 1))
        .U16Le(static_cast<uint16_t>(outputStart + output.size()));
    for (uint16_t value : range.outputs) {
      if (twoBytes) outputWriter.U16Le(value);
      else outputWriter.U8(static_cast<uint8_t>(value));
    }
  }
  entryWriter.U16Le(0xFFFF).U16Le(0xFFFF).U16Le(static_cast<uint16_t>(outputStart + output.size()));
  outputWriter.U8('?');
  entries.insert(entries.end(), output.begin(), output.end());
  return entries;
}

void SetWord(std::vector<uint8_t>& table, size_t offset, uint16_t value) {
  table.at(offset) = value & 0xFF;
  table.at(offset + 1) = value >> 8;
}

}  // namespace kemx::test
