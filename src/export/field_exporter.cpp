#include "export/field_exporter.h"

#include <algorithm>

#include "export/kind_fields.h"
#include "shell/ordered_blocks.h"

namespace kemx {
namespace {

// Rows a block: its text is some 100 to 500 KB. Smaller blocks cost more in handing over than
// they gain in balance; larger ones take more fresh memory, which is slow to come on some machines.
constexpr size_t kRowsPerBlock = 1024;

}  // namespace

bool FieldExporter::Write(const ExportSource& source, TextSink& sink) const {
  const KindFields& kind = KindFieldsOf(source.formatter.Kind());
  const RecordSource records{source.formatter, source.context, source.image, source.cells, source.unicodeDisplay};
  const uint32_t rows = std::min<size_t>(source.count, source.index.size());
  const auto written = [&](uint32_t row) {
    return source.rows == RowChoice::All || (source.index[row] & SelectedBit) != 0;
  };
  uint32_t firstRow = 0;
  while (firstRow < rows && !written(firstRow)) ++firstRow;

  std::string out;
  Begin(kind.fields, out);
  if (!sink.Write(out)) return false;
  const bool kept = MakeBlocksInOrder<std::string>(
      rows, kRowsPerBlock, source.workers, [] { return std::vector<FieldValue>(); },
      [&](std::vector<FieldValue>& values, size_t first, size_t end, std::string& block) {
        block.clear();
        for (auto row = static_cast<uint32_t>(first); row < end; ++row) {
          if (!written(row)) continue;
          kind.read(records, source.index[row] & OffsetMask, values);
          Record(kind.fields, values, row == firstRow, block);
        }
      },
      [&](const std::string& block) { return block.empty() || sink.Write(block); });
  if (!kept) return false;
  out.clear();
  End(firstRow == rows, out);
  return sink.Write(out);
}

}  // namespace kemx
